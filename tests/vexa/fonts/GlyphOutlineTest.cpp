/*
 * Checks the outlines of glyphs: their points, their edges and the triangles that fill them. The
 * helpers rebuild the geometry from the index lists, which end with a negative index: one collects
 * triangles, another walks the edges into closed contours, and a third computes the area the edges
 * enclose. Comparing that area with the sum of the triangles shows whether the filling matches the
 * outline. Further tests cover refinement by complexity, units, blank glyphs and the messages for
 * misuse.
 */
#include "HeldGlyph.h"
#include "support/DebugErrorCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace {

struct Triangle {
  SbVec2f a, b, c;

  // Half the cross product of two sides, positive for counter-clockwise corners: (0,0), (1,0),
  // (0,1) gives 0.5 and the reverse order -0.5.
  float area() const
  {
    return 0.5f * ((b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]));
  }
  // A point is inside if it lies to the left of all three sides or on them. This holds only for
  // counter-clockwise triangles.
  bool contains(const SbVec2f & p) const
  {
    const auto side = [&](const SbVec2f & u, const SbVec2f & v) {
      return (v[0] - u[0]) * (p[1] - u[1]) - (v[1] - u[1]) * (p[0] - u[0]);
    };
    return side(a, b) >= 0 && side(b, c) >= 0 && side(c, a) >= 0;
  }
};

std::vector<Triangle>
trianglesOf(const SoGlyph & glyph)
{
  std::vector<Triangle> triangles;
  const SbVec2f * coords = glyph.getCoords();
  const int n = glyph.getNumCoords();
  const int * index = glyph.getFaceIndices();
  for (; index[0] >= 0; index += 3) {
    EXPECT_TRUE(index[1] >= 0 && index[2] >= 0) << "a triple cut short by the end mark";
    // Stopping here keeps the end mark from being used as an index into the points.
    if (index[1] < 0 || index[2] < 0) break;
    for (int i = 0; i < 3; ++i) EXPECT_LT(index[i], n);
    triangles.push_back({coords[index[0]], coords[index[1]], coords[index[2]]});
  }
  return triangles;
}

int
numEdges(const SoGlyph & glyph)
{
  int count = 0;
  // Each edge is a pair of point indices, its start and its end.
  for (const int * edge = glyph.getEdgeIndices(); edge[0] >= 0; edge += 2) ++count;
  return count;
}

int
edgeNumber(const SoGlyph & glyph, const int * edge)
{
  // The edge functions return pointers into the edge list. With two indices per edge, an offset of
  // 6 means edge 3.
  return int(edge - glyph.getEdgeIndices()) / 2;
}

// Contours found by walking from edge to following edge until the walk
// closes; every step must start where the previous edge ended.
int
countContours(const SoGlyph & glyph)
{
  const int edges = numEdges(glyph);
  std::set<int> seen;
  int contours = 0;
  for (int start = 0; start < edges; ++start) {
    if (seen.count(start)) continue;
    ++contours;
    int current = start;
    // No contour can have more steps than there are edges, so this bound ends a walk that runs
    // into a loop without coming back to its start.
    for (int steps = 0; steps <= edges; ++steps) {
      seen.insert(current);
      const int * edge = glyph.getEdgeIndices() + 2 * current;
      const int * next = glyph.getNextCCWEdge(current);
      if (!next) return -1;
      EXPECT_EQ(next[0], edge[1]) << "edge " << current;
      // Going back from the following edge must lead to the very same entry, so the two directions
      // are inverses.
      EXPECT_EQ(glyph.getNextCWEdge(edgeNumber(glyph, next)), edge);
      current = edgeNumber(glyph, next);
      if (current == start) break;
    }
    // The walk used up its steps without closing. -1 can match no expected number of contours.
    if (current != start) return -1;
  }
  return contours;
}

// Shoelace over the edges: positive with the inside to the left of each edge.
float
enclosedArea(const SoGlyph & glyph)
{
  const SbVec2f * coords = glyph.getCoords();
  float twice = 0;
  for (const int * edge = glyph.getEdgeIndices(); edge[0] >= 0; edge += 2) {
    const SbVec2f & p = coords[edge[0]];
    const SbVec2f & q = coords[edge[1]];
    // The edges of a hole run the other way round, so their terms subtract the hole from the area.
    twice += p[0] * q[1] - q[0] * p[1];
  }
  return 0.5f * twice;
}

float
triangleArea(const SoGlyph & glyph)
{
  float area = 0;
  for (const Triangle & t : trianglesOf(glyph)) area += t.area();
  return area;
}

