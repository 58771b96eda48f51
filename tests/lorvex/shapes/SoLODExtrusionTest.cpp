#include <lorvex/nodes/SoLODExtrusion.h>

#include <Inventor/SbBox3f.h>
#include <Inventor/SoPickedPoint.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/details/SoLineDetail.h>
#include <Inventor/nodes/SoBaseColor.h>
#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoScale.h>
#include <Inventor/sensors/SoFieldSensor.h>

#include "ShapeScene.h"
#include "support/MathAssertions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

const float A = 0.70710678f; // sqrt(1/2)

SoLODExtrusion *
extrusion(const std::vector<SbVec3f> & spine)
{
  SoLODExtrusion * node = new SoLODExtrusion;
  setValues(node->spine, spine);
  return node;
}

// The spine's direction of travel, from p towards q, at the given distances
// from the scene's eye at (0, 0, 50): point k lies distances[k] from it.
std::vector<SbVec3f>
spineTowardsEye(const SbVec3f & direction, const std::vector<float> & distances)
{
  const SbVec3f eye(0.0f, 0.0f, 50.0f);
  std::vector<SbVec3f> spine;
  for (float d : distances) spine.push_back(eye - direction * d);
  return spine;
}

bool
isFinite(const SbVec3f & v)
{
  return std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]);
}

class LODExtrusionTest : public ShapeScene {
protected:
  // The square cross-section's corners of each ring, found through their
  // texture coordinates: t tells the ring, s the corner.
  struct Ring {
    SbVec3f x, z, centre;
  };

  int trianglesOf(SoNode * root)
  {
    SoGetPrimitiveCountAction action(viewport());
    action.apply(root);
    return action.getTriangleCount();
  }

  // The number of pixels in column x that are lit.
  int litInColumn(float x)
  {
    int lit = 0;
    const int column = static_cast<int>((x + HALF) / (2.0f * HALF) * SIZE);
    for (int y = 0; y < SIZE; ++y) {
      const GLTestPixel p = pixel(column, y);
      if (p.r || p.g || p.b) ++lit;
    }
    return lit;
  }
};

