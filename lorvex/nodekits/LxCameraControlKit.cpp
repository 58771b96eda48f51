/*
 * Couples a camera with the scene it views along two paths. Traversals enter through GLRender and
 * handleEvent, which give the adopted handler the current viewport region before they call it.
 * Field changes enter through notify, which either adopts a new handler or schedules a one-shot
 * sensor; the sensor later calls setClippingPlanes, so a burst of changes costs one fit. The
 * private class holds what both paths share: the handler, the depth bits and the actions that the
 * fits reuse.
 */
#include <lorvex/nodekits/LxCameraControlKit.h>

#include <Inventor/SbMatrix.h>
#include <Inventor/SbXfBox3f.h>
#include <Inventor/SoPath.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetMatrixAction.h>
#include <Inventor/actions/SoHandleEventAction.h>
#include <Inventor/actions/SoSearchAction.h>
#include <Inventor/elements/SoViewportRegionElement.h>
#include <Inventor/errors/SoDebugError.h>
#include <Inventor/events/SoKeyboardEvent.h>
#include <Inventor/misc/SoNotList.h>
#include <Inventor/nodes/SoGroup.h>
#include <Inventor/nodes/SoPerspectiveCamera.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/sensors/SoOneShotSensor.h>
#include <lorvex/eventhandlers/LxEventHandler.h>
#include <lorvex/misc/cameracontrol.h>
#include <lorvex/nodes/LxHeadlight.h>
#include <lorvex/nodes/UTMCamera.h>
#include <lorvex/nodes/UTMPosition.h>

#include <GL/gl.h>

#include <cmath>

// The back pointer to the kit takes no reference: the kit owns this object, and a reference back
// would keep the kit alive for good.
class LxCameraControlKitP {
public:
  explicit LxCameraControlKitP(LxCameraControlKit * owner)
      : kit(owner), clippingSensor(&LxCameraControlKitP::clipping_cb, this)
  {
  }
  // Others may hold references to the handler, so it can outlive the kit and has to lose its
  // pointer to it here.
  ~LxCameraControlKitP() { adopt(nullptr); }

  // Makes node the handler the kit drives, when it is one. The handler is
  // kept referenced so that it can be told when it leaves the kit, or the
  // kit goes: its pulses then find no kit and change nothing.
  void adopt(SoNode * node)
  {
    LxEventHandler * next = node && node->isOfType(LxEventHandler::getClassTypeId())
                                ? static_cast<LxEventHandler *>(node)
                                : nullptr;
    // Runs before the check for an unchanged handler, so the link is set again if another kit took
    // the handler over in the meantime. notify also leads here when something inside the current
    // handler changes.
    if (next) next->setCameraControlKit(kit);
    if (next == handler) return;
    if (handler) {
      // A handler that already points to a different kit keeps that link.
      if (handler->getCameraControlKit() == kit) handler->setCameraControlKit(nullptr);
      handler->unref();
    }
    handler = next;
    if (handler) handler->ref();
  }

  static void clipping_cb(void * data, SoSensor *) { static_cast<LxCameraControlKitP *>(data)->kit->setClippingPlanes(); }

  LxCameraControlKit * kit;
  SoOneShotSensor clippingSensor;
  LxEventHandler * handler = nullptr;
  // Read from GL at the first render, then kept for the kit's life.
  int depthBits = -1;
  SoSearchAction search;
  SoGetMatrixAction matrixAction{SbViewportRegion(100, 100)};
  // The region given here is needed for construction; setClippingPlanes sets it again before it
  // applies the action.
  SoGetBoundingBoxAction boxAction{SbViewportRegion(100, 100)};
};

SO_KIT_SOURCE(LxCameraControlKit)

