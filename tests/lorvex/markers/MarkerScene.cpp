#include "MarkerScene.h"

#include <lorvex/Lorvex.h>

#include <Inventor/SoOffscreenRenderer.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/nodes/SoCallback.h>
#include <Inventor/nodes/SoOrthographicCamera.h>

#include <algorithm>
#include <cstdint>
#include <deque>

namespace {

void
applyAlignment(void * data, SoAction * action)
{
  if (action->isOfType(SoGLRenderAction::getClassTypeId()))
    glPixelStorei(GL_UNPACK_ALIGNMENT, *static_cast<const GLint *>(data));
}

void
storeState(void * data, SoAction * action)
{
  if (!action->isOfType(SoGLRenderAction::getClassTypeId())) return;
  ScreenGLState * state = static_cast<ScreenGLState *>(data);
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &state->unpackAlignment);
  glGetIntegerv(GL_DEPTH_FUNC, &state->depthFunction);
  glGetIntegerv(GL_MATRIX_MODE, &state->matrixMode);
  glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &state->projectionDepth);
  glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &state->modelviewDepth);
}

// The alignments of all setting callbacks made, kept to the end of the program.
std::deque<GLint> &
alignments()
{
  static std::deque<GLint> values;
  return values;
}

} // namespace

void
MarkerScene::SetUp()
{
  Lorvex::init();
}

SoSeparator *
MarkerScene::scene(std::initializer_list<SoNode *> nodes)
{
  SoSeparator * root = new SoSeparator;
  root->ref();
  SoOrthographicCamera * camera = new SoOrthographicCamera;
  camera->position.setValue(0.0f, 0.0f, 5.0f);
  camera->height = 2.0f;
  root->addChild(camera);
  for (SoNode * node : nodes) root->addChild(node);
  return root;
}

MarkerScene::Channels
MarkerScene::render(SoNode * root, const SbViewportRegion & viewport)
{
  Channels channels;
  SoOffscreenRenderer renderer(viewport);
  renderer.setComponents(SoOffscreenRenderer::RGB_TRANSPARENCY);
  renderer.setBackgroundColor(SbColor(0.0f, 0.0f, 0.0f));
  EXPECT_TRUE(renderer.render(root));
  const unsigned char * buffer = renderer.getBuffer();
  if (!buffer) return channels;
  const SbVec2s size = viewport.getViewportSizePixels();
  for (int y = 0; y < size[1]; ++y)
    for (int x = 0; x < size[0]; ++x) {
      const unsigned char * p = buffer + 4 * (size_t(y) * size_t(size[0]) + size_t(x));
      if (p[0] > 128) channels.red.insert({x, y});
      if (p[1] > 128) channels.green.insert({x, y});
      if (p[2] > 128) channels.blue.insert({x, y});
      if (p[0] > 128 || p[1] > 128 || p[2] > 128) channels.any.insert({x, y});
    }
  return channels;
}

PixelSet
bitmapInk(const unsigned char * rows, int width, int height, int rowbytes, int x, int y)
{
  PixelSet ink;
  for (int row = 0; row < height; ++row)
    for (int column = 0; column < width; ++column)
      if (rows[row * rowbytes + column / 8] & (0x80 >> (column % 8))) ink.insert({x + column, y + row});
  return ink;
}

std::string
picture(const PixelSet & pixels)
{
  if (pixels.empty()) return "(none)\n";
  int xmin = pixels.begin()->first, xmax = xmin, ymin = pixels.begin()->second, ymax = ymin;
  for (const auto & p : pixels) {
    xmin = std::min(xmin, p.first);
    xmax = std::max(xmax, p.first);
    ymin = std::min(ymin, p.second);
    ymax = std::max(ymax, p.second);
  }
  std::string text = "x " + std::to_string(xmin) + ".." + std::to_string(xmax) + ", y " + std::to_string(ymin) +
                     ".." + std::to_string(ymax) + "\n";
  for (int y = ymax; y >= ymin; --y) {
    for (int x = xmin; x <= xmax; ++x) text += pixels.count({x, y}) ? '#' : '.';
    text += '\n';
  }
  return text;
}

bool
ScreenGLState::operator==(const ScreenGLState & other) const
{
  return unpackAlignment == other.unpackAlignment && depthFunction == other.depthFunction &&
         matrixMode == other.matrixMode && projectionDepth == other.projectionDepth &&
         modelviewDepth == other.modelviewDepth;
}

SoCallback *
setUnpackAlignment(GLint alignment)
{
  SoCallback * node = new SoCallback;
  alignments().push_back(alignment);
  node->setCallback(&applyAlignment, &alignments().back());
  return node;
}

SoCallback *
readScreenGLState(ScreenGLState * where)
{
  SoCallback * node = new SoCallback;
  node->setCallback(&storeState, where);
  return node;
}
