/*
 * Turns the camera's fields into a view volume and matrices and leaves them in the traversal state
 * for the nodes that follow. doAction does this for the actions handled here: it picks a mapping
 * and aspect ratio, may crop the viewport, gets the volume and stores the results. GLRender then
 * paints the frame around a cropped view, and rayPick computes its ray. viewAll works the other
 * way, from a bounding box to the fields, through viewBox. Unusable mappings, aspect ratios and
 * near or far distances are replaced by fallbacks with a warning, while the fields keep what they
 * hold.
 */
#include <Inventor/nodes/SoCamera.h>

#include <Inventor/SbBox3f.h>
#include <Inventor/SbMatrix.h>
#include <Inventor/SbViewportRegion.h>
#include <Inventor/actions/SoAudioRenderAction.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoHandleEventAction.h>
#include <Inventor/actions/SoPickAction.h>
#include <Inventor/actions/SoRayPickAction.h>
#include <Inventor/elements/SoCullElement.h>
#include <Inventor/elements/SoFocalDistanceElement.h>
#include <Inventor/elements/SoModelMatrixElement.h>
#include <Inventor/elements/SoProjectionMatrixElement.h>
#include <Inventor/elements/SoViewVolumeElement.h>
#include <Inventor/elements/SoViewingMatrixElement.h>
#include <Inventor/elements/SoViewportRegionElement.h>
#include <Inventor/errors/SoDebugError.h>
#include <Inventor/misc/SoState.h>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace {

// The near plane never comes closer than this fraction of the far distance,
// so depth precision survives a camera placed right at a sphere's surface.
constexpr float kMinimumNearFraction = 0.001f;

// NaN fails the comparison and infinity the second test, so callers may divide by a value that
// passes.
SbBool
isPositive(const float value)
{
  return value > 0.0f && std::isfinite(value);
}

} // namespace

SO_NODE_ABSTRACT_SOURCE(SoCamera)

void
SoCamera::initClass()
{
  SO_NODE_INTERNAL_INIT_ABSTRACT_CLASS(SoCamera, SoNode, "Node");
}

SoCamera::SoCamera() : stereoMode(MONOSCOPIC), stereoAdjustment(0.1f), balanceAdjustment(1.0f)
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoCamera);
  SO_NODE_ADD_FIELD(viewportMapping, (ADJUST_CAMERA));
  SO_NODE_ADD_FIELD(position, (0.0f, 0.0f, 1.0f));
  SO_NODE_ADD_FIELD(orientation, (SbRotation::identity()));
  SO_NODE_ADD_FIELD(aspectRatio, (1.0f));
  SO_NODE_ADD_FIELD(nearDistance, (1.0f));
  SO_NODE_ADD_FIELD(farDistance, (10.0f));
  SO_NODE_ADD_FIELD(focalDistance, (5.0f));
  SO_NODE_DEFINE_ENUM_VALUE(ViewportMapping, CROP_VIEWPORT_FILL_FRAME);
  SO_NODE_DEFINE_ENUM_VALUE(ViewportMapping, CROP_VIEWPORT_LINE_FRAME);
  SO_NODE_DEFINE_ENUM_VALUE(ViewportMapping, CROP_VIEWPORT_NO_FRAME);
  SO_NODE_DEFINE_ENUM_VALUE(ViewportMapping, ADJUST_CAMERA);
  SO_NODE_DEFINE_ENUM_VALUE(ViewportMapping, LEAVE_ALONE);
  SO_NODE_SET_SF_ENUM_TYPE(viewportMapping, ViewportMapping);
}

SoCamera::~SoCamera() = default;

// An unknown mode resets the camera to monoscopic, whereas the two setters below keep the old
// value when they refuse one.
void
SoCamera::setStereoMode(const StereoMode mode)
{
  if (mode != MONOSCOPIC && mode != LEFT_VIEW && mode != RIGHT_VIEW) {
    SoDebugError::post("SoCamera::setStereoMode", "unknown stereo mode %d; the camera stays monoscopic",
                       int(mode));
    stereoMode = MONOSCOPIC;
    return;
  }
  stereoMode = mode;
}

void
SoCamera::setStereoAdjustment(const float adjustment)
{
  if (!std::isfinite(adjustment)) {
    SoDebugError::post("SoCamera::setStereoAdjustment", "the adjustment is not a number; it stays %g",
                       stereoAdjustment);
    return;
  }
  stereoAdjustment = adjustment;
}

