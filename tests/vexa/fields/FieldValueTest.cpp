/*
 * Checks the values that fields hold after edits made in code or through text, for lists and for
 * types that adjust their input. One parameterised test runs the same series of list edits over
 * many element types and compares entries as text, so it needs no knowledge of the C++ type. The
 * others cover the normalising of rotation axes and plane normals, setting lists from plain
 * arrays, conversion from HSV to RGB, and range and rounding of scalars. Refused input must leave
 * the old value in place.
 */
#include <Inventor/fields/SoMFColor.h>
#include <Inventor/fields/SoMFName.h>
#include <Inventor/fields/SoMFRotation.h>
#include <Inventor/fields/SoMFVec2f.h>
#include <Inventor/fields/SoMFVec3f.h>
#include <Inventor/fields/SoMFVec4f.h>
#include <Inventor/fields/SoSFColor.h>
#include <Inventor/fields/SoSFPlane.h>
#include <Inventor/fields/SoSFRotation.h>
#include <Inventor/fields/SoSFTime.h>
#include <Inventor/fields/SoSFUShort.h>

#include "FieldTestSupport.h"
#include "support/DebugErrorCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// value must be spelled just as the field writes it, because it is compared with the output as
// well as read. The rotation case therefore has an axis of length 1. blank is the text of the
// type's default entry.
struct ListCase {
  const char * type;
  const char * value;
  const char * blank;
};

// GoogleTest finds this by argument lookup and shows the type name for a case, where it would
// otherwise dump the bytes of the struct.
void
PrintTo(const ListCase & c, std::ostream * os)
{
  *os << c.type;
}

class ListEditing : public ::testing::TestWithParam<ListCase> {};

// Whatever makes a list longer fills the new places with the type's own
// default value, and whatever shortens it keeps the values in order.
TEST_P(ListEditing, NewEntriesHoldTheDefaultValue)
{
  const ListCase & c = GetParam();
  auto list = makeList(c.type);
  ASSERT_NE(list, nullptr);
  const std::string v = c.value;
  const std::string o = c.blank;
  DebugErrorCapture errors;

  // Writing index 2 of an empty list creates entries 0 and 1 with the default. The two places then
  // inserted at index 1 push the value to index 4, and deleting four entries from the front brings
  // it back to 0.
  ASSERT_TRUE(list->set1(2, c.value));
  EXPECT_EQ(entriesOf(*list), (std::vector<std::string>{o, o, v}));
  list->insertSpace(1, 2);
  EXPECT_EQ(entriesOf(*list), (std::vector<std::string>{o, o, o, o, v}));
  list->deleteValues(0, 4);
  EXPECT_EQ(entriesOf(*list), (std::vector<std::string>{v}));
  list->setNum(3);
  EXPECT_EQ(entriesOf(*list), (std::vector<std::string>{v, o, o}));
  // The value is put at index 2, cut off and the list grown over it again. It would reappear if
  // growing merely raised the count over old storage.
  ASSERT_TRUE(list->set1(2, c.value));
  list->setNum(1);
  list->setNum(3);
  EXPECT_EQ(entriesOf(*list), (std::vector<std::string>{v, o, o}));
  // Without a count, deletion runs to the end of the list.
  list->deleteValues(0);
  EXPECT_EQ(list->getNum(), 0);
  EXPECT_EQ(textOf(*list), "[ ]");
  EXPECT_EQ(errors.count(), 0) << errors.describe();
}

// The default is not zero throughout: a matrix starts as the identity, and rotations and planes
// have the z axis as direction.
INSTANTIATE_TEST_SUITE_P(
    Types, ListEditing,
    ::testing::Values(ListCase{"MFBool", "TRUE", "FALSE"}, ListCase{"MFUInt32", "7", "0"},
                      ListCase{"MFShort", "-7", "0"}, ListCase{"MFUShort", "7", "0"},
                      ListCase{"MFName", "x", "\"\""}, ListCase{"MFBitMask", "0x3", "0"},
                      ListCase{"MFColor", "1 0 0", "0 0 0"}, ListCase{"MFVec2f", "1 2", "0 0"},
                      ListCase{"MFVec3f", "1 2 3", "0 0 0"}, ListCase{"MFVec3d", "1 2 3", "0 0 0"},
                      ListCase{"MFVec4f", "1 2 3 4", "0 0 0 0"}, ListCase{"MFRotation", "1 0 0 1", "0 0 1 0"},
                      ListCase{"MFTime", "2.5", "0"},
                      ListCase{"MFMatrix", "2 0 0 0 0 2 0 0 0 0 2 0 0 0 0 1", "1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1"},
                      ListCase{"MFPlane", "1 0 0 2", "0 0 1 0"}));