struct ContourCase {
  unsigned int code;
  int contours;
};

TEST(GlyphOutline, ContoursCloseAndTrianglesFillExactlyTheirInside)
{
  // Holes count as contours: O has its outer line and its hole, i its stem and its dot, and % two
  // rings of two contours each plus the bar.
  const ContourCase cases[] = {
      {'O', 2}, {'i', 2}, {'B', 3}, {'8', 3}, {'l', 1}, {'&', 2}, {'%', 5},
  };
  for (const ContourCase & c : cases) {
    SCOPED_TRACE(char(c.code));
    HeldGlyph glyph(SoGlyph::getGlyph(c.code, "defaultFont"));
    EXPECT_EQ(countContours(*glyph), c.contours);

    const std::vector<Triangle> triangles = trianglesOf(*glyph);
    ASSERT_FALSE(triangles.empty());
    // With each area positive, no reversed triangle can cancel out a surplus in the sum below.
    for (const Triangle & t : triangles) EXPECT_GT(t.area(), 0.0f) << "clockwise triangle";
    const float inside = enclosedArea(*glyph);
    EXPECT_GT(inside, 0.0f);
    // The tolerance grows with the area, and the small constant covers rounding.
    EXPECT_NEAR(triangleArea(*glyph), inside, 1e-4f * inside + 1e-6f);

    const SbBox2f & box = glyph->getBoundingBox();
    for (int i = 0; i < glyph->getNumCoords(); ++i) {
      EXPECT_TRUE(box.intersect(glyph->getCoords()[i]));
    }
  }
}

TEST(GlyphOutline, TheRingOfOLeavesItsHoleOpen)
{
  HeldGlyph glyph(SoGlyph::getGlyph('O', "defaultFont"));
  const SbBox2f & box = glyph->getBoundingBox();
  // Sized in units of the font size: a capital a little under the em high.
  EXPECT_GT(box.getMax()[1], 0.6f);
  EXPECT_LT(box.getMax()[1], 0.85f);
  // Round letters may dip slightly below the baseline, so the lower edge is only near zero.
  EXPECT_NEAR(box.getMin()[1], 0.0f, 0.03f);

  const SbVec2f centre = box.getCenter();
  // The centre of the box lies in the hole, so no triangle may cover it.
  for (const Triangle & t : trianglesOf(*glyph)) EXPECT_FALSE(t.contains(centre));

  // The ring lies between an outer and an inner ellipse through the box.
  const float outer = float(M_PI) / 4 * box.getSize()[0] * box.getSize()[1];
  const float area = triangleArea(*glyph);
  EXPECT_LT(area, outer);
  // The lower limit rules out an outline that is filled only in part.
  EXPECT_GT(area, 0.25f * outer);
}

TEST(GlyphOutline, ComplexityRefinesTheCurvesTowardsTheTrueArea)
{
  HeldGlyph coarse(SoGlyph::getGlyph('O', "defaultFont", 0.0f));
  HeldGlyph medium(SoGlyph::getGlyph('O', "defaultFont", 0.5f));
  HeldGlyph fine(SoGlyph::getGlyph('O', "defaultFont", 1.0f));
  EXPECT_LT(coarse->getNumCoords(), medium->getNumCoords());
  EXPECT_LT(medium->getNumCoords(), fine->getNumCoords());

  // The finest outline serves as the reference, and the allowed error grows as the curves get
  // coarser: 1 percent at 0.5 and 5 percent at 0.
  const float trueArea = triangleArea(*fine);
  EXPECT_NEAR(triangleArea(*medium), trueArea, 0.01f * trueArea);
  EXPECT_NEAR(triangleArea(*coarse), trueArea, 0.05f * trueArea);

  // The flattened outline of a bitmap glyph is the one of complexity 0.5.
  HeldGlyph bitmap(bitmapGlyph('O', 16));
  EXPECT_EQ(bitmap->getNumCoords(), medium->getNumCoords());
}

