/*
 * Turns the children towards the viewer anew on each traversal. traverseChildren gets the rotation
 * from computeTurn, puts it into the model matrix and then lets the base class visit the children.
 * computeTurn brings the viewer into the node's own space and either turns about the given axis
 * or, when that is zero, leaves the work to faceViewer. Nothing is stored in the node, and a view
 * that fixes no direction gives the identity.
 */
#include <Inventor/VRMLnodes/SoVRMLBillboard.h>

#include <Inventor/SbMatrix.h>
#include <Inventor/SbViewVolume.h>
#include <Inventor/actions/SoAction.h>
#include <Inventor/elements/SoModelMatrixElement.h>
#include <Inventor/elements/SoViewVolumeElement.h>
#include <Inventor/misc/SoState.h>
#include <cmath>

SO_NODE_SOURCE(SoVRMLBillboard)

void
SoVRMLBillboard::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoVRMLBillboard, SoVRMLParent, "VRMLParent");
}

SoVRMLBillboard::SoVRMLBillboard()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoVRMLBillboard);
  SO_VRMLNODE_ADD_EVENT_IN(addChildren);
  SO_VRMLNODE_ADD_EVENT_IN(removeChildren);
  SO_VRMLNODE_ADD_EMPTY_MFIELD(children, SoField::EXPOSED_FIELD);
  SO_VRMLNODE_ADD_EXPOSED_FIELD(axisOfRotation, (0.0f, 1.0f, 0.0f));
  SO_VRMLNODE_ADD_FIELD(bboxCenter, (0.0f, 0.0f, 0.0f));
  SO_VRMLNODE_ADD_FIELD(bboxSize, (-1.0f, -1.0f, -1.0f));
  setChildrenField(&children);
}

SoVRMLBillboard::~SoVRMLBillboard() = default;

namespace {

// Vectors shorter than this count as zero, as they give no usable direction.
const float tiny = 1e-6f;

// v without its part along the unit axis.
SbVec3f
perpendicular(const SbVec3f & v, const SbVec3f & axis)
{
  // The axis must have length 1: (1,2,3) with axis (0,1,0) gives (1,0,3).
  return v - axis * v.dot(axis);
}

// +z to towardViewer and +y to up (made perpendicular to it).
SbRotation
faceViewer(SbVec3f towardViewer, SbVec3f up)
{
  towardViewer.normalize();
  up = perpendicular(up, towardViewer);
  // Up lies along the line of sight, so nothing fixes the roll.
  if (up.length() < tiny) return SbRotation::identity();
  up.normalize();
  // Both are unit length and perpendicular here, so x needs no normalizing, and y cross z keeps
  // the frame right-handed.
  const SbVec3f x = up.cross(towardViewer);
  // Vectors are rows in this library, so each row is where one of the axes ends up.
  const SbMatrix turn(x[0], x[1], x[2], 0.0f, up[0], up[1], up[2], 0.0f, towardViewer[0], towardViewer[1],
                      towardViewer[2], 0.0f, 0.0f, 0.0f, 0.0f, 1.0f);
  return SbRotation(turn);
}

} // namespace

SbRotation
SoVRMLBillboard::computeTurn(SoState * state) const
{
  if (!state->isElementEnabled(SoViewVolumeElement::getClassStackIndex())) return SbRotation::identity();
  const SbViewVolume & volume = SoViewVolumeElement::get(state);
  const SbMatrix toLocal = SoModelMatrixElement::get(state).inverse();
  SbVec3f toViewer;
  // In perspective the viewer is a point, and its local position is also the direction from the
  // local origin. A parallel view has only a direction, reversed here to point back at the viewer.
  if (volume.getProjectionType() == SbViewVolume::PERSPECTIVE)
    toLocal.multVecMatrix(volume.getProjectionPoint(), toViewer);
  else
    toLocal.multDirMatrix(-volume.getProjectionDirection(), toViewer);
  SbVec3f axis = axisOfRotation.getValue();
  if (axis.length() < tiny) {
    SbVec3f up;
    toLocal.multDirMatrix(volume.getViewUp(), up);
    return toViewer.length() < tiny ? SbRotation::identity() : faceViewer(toViewer, up);
  }
  axis.normalize();
  const SbVec3f wanted = perpendicular(toViewer, axis);
  const SbVec3f front = perpendicular(SbVec3f(0.0f, 0.0f, 1.0f), axis);
  // The viewer is on the axis, or the axis runs along z: no turn about it helps.
  if (wanted.length() < tiny || front.length() < tiny) return SbRotation::identity();
  // Signed angle about the axis; the length of wanted cancels out. With axis (0,1,0) and the
  // viewer at (5,3,0), wanted is (5,0,0), so atan2(5, 0) gives a quarter turn from +z to +x.
  const float angle = std::atan2(front.cross(wanted).dot(axis), front.dot(wanted));
  return SbRotation(axis, angle);
}

void
SoVRMLBillboard::traverseChildren(SoAction * action)
{
  SoState * state = action->getState();
  const SbRotation turn = computeTurn(state);
  // The tolerance of 0 skips only an exact identity, so small turns still count. The rotation has
  // to be in the state before the children are visited.
  if (!turn.equals(SbRotation::identity(), 0.0f)) SoModelMatrixElement::rotateBy(state, this, turn);
  inherited::traverseChildren(action);
}
