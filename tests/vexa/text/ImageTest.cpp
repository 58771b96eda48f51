/*
 * Draws small SoImage scenes and reads the resulting pixels back, then asks the bounding box, pick
 * and primitive count actions about such a node. A test hands its nodes to scene(), and calls
 * render() before pixel(), which looks at what the last drawing left. One shared picture with a
 * known colour pattern lets a few pixels tell position, zoom and blending apart. The root from
 * scene() carries a reference that the test gives back with unref() at its end.
 */
#include <Inventor/SoPath.h>
#include <Inventor/SoPickedPoint.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoRayPickAction.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/nodes/SoCallback.h>
#include <Inventor/nodes/SoImage.h>
#include <Inventor/nodes/SoText2.h>
#include <Inventor/nodes/SoTranslation.h>

#include "support/DebugErrorCapture.h"
#include "TextTestSupport.h"

#include <GL/gl.h>

#include <functional>
#include <vector>

namespace {

const int ORIGIN_X = TextScene::WIDTH / 2;
const int ORIGIN_Y = TextScene::HEIGHT / 2;

// A 4 x 2 RGB picture: a red lower row, a green upper row, its last
// column blue.
SoImage *
picture()
{
  // Bytes go in row by row from y = 0, which SoImage shows at the bottom. Pixel (0, 0) becomes
  // 255, 0, 0, pixel (0, 1) becomes 0, 255, 0, and x = 3 gives 0, 0, 255 in both rows.
  std::vector<unsigned char> rgb;
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) {
      const bool last = x == 3;
      rgb.push_back(!last && y == 0 ? 255 : 0);
      rgb.push_back(!last && y == 1 ? 255 : 0);
      rgb.push_back(last ? 255 : 0);
    }
  SoImage * node = new SoImage;
  // The vector dies when this function returns, so the node relies on the field keeping its own
  // copy of the bytes.
  node->image.setValue(SbVec2s(4, 2), 3, rgb.data());
  return node;
}

const GLTestPixel RED{255, 0, 0, 255};
const GLTestPixel GREEN{0, 255, 0, 255};
const GLTestPixel BLUE{0, 0, 255, 255};

class Image : public TextScene {};

TEST_F(Image, PixelsLandAroundTheOriginAsTheAlignmentsSay)
{
  struct Case {
    int hor, vert;
    int left, bottom;  // of the picture, from the origin
  };
  // The offsets follow from the 4 x 2 size: CENTER moves the picture left by 4 / 2 = 2 and HALF
  // down by 2 / 2 = 1, while RIGHT and TOP move it by the full 4 and 2.
  const Case cases[] = {
      {SoImage::LEFT, SoImage::BOTTOM, 0, 0},
      {SoImage::CENTER, SoImage::HALF, -2, -1},
      {SoImage::RIGHT, SoImage::TOP, -4, -2},
  };
  for (const Case & c : cases) {
    SoImage * image = picture();
    image->horAlignment = c.hor;
    image->vertAlignment = c.vert;
    SoSeparator * root = scene({image});
    const Ink ink = render(root);
    const int x = ORIGIN_X + c.left;
    const int y = ORIGIN_Y + c.bottom;
    EXPECT_EQ(ink.minX, x) << c.hor;
    EXPECT_EQ(ink.minY, y) << c.vert;
    EXPECT_EQ(ink.count, 8) << c.hor;
    EXPECT_EQ(pixel(x, y), RED) << c.hor;
    // Column 2 is the last one before the blue column, so this pixel and the next check also catch
    // a picture shifted by one.
    EXPECT_EQ(pixel(x + 2, y + 1), GREEN) << c.hor;
    EXPECT_EQ(pixel(x + 3, y), BLUE) << c.hor;
    root->unref();
  }
}

