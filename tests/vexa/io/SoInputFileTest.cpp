/*
 * Checks how SoInput recognises headers, reads from buffers, string arrays, file pointers and
 * named files, and finds files through its directory list. One table of header cases runs through
 * both buffers and files, so the two kinds of source can be compared row by row. Pushed files form
 * a stack: reading moves back to the outer source when the inner one ends, with name and line
 * number following. The directory list is shared by the whole process, so tests that depend on its
 * content set it up before opening files. ErrorLog objects count the messages posted while they
 * exist.
 */
#include "IoTestSupport.h"

#include <Inventor/SoInput.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// A failed read becomes a marker text, so one comparison checks both success and value. The
// characters are copied into the result before the local SbString is destroyed.
std::string
readWord(SoInput & in)
{
  SbString s;
  return in.read(s) ? s.getString() : "<fail>";
}

// Failure gives -1, so test data read through this helper must not use -1 as a real value.
int
readInt(SoInput & in)
{
  int i = -1;
  return in.read(i) ? i : -1;
}

struct HeaderCase {
  const char * text;
  const char * header;
  float version;  // 0: invalid
  SbBool vrml1;
  SbBool vrml2;
  // It is 0 when no value can be read, because the text ends after the header or the header is
  // refused.
  int firstValueLine;  // where the 7 after the header stands
};

const HeaderCase headerCases[] = {
    {"#Inventor V2.1 ascii\n\n7", "#Inventor V2.1 ascii", 2.1f, FALSE, FALSE, 3},
    {"#Inventor V2.0 ascii\n7", "#Inventor V2.0 ascii", 2.0f, FALSE, FALSE, 2},
    {"#Inventor V1.0 ascii\r\n7", "#Inventor V1.0 ascii", 1.0f, FALSE, FALSE, 2},
    // A CR ends a line as LF does, and CR LF is one line end.
    {"#Inventor V2.1 ascii\r\r7", "#Inventor V2.1 ascii", 2.1f, FALSE, FALSE, 3},
    {"#Inventor V2.1 ascii\r\n\r\n\r7", "#Inventor V2.1 ascii", 2.1f, FALSE, FALSE, 4},
    // After an Inventor header its line goes on with scene content; after a
    // VRML header with a comment.
    {"#Inventor V2.1 ascii 7", "#Inventor V2.1 ascii", 2.1f, FALSE, FALSE, 1},
    {"#VRML V1.0 ascii 8\r7", "#VRML V1.0 ascii 8", 2.1f, TRUE, FALSE, 2},
    {"#VRML V1.0 ascii\n7", "#VRML V1.0 ascii", 2.1f, TRUE, FALSE, 2},
    {"#VRML V2.0 utf8 made by hand\n7", "#VRML V2.0 utf8 made by hand", 2.1f, FALSE, TRUE, 2},
    {"#Inventor V2.1 ascii", "#Inventor V2.1 ascii", 2.1f, FALSE, FALSE, 0},
    {"#Inventor V2.1 binary\n7", "#Inventor V2.1 binary", 0.0f, FALSE, FALSE, 0},
    {"#Inventor V3.0 ascii\n7", "#Inventor V3.0 ascii", 0.0f, FALSE, FALSE, 0},
    {"#VRML V2.0 utf16\n7", "#VRML V2.0 utf16", 0.0f, FALSE, FALSE, 0},
    {"#Inventor V2.1 asciiX\n7", "#Inventor V2.1 asciiX", 0.0f, FALSE, FALSE, 0},
};

// The header questions come before the first read, so they must be answered without a value having
// been asked for. The line number is taken after the read, since it tells where the 7 was found.
void
checkHeader(SoInput & in, const HeaderCase & c)
{
  EXPECT_EQ(in.getHeader(), c.header);
  EXPECT_EQ(in.getIVVersion(), c.version);
  EXPECT_EQ(in.isValidFile(), c.version != 0.0f);
  // This holds for the binary row as well: that header is refused, and the input doesn't switch to
  // binary reading.
  EXPECT_FALSE(in.isBinary());
  EXPECT_EQ(in.isFileVRML1(), c.vrml1);
  EXPECT_EQ(in.isFileVRML2(), c.vrml2);
  if (c.firstValueLine > 0) {
    EXPECT_EQ(readInt(in), 7);
    EXPECT_EQ(in.getLineNumber(), c.firstValueLine);
  } else {
    EXPECT_EQ(readInt(in), -1);  // nothing after the header, or refused text
  }
}

} // namespace

