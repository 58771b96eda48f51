/*
 * Checks that numbers, strings and names written as text come back from the reader unchanged, bit
 * for bit in the case of floating point. The fixture holds one writer, one reader and the text
 * between them: a test writes to out, calls reader() once all writing is done, then reads the
 * values in the order they were written. The last test goes through a real file instead, to cover
 * the header, indentation and line counting.
 */
#include "IoTestSupport.h"

#include <Inventor/SoInput.h>
#include <Inventor/SoOutput.h>

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// Writes with SoOutput into a buffer, then reads the same text with SoInput.
class RoundTrip : public ::testing::Test {
protected:
  RoundTrip() { out.setBuffer(nullptr, 0, nullptr); }
  // The fixture owns the memory behind out and frees it here. buf starts as null, which free
  // accepts, so a test that never writes to out needs no special case.
  ~RoundTrip() override
  {
    void * buf = nullptr;
    size_t n = 0;
    out.getBuffer(buf, n);
    std::free(buf);
  }

  // Takes a snapshot of what out holds so far; later writes are not seen until the next call. The
  // copy in text keeps the bytes alive while in reads them.
  SoInput & reader()
  {
    void * buf = nullptr;
    size_t n = 0;
    out.getBuffer(buf, n);
    text.assign(static_cast<const char *>(buf), n);
    in.setBuffer(text.data(), text.size());
    return in;
  }

  // Comparing bits tells -0.0f from 0.0f, which == would call equal. A float fills four of the
  // eight bytes and the rest stay zero on both sides.
  template <typename T>
  static uint64_t bits(T value)
  {
    uint64_t b = 0;
    std::memcpy(&b, &value, sizeof(T));
    return b;
  }

  // Writes all values before reading any, each followed by a comma and a space. A number that is
  // read too short or too long therefore shows up at once as a wrong or missing comma.
  template <typename T>
  void expectBitExact(const std::vector<T> & values)
  {
    for (T v : values) {
      out.write(v);
      out.write(", ");
    }
    SoInput & input = reader();
    for (T v : values) {
      T back = 0;
      ASSERT_TRUE(input.read(back)) << "after " << v << " in: " << text.substr(0, 200);
      EXPECT_EQ(bits(back), bits(v)) << v << " read back as " << back;
      char comma = 0;
      ASSERT_TRUE(input.read(comma));
      EXPECT_EQ(comma, ',');
    }
    // Only the space after the last comma is left, and it must not count as a character.
    char c;
    EXPECT_FALSE(input.read(c));
  }

  SoOutput out;
  SoInput in;
  std::string text;
};

} // namespace

TEST_F(RoundTrip, FloatsReadBackBitExact)
{
  // Subnormals and the largest values test the ends of the range. 6000000.25f is already 6000000
  // as a float, since neighbours there are 0.5 apart; the test compares that rounded value.
  expectBitExact<float>({
      0.0f, -0.0f, 1.0f, -1.0f, 0.1f, 1.0f / 3.0f, 2.0f / 3.0f, FLT_MIN, -FLT_MIN, FLT_MAX, -FLT_MAX,
      std::numeric_limits<float>::denorm_min(), FLT_MIN / 3.0f, 500000.125f, 6000000.25f,
      16777215.0f, 16777216.0f, 1e-7f, 3.14159265f, 123456.789f, 1e30f, 0.3f,
  });
}

TEST_F(RoundTrip, DoublesReadBackBitExact)
{
  expectBitExact<double>({
      0.0, -0.0, 1.0, 0.1, 1.0 / 3.0, DBL_MIN, DBL_MAX, -DBL_MAX,
      std::numeric_limits<double>::denorm_min(), DBL_MIN / 7.0, 500000.125, 6000000.25,
      6000000.123456789, 5999999.987654321, 6000000.000000001, 4321987.654321, 1e-300, -1e300,
      3.141592653589793, 0.30000000000000004, 9007199254740993.0,
  });
}

TEST_F(RoundTrip, RandomBitPatternsReadBackBitExact)
{
  // Any finite value, not only the ones that look round: the writer's
  // shortest form has to be the reader's exact value.
  std::mt19937_64 random(20240611);
  std::vector<float> floats;
  std::vector<double> doubles;
  // Infinities and NaNs are drawn again, so the loop runs until it has 3000 finite values. The
  // fixed seed makes a failure repeatable.
  while (floats.size() < 3000) {
    const uint32_t b = static_cast<uint32_t>(random());
    float f;
    std::memcpy(&f, &b, sizeof(f));
    if (std::isfinite(f)) floats.push_back(f);
  }
  while (doubles.size() < 3000) {
    const uint64_t b = random();
    double d;
    std::memcpy(&d, &b, sizeof(d));
    if (std::isfinite(d)) doubles.push_back(d);
  }
  expectBitExact(floats);
  // Without this the second reading would start with the floats again.
  out.resetBuffer();
  expectBitExact(doubles);
}

