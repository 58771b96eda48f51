/*
 * Rendering goes from render through renderSingle, once for a plain view or once per eye for an
 * anaglyph, to setModeElements, which expresses the render mode as overridden state elements and
 * calls the inherited render. The elements are set in a pushed state, so they end with the frame
 * and the scene graph itself is not edited. Stereo separates the eyes by the GL colour mask, which
 * the hidden-line mode must therefore respect. Both stereo and the two-pass modes clear the
 * buffers at their own moments and suppress the clearing of later passes.
 */
#include <lorvex/misc/SceneManager.h>

#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoSearchAction.h>
#include <Inventor/elements/SoColorPacker.h>
#include <Inventor/elements/SoComplexityTypeElement.h>
#include <Inventor/elements/SoDrawStyleElement.h>
#include <Inventor/elements/SoLazyElement.h>
#include <Inventor/elements/SoLightModelElement.h>
#include <Inventor/elements/SoMaterialBindingElement.h>
#include <Inventor/elements/SoOverrideElement.h>
#include <Inventor/elements/SoPolygonOffsetElement.h>
#include <Inventor/elements/SoTextureOverrideElement.h>
#include <Inventor/elements/SoTextureQualityElement.h>
#include <Inventor/misc/SoState.h>
#include <Inventor/nodekits/SoBaseKit.h>
#include <Inventor/nodes/SoCamera.h>
#include <Inventor/nodes/SoInfo.h>
#include <Inventor/SoPath.h>

#include <GL/gl.h>

#include <cassert>

class LxSceneManagerP {
public:
  LxSceneManager::RenderMode renderMode = LxSceneManager::AS_IS;
  LxSceneManager::StereoMode stereoMode = LxSceneManager::MONO;
  SbBool texturesEnabled = TRUE;
  float stereoOffset = 0.1f;
  // Never part of a scene: it only names the state changes the manager
  // makes, so that caches recorded under them can be invalidated by
  // touching it.
  SoInfo * elementNode = nullptr;
  SoSearchAction searchAction;
  SoCamera * camera = nullptr;
  SoColorPacker colorPacker;
  SbColor overlayColor{1.0f, 0.0f, 0.0f};

  SoCamera * findCamera(SoNode * scene);
};

SoCamera *
LxSceneManagerP::findCamera(SoNode * scene)
{
  // A camera that was set wins. Otherwise the scene is searched anew at each call, so a replaced
  // camera is found without any notice.
  if (camera) return camera;
  if (!scene) return nullptr;
  // This switch is global to all nodekits, so it is turned on only for the search and then put
  // back. Without it a camera inside a kit would be missed.
  const SbBool searchedKits = SoBaseKit::isSearchingChildren();
  SoBaseKit::setSearchingChildren(TRUE);
  searchAction.setType(SoCamera::getClassTypeId());
  searchAction.setInterest(SoSearchAction::FIRST);
  searchAction.apply(scene);
  SoBaseKit::setSearchingChildren(searchedKits);
  SoPath * path = searchAction.getPath();
  SoCamera * found = path ? static_cast<SoCamera *>(path->getTail()) : nullptr;
  // Drops the path, which would otherwise keep holding nodes of the scene. The camera returned
  // carries no reference for the caller.
  searchAction.reset();
  return found;
}

namespace {

// Red, green, blue and alpha writes for one eye of an anaglyph; alpha is
// written by both eyes.
struct EyeMask {
  GLboolean red, green, blue;
};

SbBool
isDrawnStereo(const int mode)
{
  return mode == LxSceneManager::RED_CYAN || mode == LxSceneManager::RED_BLUE;
}

SbBool
isReservedStereo(const int mode)
{
  // A range test, which relies on the reserved modes being consecutive in the enum.
  return mode >= LxSceneManager::QUAD_BUFFER && mode <= LxSceneManager::INTERLEAVED_COLUMNS;
}

} // namespace

LxSceneManager::LxSceneManager() : pimpl(new LxSceneManagerP)
{
  pimpl->elementNode = new SoInfo;
  // No scene holds this node, so the manager keeps a reference of its own until the destructor.
  pimpl->elementNode->ref();
}

LxSceneManager::~LxSceneManager()
{
  pimpl->elementNode->unref();
  if (pimpl->camera) pimpl->camera->unref();
  delete pimpl;
}

void
LxSceneManager::render(const SbBool clearWindow, const SbBool clearZ)
{
  inherited::render(clearWindow, clearZ);
}

void
LxSceneManager::render(SoGLRenderAction * action, const SbBool initMatrices, const SbBool clearWindow,
                       const SbBool clearZ)
{
  const int mode = pimpl->stereoMode;
  // Reserved modes are drawn as a plain view.
  if (mode == MONO || isReservedStereo(mode)) {
    renderSingle(action, initMatrices, clearWindow, clearZ);
    return;
  }
  if (!isDrawnStereo(mode)) {
    assert(0 && "unknown stereo mode");
    renderSingle(action, initMatrices, clearWindow, clearZ);
    return;
  }
  renderStereo(action, initMatrices);
}

