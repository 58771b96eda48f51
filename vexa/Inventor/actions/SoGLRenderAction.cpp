/*
 * Draws a scene graph with OpenGL, opaque objects first and transparent ones as the transparency
 * type asks. Each apply is bracketed by startApply and finishApply, which set up and take down GL
 * state and count nested applications. During the main traversal handleTransparency decides for
 * each shape whether to draw it now, stippled or blended, or to store its path. The outermost
 * beginTraversal then draws the stored transparent paths and, last, the delayed ones that
 * addDelayedPath or an abort callback collected. The pass recorded in the private class tells the
 * methods which of these stages is running.
 */
#include <Inventor/actions/SoGLRenderAction.h>

#include <Inventor/SbBox3f.h>
#include <Inventor/SbMatrix.h>
#include <Inventor/SoPath.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/elements/SoUnitsElement.h>
#include <Inventor/elements/SoCacheElement.h>
#include <Inventor/elements/SoComplexityElement.h>
#include <Inventor/elements/SoComplexityTypeElement.h>
#include <Inventor/elements/SoCoordinateElement.h>
#include <Inventor/elements/SoCreaseAngleElement.h>
#include <Inventor/elements/SoCullElement.h>
#include <Inventor/elements/SoDrawStyleElement.h>
#include <Inventor/elements/SoFocalDistanceElement.h>
#include <Inventor/elements/SoFontNameElement.h>
#include <Inventor/elements/SoFontSizeElement.h>
#include <Inventor/elements/SoGLCacheContextElement.h>
#include <Inventor/elements/SoGLClipPlaneElement.h>
#include <Inventor/elements/SoGLDrawStyleElement.h>
#include <Inventor/elements/SoGLEnvironmentElement.h>
#include <Inventor/elements/SoGLLazyElement.h>
#include <Inventor/elements/SoGLLightIdElement.h>
#include <Inventor/elements/SoGLLinePatternElement.h>
#include <Inventor/elements/SoGLLineWidthElement.h>
#include <Inventor/elements/SoGLModelMatrixElement.h>
#include <Inventor/elements/SoGLMultiTextureCoordinateElement.h>
#include <Inventor/elements/SoGLMultiTextureEnabledElement.h>
#include <Inventor/elements/SoGLMultiTextureImageElement.h>
#include <Inventor/elements/SoGLPointSizeElement.h>
#include <Inventor/elements/SoGLPolygonOffsetElement.h>
#include <Inventor/elements/SoGLProjectionMatrixElement.h>
#include <Inventor/elements/SoGLTextureMatrixElement.h>
#include <Inventor/elements/SoGLViewingMatrixElement.h>
#include <Inventor/elements/SoGLVertexAttributeElement.h>
#include <Inventor/elements/SoGLViewportRegionElement.h>
#include <Inventor/elements/SoLightAttenuationElement.h>
#include <Inventor/elements/SoLightElement.h>
#include <Inventor/elements/SoLazyElement.h>
#include <Inventor/elements/SoLightModelElement.h>
#include <Inventor/elements/SoModelMatrixElement.h>
#include <Inventor/elements/SoNormalElement.h>
#include <Inventor/elements/SoOverrideElement.h>
#include <Inventor/elements/SoPickStyleElement.h>
#include <Inventor/elements/SoProjectionMatrixElement.h>
#include <Inventor/elements/SoShapeHintsElement.h>
#include <Inventor/elements/SoShapeStyleElement.h>
#include <Inventor/elements/SoSwitchElement.h>
#include <Inventor/elements/SoTextureOverrideElement.h>
#include <Inventor/elements/SoTextureQualityElement.h>
#include <Inventor/elements/SoTransparencyTypeElement.h>
#include <Inventor/elements/SoViewVolumeElement.h>
#include <Inventor/elements/SoViewingMatrixElement.h>
#include <Inventor/elements/SoViewportRegionElement.h>
#include <Inventor/errors/SoDebugError.h>
#include <Inventor/misc/SoState.h>
#include <Inventor/nodes/SoNode.h>