namespace {

// The lowest near plane a perspective camera gets for the far distance.
float
nearLimit(const LxCameraControlKit & kit, int depthBits, float farDistance)
{
  float limit = kit.autoClippingValue.getValue();
  if (kit.autoClippingStrategy.getValue() == LxCameraControlKit::VARIABLE_NEAR_PLANE) {
    // Until the first render the depth is unknown and counts as 32 bits. With the value 0.6 that
    // gives 32 * 0.4 = 12.8, cut to 12, and a limit of farDistance / 4096; with 24 bits it is 9.6,
    // cut to 9, and farDistance / 512.
    const int bits = depthBits < 0 ? 32 : depthBits;
    const int power = static_cast<int>(float(bits) * (1.0f - kit.autoClippingValue.getValue()));
    limit = farDistance / static_cast<float>(std::pow(2.0, power));
  }
  // Keeps the limit in front of the far plane. A constant 0.6 with a far distance of 0.5 becomes
  // 0.0001; a variable value of 1 gives power 0, hence a limit equal to farDistance, and also ends
  // here.
  if (limit >= farDistance) limit = farDistance / 5000.0f;
  return limit;
}

} // namespace

void
LxCameraControlKit::initClass()
{
  SO_KIT_INIT_CLASS(LxCameraControlKit, SoBaseKit, "BaseKit");
}

// The private object is made before the fields are set up, because notify reaches through it when
// a field changes.
LxCameraControlKit::LxCameraControlKit() : pimpl(new LxCameraControlKitP(this))
{
  SO_KIT_CONSTRUCTOR(LxCameraControlKit);
  SO_KIT_ADD_FIELD(headlight, (TRUE));
  SO_KIT_ADD_FIELD(autoClipping, (TRUE));
  SO_KIT_ADD_FIELD(autoClippingStrategy, (VARIABLE_NEAR_PLANE));
  SO_KIT_ADD_FIELD(autoClippingValue, (0.6f));
  SO_KIT_ADD_FIELD(eventHandler, (nullptr));
  SO_KIT_ADD_FIELD(viewUp, (0.0f, 1.0f, 0.0f));
  SO_KIT_ADD_FIELD(handleInheritedEventFirst, (TRUE));
  SO_KIT_DEFINE_ENUM_VALUE(AutoClippingStrategy, VARIABLE_NEAR_PLANE);
  SO_KIT_DEFINE_ENUM_VALUE(AutoClippingStrategy, CONSTANT_NEAR_PLANE);
  SO_KIT_SET_SF_ENUM_TYPE(autoClippingStrategy, AutoClippingStrategy);

  SO_KIT_ADD_CATALOG_ENTRY(topSeparator, SoSeparator, FALSE, this, "", FALSE);
  // The sibling arguments fix the traversal order. The camera and the light affect what is
  // traversed after them, so both have to precede the scene.
  SO_KIT_ADD_CATALOG_ABSTRACT_ENTRY(camera, SoCamera, SoPerspectiveCamera, FALSE, topSeparator, headlightNode, TRUE);
  SO_KIT_ADD_CATALOG_ENTRY(headlightNode, LxHeadlight, FALSE, topSeparator, scene, TRUE);
  SO_KIT_ADD_CATALOG_ENTRY(scene, SoSeparator, TRUE, topSeparator, "", TRUE);
  SO_KIT_INIT_INSTANCE();

  // The examiner is found by name, so the kit works before it is built.
  const SoType examiner = SoType::fromName("LxExaminerEventHandler");
  // When the type is unknown or abstract, eventHandler stays NULL and the code that uses the
  // handler skips it.
  if (!examiner.isBad() && examiner.canCreateInstance()) {
    // The assignment notifies the kit, and notify then adopts the new handler.
    eventHandler = static_cast<SoNode *>(examiner.createInstance());
    // Marked as default so that the built-in examiner is not written out with the kit as if the
    // application had set it.
    eventHandler.setDefault(TRUE);
  }
  LxHeadlight * light = static_cast<LxHeadlight *>(getAnyPart("headlightNode", TRUE));
  light->on.connectFrom(&headlight);
}

