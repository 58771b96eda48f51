/*
 * Checks SoOffscreenRenderer from the background clear to the image files it writes. The tests put
 * coloured quads or callbacks under the fixture's root, render into windows a few pixels wide and
 * compare pixels with values worked out by hand. Others look at which GL context is current around
 * a render, what happens to an action the caller passes in, and how refused input leaves the
 * renderer. The file tests add a temporary directory to the same fixture and read back what was
 * written.
 */
#include "RenderTestSupport.h"

#include <Inventor/SoPath.h>
#include <Inventor/misc/SoImageWriter.h>

#include "support/DebugErrorCapture.h"
#include "support/GLTestContext.h"
#include "support/TempDirectory.h"

#include <GL/gl.h>

#include <fstream>
#include <iterator>

namespace {

// Times 255 this is 51, 102 and 153, the bytes that the tests expect wherever nothing is drawn.
const SbColor BACKGROUND(0.2f, 0.4f, 0.6f);
// Left, bottom, right and top in device coordinates, where the viewport runs from -1 to 1, so x
// from 0 to 1 is the right half.
const NdcRect RIGHT_HALF{0.0f, -1.0f, 1.0f, 1.0f};
const NdcRect EVERYWHERE{-1.0f, -1.0f, 1.0f, 1.0f};

class OffscreenRendererTest : public RenderTest {};

struct ComponentsCase {
  // Its number is also the count of bytes per pixel and is passed to pixelAt as such, so the
  // vectors below have one to four entries.
  SoOffscreenRenderer::Components components;
  std::vector<int> background;
  std::vector<int> red;
};

TEST_F(OffscreenRendererTest, ClearsToTheBackgroundAndReadsTheComponentsAskedFor)
{
  // Grey is weighted 0.299, 0.587, 0.114; the background has alpha 0.
  const ComponentsCase cases[] = {
      {SoOffscreenRenderer::LUMINANCE, {93}, {76}},
      {SoOffscreenRenderer::LUMINANCE_TRANSPARENCY, {93, 0}, {76, 255}},
      {SoOffscreenRenderer::RGB, {51, 102, 153}, {255, 0, 0}},
      {SoOffscreenRenderer::RGB_TRANSPARENCY, {51, 102, 153, 0}, {255, 0, 0, 255}},
  };
  root->addChild(quad(RIGHT_HALF, SbColor(1.0f, 0.0f, 0.0f)));
  for (const ComponentsCase & c : cases) {
    SCOPED_TRACE(c.components);
    SoOffscreenRenderer renderer(SbViewportRegion(8, 4));
    renderer.setBackgroundColor(BACKGROUND);
    renderer.setComponents(c.components);
    EXPECT_EQ(renderer.getComponents(), c.components);
    ASSERT_TRUE(renderer.render(root));
    // The grey of the background is 0.299 * 51 + 0.587 * 102 + 0.114 * 153 = 92.6, rounded to 93.
    EXPECT_EQ(pixelAt(renderer, 1, 1, c.components), c.background);
    // Column 6 lies in the quad, which covers columns 4 to 7. Pure red as grey is 0.299 * 255 =
    // 76.2, so 76.
    EXPECT_EQ(pixelAt(renderer, 6, 2, c.components), c.red);
  }
}

TEST_F(OffscreenRendererTest, BufferRowsComeBottomFirst)
{
  // Only the bottom-left quadrant is drawn: a swapped row or column shows.
  root->addChild(quad(NdcRect{-1.0f, -1.0f, 0.0f, 0.0f}, SbColor(0.0f, 1.0f, 0.0f)));
  // Taller than wide, so that exchanged axes cannot go unnoticed.
  SoOffscreenRenderer renderer(SbViewportRegion(4, 6));
  ASSERT_TRUE(renderer.render(root));
  const unsigned char * buffer = renderer.getBuffer();
  ASSERT_NE(buffer, nullptr);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 4; ++x) {
      const bool drawn = x < 2 && y < 3;
      // Pixels take three bytes with no padding between rows, and + 1 picks green. Pixel (1, 2) is
      // at (2 * 4 + 1) * 3 + 1 = 28 and is drawn, row 0 being the bottom one.
      EXPECT_EQ(buffer[(y * 4 + x) * 3 + 1], drawn ? 255 : 0) << "pixel " << x << ", " << y;
    }
}

