/*
 * Checks SoSFImage: how pixels turn into text and back, which sizes and texts are refused, and
 * when edits are counted and notified. A plain set of tests compares bytes with text in both
 * directions. The BadImage fixture starts from a small valid image that failed calls must leave
 * alone. The ImageEditing fixture attaches the field to a container that counts notifications, so
 * edit counter and notifications can be checked apart, also over a connection to a master field.
 */
#include <Inventor/fields/SoSFImage.h>

#include "FieldTestSupport.h"
#include "support/DebugErrorCapture.h"
#include "support/TestContainer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// size and nc are filled in by getValue and so are valid only after it; their product is the byte
// count. A field without pixel memory gives an empty vector.
std::vector<unsigned char>
pixelsOf(const SoSFImage & image, SbVec2s & size, int & nc)
{
  const unsigned char * bytes = image.getValue(size, nc);
  if (!bytes) return {};
  return std::vector<unsigned char>(bytes, bytes + size[0] * size[1] * nc);
}

TEST(ImageField, PixelsPackTheirComponentsMostSignificantFirst)
{
  // Leading zeros are dropped: bytes 01 00 are written 0x100, and 00 12 34 as 0x1234. The
  // nine-pixel case shows the line break after eight pixels, and the 0 x 4 case has a size but no
  // pixels.
  const struct {
    SbVec2s size;
    int nc;
    std::vector<unsigned char> bytes;
    const char * text;
  } cases[] = {
      {SbVec2s(2, 1), 1, {0x00, 0xff}, "2 1 1 0x0 0xff"},
      {SbVec2s(1, 2), 2, {0x80, 0xff, 0x01, 0x00}, "1 2 2 0x80ff 0x100"},
      {SbVec2s(2, 1), 3, {0xff, 0x00, 0x00, 0x00, 0x12, 0x34}, "2 1 3 0xff0000 0x1234"},
      {SbVec2s(1, 1), 4, {0xff, 0x80, 0x01, 0x40}, "1 1 4 0xff800140"},
      {SbVec2s(3, 3), 1, {1, 2, 3, 4, 5, 6, 7, 8, 9}, "3 3 1 0x1 0x2 0x3 0x4 0x5 0x6 0x7 0x8\n    0x9"},
      {SbVec2s(0, 4), 3, {}, "0 4 3"},
  };
  for (const auto & c : cases) {
    SCOPED_TRACE(c.text);
    SoSFImage image;
    image.setValue(c.size, c.nc, c.bytes.empty() ? nullptr : c.bytes.data());
    EXPECT_EQ(textOf(image), c.text);

    SoSFImage read;
    DebugErrorCapture errors;
    ASSERT_TRUE(read.set(c.text)) << errors.describe();
    SbVec2s size;
    int nc;
    EXPECT_EQ(pixelsOf(read, size, nc), c.bytes);
    EXPECT_EQ(size, c.size);
    EXPECT_EQ(nc, c.nc);
    EXPECT_TRUE(read == image);
  }
}

TEST(ImageField, SetValueCopiesThePixels)
{
  unsigned char bytes[] = {1, 2, 3};
  SoSFImage image;
  image.setValue(SbVec2s(1, 1), 3, bytes);
  // Changing the caller's array afterwards must not show in the field.
  bytes[0] = 9;
  SbVec2s size;
  int nc;
  EXPECT_EQ(pixelsOf(image, size, nc), (std::vector<unsigned char>{1, 2, 3}));

  // Without bytes the pixels are zeroed.
  image.setValue(SbVec2s(2, 1), 2, nullptr);
  EXPECT_EQ(pixelsOf(image, size, nc), (std::vector<unsigned char>{0, 0, 0, 0}));
  EXPECT_EQ(textOf(image), "2 1 2 0x0 0x0");
}

class BadImage : public ::testing::Test {
protected:
  // A 2 x 1 gray image; its text and edit counter are noted as the state that refused calls have
  // to preserve.
  void SetUp() override
  {
    const unsigned char gray[] = {0x10, 0x20};
    image.setValue(SbVec2s(2, 1), 1, gray);
    before = textOf(image);
    edits = image.getEditCounter();
  }
  SoSFImage image;
  std::string before;
  uint32_t edits = 0;
};

TEST_F(BadImage, TextThatDoesNotMatchItsSizeFailsAndKeepsTheImage)
{
  // In the first row 2 x 2 needs four pixels and two are given, so the third is missing. 0x100
  // needs nine bits and one component has eight. 32767 x 32767 x 4 is 4294705156 bytes, far above
  // the limit although each side is allowed.
  const struct {
    const char * text;
    const char * message;
  } cases[] = {
      {"2 2 3 0xff0000 0xff00", "pixel 3 of 4 of a 2 x 2 image is missing"},
      {"2 2 3 0xff0000 0xff00 0xff", "pixel 4 of 4 "},
      {"1 1 3 red", "pixel 1 of 1 "},
      {"2 1 1 0x1 0x100", "pixel 2 of 2 (0x100) does not fit 1-component pixels"},
      {"1 1 3 0x1 0x2", "SoField::set"},
      // Each size names the limit it hit.
      {"32767 32767 4 0x0", "larger than the 268435456 bytes"},
      {"40000 1 1 0x0", "than the 32767 pixels a side"},
      {"1 70000 1 0x0", "than the 32767 pixels a side"},
      {"1 1 5 0x0", "bad image size"},
      {"1 1 0 0x0", "bad image size"},
      {"-1 2 1", "bad image size"},
      {"2 2", "SoField::set"},
  };
  for (const auto & c : cases) {
    SCOPED_TRACE(c.text);
    DebugErrorCapture errors;
    EXPECT_FALSE(image.set(c.text));
    EXPECT_EQ(textOf(image), before);
    EXPECT_TRUE(errors.contains(c.message)) << errors.describe();
    // The specific message comes along with the field's general one, so both are looked for.
    EXPECT_TRUE(errors.contains("SoField::set")) << errors.describe();
  }
}