TEST_F(Image, WidthAndHeightAboveZeroZoomThePicture)
{
  struct Case {
    int width, height;
    int shownWidth, shownHeight;
  };
  // Each dimension is decided by itself: a value of zero or below keeps the picture's own size. So
  // -5 x 0 shows 4 x 2, and 8 x -1 doubles the width but keeps the height of 2, which makes 16
  // pixels.
  const Case cases[] = {{8, 6, 8, 6}, {-5, 0, 4, 2}, {8, -1, 8, 2}};
  for (const Case & c : cases) {
    SoImage * image = picture();
    image->width = c.width;
    image->height = c.height;
    SoSeparator * root = scene({image});
    const Ink ink = render(root);
    EXPECT_EQ(ink.count, c.shownWidth * c.shownHeight) << c.width << " x " << c.height;
    EXPECT_EQ(ink.maxX - ink.minX + 1, c.shownWidth);
    EXPECT_EQ(ink.maxY - ink.minY + 1, c.shownHeight);
    // The last column is blue, the upper half green.
    EXPECT_EQ(pixel(ORIGIN_X + c.shownWidth - 1, ORIGIN_Y + c.shownHeight - 1), BLUE);
    EXPECT_EQ(pixel(ORIGIN_X, ORIGIN_Y + c.shownHeight - 1), GREEN);
    EXPECT_EQ(pixel(ORIGIN_X, ORIGIN_Y), RED);
    root->unref();
  }
}

TEST_F(Image, AlphaBlendsOverWhatIsBehind)
{
  // Behind: the 4 x 2 picture; in front, an LA picture of one row whose
  // alpha goes 0, 128, 255, 255.
  const unsigned char la[] = {255, 0, 255, 128, 255, 255, 0, 255};
  // With a single row, the veil covers only the red lower row of the picture and its blue last
  // pixel.
  SoImage * veil = new SoImage;
  veil->image.setValue(SbVec2s(4, 1), 2, la);
  SoSeparator * root = scene({picture(), veil});
  render(root);
  EXPECT_EQ(pixel(ORIGIN_X, ORIGIN_Y), RED);
  // White at alpha 128 over red 255, 0, 0 gives 255 * 128 / 255 = 128 in green and blue, while red
  // stays at 255. The tolerance of 1 allows for rounding in the blend.
  const GLTestPixel half = pixel(ORIGIN_X + 1, ORIGIN_Y);
  EXPECT_NEAR(half.r, 255, 1);
  EXPECT_NEAR(half.g, 128, 1);
  EXPECT_NEAR(half.b, 128, 1);
  EXPECT_EQ(pixel(ORIGIN_X + 2, ORIGIN_Y), (GLTestPixel{255, 255, 255, 255}));
  EXPECT_EQ(pixel(ORIGIN_X + 3, ORIGIN_Y), (GLTestPixel{0, 0, 0, 255}));
  root->unref();
}

// Text and images draw with GL state of their own; what follows them finds
// the state that no element owns as it was before.
TEST_F(Image, TextAndImagesLeaveTheGLStateTheyFound)
{
  struct Seen {
    GLint alignment = 0;
    GLboolean blending = GL_FALSE, texturing = GL_FALSE;
    GLfloat zoom = 0.0f;
  };
  Seen before, after;
  auto look = [](Seen & seen) {
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &seen.alignment);
    seen.blending = glIsEnabled(GL_BLEND);
    seen.texturing = glIsEnabled(GL_TEXTURE_2D);
    glGetFloatv(GL_ZOOM_X, &seen.zoom);
  };
  // SoCallback takes a plain function and a void pointer, so the capturing lambdas are wrapped in
  // named objects whose addresses can be passed. They must outlive the render below.
  std::function<void()> lookBefore = [&] { look(before); };
  std::function<void()> lookAfter = [&] { look(after); };
  SoCallback * set = new SoCallback;
  set->setCallback(
      [](void * data, SoAction * action) {
        // A callback node is called for other actions too; the GL queries belong only to a render,
        // when a context is current.
        if (!action->isOfType(SoGLRenderAction::getClassTypeId())) return;
        // The GL default is 4, so an image or text that merely put the default back would be
        // caught.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 8);
        glEnable(GL_TEXTURE_2D);
        (*static_cast<std::function<void()> *>(data))();
      },
      &lookBefore);
  SoCallback * check = new SoCallback;
  check->setCallback(
      [](void * data, SoAction * action) {
        if (action->isOfType(SoGLRenderAction::getClassTypeId())) (*static_cast<std::function<void()> *>(data))();
      },
      &lookAfter);
  SoImage * image = picture();
  // Stretching 4 columns to 6 needs a zoom other than 1, so there is a zoom to undo.
  image->width = 6;
  SoText2 * text = new SoText2;
  text->string = "Hi";
  SoSeparator * root = scene({set, image, text, check});
  render(root);
  // Compared with the literal 8, this also shows that both callbacks ran, as the field starts at
  // 0.
  EXPECT_EQ(after.alignment, 8);
  EXPECT_EQ(after.blending, before.blending);
  EXPECT_EQ(after.texturing, before.texturing);
  EXPECT_EQ(after.zoom, before.zoom);
  root->unref();
}

