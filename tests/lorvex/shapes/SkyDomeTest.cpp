/*
 * Checks the dome's triangles, normals, texture coordinates, box and picking against values worked
 * out from its fields. dome() prepares a node, feedback() turns its rendering into world-space
 * primitives, and tally() sorts those by the pole they touch. Each root from scene() is released
 * by the test that made it.
 */
#include <lorvex/nodes/SkyDome.h>

#include <Inventor/SbBox3f.h>
#include <Inventor/SoPickedPoint.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>

#include "ShapeScene.h"
#include "support/MathAssertions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const float PI = 3.1415927f;

SkyDome *
dome(int stacks, int slices, float start, float end, float height = 5.0f)
{
  // The node starts unreferenced, so the scene it joins deletes it with the root unless the test
  // takes a reference of its own.
  SkyDome * node = new SkyDome;
  node->numStacks = stacks;
  node->numSlices = slices;
  node->startAngle = start;
  node->endAngle = end;
  node->radius = 5.0f;
  node->height = height;
  return node;
}

// The triangles of a dome, sorted into the fans at the two poles and the
// bands between rings; the polar angles of the band vertices.
struct Tally {
  int top = 0, bottom = 0, bands = 0;
  std::vector<float> ringAngles;
};

Tally
tally(const std::vector<FeedbackPrimitive> & primitives, float height)
{
  Tally t;
  for (const FeedbackPrimitive & p : primitives) {
    const int triangles = static_cast<int>(p.vertices.size()) - 2;
    // One vertex at a pole is enough to put the whole primitive into that pole's fan.
    bool top = false, bottom = false;
    for (const FeedbackVertex & v : p.vertices) {
      if ((v.position - SbVec3f(0, 0, height)).length() < 1e-3f) top = true;
      if ((v.position - SbVec3f(0, 0, -height)).length() < 1e-3f) bottom = true;
    }
    (top ? t.top : bottom ? t.bottom : t.bands) += triangles;
    // Fan vertices are left out, so a ring that only fans touch gets no angle. That is why the
    // closed dome of 3 stacks expects an empty list despite its ring at the equator.
    if (top || bottom) continue;
    for (const FeedbackVertex & v : p.vertices) {
      // Dividing by height undoes the flattening, leaving the cosine of the polar angle. The clamp
      // keeps a quotient rounded to just above 1 from making acos return NaN.
      const float angle = std::acos(std::max(-1.0f, std::min(1.0f, v.position[2] / height)));
      bool known = false;
      for (float a : t.ringAngles) known = known || std::fabs(a - angle) < 1e-3f;
      if (!known) t.ringAngles.push_back(angle);
    }
  }
  // Angles are found in drawing order, while the cases list them from the top down.
  std::sort(t.ringAngles.begin(), t.ringAngles.end());
  return t;
}

class SkyDomeTest : public ShapeScene {};