#include <GL/gl.h>

#include <algorithm>
#include <vector>

namespace {

bool
isAdditive(const int type)
{
  return type == SoGLRenderAction::ADD || type == SoGLRenderAction::DELAYED_ADD ||
         type == SoGLRenderAction::SORTED_OBJECT_ADD ||
         type == SoGLRenderAction::SORTED_OBJECT_SORTED_TRIANGLE_ADD;
}

bool
isSorted(const int type)
{
  return type == SoGLRenderAction::SORTED_OBJECT_ADD || type == SoGLRenderAction::SORTED_OBJECT_BLEND ||
         type == SoGLRenderAction::SORTED_OBJECT_SORTED_TRIANGLE_ADD ||
         type == SoGLRenderAction::SORTED_OBJECT_SORTED_TRIANGLE_BLEND ||
         type == SoGLRenderAction::SORTED_LAYERS_BLEND;
}

// The delayed types wait for the later pass like the sorted ones, but their objects get no depth
// when they are stored.
bool
isPutAside(const int type)
{
  return isSorted(type) || type == SoGLRenderAction::DELAYED_ADD || type == SoGLRenderAction::DELAYED_BLEND;
}

// NaN counts as 0.
float
clampToUnit(const float value)
{
  return value > 0.0f ? std::min(value, 1.0f) : 0.0f;
}

// TRUE when path runs through the whole chain of prefix.
bool
extends(const SoPath * path, const SoPath * prefix)
{
  // findFork gives the index of the last node two paths share. With a prefix of 3 nodes and a path
  // of 5, a fork at index 2 means the whole prefix is shared; equal paths count as well. Full
  // lengths are used so that hidden children are compared too.
  return prefix->getFullLength() <= path->getFullLength() && path->findFork(prefix) == prefix->getFullLength() - 1;
}

// Screen-door densities come in steps of 1/64, the cells of an 8 x 8
// ordered-dither matrix: level n lets n of every 64 pixels be drawn,
// spread evenly, and level 32 is a checkerboard.
constexpr int screenDoorLevels = 64;

int
ditherRank(const int x, const int y)
{
  // Bit-reversed interleaving of x ^ y and y: the recursive ordered-dither matrix.
  const int a = x ^ y;
  // The lowest bits of x and y weigh most, which sets neighbouring pixels far apart in rank: (0,
  // 0) gets 0, (1, 1) gets 16, (1, 0) gets 32 and (0, 1) gets 48. The ranks of an 8 x 8 cell are
  // the numbers 0 to 63, each once.
  int rank = 0;
  for (int bit = 0; bit < 3; ++bit) rank |= (((a >> bit) & 1) << (5 - 2 * bit)) | (((y >> bit) & 1) << (4 - 2 * bit));
  return rank;
}

void
makeStipple(const int level, GLubyte pattern[128])
{
  // GL reads a stipple as 32 rows of 4 bytes, the highest bit leftmost. At level 32 even rows
  // become 0xAA bytes and odd rows 0x55, the checkerboard; level 0 sets no bit and level 64 sets
  // them all.
  for (int row = 0; row < 32; ++row)
    for (int byte = 0; byte < 4; ++byte) {
      GLubyte bits = 0;
      for (int bit = 0; bit < 8; ++bit)
        if (ditherRank((byte * 8 + bit) % 8, row % 8) < level) bits |= static_cast<GLubyte>(0x80 >> bit);
      pattern[row * 4 + byte] = bits;
    }
}

// The share of pixels drawn for a transparency: an object known to be
// transparent only from its texture or a caller has no value here and
// lets half of what is behind it through.
int
screenDoorLevel(const float transparency)
{
  const float drawn = 1.0f - clampToUnit(transparency);
  // A transparency of 0 or NaN reaches this line as 1 and yields level 32. Other values are
  // rounded to the nearest level: 0.25 leaves 0.75 to draw, which is level 48, and a transparency
  // of 1 gives level 0, so nothing is drawn.
  if (drawn >= 1.0f) return screenDoorLevels / 2;
  return static_cast<int>(drawn * screenDoorLevels + 0.5f);
}

} // namespace

