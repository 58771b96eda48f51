/*
 * Tests the conversions between further field kinds: vectors, colors, numbers, times, names,
 * images, bit masks and nodes. A table-driven test makes a master and a slave by type name,
 * connects them, sets the master from text and compares the text the slave writes. Separate tests
 * handle what text cannot show well: exact doubles, references held on nodes, empty lists and
 * pairs that have no conversion.
 */
#include <Inventor/fields/SoMFNode.h>
#include <Inventor/fields/SoMFVec3f.h>
#include <Inventor/fields/SoSFColor.h>
#include <Inventor/fields/SoSFNode.h>
#include <Inventor/fields/SoSFVec3d.h>
#include <Inventor/nodes/SoGroup.h>

#include "FieldTestSupport.h"
#include "support/DebugErrorCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

struct ConversionCase {
  const char * from;
  const char * to;
  const char * masterText;
  const char * slaveText;
};

// GoogleTest finds this overload through the parameter's type and uses it in test listings and
// failure messages, where the struct would otherwise show as raw bytes.
void
PrintTo(const ConversionCase & c, std::ostream * os)
{
  *os << c.from << " -> " << c.to << " with " << c.masterText;
}

class FieldKindConversion : public ::testing::TestWithParam<ConversionCase> {};

// The error capture spans both connecting and setting, because a conversion that gives the right
// text must also do so without posting anything.
TEST_P(FieldKindConversion, SlaveShowsTheConvertedValue)
{
  const ConversionCase & c = GetParam();
  auto master = makeField(c.from);
  auto slave = makeField(c.to);
  ASSERT_TRUE(master && slave);
  DebugErrorCapture errors;
  ASSERT_TRUE(slave->connectFrom(master.get())) << errors.describe();
  ASSERT_TRUE(master->set(c.masterText)) << errors.describe();
  EXPECT_EQ(textOf(*slave), c.slaveText);
  EXPECT_EQ(errors.count(), 0) << errors.describe();
}

// Widening keeps the float's own value: 1e-3 stored as a float becomes 0.0010000000474974513 as a
// double. Narrowing rounds to the nearest float: floats near six million are 0.5 apart, so
// 6000000.25 becomes 6000000 and is written as 6e+06. Conversions between doubles keep the
// fraction. From a list, a single field takes the first element.
INSTANTIATE_TEST_SUITE_P(
    Vectors, FieldKindConversion,
    ::testing::Values(ConversionCase{"SFColor", "SFVec3f", "1 0.5 0", "1 0.5 0"},
                      ConversionCase{"SFVec3f", "SFColor", "0.25 0 1", "0.25 0 1"},
                      ConversionCase{"SFVec3f", "SFVec3d", "0.5 -2 1e-3", "0.5 -2 0.0010000000474974513"},
                      ConversionCase{"SFVec3d", "SFVec3f", "6000000.25 0.1 -3", "6e+06 0.1 -3"},
                      ConversionCase{"SFVec3d", "MFVec3d", "6000000.25 0.1 -3", "6000000.25 0.1 -3"},
                      ConversionCase{"MFVec3d", "SFVec3d", "[ 500000.125 1 2, 3 4 5 ]", "500000.125 1 2"},
                      ConversionCase{"MFVec3d", "MFVec3f", "[ 1 2 3, 4 5 6.5 ]", "[ 1 2 3,\n    4 5 6.5 ]"},
                      ConversionCase{"MFColor", "MFVec3f", "[ 1 0 0, 0 1 0 ]", "[ 1 0 0,\n    0 1 0 ]"},
                      ConversionCase{"MFVec3f", "SFColor", "[ 0 0 1, 1 1 1 ]", "0 0 1"},
                      ConversionCase{"SFColor", "MFVec3d", "0.5 0.5 0.5", "0.5 0.5 0.5"},
                      ConversionCase{"SFVec3f", "MFVec3f", "1 2 3", "1 2 3"},
                      ConversionCase{"MFVec2f", "SFVec2f", "[ 1 2, 3 4 ]", "1 2"},
                      ConversionCase{"SFVec4f", "MFVec4f", "1 2 3 4", "1 2 3 4"},
                      ConversionCase{"MFRotation", "SFRotation", "[ 0 1 0 1.5, 1 0 0 1 ]", "0 1 0 1.5"},
                      ConversionCase{"SFMatrix", "MFMatrix", "1 0 0 0 0 1 0 0 0 0 1 0 4 5 6 1",
                                     "1 0 0 0 0 1 0 0 0 0 1 0 4 5 6 1"},
                      ConversionCase{"MFPlane", "SFPlane", "[ 0 1 0 2 ]", "0 1 0 2"}));