LxCameraControlKit::~LxCameraControlKit()
{
  delete pimpl;
}

void
LxCameraControlKit::GLRender(SoGLRenderAction * action)
{
  // The query needs a current GL context, which exists during rendering but not necessarily at
  // construction.
  if (pimpl->depthBits < 0) {
    GLint bits = 0;
    glGetIntegerv(GL_DEPTH_BITS, &bits);
    pimpl->depthBits = bits;
  }
  if (LxEventHandler * handler = pimpl->handler) {
    handler->setViewportRegion(SoViewportRegionElement::get(action->getState()));
    // Comes before the parts are traversed, so that camera changes made here take effect in the
    // same frame.
    handler->preRender(action);
  }
  inherited::GLRender(action);
}

void
LxCameraControlKit::handleEvent(SoHandleEventAction * action)
{
  const SbBool partsFirst = handleInheritedEventFirst.getValue();
  if (partsFirst) inherited::handleEvent(action);
  // Applies in both orders: an event that was handled before it reached the kit also stops here.
  if (action->isHandled()) return;
  const SbViewportRegion viewport = SoViewportRegionElement::get(action->getState());
  // The key is taken before the handler sees it and, when handleInheritedEventFirst is FALSE,
  // before the parts do as well.
  if (SO_KEY_PRESS_EVENT(action->getEvent(), V)) {
    viewAll(viewport, 1.0f);
    action->setHandled();
    return;
  }
  if (LxEventHandler * handler = pimpl->handler) {
    handler->setViewportRegion(viewport);
    handler->handleEvent(action);
  }
  if (!partsFirst) inherited::handleEvent(action);
}

SbBool
LxCameraControlKit::isAnimating()
{
  if (cameracontrol::cameraIsAnimating(static_cast<SoCamera *>(getPart("camera", TRUE)))) return TRUE;
  return pimpl->handler ? pimpl->handler->isAnimating() : FALSE;
}

// Unlike isAnimating, leaves the handler's own animation out of the answer. The cast is needed
// because getPart may build a missing camera, which is not a const operation.
SbBool
LxCameraControlKit::isBusy() const
{
  LxCameraControlKit * self = const_cast<LxCameraControlKit *>(this);
  return cameracontrol::cameraIsAnimating(static_cast<SoCamera *>(self->getPart("camera", TRUE)));
}

SbBool
LxCameraControlKit::seek(const SoEvent *, const SbViewportRegion &)
{
  return TRUE;
}

SbBool
LxCameraControlKit::seekToPoint(const SbVec3d & position, const SbRotation & orientation, const SbViewportRegion &)
{
  SoCamera * cam = static_cast<SoCamera *>(getPart("camera", TRUE));
  if (!cam) return FALSE;
  cameracontrol::cameraMoveAnimated(cam, position, orientation, 2.0f);
  return TRUE;
}

