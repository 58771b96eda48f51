/*
 * Checks the geometry, pixels, picking and bounding boxes of Vexaboard, which repeats one set of
 * coordinates, or a run of them, at every position. The helpers build a board and put it behind a
 * camera in a referenced scene. From there a test either renders the scene into pixel sets or
 * gathers the triangles that a callback action generates, and compares them with values worked out
 * by hand. Each scene is unreferenced at the end of its test or loop pass.
 */
#include <lorvex/nodes/Vexaboard.h>

#include <Inventor/SbBox3f.h>
#include <Inventor/SoPrimitiveVertex.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoRayPickAction.h>
#include <Inventor/details/SoFaceDetail.h>
#include <Inventor/elements/SoMultiTextureEnabledElement.h>
#include <Inventor/nodes/SoCallback.h>
#include <Inventor/nodes/SoLightModel.h>
#include <Inventor/nodes/SoOrthographicCamera.h>
#include <Inventor/nodes/SoScale.h>
#include <Inventor/SoPickedPoint.h>

#include "MarkerScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

namespace {

// With a camera height of 2 units this viewport shows 4 by 2 units at 32 pixels per unit, with the
// origin at pixel (64, 32). The expected pixels below depend on these numbers.
const int W = 128, H = 64;

// Empties both fields before appending, so that no default value stays in front of the given ones.
// Fields not set here keep their defaults, and the tests that use a board directly rely on those
// for its axis, shape type and counts.
Vexaboard *
board(std::initializer_list<SbVec3f> positions, std::initializer_list<SbVec3f> coords)
{
  Vexaboard * node = new Vexaboard;
  node->position.setNum(0);
  for (const SbVec3f & p : positions) node->position.set1Value(node->position.getNum(), p);
  node->coord.setNum(0);
  for (const SbVec3f & c : coords) node->coord.set1Value(node->coord.getNum(), c);
  return node;
}

// A screen-aligned quad of half side h around each position.
Vexaboard *
screenQuad(std::initializer_list<SbVec3f> positions, float h)
{
  Vexaboard * node = board(positions, {{-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}});
  // A zero axis selects the screen-aligned mode; otherwise the copies turn about the axis.
  node->axisOfRotation.setValue(0, 0, 0);
  node->shapeType = Vexaboard::QUADS;
  return node;
}

// The pixels of an axis-aligned square of the test viewport.
PixelSet
squarePixels(int x0, int y0, int side)
{
  PixelSet square;
  for (int x = x0; x < x0 + side; ++x)
    for (int y = y0; y < y0 + side; ++y) square.insert({x, y});
  return square;
}

// An orthographic camera 5 units from the origin in the direction of
// (sin angle, 0, cos angle), looking at it, turned about its view axis.
SoOrthographicCamera *
orbitingCamera(float angle, float roll)
{
  SoOrthographicCamera * camera = new SoOrthographicCamera;
  camera->position.setValue(5.0f * std::sin(angle), 0.0f, 5.0f * std::cos(angle));
  // The left factor is applied first: the roll happens about z while that is still the view axis,
  // then the orbit swings the camera round to its position. In the other order the roll would be
  // about the world's z axis and the camera would no longer look at the origin.
  camera->orientation.setValue(SbRotation(SbVec3f(0, 0, 1), roll) * SbRotation(SbVec3f(0, 1, 0), angle));
  camera->height = 2.0f;
  return camera;
}

// The camera goes in first because nodes are traversed in order and those after it need its view
// volume. The caller owns the one reference taken here and ends the scene with unref().
SoSeparator *
sceneWith(SoNode * camera, std::initializer_list<SoNode *> nodes)
{
  SoSeparator * root = new SoSeparator;
  root->ref();
  root->addChild(camera);
  for (SoNode * node : nodes) root->addChild(node);
  return root;
}

// One generated triangle. The normal and the texture coordinates are those of its first vertex;
// part is the copy the triangle belongs to, or -1 when the vertex carries no face detail.
struct Triangle {
  SbVec3f a, b, c;
  SbVec3f normal;
  SbVec4f texture;
  int part;
};

// Runs once per generated triangle, with data pointing to the vector in trianglesOf(). It stores
// values, not pointers to the vertices, so the result can be used after the action has ended.
void
collect(void * data, SoCallbackAction *, const SoPrimitiveVertex * v1, const SoPrimitiveVertex * v2,
        const SoPrimitiveVertex * v3)
{
  const SoFaceDetail * face = dynamic_cast<const SoFaceDetail *>(v1->getDetail());
  static_cast<std::vector<Triangle> *>(data)->push_back(
      {v1->getPoint(), v2->getPoint(), v3->getPoint(), v1->getNormal(), v1->getTextureCoords(),
       face ? face->getPartIndex() : -1});
}

std::vector<Triangle>
trianglesOf(SoNode * root)
{
  std::vector<Triangle> triangles;
  SoCallbackAction action(SbViewportRegion(W, H));
  action.addTriangleCallback(Vexaboard::getClassTypeId(), &collect, &triangles);
  action.apply(root);
  return triangles;
}

// Switches texture unit 0 on in the traversal state, without an image. It has to run from a node
// placed before the board in the same scene.
void
enableTexturing(void *, SoAction * action)
{
  SoMultiTextureEnabledElement::set(action->getState(), nullptr, 0, TRUE);
}

void
expectNear(const SbVec3f & actual, const SbVec3f & expected, const char * what)
{
  EXPECT_LT((actual - expected).length(), 1e-4f)
      << what << ": (" << actual[0] << ", " << actual[1] << ", " << actual[2] << ")";
}

class VexaboardTest : public MarkerScene {};

} // namespace

