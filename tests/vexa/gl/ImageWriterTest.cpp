/*
 * Checks that images written by SoImageWriter come back byte for byte from PNG, and that RGB files
 * hold the expected header and planes. The fixture gives each test its own temporary directory,
 * and the helpers make a known image, reverse its rows and read raw file bytes, so the layout on
 * disk is checked apart from the library's own reader. The row order flag runs through most of the
 * tests: GL hands over the bottom row first, while PNG stores the top row first. Failure tests put
 * a DebugErrorCapture around the calls and expect one message for each refused call.
 */
#include <Inventor/misc/SoImageWriter.h>

#include <support/DebugErrorCapture.h>
#include "support/GLTestContext.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Every byte differs from its neighbours, so a swapped row, pixel or channel shows.
std::vector<unsigned char>
patternImage(int width, int height, int components)
{
  std::vector<unsigned char> pixels(size_t(width) * height * components);
  // The value wraps at 256, and since 7 is odd it repeats only after 256 bytes. The largest image
  // made here, 5 x 3 x 4, has 60 bytes, so all of its values differ.
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<unsigned char>(i * 7 + 3);
  return pixels;
}

std::vector<unsigned char>
reversedRows(const std::vector<unsigned char> & pixels, int width, int height, int components)
{
  // Whole rows move and the bytes inside a row keep their order: 5 pixels of 3 components make
  // rows of 15 bytes, and the bytes from 30 to 44 come first in a 3 row image.
  const size_t rowBytes = size_t(width) * components;
  std::vector<unsigned char> reversed;
  for (int row = height - 1; row >= 0; --row) {
    reversed.insert(reversed.end(), pixels.begin() + row * rowBytes,
                    pixels.begin() + (row + 1) * rowBytes);
  }
  return reversed;
}