TEST(SoInputHeaders, InBuffers)
{
  for (const HeaderCase & c : headerCases) {
    SCOPED_TRACE(c.text);
    ErrorLog log;
    const std::string text(c.text);
    SoInput in;
    in.setBuffer(text.data(), text.size());
    checkHeader(in, c);
    // checkHeader asks about the header several times and then reads, yet a refused header may
    // post just one message.
    EXPECT_EQ(log.count(), c.version == 0.0f ? 1u : 0u);
  }
}

TEST(SoInputHeaders, InFiles)
{
  TempDir dir;
  for (const HeaderCase & c : headerCases) {
    SCOPED_TRACE(c.text);
    const std::string path = dir.write("header.iv", c.text);
    ErrorLog log;
    SoInput in;
    // For a file the header is judged during opening, so an invalid one already shows in the
    // return value.
    EXPECT_EQ(in.openFile(path.c_str()), c.version != 0.0f);
    checkHeader(in, c);
    ASSERT_EQ(log.count(), c.version == 0.0f ? 1u : 0u);
    // A valid row leaves the log empty, so its last entry may be looked at only after this check.
    if (log.count()) {
      EXPECT_EQ(log.last().source, "SoInput::openFile");
      EXPECT_NE(log.last().message.find(path), std::string::npos) << log.last().message;
    }
  }
}

TEST(SoInputHeaders, TextWithoutHeaderReadsAsInventor)
{
  const char * texts[] = {"7", "", "   7"};
  for (const char * text : texts) {
    SCOPED_TRACE(text);
    SoInput in;
    in.setBuffer(text, std::strlen(text));
    EXPECT_EQ(in.getHeader(), "");
    // Without a header the input counts as valid Inventor text of version 2.1, even when it is
    // empty.
    EXPECT_EQ(in.getIVVersion(), 2.1f);
    EXPECT_TRUE(in.isValidFile());
    EXPECT_FALSE(in.isFileVRML1());
    EXPECT_FALSE(in.isFileVRML2());
  }
}

TEST(SoInputHeaders, AnUnknownFirstCommentIsInvalidOnlyInAFile)
{
  ErrorLog log;
  const std::string text = "# just a comment\n7";
  SoInput buffer;
  buffer.setBuffer(text.data(), text.size());
  // In a buffer the first line is skipped as an ordinary comment and the 7 is read. The same text
  // in a file makes opening fail, and no value can be read from it afterwards.
  EXPECT_TRUE(buffer.isValidFile());
  EXPECT_EQ(buffer.getHeader(), "");
  EXPECT_EQ(readInt(buffer), 7);
  EXPECT_EQ(log.count(), 0u);

  TempDir dir;
  const std::string path = dir.write("comment.iv", text);
  SoInput file;
  EXPECT_FALSE(file.openFile(path.c_str()));
  EXPECT_FALSE(file.isValidFile());
  EXPECT_EQ(readInt(file), -1);
  ASSERT_EQ(log.count(), 1u);
  EXPECT_NE(log.last().message.find(path), std::string::npos) << log.last().message;
}

TEST(SoInputHeaders, StringArrayHeaderMaySpanPieces)
{
  // The header is complete only once the first two pieces are joined. The null pointer marks the
  // end of the array.
  const char * pieces[] = {"#VRML V2.0", " utf8\n", "7", nullptr};
  SoInput in;
  in.setStringArray(pieces);
  EXPECT_TRUE(in.isFileVRML2());
  EXPECT_EQ(readInt(in), 7);
}

TEST(SoInputFiles, MissingFilePostsOneMessageUnlessAllowed)
{
  TempDir dir;
  // Emptying the list first leaves the temporary directory as the one place to search, so a file
  // of that name in the working directory can't be found by accident.
  SoInput::clearDirectories();
  SoInput::addDirectoryFirst(dir.path.c_str());
  {
    ErrorLog log;
    SoInput in;
    EXPECT_FALSE(in.openFile("absent.iv"));
    ASSERT_EQ(log.count(), 1u);
    EXPECT_EQ(log.last().severity, SoDebugError::ERROR);
    EXPECT_EQ(log.last().source, "SoInput::openFile");
    EXPECT_EQ(log.last().message, "Can't open file \"absent.iv\" for reading");
    // The failed input is empty: reading ends at once instead of waiting
    // for standard input.
    EXPECT_TRUE(in.eof());
    EXPECT_EQ(readWord(in), "<fail>");
    EXPECT_EQ(in.getCurFileName(), nullptr);
  }
  {
    ErrorLog log;
    SoInput in;
    // The second argument turns the message off while the result stays FALSE. Empty and null names
    // are treated the same way.
    EXPECT_FALSE(in.openFile("absent.iv", TRUE));
    EXPECT_FALSE(in.openFile("", TRUE));
    EXPECT_FALSE(in.openFile(nullptr, TRUE));
    EXPECT_EQ(log.count(), 0u);
    EXPECT_FALSE(in.openFile(dir.path.c_str()));  // a directory is no file
    EXPECT_EQ(log.count(), 1u);
  }
}

