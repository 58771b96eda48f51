/*
 * Implements a shape that sends a plain list of points through the primitive generation of
 * SoShape, as whichever kind of primitive the test picks. Each vertex is marked with its own
 * index, so a test can tell which points made up a primitive.
 */
#include "TestShapes.h"

#include <Inventor/SoPrimitiveVertex.h>
#include <Inventor/details/SoFaceDetail.h>
#include <Inventor/details/SoLineDetail.h>
#include <Inventor/details/SoPointDetail.h>

SO_NODE_SOURCE(SequenceShape)

void
SequenceShape::initClass()
{
  SO_NODE_INIT_CLASS(SequenceShape, SoShape, "Shape");
}

SequenceShape::SequenceShape()
{
  SO_NODE_CONSTRUCTOR(SequenceShape);
}

SequenceShape::~SequenceShape() = default;

void
SequenceShape::generatePrimitives(SoAction * action)
{
  const SbBool lines = kind == LINES || kind == LINE_STRIP || kind == LINE_LOOP;
  SoFaceDetail faceDetail;
  SoLineDetail lineDetail;
  SoPointDetail pointDetail;
  SoPrimitiveVertex vertex;
  // Kinds other than the three line kinds get the face detail. The shape keeps using this same
  // object, so the increments in the loop show up in later vertices.
  beginShape(action, kind, lines ? static_cast<SoDetail *>(&lineDetail) : &faceDetail);
  for (size_t i = 0; i < points.size(); ++i) {
    const int index = static_cast<int>(i);
    pointDetail.setCoordinateIndex(index);
    vertex.setDetail(withPointDetails ? &pointDetail : nullptr);
    vertex.setPoint(points[i]);
    // Points beyond the end of normals face +z.
    vertex.setNormal(i < normals.size() ? normals[i] : SbVec3f(0.0f, 0.0f, 1.0f));
    vertex.setMaterialIndex(index);
    // The third point has 2 as its s coordinate, material index and coordinate index.
    vertex.setTextureCoords(SbVec2f(static_cast<float>(index), 0.0f));
    shapeVertex(&vertex);
    faceDetail.incFaceIndex();
    lineDetail.incLineIndex();
  }
  endShape();
}

void
SequenceShape::computeBBox(SoAction *, SbBox3f & box, SbVec3f & center)
{
  for (const SbVec3f & point : points) box.extendBy(point);
  // Without points, center stays as the caller set it.
  if (!box.isEmpty()) center = box.getCenter();
}

void
initTestShapes()
{
  SequenceShape::initClass();
}

SequenceShape *
sequenceShape(SoShape::TriangleShape kind, const std::vector<SbVec3f> & points)
{
  // Returned with no reference taken, so the caller must ref it or add it to a group.
  SequenceShape * shape = new SequenceShape;
  shape->kind = kind;
  shape->points = points;
  return shape;
}