// Corners (1, 1), (1, -1), (-1, -1), (-1, 1) of the default cross-section
// lie at centre + cx X + cy Z, with the radial normals.
TEST_F(LODExtrusionTest, RingsFollowTheFrameRulesForStraightBentAndLoopingSpines)
{
  struct Case {
    const char * name;
    std::vector<SbVec3f> spine;
    // X and Z of each ring.
    std::vector<std::pair<SbVec3f, SbVec3f>> frames;
    SbVec3f zAxis;
  };
  const SbVec3f none(0.0f, 0.0f, 0.0f);
  const Case cases[] = {
      {"default", {{0, 0, 0}, {0, 1, 0}}, {{{1, 0, 0}, {0, 0, 1}}, {{1, 0, 0}, {0, 0, 1}}}, none},
      // Z would be the previous Z, parallel to Y: rebuilt from Y's largest
      // component.
      {"straight along +z",
       {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}},
       {{{0, 1, 0}, {1, 0, 0}}, {{0, 1, 0}, {1, 0, 0}}, {{0, 1, 0}, {1, 0, 0}}},
       none},
      {"two points along +x", {{0, 0, 0}, {1, 0, 0}}, {{{0, 1, 0}, {0, 0, -1}}, {{0, 1, 0}, {0, 0, -1}}}, none},
      {"fixed z axis", {{0, 0, 0}, {1, 0, 0}}, {{{0, -1, 0}, {0, 0, 1}}, {{0, -1, 0}, {0, 0, 1}}}, {0, 0, 3}},
      {"bent",
       {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}},
       {{{0, -1, 0}, {0, 0, 1}}, {{A, -A, 0}, {0, 0, 1}}, {{1, 0, 0}, {0, 0, 1}}},
       none},
      // The bend's normal changes side at every turn; the middle ring
      // would flip without the anti-flip rule.
      {"zig-zag",
       {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}, {4, 0, 0}},
       {{{-A, A, 0}, {0, 0, -1}},
        {{0, 1, 0}, {0, 0, -1}},
        {{0, 1, 0}, {0, 0, -1}},
        {{0, 1, 0}, {0, 0, -1}},
        {{A, A, 0}, {0, 0, -1}}},
       none},
      // Closed: the last point is dropped; X points outwards at every corner.
      {"closed loop",
       {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0, 0, 0}},
       {{{-A, -A, 0}, {0, 0, 1}}, {{A, -A, 0}, {0, 0, 1}}, {{A, A, 0}, {0, 0, 1}}, {{-A, A, 0}, {0, 0, 1}}},
       none},
  };
  const SbVec2f corners[] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
  for (const Case & c : cases) {
    SCOPED_TRACE(c.name);
    SoLODExtrusion * node = extrusion(c.spine);
    node->zAxis = c.zAxis;
    SoSeparator * plain = scene({node});
    const std::vector<FeedbackPrimitive> positions = feedback(plain);
    SoSeparator * withNormals = scene({normalsAsTexCoords(), node});
    const std::vector<FeedbackPrimitive> normals = feedback(withNormals);

    EXPECT_EQ(distinctVertices(positions).size(), 4 * c.frames.size());
    for (size_t u = 0; u < c.frames.size(); ++u) {
      const SbVec3f & x = c.frames[u].first;
      const SbVec3f & z = c.frames[u].second;
      for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE("ring " + std::to_string(u) + " corner " + std::to_string(k));
        const SbVec3f radial = x * corners[k][0] + z * corners[k][1];
        const SbVec3f expected = c.spine[u] + radial;
        // The texture's s tells the corners apart, which the square's
        // symmetry would not: a flipped frame puts corner k where corner
        // k + 2 belongs.
        bool placed = false;
        for (const FeedbackPrimitive & primitive : positions)
          for (const FeedbackVertex & v : primitive.vertices)
            if ((v.position - expected).length() < 1e-3f && v.texCoord[0] < 1.0f)
              placed = placed || std::fabs(v.texCoord[0] - k / 4.0f) < 1e-4f;
        EXPECT_TRUE(placed);
        bool lit = false;
        for (const FeedbackPrimitive & primitive : normals)
          for (const FeedbackVertex & v : primitive.vertices)
            if ((v.position - expected).length() < 1e-3f) {
              lit = true;
              EXPECT_TRUE(nearVec3(SbVec3f(v.texCoord[0], v.texCoord[1], v.texCoord[2]), radial / radial.length(),
                                   1e-3f));
            }
        EXPECT_TRUE(lit);
      }
    }
    plain->unref();
    withNormals->unref();
  }
}

TEST_F(LODExtrusionTest, ClosedSpineBuildsNoSegmentBackToItsStart)
{
  SoSeparator * root = scene({extrusion({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0, 0, 0}})});
  // Three segments, each a strip of five corner pairs: 8 triangles.
  EXPECT_EQ(countOf(feedback(root), FeedbackPrimitive::POLYGON), 24);
  // The count divides the 30 strip indices by 4.
  EXPECT_EQ(trianglesOf(root), 7);
  root->unref();
}

TEST_F(LODExtrusionTest, TextureRunsRoundTheCrossSectionAndDownTheSpine)
{
  SoSeparator * root = scene({extrusion({{0, 0, 0}, {0, 1, 0}, {0, 4, 0}})});
  for (const FeedbackPrimitive & primitive : feedback(root)) {
    for (const FeedbackVertex & v : primitive.vertices) {
      // t = 1 - (arc length so far) / (total length).
      const float t = 1.0f - v.position[1] / 4.0f;
      EXPECT_NEAR(v.texCoord[1], t, 1e-4f);
      EXPECT_TRUE(v.texCoord[0] >= 0.0f && v.texCoord[0] <= 1.0f);
    }
  }
  root->unref();
}