// Holds the settings, which last from one application to the next, and the working state of the
// current one. The stored paths carry a reference each, which releasePaths gives back.
class SoGLRenderActionP {
public:
  enum Pass { MAIN, TRANSPARENT_PATHS, DELAYED_PATHS };

  // A transparent object put aside by the main traversal.
  struct TransparentPath {
    SoPath * path;
    // Camera-space z of its centre: the farther, the smaller.
    float depth;
  };

  explicit SoGLRenderActionP(SoGLRenderAction * owner, const SbViewportRegion & region)
      : action(owner), viewportRegion(region)
  {
  }
  ~SoGLRenderActionP() { releasePaths(); }

  void startApply();
  void finishApply();
  void setBaseline(const SbBool fresh) const;
  void startScissor();
  void startScreenDoor(float transparency);
  void stopScreenDoor();

  void putAside(const int type);
  float depthOf(const SoPath * path) const;
  void drawPutAside();
  void drawTransparentPaths();
  void drawDelayedPaths();
  void traversePath(SoPath * path);
  void releasePaths();

  SoGLRenderAction * action;
  SbViewportRegion viewportRegion;
  // Origin and size are fractions of the viewport; setUpdateArea keeps their sum within 1 on each
  // axis.
  SbVec2f updateOrigin{0.0f, 0.0f};
  SbVec2f updateSize{1.0f, 1.0f};
  SoGLRenderAction::SoGLRenderAbortCB * abortCallback = nullptr;
  void * abortData = nullptr;
  int transparencyType = SoGLRenderAction::BLEND;
  SbBool smoothing = FALSE;
  int numPasses = 1;
  SbBool passUpdate = FALSE;
  SoGLRenderAction::SoGLRenderPassCB * passCallback = nullptr;
  void * passData = nullptr;
  uint32_t cacheContext = 0;
  // TRUE when the current application makes its own state, FALSE when the caller holds one open.
  SbBool freshState = TRUE;
  SbBool remote = FALSE;

  // Counts applications of this action nested in one another, as when a callback applies it again;
  // setup, later passes and cleanup belong to depth 1.
  int applyDepth = 0;
  Pass pass = MAIN;
  std::vector<TransparentPath> transparentPaths;
  std::vector<SoPath *> delayedPaths;
  int screenDoorDrawn = -1;  // the level stippling draws, -1 while off
  bool scissorOn = false;
};

SO_ACTION_SOURCE(SoGLRenderAction)