// Values outside the target's range stop at its nearest end: -5 becomes 0 for an unsigned short,
// 70000 becomes 32767 for a short, and 4294967296.5 becomes 4294967295. Fractions are cut towards
// zero, and any nonzero integer such as 2 counts as TRUE. Masks pass as plain integers, so 2 | 8
// arrives as 10 and is written as 0xa.
INSTANTIATE_TEST_SUITE_P(
    Numbers, FieldKindConversion,
    ::testing::Values(ConversionCase{"SFTime", "SFFloat", "1.5", "1.5"},
                      ConversionCase{"SFFloat", "SFTime", "2.25", "2.25"},
                      ConversionCase{"SFTime", "SFInt32", "-2.75", "-2"},
                      ConversionCase{"MFTime", "MFFloat", "[ 0.5, 1 ]", "[ 0.5, 1 ]"},
                      ConversionCase{"SFTime", "MFTime", "3.000001", "3.000001"},
                      ConversionCase{"SFShort", "SFUShort", "-5", "0"},
                      ConversionCase{"SFUInt32", "SFShort", "70000", "32767"},
                      ConversionCase{"SFInt32", "SFUInt32", "-1", "0"},
                      ConversionCase{"SFFloat", "SFUInt32", "4294967296.5", "4294967295"},
                      ConversionCase{"SFUShort", "SFFloat", "65535", "65535"},
                      ConversionCase{"MFShort", "MFUInt32", "[ 1, -2 ]", "[ 1, 0 ]"},
                      ConversionCase{"MFUShort", "SFInt32", "[ 9, 8 ]", "9"},
                      ConversionCase{"MFInt32", "MFBool", "[ 0, 2 ]", "[ FALSE, TRUE ]"},
                      ConversionCase{"SFBool", "MFBool", "TRUE", "TRUE"},
                      ConversionCase{"MFBool", "MFInt32", "[ TRUE, FALSE ]", "[ 1, 0 ]"},
                      ConversionCase{"SFBitMask", "SFInt32", "( 1 | 4 )", "5"},
                      ConversionCase{"SFUInt32", "SFBitMask", "6", "0x6"},
                      ConversionCase{"SFBitMask", "MFBitMask", "( 2 | 8 )", "0xa"},
                      ConversionCase{"MFBitMask", "MFFloat", "[ 1, ( 2 | 4 ) ]", "[ 1, 6 ]"}));

// Strings and names pass their characters unchanged, and quotes appear only where the target kind
// writes them: r stays bare as a name but is quoted as a string. Other kinds go through their
// written form, so a string must hold text that the target itself could read. Lists convert
// element by element. The mask has no names here, so 1 | 2 becomes the string 0x3.
INSTANTIATE_TEST_SUITE_P(
    Text, FieldKindConversion,
    ::testing::Values(ConversionCase{"SFName", "SFString", "\"two words\"", "\"two words\""},
                      ConversionCase{"SFString", "SFName", "\"x, y\"", "\"x, y\""},
                      ConversionCase{"MFName", "SFString", "[ a, b ]", "\"a\""},
                      ConversionCase{"SFString", "MFName", "\"a b\"", "\"a b\""},
                      ConversionCase{"MFString", "MFName", "[ \"p q\", r ]", "[ \"p q\",\n    r ]"},
                      ConversionCase{"SFName", "MFName", "n", "n"},
                      ConversionCase{"SFVec3f", "SFString", "1 2.5 3", "\"1 2.5 3\""},
                      ConversionCase{"SFString", "SFRotation", "\"0 1 0 1\"", "0 1 0 1"},
                      ConversionCase{"SFString", "SFVec3d", "\"6000000.25 1 2\"", "6000000.25 1 2"},
                      ConversionCase{"SFTime", "SFString", "0.5", "\"0.5\""},
                      ConversionCase{"SFImage", "SFString", "1 1 3 0xff00ff", "\"1 1 3 0xff00ff\""},
                      ConversionCase{"SFString", "SFImage", "\"1 1 1 0x7f\"", "1 1 1 0x7f"},
                      ConversionCase{"MFString", "MFColor", "[ \"1 0 0\", \"0 0 1\" ]", "[ 1 0 0,\n    0 0 1 ]"},
                      ConversionCase{"MFVec3f", "MFString", "[ 1 2 3, 4 5 6 ]", "[ \"1 2 3\",\n    \"4 5 6\" ]"},
                      ConversionCase{"SFBitMask", "SFString", "( 1 | 2 )", "\"0x3\""}));