TEST(SoInputFiles, OpenFileReportsItsNameAndLocation)
{
  TempDir dir;
  const std::string path = dir.write("scene.iv", "#Inventor V2.1 ascii\n\nCube\n");
  SoInput in;
  ASSERT_TRUE(in.openFile(path.c_str()));
  EXPECT_STREQ(in.getCurFileName(), path.c_str());
  EXPECT_NE(in.getCurFile(), nullptr);
  EXPECT_EQ(readWord(in), "Cube");
  SbString where;
  in.getLocationString(where);
  EXPECT_EQ(where, SbString(("line 3 in file \"" + path + "\"").c_str()));
  // The header has 20 characters, two newlines follow, and Cube has four, which makes 26. The
  // newline after Cube has not been consumed.
  EXPECT_EQ(in.getNumBytesRead(), 26u);
  in.closeFile();
  EXPECT_EQ(in.getCurFileName(), nullptr);
  // With no file open the input falls back to standard input.
  EXPECT_EQ(in.getCurFile(), stdin);
}

TEST(SoInputFiles, FilePointerIsReadButNotClosed)
{
  FILE * fp = std::tmpfile();
  ASSERT_NE(fp, nullptr);
  std::fputs("#Inventor V2.0 ascii\n 12 34", fp);
  std::rewind(fp);
  {
    // The inner scope destroys the SoInput before the pointer is used again, so the check after it
    // covers the destructor too.
    SoInput in;
    in.setFilePointer(fp);
    EXPECT_EQ(in.getCurFile(), fp);
    EXPECT_EQ(in.getCurFileName(), nullptr);
    EXPECT_EQ(in.getIVVersion(), 2.0f);
    EXPECT_EQ(readInt(in), 12);
    EXPECT_EQ(readInt(in), 34);
    EXPECT_TRUE(in.eof());
    SbString where;
    in.getLocationString(where);
    EXPECT_EQ(where, "line 2 in file pointer");
  }
  EXPECT_EQ(std::fseek(fp, 0, SEEK_SET), 0);  // still open
  std::fclose(fp);
}

TEST(SoInputFiles, LongFilesAreReadAcrossChunks)
{
  TempDir dir;
  std::string text;
  // The text is 228890 bytes long with ten numbers to a line, so it can't be a single small read,
  // and a number split between two chunks must come out whole.
  for (int i = 0; i < 40000; ++i) text += std::to_string(i) + (i % 10 == 9 ? "\n" : " ");
  const std::string path = dir.write("long.iv", text);
  SoInput in;
  ASSERT_TRUE(in.openFile(path.c_str()));
  for (int i = 0; i < 40000; ++i) {
    int v = -1;
    ASSERT_TRUE(in.read(v)) << i;
    ASSERT_EQ(v, i);
  }
  EXPECT_FALSE(in.eof());  // the last newline is still there
  char c;
  EXPECT_FALSE(in.read(c));
  EXPECT_TRUE(in.eof());
  EXPECT_EQ(in.getLineNumber(), 4001);
  EXPECT_EQ(in.getNumBytesRead(), text.size());
}

TEST(SoInputFiles, PushedFileEndsAndTheOuterSourceResumes)
{
  TempDir dir;
  dir.write("inner.iv", "#Inventor V2.1 ascii\n3\n4 # a comment without newline");
  const std::string outer = dir.write("outer.iv", "#Inventor V2.1 ascii\n1 x\n\n2 y");
  SoInput in;
  ASSERT_TRUE(in.openFile(outer.c_str()));
  EXPECT_EQ(readInt(in), 1);
  // The bare name is found through the directory of the outer file being read.
  ASSERT_TRUE(in.pushFile("inner.iv"));
  EXPECT_EQ(in.getCurFileName(), dir.sub("inner.iv"));
  EXPECT_EQ(readInt(in), 3);
  EXPECT_EQ(in.getLineNumber(), 2);
  EXPECT_EQ(readInt(in), 4);
  // The comment ends with the inner file: "x" on the outer line is read.
  EXPECT_EQ(readWord(in), "x");
  EXPECT_EQ(in.getCurFileName(), outer);
  EXPECT_EQ(in.getLineNumber(), 2);
  EXPECT_EQ(readInt(in), 2);
  EXPECT_EQ(in.getLineNumber(), 4);
  EXPECT_EQ(readWord(in), "y");
  EXPECT_TRUE(in.eof());
}