void
SoCamera::setBalanceAdjustment(const float balance)
{
  if (!std::isfinite(balance)) {
    SoDebugError::post("SoCamera::setBalanceAdjustment", "the balance is not a number; it stays %g",
                       balanceAdjustment);
    return;
  }
  balanceAdjustment = balance;
}

// Half the eye separation, along the camera's own x axis: an adjustment of 0.1 gives -0.05 for the
// left eye and 0.05 for the right.
float
SoCamera::eyeOffset() const
{
  switch (stereoMode) {
  case LEFT_VIEW: return -0.5f * stereoAdjustment;
  case RIGHT_VIEW: return 0.5f * stereoAdjustment;
  default: return 0.0f;
  }
}

// Takes camera space to the space the position field is given in. The rotation comes first; the
// other order would swing the position around the origin.
SbMatrix
SoCamera::cameraFrame() const
{
  SbMatrix frame;
  frame.setRotate(orientation.getValue());
  SbMatrix move;
  move.setTranslate(position.getValue());
  return frame.multRight(move);
}

// The camera looks along its local -z, so local +z, once rotated, points from the scene back to
// the camera.
SbVec3f
SoCamera::backAxis() const
{
  SbVec3f back;
  orientation.getValue().multVec(SbVec3f(0.0f, 0.0f, 1.0f), back);
  return back;
}

// An argument of exactly 0 means the aspectRatio field. A negative or NaN argument does not fall
// back to the field; it ends at 1 like an unusable field.
float
SoCamera::chooseAspectRatio(const float useAspectRatio, const char * source) const
{
  const float aspect = useAspectRatio != 0.0f ? useAspectRatio : aspectRatio.getValue();
  if (isPositive(aspect)) return aspect;
  SoDebugError::postWarning(source, "aspect ratio %g is not positive; 1 is used", aspect);
  return 1.0f;
}

// The far distance is settled first because the near fallback is a fraction of it. With far 10, a
// near distance of 0 or of 12 becomes 0.01.
void
SoCamera::getDepths(float & nearval, float & farval, const char * source) const
{
  nearval = nearDistance.getValue();
  farval = farDistance.getValue();
  if (!isPositive(farval)) {
    SoDebugError::postWarning(source, "far distance %g is not positive; 10 is used", farval);
    farval = 10.0f;
  }
  if (!isPositive(nearval) || !(nearval < farval)) {
    SoDebugError::postWarning(source, "near distance %g does not lie between 0 and the far distance %g; %g is used",
                              nearval, farval, kMinimumNearFraction * farval);
    nearval = kMinimumNearFraction * farval;
  }
}

SbViewVolume
SoCamera::makeViewVolume(const SbViewVolume::ProjectionType type, float left, float right, const float bottom,
                         const float top, const float nearval, const float farval) const
{
  // Each eye looks parallel to the camera's axis through a rectangle shifted
  // against the eye, so that both eyes see the same rectangle at the
  // zero-parallax distance. Parallel rays meet nowhere: an orthographic eye
  // keeps the rectangle where it is.
  const float eye = eyeOffset();
  // Worked example for the right eye with the default fields, adjustment 0.1 and balance 1: the
  // eye is at 0.05, the zero-parallax distance is 5 and near is 1, so the shift is 0.01. A left
  // edge of -0.5 becomes -0.51, and at distance 5 it lies at -2.55 + 0.05 = -2.5, just where the
  // unshifted camera has it. If the distance is not positive the shift stays 0.
  const float zeroParallax = focalDistance.getValue() * balanceAdjustment;
  float shift = 0.0f;
  if (type == SbViewVolume::ORTHOGRAPHIC)
    shift = eye;
  else if (isPositive(zeroParallax))
    shift = eye * nearval / zeroParallax;
  left -= shift;
  right -= shift;

  SbViewVolume volume;
  if (type == SbViewVolume::ORTHOGRAPHIC)
    volume.ortho(left, right, bottom, top, nearval, farval);
  else
    volume.frustum(left, right, bottom, top, nearval, farval);
  // The eye moves while the volume is still in camera space, where x is the sideways axis; after
  // the transform below, the offset would ignore the orientation.
  if (eye != 0.0f) volume.translateCamera(SbVec3f(eye, 0.0f, 0.0f));
  volume.transform(cameraFrame());
  return volume;
}

