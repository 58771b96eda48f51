/*
 * Draws texture-font text offscreen and reduces the picture to a set of lit pixels, which can be
 * compared with a set worked out from the font's cell geometry. Callback nodes carry the text into
 * a scene and draw it through a font bundle when a GL render reaches them. render() then reads the
 * renderer's buffer back, while blockInk() gives the pixels that text in blockFont() should cover.
 */
#include "TextureTextScene.h"

#include <lorvex/Lorvex.h>
#include <lorvex/nodes/LxTextureFontBundle.h>

#include <Inventor/SbString.h>
#include <Inventor/SbVec3f.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/nodes/SoCallback.h>
#include <Inventor/nodes/SoCoordinate3.h>
#include <Inventor/nodes/SoFaceSet.h>

#include "support/GLTestContext.h"
#include "support/TestScenes.h"

#include <GL/gl.h>

#include <deque>
#include <vector>

namespace {

struct BundleText {
  SbString text;
  int x, y;
};

void
drawBundleText(void * data, SoAction * action)
{
  if (!action->isOfType(SoGLRenderAction::getClassTypeId())) return;
  const BundleText * what = static_cast<const BundleText *>(data);
  const SbViewportRegion & vp = static_cast<SoGLRenderAction *>(action)->getViewportRegion();
  const SbVec2s size = vp.getViewportSizePixels();
  LxTextureFontBundle bundle(action);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  // One unit becomes one pixel, so text at (10, 20) starts 10 pixels from the left and 20 from the
  // bottom, whatever camera the scene holds.
  glOrtho(0, size[0], 0, size[1], -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glColor3f(1.0f, 1.0f, 1.0f);
  bundle.begin();
  bundle.renderString(what->text, SbVec3f(float(what->x), float(what->y), 0.0f));
  bundle.end();
  glPopMatrix();
  // glPopMatrix acts on the stack of the current mode, so projection must be selected again before
  // its own matrix can be popped.
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
}

// The texts of all callback nodes made, kept to the end of the program.
std::deque<BundleText> &
bundleTexts()
{
  // Callbacks hold pointers to the elements. A deque leaves those valid when it grows at the end,
  // where a vector could move them.
  static std::deque<BundleText> texts;
  return texts;
}

} // namespace

void
TextureTextScene::SetUp()
{
  renderer.setComponents(SoOffscreenRenderer::RGB_TRANSPARENCY);
  renderer.setBackgroundColor(SbColor(0.0f, 0.0f, 0.0f));
  ASSERT_TRUE(renderer.makeCurrent()) << "no offscreen GL context";
  Lorvex::init();
}

void
TextureTextScene::TearDown()
{
  // glGetError reads the current context, so the renderer's has to be current first.
  if (renderer.makeCurrent()) expectNoGLErrors("as the text scene was torn down");
}

SoSeparator *
TextureTextScene::scene(std::initializer_list<SoNode *> nodes)
{
  return orthographicScene(nodes);
}

PixelSet
TextureTextScene::render(SoNode * root)
{
  PixelSet ink;
  EXPECT_TRUE(renderer.render(root));
  const unsigned char * buffer = renderer.getBuffer();
  if (!buffer) return ink;
  // The buffer has four bytes a pixel, red first: pixel (3, 2) starts at byte 4 * (2 * 128 + 3) =
  // 1036.
  for (int y = 0; y < HEIGHT; ++y)
    for (int x = 0; x < WIDTH; ++x)
      if (buffer[4 * (size_t(y) * WIDTH + size_t(x))] > 128) ink.insert({x, y});
  return ink;
}

SoCallback *
bundleText(const std::string & text, int x, int y)
{
  SoCallback * node = new SoCallback;
  bundleTexts().push_back(BundleText{SbString(text.c_str()), x, y});
  node->setCallback(&drawBundleText, &bundleTexts().back());
  return node;
}

SoNode *
square(float x0, float y0, float x1, float y1, bool front)
{
  SoSeparator * group = new SoSeparator;
  SoCoordinate3 * coords = new SoCoordinate3;
  if (front) {
    const SbVec3f corners[4] = {{x0, y0, 0.0f}, {x1, y0, 0.0f}, {x1, y1, 0.0f}, {x0, y1, 0.0f}};
    coords->point.setValues(0, 4, corners);
  } else {
    // The same corners with the second and fourth exchanged, which turns the face towards -z.
    const SbVec3f corners[4] = {{x0, y0, 0.0f}, {x0, y1, 0.0f}, {x1, y1, 0.0f}, {x1, y0, 0.0f}};
    coords->point.setValues(0, 4, corners);
  }
  group->addChild(coords);
  // The default numVertices of -1 takes all four coordinates as one face.
  group->addChild(new SoFaceSet);
  return group;
}

LxTextureFont::FontImage *
blockFont()
{
  LxTextureFont::FontImage * font = new LxTextureFont::FontImage(SbVec2s(4, 4), 0, 3, 0, 2);
  const std::vector<unsigned char> full(4 * 4 * 2, 255);
  const SbImage glyph(full.data(), SbVec2s(4, 4), 2);
  for (int c = 0; c < 256; ++c) font->addGlyph(static_cast<unsigned char>(c), glyph, 5, 4, 0);
  return font;
}

// Two blocks at (10, 20) cover columns 10 to 13 and 15 to 18 on rows 20 to 23; column 14 stays
// dark. A count of zero gives an empty set.
PixelSet
blockInk(int count, int x, int y)
{
  PixelSet ink;
  for (int i = 0; i < count; ++i)
    for (int column = 0; column < 4; ++column)
      for (int row = 0; row < 4; ++row) ink.insert({x + 5 * i + column, y + row});
  return ink;
}