// The quad keeps its square on screen around the projected position,
// whatever the camera's orientation, and its size under a model scale,
// while the position follows the scale.
TEST_F(VexaboardTest, ScreenAlignedCopiesFaceTheScreenUnscaled)
{
  // x0 and y0 are the lower left pixel of the square expected on screen.
  struct Case {
    const char * what;
    float angle, roll, scale;
    SbVec3f position;
    int x0, y0;
  };
  // Each square is 0.5 units wide, so 16 pixels, and centred on pixel (64, 32) it starts at (56,
  // 24). A position of 0.5 moves it 16 pixels to 72; under a scale of 2 the position becomes 1,
  // which moves it 32 pixels to 88, while its side stays 16.
  const std::vector<Case> cases = {
      {"head on", 0.0f, 0.0f, 1.0f, {0, 0, 0}, 56, 24},
      {"orbited and rolled", 0.7f, 0.4f, 1.0f, {0, 0, 0}, 56, 24},
      {"under a scale of 2", 0.0f, 0.0f, 2.0f, {0, 0, 0}, 56, 24},
      {"moved by the scale", 0.0f, 0.0f, 2.0f, {0.5f, 0, 0}, 88, 24},
      {"not scaled", 0.0f, 0.0f, 1.0f, {0.5f, 0, 0}, 72, 24},
  };
  for (const Case & c : cases) {
    SoScale * scale = new SoScale;
    scale->scaleFactor.setValue(c.scale, c.scale, c.scale);
    // The scene has no light, so a lit quad could stay below the threshold of render(). Unlit, it
    // shows the plain material colour.
    SoLightModel * unlit = new SoLightModel;
    unlit->model = SoLightModel::BASE_COLOR;
    SoSeparator * root =
        sceneWith(orbitingCamera(c.angle, c.roll), {unlit, scale, screenQuad({c.position}, 0.25f)});
    const Channels drawn = render(root, SbViewportRegion(W, H));
    EXPECT_EQ(drawn.any, squarePixels(c.x0, c.y0, 16)) << c.what << ", drawn:\n" << picture(drawn.any);
    SoRayPickAction pick(SbViewportRegion(W, H));
    // Picks the middle of the expected square, in pixels of the same viewport, so picking has to
    // place the quad where rendering does.
    pick.setPoint(SbVec2s(short(c.x0 + 8), short(c.y0 + 8)));
    pick.apply(root);
    EXPECT_NE(pick.getPickedPoint(), nullptr) << c.what;
    root->unref();
  }
}