SoCamera::ViewportMapping
SoCamera::usableMapping() const
{
  const int mapping = viewportMapping.getValue();
  // The range test relies on CROP_VIEWPORT_FILL_FRAME being the lowest mapping value and
  // LEAVE_ALONE the highest, with no gaps.
  if (mapping >= CROP_VIEWPORT_FILL_FRAME && mapping <= LEAVE_ALONE) return ViewportMapping(mapping);
  SoDebugError::postWarning("SoCamera::doAction", "unknown viewport mapping %d; ADJUST_CAMERA is used", mapping);
  return ADJUST_CAMERA;
}

// Returns the largest centred part of the viewport that has the given aspect ratio. An 800 by 400
// viewport at aspect 1 is wider than needed, so the width drops to 400 and the origin moves right
// by 200; a 400 by 800 one at aspect 2 becomes 400 by 200, moved up by 300.
SbViewportRegion
SoCamera::cropViewport(const SbViewportRegion & viewport, const float aspect)
{
  const SbVec2s origin = viewport.getViewportOriginPixels();
  const SbVec2s size = viewport.getViewportSizePixels();
  float width = size[0];
  float height = size[1];
  if (viewport.getViewportAspectRatio() > aspect)
    width = height * aspect;
  else
    height = width / aspect;
  // At least one pixel remains each way, however extreme the aspect ratio.
  const short croppedWidth = short(std::max(1.0f, std::round(width)));
  const short croppedHeight = short(std::max(1.0f, std::round(height)));
  SbViewportRegion cropped(viewport);
  cropped.setViewportPixels(short(origin[0] + (size[0] - croppedWidth) / 2),
                            short(origin[1] + (size[1] - croppedHeight) / 2), croppedWidth, croppedHeight);
  return cropped;
}

SbBool
SoCamera::crops(const ViewportMapping mapping)
{
  return mapping == CROP_VIEWPORT_FILL_FRAME || mapping == CROP_VIEWPORT_LINE_FRAME ||
         mapping == CROP_VIEWPORT_NO_FRAME;
}

SbViewportRegion
SoCamera::getViewportBounds(const SbViewportRegion & region) const
{
  if (!crops(usableMapping())) return region;
  return cropViewport(region, chooseAspectRatio(0.0f, "SoCamera::getViewportBounds"));
}

// Besides returning the aspect ratio for the volume, this replaces the viewport in the state when
// the mapping crops. LEAVE_ALONE uses the camera's own ratio with the viewport untouched, so the
// picture is stretched if the two differ.
float
SoCamera::traversalAspect(SoState * state, const ViewportMapping mapping)
{
  const SbViewportRegion & viewport = SoViewportRegionElement::get(state);
  if (mapping == ADJUST_CAMERA) return viewport.getViewportAspectRatio();
  const float aspect = chooseAspectRatio(0.0f, "SoCamera::doAction");
  // Cropping: the cropped part becomes the viewport for what follows.
  if (crops(mapping)) SoViewportRegionElement::set(state, cropViewport(viewport, aspect));
  return aspect;
}

void
SoCamera::doAction(SoAction * action)
{
  SoState * state = action->getState();
  const ViewportMapping mapping = usableMapping();
  const float aspect = traversalAspect(state, mapping);
  SbViewVolume volume = getViewVolume(aspect);
  // A viewport taller than wide would cut the sides off: the camera's
  // height then covers the width and the height grows instead.
  if (mapping == ADJUST_CAMERA && aspect < 1.0f) volume.scale(1.0f / aspect);

  SbMatrix affine;
  SbMatrix projection;
  // The matrices are taken before the model matrix is applied to the volume, since the viewing
  // matrix below brings in the model's inverse itself: world to the camera's local space, then to
  // the eye. Taken afterwards, they would count the model matrix twice.
  volume.getMatrices(affine, projection);
  const SbMatrix & model = SoModelMatrixElement::get(state);
  // From here on the volume is in world space, which is how the view volume and cull elements
  // receive it.
  volume.transform(model);

  SoViewVolumeElement::set(state, this, volume);
  SoViewingMatrixElement::set(state, this, model.inverse().multRight(affine));
  SoProjectionMatrixElement::set(state, this, projection);
  SoFocalDistanceElement::set(state, this, focalDistance.getValue());
  SoCullElement::setViewVolume(state, volume);
}

