/*
 * Renders a scene or a path into an off-screen GL context and keeps the pixels in memory for
 * getBuffer and the image writers. Both render overloads end in renderScene, which makes the
 * context current, clears it, applies the action and has readBack fetch and convert the pixels.
 * The settings for the next render and the measures of the last image are stored apart, so
 * changing a setting leaves a finished image correctly described. The write methods refuse to run
 * until one render has succeeded.
 */
#include <Inventor/SoOffscreenRenderer.h>

#include <Inventor/SoPath.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/errors/SoDebugError.h>
#include <Inventor/misc/SoGLOffscreenContext.h>
#include <Inventor/misc/SoImageWriter.h>
#include <Inventor/nodes/SoNode.h>

#include <GL/gl.h>

#include <algorithm>
#include <vector>

namespace {

// The weights add up to 1, so a grey pixel keeps its value, and the added 0.5 rounds to nearest:
// pure red 255 gives 76.245 + 0.5, stored as 76.
unsigned char
luminanceOf(const unsigned char * rgba)
{
  return static_cast<unsigned char>(0.299f * rgba[0] + 0.587f * rgba[1] + 0.114f * rgba[2] + 0.5f);
}

// GL's own luminance read-back sums the channels; a grey image should keep
// its grey, so the channels are weighted here instead.
void
convertFromRGBA(const std::vector<unsigned char> & rgba, const int components, std::vector<unsigned char> & out)
{
  const size_t pixels = rgba.size() / 4;
  // Rows carry no padding. With two components, pixel 3 is read from rgba[12] and written to
  // out[6].
  out.resize(pixels * static_cast<size_t>(components));
  for (size_t i = 0; i < pixels; ++i) {
    const unsigned char * from = &rgba[i * 4];
    unsigned char * to = &out[i * static_cast<size_t>(components)];
    switch (components) {
    case SoOffscreenRenderer::LUMINANCE: to[0] = luminanceOf(from); break;
    case SoOffscreenRenderer::LUMINANCE_TRANSPARENCY:
      to[0] = luminanceOf(from);
      to[1] = from[3];
      break;
    case SoOffscreenRenderer::RGB: std::copy(from, from + 3, to); break;
    // This is RGB_TRANSPARENCY; setComponents lets no value outside the enum through.
    default: std::copy(from, from + 4, to); break;
    }
  }
}

} // namespace

// Holds the settings, the two possible actions, the context and the last image. It deletes its own
// action and the context, but not userAction.
class SoOffscreenRendererP {
public:
  explicit SoOffscreenRendererP(const SbViewportRegion & region)
      : viewportRegion(region), ownAction(new SoGLRenderAction(region))
  {
  }
  ~SoOffscreenRendererP();

  SoGLRenderAction * action() const { return userAction ? userAction : ownAction; }
  SbBool prepareContext(const char * source);
  SbBool renderScene(SoNode * node, SoPath * path);
  void clear() const;
  SbBool readBack();
  SbBool checkImage(const char * source) const;

  SbViewportRegion viewportRegion;
  SoOffscreenRenderer::Components components = SoOffscreenRenderer::RGB;
  SbColor background{0.0f, 0.0f, 0.0f};
  SoGLRenderAction * ownAction;
  SoGLRenderAction * userAction = nullptr;
  // Stays NULL until prepareContext first runs.
  SoGLOffscreenContext * context = nullptr;

  // readBack sets the buffer and its three measures together, and only after the pixels were read.
  std::vector<unsigned char> buffer;
  int bufferWidth = 0;
  int bufferHeight = 0;
  // 0 means that there is no image yet; checkImage and getBuffer test this.
  int bufferComponents = 0;
};

// The context announces its own destruction, while it is still current, to
// whoever keeps GL objects in it.
SoOffscreenRendererP::~SoOffscreenRendererP()
{
  // The context goes first, so that the renderer's own action still exists while the destruction
  // is announced.
  delete context;
  delete ownAction;
}