// A viewer in the direction (sin 60, 0, cos 60) turns every copy by +60
// degrees about the vertical, the normal with it.
TEST_F(VexaboardTest, AxisModeTurnsEveryCopyTowardTheViewer)
{
  const float angle = float(M_PI / 3.0);
  Vexaboard * node = board({{2, 0, 0}, {-2, 1, 0}}, {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}});
  SoSeparator * root = sceneWith(orbitingCamera(angle, 0.0f), {node});
  const std::vector<Triangle> triangles = trianglesOf(root);
  ASSERT_EQ(triangles.size(), 2u);
  // For 60 degrees s is about 0.866 and c is 0.5: the front vertex (0, 0, 1) goes to (0.866, 0,
  // 0.5) and the side vertex (1, 0, 0) to (0.5, 0, -0.866). Both copies expect the same turn
  // although they lie apart, since it follows the camera's direction and not the line from each
  // position to the camera.
  const float s = std::sin(angle), c = std::cos(angle);
  for (int copy = 0; copy < 2; ++copy) {
    const SbVec3f at = node->position[copy];
    expectNear(triangles[copy].a, at + SbVec3f(s, 0, c), "front vertex");
    expectNear(triangles[copy].b, at + SbVec3f(c, 0, -s), "side vertex");
    expectNear(triangles[copy].c, at + SbVec3f(0, 1, 0), "vertex on the axis");
    // This is the front direction +z after the turn, not the normal of the triangle's own plane,
    // which before the turn points along (1, 1, 1).
    expectNear(triangles[copy].normal, SbVec3f(s, 0, c), "normal");
    EXPECT_EQ(triangles[copy].part, copy);
  }
  root->unref();
}

// Counts, runs and texture coordinates from files may not fit the
// coordinates: only complete copies are drawn and generated.
TEST_F(VexaboardTest, CopiesUseTheirRunsWhileTheyFitTheCoordinates)
{
  struct Case {
    const char * what;
    int frontAxis, shapeType;
    std::vector<int> counts;
    int positions, coords;
    // Per triangle: the index of its first coordinate and its copy.
    std::vector<std::pair<int, int>> triangles;
  };
  // Runs are taken one after another: counts {3, 4} give copy 0 the coordinates 0 to 2, one
  // triangle, and copy 1 the coordinates 3 to 6, a fan of two triangles that both start at 3. With
  // {3, 9} the second run would need 12 of 7 coordinates and is dropped, while the first stays. A
  // negative count uses up no coordinates, so after -2 copy 1 starts at 0.
  const std::vector<Case> cases = {
      {"all coordinates for every copy", 2, Vexaboard::TRIANGLES, {-1}, 2, 3, {{0, 0}, {0, 1}}},
      {"no count", 2, Vexaboard::TRIANGLES, {}, 1, 3, {{0, 0}}},
      {"front axis 5", 5, Vexaboard::TRIANGLES, {-1}, 2, 3, {}},
      {"front axis -1", -1, Vexaboard::TRIANGLES, {-1}, 2, 3, {}},
      {"fans of their own runs", 2, Vexaboard::TRIANGLE_FAN, {3, 4}, 2, 7, {{0, 0}, {3, 1}, {3, 1}}},
      {"a run beyond the coordinates", 2, Vexaboard::TRIANGLE_FAN, {3, 9}, 2, 7, {{0, 0}}},
      {"a negative count skipped", 2, Vexaboard::TRIANGLE_FAN, {-2, 3}, 2, 7, {{0, 1}}},
      {"counts not matching the positions", 2, Vexaboard::TRIANGLE_FAN, {3}, 2, 7, {}},
      {"too few coordinates", 2, Vexaboard::TRIANGLES, {-1}, 1, 2, {}},
      {"a shape type outside the enum as a fan", 2, 7, {4}, 1, 4, {{0, 0}, {0, 0}}},
  };
  for (const Case & c : cases) {
    Vexaboard * node = new Vexaboard;
    node->frontAxis = c.frontAxis;
    node->shapeType = c.shapeType;
    node->numVertices.setNum(0);
    for (int n : c.counts) node->numVertices.set1Value(node->numVertices.getNum(), n);
    node->position.setNum(0);
    // Copies are 10 apart and the x of a coordinate is its index, at most 6, so a vertex tells
    // both its coordinate and its copy.
    for (int i = 0; i < c.positions; ++i) node->position.set1Value(i, SbVec3f(10.0f * float(i), 0, 0));
    node->coord.setNum(0);
    for (int k = 0; k < c.coords; ++k) node->coord.set1Value(k, SbVec3f(float(k), float(k * k % 5), 0));
    SoSeparator * root = sceneWith(orbitingCamera(0.0f, 0.0f), {node});
    const std::vector<Triangle> triangles = trianglesOf(root);
    ASSERT_EQ(triangles.size(), c.triangles.size()) << c.what;
    for (size_t t = 0; t < triangles.size(); ++t) {
      const int first = c.triangles[t].first, copy = c.triangles[t].second;
      // The camera looks straight along -z, so the copies are not turned and a vertex is just its
      // coordinate plus its position.
      expectNear(triangles[t].a, node->coord[first] + node->position[copy], c.what);
      EXPECT_EQ(triangles[t].part, copy) << c.what;
    }
    root->unref();
  }
}