TEST(SoInputFiles, TokensEndAtTheEndOfAPushedFile)
{
  TempDir dir;
  dir.write("digits.iv", "12");
  const std::string text = "(34)";
  SoInput in;
  in.setBuffer(text.data(), text.size());
  char c;
  ASSERT_TRUE(in.read(c));
  // The file is pushed between the parenthesis and 34, so the characters arrive as 1 2 3 4 without
  // a space. The end of the pushed file must end the number.
  ASSERT_TRUE(in.pushFile(dir.sub("digits.iv").c_str()));
  EXPECT_EQ(readInt(in), 12);  // not 1234
  EXPECT_EQ(readInt(in), 34);
  ASSERT_TRUE(in.read(c));
  EXPECT_EQ(c, ')');
}

TEST(SoInputFiles, PushFileRefusesMissingAndInvalidFiles)
{
  TempDir dir;
  dir.write("binary.iv", "#Inventor V2.1 binary\n");
  const std::string text = "5";
  SoInput in;
  in.setBuffer(text.data(), text.size());
  ErrorLog log;
  EXPECT_FALSE(in.pushFile("nowhere.iv"));
  EXPECT_FALSE(in.pushFile(dir.sub("binary.iv").c_str()));
  EXPECT_EQ(log.count(SoDebugError::ERROR), 2u);
  EXPECT_EQ(log.entries[0].source, "SoInput::pushFile");
  // A refused push leaves the current source alone, so the buffer's value is still there to read.
  EXPECT_EQ(readInt(in), 5);
}

TEST(SoInputFiles, SelfIncludingFileStopsAtANestingLimit)
{
  TempDir dir;
  const std::string path = dir.write("self.iv", "1");
  ErrorLog log;
  SoInput in;
  ASSERT_TRUE(in.openFile(path.c_str()));
  int pushed = 0;
  while (pushed < 1000 && in.pushFile("self.iv")) ++pushed;
  EXPECT_LT(pushed, 1000);
  EXPECT_EQ(log.count(), 1u);
  int ones = 0;
  while (readInt(in) == 1) ++ones;
  // No value was read while pushing, so every open level still holds its 1: one for each push and
  // one for the file opened at the start.
  EXPECT_EQ(ones, pushed + 1);
  EXPECT_TRUE(in.eof());
}

TEST(SoInputFiles, ReferencesStayVisibleAcrossPushedFiles)
{
  TempDir dir;
  dir.write("inner.iv", "x");
  const std::string outer = dir.write("outer.iv", "y");
  // The two integers serve as distinct addresses to register and compare; the test doesn't use
  // them as objects.
  int a = 0, b = 0;
  SoInput in;
  ASSERT_TRUE(in.openFile(outer.c_str()));
  in.addReference("Outer", reinterpret_cast<SoBase *>(&a));
  ASSERT_TRUE(in.pushFile("inner.iv"));
  EXPECT_EQ(in.findReference("Outer"), reinterpret_cast<SoBase *>(&a));
  in.addReference("Inner", reinterpret_cast<SoBase *>(&b));
  EXPECT_EQ(readWord(in), "x");
  EXPECT_EQ(readWord(in), "y");
  // A reference added while the inner file was current outlives that file, so the outer text can
  // use names defined in an included one.
  EXPECT_EQ(in.findReference("Inner"), reinterpret_cast<SoBase *>(&b));
  // Opening a file starts afresh and drops the references, in contrast to pushing one.
  ASSERT_TRUE(in.openFile(outer.c_str()));
  EXPECT_EQ(in.findReference("Outer"), nullptr);
}