TEST_F(OffscreenRendererTest, DrawsInTheViewportOfItsWindowAndFollowsANewRegion)
{
  root->addChild(quad(EVERYWHERE, SbColor(1.0f, 1.0f, 1.0f)));
  SbViewportRegion region(8, 8);
  // The quad fills the viewport, not the window, so columns 4 to 7 turn white while 0 to 3 show
  // only the clear colour.
  region.setViewportPixels(4, 0, 4, 8);
  SoOffscreenRenderer renderer(region);
  ASSERT_TRUE(renderer.render(root));
  EXPECT_EQ(pixelAt(renderer, 2, 4, 3), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(pixelAt(renderer, 6, 4, 3), (std::vector<int>{255, 255, 255}));

  renderer.setViewportRegion(SbViewportRegion(16, 2));
  ASSERT_TRUE(renderer.render(root));
  EXPECT_EQ(renderer.getViewportRegion().getWindowSize(), SbVec2s(16, 2));
  // Opposite corners of the new window are white, so neither the old size nor the old viewport is
  // still in use.
  EXPECT_EQ(pixelAt(renderer, 0, 0, 3), (std::vector<int>{255, 255, 255}));
  EXPECT_EQ(pixelAt(renderer, 15, 1, 3), (std::vector<int>{255, 255, 255}));
}

TEST_F(OffscreenRendererTest, RenderersHaveTheirOwnContextsAndCacheContextIds)
{
  std::vector<uint32_t> seen;
  root->addChild(onRender([&seen](SoGLRenderAction * action) { seen.push_back(action->getCacheContext()); }));
  SoOffscreenRenderer first(SbViewportRegion(2, 2));
  SoOffscreenRenderer second(SbViewportRegion(2, 2));
  first.setBackgroundColor(SbColor(1.0f, 0.0f, 0.0f));
  second.setBackgroundColor(SbColor(0.0f, 0.0f, 1.0f));
  ASSERT_TRUE(first.render(root));
  ASSERT_TRUE(second.render(root));
  // Rendering with first again, after second, shows whether it comes back to its own context.
  ASSERT_TRUE(first.render(root));
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_NE(seen[0], 0u);
  EXPECT_NE(seen[0], seen[1]);
  // A stable id lets GL caches built in a context be used there again, while distinct ids keep
  // them out of the other context.
  EXPECT_EQ(seen[0], seen[2]);
  EXPECT_EQ(pixelAt(first, 0, 0, 3), (std::vector<int>{255, 0, 0}));
  EXPECT_EQ(pixelAt(second, 0, 0, 3), (std::vector<int>{0, 0, 255}));
}

TEST_F(OffscreenRendererTest, AGivenActionGetsItsRegionAndCacheContextBack)
{
  SbViewportRegion seenRegion;
  root->addChild(onRender([&seenRegion](SoGLRenderAction * action) { seenRegion = action->getViewportRegion(); }));
  // Declared before the renderer that is given its address, and so destroyed after it.
  SoGLRenderAction action(SbViewportRegion(5, 7));
  action.setCacheContext(77);
  SoOffscreenRenderer renderer(&action);
  EXPECT_EQ(renderer.getGLRenderAction(), &action);
  EXPECT_EQ(renderer.getViewportRegion().getWindowSize(), SbVec2s(5, 7));
  // The renderer's region applies during the render only: the callback sees 3 by 3, and afterwards
  // the action has its 5 by 7 and its cache context 77 back.
  renderer.setViewportRegion(SbViewportRegion(3, 3));
  ASSERT_TRUE(renderer.render(root));
  EXPECT_EQ(seenRegion.getWindowSize(), SbVec2s(3, 3));
  EXPECT_EQ(action.getViewportRegion().getWindowSize(), SbVec2s(5, 7));
  EXPECT_EQ(action.getCacheContext(), 77u);

  // Null takes the given action away and puts the renderer on another one, so getGLRenderAction
  // still has something to return.
  renderer.setGLRenderAction(nullptr);
  ASSERT_NE(renderer.getGLRenderAction(), nullptr);
  EXPECT_NE(renderer.getGLRenderAction(), &action);
}

TEST_F(OffscreenRendererTest, RendersAPathAndGivesBackTheContextThatWasCurrent)
{
  // Plays the part of a context the application is already using, which has to be current again
  // once render returns.
  GLTestContext outer(2, 2);
  ASSERT_TRUE(outer.isValid());
  SoSeparator * left = new SoSeparator;
  left->addChild(quad(EVERYWHERE, SbColor(1.0f, 0.0f, 0.0f)));
  SoSeparator * right = new SoSeparator;
  right->addChild(quad(RIGHT_HALF, SbColor(0.0f, 0.0f, 1.0f)));
  root->addChild(left);
  root->addChild(right);
  SoPath * path = new SoPath(root);
  path->ref();
  // Index 1 is right. Had left been drawn too, its red would fill the window and pixel (0, 0)
  // would not be black.
  path->append(1);

  SoOffscreenRenderer renderer(SbViewportRegion(4, 2));
  ASSERT_TRUE(renderer.render(path));
  EXPECT_TRUE(outer.context().isCurrent());
  EXPECT_EQ(pixelAt(renderer, 0, 0, 3), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(pixelAt(renderer, 3, 0, 3), (std::vector<int>{0, 0, 255}));

  // Made current by the caller, the context stays current after a render.
  ASSERT_TRUE(renderer.makeCurrent());
  ASSERT_TRUE(renderer.render(root));
  GLint viewport[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_VIEWPORT, viewport);
  // A width of 4 is that of the renderer's window; the outer context was made 2 wide.
  EXPECT_EQ(viewport[2], 4);
  EXPECT_FALSE(outer.context().isCurrent());
  path->unref();
}

TEST_F(OffscreenRendererTest, RefusesWhatItCannotRender)
{
  DebugErrorCapture errors;
  SoOffscreenRenderer renderer(SbViewportRegion(2, 2));
  // Asking too early just answers null and posts no error. The three errors counted below come
  // from writeToPNG, the null node and the empty path.
  EXPECT_EQ(renderer.getBuffer(), nullptr);
  EXPECT_FALSE(renderer.writeToPNG("never-written.png"));
  EXPECT_TRUE(errors.contains("nothing has been rendered"));
  // The cast picks the overload, since a bare nullptr would fit both the node and the path
  // version.
  EXPECT_FALSE(renderer.render(static_cast<SoNode *>(nullptr)));
  SoPath * empty = new SoPath;
  empty->ref();
  EXPECT_FALSE(renderer.render(empty));
  empty->unref();
  EXPECT_EQ(errors.count(SoDebugError::ERROR), 3);

  errors.clear();
  renderer.setComponents(static_cast<SoOffscreenRenderer::Components>(7));
  EXPECT_TRUE(errors.onlyFrom("SoOffscreenRenderer::setComponents"));
  // The unknown value 7 is reported and RGB stays in force.
  EXPECT_EQ(renderer.getComponents(), SoOffscreenRenderer::RGB);

  // A window beyond what GL allows fails, and the last image stays.
  ASSERT_TRUE(renderer.render(root));
  const SbVec2s maximum = SoOffscreenRenderer::getMaximumResolution();
  ASSERT_GE(maximum[0], 256);
  ASSERT_GE(maximum[1], 256);
  // The window asked for below is one wider than the maximum, and that sum has to fit in a short,
  // which ends at 32767.
  ASSERT_LT(maximum[0], 32767) << "the driver allows any window size a viewport can hold";
  errors.clear();
  renderer.setViewportRegion(SbViewportRegion(static_cast<short>(maximum[0] + 1), 1));
  EXPECT_FALSE(renderer.render(root));
  EXPECT_GE(errors.count(SoDebugError::ERROR), 1);
  EXPECT_NE(renderer.getBuffer(), nullptr);
}

// -- files -------------------------------------------------------------------

class OffscreenRendererFiles : public OffscreenRendererTest {
protected:
  std::string file(const char * name) const { return directory.file(name); }

  // Lives as long as the fixture object, which GoogleTest makes anew for each test.
  TempDirectory directory{"vexa-render"};
};

std::vector<unsigned char>
fileBytes(const std::string & path)
{
  // Binary mode keeps the bytes as they are where text mode would translate line ends. A file that
  // cannot be opened gives an empty vector, so a caller that compares two files should check the
  // size too.
  std::ifstream in(path, std::ios::binary);
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

unsigned
bigEndian16(const std::vector<unsigned char> & bytes, size_t at)
{
  // The high byte comes first: 1 and 218 give 256 + 218 = 474. Both at and at + 1 must lie within
  // bytes, so the caller asserts the size beforehand.
  return static_cast<unsigned>(bytes[at] << 8 | bytes[at + 1]);
}

TEST_F(OffscreenRendererFiles, WritesPNGFilesThatReadBackAsTheBuffer)
{
  root->addChild(quad(NdcRect{-1.0f, -1.0f, 0.0f, 1.0f}, SbColor(1.0f, 0.5f, 0.0f), 0.5f));
  for (const SoOffscreenRenderer::Components components :
       {SoOffscreenRenderer::LUMINANCE, SoOffscreenRenderer::RGB, SoOffscreenRenderer::RGB_TRANSPARENCY}) {
    SCOPED_TRACE(components);
    SoOffscreenRenderer renderer(SbViewportRegion(6, 3));
    renderer.setBackgroundColor(BACKGROUND);
    renderer.setComponents(components);
    ASSERT_TRUE(renderer.render(root));
    const std::string name = file("picture.png");
    ASSERT_TRUE(renderer.writeToPNG(name.c_str()));

    std::vector<unsigned char> pixels;
    int width = 0, height = 0, read = 0;
    ASSERT_TRUE(SoImageWriter::readPNG(name.c_str(), pixels, width, height, read));
    EXPECT_EQ(width, 6);
    EXPECT_EQ(height, 3);
    // Fatal on failure, because read decides how many bytes are taken from the buffer below, and
    // too large a count would run past its end.
    ASSERT_EQ(read, static_cast<int>(components));
    const std::vector<unsigned char> buffer(renderer.getBuffer(), renderer.getBuffer() + 6 * 3 * read);
    // PNG stores the top row first while the buffer starts at the bottom, so equal bytes also mean
    // that readPNG hands the rows back in the buffer's order.
    EXPECT_EQ(pixels, buffer);
  }
}

TEST_F(OffscreenRendererFiles, WritesRGBFilesByNameAndByFile)
{
  root->addChild(quad(RIGHT_HALF, SbColor(1.0f, 0.0f, 0.0f)));
  SoOffscreenRenderer renderer(SbViewportRegion(4, 2));
  renderer.setBackgroundColor(BACKGROUND);
  renderer.setComponents(SoOffscreenRenderer::RGB_TRANSPARENCY);
  ASSERT_TRUE(renderer.render(root));
  const std::string byName = file("byname.rgb");
  const std::string byFile = file("byfile.rgb");
  ASSERT_TRUE(renderer.writeToRGB(byName.c_str()));
  FILE * out = std::fopen(byFile.c_str(), "wb");
  ASSERT_NE(out, nullptr);
  EXPECT_TRUE(renderer.writeToRGB(out));
  // writeToRGB leaves the caller's file open. Closing it here flushes the bytes before fileBytes
  // reads them.
  std::fclose(out);

  const std::vector<unsigned char> bytes = fileBytes(byName);
  EXPECT_EQ(bytes, fileBytes(byFile));
  // A header of 512 bytes and 4 * 2 pixels in 4 channels make 544. It also rules out that the
  // comparison above matched two empty files.
  ASSERT_EQ(bytes.size(), 512u + 4 * 2 * 4);
  EXPECT_EQ(bigEndian16(bytes, 0), 474u);
  EXPECT_EQ(bigEndian16(bytes, 6), 4u);  // width
  EXPECT_EQ(bigEndian16(bytes, 8), 2u);  // height
  EXPECT_EQ(bigEndian16(bytes, 10), 4u); // channels
  // Planes of 8 bytes each, bottom row first: red, green, blue, alpha.
  const std::vector<unsigned char> red(bytes.begin() + 512, bytes.begin() + 520);
  EXPECT_EQ(red, (std::vector<unsigned char>{51, 51, 255, 255, 51, 51, 255, 255}));
  // Red, green and blue take 8 bytes each, so alpha starts at 512 + 3 * 8 = 536. It is 0 over the
  // background and 255 in the quad.
  const std::vector<unsigned char> alpha(bytes.begin() + 536, bytes.end());
  EXPECT_EQ(alpha, (std::vector<unsigned char>{0, 0, 255, 255, 0, 0, 255, 255}));

  DebugErrorCapture errors;
  // No directory called missing was made, so the file cannot be created, and the call has to
  // answer false and post an error.
  EXPECT_FALSE(renderer.writeToPNG(file("missing/picture.png").c_str()));
  EXPECT_GE(errors.count(), 1);
}

} // namespace
