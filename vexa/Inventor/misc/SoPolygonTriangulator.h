#ifndef VEXA_SOPOLYGONTRIANGULATOR_H
#define VEXA_SOPOLYGONTRIANGULATOR_H

#include <Inventor/SbVec3f.h>

#include <vector>

// Cuts a simple polygon, convex or not, into triangles by clipping ears in
// the plane the polygon faces most. Triangles keep the polygon's winding.
// Polygons too large to clip in bounded time, and what is left when no ear
// can be found (self-intersecting or degenerate outlines), are cut as fans.
class VEXA_DLL_API SoPolygonTriangulator {
public:
  SoPolygonTriangulator() = delete;

  // Appends n - 2 triangles as corner numbers 0..n-1, three per triangle.
  static void triangulate(const SbVec3f * points, int n, std::vector<int> & triangles);

  // Above this many corners a polygon is cut as a fan.
  enum { MAX_CLIPPED_CORNERS = 512 };
};

#endif