TEST_F(BadImage, BadSizesGivenInCodeKeepTheImage)
{
  DebugErrorCapture errors;
  image.setValue(SbVec2s(-1, 1), 1, nullptr);
  image.setValue(SbVec2s(1, 1), 0, nullptr);
  image.setValue(SbVec2s(1, 1), 5, nullptr);
  EXPECT_EQ(textOf(image), before);
  // A refused call is not an edit, so the counter stands still.
  EXPECT_EQ(image.getEditCounter(), edits);
  ASSERT_EQ(errors.count(SoDebugError::ERROR), 3);
  for (const auto & message : errors.messages()) EXPECT_EQ(message.source, "SoSFImage::setValue");
  // An image without pixels needs no components.
  image.setValue(SbVec2s(0, 0), 0, nullptr);
  EXPECT_EQ(textOf(image), "0 0 0");
}

class ImageEditing : public ::testing::Test {
protected:
  void SetUp() override
  {
    container = new TestContainer;
    container->ref();
    image.setContainer(container);
  }
  void TearDown() override
  {
    // Detaches the field before the container may be deleted, as the field itself lives on until
    // the fixture is destroyed.
    image.setContainer(nullptr);
    container->unref();
  }
  TestContainer * container = nullptr;
  SoSFImage image;
};

TEST_F(ImageEditing, EveryEditCountsAndNotifiesOnce)
{
  const uint32_t start = image.getEditCounter();
  const unsigned char bytes[] = {1, 2, 3, 4};
  image.setValue(SbVec2s(2, 2), 1, bytes);
  EXPECT_EQ(image.getEditCounter(), start + 1);
  EXPECT_EQ(container->notifications(), 1);
  EXPECT_EQ(container->lastField(), &image);

  SbVec2s size;
  int nc;
  // Gives direct access to the field's own pixels. Writing through the pointer is silent;
  // finishEditing counts and notifies once for the whole edit.
  unsigned char * pixels = image.startEditing(size, nc);
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(size, SbVec2s(2, 2));
  EXPECT_EQ(nc, 1);
  pixels[3] = 40;
  EXPECT_EQ(container->notifications(), 1);
  image.finishEditing();
  EXPECT_EQ(image.getEditCounter(), start + 2);
  EXPECT_EQ(container->notifications(), 2);
  // The last pixel was set to 40, which is 0x28.
  EXPECT_EQ(textOf(image), "2 2 1 0x1 0x2 0x3 0x28");

  ASSERT_TRUE(image.set("1 1 1 0x7"));
  EXPECT_EQ(image.getEditCounter(), start + 3);
  EXPECT_EQ(container->notifications(), 3);
}

TEST_F(ImageEditing, EditsCountWhileNotificationIsOff)
{
  image.enableNotify(FALSE);
  const uint32_t start = image.getEditCounter();
  image.setValue(SbVec2s(1, 1), 3, nullptr);
  SbVec2s size;
  int nc;
  image.startEditing(size, nc)[0] = 0xff;
  image.finishEditing();
  // Two edits, the setValue and the start/finish pair. Switching notification off silences the
  // container but not the counter.
  EXPECT_EQ(image.getEditCounter(), start + 2);
  EXPECT_EQ(container->notifications(), 0);
  image.enableNotify(TRUE);
  EXPECT_EQ(textOf(image), "1 1 3 0xff0000");
}

TEST_F(ImageEditing, ASlaveShowsAndCountsTheMastersPixels)
{
  SoSFImage master;
  const unsigned char red[] = {0xff, 0, 0};
  master.setValue(SbVec2s(1, 1), 3, red);
  ASSERT_TRUE(image.connectFrom(&master));
  const uint32_t before = image.getEditCounter();
  EXPECT_EQ(textOf(image), "1 1 3 0xff0000");
  SbVec2s size;
  int nc;
  // Sets the green byte, turning 0xff0000 into 0xff8000.
  master.startEditing(size, nc)[1] = 0x80;
  master.finishEditing();
  EXPECT_EQ(textOf(image), "1 1 3 0xff8000");
  // Only an increase is required, not an exact count. The text was read first, so the slave has
  // already taken over the new pixels.
  EXPECT_GT(image.getEditCounter(), before);
  // The master is local to this test and is destroyed before the fixture's image, so the
  // connection ends here.
  image.disconnect();
}

} // namespace
