/*
 * Checks the marker bitmaps first as data and then as drawn pixels. The table tests read
 * getMarkerBitmap() directly; the drawing tests build small scenes, render them through the
 * MarkerScene fixture and compare the lit pixels with ink computed from those same bitmaps.
 * Because expectation and drawing share the bitmaps, errors in a marker's shape are the business
 * of the table tests, while the drawing tests cover position, choice of marker, colour, depth and
 * GL state. Each drawing test releases its root with unref() when done.
 */
#include <lorvex/nodes/LxMarkerSet.h>

#include <Inventor/nodes/SoCallback.h>
#include <Inventor/nodes/SoCoordinate3.h>
#include <Inventor/nodes/SoFaceSet.h>
#include <Inventor/nodes/SoMaterial.h>
#include <Inventor/nodes/SoMaterialBinding.h>
#include <Inventor/nodes/SoTranslation.h>

#include "MarkerScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <set>
#include <vector>

namespace {

// The expectations below rely on a side of 9: nine rows of 4 bytes make 36 bytes, and the middle
// pixel is 4 in from the cell's corner.
const int SIDE = LxMarkerSet::MARKER_SIDE;
// The test viewport; the origin lands on pixel (64, 32), 32 pixels a unit.
const int W = 128, H = 64;

SbViewportRegion
viewport()
{
  return SbViewportRegion(W, H);
}

// The set pixels of a marker as (column, row from the top).
PixelSet
cellOf(int marker)
{
  const unsigned char * bytes = LxMarkerSet::getMarkerBitmap(marker);
  PixelSet cell;
  // bitmapInk() counts rows from the bottom, so the flip turns bottom row 0 into row 8.
  for (const auto & p : bitmapInk(bytes, SIDE, SIDE, 4, 0, 0)) cell.insert({p.first, SIDE - 1 - p.second});
  return cell;
}

// The ink a marker draws for a point at object (x, y) in the test scene.
PixelSet
markerAt(int marker, float x, float y)
{
  // Subtracting 4 puts the middle of the cell on the projected point. For x = -1.5 and y = 0 the
  // point is pixel (16, 32) and the cell starts at (12, 28). Fractions are cut off: x = -1.8 gives
  // 6.4, hence pixel 6 and a start at column 2. Depth plays no part here.
  return bitmapInk(LxMarkerSet::getMarkerBitmap(marker), SIDE, SIDE, 4, int(64 + 32 * x) - 4, int(32 + 32 * y) - 4);
}

// Coordinates and a marker set in one separator.
SoSeparator *
markerGroup(std::initializer_list<SbVec3f> points, LxMarkerSet * node)
{
  SoSeparator * group = new SoSeparator;
  SoCoordinate3 * coords = new SoCoordinate3;
  // The field starts with one default point, which would otherwise stay in front of the given
  // ones. After clearing, each write at getNum() appends.
  coords->point.setNum(0);
  for (const SbVec3f & p : points) coords->point.set1Value(coords->point.getNum(), p);
  group->addChild(coords);
  group->addChild(node);
  return group;
}

// Clears the index list before filling it, so the node holds exactly the given numbers and no
// default entry.
LxMarkerSet *
markerSet(std::initializer_list<int> indices)
{
  LxMarkerSet * node = new LxMarkerSet;
  node->markerIndex.setNum(0);
  for (int i : indices) node->markerIndex.set1Value(node->markerIndex.getNum(), i);
  return node;
}

SoMaterial *
colours(std::initializer_list<SbColor> values)
{
  SoMaterial * material = new SoMaterial;
  // Removes the default grey, which would otherwise colour the first point and shift the given
  // colours by one.
  material->diffuseColor.setNum(0);
  for (const SbColor & c : values) material->diffuseColor.set1Value(material->diffuseColor.getNum(), c);
  return material;
}

SoMaterialBinding *
perVertex()
{
  SoMaterialBinding * binding = new SoMaterialBinding;
  binding->value = SoMaterialBinding::PER_VERTEX;
  return binding;
}

// Adds nothing to the fixture but a suite name of its own.
class MarkerSetTest : public MarkerScene {};

} // namespace