TEST_F(Image, AnImageWithAlphaWaitsForTheTransparentPassWhenTheTypeDelays)
{
  struct Case {
    int type;
    bool veiled;  // the translucent image blends over the opaque one drawn after it
  };
  // With BLEND the veil is drawn in traversal order and the opaque picture then replaces it,
  // leaving green at 0. The delaying types draw the veil last, so green becomes 128.
  const Case cases[] = {{SoGLRenderAction::BLEND, false},
                        {SoGLRenderAction::DELAYED_BLEND, true},
                        {SoGLRenderAction::SORTED_OBJECT_BLEND, true}};
  const unsigned char la[] = {255, 128};
  for (const Case & c : cases) {
    SoImage * veil = new SoImage;
    veil->image.setValue(SbVec2s(1, 1), 2, la);
    SoSeparator * root = scene({veil, picture()});
    renderer.getGLRenderAction()->setTransparencyType(static_cast<SoGLRenderAction::TransparencyType>(c.type));
    render(root);
    const GLTestPixel seen = pixel(ORIGIN_X, ORIGIN_Y);
    EXPECT_EQ(seen.r, 255) << c.type;
    EXPECT_NEAR(seen.g, c.veiled ? 128 : 0, 1) << c.type;
    root->unref();
  }
}

TEST_F(Image, BoxAndPickAreTheScreenRectangle)
{
  SoTranslation * move = new SoTranslation;
  // At 32 pixels per unit this is 16 pixels right and 8 down, the offsets used in the pick cases
  // below.
  move->translation.setValue(0.5f, -0.25f, 0.0f);
  SoImage * image = picture();
  image->width = 32;
  image->height = 16;
  image->horAlignment = SoImage::CENTER;
  SoSeparator * root = scene({move, image});

  SoGetBoundingBoxAction box(viewport());
  box.apply(root);
  const SbBox3f bounds = box.getBoundingBox();
  EXPECT_NEAR(bounds.getMin()[0], 0.0f, 1e-5f);
  EXPECT_NEAR(bounds.getMax()[0], 1.0f, 1e-5f);
  EXPECT_NEAR(bounds.getMin()[1], -0.25f, 1e-5f);
  EXPECT_NEAR(bounds.getMax()[1], 0.25f, 1e-5f);

  struct Case {
    short x, y;
    bool hit;
  };
  // The rectangle reaches 16 pixels to either side of its centre and from 8 below to 8 above
  // ORIGIN_Y. So 10 to the right hits, 20 to the left misses, and 10 above ORIGIN_Y misses.
  const Case cases[] = {{ORIGIN_X + 16 + 10, ORIGIN_Y - 8 + 4, true},
                        {ORIGIN_X + 16 - 20, ORIGIN_Y - 8 + 4, false},
                        {ORIGIN_X + 16, ORIGIN_Y + 10, false}};
  for (const Case & c : cases) {
    SoRayPickAction pick(viewport());
    pick.setPoint(SbVec2s(c.x, c.y));
    pick.apply(root);
    const SoPickedPoint * pp = pick.getPickedPoint();
    ASSERT_EQ(pp != nullptr, c.hit) << c.x << ", " << c.y;
    if (pp) {
      EXPECT_EQ(pp->getPath()->getTail(), image);
    }
  }

  SoGetPrimitiveCountAction count;
  count.apply(root);
  EXPECT_EQ(count.getImageCount(), 1);
  root->unref();
}

TEST_F(Image, AFileWithoutPixelsDrawsNothingAndWarnsOnce)
{
  SoImage * image = new SoImage;
  DebugErrorCapture errors;
  image->filename = "legend.png";
  SoSeparator * root = scene({image});
  // Setting the name and building the scene stay silent; the message comes with the first render,
  // and the second render adds none.
  EXPECT_EQ(errors.count(), 0);
  EXPECT_TRUE(render(root).empty());
  EXPECT_TRUE(errors.onlyFrom("SoImage::GLRender")) << errors.describe();
  EXPECT_TRUE(errors.contains("legend.png"));
  render(root);
  EXPECT_EQ(errors.count(), 1);

  SoGetBoundingBoxAction box(viewport());
  box.apply(root);
  EXPECT_TRUE(box.getBoundingBox().isEmpty());
  root->unref();
}

} // namespace