void
SoGLRenderAction::initClass()
{
  SO_ACTION_INTERNAL_INIT_CLASS(SoGLRenderAction, SoAction);
  SO_ACTION_ADD_METHOD(SoNode, SoNode::GLRenderS);
  // Where a GL variant shares a stack index with its base type, the variant is the one used, so
  // setting a value through the base class, as beginTraversal does with SoViewportRegionElement,
  // reaches the GL element.
  SO_ENABLE(SoGLRenderAction, SoUnitsElement);
  SO_ENABLE(SoGLRenderAction, SoSwitchElement);
  SO_ENABLE(SoGLRenderAction, SoOverrideElement);
  SO_ENABLE(SoGLRenderAction, SoGLModelMatrixElement);
  SO_ENABLE(SoGLRenderAction, SoGLViewingMatrixElement);
  SO_ENABLE(SoGLRenderAction, SoGLProjectionMatrixElement);
  SO_ENABLE(SoGLRenderAction, SoViewVolumeElement);
  SO_ENABLE(SoGLRenderAction, SoGLViewportRegionElement);
  SO_ENABLE(SoGLRenderAction, SoComplexityElement);
  SO_ENABLE(SoGLRenderAction, SoComplexityTypeElement);
  SO_ENABLE(SoGLRenderAction, SoGLDrawStyleElement);
  SO_ENABLE(SoGLRenderAction, SoPickStyleElement);
  SO_ENABLE(SoGLRenderAction, SoFocalDistanceElement);
  SO_ENABLE(SoGLRenderAction, SoCacheElement);
  SO_ENABLE(SoGLRenderAction, SoGLLazyElement);
  SO_ENABLE(SoGLRenderAction, SoShapeStyleElement);
  SO_ENABLE(SoGLRenderAction, SoTransparencyTypeElement);
  SO_ENABLE(SoGLRenderAction, SoLightModelElement);
  SO_ENABLE(SoGLRenderAction, SoShapeHintsElement);
  SO_ENABLE(SoGLRenderAction, SoCreaseAngleElement);
  SO_ENABLE(SoGLRenderAction, SoGLPolygonOffsetElement);
  SO_ENABLE(SoGLRenderAction, SoGLLineWidthElement);
  SO_ENABLE(SoGLRenderAction, SoGLPointSizeElement);
  SO_ENABLE(SoGLRenderAction, SoGLLinePatternElement);
  SO_ENABLE(SoGLRenderAction, SoCullElement);
  SO_ENABLE(SoGLRenderAction, SoGLClipPlaneElement);
  SO_ENABLE(SoGLRenderAction, SoGLLightIdElement);
  SO_ENABLE(SoGLRenderAction, SoLightElement);
  SO_ENABLE(SoGLRenderAction, SoGLEnvironmentElement);
  SO_ENABLE(SoGLRenderAction, SoLightAttenuationElement);
  SO_ENABLE(SoGLRenderAction, SoFontNameElement);
  SO_ENABLE(SoGLRenderAction, SoFontSizeElement);
  SO_ENABLE(SoGLRenderAction, SoCoordinateElement);
  SO_ENABLE(SoGLRenderAction, SoNormalElement);
  SO_ENABLE(SoGLRenderAction, SoGLMultiTextureCoordinateElement);
  SO_ENABLE(SoGLRenderAction, SoGLMultiTextureEnabledElement);
  SO_ENABLE(SoGLRenderAction, SoGLMultiTextureImageElement);
  SO_ENABLE(SoGLRenderAction, SoGLTextureMatrixElement);
  SO_ENABLE(SoGLRenderAction, SoTextureOverrideElement);
  SO_ENABLE(SoGLRenderAction, SoTextureQualityElement);
  SO_ENABLE(SoGLRenderAction, SoGLCacheContextElement);
  SO_ENABLE(SoGLRenderAction, SoGLVertexAttributeElement);
}

SoGLRenderAction::SoGLRenderAction(const SbViewportRegion & region)
    : pimpl(new SoGLRenderActionP(this, region))
{
  SO_ACTION_CONSTRUCTOR(SoGLRenderAction);
}

SoGLRenderAction::~SoGLRenderAction()
{
  delete pimpl;
}

// -- settings --------------------------------------------------------------

void
SoGLRenderAction::setViewportRegion(const SbViewportRegion & newRegion)
{
  pimpl->viewportRegion = newRegion;
}

const SbViewportRegion &
SoGLRenderAction::getViewportRegion() const
{
  return pimpl->viewportRegion;
}

void
SoGLRenderAction::setUpdateArea(const SbVec2f & origin, const SbVec2f & size)
{
  for (int i = 0; i < 2; ++i) {
    pimpl->updateOrigin[i] = clampToUnit(origin[i]);
    // Uses the origin just clamped above, so the order of the two lines matters. An origin of 0.75
    // with a size of 0.5 is stored as 0.75 and 0.25.
    pimpl->updateSize[i] = std::min(clampToUnit(size[i]), 1.0f - pimpl->updateOrigin[i]);
  }
}

void
SoGLRenderAction::getUpdateArea(SbVec2f & origin, SbVec2f & size) const
{
  origin = pimpl->updateOrigin;
  size = pimpl->updateSize;
}