TEST(FieldKindConversionEdges, AnEmptyVectorListKeepsTheSingleValue)
{
  SoMFVec3f list;
  SoSFColor color;
  color.setValue(1, 0, 0);
  // The list is still empty when the connection is made, so there is no first vector to take and
  // the red set before stays.
  ASSERT_TRUE(color.connectFrom(&list));
  EXPECT_EQ(color.getValue(), SbColor(1, 0, 0));
  // The first argument is the index; the other three are the vector, here green.
  list.set1Value(0, 0, 1, 0);
  EXPECT_EQ(color.getValue(), SbColor(0, 1, 0));
  list.setNum(0);
  EXPECT_EQ(color.getValue(), SbColor(0, 1, 0));
}

TEST(FieldKindConversionEdges, DoubleVectorsFollowTheirMasterExactly)
{
  SoSFVec3d master, slave;
  SoMFVec3f narrow;
  ASSERT_TRUE(slave.connectFrom(&master));
  // The same master feeds a slave of its own precision and a list of floats, so one change shows
  // both the exact and the rounded path.
  ASSERT_TRUE(narrow.connectFrom(&master));
  master.setValue(6000000.123456789, -5999999.987654321, 0.1);
  EXPECT_EQ(slave.getValue(), master.getValue());
  ASSERT_EQ(narrow.getNum(), 1);
  // Near six million neighbouring floats are 0.5 apart. 6000000.123 is therefore rounded down in
  // size to 6000000, and -5999999.988 goes to -6000000.
  EXPECT_EQ(narrow[0], SbVec3f(6000000.0f, -6000000.0f, 0.1f));
}

// Nodes pass as the same objects, referenced by every field holding them.
TEST(FieldKindConversionEdges, NodesPassAsThemselves)
{
  SoGroup * first = new SoGroup;
  SoGroup * second = new SoGroup;
  // The test holds one reference of its own on each node, so a field letting go of a node does not
  // destroy it and the counts can still be read afterwards.
  first->ref();
  second->ref();
  {
    // The fields live in an inner scope, so they are destroyed before the final counts are taken.
    SoSFNode single;
    SoMFNode list;
    SoSFNode fromList;
    ASSERT_TRUE(list.connectFrom(&single));
    ASSERT_TRUE(fromList.connectFrom(&list));
    single.setValue(first);
    ASSERT_EQ(list.getNum(), 1);
    EXPECT_EQ(list[0], first);
    EXPECT_EQ(fromList.getValue(), first);
    // One reference from the test and one from each of the three fields holding the node. Both
    // connected fields were read just above, so they have taken it over by now.
    EXPECT_EQ(first->getRefCount(), 4);
    single.setValue(second);
    EXPECT_EQ(fromList.getValue(), second);
    // Only fromList was read after the change, yet its value comes by way of list, so by now all
    // three fields have moved to the second node and only the test's reference to the first
    // remains.
    EXPECT_EQ(first->getRefCount(), 1);
    single.setValue(nullptr);
    // A null node is a value like any other: the list holds one null entry and is not empty.
    ASSERT_EQ(list.getNum(), 1);
    EXPECT_EQ(list[0], nullptr);
    EXPECT_EQ(fromList.getValue(), nullptr);
    // The connections are undone from the end of the chain backwards, before the fields themselves
    // go out of scope.
    fromList.disconnect();
    list.disconnect();
  }
  EXPECT_EQ(first->getRefCount(), 1);
  EXPECT_EQ(second->getRefCount(), 1);
  second->unref();
  first->unref();
}

TEST(FieldKindConversionEdges, KindsWithoutAConversionAreRefused)
{
  // The pairs look close but do not convert, such as vectors with different numbers of components.
  // A name is refused for a number although a string is accepted for one.
  const char * pairs[][2] = {{"SFVec3f", "SFRotation"}, {"SFImage", "SFVec2s"}, {"SFMatrix", "SFPlane"},
                             {"SFName", "SFFloat"}, {"MFVec2f", "MFVec3f"}};
  for (const auto & pair : pairs) {
    SCOPED_TRACE(std::string(pair[0]) + " -> " + pair[1]);
    auto master = makeField(pair[0]);
    auto slave = makeField(pair[1]);
    // A fresh capture for each pair makes the count of one error apply to that pair alone.
    DebugErrorCapture errors;
    EXPECT_FALSE(slave->connectFrom(master.get()));
    EXPECT_FALSE(slave->isConnected());
    EXPECT_EQ(errors.count(SoDebugError::ERROR), 1);
  }
}

} // namespace