TEST_F(MarkerSetTest, FixedMarkersMatchByteForByte)
{
  struct Case {
    int marker;
    // Bytes 0 and 1 of each row, bottom row first; bytes 2 and 3 are zero.
    std::vector<int> rows;
  };
  const std::vector<Case> cases = {
      {0, {0x00, 0x00, 0x00, 0x00, 0x22, 0x00, 0x14, 0x00, 0x08, 0x00, 0x14, 0x00, 0x22, 0x00, 0x00, 0x00, 0x00, 0x00}},
      {13, {0x00, 0x00, 0x00, 0x00, 0x3E, 0x00, 0x14, 0x00, 0x14, 0x00, 0x08, 0x00, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00}},
      {73, {0xFF, 0x80, 0x41, 0x00, 0x41, 0x00, 0x22, 0x00, 0x22, 0x00, 0x14, 0x00, 0x14, 0x00, 0x08, 0x00, 0x08, 0x00}},
      {81, {0xFF, 0x80, 0xFF, 0x80, 0xFF, 0x80, 0xFF, 0x80, 0xFF, 0x80, 0xFF, 0x80, 0xFF, 0x80, 0xFF, 0x80, 0xFF, 0x80}},
  };
  for (const Case & c : cases) {
    const unsigned char * bytes = LxMarkerSet::getMarkerBitmap(c.marker);
    // Stops before the 36 bytes are read through a null pointer.
    ASSERT_NE(bytes, nullptr);
    std::vector<int> expected;
    // Row r takes entries 2r and 2r+1 and is padded with two zero bytes, so the 18 listed values
    // grow to the full 36.
    for (size_t r = 0; r < 9; ++r) {
      expected.insert(expected.end(), {c.rows[2 * r], c.rows[2 * r + 1], 0, 0});
    }
    EXPECT_EQ(std::vector<int>(bytes, bytes + 36), expected) << "marker " << c.marker;
  }
  // Marker 13's base row comes after two empty rows.
  const unsigned char * triangle = LxMarkerSet::getMarkerBitmap(13);
  EXPECT_EQ(std::vector<int>(triangle, triangle + 12), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0x3E, 0, 0, 0}));
  // The nearest invalid numbers on either side of 0..89 must give null and not a neighbouring
  // bitmap.
  EXPECT_EQ(LxMarkerSet::getMarkerBitmap(-1), nullptr);
  EXPECT_EQ(LxMarkerSet::getMarkerBitmap(90), nullptr);
}

// What the shape descriptions fix of every other marker: thirty distinct
// shapes in three sizes around the cell's middle, filled shapes covering
// their outlines, the symmetric ones mirror images of themselves.
TEST_F(MarkerSetTest, MarkersAreThirtyShapesInThreeSizesAroundTheMiddle)
{
  std::set<PixelSet> seen;
  for (int marker = 0; marker < LxMarkerSet::NUM_MARKERS; ++marker) {
    const PixelSet cell = cellOf(marker);
    EXPECT_FALSE(cell.empty()) << marker;
    EXPECT_TRUE(seen.insert(cell).second) << "marker " << marker << " repeats another";
    // Markers are numbered by size first, then by shape. Marker 54 is group 1, shape 24: its side
    // is 7 and its margin (9 - 7) / 2 = 1.
    const int group = marker / 30, shape = marker % 30;
    const int side = 5 + 2 * group, margin = (SIDE - side) / 2;
    const bool parallelogram = shape == 14 || shape == 24;
    // Parallelograms may lean one column further out on each side. In the small size the margin of
    // 2 becomes 1, allowing columns 1 to 7; in the largest it is already 0 and must not go
    // negative.
    const int xmargin = parallelogram ? std::max(margin - 1, 0) : margin;
    // The bounds start inverted, so the first pixel sets both ends.
    int xmin = SIDE, xmax = -1, ymin = SIDE, ymax = -1;
    for (const auto & p : cell) {
      xmin = std::min(xmin, p.first);
      xmax = std::max(xmax, p.first);
      ymin = std::min(ymin, p.second);
      ymax = std::max(ymax, p.second);
    }
    EXPECT_GE(xmin, xmargin) << marker;
    EXPECT_LE(xmax, SIDE - 1 - xmargin) << marker;
    EXPECT_GE(ymin, margin) << marker;
    EXPECT_LE(ymax, SIDE - 1 - margin) << marker;
    // Every shape but the horizontal bar spans its size from top to bottom.
    if (shape != 2) {
      EXPECT_EQ(ymax - ymin + 1, side) << marker;
    }
    // Wider than the others where the cell leaves room.
    if (parallelogram && side < SIDE) {
      EXPECT_GT(xmax - xmin + 1, side) << marker;
    }
    // The same shape one size down is 30 numbers earlier, so marker 54 must have more pixels than
    // marker 24.
    if (group > 0) {
      EXPECT_GT(cell.size(), cellOf(marker - 30).size()) << marker;
    }
    // Shapes 20 to 29 are the filled forms of 10 to 19, ten numbers earlier. Besides covering the
    // outline, a filled form must have extra pixels, so a plain copy fails. std::includes needs
    // both sets to iterate in the same sorted order.
    if (shape >= 20) {
      const PixelSet outline = cellOf(marker - 10);
      EXPECT_TRUE(std::includes(cell.begin(), cell.end(), outline.begin(), outline.end())) << marker;
      EXPECT_GT(cell.size(), outline.size()) << marker;
    }
    // Shapes exempt from the left-right check. Of these, 3 and 4 are compared with each other
    // after the loop.
    const std::set<int> asymmetric = {3, 4, 8, 14, 24};
    if (!asymmetric.count(shape)) {
      PixelSet mirrored;
      // Column c moves to 8 - c, so the middle column 4 stays in place.
      for (const auto & p : cell) mirrored.insert({SIDE - 1 - p.first, p.second});
      EXPECT_EQ(mirrored, cell) << "marker " << marker << " is not symmetric";
    }
  }
  // The slash and the backslash mirror each other.
  for (int group = 0; group < 3; ++group) {
    PixelSet mirrored;
    for (const auto & p : cellOf(30 * group + 3)) mirrored.insert({SIDE - 1 - p.first, p.second});
    EXPECT_EQ(mirrored, cellOf(30 * group + 4)) << group;
  }
}