TEST(GlyphOutline, ComplexityOutsideZeroToOneIsClampedWithAWarning)
{
  HeldGlyph fine(SoGlyph::getGlyph('O', "defaultFont", 1.0f));
  HeldGlyph coarse(SoGlyph::getGlyph('O', "defaultFont", 0.0f));
  // Requested without a complexity, this is the default glyph, which a complexity that is not a
  // number must also give.
  HeldGlyph medium(SoGlyph::getGlyph('O', "defaultFont"));
  DebugErrorCapture messages;
  HeldGlyph tooFine(SoGlyph::getGlyph('O', "defaultFont", 2.0f));
  HeldGlyph tooCoarse(SoGlyph::getGlyph('O', "defaultFont", -1.0f));
  HeldGlyph notANumber(SoGlyph::getGlyph('O', "defaultFont", std::nanf("")));
  // Equal pointers show that the value is clamped before the cache is searched, so no second glyph
  // is made.
  EXPECT_EQ(tooFine.get(), fine.get());
  EXPECT_EQ(tooCoarse.get(), coarse.get());
  EXPECT_EQ(notANumber.get(), medium.get());
  EXPECT_EQ(messages.count(), 3) << messages.describe();
}

TEST(GlyphOutline, AdvanceAndKerningComeInUnitsOfTheFontSize)
{
  HeldGlyph w(SoGlyph::getGlyph('W', "defaultFont"));
  HeldGlyph w100(bitmapGlyph('W', 100));
  // One pixel at size 100 is 0.01 of the font size, so the tolerance allows for an advance rounded
  // to a whole pixel.
  EXPECT_NEAR(w->getAdvance()[0], w100->getAdvance()[0] / 100, 0.011f);
  EXPECT_EQ(w->getAdvance()[1], 0.0f);

  HeldGlyph a(SoGlyph::getGlyph('A', "defaultFont"));
  HeldGlyph v(SoGlyph::getGlyph('V', "defaultFont"));
  const float kerning = v->getKerning(*a)[0];
  EXPECT_LT(kerning, -0.01f);
  EXPECT_GT(kerning, -0.2f);
}

TEST(GlyphOutline, BlankGlyphsHaveEmptyListsButAnAdvance)
{
  DebugErrorCapture messages;
  // The space is a character of the font, while 0xE000 is a code it lacks. Both must be blank in
  // the same way and without a message.
  for (unsigned int code : {unsigned(' '), 0xE000u}) {
    SCOPED_TRACE(code);
    HeldGlyph glyph(SoGlyph::getGlyph(code, "defaultFont"));
    ASSERT_NE(glyph.get(), nullptr);
    EXPECT_EQ(glyph->getNumCoords(), 0);
    EXPECT_EQ(glyph->getCoords(), nullptr);
    // The index lists are never null, even for a blank glyph. They hold just the end mark, so
    // loops such as the one in numEdges stop at once.
    EXPECT_EQ(glyph->getFaceIndices()[0], -1);
    EXPECT_EQ(glyph->getEdgeIndices()[0], -1);
    EXPECT_TRUE(glyph->getBoundingBox().isEmpty());
    EXPECT_GT(glyph->getAdvance()[0], 0.1f);
  }
  EXPECT_EQ(messages.count(), 0) << messages.describe();
}

TEST(GlyphOutline, MisuseIsReportedWithDefinedResults)
{
  HeldGlyph glyph(SoGlyph::getGlyph('O', "defaultFont"));
  const int edges = numEdges(*glyph);
  ASSERT_GT(edges, 0);
  DebugErrorCapture messages;
  // Edges are numbered from 0 to edges - 1, so `edges` is the first number out of range.
  EXPECT_EQ(glyph->getNextCCWEdge(edges), nullptr);
  EXPECT_EQ(glyph->getNextCWEdge(-1), nullptr);
  HeldGlyph blank(SoGlyph::getGlyph(' ', "defaultFont"));
  // A blank glyph has no edges, so even number 0 is out of range.
  EXPECT_EQ(blank->getNextCCWEdge(0), nullptr);
  ASSERT_EQ(messages.count(), 3) << messages.describe();
  EXPECT_EQ(messages.messages()[0].source, "SoGlyph::getNextCCWEdge");
  EXPECT_EQ(messages.messages()[1].source, "SoGlyph::getNextCWEdge");

  messages.clear();
  // The fives make sure that the zeros checked below were written by getBitmap.
  SbVec2s size(5, 5), pos(5, 5);
  // A glyph requested as an outline has no bitmap. Asking for one is an error, unlike asking a
  // blank bitmap glyph, which returns null silently.
  EXPECT_EQ(glyph->getBitmap(size, pos), nullptr);
  EXPECT_EQ(size, SbVec2s(0, 0));
  EXPECT_EQ(pos, SbVec2s(0, 0));
  ASSERT_EQ(messages.count(), 1) << messages.describe();
  EXPECT_EQ(messages.messages()[0].severity, SoDebugError::ERROR);
  EXPECT_EQ(messages.messages()[0].source, "SoGlyph::getBitmap");
}

} // namespace