// A UTMCamera first moves to the scene's first UTMPosition, so that the
// offsets the fit works with stay small, and keeps the fitted position in
// double precision afterwards.
void
LxCameraControlKit::viewAll(const SbViewportRegion & viewport, float slack)
{
  SoCamera * cam = static_cast<SoCamera *>(getPart("camera", TRUE));
  SoNode * root = topSeparator.getValue();
  if (!cam || !root) return;
  // The flag is shared by all nodekits, so its old value is restored after the search. While it is
  // TRUE the search also looks inside nodekits.
  const SbBool searchedChildren = SoBaseKit::isSearchingChildren();
  SoBaseKit::setSearchingChildren(TRUE);
  if (cameracontrol::isUTMCamera(cam)) {
    SoSearchAction search;
    search.setType(UTMPosition::getClassTypeId());
    // Also finds a position that normal traversal would skip, such as one under a switched-off
    // child.
    search.setSearchingAll(TRUE);
    search.setInterest(SoSearchAction::FIRST);
    search.apply(root);
    if (search.getPath())
      static_cast<UTMCamera *>(cam)->utmposition = static_cast<UTMPosition *>(search.getPath()->getTail())->utmposition.getValue();
    else
      SoDebugError::postWarning("LxCameraControlKit::viewAll", "You're using a UTM Camera. Please consider supplying at "
                                                               "least one UTMPosition node in your scene graph.");
  }
  SoBaseKit::setSearchingChildren(searchedChildren);
  cam->viewAll(root, viewport, slack);
  if (cameracontrol::isUTMCamera(cam)) {
    UTMCamera * utm = static_cast<UTMCamera *>(cam);
    // Folds the fitted offset into the double-precision position. With utmposition (500000,
    // 7000000, 0) and a fitted position of (0, 0, 50), the eye becomes (500000, 7000000, 50) and
    // position returns to zero. A float near 7000000 has steps of 0.5, too coarse for smooth
    // movement.
    const SbVec3d eye = utm->utmposition.getValue() + SbVec3d(utm->position.getValue());
    utm->position.setValue(0.0f, 0.0f, 0.0f);
    utm->utmposition = eye;
  }
}

void
LxCameraControlKit::pointDir(const SbVec3f & direction, SbBool resetRoll)
{
  SoCamera * cam = static_cast<SoCamera *>(getPart("camera", TRUE));
  if (!cam) return;
  // An unrotated camera looks down the negative z axis, so the rotation from that axis to
  // direction is the complete new orientation; the previous one does not enter into it.
  cam->orientation = SbRotation(SbVec3f(0.0f, 0.0f, -1.0f), direction);
  if (resetRoll) resetCameraRoll();
}

void
LxCameraControlKit::resetCameraRoll()
{
  cameracontrol::cameraResetRoll(static_cast<SoCamera *>(getPart("camera", TRUE)), viewUp.getValue());
}

void
LxCameraControlKit::resetCameraFocalDistance(const SbViewportRegion & viewport)
{
  if (pimpl->handler) pimpl->handler->resetCameraFocalDistance(viewport);
}

void
LxCameraControlKit::notify(SoNotList * list)
{
  // The last field is the one of this kit through which the change arrived, so an edit deep inside
  // the scene also shows up as scene.
  const SoField * last = list->getLastField();
  if (last == &camera || last == &scene) {
    if (autoClipping.getValue()) pimpl->clippingSensor.schedule();
  } else if (last == &eventHandler) {
    pimpl->adopt(eventHandler.getValue());
  }
  inherited::notify(list);
}

SbBool
LxCameraControlKit::setAnyPart(const SbName & partName, SoNode * from, SbBool anyPart)
{
  const SbBool done = inherited::setAnyPart(partName, from, anyPart);
  // Clearing the scene or setting another part leaves the camera as it is.
  if (!done || partName != "scene" || !from) return done;
  SoSearchAction search;
  search.setType(SoCamera::getClassTypeId());
  search.setInterest(SoSearchAction::FIRST);
  search.apply(from);
  SoPath * path = search.getPath();
  // A path of length 1 means that the new scene is itself the camera, with no parent to take it
  // from.
  if (!path || path->getFullLength() < 2) return done;
  SoNode * parent = path->getNodeFromTail(1);
  if (!parent->isOfType(SoGroup::getClassTypeId())) return done;
  SoNode * found = path->getTail();
  // The group may hold the last reference, so the camera is kept alive until the part refers to
  // it. unrefNoDelete then gives up this reference without destroying the node.
  found->ref();
  static_cast<SoGroup *>(parent)->removeChild(found);
  inherited::setAnyPart("camera", found, TRUE);
  found->unrefNoDelete();
  return done;
}