void
SoCamera::GLRender(SoGLRenderAction * action)
{
  SoState * state = action->getState();
  // Copied by value before doAction, which may put the cropped viewport in its place.
  const SbViewportRegion whole = SoViewportRegionElement::get(state);
  doAction(action);
  // The raw field is enough here: an unknown value matches neither mapping and draws no frame.
  const int mapping = viewportMapping.getValue();
  if (mapping == CROP_VIEWPORT_FILL_FRAME || mapping == CROP_VIEWPORT_LINE_FRAME)
    drawFrame(whole, SoViewportRegionElement::get(state), mapping == CROP_VIEWPORT_FILL_FRAME);
}

void
SoCamera::drawFrame(const SbViewportRegion & whole, const SbViewportRegion & cropped, const SbBool fill)
{
  // Drawn in the pixels of the whole viewport, beside the scene's state:
  // everything changed here is restored, so the elements' view of GL holds.
  const SbVec2s origin = whole.getViewportOriginPixels();
  const SbVec2s size = whole.getViewportSizePixels();
  // Relative to the whole viewport's corner, to match the projection below, in which one unit is
  // one pixel and the corner is (0, 0).
  const SbVec2s inOrigin = cropped.getViewportOriginPixels() - origin;
  const SbVec2s inSize = cropped.getViewportSizePixels();
  glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_VIEWPORT_BIT | GL_LINE_BIT | GL_POLYGON_BIT);
  glDisable(GL_LIGHTING);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  glLineWidth(1.0f);
  glViewport(origin[0], origin[1], size[0], size[1]);
  // glPushAttrib does not save matrices, so each stack is pushed by hand. The matrix mode is not
  // among the saved bits either; the function leaves it at GL_MODELVIEW.
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(0.0, size[0], 0.0, size[1], -1.0, 1.0);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glColor3f(0.5f, 0.5f, 0.5f);
  const float left = inOrigin[0];
  const float bottom = inOrigin[1];
  const float right = left + inSize[0];
  const float top = bottom + inSize[1];
  if (fill) {
    // The parts of the viewport the cropped view leaves uncovered.
    glRectf(0.0f, 0.0f, left, float(size[1]));
    // For a 400 by 400 view centred in 800 by 400, the side strips cover x 0 to 200 and 600 to
    // 800, and the two strips below and above have no height.
    glRectf(right, 0.0f, float(size[0]), float(size[1]));
    glRectf(left, 0.0f, right, bottom);
    glRectf(left, top, right, float(size[1]));
  } else {
    // Half a pixel outwards puts the line on the centres of the pixels just outside the view, so
    // it covers none of the scene. Where the view reaches the viewport's edge, that side lies
    // outside the projection and is clipped.
    glBegin(GL_LINE_LOOP);
    glVertex2f(left - 0.5f, bottom - 0.5f);
    glVertex2f(right + 0.5f, bottom - 0.5f);
    glVertex2f(right + 0.5f, top + 0.5f);
    glVertex2f(left - 0.5f, top + 0.5f);
    glEnd();
  }
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopAttrib();
}

void
SoCamera::callback(SoCallbackAction * action)
{
  doAction(action);
}

void
SoCamera::getBoundingBox(SoGetBoundingBoxAction * action)
{
  doAction(action);
}

void
SoCamera::handleEvent(SoHandleEventAction * action)
{
  doAction(action);
}

void
SoCamera::pick(SoPickAction * action)
{
  doAction(action);
}

void
SoCamera::rayPick(SoRayPickAction * action)
{
  doAction(action);
  // The ray depends on the view volume, so doAction has to come first.
  action->computeWorldSpaceRay();
}

void
SoCamera::getPrimitiveCount(SoGetPrimitiveCountAction * action)
{
  doAction(action);
}

void
SoCamera::audioRender(SoAudioRenderAction * action)
{
  doAction(action);
}

void
SoCamera::viewAll(SoNode * sceneRoot, const SbViewportRegion & viewport, const float slack)
{
  if (!sceneRoot) {
    SoDebugError::post("SoCamera::viewAll", "no scene to view; the camera stays as it is");
    return;
  }
  SoGetBoundingBoxAction action(viewport);
  action.apply(sceneRoot);
  viewBox(action.getBoundingBox(), viewport, slack, "SoCamera::viewAll");
}