TEST(SoInputDirectories, AddingMovesAndNeverDuplicates)
{
  TempDir dir;
  EXPECT_EQ(directoryNames(), std::vector<std::string>({"."}));
  SoInput::addDirectoryLast("/b");
  SoInput::addDirectoryFirst("/a");
  // The slash at the end is dropped, so this entry and "/c" below count as the same directory.
  SoInput::addDirectoryLast("/c/");
  EXPECT_EQ(directoryNames(), std::vector<std::string>({"/a", ".", "/b", "/c"}));
  // Adding a listed directory moves it. After this line the list is /c, /a, ., /b, and the next
  // call takes /a from second place to the end.
  SoInput::addDirectoryFirst("/c");
  SoInput::addDirectoryLast("/a");
  EXPECT_EQ(directoryNames(), std::vector<std::string>({"/c", ".", "/b", "/a"}));
  SoInput::removeDirectory("/b");
  // Removing a directory that isn't listed changes nothing.
  SoInput::removeDirectory("/never");
  EXPECT_EQ(directoryNames(), std::vector<std::string>({"/c", ".", "/a"}));
  {
    ErrorLog log;
    SoInput::addDirectoryFirst("");
    SoInput::addDirectoryLast(nullptr);
    EXPECT_EQ(log.count(SoDebugError::WARNING), 2u);
  }
  SoInput::clearDirectories();
  EXPECT_TRUE(directoryNames().empty());
}

TEST(SoInputDirectories, FirstAndLastDecideWhichCopyIsFound)
{
  TempDir dir;
  dir.write("a/x.iv", "1");
  dir.write("b/x.iv", "2");
  SoInput::clearDirectories();
  SoInput::addDirectoryFirst(dir.sub("a").c_str());
  SoInput::addDirectoryLast(dir.sub("b").c_str());
  SoInput in;
  ASSERT_TRUE(in.openFile("x.iv"));
  EXPECT_EQ(readInt(in), 1);
  // Directory b is already listed last. Moving it to the front makes its copy of x.iv win, and
  // removing it brings back the copy in a.
  SoInput::addDirectoryFirst(dir.sub("b").c_str());
  ASSERT_TRUE(in.openFile("x.iv"));
  EXPECT_EQ(readInt(in), 2);
  SoInput::removeDirectory(dir.sub("b").c_str());
  ASSERT_TRUE(in.openFile("x.iv"));
  EXPECT_EQ(readInt(in), 1);
}

TEST(SoInputDirectories, TheReadFilesOwnDirectoryComesFirst)
{
  TempDir dir;
  dir.write("listed/part.iv", "1");
  dir.write("scene/part.iv", "2");
  dir.write("listed/only.iv", "3");
  const std::string scene = dir.write("scene/main.iv", "");
  SoInput::addDirectoryFirst(dir.sub("listed").c_str());
  SoInput in;
  ASSERT_TRUE(in.openFile(scene.c_str()));
  // The scene directory isn't in the list, but the file being read lies there, so its part.iv wins
  // over the listed one.
  ASSERT_TRUE(in.pushFile("part.iv"));
  EXPECT_EQ(readInt(in), 2);
  ASSERT_TRUE(in.pushFile("only.iv"));  // then the process-wide list
  EXPECT_EQ(in.getCurFileName(), dir.sub("listed/only.iv"));
  EXPECT_EQ(readInt(in), 3);
  // A buffer has no directory of its own.
  in.setBuffer("", 0);
  // Setting a buffer replaces the stacked files, and with them the scene directory as a place to
  // look. The listed copy, with the value 1, is found this time.
  ASSERT_TRUE(in.pushFile("part.iv"));
  EXPECT_EQ(readInt(in), 1);
}

TEST(SoInputDirectories, SearchForFile)
{
  TempDir dir;
  const std::string deep = dir.write("root/sub/deep.iv", "");
  const std::string top = dir.write("root/top.iv", "");
  SbString root(dir.sub("root").c_str()), missing(dir.sub("missing").c_str()), sub("sub");
  SbStringList dirs, subdirs;
  dirs.append(&missing);
  dirs.append(&root);
  subdirs.append(&sub);
  const SbStringList none;
  EXPECT_EQ(SoInput::searchForFile("top.iv", dirs, none), top.c_str());
  // Subdirectories are tried below the listed directories: root plus sub gives deep.iv. Without
  // them the bare name isn't found, since the search doesn't descend by itself.
  EXPECT_EQ(SoInput::searchForFile("deep.iv", dirs, subdirs), deep.c_str());
  EXPECT_EQ(SoInput::searchForFile("deep.iv", dirs, none), "");
  EXPECT_EQ(SoInput::searchForFile("sub/deep.iv", dirs, none), deep.c_str());
  // An absolute name needs no directories, and a missing one isn't looked up in them either.
  // Failure gives an empty string.
  EXPECT_EQ(SoInput::searchForFile(top.c_str(), none, none), top.c_str());
  EXPECT_EQ(SoInput::searchForFile((top + "x").c_str(), dirs, none), "");
  EXPECT_EQ(SoInput::searchForFile("", dirs, subdirs), "");
  EXPECT_EQ(SoInput::searchForFile("sub", dirs, none), "");  // a directory
}
