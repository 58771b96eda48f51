#ifndef VEXA_SORAYPICKACTION_H
#define VEXA_SORAYPICKACTION_H

#include <Inventor/SbBox3f.h>
#include <Inventor/SbLine.h>
#include <Inventor/SbMatrix.h>
#include <Inventor/SbVec2f.h>
#include <Inventor/SbVec2s.h>
#include <Inventor/SbVec3f.h>
#include <Inventor/SbViewVolume.h>
#include <Inventor/SoPickedPointList.h>
#include <Inventor/actions/SoPickAction.h>
#include <Inventor/actions/SoSubAction.h>

#include <vector>

class SoPickedPoint;

// Picks the geometry a ray meets. The ray goes through a viewport point
// (pixels or normalised), into the view volume the cameras of the scene set,
// or is given explicitly in world space. Shapes intersect their primitives
// with it in their object space and report what they hit; the action keeps
// the nearest point, or every point with pick-all, nearest first.
//
// Points and lines are hit within a radius around the ray: in pixels for a
// viewport point, in world units for an explicit ray.
class VEXA_DLL_API SoRayPickAction : public SoPickAction {
  typedef SoPickAction inherited;
  SO_ACTION_HEADER(SoRayPickAction);

public:
  static void initClass();
  explicit SoRayPickAction(const SbViewportRegion & viewportRegion);
  ~SoRayPickAction() override;

  // A point of the viewport, in pixels from its lower left corner.
  void setPoint(const SbVec2s & viewportPoint);
  // A point of the viewport, 0..1 from lower left to upper right.
  void setNormalizedPoint(const SbVec2f & normPoint);
  // A world-space ray; nearDistance and farDistance (along direction, when
  // not negative) bound what it picks. Nothing behind start is picked.
  void setRay(const SbVec3f & start, const SbVec3f & direction, float nearDistance = -1.0f,
              float farDistance = -1.0f);
  // Negative radii are refused with a warning.
  void setRadius(const float radiusInPixels);
  float getRadius() const { return radius; }
  void setPickAll(const SbBool flag) { pickAll = flag; }
  SbBool isPickAll() const { return pickAll; }

  // Nearest first; empty when nothing was hit.
  const SoPickedPointList & getPickedPointList() const { return pickedPoints; }
  // NULL when there is no such point.
  SoPickedPoint * getPickedPoint(const int index = 0) const;

  // For cameras and shapes: the world-space ray from the current view
  // volume (viewport points) or from the explicit ray.
  void computeWorldSpaceRay();
  SbBool hasWorldSpaceRay() const { return worldRayValid; }
  // The object space of the primitives that follow: the model matrix, or
  // the matrix given.
  void setObjectSpace();
  void setObjectSpace(const SbMatrix & objectToWorld);
  // The ray in the current object space.
  const SbLine & getLine() const { return objectLine; }
  // TRUE when an object-space point lies between the near and far bounds.
  SbBool isBetweenPlanes(const SbVec3f & intersection) const;

  // Object-space intersection tests, after setObjectSpace. A triangle's
  // hit gives its barycentric coordinates and whether its front (counter-
  // clockwise side) faces the ray; a segment or a point counts when within
  // the radius, the point being the nearest one of the segment.
  SbBool intersect(const SbVec3f & v0, const SbVec3f & v1, const SbVec3f & v2, SbVec3f & intersection,
                   SbVec3f & barycentric, SbBool & front) const;
  SbBool intersect(const SbVec3f & v0, const SbVec3f & v1, SbVec3f & intersection) const;
  SbBool intersect(const SbVec3f & point) const;
  // TRUE when the ray line passes through the object-space box: a shape
  // whose box it misses has no triangle to hit. The pick radius is not
  // counted, so this culls faces, not lines or points.
  SbBool intersect(const SbBox3f & box) const;
  // Records a hit at an object-space point: a new picked point, owned by
  // the action, for the shape to fill in; NULL when the point is not kept
  // (farther than the one already held in a single pick).
  SoPickedPoint * addIntersection(const SbVec3f & objectSpacePoint, SbBool frontPick = TRUE);

  void apply(SoNode * node) override;
  void apply(SoPath * path) override;
  void apply(const SoPathList & pathList, SbBool obeysRules = FALSE) override;

protected:
  // Computes the world ray once before the traversal, for explicit rays
  // and for scenes whose view volume is set before the action.
  void beginTraversal(SoNode * node) override;

private:
  enum RayKind { VIEWPORT_PIXEL, VIEWPORT_NORMALIZED, WORLD_RAY };

  void clearPickedPoints();
  SbVec2f normalizedPoint() const;
  void computeViewVolumeRay();
  void computeExplicitRay();
  // Distance along the pick direction from the ray's eye.
  float depthOf(const SbVec3f & worldPoint) const;
  // The world-space distance the radius spans at a world point.
  float worldRadiusAt(const SbVec3f & worldPoint) const;
  SbBool withinRadius(const SbVec3f & worldPoint, const SbVec3f & onRay) const;
  // TRUE when the current shape was already hit at that world point.
  SbBool isRepeatedHit(const SbVec3f & worldPoint);

  RayKind rayKind = VIEWPORT_NORMALIZED;
  SbVec2s pixelPoint{0, 0};
  SbVec2f normPoint{0.5f, 0.5f};
  SbVec3f rayStart{0.0f, 0.0f, 0.0f};
  SbVec3f rayDirection{0.0f, 0.0f, -1.0f};
  float rayNear = -1.0f;
  float rayFar = -1.0f;
  float radius = 5.0f;
  SbBool pickAll = FALSE;

  // The world ray and its bounds: depths are measured along depthAxis from
  // depthOrigin (the eye, or the explicit ray's start).
  SbBool worldRayValid = FALSE;
  SbLine worldLine;
  SbVec3f depthOrigin;
  SbVec3f depthAxis;
  float nearDepth = 0.0f;
  float farDepth = 0.0f;
  SbViewVolume worldVolume;
  SbBool viewVolumeRay = TRUE;
  float viewportWidthPixels = 1.0f;

  SbMatrix objectToWorld;
  SbMatrix worldToObject;
  SbLine objectLine;

  SoPickedPointList pickedPoints;
  // The depth of each picked point, in the list's order.
  std::vector<float> depths;
};

#endif