// Fits the planes around the scene's box in camera space. The planes are
// written without notification, so the update neither notifies the kit
// again nor schedules itself; they take effect at the next render.
void
LxCameraControlKit::setClippingPlanes()
{
  SoCamera * cam = static_cast<SoCamera *>(getPart("camera", TRUE));
  SoNode * root = topSeparator.getValue();
  if (!cam || !root) return;
  const SbViewportRegion viewport = pimpl->handler ? pimpl->handler->getViewportRegion() : SbViewportRegion(100, 100);
  pimpl->boxAction.setViewportRegion(viewport);
  pimpl->boxAction.apply(root);
  // Keeps the box together with its transform, so the steps below do not enlarge it; it becomes
  // axis-aligned once, in project.
  SbXfBox3f box = pimpl->boxAction.getXfBoundingBox();
  // An empty scene has no planes to fit; its box must not reach the
  // arithmetic below.
  if (box.isEmpty()) return;

  SbMatrix matrix, inverse;
  getCameraCoordinateSystem(cam, root, matrix, inverse);
  box.transform(inverse);
  SbMatrix toCamera;
  // The translation has to come before the inverse rotation, which turns about the origin and
  // therefore needs the camera there.
  toCamera.setTranslate(-cam->position.getValue());
  box.transform(toCamera);
  cam->orientation.getValue().inverse().getValue(toCamera);
  box.transform(toCamera);
  const SbBox3f inCamera = box.project();
  if (inCamera.isEmpty()) return;

  // The camera looks down negative z, so distances are negated z values. For a unit sphere at the
  // origin seen from (0, 0, 10), z runs from -11 to -9, giving near 9 and far 11.
  float nearDistance = -inCamera.getMax()[2];
  float farDistance = -inCamera.getMin()[2];
  // The whole box lies behind the camera, so the planes keep their values.
  if (farDistance <= 0.0f) return;
  if (cam->isOfType(SoPerspectiveCamera::getClassTypeId())) {
    const float limit = nearLimit(*this, pimpl->depthBits, farDistance);
    // With the camera inside the box the near distance is negative, which a perspective projection
    // cannot use; the limit replaces it.
    if (limit > nearDistance) nearDistance = limit;
  }

  const SbBool nearNotifies = cam->nearDistance.enableNotify(FALSE);
  const SbBool farNotifies = cam->farDistance.enableNotify(FALSE);
  // Here the near distance is kept and the far plane alone moves. With near 5 and a far distance
  // of 4, far becomes 4.004, is not beyond near, and is set to 15.
  if (cam->getTypeId().getName() == "FrustumCamera") {
    nearDistance = cam->nearDistance.getValue();
    farDistance *= 1.001f;
    if (nearDistance >= farDistance) farDistance = nearDistance + 10.0f;
    cam->farDistance = farDistance;
  } else {
    // The margin of a thousandth keeps surfaces that lie exactly on the box from being cut.
    cam->nearDistance = nearDistance * 0.999f;
    cam->farDistance = farDistance * 1.001f;
  }
  cam->nearDistance.enableNotify(nearNotifies);
  cam->farDistance.enableNotify(farNotifies);
}

// Returns the transform in effect at the camera and its inverse, which takes root coordinates to
// those the camera's position is given in. Both stay identity when the camera is not found below
// root.
void
LxCameraControlKit::getCameraCoordinateSystem(SoCamera * cam, SoNode * root, SbMatrix & matrix, SbMatrix & inverse)
{
  SoSearchAction & search = pimpl->search;
  search.reset();
  search.setSearchingAll(TRUE);
  search.setInterest(SoSearchAction::FIRST);
  search.setNode(cam);
  search.apply(root);
  matrix.makeIdentity();
  inverse.makeIdentity();
  if (SoPath * path = search.getPath()) {
    pimpl->matrixAction.apply(path);
    matrix = pimpl->matrixAction.getMatrix();
    inverse = pimpl->matrixAction.getInverse();
  }
  // Drops the path, so that the reused action holds no reference into the scene between fits.
  search.reset();
}
