#ifndef VEXA_SONORMALGENERATOR_H
#define VEXA_SONORMALGENERATOR_H

#include <Inventor/SbVec3f.h>

#include <vector>

// Computes vertex normals for shapes that come without normals. The shape
// gives its faces as polygons or triangles; generate() then answers one
// normal per vertex, in the order the vertices were given. A vertex takes
// the mean of its own face's normal and the normals of the other faces that
// have a vertex at exactly the same position and meet its face at less than
// the crease angle, each weighted by the face's angle at that corner; a
// crease angle of 0 gives flat faces. A face without area (fewer than three
// distinct points, or all in a line) has no direction of its own: its
// vertices take the mean of the other faces at their positions, or
// getDefaultNormal() when there are none, so no normal is ever NaN.
class VEXA_DLL_API SoNormalGenerator {
public:
  // isCCW: faces are wound counterclockwise seen from the side their normals
  // face; FALSE flips every normal. The vertex count only reserves storage.
  SoNormalGenerator(SbBool isCCW, int approxNumVertices = 16);

  void beginPolygon();
  void polygonVertex(const SbVec3f & point);
  void endPolygon();
  void triangle(const SbVec3f & p0, const SbVec3f & p1, const SbVec3f & p2);

  // Computes the normals of every vertex given so far (an open polygon is
  // closed first). Angles are in radians and clamped into 0..pi. May be
  // called again, for instance with another crease angle.
  void generate(float creaseAngle);

  int getNumNormals() const { return static_cast<int>(normals.size()); }
  // NULL before generate() or when no vertex was given.
  const SbVec3f * getNormals() const;
  // The default normal, with a message, for an index out of range.
  const SbVec3f & getNormal(int index) const;
  void setNormal(int index, const SbVec3f & normal);
  // Truncates or extends the normals; new ones are the default normal.
  void setNumNormals(int num);

  SbBool isCCW() const { return ccw; }
  int getNumVertices() const { return static_cast<int>(vertices.size()); }
  int getNumFaces() const { return static_cast<int>(faceStarts.size()); }
  // The unit normal of a face as given, the default for a face without area.
  const SbVec3f & getFaceNormal(int face) const;
  // (0, 0, 1): what a vertex without any direction of its own gets.
  static const SbVec3f & getDefaultNormal();

private:
  struct PositionFaces;

  void closeOpenPolygon(const char * source);
  void addFace(int start);
  int faceEnd(int face) const;
  SbBool hasArea(int face) const;
  SbVec3f computeFaceNormal(int start, int end) const;
  void generateFlat();
  float cornerAngle(int face, int vertex) const;
  void collectFacesAround(PositionFaces & around) const;
  void generateSmooth(float creaseAngle);
  SbVec3f smoothNormal(int face, const PositionFaces & around, int position, float minCos) const;

  SbBool ccw;
  std::vector<SbVec3f> vertices;
  // The first vertex of each face; a face ends where the next one starts.
  std::vector<int> faceStarts;
  // Unit normals, or zero for a face without area.
  std::vector<SbVec3f> faceNormals;
  int openPolygonStart = -1;
  std::vector<SbVec3f> normals;
};

#endif
