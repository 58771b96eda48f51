/*
 * Stores a pick hit in world space and converts it back to the object space of a node on request.
 * The constructor copies the path and takes the matrix and viewport from the traversal state, so
 * later queries do not need that state. Object-space getters find the node's index on the path,
 * get the matrix there and apply its inverse to the world values. Setters go the other way through
 * the shape's matrix, so a change of shape space has to come before the normal is set.
 */
#include <Inventor/SoPickedPoint.h>

#include <Inventor/SoPath.h>
#include <Inventor/actions/SoGetMatrixAction.h>
#include <Inventor/details/SoDetail.h>
#include <Inventor/elements/SoModelMatrixElement.h>
#include <Inventor/elements/SoViewportRegionElement.h>
#include <Inventor/errors/SoDebugError.h>

namespace {

// Normals go through the inverse transpose, so that they stay
// perpendicular to surfaces under non-uniform scaling.
SbVec3f
transformNormal(const SbMatrix & pointMatrix, const SbVec3f & normal)
{
  // Scaling by (2, 1, 1) turns normal (1, 1, 0) into (0.5, 1, 0), about (0.447, 0.894, 0) after
  // normalizing. The caller passes the matrix that moves points in the wanted direction.
  SbVec3f result;
  pointMatrix.inverse().transpose().multDirMatrix(normal, result);
  result.normalize();
  return result;
}

} // namespace

SoPickedPoint::SoPickedPoint(const SoPath * pickPath, SoState * state, const SbVec3f & objectPoint)
    : path(pickPath->copy()), viewport(SoViewportRegionElement::get(state)),
      shapeToWorld(SoModelMatrixElement::get(state))
{
  // The copy arrives unreferenced; this reference is the one the destructor gives back.
  path->ref();
  shapeToWorld.multVecMatrix(objectPoint, worldPoint);
  // Slots run parallel to the path's nodes, and null means that the node left no detail.
  details.assign(static_cast<size_t>(path->getFullLength()), nullptr);
}

// The path is shared through another reference, while details are copied one by one because each
// picked point deletes its own. Empty slots are copied too, to keep slot and node indices aligned.
SoPickedPoint::SoPickedPoint(const SoPickedPoint & other)
    : path(other.path), viewport(other.viewport), shapeToWorld(other.shapeToWorld), worldPoint(other.worldPoint),
      worldNormal(other.worldNormal), worldTextureCoords(other.worldTextureCoords),
      materialIndex(other.materialIndex), onGeometry(other.onGeometry)
{
  path->ref();
  details.reserve(other.details.size());
  for (const SoDetail * detail : other.details) details.push_back(detail ? detail->copy() : nullptr);
}

SoPickedPoint::~SoPickedPoint()
{
  for (SoDetail * detail : details) delete detail;
  path->unref();
}

SoPickedPoint *
SoPickedPoint::copy() const
{
  return new SoPickedPoint(*this);
}

void
SoPickedPoint::setShapeSpace(const SbMatrix & objectToWorld, const SbVec3f & objectPoint)
{
  // Matrix and world point change together so that they describe the same space. A normal already
  // stored is not converted again.
  shapeToWorld = objectToWorld;
  shapeToWorld.multVecMatrix(objectPoint, worldPoint);
}

int
SoPickedPoint::nodeIndex(const SoNode * node, const char * source) const
{
  if (!node) return path->getFullLength() - 1;
  const int index = path->findNode(node);
  if (index < 0) SoDebugError::post(source, "the node is not on the picked point's path");
  return index;
}

SbMatrix
SoPickedPoint::matrixAt(const int index) const
{
  // The shape's own matrix is the stored one, which setShapeSpace() may have made different from
  // what a traversal would find.
  if (index < 0 || index == path->getFullLength() - 1) return shapeToWorld;
  // A node above the shape gets its matrix by applying a matrix action to the path cut off after
  // it. Index 0 gives a length of 1, so the count never becomes 0, which copy() would read as the
  // whole path.
  SoPath * upToNode = path->copy(0, index + 1);
  upToNode->ref();
  SoGetMatrixAction action(viewport);
  action.apply(upToNode);
  upToNode->unref();
  return action.getMatrix();
}

const SoDetail *
SoPickedPoint::getDetail(const SoNode * node) const
{
  const int index = nodeIndex(node, "SoPickedPoint::getDetail");
  return index < 0 ? nullptr : details[static_cast<size_t>(index)];
}

SbMatrix
SoPickedPoint::getObjectToWorld(const SoNode * node) const
{
  const int index = nodeIndex(node, "SoPickedPoint::getObjectToWorld");
  // A node off the path yields the identity after the message, so getObjectPoint() then returns
  // the world point unchanged.
  return index < 0 ? SbMatrix::identity() : matrixAt(index);
}

SbMatrix
SoPickedPoint::getWorldToObject(const SoNode * node) const
{
  const int index = nodeIndex(node, "SoPickedPoint::getWorldToObject");
  return index < 0 ? SbMatrix::identity() : matrixAt(index).inverse();
}

SbVec3f
SoPickedPoint::getObjectPoint(const SoNode * node) const
{
  SbVec3f result;
  getWorldToObject(node).multVecMatrix(worldPoint, result);
  return result;
}

SbVec3f
SoPickedPoint::getObjectNormal(const SoNode * node) const
{
  return transformNormal(getWorldToObject(node), worldNormal);
}

SbVec4f
SoPickedPoint::getObjectTextureCoords(const SoNode *) const
{
  // No texture transformation is kept with the point: world and object
  // texture coordinates agree.
  return worldTextureCoords;
}

void
SoPickedPoint::setObjectNormal(const SbVec3f & normal)
{
  worldNormal = transformNormal(shapeToWorld, normal);
}

void
SoPickedPoint::setObjectTextureCoords(const SbVec4f & textureCoords)
{
  worldTextureCoords = textureCoords;
}

void
SoPickedPoint::setDetail(SoDetail * detail, SoNode * node)
{
  const int index = node ? path->findNode(node) : -1;
  if (index < 0) {
    SoDebugError::post("SoPickedPoint::setDetail", "the node is not on the picked point's path");
    // Ownership passed to this call, so a refused detail is deleted here and the caller must not
    // use it again.
    delete detail;
    return;
  }
  SoDetail *& slot = details[static_cast<size_t>(index)];
  // Setting the detail a slot already holds must not delete it.
  if (slot != detail) delete slot;
  slot = detail;
}
