#ifndef VEXA_SBPROJECTOR_H
#define VEXA_SBPROJECTOR_H

#include <Inventor/SbLine.h>
#include <Inventor/SbMatrix.h>
#include <Inventor/SbVec2f.h>
#include <Inventor/SbVec3f.h>
#include <Inventor/SbViewVolume.h>

// Maps a point of the viewport (normalised, 0..1 from the lower left) onto
// a surface in three dimensions: the line the view volume sees through the
// point meets the surface. The view volume is in world space; surfaces and
// results are in working space, which the working-space matrix takes to
// world space (the identity by default). Each projection becomes the last
// point; a line that meets no surface gives the last point again.
class VEXA_DLL_API SbProjector {
public:
  virtual ~SbProjector();

  virtual SbVec3f project(const SbVec2f & point) = 0;

  virtual void setViewVolume(const SbViewVolume & vol);
  const SbViewVolume & getViewVolume() const { return viewVol; }
  virtual void setWorkingSpace(const SbMatrix & space);
  const SbMatrix & getWorkingSpace() const { return workingToWorld; }

  // A new projector of the same class with every setting of this one.
  virtual SbProjector * copy() const = 0;

protected:
  SbProjector();
  SbProjector(const SbProjector &) = default;
  SbProjector & operator=(const SbProjector &) = default;

  // The line through point, in working space.
  SbLine getWorkingLine(const SbVec2f & point) const;
  // The unit direction from a working-space point towards the eye: to the
  // eye point in a perspective view, against the projection direction in
  // an orthographic one.
  SbVec3f getEyeDirection(const SbVec3f & workingPoint) const;
  // The motion from the projection of point1 to that of point2, and from
  // the last point to the projection of point.
  SbVec3f projectedMotion(const SbVec2f & point1, const SbVec2f & point2);
  SbVec3f projectedMotion(const SbVec2f & point);

  SbViewVolume viewVol;
  SbMatrix workingToWorld;
  SbMatrix worldToWorking;
  SbVec3f lastPoint{0.0f, 0.0f, 0.0f};
};

#endif