TEST_F(LODExtrusionTest, PositiveRadiusRewritesTheCrossSectionAsACircleSilently)
{
  SoLODExtrusion * node = extrusion({{0, 0, 0}, {0, 2, 0}});
  node->radius = 0.5f;
  node->circleSegmentCount = 4;
  SoSeparator * root = scene({node});
  int heard = 0;
  SoFieldSensor sensor([](void * data, SoSensor *) { ++*static_cast<int *>(data); }, &heard);
  sensor.setPriority(0);
  sensor.attach(&node->crossSection);

  const std::vector<FeedbackPrimitive> primitives = feedback(root);
  const SbVec2f circle[] = {{0, 0.5f}, {0.5f, 0}, {0, -0.5f}, {-0.5f, 0}, {0, 0.5f}};
  ASSERT_EQ(node->crossSection.getNum(), 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(node->crossSection[i][0], circle[i][0], 1e-6f) << i;
    EXPECT_NEAR(node->crossSection[i][1], circle[i][1], 1e-6f) << i;
  }
  EXPECT_EQ(heard, 0);
  // Four sides: four corners per ring, one strip of five pairs.
  EXPECT_EQ(distinctVertices(primitives).size(), 8u);
  EXPECT_EQ(countOf(primitives, FeedbackPrimitive::POLYGON), 8);
  EXPECT_TRUE(hasVertexNear(primitives, SbVec3f(0.5f, 0.0f, 0.0f)));
  EXPECT_TRUE(hasVertexNear(primitives, SbVec3f(0.0f, 2.0f, -0.5f)));
  root->unref();
}

// A spine from near the eye to far from it, as seen from above: a band
// where it is drawn as tube, a line of one pixel where it is drawn as
// lines, nothing beyond.
TEST_F(LODExtrusionTest, DrawsTubeNearLinesBetweenAndNothingBeyondTheDistances)
{
  std::vector<SbVec3f> spine;
  for (int i = 0; i <= 100; ++i) spine.emplace_back(-9.0f + 0.18f * i, 0.0f, 45.0f - 0.85f * i);
  enum Drawn { TUBE, LINE, NOTHING };
  struct Case {
    float lodDistance1, lodDistance2;
    // How the columns at x = -6 (20 from the eye), 0 (48) and 6 (76) are
    // drawn.
    Drawn near, middle, far;
  };
  const Case cases[] = {
      {30.0f, 60.0f, TUBE, LINE, NOTHING},
      {30.0f, -1.0f, TUBE, LINE, LINE},
      {1000.0f, -1.0f, TUBE, TUBE, TUBE},
      // Below lodDistance1 the second distance leaves no lines.
      {60.0f, 30.0f, TUBE, TUBE, NOTHING},
      {5.0f, 10.0f, NOTHING, NOTHING, NOTHING},
  };
  // The tube is 6.4 pixels across, a line one pixel.
  auto drawnIn = [this](float x) {
    const int lit = litInColumn(x);
    return lit >= 5 ? TUBE : lit == 1 ? LINE : lit == 0 ? NOTHING : static_cast<Drawn>(-1);
  };
  for (const Case & c : cases) {
    SCOPED_TRACE(std::to_string(c.lodDistance1) + " " + std::to_string(c.lodDistance2));
    SoLODExtrusion * node = extrusion(spine);
    node->radius = 0.5f;
    node->lodDistance1 = c.lodDistance1;
    node->lodDistance2 = c.lodDistance2;
    SoSeparator * root = scene({node});
    render(root);
    EXPECT_EQ(drawnIn(-6.0f), c.near);
    EXPECT_EQ(drawnIn(0.0f), c.middle);
    EXPECT_EQ(drawnIn(6.0f), c.far);
    root->unref();
  }
}

// Skipping from 15 towards the eye goes only as far as the nearer band
// boundary (10), so that the segments within 10 are drawn as tube.
TEST_F(LODExtrusionTest, SkippingStopsAtTheTubeBoundaryWhenTheSecondDistanceIsNearer)
{
  std::vector<float> distances;
  for (int d = 15; d >= 3; --d) distances.push_back(static_cast<float>(d));
  SoLODExtrusion * node = extrusion(spineTowardsEye(SbVec3f(-0.6f, 0.0f, 0.8f), distances));
  node->radius = 0.3f;
  node->lodDistance1 = 10.0f;
  node->lodDistance2 = 5.0f;
  SoSeparator * root = scene({node});
  render(root);
  // The spine's screen x is 0.6 times the distance.
  EXPECT_NE(pixelAt(0.6f * 7.0f, 0.0f), BLACK) << "7 from the eye";
  EXPECT_NE(pixelAt(0.6f * 4.0f, 0.0f), BLACK) << "4 from the eye";
  EXPECT_EQ(pixelAt(0.6f * 12.5f, 0.0f), BLACK) << "12.5 from the eye";
  root->unref();
}