void
LxSceneManager::renderStereo(SoGLRenderAction * action, const SbBool initMatrices)
{
  SoCamera * camera = getCamera();
  if (!camera) return;
  // Cleared before any colour mask is set, because glClear obeys the mask and would otherwise
  // leave channels of the last frame standing.
  clearBuffers(TRUE, TRUE);
  camera->setStereoAdjustment(pimpl->stereoOffset);

  // The left eye takes red. Under RED_CYAN the right eye fills green and blue; under RED_BLUE it
  // fills blue alone, so green keeps the background's value.
  const EyeMask right = pimpl->stereoMode == RED_CYAN ? EyeMask{GL_FALSE, GL_TRUE, GL_TRUE}
                                                      : EyeMask{GL_FALSE, GL_FALSE, GL_TRUE};
  camera->setStereoMode(SoCamera::LEFT_VIEW);
  glColorMask(GL_TRUE, GL_FALSE, GL_FALSE, GL_TRUE);
  renderSingle(action, initMatrices, FALSE, FALSE);

  camera->setStereoMode(SoCamera::RIGHT_VIEW);
  // Each eye needs a depth buffer of its own, or the left view would hide parts of the right one.
  // The colours stay, since both eyes share the picture.
  glClear(GL_DEPTH_BUFFER_BIT);
  glColorMask(right.red, right.green, right.blue, GL_TRUE);
  renderSingle(action, initMatrices, FALSE, FALSE);

  // A mask left narrowed would also restrict the next frame's clearing and drawing.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  camera->setStereoMode(SoCamera::MONOSCOPIC);
}

void
LxSceneManager::renderSingle(SoGLRenderAction * action, const SbBool initMatrices, const SbBool clearWindow,
                             const SbBool clearZ)
{
  if (!action) return;
  SoState * state = action->getState();
  // The pop takes back every element and override set for the mode, including when setModeElements
  // returns early.
  state->push();
  setModeElements(action, initMatrices, clearWindow, clearZ);
  state->pop();
}