TEST_F(RoundTrip, IntegersAtTheirLimits)
{
  // The spaces keep neighbouring digits apart; without them two numbers would read as one.
  out.write(INT_MIN);
  out.write(' ');
  out.write(INT_MAX);
  out.write(' ');
  out.write(UINT_MAX);
  out.write(' ');
  // SHRT_MIN and USHRT_MAX are ints, so the casts are needed to pick the short overloads.
  out.write(static_cast<short>(SHRT_MIN));
  out.write(' ');
  out.write(static_cast<unsigned short>(USHRT_MAX));
  out.write(' ');
  out.writeHex(0xdeadbeefu);
  SoInput & input = reader();
  int i = 0;
  unsigned int u = 0;
  short s = 0;
  unsigned short w = 0;
  uint32_t h = 0;
  ASSERT_TRUE(input.read(i));
  EXPECT_EQ(i, INT_MIN);
  ASSERT_TRUE(input.read(i));
  EXPECT_EQ(i, INT_MAX);
  ASSERT_TRUE(input.read(u));
  EXPECT_EQ(u, UINT_MAX);
  ASSERT_TRUE(input.read(s));
  EXPECT_EQ(s, SHRT_MIN);
  ASSERT_TRUE(input.read(w));
  EXPECT_EQ(w, USHRT_MAX);
  ASSERT_TRUE(input.readHex(h));
  EXPECT_EQ(h, 0xdeadbeefu);
}

TEST_F(RoundTrip, StringsAndNames)
{
  const char * strings[] = {"", "plain", "say \"hi\"", "back\\slash\\", "\\\"", "two\nlines\n",
                            "#not a comment", "{ [ , ] }", "\xc3\xa9t\xc3\xa9"};
  const char * names[] = {"Cube", "_x-1", "with space", "1st", "a.b", "", "q\"x", "end\\"};
  for (const char * s : strings) {
    out.write(SbString(s));
    out.write('\n');
  }
  for (const char * n : names) {
    out.write(SbName(n));
    out.write(' ');
  }
  SoInput & input = reader();
  for (const char * s : strings) {
    SbString back;
    ASSERT_TRUE(input.read(back)) << s;
    EXPECT_EQ(back, s);
  }
  for (const char * n : names) {
    // The preset value shows that read really stored something, above all for the empty name.
    SbName back("unset");
    ASSERT_TRUE(input.read(back)) << n;
    EXPECT_EQ(back, SbName(n));
  }
  char c;
  EXPECT_FALSE(input.read(c));
  EXPECT_TRUE(input.eof());
}

TEST_F(RoundTrip, HeaderAndIndentedTextThroughAFile)
{
  TempDir dir;
  const std::string path = dir.sub("scene.iv");
  {
    SoOutput file;
    ASSERT_TRUE(file.openFile(path.c_str()));
    file.setHeaderString("#VRML V1.0 ascii");
    file.writeHeader();
    file.write("Separator {\n");
    file.incrementIndent();
    file.indent();
    file.write(SbName("Translation"));
    file.write(" { translation ");
    file.write(6000000.25);
    file.write(" }\n");
    file.decrementIndent();
    file.write("}\n");
  }
  SoInput input;
  ASSERT_TRUE(input.openFile(path.c_str()));
  EXPECT_TRUE(input.isFileVRML1());
  EXPECT_EQ(input.getIVVersion(), 2.1f);
  SbName n;
  char c;
  ASSERT_TRUE(input.read(n, TRUE));
  EXPECT_EQ(n, SbName("Separator"));
  ASSERT_TRUE(input.read(c));
  EXPECT_EQ(c, '{');
  ASSERT_TRUE(input.read(n, TRUE));
  EXPECT_EQ(n, SbName("Translation"));
  EXPECT_EQ(input.getLineNumber(), 4);
  ASSERT_TRUE(input.read(c));
  ASSERT_TRUE(input.read(n, TRUE));
  double d = 0;
  ASSERT_TRUE(input.read(d));
  EXPECT_EQ(d, 6000000.25);
}