void
SoGLRenderAction::setAbortCallback(SoGLRenderAbortCB * function, void * userData)
{
  pimpl->abortCallback = function;
  pimpl->abortData = userData;
}

void
SoGLRenderAction::setTransparencyType(const TransparencyType type)
{
  // The check treats the enumerators as one range, so its two ends must remain the lowest and the
  // highest type.
  if (type < SCREEN_DOOR || type > SORTED_LAYERS_BLEND) {
    SoDebugError::postWarning("SoGLRenderAction::setTransparencyType",
                              "unknown transparency type %d; the type stays %d", static_cast<int>(type),
                              pimpl->transparencyType);
    return;
  }
  pimpl->transparencyType = type;
}

SoGLRenderAction::TransparencyType
SoGLRenderAction::getTransparencyType() const
{
  return static_cast<TransparencyType>(pimpl->transparencyType);
}

void
SoGLRenderAction::setSmoothing(const SbBool smooth)
{
  pimpl->smoothing = smooth;
}

SbBool
SoGLRenderAction::isSmoothing() const
{
  return pimpl->smoothing;
}

void
SoGLRenderAction::setNumPasses(const int num)
{
  if (num < 1) {
    SoDebugError::postWarning("SoGLRenderAction::setNumPasses", "%d passes asked for; 1 is used", num);
    pimpl->numPasses = 1;
    return;
  }
  pimpl->numPasses = num;
}

int
SoGLRenderAction::getNumPasses() const
{
  return pimpl->numPasses;
}

void
SoGLRenderAction::setPassUpdate(const SbBool flag)
{
  pimpl->passUpdate = flag;
}

SbBool
SoGLRenderAction::isPassUpdate() const
{
  return pimpl->passUpdate;
}

void
SoGLRenderAction::setPassCallback(SoGLRenderPassCB * function, void * userData)
{
  pimpl->passCallback = function;
  pimpl->passData = userData;
}

void
SoGLRenderAction::setCacheContext(const uint32_t context)
{
  pimpl->cacheContext = context;
}

uint32_t
SoGLRenderAction::getCacheContext() const
{
  return pimpl->cacheContext;
}

void
SoGLRenderAction::setRenderingIsRemote(const SbBool isRemote)
{
  pimpl->remote = isRemote;
}

SbBool
SoGLRenderAction::getRenderingIsRemote() const
{
  return pimpl->remote;
}

int
SoGLRenderAction::getCurPass() const
{
  return 0;
}

SbBool
SoGLRenderAction::isRenderingDelayedPaths() const
{
  return pimpl->pass == SoGLRenderActionP::DELAYED_PATHS;
}

SbBool
SoGLRenderAction::isRenderingTranspPaths() const
{
  return pimpl->pass == SoGLRenderActionP::TRANSPARENT_PATHS;
}

SbBool
SoGLRenderAction::isRenderingTranspBackfaces() const
{
  return FALSE;
}

// -- applying --------------------------------------------------------------

void
SoGLRenderAction::apply(SoNode * node)
{
  pimpl->startApply();
  inherited::apply(node);
  pimpl->finishApply();
}

void
SoGLRenderAction::apply(SoPath * path)
{
  pimpl->startApply();
  inherited::apply(path);
  pimpl->finishApply();
}

void
SoGLRenderAction::apply(const SoPathList & pathList, SbBool obeysRules)
{
  pimpl->startApply();
  inherited::apply(pathList, obeysRules);
  pimpl->finishApply();
}

// The baseline goes to GL before the state exists, so that elements'
// init, run when the state is made, has the last word.
void
SoGLRenderActionP::startApply()
{
  // A nested application must not reset the pass or send the baseline again, because the outer
  // traversal is still drawing with both.
  if (applyDepth++ > 0) return;
  pass = MAIN;
  freshState = !action->isStateHeldOpen();
  setBaseline(freshState);
  startScissor();
}