TEST_F(LODExtrusionTest, ColoursFollowTheSpinePointsOrAlternateBySegment)
{
  const SbColor red(1, 0, 0), green(0, 1, 0), blue(0, 0, 1), yellow(1, 1, 0);
  const std::vector<SbVec3f> spine = {{-6, 0, 0}, {-2, 0, 0}, {2, 0, 0}, {6, 0, 0}};
  const SbColor perPoint[] = {red, green, blue, yellow};
  struct Case {
    const char * name;
    SbBool alternate;
    float lodDistance1;
    // The colour of the vertices at each spine point's x, for tube
    // segment i (the points i and i + 1), or along the line.
    std::vector<std::vector<SbColor>> segments;
  };
  const SbColor current(0.5f, 0.5f, 0.5f);
  const Case cases[] = {
      {"per point, tube", FALSE, 1000.0f, {{red, green}, {green, blue}, {blue, yellow}}},
      {"per point, lines", FALSE, 10.0f, {{red, green}, {green, blue}, {blue, yellow}}},
      // Even segments take the alternate colour, odd ones the current.
      {"alternating, tube", TRUE, 1000.0f, {{blue, blue}, {current, current}, {blue, blue}}},
      {"alternating, lines", TRUE, 10.0f, {{current, current}, {current, current}, {current, current}}},
  };
  for (const Case & c : cases) {
    SCOPED_TRACE(c.name);
    SoLODExtrusion * node = extrusion(spine);
    node->color.setValues(0, 4, perPoint);
    node->doAlternateColor = c.alternate;
    node->alternateColor = blue;
    node->lodDistance1 = c.lodDistance1;
    SoBaseColor * base = new SoBaseColor;
    base->rgb = current;
    SoSeparator * root = scene({base, node});
    int checked = 0;
    for (const FeedbackPrimitive & primitive : feedback(root)) {
      // A primitive belongs to the segment its vertices' mean x lies in.
      float meanX = 0.0f;
      for (const FeedbackVertex & v : primitive.vertices) meanX += v.position[0] / primitive.vertices.size();
      const int segment = static_cast<int>(std::floor((meanX + 6.0f) / 4.0f));
      ASSERT_TRUE(segment >= 0 && segment < 3);
      for (const FeedbackVertex & v : primitive.vertices) {
        const int end = v.position[0] < spine[segment][0] + 2.0f ? 0 : 1;
        const SbColor & expected = c.segments[segment][end];
        EXPECT_TRUE(nearVec3(SbVec3f(v.color[0], v.color[1], v.color[2]), expected, 1e-3f))
            << "segment " << segment << " at x " << v.position[0];
        ++checked;
      }
    }
    EXPECT_GT(checked, 0);
    root->unref();
  }
}

TEST_F(LODExtrusionTest, LeavesTheCurrentColourToTheShapesAfterIt)
{
  SoLODExtrusion * node = extrusion({{-8, 8, 0}, {-6, 8, 0}});
  const SbColor blue(0, 0, 1);
  node->color.setValues(0, 1, &blue);
  node->color.set1Value(1, blue);
  SoBaseColor * red = new SoBaseColor;
  red->rgb.setValue(1.0f, 0.0f, 0.0f);
  SoCube * cube = new SoCube;
  SbVec4f first, sent;
  SoSeparator * root = scene({red, lazyColorProbe(&first), node, lazyColorProbe(&sent), cube});
  render(root);
  EXPECT_EQ(sent, SbVec4f(1, 0, 0, 1));
  EXPECT_EQ(pixelAt(0.0f, 0.0f), (GLTestPixel{255, 0, 0, 255}));
  EXPECT_EQ(pixelAt(-7.0f, 8.0f), (GLTestPixel{0, 0, 255, 255}));
  root->unref();
}

