#ifndef VEXA_SOPICKEDPOINT_H
#define VEXA_SOPICKEDPOINT_H

#include <Inventor/SbMatrix.h>
#include <Inventor/SbVec3f.h>
#include <Inventor/SbVec4f.h>
#include <Inventor/SbViewportRegion.h>

#include <vector>

class SoDetail;
class SoNode;
class SoPath;
class SoState;

// A point where a pick ray met geometry: the point, normal and texture
// coordinates in world space, the material index, and a copy of the path to
// the shape with one detail slot per node of that path. The picked point
// owns its path reference and its details.
//
// The "object" getters answer in the space of a node on the path: the shape
// (NULL) or any node above it, whose matrix is the one in force at that node.
class VEXA_DLL_API SoPickedPoint {
public:
  // Made by the ray-pick action when a shape reports an intersection at
  // objectPoint, in the object space the state holds then.
  SoPickedPoint(const SoPath * path, SoState * state, const SbVec3f & objectPoint);
  SoPickedPoint(const SoPickedPoint & other);
  SoPickedPoint & operator=(const SoPickedPoint &) = delete;
  ~SoPickedPoint();

  SoPickedPoint * copy() const;

  const SbVec3f & getPoint() const { return worldPoint; }
  const SbVec3f & getNormal() const { return worldNormal; }
  const SbVec4f & getTextureCoords() const { return worldTextureCoords; }
  int getMaterialIndex() const { return materialIndex; }
  SoPath * getPath() const { return path; }
  // FALSE for a point on a shape's bounding box.
  SbBool isOnGeometry() const { return onGeometry; }

  // The detail a node left; NULL (the shape) gives the tail's.
  const SoDetail * getDetail(const SoNode * node = nullptr) const;
  SbMatrix getObjectToWorld(const SoNode * node = nullptr) const;
  SbMatrix getWorldToObject(const SoNode * node = nullptr) const;
  SbVec3f getObjectPoint(const SoNode * node = nullptr) const;
  SbVec3f getObjectNormal(const SoNode * node = nullptr) const;
  SbVec4f getObjectTextureCoords(const SoNode * node = nullptr) const;

  // For shapes, in the shape's object space.
  void setObjectNormal(const SbVec3f & normal);
  void setObjectTextureCoords(const SbVec4f & textureCoords);
  void setMaterialIndex(const int index) { materialIndex = index; }
  // Takes ownership of detail, replacing the node's previous one; a node off
  // the path is refused with a message and the detail deleted.
  void setDetail(SoDetail * detail, SoNode * node);
  void setOnGeometry(const SbBool flag) { onGeometry = flag; }

private:
  friend class SoRayPickAction;
  // The ray-pick action knows the object space it intersected in, which
  // need not be the model matrix (setObjectSpace(matrix)).
  void setShapeSpace(const SbMatrix & objectToWorld, const SbVec3f & objectPoint);
  // The index of node on the path (the tail for NULL), or -1.
  int nodeIndex(const SoNode * node, const char * source) const;
  // The object-to-world matrix at that path index.
  SbMatrix matrixAt(const int index) const;

  SoPath * path;
  SbViewportRegion viewport;
  SbMatrix shapeToWorld;
  SbVec3f worldPoint;
  SbVec3f worldNormal{0.0f, 0.0f, 1.0f};
  SbVec4f worldTextureCoords{0.0f, 0.0f, 0.0f, 1.0f};
  int materialIndex = 0;
  SbBool onGeometry = TRUE;
  std::vector<SoDetail *> details;
};

#endif