TEST(RotationField, TheAxisIsNormalised)
{
  // An axis is scaled to length 1 and the angle is untouched, so "0 0 2 1.5" becomes "0 0 1 1.5".
  // An axis of length zero has no direction and gives the z axis with angle 0, whatever angle was
  // written.
  const struct {
    const char * input;
    SbVec3f axis;
    float angle;
    const char * written;
  } cases[] = {
      {"0 0 2 1.5", SbVec3f(0, 0, 1), 1.5f, "0 0 1 1.5"},
      {"0 -0.25 0 0.5", SbVec3f(0, -1, 0), 0.5f, "0 -1 0 0.5"},
      {"0 0 0 1", SbVec3f(0, 0, 1), 0.0f, "0 0 1 0"},
  };
  for (const auto & c : cases) {
    SCOPED_TRACE(c.input);
    SoSFRotation rotation;
    ASSERT_TRUE(rotation.set(c.input));
    SbVec3f axis;
    float angle;
    rotation.getValue(axis, angle);
    // The tolerance of equals() bounds the squared distance, so 1e-12 allows a difference of about
    // 1e-6.
    EXPECT_TRUE(axis.equals(c.axis, 1e-12f)) << axis[0] << " " << axis[1] << " " << axis[2];
    EXPECT_FLOAT_EQ(angle, c.angle);
    EXPECT_EQ(textOf(rotation), c.written);
  }

  // The angle passes through a float quaternion, so it comes back within
  // float precision only.
  SoSFRotation rotation;
  rotation.setValue(SbVec3f(3, 0, 0), 0.25f);
  SbVec3f axis;
  float angle;
  rotation.getValue(axis, angle);
  EXPECT_EQ(axis, SbVec3f(1, 0, 0));
  EXPECT_FLOAT_EQ(angle, 0.25f);
  SoMFRotation rotations;
  // Index 1 of an empty list is set, so entry 0 appears with the default rotation; the axis of
  // length 5 is normalised here too.
  rotations.set1Value(1, SbVec3f(0, 5, 0), 2.0f);
  EXPECT_EQ(entriesOf(rotations), (std::vector<std::string>{"0 0 1 0", "0 1 0 2"}));
}

TEST(PlaneField, TheNormalIsNormalisedAndTheDistanceKept)
{
  SoSFPlane plane;
  // The distance is not divided by the length of the normal: 0 0 2 with 3 gives 0 0 1 with 3, not
  // 1.5.
  ASSERT_TRUE(plane.set("0 0 2 3"));
  EXPECT_EQ(plane.getValue().getNormal(), SbVec3f(0, 0, 1));
  EXPECT_EQ(plane.getValue().getDistanceFromOrigin(), 3.0f);
  EXPECT_EQ(textOf(plane), "0 0 1 3");

  // A plane without a normal cannot lie anywhere: its distance is 0.
  ASSERT_TRUE(plane.set("0 0 0 5"));
  EXPECT_EQ(textOf(plane), "0 0 0 0");

  // Built from a normal and a point: the normal becomes (-1, 0, 0), and its dot product with (2,
  // 9, 9) gives the distance -2.
  plane.setValue(SbPlane(SbVec3f(-4, 0, 0), SbVec3f(2, 9, 9)));
  EXPECT_EQ(textOf(plane), "-1 0 0 -2");
  DebugErrorCapture errors;
  // A plane needs four numbers, and the three read here must not reach the stored value.
  EXPECT_FALSE(plane.set("0 1 0"));
  EXPECT_EQ(textOf(plane), "-1 0 0 -2");
}

