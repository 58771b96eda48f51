#ifndef VEXA_SBCYLINDERPROJECTOR_H
#define VEXA_SBCYLINDERPROJECTOR_H

#include <Inventor/SbCylinder.h>
#include <Inventor/SbRotation.h>
#include <Inventor/projectors/SbProjector.h>

// The base of projectors onto a cylinder, whose rotations turn about the
// cylinder's axis. The front is the half of the cylinder towards the eye;
// with setFront(FALSE) the projectors work on the other half, as a mirror.
class VEXA_DLL_API SbCylinderProjector : public SbProjector {
  typedef SbProjector inherited;

public:
  SbVec3f project(const SbVec2f & point) override = 0;
  // The rotation from the last point to the projection of point.
  SbRotation projectAndGetRotation(const SbVec2f & point);
  // Turns about the axis direction by the difference of the points'
  // angles about the axis.
  virtual SbRotation getRotation(const SbVec3f & point1, const SbVec3f & point2);

  void setCylinder(const SbCylinder & cyl) { cylinder = cyl; }
  const SbCylinder & getCylinder() const { return cylinder; }
  void setOrientToEye(const SbBool orient) { orientToEye = orient; }
  SbBool isOrientToEye() const { return orientToEye; }
  void setFront(const SbBool isFront) { intersectFront = isFront; }
  SbBool isFront() const { return intersectFront; }
  // TRUE when point lies on the eye's side of the plane that holds the axis
  // and faces the eye.
  SbBool isPointInFront(const SbVec3f & point) const;

protected:
  SbCylinderProjector(const SbBool orient);
  SbCylinderProjector(const SbCylinder & cyl, const SbBool orient);

  // Working-space axes about the cylinder: along its axis, towards the
  // half worked on (the eye's side of it, or the other side), and across,
  // so that turning ref by a quarter turn about axis gives side.
  struct Frame {
    SbVec3f origin;
    SbVec3f axis;
    SbVec3f ref;
    SbVec3f side;
    // The eye looks along the axis: there is no side facing it.
    SbBool alongAxis;
  };
  Frame getFrame() const;
  // The angle of point about the axis, 0 at ref, positive towards side.
  static float angleAbout(const Frame & frame, const SbVec3f & point);
  // The pick line's hit on the half worked on, if any.
  SbBool intersectCylinder(const SbLine & line, SbVec3f & hit) const;
  // Where the line meets the plane through the axis point across the axis.
  SbBool intersectAcrossAxis(const Frame & frame, const SbLine & line, SbVec3f & hit) const;

  SbCylinder cylinder;
  SbBool orientToEye;
  SbBool intersectFront = TRUE;
};

#endif
