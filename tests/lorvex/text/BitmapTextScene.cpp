#include "BitmapTextScene.h"

#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/nodes/SoCallback.h>
#include <Inventor/nodes/SoMaterial.h>

#include <deque>

namespace {

struct StateToSet {
  GLenum depthFunction;
  GLint unpackAlignment;
};

void
applyState(void * data, SoAction * action)
{
  if (!action->isOfType(SoGLRenderAction::getClassTypeId())) return;
  const StateToSet * state = static_cast<const StateToSet *>(data);
  glDepthFunc(state->depthFunction);
  glPixelStorei(GL_UNPACK_ALIGNMENT, state->unpackAlignment);
}

// The states of all setting callbacks made, kept to the end of the program.
std::deque<StateToSet> &
statesToSet()
{
  static std::deque<StateToSet> states;
  return states;
}

void
storeState(void * data, SoAction * action)
{
  if (action->isOfType(SoGLRenderAction::getClassTypeId()))
    *static_cast<TextGLState *>(data) = currentTextGLState();
}

} // namespace

ColouredPixels
BitmapTextScene::renderColours(SoNode * root)
{
  ColouredPixels pixels;
  renderer.setBackgroundColor(SbColor(0.5f, 0.5f, 0.5f));
  EXPECT_TRUE(renderer.render(root));
  const unsigned char * buffer = renderer.getBuffer();
  if (!buffer) return pixels;
  for (int y = 0; y < HEIGHT; ++y)
    for (int x = 0; x < WIDTH; ++x) {
      const unsigned char * p = buffer + 4 * (size_t(y) * WIDTH + size_t(x));
      const bool grey = p[0] > 100 && p[0] < 155 && p[0] == p[1] && p[1] == p[2];
      if (p[0] > 200 && p[1] < 50 && p[2] < 50)
        pixels.red.insert({x, y});
      else if (p[0] < 50 && p[1] < 50 && p[2] < 50)
        pixels.black.insert({x, y});
      else if (!grey)
        pixels.other.insert({x, y});
    }
  return pixels;
}

SoNode *
redMaterial()
{
  SoMaterial * material = new SoMaterial;
  material->diffuseColor.setValue(1.0f, 0.0f, 0.0f);
  return material;
}

PixelSet
bitmapInk(const unsigned char * rows, int width, int height, int x, int y)
{
  const int rowbytes = (width + 7) / 8;
  PixelSet ink;
  for (int row = 0; row < height; ++row)
    for (int column = 0; column < width; ++column)
      if (rows[row * rowbytes + column / 8] & (0x80 >> (column % 8))) ink.insert({x + column, y + row});
  return ink;
}

PixelSet
outlineOf(const PixelSet & ink)
{
  PixelSet ring;
  for (const auto & pixel : ink)
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) {
        const std::pair<int, int> shifted(pixel.first + dx, pixel.second + dy);
        if (!ink.count(shifted)) ring.insert(shifted);
      }
  return ring;
}

bool
TextGLState::operator==(const TextGLState & other) const
{
  return depthFunction == other.depthFunction && unpackAlignment == other.unpackAlignment &&
         matrixMode == other.matrixMode && projectionDepth == other.projectionDepth &&
         modelviewDepth == other.modelviewDepth;
}

TextGLState
currentTextGLState()
{
  TextGLState state;
  glGetIntegerv(GL_DEPTH_FUNC, &state.depthFunction);
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &state.unpackAlignment);
  glGetIntegerv(GL_MATRIX_MODE, &state.matrixMode);
  glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &state.projectionDepth);
  glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &state.modelviewDepth);
  return state;
}

SoCallback *
setTextGLState(GLenum depthFunction, GLint unpackAlignment)
{
  SoCallback * node = new SoCallback;
  statesToSet().push_back(StateToSet{depthFunction, unpackAlignment});
  node->setCallback(&applyState, &statesToSet().back());
  return node;
}

SoCallback *
readTextGLState(TextGLState * where)
{
  SoCallback * node = new SoCallback;
  node->setCallback(&storeState, where);
  return node;
}