TEST(VectorLists, SetFromPlainArrays)
{
  const float xyz[][3] = {{1, 2, 3}, {4, 5, 6}};
  SoMFVec3f points;
  // Starting at index 1 leaves a gap at 0, which is filled with the default vector.
  points.setValues(1, 2, xyz);
  EXPECT_EQ(entriesOf(points), (std::vector<std::string>{"0 0 0", "1 2 3", "4 5 6"}));
  points.set1Value(0, 7, 8, 9);
  points.set1Value(3, xyz[1]);
  EXPECT_EQ(entriesOf(points), (std::vector<std::string>{"7 8 9", "1 2 3", "4 5 6", "4 5 6"}));
  // setValue makes this the sole entry, so the list of four shrinks to one and is written without
  // brackets.
  points.setValue(0.5f, 0, 0);
  EXPECT_EQ(textOf(points), "0.5 0 0");

  const float xy[][2] = {{1, 2}};
  SoMFVec2f flat;
  flat.setValues(0, 1, xy);
  EXPECT_EQ(textOf(flat), "1 2");
  const float xyzw[][4] = {{1, 2, 3, 4}, {5, 6, 7, 8}};
  SoMFVec4f homogeneous;
  homogeneous.setValues(0, 2, xyzw);
  EXPECT_EQ(textOf(homogeneous), "[ 1 2 3 4,\n    5 6 7 8 ]");
  // This is a quaternion, not an axis and angle: (0, 0, 0, 1) is no rotation, which is written as
  // the z axis with angle 0.
  const float q[][4] = {{0, 0, 0, 1}};
  SoMFRotation rotations;
  rotations.setValues(0, 1, q);
  EXPECT_EQ(textOf(rotations), "0 0 1 0");
  const char * names[] = {"a", "b c"};
  SoMFName list;
  list.setValues(0, 2, names);
  EXPECT_EQ(textOf(list), "[ a,\n    \"b c\" ]");

  // The casts pick the array overloads, which a bare nullptr would not settle. A null array and a
  // negative count each post one error and leave the lengths at 1 and 2.
  DebugErrorCapture errors;
  points.setValues(0, 2, static_cast<const float(*)[3]>(nullptr));
  list.setValues(0, 1, static_cast<const char **>(nullptr));
  points.setValues(0, -1, xyz);
  EXPECT_EQ(points.getNum(), 1);
  EXPECT_EQ(list.getNum(), 2);
  EXPECT_EQ(errors.count(SoDebugError::ERROR), 3);
}

TEST(ColorFields, HSVAndRGBForms)
{
  SoSFColor color;
  color.setHSVValue(0, 1, 1);
  EXPECT_EQ(color.getValue(), SbColor(1, 0, 0));
  // Hue runs from 0 to 1, so one third is green, and the value 0.5 halves it to (0, 0.5, 0).
  // Thirds are not exact in a float, hence the tolerance.
  const float hsv[3] = {1.0f / 3.0f, 1, 0.5f};
  color.setHSVValue(hsv);
  EXPECT_TRUE(color.getValue().equals(SbColor(0, 0.5f, 0), 1e-12f));
  color.setValue(SbVec3f(0.25f, 0.5f, 1));
  EXPECT_EQ(textOf(color), "0.25 0.5 1");

  SoMFColor colors;
  const float rgb[][3] = {{1, 0, 0}, {0, 1, 0}};
  colors.setValues(0, 2, rgb);
  colors.set1HSVValue(2, 2.0f / 3.0f, 1, 1);
  EXPECT_EQ(colors.getNum(), 3);
  EXPECT_TRUE(colors[2].equals(SbColor(0, 0, 1), 1e-12f));
  // With saturation 0 the hue has no effect: the first gives grey 0.5 and the second white. They
  // replace entries 1 and 2, and entry 0 stays red.
  const float grays[][3] = {{0, 0, 0.5f}, {0.5f, 0, 1}};
  colors.setHSVValues(1, 2, grays);
  EXPECT_EQ(colors[0], SbColor(1, 0, 0));
  EXPECT_EQ(colors[1], SbColor(0.5f, 0.5f, 0.5f));
  EXPECT_EQ(colors[2], SbColor(1, 1, 1));
  colors.setHSVValue(0, 0, 0);
  EXPECT_EQ(textOf(colors), "0 0 0");
}

TEST(ScalarFields, OutOfRangeTextKeepsTheValue)
{
  SoSFUShort number;
  number.setValue(5);
  SoSFTime time;
  time.setValue(SbTime(1.5));
  DebugErrorCapture errors;
  // 65535 is the largest 16-bit value, so 65536 is just too big. Neither it nor -1 may wrap round
  // into the range.
  EXPECT_FALSE(number.set("65536"));
  EXPECT_FALSE(number.set("-1"));
  EXPECT_FALSE(time.set("soon"));
  EXPECT_EQ(number.getValue(), 5);
  EXPECT_EQ(time.getValue(), SbTime(1.5));
  // Times keep whole microseconds.
  EXPECT_TRUE(time.set("0.0000004"));
  EXPECT_EQ(textOf(time), "0");
  // Rounding goes to the nearest microsecond: 0.4 of one falls to 0 above, and 0.6 of one rises to
  // 1 here.
  EXPECT_TRUE(time.set("2.0000006"));
  EXPECT_EQ(textOf(time), "2.000001");
}

} // namespace