TEST_F(MarkerSetTest, MarkersAreCentredOnTheProjectedPoint)
{
  for (int marker : {0, 13, 24, 73, 81}) {
    // The origin falls on pixel (400, 300) of this viewport, so the cell must start at (396, 296).
    // Other tests use the smaller viewport that markerAt() assumes.
    SoSeparator * root = scene({markerGroup({SbVec3f(0, 0, 0)}, markerSet({marker}))});
    const Channels drawn = render(root, SbViewportRegion(800, 600));
    EXPECT_EQ(drawn.any, bitmapInk(LxMarkerSet::getMarkerBitmap(marker), SIDE, SIDE, 4, 396, 296))
        << "marker " << marker << ", drawn:\n" << picture(drawn.any);
    root->unref();
  }
}

TEST_F(MarkerSetTest, TheLastMarkerIndexServesEveryLaterPoint)
{
  // Two indices serve four points: the first point takes marker 21, and the other three all take
  // the final entry, marker 0.
  SoSeparator * root =
      scene({markerGroup({{-1.5f, 0, 0}, {-0.5f, 0, 0}, {0.5f, 0, 0}, {1.5f, 0, 0}}, markerSet({21, 0}))});
  PixelSet expected = markerAt(21, -1.5f, 0);
  for (float x : {-0.5f, 0.5f, 1.5f}) {
    const PixelSet cross = markerAt(0, x, 0);
    expected.insert(cross.begin(), cross.end());
  }
  const Channels drawn = render(root, viewport());
  EXPECT_EQ(drawn.any, expected) << picture(drawn.any);
  root->unref();
}

// Ten points left to right, each nearer the eye than the one before; the
// nearest ones draw when a limit is set.
TEST_F(MarkerSetTest, ALimitDrawsTheMarkersNearestTheEye)
{
  struct Case {
    int limit;
    int drawn;
  };
  // The value -1 means no limit, but -2 draws nothing, just like 0. A limit above the number of
  // points draws all ten.
  for (const Case & c : std::vector<Case>{{-1, 10}, {5, 5}, {1, 1}, {0, 0}, {-2, 0}, {1000, 10}}) {
    LxMarkerSet * node = markerSet({21});
    node->maxMarkersToRender = c.limit;
    SoSeparator * group = new SoSeparator;
    SoCoordinate3 * coords = new SoCoordinate3;
    // x runs from -1.8 to 1.8 while z runs from -4 to 3.2. The expected positions ignore z, so the
    // test needs a camera under which depth does not shift a point sideways.
    for (int i = 0; i < 10; ++i) coords->point.set1Value(i, SbVec3f(-1.8f + 0.4f * float(i), 0, -4.0f + 0.8f * i));
    group->addChild(coords);
    group->addChild(node);
    SoSeparator * root = scene({group});
    PixelSet expected;
    // The nearest points have the highest indices: a limit of 5 expects points 5 to 9, and a limit
    // of 0 skips the loop.
    for (int i = 10 - c.drawn; i < 10; ++i) {
      const PixelSet one = markerAt(21, -1.8f + 0.4f * float(i), 0);
      expected.insert(one.begin(), one.end());
    }
    const Channels drawn = render(root, viewport());
    EXPECT_EQ(drawn.any, expected) << "limit " << c.limit << ", drawn:\n" << picture(drawn.any);
    root->unref();
  }
}

// Per-point materials colour the markers; the colour of a point without a
// marker is still sent, so the next point keeps its own.
TEST_F(MarkerSetTest, PerPointMaterialsColourEachMarker)
{
  SoSeparator * root = scene({colours({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}), perVertex(),
                              markerGroup({{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}}, markerSet({81, -1, 81}))});
  const Channels drawn = render(root, viewport());
  EXPECT_EQ(drawn.red, markerAt(81, -1, 0));
  EXPECT_TRUE(drawn.green.empty());
  EXPECT_EQ(drawn.blue, markerAt(81, 1, 0));
  root->unref();
}

