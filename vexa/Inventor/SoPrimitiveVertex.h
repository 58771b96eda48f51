#ifndef VEXA_SOPRIMITIVEVERTEX_H
#define VEXA_SOPRIMITIVEVERTEX_H

#include <Inventor/SbVec2f.h>
#include <Inventor/SbVec3f.h>
#include <Inventor/SbVec4f.h>

class SoDetail;

// One vertex of a generated primitive: where it is, its normal, texture
// coordinates and material index, and the detail of the shape part it
// belongs to. The detail is only pointed at; whoever sets it keeps it alive
// while the vertex is used. Starts at the origin with normal (0, 0, 1),
// texture coordinates (0, 0, 0, 1), material 0 and no detail.
class VEXA_DLL_API SoPrimitiveVertex {
public:
  SoPrimitiveVertex() = default;

  const SbVec3f & getPoint() const { return point; }
  const SbVec3f & getNormal() const { return normal; }
  const SbVec4f & getTextureCoords() const { return textureCoords; }
  int getMaterialIndex() const { return materialIndex; }
  const SoDetail * getDetail() const { return detail; }

  void setPoint(const SbVec3f & newPoint) { point = newPoint; }
  void setNormal(const SbVec3f & newNormal) { normal = newNormal; }
  void setTextureCoords(const SbVec4f & coords) { textureCoords = coords; }
  // Stored as (s, t, 0, 1).
  void setTextureCoords(const SbVec2f & coords);
  void setMaterialIndex(int index) { materialIndex = index; }
  void setDetail(const SoDetail * newDetail) { detail = newDetail; }

private:
  SbVec3f point;
  SbVec3f normal{0.0f, 0.0f, 1.0f};
  SbVec4f textureCoords{0.0f, 0.0f, 0.0f, 1.0f};
  int materialIndex = 0;
  const SoDetail * detail = nullptr;
};

#endif