std::vector<unsigned char>
fileBytes(const std::string & path)
{
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened gives an empty vector, so callers check the size before they
  // index.
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

// Joins count bytes with the highest first: 1 and 218 give 1 * 256 + 218 = 474. There is no range
// check, so the caller must know that at + count lies within the bytes.
unsigned
bigEndian(const std::vector<unsigned char> & bytes, size_t at, int count)
{
  unsigned value = 0;
  for (int i = 0; i < count; ++i) value = value << 8 | bytes[at + i];
  return value;
}

class SoImageWriterFiles : public ::testing::Test {
protected:
  void SetUp() override
  {
    std::string pattern = (std::filesystem::temp_directory_path() / "vexa-image-XXXXXX").string();
    // mkdtemp overwrites the X's in place, which is why the pattern is a writable string, and it
    // creates the directory under that new name.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    directory = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(directory); }

  std::string path(const char * name) const { return (directory / name).string(); }

  std::filesystem::path directory;
};

} // namespace

TEST_F(SoImageWriterFiles, PNGRoundTripKeepsPixelsAndRowOrder)
{
  const int width = 5, height = 3;
  for (int components = 1; components <= 4; ++components) {
    // The flag is passed alike to the write and the first read, so the pixels must match in both
    // orders. A reader and writer that both ignored it would pass that check, and fail the one
    // with the flag turned round.
    for (const SbBool bottomRowFirst : {TRUE, FALSE}) {
      SCOPED_TRACE(testing::Message() << components << " components, bottom row first "
                                      << bottomRowFirst);
      const std::vector<unsigned char> image = patternImage(width, height, components);
      const std::string file = path("round.png");
      ASSERT_TRUE(SoImageWriter::writePNG(file.c_str(), image.data(), width, height, components,
                                          bottomRowFirst));
      // Starts empty and is reused for the second read, which must replace the first result rather
      // than append to it.
      std::vector<unsigned char> back;
      int w = 0, h = 0, c = 0;
      ASSERT_TRUE(SoImageWriter::readPNG(file.c_str(), back, w, h, c, bottomRowFirst));
      EXPECT_EQ(w, width);
      EXPECT_EQ(h, height);
      EXPECT_EQ(c, components);
      EXPECT_EQ(back, image);

      // Read in the other order the rows come reversed, so the file really
      // holds the top row first.
      ASSERT_TRUE(SoImageWriter::readPNG(file.c_str(), back, w, h, c, !bottomRowFirst));
      EXPECT_EQ(back, reversedRows(image, width, height, components));
    }
  }
}

TEST_F(SoImageWriterFiles, PNGTopRowIsTheLastRowInGLOrder)
{
  // One column, bottom row black, top row white, as GL reads it back.
  const unsigned char glOrder[] = {0, 0, 0, 255, 255, 255};
  const std::string file = path("column.png");
  // The row order argument is left out here, so this also pins the default to bottom row first.
  ASSERT_TRUE(SoImageWriter::writePNG(file.c_str(), glOrder, 1, 2, 3));
  std::vector<unsigned char> topFirst;
  int w, h, c;
  ASSERT_TRUE(SoImageWriter::readPNG(file.c_str(), topFirst, w, h, c, FALSE));
  EXPECT_EQ(topFirst, (std::vector<unsigned char>{255, 255, 255, 0, 0, 0}));
}

TEST_F(SoImageWriterFiles, RGBHeaderAndPlanes)
{
  const int width = 3, height = 2, components = 4;
  const std::vector<unsigned char> image = patternImage(width, height, components);
  const std::string file = path("image.rgb");
  ASSERT_TRUE(SoImageWriter::writeRGB(file.c_str(), image.data(), width, height, components));
  const std::vector<unsigned char> bytes = fileBytes(file);
  // 512 header bytes and 3 * 2 * 4 = 24 samples, uncompressed and one byte each. Stopping here on
  // a wrong size keeps the indexing below inside the vector.
  ASSERT_EQ(bytes.size(), 512u + width * height * components);

  struct Field {
    const char * name;
    size_t at;
    int size;
    unsigned expected;
  };
  // Each entry is a byte offset, a width in bytes and the big-endian value expected there. The
  // sizes 3, 2 and 4 differ, so swapped dimensions are noticed.
  const Field header[] = {{"magic", 0, 2, 474},   {"storage", 2, 1, 0}, {"bpc", 3, 1, 1},
                          {"dimension", 4, 2, 3}, {"xsize", 6, 2, 3},   {"ysize", 8, 2, 2},
                          {"zsize", 10, 2, 4},    {"pinmin", 12, 4, 0}, {"pinmax", 16, 4, 255},
                          {"colormap", 104, 4, 0}};
  for (const Field & f : header) EXPECT_EQ(bigEndian(bytes, f.at, f.size), f.expected) << f.name;
  // The rest of the header must be zero. Bytes 104 to 107 are left out because the colormap entry
  // in the table covers them.
  for (size_t i = 20; i < 512; ++i) {
    if (i < 104 || i >= 108) {
      ASSERT_EQ(bytes[i], 0) << "header byte " << i;
    }
  }

  // Plane by plane, each from the bottom row up: the memory is bottom row first.
  size_t at = 512;
  for (int channel = 0; channel < components; ++channel) {
    for (int row = 0; row < height; ++row) {
      for (int x = 0; x < width; ++x, ++at) {
        // Memory interleaves the channels while the file keeps them apart. For channel 1, row 1, x
        // 2, at is 512 + 6 + 3 + 2 = 523 and the image index is (1 * 3 + 2) * 4 + 1 = 21.
        ASSERT_EQ(bytes[at], image[(size_t(row) * width + x) * components + channel])
            << "channel " << channel << ", row " << row << ", x " << x;
      }
    }
  }

  // Top row first in memory gives the same file as the flipped image.
  const std::vector<unsigned char> flipped = reversedRows(image, width, height, components);
  const std::string other = path("flipped.rgb");
  ASSERT_TRUE(SoImageWriter::writeRGB(other.c_str(), flipped.data(), width, height, components,
                                      FALSE));
  EXPECT_EQ(fileBytes(other), bytes);
}

TEST_F(SoImageWriterFiles, RGBToAnOpenFile)
{
  const unsigned char grey[] = {10, 20};
  const std::string file = path("grey.rgb");
  FILE * out = std::fopen(file.c_str(), "wb");
  ASSERT_NE(out, nullptr);
  // One byte ahead of the image shifts every offset below by 1, which shows that the writer starts
  // at the current position and does not rewind.
  std::fputs("x", out);
  EXPECT_TRUE(SoImageWriter::writeRGB(out, grey, 2, 1, 1));
  // The stream is still the caller's to close after writeRGB, and closing it flushes the buffered
  // bytes before the file is read by name.
  std::fclose(out);
  const std::vector<unsigned char> bytes = fileBytes(file);
  ASSERT_EQ(bytes.size(), 1u + 512u + 2u);
  EXPECT_EQ(bigEndian(bytes, 1, 2), 474u) << "the image follows what the file already holds";
  EXPECT_EQ(bigEndian(bytes, 1 + 10, 2), 1u);
  EXPECT_EQ(bytes[513], 10);
  EXPECT_EQ(bytes[514], 20);
}

TEST_F(SoImageWriterFiles, WritingIntoAMissingDirectoryFailsWithOneMessage)
{
  const unsigned char pixel[4] = {1, 2, 3, 4};
  const std::string file = path("no-such-directory/image");
  struct Writer {
    const char * source;
    // Lambdas without captures convert to this plain pointer type, which lets one loop drive both
    // writers although their full parameter lists are longer.
    SbBool (*write)(const char *, const unsigned char *);
  };
  const Writer writers[] = {
      {"SoImageWriter::writePNG",
       [](const char * f, const unsigned char * p) { return SoImageWriter::writePNG(f, p, 1, 1, 4); }},
      {"SoImageWriter::writeRGB",
       [](const char * f, const unsigned char * p) { return SoImageWriter::writeRGB(f, p, 1, 1, 4); }},
  };
  for (const Writer & w : writers) {
    // A fresh capture for each writer keeps the counts apart. The ASSERT on the count also guards
    // the access to messages()[0].
    DebugErrorCapture messages;
    EXPECT_FALSE(w.write(file.c_str(), pixel));
    ASSERT_EQ(messages.count(), 1u) << messages.describe();
    EXPECT_EQ(messages.messages()[0].severity, SoDebugError::ERROR);
    EXPECT_EQ(messages.messages()[0].source, w.source);
    EXPECT_NE(messages.messages()[0].text.find(file), std::string::npos) << messages.describe();
  }
  // The writer must not create the missing parent directory on its own.
  EXPECT_FALSE(std::filesystem::exists(directory / "no-such-directory"));
}

// A write goes to a temporary file beside the target that replaces it only
// when complete: a failed write removes nothing it did not make (here a link
// to a device that refuses every byte), a link stays a link, and no
// temporary file is left behind either way.
TEST_F(SoImageWriterFiles, WritesReplaceTheTargetWholeAndFailuresRemoveNothing)
{
  const unsigned char red[3] = {255, 0, 0};
  const unsigned char green[3] = {0, 255, 0};
  const std::string picture = path("picture.png");
  ASSERT_TRUE(SoImageWriter::writePNG(picture.c_str(), red, 1, 1, 3));
  // Masks out the other permission bits, so the test depends on the owner's read bit and not on
  // the umask's effect on the rest.
  EXPECT_EQ((std::filesystem::status(picture).permissions() & std::filesystem::perms::owner_read),
            std::filesystem::perms::owner_read);

  const std::string link = path("link.png");
  std::filesystem::create_symlink(picture, link);
  ASSERT_TRUE(SoImageWriter::writePNG(link.c_str(), green, 1, 1, 3));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  std::vector<unsigned char> back;
  int w, h, c;
  // Reading the target's own name, not the link, proves that the green pixel went through the link
  // and replaced the red one.
  ASSERT_TRUE(SoImageWriter::readPNG(picture.c_str(), back, w, h, c));
  EXPECT_EQ(back, std::vector<unsigned char>(green, green + 3));

  if (std::filesystem::exists("/dev/full")) {
    const std::string full = path("full.png");
    std::filesystem::create_symlink("/dev/full", full);
    for (const bool png : {true, false}) {
      DebugErrorCapture messages;
      EXPECT_FALSE(png ? SoImageWriter::writePNG(full.c_str(), red, 1, 1, 3)
                       : SoImageWriter::writeRGB(full.c_str(), red, 1, 1, 3));
      EXPECT_EQ(messages.count(), 1u) << messages.describe();
      EXPECT_TRUE(std::filesystem::is_symlink(full));
      EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
    }
  }
  int entries = 0;
  for (const auto & entry : std::filesystem::directory_iterator(directory)) {
    // The iterator skips the entries for the directory itself and its parent, so a leading dot
    // here would mean a leftover hidden file. The count below catches leftovers of other names.
    EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();
    ++entries;
  }
  // picture.png and link.png, and full.png where the device exists.
  EXPECT_EQ(entries, std::filesystem::exists("/dev/full") ? 3 : 2);
}

TEST_F(SoImageWriterFiles, BadImagesAreRefusedWithOneMessage)
{
  const unsigned char pixels[16] = {};
  const std::string file = path("bad");
  struct Case {
    const char * what;
    const unsigned char * pixels;
    int width, height, components;
  };
  const Case cases[] = {{"NULL pixels", nullptr, 1, 1, 3},  {"zero width", pixels, 0, 1, 3},
                        {"negative height", pixels, 1, -2, 3}, {"no components", pixels, 1, 1, 0},
                        {"five components", pixels, 1, 1, 5}};
  for (const Case & c : cases) {
    DebugErrorCapture messages;
    EXPECT_FALSE(SoImageWriter::writePNG(file.c_str(), c.pixels, c.width, c.height, c.components))
        << c.what;
    EXPECT_FALSE(SoImageWriter::writeRGB(file.c_str(), c.pixels, c.width, c.height, c.components))
        << c.what;
    FILE * out = std::fopen(file.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    EXPECT_FALSE(SoImageWriter::writeRGB(out, c.pixels, c.width, c.height, c.components)) << c.what;
    std::fclose(out);
    // One message from each of the three calls above: PNG by name, RGB by name and RGB to an open
    // stream.
    EXPECT_EQ(messages.count(), 3u) << c.what << ": " << messages.describe();
  }

  DebugErrorCapture messages;
  std::vector<unsigned char> big(70000);
  // The width field has two bytes, so 65535 is the widest image it can state. The buffer does hold
  // 70000 bytes, which leaves the width as the reason to refuse.
  EXPECT_FALSE(SoImageWriter::writeRGB(file.c_str(), big.data(), 70000, 1, 1));
  // The cast picks the overload that takes a stream; a bare nullptr would fit the file name
  // overload just as well.
  EXPECT_FALSE(SoImageWriter::writeRGB(static_cast<FILE *>(nullptr), pixels, 1, 1, 1));
  EXPECT_FALSE(SoImageWriter::writePNG(nullptr, pixels, 1, 1, 1));
  EXPECT_FALSE(SoImageWriter::writePNG("", pixels, 1, 1, 1));
  EXPECT_EQ(messages.count(), 4u) << messages.describe();
}

TEST_F(SoImageWriterFiles, ReadingABadFileFailsWithOneMessage)
{
  const unsigned char image[] = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2};
  const std::string good = path("good.png");
  ASSERT_TRUE(SoImageWriter::writePNG(good.c_str(), image, 2, 2, 3));
  const std::vector<unsigned char> bytes = fileBytes(good);
  auto writeFile = [this](const char * name, const std::vector<unsigned char> & content) {
    // The stream is a temporary that is destroyed at the end of this statement, so the file is
    // flushed and closed before its path is returned.
    std::ofstream(path(name), std::ios::binary)
        .write(reinterpret_cast<const char *>(content.data()), std::streamsize(content.size()));
    return path(name);
  };
  std::vector<unsigned char> corrupt = bytes;
  corrupt[20] ^= 0xff; // inside the header chunk: its checksum no longer matches
  // From no file at all to a nearly whole one. The first 8 bytes are the PNG signature alone.
  // Dropping the last 20 removes the 12 byte end chunk and 8 bytes of the chunk before it.
  const std::string files[] = {
      path("missing.png"),
      writeFile("empty.png", {}),
      writeFile("text.png", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g', '\n'}),
      writeFile("signature.png", std::vector<unsigned char>(bytes.begin(), bytes.begin() + 8)),
      writeFile("truncated.png", std::vector<unsigned char>(bytes.begin(), bytes.end() - 20)),
      writeFile("corrupt.png", corrupt),
  };
  for (const std::string & file : files) {
    DebugErrorCapture messages;
    // Filled beforehand, like the three sevens below, so the checks show that a failed read clears
    // its outputs instead of leaving them untouched.
    std::vector<unsigned char> pixels(3, 1);
    int w = 7, h = 7, c = 7;
    EXPECT_FALSE(SoImageWriter::readPNG(file.c_str(), pixels, w, h, c)) << file;
    EXPECT_TRUE(pixels.empty()) << file;
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(c, 0);
    ASSERT_EQ(messages.count(), 1u) << file << ": " << messages.describe();
    EXPECT_EQ(messages.messages()[0].source, "SoImageWriter::readPNG");
  }
}

TEST_F(SoImageWriterFiles, RenderedFrameSurvivesPNG)
{
  GLTestContext gl(64, 48);
  ASSERT_TRUE(gl.isValid());
  glClearColor(0, 0, 0.5f, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glMatrixMode(GL_PROJECTION);
  // One unit is one pixel with the origin at the bottom left, so the vertex coordinates below can
  // be read as pixel positions.
  glOrtho(0, 64, 0, 48, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glBegin(GL_TRIANGLES);
  glColor3f(1, 0, 0);
  glVertex2f(4, 4);
  glColor3f(0, 1, 0);
  glVertex2f(60, 4);
  glColor3f(1, 1, 1);
  glVertex2f(4, 44);
  glEnd();

  std::vector<unsigned char> frame(64 * 48 * 3);
  ASSERT_TRUE(gl.context().readPixels(frame.data(), 3));
  const std::string file = path("frame.png");
  ASSERT_TRUE(SoImageWriter::writePNG(file.c_str(), frame.data(), 64, 48, 3));
  std::vector<unsigned char> back;
  int w, h, c;
  ASSERT_TRUE(SoImageWriter::readPNG(file.c_str(), back, w, h, c));
  EXPECT_EQ(back, frame);
  // In the file the triangle's white corner is near the top left.
  ASSERT_TRUE(SoImageWriter::readPNG(file.c_str(), back, w, h, c, FALSE));
  // GL row 40 is row 48 - 1 - 40 = 7 in the file, so the pixel at x 5 starts at (7 * 64 + 5) * 3 =
  // 1359.
  const size_t nearTopLeft = (size_t(48 - 1 - 40) * 64 + 5) * 3;
  // The background has blue near 128 and no green, so both limits can be passed only by the nearly
  // white corner. With the rows the wrong way up this pixel would lie near the red corner, with
  // little blue.
  EXPECT_GT(back[nearTopLeft + 2], 200);
  EXPECT_GT(back[nearTopLeft + 1], 150);
}