// Marker numbers from files may be anything: only 0..89 draw, and an empty
// list draws nothing, whatever the materials.
TEST_F(MarkerSetTest, MarkerNumbersOutsideTheTableDrawNothing)
{
  for (const std::vector<int> & indices : std::vector<std::vector<int>>{{}, {200}, {-5}, {90}, {-1}}) {
    // Filled by hand because markerSet() takes an initializer list, which cannot be made from a
    // vector at run time.
    LxMarkerSet * node = new LxMarkerSet;
    node->markerIndex.setNum(0);
    for (int i : indices) node->markerIndex.set1Value(node->markerIndex.getNum(), i);
    // Three points share two colours, so the material list also runs out before the points do.
    SoSeparator * root = scene({colours({{1, 0, 0}, {0, 1, 0}}), perVertex(),
                                markerGroup({{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}}, node)});
    const Channels drawn = render(root, viewport());
    EXPECT_TRUE(drawn.any.empty()) << indices.size() << " indices, drawn:\n" << picture(drawn.any);
    root->unref();
  }
}

TEST_F(MarkerSetTest, PointRangesFromFilesAreClampedToTheCoordinates)
{
  struct Case {
    int startIndex, numPoints;
    std::vector<float> drawnAt;
  };
  // A start of -2 behaves like 0, and a start of 5 lies past the three points and draws nothing.
  // From start 1 a count of 10 is cut to the two points left, while a count of -1 takes all that
  // remain.
  const std::vector<Case> cases = {{-2, 10, {-1, 0, 1}}, {5, -1, {}}, {1, 10, {0, 1}}, {0, -1, {-1, 0, 1}},
                                   {1, 1, {0}}};
  for (const Case & c : cases) {
    LxMarkerSet * node = markerSet({81});
    node->startIndex = c.startIndex;
    node->numPoints = c.numPoints;
    SoSeparator * root = scene({colours({{1, 1, 1}, {1, 1, 1}}), perVertex(),
                                markerGroup({{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}}, node)});
    PixelSet expected;
    for (float x : c.drawnAt) {
      const PixelSet one = markerAt(81, x, 0);
      expected.insert(one.begin(), one.end());
    }
    const Channels drawn = render(root, viewport());
    EXPECT_EQ(drawn.any, expected) << "start " << c.startIndex << ", count " << c.numPoints << ", drawn:\n"
                                   << picture(drawn.any);
    root->unref();
  }
}

// The raster position keeps the point's depth.
TEST_F(MarkerSetTest, MarkersBehindNearerGeometryAreHidden)
{
  SoCoordinate3 * wall = new SoCoordinate3;
  wall->point.set1Value(0, SbVec3f(-2, -1, 1));
  wall->point.set1Value(1, SbVec3f(0, -1, 1));
  wall->point.set1Value(2, SbVec3f(0, 1, 1));
  wall->point.set1Value(3, SbVec3f(-2, 1, 1));
  // The separator keeps the wall's coordinates and blue colour away from the markers that follow.
  SoSeparator * shield = new SoSeparator;
  shield->addChild(colours({{0, 0, 1}}));
  shield->addChild(wall);
  shield->addChild(new SoFaceSet);
  SoSeparator * root =
      scene({shield, colours({{1, 0, 0}}), markerGroup({{-1, 0, 0}, {1, 0, 0}, {-1, 0.5f, 2}}, markerSet({81}))});
  const Channels drawn = render(root, viewport());
  PixelSet expected = markerAt(81, 1, 0);
  const PixelSet front = markerAt(81, -1, 0.5f);
  expected.insert(front.begin(), front.end());
  // Only the red channel is compared, because the blue wall would also count as drawn pixels.
  EXPECT_EQ(drawn.red, expected) << picture(drawn.red);
  root->unref();
}

TEST_F(MarkerSetTest, GivesBackTheMatricesAndTheUnpackAlignment)
{
  ScreenGLState before, after;
  // Child order matters here: the state is set, read, possibly disturbed by the markers and read
  // again. An alignment of 2 differs from GL's default of 4, so a node that resets the default
  // instead of restoring the old value fails.
  SoNode * set = setDepthAndUnpack(GL_LEQUAL, 2), *first = readScreenGLState(&before), *last = readScreenGLState(&after);
  SoSeparator * root = scene({set, first, markerGroup({{0, 0, 0}}, markerSet({0})), last});
  render(root, viewport());
  // Proves that the setup took effect; without it, two equal readings of the default would pass as
  // well.
  EXPECT_EQ(before.unpackAlignment, 2);
  EXPECT_TRUE(after == before) << after.describe();
  EXPECT_EQ(after.matrixMode, GLint(GL_MODELVIEW));
  root->unref();
}