TEST_F(SkyDomeTest, BuildsFansAndBandsForTheClampedStacksAndSlices)
{
  struct Case {
    const char * name;
    int stacks, slices;
    float start, end;
    int top, bands, bottom;
    std::vector<float> rings;
  };
  // The polar step of the cases with 8 stacks: the stacks count both ends of the range, leaving 7
  // steps over the quarter turn.
  const float q = PI / 2.0f / 7.0f;
  const Case cases[] = {
      // A fan of 32 triangles, then 6 bands of 32 quads.
      {"defaults", 8, 32, 0.0f, PI / 2.0f, 32, 6 * 64, 0, {q, 2 * q, 3 * q, 4 * q, 5 * q, 6 * q, 7 * q}},
      {"2 stacks draw as 3", 2, 32, 0.0f, PI / 2.0f, 32, 64, 0, {PI / 4.0f, PI / 2.0f}},
      {"200 slices draw as 128", 8, 200, 0.0f, PI / 2.0f, 128, 6 * 256, 0, {q, 2 * q, 3 * q, 4 * q, 5 * q, 6 * q, 7 * q}},
      {"2 slices draw as 4", 8, 2, 0.0f, PI / 2.0f, 4, 6 * 8, 0, {q, 2 * q, 3 * q, 4 * q, 5 * q, 6 * q, 7 * q}},
      // Closed: a fan at each pole around the one ring at the equator.
      {"down to the pole", 3, 32, 0.0f, PI, 32, 0, 32, {}},
      {"beyond the pole", 3, 32, 0.0f, 4.0f, 32, 0, 32, {}},
      {"closed, 4 stacks", 4, 16, 0.0f, PI, 16, 32, 16, {PI / 3.0f, 2.0f * PI / 3.0f}},
      // Open at the top above the first ring.
      {"from 0.5 to 1.5", 3, 32, 0.5f, 1.5f, 0, 64, 0, {1.0f, 1.5f}},
      {"end before start", 8, 32, 1.0f, 0.5f, 0, 0, 0, {}},
      {"end at start", 8, 32, 1.0f, 1.0f, 0, 0, 0, {}},
  };
  for (const Case & c : cases) {
    SCOPED_TRACE(c.name);
    SoSeparator * root = scene({dome(c.stacks, c.slices, c.start, c.end)});
    const Tally t = tally(feedback(root), 5.0f);
    EXPECT_EQ(t.top, c.top);
    EXPECT_EQ(t.bands, c.bands);
    EXPECT_EQ(t.bottom, c.bottom);
    // Stops the case on a size mismatch, before the loop could index past the end of ringAngles.
    ASSERT_EQ(t.ringAngles.size(), c.rings.size());
    for (size_t i = 0; i < c.rings.size(); ++i) EXPECT_NEAR(t.ringAngles[i], c.rings[i], 1e-3f) << i;

    // The box is expected to span the full sphere in every case, even where only part of it, or
    // nothing, is drawn.
    const SbBox3f box = boxOf(root);
    EXPECT_TRUE(nearVec3(box.getMin(), SbVec3f(-5, -5, -5)));
    EXPECT_TRUE(nearVec3(box.getMax(), SbVec3f(5, 5, 5)));
    root->unref();
  }
}

// A flattened dome keeps the unit sphere's normals, pointing away from
// the centre; the texture runs from the top (t = 1) down and once round.
TEST_F(SkyDomeTest, FlattenedDomeKeepsTheSpheresNormalsAndTheTextureRunsDownAndRound)
{
  SkyDome * node = dome(8, 32, 0.0f, PI / 2.0f, 1.0f);
  // Both scenes share the node; without this reference, releasing the first would delete it.
  node->ref();
  SoSeparator * withNormals = scene({normalsAsTexCoords(), node});
  int checked = 0;
  for (const FeedbackPrimitive & p : feedback(withNormals)) {
    for (const FeedbackVertex & v : p.vertices) {
      // Dividing by the radii gives the point on the unit sphere. At 45 degrees the position
      // (3.54, 0, 0.71) expects the normal (0.71, 0, 0.71), whereas the flattened surface's true
      // normal would be about (0.20, 0, 0.98).
      const SbVec3f sphere(v.position[0] / 5.0f, v.position[1] / 5.0f, v.position[2] / 1.0f);
      EXPECT_TRUE(nearVec3(SbVec3f(v.texCoord[0], v.texCoord[1], v.texCoord[2]), sphere, 1e-3f));
      ++checked;
    }
  }
  // Without this, a dome that drew nothing would pass the loop above.
  EXPECT_GT(checked, 0);
  withNormals->unref();

  SoSeparator * plain = scene({node});
  for (const FeedbackPrimitive & p : feedback(plain)) {
    for (const FeedbackVertex & v : p.vertices) {
      const float polar = std::acos(std::max(-1.0f, std::min(1.0f, v.position[2] / 1.0f)));
      // t falls evenly with the polar angle: 1 at the pole, 0.5 at 45 degrees, 0 at the end angle.
      EXPECT_NEAR(v.texCoord[1], 1.0f - polar / (PI / 2.0f), 1e-3f);
      EXPECT_TRUE(v.texCoord[0] >= 0.0f && v.texCoord[0] <= 1.0f + 1e-6f);
    }
  }
  plain->unref();
  node->unref();
}

TEST_F(SkyDomeTest, IsNeverPickedNorCounted)
{
  // Closed down to the lower pole, the dome crosses the ray through the centre at z = 5 and z =
  // -5, so a missing hit cannot come from a gap.
  SoSeparator * root = scene({dome(8, 32, 0.0f, PI)});
  EXPECT_EQ(pickAt(root, 0.0f, 0.0f), nullptr);
  SoGetPrimitiveCountAction count(viewport());
  count.apply(root);
  EXPECT_EQ(count.getTriangleCount(), 0);
  // Drawing the same root shows that the dome does cover the picked pixel.
  render(root);
  EXPECT_NE(pixelAt(0.0f, 0.0f), BLACK);
  root->unref();
}

} // namespace