// Sets the elements of the render mode on the held-open state and draws;
// the two-pass modes draw their first pass here too.
void
LxSceneManager::setModeElements(SoGLRenderAction * action, const SbBool initMatrices, const SbBool clearWindow,
                                const SbBool clearZ)
{
  SoState * state = action->getState();
  SoNode * node = pimpl->elementNode;
  if (!pimpl->texturesEnabled) {
    // Quality 0 turns texturing off, and the override keeps the scene's own nodes from raising it
    // again.
    SoTextureQualityElement::set(state, node, 0.0f);
    SoTextureOverrideElement::setQualityOverride(state, TRUE);
  }
  SbBool clearsInFinalPass = TRUE;
  switch (pimpl->renderMode) {
  case AS_IS:
    break;
  case WIREFRAME:
  case POINTS:
    SoDrawStyleElement::set(state, node,
                            pimpl->renderMode == WIREFRAME ? SoDrawStyleElement::LINES : SoDrawStyleElement::POINTS);
    SoLightModelElement::set(state, node, SoLightModelElement::BASE_COLOR);
    // Without the overrides, the first draw style or light model node in the scene would undo the
    // mode.
    SoOverrideElement::setDrawStyleOverride(state, node, TRUE);
    SoOverrideElement::setLightModelOverride(state, node, TRUE);
    break;
  case WIREFRAME_OVERLAY:
    // First pass: the scene is drawn filled in its own materials but pushed back a little in
    // depth, so that lines along the same surfaces pass the depth test in the second pass.
    SoPolygonOffsetElement::set(state, node, 1.0f, 1.0f, SoPolygonOffsetElement::FILLED, TRUE);
    SoOverrideElement::setPolygonOffsetOverride(state, node, TRUE);
    inherited::render(action, initMatrices, clearWindow, clearZ);
    // The offset goes off for the lines. Its override stays on, so nodes in the scene cannot bring
    // it back.
    SoPolygonOffsetElement::set(state, node, 0.0f, 0.0f, SoPolygonOffsetElement::FILLED, FALSE);
    SoLazyElement::setDiffuse(state, node, 1, &pimpl->overlayColor, &pimpl->colorPacker);
    SoLightModelElement::set(state, node, SoLightModelElement::BASE_COLOR);
    // Only one colour is sent, so a binding per face or per vertex must not ask for more.
    SoMaterialBindingElement::set(state, node, SoMaterialBindingElement::OVERALL);
    SoDrawStyleElement::set(state, node, SoDrawStyleElement::LINES);
    SoOverrideElement::setLightModelOverride(state, node, TRUE);
    SoOverrideElement::setDiffuseColorOverride(state, node, TRUE);
    SoOverrideElement::setMaterialBindingOverride(state, node, TRUE);
    SoOverrideElement::setDrawStyleOverride(state, node, TRUE);
    // Clearing again would wipe out the filled pass.
    clearsInFinalPass = FALSE;
    break;
  case HIDDEN_LINE: {
    // Must come before the mask is shut, or the colours would not be cleared. Within a stereo eye
    // only that eye's channels are cleared, so the other eye's picture survives.
    clearBuffers(TRUE, TRUE);
    // Inside a stereo eye the mask selects that eye's channels: the lines
    // must go back into those only.
    GLboolean mask[4];
    glGetBooleanv(GL_COLOR_WRITEMASK, mask);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    SoMaterialBindingElement::set(state, node, SoMaterialBindingElement::OVERALL);
    SoLightModelElement::set(state, node, SoLightModelElement::BASE_COLOR);
    SoPolygonOffsetElement::set(state, node, 1.0f, 1.0f, SoPolygonOffsetElement::FILLED, TRUE);
    SoOverrideElement::setPolygonOffsetOverride(state, node, TRUE);
    SoOverrideElement::setLightModelOverride(state, node, TRUE);
    SoOverrideElement::setMaterialBindingOverride(state, node, TRUE);
    // Lays down depth alone. The line pass is tested against it, so lines behind a surface
    // disappear while the background shows through the faces.
    inherited::render(action, initMatrices, FALSE, FALSE);
    glColorMask(mask[0], mask[1], mask[2], mask[3]);
    SoPolygonOffsetElement::set(state, node, 0.0f, 0.0f, SoPolygonOffsetElement::FILLED, FALSE);
    SoDrawStyleElement::set(state, node, SoDrawStyleElement::LINES);
    SoOverrideElement::setDrawStyleOverride(state, node, TRUE);
    // Lifted for the lines, which thereby follow the scene's own binding; the diffuse colour is
    // not overridden in this mode, so they show the scene's colours unlit.
    SoOverrideElement::setMaterialBindingOverride(state, node, FALSE);
    clearsInFinalPass = FALSE;
    break;
  }
  case BOUNDING_BOX:
    SoComplexityTypeElement::set(state, node, SoComplexityTypeElement::BOUNDING_BOX);
    SoOverrideElement::setComplexityTypeOverride(state, node, TRUE);
    break;
  default:
    assert(0 && "unknown rendering mode");
    return;
  }
  // The only pass of the plain modes, and the line pass of the two-pass modes.
  inherited::render(action, initMatrices, clearsInFinalPass && clearWindow, clearsInFinalPass && clearZ);
}

void
LxSceneManager::clearBuffers(const SbBool color, const SbBool depth)
{
  const SbColor & background = getBackgroundColor();
  glClearColor(background[0], background[1], background[2], 0.0f);
  glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT : 0));
}

void
LxSceneManager::touch()
{
  pimpl->elementNode->touch();
}

// NULL releases the camera held and sends getCamera back to searching the scene.
void
LxSceneManager::setCamera(SoCamera * camera)
{
  // The new camera first: it may be the one held, and held only here.
  if (camera) camera->ref();
  if (pimpl->camera) pimpl->camera->unref();
  pimpl->camera = camera;
}

SoCamera *
LxSceneManager::getCamera() const
{
  return pimpl->findCamera(getSceneGraph());
}

void
LxSceneManager::setRenderMode(const RenderMode mode)
{
  pimpl->renderMode = mode;
}

LxSceneManager::RenderMode
LxSceneManager::getRenderMode() const
{
  return pimpl->renderMode;
}

void
LxSceneManager::setStereoMode(const StereoMode mode)
{
  pimpl->stereoMode = mode;
  touch();
}

LxSceneManager::StereoMode
LxSceneManager::getStereoMode() const
{
  return pimpl->stereoMode;
}

void
LxSceneManager::setStereoOffset(const float offset)
{
  pimpl->stereoOffset = offset;
  touch();
}

float
LxSceneManager::getStereoOffset() const
{
  return pimpl->stereoOffset;
}

void
LxSceneManager::setTexturesEnabled(const SbBool onoff)
{
  pimpl->texturesEnabled = onoff;
  touch();
}

SbBool
LxSceneManager::isTexturesEnabled() const
{
  return pimpl->texturesEnabled;
}

void
LxSceneManager::setWireframeOverlayColor(const SbColor & color)
{
  pimpl->overlayColor = color;
}

const SbColor &
LxSceneManager::getWireframeOverlayColor() const
{
  return pimpl->overlayColor;
}