// The context is made at first use, so that a renderer that never renders
// costs no GL context.
SbBool
SoOffscreenRendererP::prepareContext(const char * source)
{
  const SbVec2s & window = viewportRegion.getWindowSize();
  // A context that turned out invalid is kept rather than made anew: it skips the resize and ends
  // in the error below.
  if (!context) {
    context = new SoGLOffscreenContext(window[0], window[1]);
  } else if (context->isValid() && !context->resize(window[0], window[1])) {
    return FALSE;
  }
  if (!context->isValid()) {
    SoDebugError::post(source, "no GL context of %d x %d pixels could be made", window[0], window[1]);
    return FALSE;
  }
  return context->makeCurrent();
}

void
SoOffscreenRendererP::clear() const
{
  // glClear obeys the scissor box and the write masks, so a state left behind by an earlier render
  // would otherwise leave parts of the old image standing.
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  glClearColor(background[0], background[1], background[2], 0.0f);
  glClearDepth(1.0);
  glClearStencil(0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

SbBool
SoOffscreenRendererP::renderScene(SoNode * node, SoPath * path)
{
  // Has to be asked before prepareContext, which makes the context current. On the first render
  // there is no context, so the answer is FALSE and the context is released at the end.
  const SbBool wasCurrent = context && context->isCurrent();
  if (!prepareContext("SoOffscreenRenderer::render")) return FALSE;
  clear();

  SoGLRenderAction * renderAction = action();
  // The action may belong to the caller and serve another window too, so its region and cache
  // context are put back after the traversal.
  const SbViewportRegion savedRegion = renderAction->getViewportRegion();
  const uint32_t savedContext = renderAction->getCacheContext();
  renderAction->setViewportRegion(viewportRegion);
  // GL objects cached for one context may not exist in another; the id keeps the action to the
  // caches of this one.
  renderAction->setCacheContext(context->getCacheContextId());
  if (node)
    renderAction->apply(node);
  else
    renderAction->apply(path);
  renderAction->setViewportRegion(savedRegion);
  renderAction->setCacheContext(savedContext);

  // The pixels can be read only while the context is current, so this precedes the release. The
  // release happens even if the reading failed.
  const SbBool read = readBack();
  if (!wasCurrent) context->releaseCurrent();
  return read;
}

SbBool
SoOffscreenRendererP::readBack()
{
  const int width = context->getWidth();
  const int height = context->getHeight();
  // The product is formed in size_t because it can exceed an int: 32767 x 32767 pixels take
  // 4294705156 bytes. An image of 640 x 480 takes 1228800.
  std::vector<unsigned char> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  // Leaving here keeps the previous image and its measures unchanged.
  if (!context->readPixels(rgba.data(), 4)) return FALSE;
  convertFromRGBA(rgba, components, buffer);
  bufferWidth = width;
  bufferHeight = height;
  bufferComponents = components;
  return TRUE;
}

SbBool
SoOffscreenRendererP::checkImage(const char * source) const
{
  if (bufferComponents == 0) {
    SoDebugError::post(source, "nothing has been rendered yet");
    return FALSE;
  }
  return TRUE;
}

// -- the renderer ----------------------------------------------------------

SoOffscreenRenderer::SoOffscreenRenderer(const SbViewportRegion & region)
    : pimpl(new SoOffscreenRendererP(region))
{
}

// A NULL action gives the default region, and the renderer then works with its own action.
SoOffscreenRenderer::SoOffscreenRenderer(SoGLRenderAction * action)
    : pimpl(new SoOffscreenRendererP(action ? action->getViewportRegion() : SbViewportRegion()))
{
  setGLRenderAction(action);
}

SoOffscreenRenderer::~SoOffscreenRenderer()
{
  delete pimpl;
}

float
SoOffscreenRenderer::getScreenPixelsPerInch()
{
  return 72.0f;
}

SbVec2s
SoOffscreenRenderer::getMaximumResolution()
{
  // -1 marks a limit not yet asked for. It becomes (0, 0) before the probe, so a failure is
  // remembered as well and later calls make no further context.
  static SbVec2s maximum(-1, -1);
  if (maximum[0] >= 0) return maximum;
  maximum.setValue(0, 0);
  SoGLOffscreenContext probe(1, 1);
  if (!probe.makeCurrent()) return maximum;
  GLint renderbuffer = 0;
  GLint viewport[2] = {0, 0};
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
  glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
  probe.releaseCurrent();
  // SbVec2s holds shorts, so larger limits are cut to fit. A renderbuffer limit of 16384 with a
  // viewport limit of 32768 gives 16384; 65536 for both gives 32767.
  const GLint limit = 32767;
  maximum.setValue(static_cast<short>(std::min({renderbuffer, viewport[0], limit})),
                   static_cast<short>(std::min({renderbuffer, viewport[1], limit})));
  return maximum;
}

void
SoOffscreenRenderer::setComponents(const Components components)
{
  if (components < LUMINANCE || components > RGB_TRANSPARENCY) {
    SoDebugError::postWarning("SoOffscreenRenderer::setComponents",
                              "invalid components %d; they stay %d", static_cast<int>(components),
                              static_cast<int>(pimpl->components));
    return;
  }
  pimpl->components = components;
}

SoOffscreenRenderer::Components
SoOffscreenRenderer::getComponents() const
{
  return pimpl->components;
}

void
SoOffscreenRenderer::setViewportRegion(const SbViewportRegion & region)
{
  // Takes effect at the next render or makeCurrent, when prepareContext sizes the context to it.
  pimpl->viewportRegion = region;
}

const SbViewportRegion &
SoOffscreenRenderer::getViewportRegion() const
{
  return pimpl->viewportRegion;
}

void
SoOffscreenRenderer::setBackgroundColor(const SbColor & color)
{
  pimpl->background = color;
}

const SbColor &
SoOffscreenRenderer::getBackgroundColor() const
{
  return pimpl->background;
}

void
SoOffscreenRenderer::setGLRenderAction(SoGLRenderAction * action)
{
  pimpl->userAction = action;
}

SoGLRenderAction *
SoOffscreenRenderer::getGLRenderAction() const
{
  return pimpl->action();
}

SbBool
SoOffscreenRenderer::render(SoNode * scene)
{
  if (!scene) {
    SoDebugError::post("SoOffscreenRenderer::render", "the scene is NULL");
    return FALSE;
  }
  return pimpl->renderScene(scene, nullptr);
}

SbBool
SoOffscreenRenderer::render(SoPath * scene)
{
  if (!scene || scene->getLength() == 0) {
    SoDebugError::post("SoOffscreenRenderer::render", scene ? "the path is empty" : "the path is NULL");
    return FALSE;
  }
  return pimpl->renderScene(nullptr, scene);
}

unsigned char *
SoOffscreenRenderer::getBuffer() const
{
  // The pointer leads into the vector itself: the next successful render overwrites the pixels and
  // may move them, so callers must fetch it again.
  return pimpl->bufferComponents ? pimpl->buffer.data() : nullptr;
}

SbBool
SoOffscreenRenderer::writeToRGB(FILE * file) const
{
  if (!pimpl->checkImage("SoOffscreenRenderer::writeToRGB")) return FALSE;
  // The size and components are those recorded with the image, not the current settings.
  return SoImageWriter::writeRGB(file, pimpl->buffer.data(), pimpl->bufferWidth, pimpl->bufferHeight,
                                 pimpl->bufferComponents);
}

SbBool
SoOffscreenRenderer::writeToRGB(const char * fileName) const
{
  if (!pimpl->checkImage("SoOffscreenRenderer::writeToRGB")) return FALSE;
  return SoImageWriter::writeRGB(fileName, pimpl->buffer.data(), pimpl->bufferWidth, pimpl->bufferHeight,
                                 pimpl->bufferComponents);
}

SbBool
SoOffscreenRenderer::writeToPNG(const char * fileName) const
{
  if (!pimpl->checkImage("SoOffscreenRenderer::writeToPNG")) return FALSE;
  return SoImageWriter::writePNG(fileName, pimpl->buffer.data(), pimpl->bufferWidth, pimpl->bufferHeight,
                                 pimpl->bufferComponents);
}

SbBool
SoOffscreenRenderer::makeCurrent()
{
  // The context stays current afterwards. A render that follows finds it so and does not release
  // it either.
  return pimpl->prepareContext("SoOffscreenRenderer::makeCurrent");
}
