#ifndef LORVEX_TESTS_SHAPES_SHAPESCENE_H
#define LORVEX_TESTS_SHAPES_SHAPESCENE_H

#include <Inventor/SbBox3f.h>
#include <Inventor/SbColor.h>
#include <Inventor/SbMatrix.h>
#include <Inventor/SbVec3f.h>
#include <Inventor/SbVec4f.h>
#include <Inventor/SbViewportRegion.h>
#include <Inventor/nodes/SoSeparator.h>

#include "support/GLTestContext.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

class SoCallback;
class SoPickedPoint;
class SoNode;

// One vertex of what GL's feedback mode reports: its position carried back
// to world space, its colour and its texture coordinates.
const GLTestPixel BLACK{0, 0, 0, 255};

struct FeedbackVertex {
  SbVec3f position;
  SbVec4f color;
  SbVec4f texCoord;
};

// A point, a line segment or a polygon (the triangles of strips and fans)
// as GL would have rasterised it.
struct FeedbackPrimitive {
  enum Kind { POINT, LINE, POLYGON };
  Kind kind;
  std::vector<FeedbackVertex> vertices;
};

// A scene for the shape tests in a SIZE x SIZE viewport, with the library
// initialised. The orthographic camera of scene() sits at (0, 0, 50)
// looking down -z and shows world x and y from -HALF to HALF, so that
// pixel (x, y) covers the world point ((x + 0.5) / SIZE * 2 HALF - HALF,
// ...); it sees z from -49 to 49.
class ShapeScene : public ::testing::Test {
public:
  static constexpr int SIZE = 128;
  static constexpr float HALF = 10.0f;

protected:
  void SetUp() override;

  static SbViewportRegion viewport() { return SbViewportRegion(SIZE, SIZE); }
  void TearDown() override;

  // A referenced separator holding the camera of the class comment, a light
  // model of BASE_COLOR (shapes show their colours unlit), the matrix probe
  // of feedback(), then the nodes.
  SoSeparator * scene(std::initializer_list<SoNode *> nodes);

  // Draws root over black.
  void render(SoNode * root);
  GLTestPixel pixel(int x, int y) const { return gl.pixel(x, y); }
  // The pixel that shows world point (x, y) of scene().
  GLTestPixel pixelAt(float x, float y) const;
  // Pixels that are not black.
  int litPixels() const;
  // The world-space box of root.
  SbBox3f boxOf(SoNode * root) const;

  // The nearest point a ray pick through world point (x, y) finds, or
  // NULL; points and lines are hit within radius pixels.
  std::unique_ptr<SoPickedPoint> pickAt(SoNode * root, float x, float y, float radius = 5.0f) const;

  // Renders root, made by scene(), in feedback mode and answers the
  // primitives, their vertices carried back to world space.
  std::vector<FeedbackPrimitive> feedback(SoNode * root);

  GLTestContext gl{SIZE, SIZE};

private:
  static void recordMatrices(void * data, SoAction * action);

  SoCallback * probe = nullptr;
  SbMatrix toWorld;
};

// A callback node that makes GL generate texture coordinates equal to the
// eye-space normals, so that the feedback's texture coordinates report the
// normals a shape sends (the camera of scene() does not turn them).
SoNode * normalsAsTexCoords();

// Runs the delay queue until nothing waits in it (at most ten passes).
void drainDelayQueue();

// Sets a multiple-value field to values, all others deleted.
template <class Field, class Value>
void
setValues(Field & field, const std::vector<Value> & values)
{
  field.setNum(static_cast<int>(values.size()));
  if (!values.empty()) field.setValues(0, static_cast<int>(values.size()), values.data());
}

// A callback node that, in GL rendering, sends the diffuse colour through
// the lazy element as a shape that trusts it would, and stores GL's current
// colour then in *color.
SoNode * lazyColorProbe(SbVec4f * color);

// Every distinct position (within tolerance) of the primitives' vertices,
// with the first vertex found there.
std::vector<FeedbackVertex> distinctVertices(const std::vector<FeedbackPrimitive> & primitives,
                                             float tolerance = 1e-3f);
// The number of primitives of a kind; polygons count as their triangles.
int countOf(const std::vector<FeedbackPrimitive> & primitives, FeedbackPrimitive::Kind kind);
// TRUE when a vertex lies within tolerance of point.
bool hasVertexNear(const std::vector<FeedbackPrimitive> & primitives, const SbVec3f & point, float tolerance = 1e-3f);

#endif