// Under a scale of 3 in x and y, the spine stretches to y = +-3 while the
// circle of radius 1 keeps its size; picking follows the drawing.
TEST_F(LODExtrusionTest, AntiSquishKeepsTheCrossSectionUnscaledForDrawingAndPicking)
{
  for (SbBool antiSquish : {FALSE, TRUE}) {
    SCOPED_TRACE(antiSquish ? "antiSquish" : "plain");
    SoLODExtrusion * node = extrusion({{0, -1, 0}, {0, 1, 0}});
    node->radius = 1.0f;
    node->circleSegmentCount = 16;
    node->antiSquish = antiSquish;
    SoScale * scale = new SoScale;
    scale->scaleFactor.setValue(3.0f, 3.0f, 1.0f);
    SoSeparator * root = scene({scale, node});

    float maxX = 0.0f, maxY = 0.0f;
    for (const FeedbackVertex & v : distinctVertices(feedback(root))) {
      maxX = std::max(maxX, std::fabs(v.position[0]));
      maxY = std::max(maxY, std::fabs(v.position[1]));
    }
    EXPECT_NEAR(maxX, antiSquish ? 1.0f : 3.0f, 1e-3f);
    EXPECT_NEAR(maxY, 3.0f, 1e-3f);

    EXPECT_EQ(pickAt(root, 2.0f, 0.0f) != nullptr, !antiSquish) << "2 from the spine";
    std::unique_ptr<SoPickedPoint> inside = pickAt(root, 0.8f, 2.5f);
    ASSERT_TRUE(inside);
    EXPECT_NEAR(inside->getPoint()[1], 2.5f, 0.1f);
    root->unref();
  }
}

TEST_F(LODExtrusionTest, PicksOnlyWithinThePickingRangeWithTheSegmentsLineDetail)
{
  struct Case {
    const char * name;
    float lodDistance1, lodDistance2;
    SbBool pickLines;
    bool hits;
  };
  // The spine lies 50 from the eye.
  const Case cases[] = {
      {"within lodDistance1", 60.0f, -1.0f, FALSE, true},
      {"beyond lodDistance1", 40.0f, -1.0f, FALSE, false},
      {"lodDistance1 0", 0.0f, -1.0f, FALSE, false},
      {"lines, within lodDistance2", 40.0f, 60.0f, TRUE, true},
      {"lines, beyond lodDistance2", 40.0f, 45.0f, TRUE, false},
      {"lines, unlimited", 0.0f, -1.0f, TRUE, true},
  };
  for (const Case & c : cases) {
    SCOPED_TRACE(c.name);
    SoLODExtrusion * node = extrusion({{-6, 0, 0}, {0, 0, 0}, {6, 0, 0}});
    node->radius = 1.0f;
    node->lodDistance1 = c.lodDistance1;
    node->lodDistance2 = c.lodDistance2;
    node->pickLines = c.pickLines;
    SoSeparator * root = scene({node});
    std::unique_ptr<SoPickedPoint> picked = pickAt(root, 3.0f, 0.5f);
    ASSERT_EQ(picked != nullptr, c.hits);
    if (picked) {
      const SoDetail * detail = picked->getDetail();
      ASSERT_TRUE(detail && detail->isOfType(SoLineDetail::getClassTypeId()));
      const SoLineDetail * line = static_cast<const SoLineDetail *>(detail);
      EXPECT_EQ(line->getLineIndex(), 1);
      EXPECT_EQ(line->getPoint0()->getCoordinateIndex(), 1);
      EXPECT_EQ(line->getPoint1()->getCoordinateIndex(), 2);
      // On the cylinder's top, seen from above.
      EXPECT_TRUE(nearVec3(picked->getPoint(), SbVec3f(3.0f, 0.5f, std::sqrt(0.75f)), 0.05f));
    }
    root->unref();
  }
}

