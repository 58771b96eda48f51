/*
 * Gives the shape tests a scene read from text, the primitives that scene delivers and a vector
 * comparison with a tolerance. SceneHolder owns the reference that readShapeScene takes on the
 * root. collectPrimitives applies a callback action whose triangle, segment and point callbacks
 * all pass their vertices to shapetest::add, which copies what they carry into a
 * CollectedPrimitives. The result holds plain values, so it can be used after the action is gone.
 */
#ifndef VEXA_TESTS_VSHAPES_SHAPETESTSUPPORT_H
#define VEXA_TESTS_VSHAPES_SHAPETESTSUPPORT_H

#include <Inventor/SbVec3f.h>
#include <Inventor/SoDB.h>
#include <Inventor/SoInput.h>
#include <Inventor/SoPrimitiveVertex.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/details/SoPointDetail.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoShape.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A scene given as Inventor text, referenced; NULL when it does not read.
inline SoSeparator *
readShapeScene(const std::string & text)
{
  SoInput in;
  in.setBuffer(text.data(), text.size());
  SoSeparator * root = SoDB::readAll(&in);
  // A root fresh from the reader has no reference of its own; without this one, an action that
  // refs and unrefs it while applying would destroy it.
  if (root) root->ref();
  return root;
}

// Unreferences a scene read by readShapeScene at the end of a test.
class SceneHolder {
public:
  explicit SceneHolder(const std::string & text) : root(readShapeScene(text)) {}
  ~SceneHolder()
  {
    if (root) root->unref();
  }
  // A copy would release the same single reference a second time.
  SceneHolder(const SceneHolder &) = delete;
  SceneHolder & operator=(const SceneHolder &) = delete;
  // The pointer is borrowed and ends with the holder; it is null when the text did not read.
  SoSeparator * get() const { return root; }

private:
  SoSeparator * root;
};

// One primitive a callback action delivered, with what its vertices carried.
struct CollectedPrimitive {
  int numVertices = 0;  // 3 triangle, 2 segment, 1 point
  // This list and the ones below run in parallel: entry i of each belongs to vertex i.
  std::vector<SbVec3f> points;
  std::vector<SbVec3f> normals;
  std::vector<int> materials;
  std::vector<int> coordIndices;  // from the vertices' point details, -1 without
  std::vector<int> normalIndices;
  std::vector<int> texCoordIndices;
};

struct CollectedPrimitives {
  std::vector<CollectedPrimitive> all;

  int count(int numVertices) const
  {
    int n = 0;
    for (const CollectedPrimitive & p : all)
      if (p.numVertices == numVertices) ++n;
    return n;
  }
  int triangles() const { return count(3); }
  int segments() const { return count(2); }
  int points() const { return count(1); }
};

namespace shapetest {

inline void
add(CollectedPrimitives * into, std::initializer_list<const SoPrimitiveVertex *> vertices)
{
  CollectedPrimitive p;
  // The length of the list is the kind of the primitive, which is what count later compares.
  p.numVertices = static_cast<int>(vertices.size());
  for (const SoPrimitiveVertex * v : vertices) {
    p.points.push_back(v->getPoint());
    p.normals.push_back(v->getNormal());
    p.materials.push_back(v->getMaterialIndex());
    const SoDetail * detail = v->getDetail();
    // A vertex may have no detail or one of another type, so the type is checked before the cast.
    // Both cases store -1, which keeps the index lists as long as points.
    const SoPointDetail * point = detail && detail->isOfType(SoPointDetail::getClassTypeId())
                                      ? static_cast<const SoPointDetail *>(detail)
                                      : nullptr;
    p.coordIndices.push_back(point ? point->getCoordinateIndex() : -1);
    p.normalIndices.push_back(point ? point->getNormalIndex() : -1);
    p.texCoordIndices.push_back(point ? point->getTextureCoordIndex() : -1);
  }
  into->all.push_back(p);
}

// data is the address of the CollectedPrimitives that collectPrimitives registered with the
// action.
inline void
triangle(void * data, SoCallbackAction *, const SoPrimitiveVertex * a, const SoPrimitiveVertex * b,
         const SoPrimitiveVertex * c)
{
  add(static_cast<CollectedPrimitives *>(data), {a, b, c});
}

inline void
segment(void * data, SoCallbackAction *, const SoPrimitiveVertex * a, const SoPrimitiveVertex * b)
{
  add(static_cast<CollectedPrimitives *>(data), {a, b});
}

inline void
point(void * data, SoCallbackAction *, const SoPrimitiveVertex * a)
{
  add(static_cast<CollectedPrimitives *>(data), {a});
}

} // namespace shapetest

// The primitives of every shape under root, in order.
inline CollectedPrimitives
collectPrimitives(SoNode * root)
{
  CollectedPrimitives collected;
  SoCallbackAction action;
  // Registering for SoShape covers the types derived from it as well. The callbacks write through
  // the address of collected, so it has to stay in place until apply returns.
  action.addTriangleCallback(SoShape::getClassTypeId(), &shapetest::triangle, &collected);
  action.addLineSegmentCallback(SoShape::getClassTypeId(), &shapetest::segment, &collected);
  action.addPointCallback(SoShape::getClassTypeId(), &shapetest::point, &collected);
  action.apply(root);
  return collected;
}

// Returning an AssertionResult lets EXPECT_TRUE print both vectors on failure. The tolerance
// bounds the distance between them, not each component, and a NaN component fails the comparison.
inline ::testing::AssertionResult
nearVec(const SbVec3f & actual, const SbVec3f & expected, float tolerance = 1e-4f)
{
  if ((actual - expected).length() <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual[0] << ", " << actual[1] << ", " << actual[2]
                                       << ") instead of (" << expected[0] << ", " << expected[1] << ", "
                                       << expected[2] << ")";
}

// The corners of the unit square in z = 0, counterclockwise from (0, 0),
// then the same square moved to x = 2..3, as coordinate text.
inline const char *
twoSquares()
{
  return "Coordinate3 { point [ 0 0 0, 1 0 0, 1 1 0, 0 1 0, 2 0 0, 3 0 0, 3 1 0, 2 1 0 ] }\n";
}

#endif