void
SoGLRenderActionP::finishApply()
{
  // The stored paths and GL switches still belong to the outer application until the count is back
  // at 0.
  if (--applyDepth > 0) return;
  // What a terminated traversal left behind is not drawn later.
  releasePaths();
  pass = MAIN;
  stopScreenDoor();
  // Turned off only if startScissor turned it on, so a scissor test the caller enabled is left
  // alone.
  if (scissorOn) glDisable(GL_SCISSOR_TEST);
  scissorOn = false;
}

void
SoGLRenderActionP::setBaseline(const SbBool fresh) const
{
  const SbVec2s & origin = viewportRegion.getViewportOriginPixels();
  const SbVec2s & size = viewportRegion.getViewportSizePixels();
  glViewport(origin[0], origin[1], size[0], size[1]);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // A state held open by the caller already had these settings sent when it was new, and elements
  // may have changed GL since; only the viewport and depth test are renewed for it.
  if (!fresh) return;
  // The mode goes before the enable: once enabled, the material follows the current colour at
  // once, and GL's initial mode would overwrite the ambient colour too.
  glColorMaterial(GL_FRONT_AND_BACK, GL_DIFFUSE);
  glEnable(GL_COLOR_MATERIAL);
  glEnable(GL_NORMALIZE);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

void
SoGLRenderActionP::startScissor()
{
  if (updateOrigin == SbVec2f(0.0f, 0.0f) && updateSize == SbVec2f(1.0f, 1.0f)) return;
  const SbVec2s & origin = viewportRegion.getViewportOriginPixels();
  const SbVec2s & size = viewportRegion.getViewportSizePixels();
  // Fractions are rounded to whole pixels and shifted by the viewport's origin. For a viewport 200
  // pixels wide starting at 10, an update origin of 0.25 and size of 0.5 give a left edge of 60
  // and a width of 100.
  const int left = origin[0] + static_cast<int>(updateOrigin[0] * size[0] + 0.5f);
  const int bottom = origin[1] + static_cast<int>(updateOrigin[1] * size[1] + 0.5f);
  const int width = static_cast<int>(updateSize[0] * size[0] + 0.5f);
  const int height = static_cast<int>(updateSize[1] * size[1] + 0.5f);
  glScissor(left, bottom, width, height);
  glEnable(GL_SCISSOR_TEST);
  scissorOn = true;
}

void
SoGLRenderActionP::startScreenDoor(const float transparency)
{
  const int level = screenDoorLevel(transparency);
  // Consecutive shapes of equal density share the pattern GL already has. This relies on
  // screenDoorDrawn matching GL, so stippling is switched only here and in stopScreenDoor.
  if (level == screenDoorDrawn) return;
  GLubyte pattern[128];
  makeStipple(level, pattern);
  glPolygonStipple(pattern);
  glEnable(GL_POLYGON_STIPPLE);
  screenDoorDrawn = level;
}

void
SoGLRenderActionP::stopScreenDoor()
{
  if (screenDoorDrawn < 0) return;
  glDisable(GL_POLYGON_STIPPLE);
  screenDoorDrawn = -1;
}

void
SoGLRenderAction::beginTraversal(SoNode * node)
{
  SoState * state = getState();
  SoViewportRegionElement::set(state, pimpl->viewportRegion);
  SoGLCacheContextElement::set(state, pimpl->cacheContext, FALSE, getRenderingIsRemote());
  // A state held open by the caller keeps the transparency type it holds.
  if (pimpl->freshState)
    SoTransparencyTypeElement::set(state,
                                   static_cast<SoTransparencyTypeElement::TransparencyType>(pimpl->transparencyType));
  // Work scheduled for the cache context runs before any node is drawn, and not in the middle of
  // an outer traversal when applications are nested.
  if (pimpl->applyDepth == 1) SoGLCacheContextElement::runScheduled(pimpl->cacheContext);
  inherited::beginTraversal(node);
  // A path list may be traversed in several parts, each with its own beginTraversal. Waiting for
  // the last lets transparent objects of all parts be sorted together and drawn over every opaque
  // one.
  if (pimpl->applyDepth == 1 && isLastPathListAppliedTo()) pimpl->drawPutAside();
}

void
SoGLRenderActionP::drawPutAside()
{
  drawTransparentPaths();
  drawDelayedPaths();
  pass = MAIN;
}

void
SoGLRenderActionP::drawTransparentPaths()
{
  if (transparentPaths.empty() || action->hasTerminated()) return;
  // Ascending depth means farthest first, since the camera looks along negative z: depths -10 and
  // -2 are drawn in that order. Objects stored with depth 0 under a delayed type follow them. The
  // stable sort keeps traversal order among equals, and unsorted types skip this step.
  if (isSorted(action->currentTransparencyType()))
    std::stable_sort(transparentPaths.begin(), transparentPaths.end(),
                     [](const TransparentPath & a, const TransparentPath & b) { return a.depth < b.depth; });
  // Set before the loop because handleTransparency stores paths only in the main pass; it now
  // draws them, and the vector being walked does not grow.
  pass = TRANSPARENT_PATHS;
  // Each object still meets the depths of the opaque ones, but leaves none
  // of its own: the first one drawn would otherwise hide the others behind it.
  GLboolean depthWrites = GL_TRUE;
  // The mask found here is put back afterwards, so a caller that had depth writes off keeps them
  // off.
  glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
  glDepthMask(GL_FALSE);
  for (const TransparentPath & stored : transparentPaths) traversePath(stored.path);
  glDepthMask(depthWrites);
}

void
SoGLRenderActionP::drawDelayedPaths()
{
  if (delayedPaths.empty() || action->hasTerminated()) return;
  pass = DELAYED_PATHS;
  // Paths added from here on are dropped, so the list stays as it is.
  for (SoPath * path : delayedPaths) traversePath(path);
}

void
SoGLRenderActionP::traversePath(SoPath * path)
{
  if (action->hasTerminated()) return;
  SoState * state = action->getState();
  // The push and pop keep what one path sets in the state from reaching the next path, and leave
  // the state as it was for the passes that follow.
  state->push();
  action->switchToPathTraversal(path);
  state->pop();
}

void
SoGLRenderActionP::releasePaths()
{
  for (const TransparentPath & stored : transparentPaths) stored.path->unref();
  transparentPaths.clear();
  for (SoPath * path : delayedPaths) path->unref();
  delayedPaths.clear();
}

// -- transparency ----------------------------------------------------------

SbBool
SoGLRenderAction::handleTransparency(SbBool isTransparent)
{
  // The answer TRUE tells the shape not to draw itself now, FALSE that GL is ready for it. A shape
  // counts as transparent if the caller or the state says so, and type NONE makes everything
  // opaque.
  const int type = currentTransparencyType();
  const SbBool transparent = (isTransparent || isStateTransparent()) && type != NONE;
  if (!transparent) {
    pimpl->stopScreenDoor();
    disableBlending();
    // An opaque shape met again under a stored transparent path was drawn in the main pass, so it
    // is skipped here; in the other passes it is drawn.
    return isRenderingTranspPaths();
  }
  if (type == SCREEN_DOOR) {
    disableBlending();
    // A pattern serves the whole shape, so the transparency of the first material decides for all
    // of it.
    pimpl->startScreenDoor(SoLazyElement::getTransparency(getState(), 0));
    return FALSE;
  }
  pimpl->stopScreenDoor();
  if (isPutAside(type) && pimpl->pass == SoGLRenderActionP::MAIN) {
    pimpl->putAside(type);
    return TRUE;
  }
  // Both kinds weigh the shape's colour by its alpha. At alpha 0.25 an additive type adds a
  // quarter of it to the full background, while the others keep three quarters of the background.
  enableBlending(GL_SRC_ALPHA, isAdditive(type) ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
  return FALSE;
}

// A path that runs through one already put aside is drawn by that one.
void
SoGLRenderActionP::putAside(const int type)
{
  const SoPath * current = action->getCurPath();
  for (const TransparentPath & stored : transparentPaths)
    if (extends(current, stored.path)) return;
  // The current path changes as the traversal moves on, so a copy is stored. It is referenced
  // before depthOf hands it to another action, whose own ref and unref could otherwise free it.
  SoPath * copy = current->copy();
  copy->ref();
  transparentPaths.push_back(TransparentPath{copy, isSorted(type) ? depthOf(copy) : 0.0f});
}

// The centre of the path's box seen from the camera in force at its tail;
// a tail without a box counts from its own origin.
float
SoGLRenderActionP::depthOf(const SoPath * path) const
{
  SoState * state = action->getState();
  SoGetBoundingBoxAction boxAction(viewportRegion);
  boxAction.apply(const_cast<SoPath *>(path));
  const SbBox3f box = boxAction.getBoundingBox();
  SbVec3f centre;
  // The box is in world space, so the viewing matrix alone takes its centre to the camera. An
  // empty box has no centre, and the model matrix supplies the tail's origin instead; this works
  // only while the traversal stands at that tail, hence the call from putAside.
  if (box.isEmpty())
    SoModelMatrixElement::get(state).multVecMatrix(SbVec3f(0.0f, 0.0f, 0.0f), centre);
  else
    centre = box.getCenter();
  SbVec3f inCamera;
  SoViewingMatrixElement::get(state).multVecMatrix(centre, inCamera);
  return inCamera[2];
}

SbBool
SoGLRenderAction::isStateTransparent() const
{
  return SoShapeStyleElement::isTransparent(getState());
}

int
SoGLRenderAction::currentTransparencyType() const
{
  return SoTransparencyTypeElement::get(getState());
}

// Blending belongs to the lazy element; it is sent at once so that GL agrees
// with the answer also for nodes that draw without a material bundle.
void
SoGLRenderAction::enableBlending(const int sfactor, const int dfactor)
{
  SoLazyElement::enableBlending(getState(), sfactor, dfactor);
  sendBlending();
}

void
SoGLRenderAction::disableBlending()
{
  SoLazyElement::disableBlending(getState());
  sendBlending();
}

void
SoGLRenderAction::sendBlending() const
{
  const SoGLLazyElement * lazy = SoGLLazyElement::getInstance(getState());
  if (lazy) lazy->send(getState(), SoLazyElement::BLENDING_MASK);
}

// -- delayed paths and aborting --------------------------------------------

void
SoGLRenderAction::addDelayedPath(SoPath * path)
{
  if (!path || path->getLength() == 0) {
    SoDebugError::post("SoGLRenderAction::addDelayedPath", path ? "the path is empty" : "the path is NULL");
    return;
  }
  // A reference is taken even if the path is dropped below, because the unref then frees a path
  // that nobody else holds, such as a fresh copy.
  path->ref();
  if (isRenderingDelayedPaths()) {
    SoDebugError::postWarning("SoGLRenderAction::addDelayedPath",
                              "a path added while the delayed paths are drawn is dropped");
    path->unref();
    return;
  }
  pimpl->delayedPaths.push_back(path);
}

SbBool
SoGLRenderAction::abortNow()
{
  // TRUE tells the caller to skip the current node. ABORT ends the traversal as well, PRUNE skips
  // just this node, DELAY stores it for the last pass, and any other answer, or having no
  // callback, lets it be drawn.
  if (hasTerminated()) return TRUE;
  if (!pimpl->abortCallback) return FALSE;
  switch (pimpl->abortCallback(pimpl->abortData)) {
  case ABORT:
    setTerminated(TRUE);
    return TRUE;
  case PRUNE:
    return TRUE;
  case DELAY:
    // The delayed pass is the last one: what it meets is drawn at once.
    if (isRenderingDelayedPaths()) return FALSE;
    // A copy is needed since the current path moves on; addDelayedPath takes the only reference to
    // it.
    addDelayedPath(getCurPath()->copy());
    return TRUE;
  case CONTINUE:
  default:
    return FALSE;
  }
}