TEST_F(LODExtrusionTest, DefaultIsASquareTubeOfTwoTriangles)
{
  SoLODExtrusion * node = new SoLODExtrusion;
  SoSeparator * root = scene({node});
  EXPECT_EQ(trianglesOf(root), 2);
  const SbBox3f box = boxOf(root);
  EXPECT_TRUE(nearVec3(box.getMin(), SbVec3f(-1, 0, -1)));
  EXPECT_TRUE(nearVec3(box.getMax(), SbVec3f(1, 1, 1)));
  root->unref();
}

// A cross-section without a point left after its closing duplicate makes
// no tube; the spine's own segment lengths still drive lines and skipping.
TEST_F(LODExtrusionTest, CrossSectionWithoutPointsDrawsLinesOnly)
{
  const std::vector<std::vector<SbVec2f>> sections = {{}, {{1, 1}}};
  for (const std::vector<SbVec2f> & section : sections) {
    SCOPED_TRACE(section.size());
    // Off the pixel boundary at y = 0, so that the line lights row 64.
    SoLODExtrusion * node = extrusion({{-6, 0.07f, 0}, {0, 0.07f, 0}, {6, 0.07f, 0}});
    setValues(node->crossSection, section);
    SoSeparator * root = scene({node});

    std::vector<FeedbackPrimitive> tube = feedback(root);
    EXPECT_EQ(countOf(tube, FeedbackPrimitive::POLYGON), 0);
    EXPECT_EQ(countOf(tube, FeedbackPrimitive::LINE), 0);

    node->lodDistance1 = 10.0f;
    const std::vector<FeedbackPrimitive> lines = feedback(root);
    EXPECT_EQ(countOf(lines, FeedbackPrimitive::LINE), 2);
    EXPECT_TRUE(hasVertexNear(lines, SbVec3f(6, 0.07f, 0)));
    render(root);
    EXPECT_NE(pixelAt(3.0f, 0.07f), BLACK);

    // Picking works on the spine and the radius alone.
    node->lodDistance1 = 1000.0f;
    std::unique_ptr<SoPickedPoint> picked = pickAt(root, -3.0f, 0.0f);
    ASSERT_TRUE(picked);
    EXPECT_EQ(static_cast<const SoLineDetail *>(picked->getDetail())->getLineIndex(), 0);
    EXPECT_EQ(trianglesOf(root), 0);
    root->unref();
  }
}

TEST_F(LODExtrusionTest, SpinesOfNoLengthDrawPickAndCountNothing)
{
  struct Case {
    const char * name;
    std::vector<SbVec3f> spine;
    bool emptyBox;
    int triangles;
  };
  const Case cases[] = {
      {"empty", {}, true, 0},
      {"one point", {{1, 2, 3}}, false, 0},
      // Two rings in one place: a strip of zero area.
      {"three equal points", {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}}, false, 2},
  };
  for (const Case & c : cases) {
    SCOPED_TRACE(c.name);
    for (float lodDistance1 : {1000.0f, 10.0f}) {
      SoLODExtrusion * node = extrusion(c.spine);
      node->lodDistance1 = lodDistance1;
      SoSeparator * root = scene({node});
      render(root);
      EXPECT_EQ(litPixels(), 0) << "at lodDistance1 " << lodDistance1;
      for (const FeedbackPrimitive & primitive : feedback(root)) {
        for (const FeedbackVertex & v : primitive.vertices) {
          EXPECT_TRUE(isFinite(v.position));
          // No length to share out: the top of the texture.
          if (primitive.kind == FeedbackPrimitive::POLYGON) {
            EXPECT_EQ(v.texCoord[1], 1.0f);
          }
        }
      }
      const SbBox3f box = boxOf(root);
      EXPECT_EQ(box.isEmpty(), c.emptyBox);
      if (!box.isEmpty()) {
        EXPECT_TRUE(isFinite(box.getMin()) && isFinite(box.getMax()));
        EXPECT_TRUE(box.intersect(SbVec3f(1, 2, 3)));
      }
      EXPECT_EQ(pickAt(root, 1.0f, 2.0f), nullptr);
      EXPECT_EQ(trianglesOf(root), c.triangles);
      root->unref();
    }
  }
}

} // namespace