void
SoCamera::viewAll(SoPath * path, const SbViewportRegion & viewport, const float slack)
{
  if (!path) {
    SoDebugError::post("SoCamera::viewAll", "no path to view; the camera stays as it is");
    return;
  }
  SoGetBoundingBoxAction action(viewport);
  action.apply(path);
  viewBox(action.getBoundingBox(), viewport, slack, "SoCamera::viewAll");
}

// Leaves the camera alone for an empty box. With ADJUST_CAMERA a 400 by 800 viewport counts as
// aspect 1, not 0.5, because doAction later scales the volume by 2 to cover the narrow width;
// passing 0.5 would allow for it twice.
void
SoCamera::viewBox(const SbBox3f & box, const SbViewportRegion & viewport, float slack, const char * source)
{
  if (box.isEmpty()) return;
  if (!isPositive(slack)) {
    SoDebugError::postWarning(source, "slack %g is not positive; 1 is used", slack);
    slack = 1.0f;
  }
  // Adjusting the camera keeps its height on the viewport's narrower side;
  // every other mapping draws the camera's own shape.
  const float aspect = viewportMapping.getValue() == ADJUST_CAMERA ? std::max(1.0f, viewport.getViewportAspectRatio())
                                                                    : chooseAspectRatio(0.0f, source);
  viewBoundingBox(box, aspect, slack);
}

// Half the box's diagonal, the radius of the sphere around it: sides 2, 2 and 1 give a diagonal of
// 3 and a radius of 1.5. A box that is a single point gives 1, so that callers have a size to work
// with.
float
SoCamera::boundingRadius(const SbBox3f & box)
{
  SbVec3f min, max;
  box.getBounds(min, max);
  const float radius = 0.5f * (max - min).length();
  return isPositive(radius) ? radius : 1.0f;
}

// Keeps the orientation and backs away from the centre along the view axis, with the focal point
// on the centre and the depth range just enclosing the sphere. Radius 1 at distance 3 gives near 2
// and far 4; at distance 1 near would be 0, so it becomes 0.002, a thousandth of far.
void
SoCamera::placeAround(const SbVec3f & centre, const float radius, const float distance)
{
  position.setValue(centre + backAxis() * distance);
  focalDistance.setValue(distance);
  const float farval = distance + radius;
  farDistance.setValue(farval);
  nearDistance.setValue(std::max(distance - radius, kMinimumNearFraction * farval));
}

// None of the fields added here is a height, so the base class ignores the factor.
void
SoCamera::scaleHeight(float)
{
}

void
SoCamera::pointAt(const SbVec3f & target)
{
  pointAt(target, SbVec3f(0.0f, 1.0f, 0.0f));
}

void
SoCamera::pointAt(const SbVec3f & target, const SbVec3f & up)
{
  SbVec3f back = position.getValue() - target;
  // normalize returns the former length, so 0 means there is no direction to look in.
  if (back.normalize() == 0.0f) {
    SoDebugError::postWarning("SoCamera::pointAt", "the target is the camera's position; the orientation stays");
    return;
  }
  // The rows of the orientation matrix are the camera's axes: x level with
  // up, y as close to up as the view direction leaves it, z back.
  SbVec3f side = up.cross(back);
  // No sideways axis exists when up is parallel to the view direction or zero. The camera then
  // takes the rotation that turns -z onto the view direction, and up plays no part.
  if (side.normalize() == 0.0f) {
    orientation.setValue(SbRotation(SbVec3f(0.0f, 0.0f, -1.0f), -back));
    return;
  }
  // Both vectors are unit length and perpendicular, so their cross product needs no normalizing.
  // From (0, 0, 1) towards the origin with up (0, 1, 0), side is (1, 0, 0) and this is (0, 1, 0),
  // which makes the identity rotation.
  const SbVec3f cameraUp = back.cross(side);
  orientation.setValue(SbRotation(SbMatrix(side[0], side[1], side[2], 0.0f, cameraUp[0], cameraUp[1], cameraUp[2],
                                           0.0f, back[0], back[1], back[2], 0.0f, 0.0f, 0.0f, 0.0f, 1.0f)));
}
