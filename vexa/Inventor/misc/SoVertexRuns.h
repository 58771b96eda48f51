#ifndef VEXA_SOVERTEXRUNS_H
#define VEXA_SOVERTEXRUNS_H

#include <Inventor/SbBox3f.h>
#include <Inventor/SbVec3f.h>
#include <Inventor/SbVec4f.h>

#include <cstdint>
#include <vector>

class SoCoordinateElement;
class SoMultiTextureCoordinateElement;

// One vertex of a shape: which coordinate, normal, material and texture
// coordinate it takes.
struct SoVertexCorner {
  int32_t coord = 0;
  int32_t normal = 0;
  int32_t material = 0;
  int32_t texCoord = 0;
};

// A vertex shape laid out for drawing and primitive generation: runs of
// corners (faces, polylines, points), the arrays the corners index
// and how the attributes vary. The shapes lay themselves out from their
// fields and the state; the drawing, the primitives and the counts all
// read the same layout, so they cannot disagree.
class VEXA_DLL_API SoVertexRuns {
public:
  enum Kind { FACE, POLYLINE, POINTS };
  // part and face are the detail indices of the run's first primitive:
  // polylines count their segments as faces.
  struct Run {
    Kind kind;
    int32_t first;
    int32_t count;
    int32_t part;
    int32_t face;
  };

  void beginRun(Kind kind, int32_t part, int32_t face);
  void addCorner(const SoVertexCorner & corner) { corners.push_back(corner); }
  // Drops the run when it has no corners.
  void endRun();
  int32_t getNumCornersInRun() const;

  const SoVertexCorner * getCorners(const Run & run) const { return corners.data() + run.first; }
  const std::vector<Run> & getRuns() const { return runs; }
  int getNumCorners() const { return static_cast<int>(corners.size()); }

  // The coordinates the corners index; without them every point is the
  // origin.
  void setCoordinates(const SoCoordinateElement * coordinates) { coords = coordinates; }
  // NULL: no normals (lines and points are then drawn unlit).
  void setNormals(int32_t num, const SbVec3f * array);
  // The texture coordinates of unit 0; without explicit ones or a function,
  // coordinates are laid over the box (see getTexCoord).
  void setTextureCoordinates(const SoMultiTextureCoordinateElement * element) { texture = element; }
  void setDefaultTextureBox(const SbBox3f & box);
  // Room for num corners.
  void reserve(int num) { corners.reserve(num > 0 ? static_cast<size_t>(num) : 0u); }

  SbBool hasNormals() const { return normals != nullptr; }
  const SbVec3f & getPoint(const SoVertexCorner & corner) const;
  // (0, 0, 1) for an index outside the normals.
  const SbVec3f & getNormal(const SoVertexCorner & corner) const;
  // The default coordinates map the box's longest side onto s 0..1 and
  // its second longest onto t at the same scale.
  SbVec4f getTexCoord(const SoVertexCorner & corner, const SbVec3f & point, const SbVec3f & normal) const;

  // Whether colours (normals) change from vertex to vertex.
  SbBool materialsVary = FALSE;
  SbBool normalsVary = FALSE;
  // Faces may be concave: they are cut into triangles, not fans.
  SbBool concaveFaces = FALSE;

  // The corners of a face as triangles, three per triangle: a fan for
  // convex faces, else cut by SoPolygonTriangulator.
  void getFaceTriangles(const Run & run, std::vector<int> & triangles) const;

private:
  SbVec4f getDefaultTexCoord(const SbVec3f & point) const;

  std::vector<SoVertexCorner> corners;
  std::vector<Run> runs;
  const SoCoordinateElement * coords = nullptr;
  const SbVec3f * normals = nullptr;
  int32_t numNormals = 0;
  const SoMultiTextureCoordinateElement * texture = nullptr;
  // The default texture coordinates: s and t are (point - origin)[axis]
  // times scale; scale 0 when there is no box to lay them over.
  SbVec3f textureOrigin;
  int sAxis = 0;
  int tAxis = 1;
  float textureScale = 0.0f;
};

#endif