TEST_F(VexaboardTest, TextureCoordinatesGoOnlyWithVerticesThatHaveThem)
{
  Vexaboard * node = board({{0, 0, 0}}, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
  node->shapeType = Vexaboard::TRIANGLE_FAN;
  // One texture coordinate for four vertices: the first vertex, which starts the fan, has one and
  // the other three have none.
  node->texCoord.setValue(SbVec4f(0.25f, 0.5f, 0.0f, 1.0f));
  SoCallback * texturing = new SoCallback;
  texturing->setCallback(&enableTexturing, nullptr);
  SoSeparator * root = sceneWith(orbitingCamera(0.0f, 0.0f), {texturing, node});
  const std::vector<Triangle> triangles = trianglesOf(root);
  ASSERT_EQ(triangles.size(), 2u);
  EXPECT_EQ(triangles[0].texture, SbVec4f(0.25f, 0.5f, 0.0f, 1.0f));
  root->unref();
}

TEST_F(VexaboardTest, BoxesCoverTheLargestCoordinateAroundEveryPosition)
{
  // The largest component is the 2 in (1, -2, 0), so the box reaches 2 units from each position
  // along every axis, z included: from -2 to 10 + 2 in x. The vertex's length, about 2.24, is not
  // what counts.
  Vexaboard * node = board({{0, 0, 0}, {10, 0, 0}}, {{1, -2, 0}, {0.5f, 1, 1}, {0, 0, 0}});
  SoSeparator * root = sceneWith(orbitingCamera(0.0f, 0.0f), {node});
  SoGetBoundingBoxAction box(SbViewportRegion(W, H));
  box.apply(root);
  EXPECT_EQ(box.getBoundingBox().getMin(), SbVec3f(-2, -2, -2));
  EXPECT_EQ(box.getBoundingBox().getMax(), SbVec3f(12, 2, 2));
  SoGetPrimitiveCountAction count;
  count.apply(root);
  // The primitive count stays 0 although a board with these settings generates a triangle per
  // position for a callback action.
  EXPECT_EQ(count.getTriangleCount(), 0);
  root->unref();

  SoLightModel * unlit = new SoLightModel;
  unlit->model = SoLightModel::BASE_COLOR;
  // A board with no field set must produce neither triangles nor pixels.
  SoSeparator * defaults = sceneWith(orbitingCamera(0.0f, 0.0f), {unlit, new Vexaboard});
  EXPECT_TRUE(trianglesOf(defaults).empty());
  EXPECT_TRUE(render(defaults, SbViewportRegion(W, H)).any.empty());
  defaults->unref();
}
