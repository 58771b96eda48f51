#ifndef VEXA_SBVIEWVOLUME_H
#define VEXA_SBVIEWVOLUME_H

#include <Inventor/SbBasic.h>
#include <Inventor/SbLine.h>
#include <Inventor/SbMatrix.h>
#include <Inventor/SbPlane.h>
#include <Inventor/SbRotation.h>
#include <Inventor/SbVec2f.h>
#include <Inventor/SbVec3f.h>

class SbBox3f;

// The volume a camera sees: a box (orthographic) or a truncated pyramid
// (perspective) given by the eye point, the unit projection direction, the
// near distance, the depth, and three corners of the near rectangle in world
// space. Normalised view coordinates run 0..1 from left to right and bottom
// to top; screen depth runs 0 at the near plane to 1 at the far plane.
// Starts as ortho(-1, 1, -1, 1, 1, 10).
class VEXA_DLL_API SbViewVolume {
public:
  enum ProjectionType { ORTHOGRAPHIC = 0, PERSPECTIVE = 1 };

  SbViewVolume() { ortho(-1.0f, 1.0f, -1.0f, 1.0f, 1.0f, 10.0f); }

  // Camera at the origin looking down -z with +y up, as OpenGL's glOrtho,
  // glFrustum and gluPerspective set it up; fovy in radians.
  void ortho(float left, float right, float bottom, float top, float nearval, float farval);
  void frustum(float left, float right, float bottom, float top, float nearval, float farval);
  void perspective(float fovy, float aspect, float nearval, float farval);

  // affine maps world to camera space, proj camera to clip space, as OpenGL's
  // modelview and projection matrices do (in row-vector form).
  void getMatrices(SbMatrix & affine, SbMatrix & proj) const;
  // affine * proj: world to clip space.
  SbMatrix getMatrix() const;
  SbMatrix getCameraSpaceMatrix() const;

  // The line of sight through a normalised view point, from the near to the far plane.
  void projectPointToLine(const SbVec2f & pt, SbLine & line) const;
  void projectPointToLine(const SbVec2f & pt, SbVec3f & line0, SbVec3f & line1) const;
  // World point to normalised view x, y and screen depth z.
  void projectToScreen(const SbVec3f & src, SbVec3f & dst) const;
  // The size of the box's projection in normalised view coordinates.
  SbVec2f projectBox(const SbBox3f & box) const;

  // The plane at the given distance along the projection direction; its normal points to the eye.
  SbPlane getPlane(float distFromEye) const;
  // The point at the given distance along the line of sight through the centre.
  SbVec3f getSightPoint(float distFromEye) const;
  // The point at the given distance whose projection is the normalised view point.
  SbVec3f getPlanePoint(float distFromEye, const SbVec2f & normPoint) const;
  // The rotation that turns an object's +x to the view's right and +y to its
  // up; with rightAngleOnly, the nearest one made of quarter turns.
  SbRotation getAlignRotation(SbBool rightAngleOnly = FALSE) const;
  // The world length at the depth of worldCenter that spans the fraction
  // normRadius of the view width.
  float getWorldToScreenScale(const SbVec3f & worldCenter, float normRadius) const;

  // The part of the view seen through the normalised rectangle.
  SbViewVolume narrow(float left, float bottom, float right, float top) const;
  // The part between two camera-space depths along zVector(), so near > far;
  // never more than the current depth range.
  SbViewVolume zNarrow(float nearval, float farval) const;
  // Scale the near rectangle about its centre; factors must be positive.
  void scale(float factor);
  void scaleWidth(float ratio);
  void scaleHeight(float ratio);
  void rotateCamera(const SbRotation & q);
  void translateCamera(const SbVec3f & v);
  void transform(const SbMatrix & matrix);
  // The camera-space +z axis, pointing back to the eye.
  SbVec3f zVector() const { return -projDir; }

  ProjectionType getProjectionType() const { return type; }
  const SbVec3f & getProjectionPoint() const { return projPoint; }
  const SbVec3f & getProjectionDirection() const { return projDir; }
  float getNearDist() const { return nearDist; }
  float getWidth() const { return (lrf - llf).length(); }
  float getHeight() const { return (ulf - llf).length(); }
  float getDepth() const { return nearToFar; }
  SbVec3f getViewUp() const;
  // Left, bottom, right, top, near, far, with normals pointing inward.
  void getViewVolumePlanes(SbPlane planes[6]) const;

  SbBool intersect(const SbVec3f & point) const;
  // Conservative: FALSE only when the box lies entirely beyond one boundary plane.
  SbBool intersect(const SbBox3f & box) const;

  // The defining data, public as cameras set it directly.
  ProjectionType type;
  SbVec3f projPoint;
  SbVec3f projDir;
  float nearDist;
  float nearToFar;
  SbVec3f llf;  // lower left of the near rectangle
  SbVec3f lrf;  // lower right
  SbVec3f ulf;  // upper left

private:
  void setNearRectangle(float left, float right, float bottom, float top, float nearval, float farval);
  // The camera frame: right, up and back (= zVector), orthonormal.
  void getCameraAxes(SbVec3f & x, SbVec3f & y, SbVec3f & z) const;
  SbVec3f getNearPoint(const SbVec2f & normPoint) const;
  // Where the ray through a near-plane point reaches the given distance along projDir.
  SbVec3f alongSight(const SbVec3f & nearPoint, float distFromEye) const;
  void scaleNearRectangle(const char * source, float xFactor, float yFactor);
};

#endif
