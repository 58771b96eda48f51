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
  // coordinates are laid over the box of the points the corners use (see
  // getTexCoord).
  void setTextureCoordinates(const SoMultiTextureCoordinateElement * element) { texture = element; }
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

  // For a layout kept from one pick to the next: the triangles of every
  // face with their points copied, so that a pick walks one flat array.
  // The copy is as old as the coordinates it was made from; whoever keeps
  // the layout lays it out again when they change.
  void keepTriangles();
  SbBool hasKeptTriangles() const { return trianglesKept; }
  // Three points per triangle, and the index in getRuns of the face each
  // triangle belongs to, in run order.
  const std::vector<SbVec3f> & getKeptTrianglePoints() const { return trianglePoints; }
  const std::vector<int32_t> & getKeptTriangleRuns() const { return triangleRuns; }
  // The box of the kept points: empty without triangles.
  const SbBox3f & getKeptBox() const { return keptBox; }
  // The boxes of consecutive blocks of kept triangles, trianglesPerBlock
  // each (the last one may hold fewer): neighbouring faces tend to lie
  // together, so a ray misses most blocks.
  enum { trianglesPerBlock = 32 };
  const std::vector<SbBox3f> & getKeptBlockBoxes() const { return blockBoxes; }

private:
  SbVec4f getDefaultTexCoord(const SbVec3f & point) const;
  // Lays the default coordinates over the corners' box, once.
  void layDefaultTexture() const;

  std::vector<SoVertexCorner> corners;
  std::vector<Run> runs;
  const SoCoordinateElement * coords = nullptr;
  const SbVec3f * normals = nullptr;
  int32_t numNormals = 0;
  const SoMultiTextureCoordinateElement * texture = nullptr;
  // The default texture coordinates: s and t are (point - origin)[axis]
  // times scale; scale 0 when there is no box to lay them over. Laid out
  // at the first look-up, when the corners are all there.
  mutable SbBool textureLaid = FALSE;
  mutable SbVec3f textureOrigin;
  mutable int sAxis = 0;
  mutable int tAxis = 1;
  mutable float textureScale = 0.0f;
  SbBool trianglesKept = FALSE;
  std::vector<SbVec3f> trianglePoints;
  std::vector<int32_t> triangleRuns;
  SbBox3f keptBox;
  std::vector<SbBox3f> blockBoxes;
};

#endif
