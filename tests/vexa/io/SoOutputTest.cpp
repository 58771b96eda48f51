/*
 * Checks what SoOutput writes to a memory buffer, an opened file or a stdio pointer, and who has
 * to release the target afterwards. Tests of the written format use a BufferOutput, which frees
 * the buffer itself, and compare its whole text at the end; one of them reads the text back
 * through SoInput. Buffer tests pass their own realloc callbacks to observe growth and failure. A
 * SoOutput carries its stage, indentation and header state from call to call, so the order of
 * calls within a test matters.
 */
#include "IoTestSupport.h"

#include <Inventor/SoOutput.h>

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

namespace {

// Writes into a growing buffer and frees it at the end.
class BufferOutput {
public:
  BufferOutput() { out.setBuffer(nullptr, 0, nullptr); }
  ~BufferOutput()
  {
    void * buf = nullptr;
    size_t n = 0;
    // The destructor body runs before out is destroyed, so the buffer can still be asked for;
    // SoOutput leaves freeing it to the caller.
    if (out.getBuffer(buf, n)) std::free(buf);
  }
  SoOutput * operator->() { return &out; }
  SoOutput & operator*() { return out; }

  std::string text() const
  {
    void * buf = nullptr;
    size_t n = 0;
    if (!out.getBuffer(buf, n) || !buf) return "<no buffer>";
    // The terminator lies just past the n counted bytes. EXPECT is used because gtest's ASSERT
    // macros return without a value, which a function returning a string does not allow.
    EXPECT_EQ(static_cast<const char *>(buf)[n], '\0');
    return std::string(static_cast<const char *>(buf), n);
  }

private:
  SoOutput out;
};

// Global because the callback receives just a pointer and a size; a test has to set it to 0 before
// counting.
size_t reallocCalls = 0;

void *
countingRealloc(void * ptr, size_t size)
{
  ++reallocCalls;
  return std::realloc(ptr, size);
}

void *
failingRealloc(void *, size_t)
{
  return nullptr;
}

std::string
fileText(const std::string & path)
{
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

} // namespace

TEST(SoOutputBuffer, GrowsThroughTheReallocCallbackKeepingThePrefix)
{
  reallocCalls = 0;
  // Comes from malloc, as the callback hands this block to std::realloc. After the first growth
  // start may be stale, so getBuffer has to supply the current address.
  char * start = static_cast<char *>(std::malloc(8));
  std::memcpy(start, "KEEP", 4);
  SoOutput out;
  // The offset 4 makes writing begin behind KEEP, and resetBuffer returns to that offset, not to
  // 0.
  out.setBuffer(start, 8, countingRealloc, 4);
  EXPECT_TRUE(out.isToBuffer());
  EXPECT_EQ(out.getFilePointer(), nullptr);
  std::string expected = "KEEP";
  for (int i = 0; i < 2000; ++i) {
    out.write(i);
    out.write(' ');
    expected += std::to_string(i) + " ";
  }
  EXPECT_GT(reallocCalls, 0u);
  // The text reaches 8894 bytes: 4 for KEEP, 6890 digits and 2000 blanks. Doubling from 8 would
  // take 11 steps to hold it, whereas growing per write would take thousands.
  EXPECT_LT(reallocCalls, 20u);  // grown geometrically, not per write
  void * buf = nullptr;
  size_t n = 0;
  ASSERT_TRUE(out.getBuffer(buf, n));
  EXPECT_EQ(n, expected.size());
  EXPECT_EQ(out.bytesInBuf(), expected.size());
  EXPECT_GT(out.getBufferSize(), n);
  EXPECT_EQ(std::string(static_cast<char *>(buf)), expected);

  out.resetBuffer();
  out.write("again");
  ASSERT_TRUE(out.getBuffer(buf, n));
  EXPECT_EQ(std::string(static_cast<char *>(buf), n), "KEEPagain");
  EXPECT_EQ(static_cast<char *>(buf)[n], '\0');
  std::free(buf);
}

TEST(SoOutputBuffer, AFailingReallocDropsTheRestWithOneMessage)
{
  char fixed[8] = {};
  ErrorLog log;
  SoOutput out;
  out.setBuffer(fixed, sizeof(fixed), failingRealloc);
  out.write("1234");
  // 4 + 5 characters and the terminator exceed 8 bytes, so growth is asked for and refused. The
  // write is dropped whole, not cut, and the next one is dropped without another message.
  out.write("56789");
  out.write("more");
  EXPECT_EQ(log.count(SoDebugError::ERROR), 1u);
  void * buf = nullptr;
  size_t n = 0;
  ASSERT_TRUE(out.getBuffer(buf, n));
  EXPECT_EQ(buf, fixed);
  EXPECT_EQ(std::string(fixed, n), "1234");
}

TEST(SoOutputBuffer, EmptyBufferIsNulTerminatedBeforeAnyWrite)
{
  BufferOutput out;
  EXPECT_EQ(out.text(), "");
  SoOutput plain;
  void * buf = nullptr;
  size_t n = 7;
  EXPECT_FALSE(plain.getBuffer(buf, n));
  EXPECT_EQ(plain.getFilePointer(), stdout);
  EXPECT_FALSE(plain.isToBuffer());
}

TEST(SoOutputFormat, HeaderIsWrittenOnceUntilReset)
{
  BufferOutput out;
  EXPECT_EQ(SoOutput::getDefaultASCIIHeader(), "#Inventor V2.1 ascii");
  out->writeHeader();
  out->writeHeader();
  out->write("Cube {}\n");
  // reset allows the header to be written again but keeps the text written so far.
  out->reset();
  out->setHeaderString("#VRML V2.0 utf8");
  out->writeHeader();
  out->reset();
  out->resetHeaderString();
  out->writeHeader();
  EXPECT_EQ(out.text(), "#Inventor V2.1 ascii\n\nCube {}\n#VRML V2.0 utf8\n\n#Inventor V2.1 ascii\n\n");
}

TEST(SoOutputFormat, CountRefsStageWritesNothing)
{
  BufferOutput out;
  EXPECT_EQ(out->getStage(), SoOutput::WRITE);
  out->setStage(SoOutput::COUNT_REFS);
  out->writeHeader();
  out->incrementIndent();
  out->indent();
  out->write('c');
  out->write("text");
  out->write(SbString("s"));
  out->write(SbName("n"));
  out->write(1);
  out->write(2u);
  out->write(short(3));
  out->write(static_cast<unsigned short>(4));
  out->write(5.5f);
  out->write(6.5);
  out->writeHex(7);
  EXPECT_EQ(out.text(), "");
  out->setStage(SoOutput::WRITE);
  out->writeHeader();  // not taken as written by the counting pass
  EXPECT_EQ(out.text(), "#Inventor V2.1 ascii\n\n");
  out->setStage(SoOutput::COUNT_REFS);
  // reset also brings the stage back to WRITE and the indentation to 0.
  out->reset();
  EXPECT_EQ(out->getStage(), SoOutput::WRITE);
  EXPECT_EQ(out->getIndentLevel(), 0);
}

TEST(SoOutputFormat, Indentation)
{
  ErrorLog log;
  BufferOutput out;
  out->incrementIndent();
  out->indent();
  out->write("a\n");
  out->incrementIndent(2);
  EXPECT_EQ(out->getIndentLevel(), 3);
  out->indent();
  out->write("b\n");
  out->decrementIndent();
  out->indent();
  out->write("c\n");
  // Two blanks go to a level, so levels 1, 3 and 2 gave 2, 6 and 4. Taking 5 from level 2 stops at
  // 0 with a warning.
  out->decrementIndent(5);
  EXPECT_EQ(out->getIndentLevel(), 0);
  EXPECT_EQ(log.count(SoDebugError::WARNING), 1u);
  out->indent();
  out->write("d");
  EXPECT_EQ(out.text(), "  a\n      b\n    c\nd");
}

TEST(SoOutputFormat, StringsAreAlwaysQuotedNamesOnlyWhenInvalid)
{
  // Names that the name reader would cut or refuse, such as a.b or 1st, need quotes to be read
  // back whole. A newline is written raw inside the quotes.
  const struct {
    const char * value;
    SbBool asName;
    const char * written;
  } cases[] = {
      {"plain", FALSE, "\"plain\""},
      {"", FALSE, "\"\""},
      {"say \"hi\"", FALSE, "\"say \\\"hi\\\"\""},
      {"back\\slash", FALSE, "\"back\\\\slash\""},
      {"two\nlines", FALSE, "\"two\nlines\""},
      {"Cube", TRUE, "Cube"},
      {"_hidden-1", TRUE, "_hidden-1"},
      {"my name", TRUE, "\"my name\""},
      {"1st", TRUE, "\"1st\""},
      {"a.b", TRUE, "\"a.b\""},
      {"a+b", TRUE, "\"a+b\""},
      {"", TRUE, "\"\""},
      {"q\"x", TRUE, "\"q\\\"x\""},
  };
  for (const auto & c : cases) {
    SCOPED_TRACE(std::string(c.value) + (c.asName ? " (name)" : " (string)"));
    BufferOutput out;
    if (c.asName) out->write(SbName(c.value));
    else out->write(SbString(c.value));
    EXPECT_EQ(out.text(), c.written);
  }
}

TEST(SoOutputFormat, IntegersAndHex)
{
  BufferOutput out;
  out->write(0);
  out->write(' ');
  out->write(INT_MIN);
  out->write(' ');
  out->write(UINT_MAX);
  out->write(' ');
  out->write(static_cast<short>(-32768));
  out->write(' ');
  out->write(static_cast<unsigned short>(65535));
  out->write(' ');
  out->writeHex(0);
  out->write(' ');
  out->writeHex(0xff00abu);
  out->write(' ');
  out->writeHex(0xffffffffu);
  EXPECT_EQ(out.text(), "0 -2147483648 4294967295 -32768 65535 0x0 0xff00ab 0xffffffff");
}

TEST(SoOutputFormat, RealsAreShortestAndLocaleFree)
{
  const struct {
    double value;
    SbBool asFloat;
    const char * written;
  } cases[] = {
      {1.0, TRUE, "1"},
      {0.5, TRUE, "0.5"},
      {-0.0, TRUE, "-0"},
      {0.1, TRUE, "0.1"},
      {-2.25, TRUE, "-2.25"},
      {1.0, FALSE, "1"},
      {0.1, FALSE, "0.1"},
      {6000000.25, FALSE, "6000000.25"},
      {500000.125, FALSE, "500000.125"},
      {1e-300, FALSE, "1e-300"},
      {123456789012.0, FALSE, "123456789012"},
  };
  for (const auto & c : cases) {
    SCOPED_TRACE(c.written);
    BufferOutput out;
    // The float overload must find the digits for a float: 0.1f widened to double is about
    // 0.10000000149, which would not print as 0.1.
    if (c.asFloat) out->write(static_cast<float>(c.value));
    else out->write(c.value);
    EXPECT_EQ(out.text(), c.written);
  }
}

TEST(SoOutputFormat, NonFiniteValuesAreWrittenAsReadableNumbersWithAWarning)
{
  ErrorLog log;
  BufferOutput out;
  out->write(std::numeric_limits<float>::quiet_NaN());
  out->write(' ');
  out->write(std::numeric_limits<float>::infinity());
  out->write(' ');
  out->write(-std::numeric_limits<double>::infinity());
  out->write(' ');
  out->write(-std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(log.count(SoDebugError::WARNING), 4u);
  EXPECT_EQ(log.count(), 4u);

  const std::string text = out.text();
  SoInput in;
  in.setBuffer(text.data(), text.size());
  float f = 1;
  double d = 1;
  ASSERT_TRUE(in.read(f));
  EXPECT_EQ(f, 0.0f);
  ASSERT_TRUE(in.read(f));
  // The text written for infinity has to parse back to exactly FLT_MAX; rounding it up too far
  // would make the read overflow and fail.
  EXPECT_EQ(f, FLT_MAX);
  ASSERT_TRUE(in.read(d));
  EXPECT_EQ(d, -DBL_MAX);
  ASSERT_TRUE(in.read(d));
  EXPECT_EQ(d, 0.0);
}

TEST(SoOutputFormat, BinaryIsRefused)
{
  ErrorLog log;
  SoOutput out;
  out.setBinary(FALSE);
  EXPECT_EQ(log.count(), 0u);
  out.setBinary(TRUE);
  EXPECT_EQ(log.count(SoDebugError::WARNING), 1u);
  EXPECT_FALSE(out.isBinary());
}

TEST(SoOutputFile, OpenWriteAndCloseOnDestruction)
{
  TempDir dir;
  const std::string path = dir.sub("out.iv");
  {
    SoOutput out;
    ASSERT_TRUE(out.openFile(path.c_str()));
    EXPECT_NE(out.getFilePointer(), nullptr);
    EXPECT_NE(out.getFilePointer(), stdout);
    out.writeHeader();
    out.write("Cube {}\n");
  }
  EXPECT_EQ(fileText(path), "#Inventor V2.1 ascii\n\nCube {}\n");
  {
    SoOutput out;
    ASSERT_TRUE(out.openFile(path.c_str()));  // truncates
    out.write(1.5f);
    out.closeFile();
    EXPECT_EQ(out.getFilePointer(), stdout);
    // Read while out still exists, so closeFile itself must have flushed the data.
    EXPECT_EQ(fileText(path), "1.5");
  }
}

TEST(SoOutputFile, UnopenableFilePostsAnError)
{
  TempDir dir;
  ErrorLog log;
  SoOutput out;
  EXPECT_FALSE(out.openFile(dir.sub("no/such/dir/out.iv").c_str()));
  // A null name counts as a failure with its own message, and the output stays on stdout.
  EXPECT_FALSE(out.openFile(nullptr));
  ASSERT_EQ(log.count(SoDebugError::ERROR), 2u);
  EXPECT_EQ(log.entries[0].source, "SoOutput::openFile");
  EXPECT_NE(log.entries[0].message.find("no/such/dir/out.iv"), std::string::npos);
  EXPECT_EQ(out.getFilePointer(), stdout);
}

TEST(SoOutputFile, FilePointerIsUsedButNotClosed)
{
  FILE * fp = std::tmpfile();
  ASSERT_NE(fp, nullptr);
  {
    SoOutput out;
    out.setFilePointer(fp);
    EXPECT_EQ(out.getFilePointer(), fp);
    out.write("abc");
    out.closeFile();
    // closeFile lets go of fp without closing it, so it can be set again and "def" follows "abc".
    out.setFilePointer(fp);
    out.write("def");
  }
  std::fputs("g", fp);  // still open
  std::rewind(fp);
  char text[16] = {};
  EXPECT_EQ(std::fread(text, 1, sizeof(text) - 1, fp), 7u);
  EXPECT_STREQ(text, "abcdefg");
  std::fclose(fp);
}
