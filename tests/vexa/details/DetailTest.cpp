/*
 * Tests the detail classes that describe which point, line, face or text character was hit. Two
 * local subclasses stand in for extension code, and two helpers build and compare point details by
 * their four indices. The first tests look at type registration, type queries and copying through
 * the SoDetail base, and the later ones at the values each class stores. A recurring pattern is to
 * copy or hand over a detail, change the source, and check that the receiver kept the old values.
 */
#include <Inventor/details/SoFaceDetail.h>
#include <Inventor/details/SoLineDetail.h>
#include <Inventor/details/SoPointDetail.h>
#include <Inventor/details/SoSubDetail.h>
#include <Inventor/details/SoTextDetail.h>

#include "support/DebugErrorCapture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A detail made the way an extension library makes its own.
class WellPickDetail : public SoDetail {
  typedef SoDetail inherited;
  SO_DETAIL_HEADER(WellPickDetail);

public:
  static void initClass() { SO_DETAIL_INIT_CLASS(WellPickDetail, SoDetail); }
  SoDetail * copy() const override { return new WellPickDetail(*this); }
};

SO_DETAIL_SOURCE(WellPickDetail);

// Sits two levels below SoDetail, so the type tests can tell a parent from a more distant
// ancestor.
class ExtendedFaceDetail : public SoFaceDetail {
  typedef SoFaceDetail inherited;
  SO_DETAIL_HEADER(ExtendedFaceDetail);

public:
  static void initClass() { SO_DETAIL_INIT_CLASS(ExtendedFaceDetail, SoFaceDetail); }
  // Must be overridden here too, so that a copy has this class's type and not that of a plain
  // SoFaceDetail.
  SoDetail * copy() const override { return new ExtendedFaceDetail(*this); }
};

SO_DETAIL_SOURCE(ExtendedFaceDetail);

// Callers mostly pass four different numbers, so that an index stored in the wrong place is
// noticed.
SoPointDetail
pointDetail(int32_t coord, int32_t normal, int32_t texture, int32_t material)
{
  SoPointDetail detail;
  detail.setCoordinateIndex(coord);
  detail.setNormalIndex(normal);
  detail.setTextureCoordIndex(texture);
  detail.setMaterialIndex(material);
  return detail;
}

void
expectPoint(const SoPointDetail * detail, int32_t coord, int32_t normal, int32_t texture,
            int32_t material)
{
  // A failed ASSERT leaves only this helper, not the calling test. It keeps a null detail from
  // being dereferenced below.
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->getCoordinateIndex(), coord);
  EXPECT_EQ(detail->getNormalIndex(), normal);
  EXPECT_EQ(detail->getTextureCoordIndex(), texture);
  EXPECT_EQ(detail->getMaterialIndex(), material);
}

TEST(SoDetail, TypesAreRegisteredUnderTheirNames)
{
  // The class types must exist before the table reads them. Several tests repeat these calls
  // because each must also work when run alone.
  WellPickDetail::initClass();
  ExtendedFaceDetail::initClass();
  // The root has no parent, which shows as the bad type. Built-in classes are listed without their
  // So prefix, while the local ones keep their full names.
  const struct {
    const char * name;
    SoType type;
    SoType parent;
  } cases[] = {
      {"Detail", SoDetail::getClassTypeId(), SoType::badType()},
      {"PointDetail", SoPointDetail::getClassTypeId(), SoDetail::getClassTypeId()},
      {"LineDetail", SoLineDetail::getClassTypeId(), SoDetail::getClassTypeId()},
      {"FaceDetail", SoFaceDetail::getClassTypeId(), SoDetail::getClassTypeId()},
      {"TextDetail", SoTextDetail::getClassTypeId(), SoDetail::getClassTypeId()},
      {"WellPickDetail", WellPickDetail::getClassTypeId(), SoDetail::getClassTypeId()},
      {"ExtendedFaceDetail", ExtendedFaceDetail::getClassTypeId(), SoFaceDetail::getClassTypeId()},
  };
  for (const auto & c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.type.isBad());
    EXPECT_EQ(SoType::fromName(c.name), c.type);
    EXPECT_EQ(c.type.getParent(), c.parent);
    // Details are values, not scene objects: nothing makes them by name.
    EXPECT_FALSE(c.type.canCreateInstance());
  }
  EXPECT_EQ(SoType::fromName("SoPointDetail"), SoPointDetail::getClassTypeId());
}

TEST(SoDetail, RepeatedInitClassKeepsTheType)
{
  const SoType point = SoPointDetail::getClassTypeId();
  WellPickDetail::initClass();
  const SoType own = WellPickDetail::getClassTypeId();
  // Counted only after the local class is registered, since its first registration would otherwise
  // raise the number and hide whether the repeats added anything.
  const int types = SoType::getNumTypes();
  SoDetail::initClasses();
  WellPickDetail::initClass();
  EXPECT_EQ(SoPointDetail::getClassTypeId(), point);
  EXPECT_EQ(WellPickDetail::getClassTypeId(), own);
  EXPECT_EQ(SoType::getNumTypes(), types);
}

TEST(SoDetail, IsOfTypeFollowsTheHierarchy)
{
  ExtendedFaceDetail::initClass();
  SoPointDetail point;
  SoLineDetail line;
  SoFaceDetail face;
  SoTextDetail text;
  ExtendedFaceDetail extended;
  // Covers a type against itself, its ancestors, its siblings and its own subclass. Only the first
  // two match: an extended face is a face, but a plain face is not an extended one. The bad type
  // matches nothing.
  const struct {
    const SoDetail * detail;
    SoType type;
    bool expected;
  } cases[] = {
      {&point, SoDetail::getClassTypeId(), true},
      {&point, SoPointDetail::getClassTypeId(), true},
      {&point, SoLineDetail::getClassTypeId(), false},
      {&line, SoLineDetail::getClassTypeId(), true},
      {&line, SoPointDetail::getClassTypeId(), false},
      {&face, SoFaceDetail::getClassTypeId(), true},
      {&face, ExtendedFaceDetail::getClassTypeId(), false},
      {&text, SoTextDetail::getClassTypeId(), true},
      {&text, SoFaceDetail::getClassTypeId(), false},
      {&extended, SoFaceDetail::getClassTypeId(), true},
      {&extended, SoDetail::getClassTypeId(), true},
      {&point, SoType::badType(), false},
  };
  for (const auto & c : cases) {
    SCOPED_TRACE(c.detail->getTypeId().getName().getString());
    // The cast reduces the SbBool to true or false, so the comparison is about truth and not about
    // a particular integer.
    EXPECT_EQ(bool(c.detail->isOfType(c.type)), c.expected) << c.type.getName().getString();
  }
}

TEST(SoDetail, CopyHasTheTypeOfTheOriginal)
{
  WellPickDetail::initClass();
  ExtendedFaceDetail::initClass();
  SoPointDetail point;
  SoLineDetail line;
  SoFaceDetail face;
  SoTextDetail text;
  WellPickDetail own;
  ExtendedFaceDetail extended;
  // Held as base pointers, so that copy() and getTypeId() have to find the real class through
  // virtual calls.
  const SoDetail * originals[] = {&point, &line, &face, &text, &own, &extended};
  for (const SoDetail * original : originals) {
    SCOPED_TRACE(original->getTypeId().getName().getString());
    // The caller owns what copy() returns, hence the unique_ptr.
    std::unique_ptr<SoDetail> copy(original->copy());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy.get(), original);
    EXPECT_EQ(copy->getTypeId(), original->getTypeId());
  }
}

TEST(SoPointDetail, StartsAtZeroAndKeepsEachIndex)
{
  SoPointDetail detail;
  expectPoint(&detail, 0, 0, 0, 0);
  detail = pointDetail(4, 5, 6, 7);
  expectPoint(&detail, 4, 5, 6, 7);
  std::unique_ptr<SoDetail> copy(detail.copy());
  // Changing the original after the copy was made shows that the two share no storage.
  detail.setCoordinateIndex(40);
  expectPoint(static_cast<SoPointDetail *>(copy.get()), 4, 5, 6, 7);
}

TEST(SoLineDetail, EndPointsAreCopiesAndIndicesCount)
{
  SoLineDetail line;
  expectPoint(line.getPoint0(), 0, 0, 0, 0);
  EXPECT_EQ(line.getLineIndex(), 0);
  EXPECT_EQ(line.getPartIndex(), 0);

  // Not const like the other end point, because it is altered after being handed over: the line
  // must still report coordinate 1 and not 100.
  SoPointDetail start = pointDetail(1, 2, 3, 4);
  const SoPointDetail end = pointDetail(5, 6, 7, 8);
  line.setPoint0(&start);
  line.setPoint1(&end);
  start.setCoordinateIndex(100);
  expectPoint(line.getPoint0(), 1, 2, 3, 4);
  expectPoint(line.getPoint1(), 5, 6, 7, 8);

  // The setters give the counters a starting value and each inc call adds one: 3 becomes 4 after
  // one step, and 9 becomes 11 after two.
  line.setLineIndex(3);
  line.incLineIndex();
  line.setPartIndex(9);
  line.incPartIndex();
  line.incPartIndex();
  EXPECT_EQ(line.getLineIndex(), 4);
  EXPECT_EQ(line.getPartIndex(), 11);

  std::unique_ptr<SoDetail> copy(line.copy());
  // From here on the original differs from its copy in both an end point and the line index. The
  // copy must keep the first start point and line index 4.
  line.setPoint0(&end);
  line.incLineIndex();
  const SoLineDetail * copied = static_cast<SoLineDetail *>(copy.get());
  expectPoint(copied->getPoint0(), 1, 2, 3, 4);
  EXPECT_EQ(copied->getLineIndex(), 4);
  EXPECT_EQ(copied->getPartIndex(), 11);
}

TEST(SoLineDetail, NullEndPointIsRefused)
{
  SoLineDetail line;
  const SoPointDetail end = pointDetail(5, 6, 7, 8);
  // Only the second end point gets a value, so the refused calls are checked against both a set
  // point and one still at its zeros.
  line.setPoint1(&end);
  // Created after the valid call, so the two errors counted below come from the two null calls
  // alone.
  DebugErrorCapture errors;
  line.setPoint0(nullptr);
  line.setPoint1(nullptr);
  EXPECT_EQ(errors.count(SoDebugError::ERROR), 2) << errors.describe();
  EXPECT_TRUE(errors.contains("SoLineDetail::setPoint1"));
  expectPoint(line.getPoint0(), 0, 0, 0, 0);
  expectPoint(line.getPoint1(), 5, 6, 7, 8);
}

// A triangle whose corners use coordinates 10, 11, 12 and normals 20, 21, 22.
class FaceDetailTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    // The count must be set before the points, because setPoint() refuses an index at or beyond
    // it.
    face.setNumPoints(3);
    for (int i = 0; i < 3; ++i) {
      // This corner is gone after each pass, so the face has to keep its own copy. The last one,
      // with i = 2, holds 12, 22, 32 and 42.
      const SoPointDetail corner = pointDetail(10 + i, 20 + i, 30 + i, 40 + i);
      face.setPoint(i, &corner);
    }
  }

  void expectCorner(const SoFaceDetail & detail, int i)
  {
    SCOPED_TRACE(i);
    expectPoint(detail.getPoint(i), 10 + i, 20 + i, 30 + i, 40 + i);
  }

  // The test framework builds a new fixture for each test, so changes made to this face do not
  // carry over.
  SoFaceDetail face;
};

TEST_F(FaceDetailTest, PointsAreStoredInOrder)
{
  EXPECT_EQ(face.getNumPoints(), 3);
  for (int i = 0; i < 3; ++i) expectCorner(face, i);
  const SoPointDetail * points = face.getPoints();
  ASSERT_NE(points, nullptr);
  EXPECT_EQ(points[2].getCoordinateIndex(), 12);
  // The points lie in one array, and getPoint() returns an address inside it, not a separate
  // object.
  EXPECT_EQ(points + 1, face.getPoint(1));
}

TEST_F(FaceDetailTest, ChangingTheCountKeepsTheFirstPoints)
{
  // Growing from 3 to 5 keeps the three corners and fills the new places with zero indices.
  // Shrinking to 2 then drops from the end, and a count of 0 leaves no array, so getPoints()
  // returns null.
  face.setNumPoints(5);
  EXPECT_EQ(face.getNumPoints(), 5);
  for (int i = 0; i < 3; ++i) expectCorner(face, i);
  expectPoint(face.getPoint(4), 0, 0, 0, 0);
  face.setNumPoints(2);
  EXPECT_EQ(face.getNumPoints(), 2);
  expectCorner(face, 1);
  face.setNumPoints(0);
  EXPECT_EQ(face.getPoints(), nullptr);
}

TEST_F(FaceDetailTest, CopyIsDeep)
{
  face.setFaceIndex(6);
  face.setPartIndex(2);
  std::unique_ptr<SoDetail> copy(face.copy());
  const SoPointDetail replacement = pointDetail(99, 99, 99, 99);
  // Replacing a corner, shrinking the array and stepping the index would each show through in the
  // copy if it shared the point array or took its values late.
  face.setPoint(0, &replacement);
  face.setNumPoints(1);
  face.incFaceIndex();

  // Confirms the type first, because the static_cast below does not check it.
  ASSERT_TRUE(copy->isOfType(SoFaceDetail::getClassTypeId()));
  const SoFaceDetail * copied = static_cast<SoFaceDetail *>(copy.get());
  EXPECT_EQ(copied->getNumPoints(), 3);
  EXPECT_NE(copied->getPoints(), face.getPoints());
  for (int i = 0; i < 3; ++i) expectCorner(*copied, i);
  EXPECT_EQ(copied->getFaceIndex(), 6);
  EXPECT_EQ(copied->getPartIndex(), 2);
}

TEST_F(FaceDetailTest, IndicesCountUp)
{
  EXPECT_EQ(face.getFaceIndex(), 0);
  EXPECT_EQ(face.getPartIndex(), 0);
  face.incFaceIndex();
  face.incFaceIndex();
  face.incPartIndex();
  EXPECT_EQ(face.getFaceIndex(), 2);
  EXPECT_EQ(face.getPartIndex(), 1);
  face.setFaceIndex(10);
  // A negative part index is accepted as it stands, so a single step from -1 gives 0.
  face.setPartIndex(-1);
  face.incPartIndex();
  EXPECT_EQ(face.getFaceIndex(), 10);
  EXPECT_EQ(face.getPartIndex(), 0);
}

TEST_F(FaceDetailTest, BadIndicesAndCountsAreRefused)
{
  const SoPointDetail corner = pointDetail(7, 7, 7, 7);
  // The calls are lambdas without captures, so they convert to plain function pointers and receive
  // the face and the corner as arguments. The bad values lie just outside the valid range 0 to 2,
  // or are a null point or a negative count.
  const struct {
    const char * what;
    void (*call)(SoFaceDetail &, const SoPointDetail &);
    const char * source;
  } cases[] = {
      {"point -1",
       [](SoFaceDetail & f, const SoPointDetail &) { EXPECT_EQ(f.getPoint(-1), nullptr); },
       "SoFaceDetail::getPoint"},
      {"point 3 of 3",
       [](SoFaceDetail & f, const SoPointDetail &) { EXPECT_EQ(f.getPoint(3), nullptr); },
       "SoFaceDetail::getPoint"},
      {"set point 3 of 3", [](SoFaceDetail & f, const SoPointDetail & p) { f.setPoint(3, &p); },
       "SoFaceDetail::setPoint"},
      {"set point -1", [](SoFaceDetail & f, const SoPointDetail & p) { f.setPoint(-1, &p); },
       "SoFaceDetail::setPoint"},
      {"set NULL point", [](SoFaceDetail & f, const SoPointDetail &) { f.setPoint(0, nullptr); },
       "SoFaceDetail::setPoint"},
      {"negative count", [](SoFaceDetail & f, const SoPointDetail &) { f.setNumPoints(-2); },
       "SoFaceDetail::setNumPoints"},
  };
  for (const auto & c : cases) {
    SCOPED_TRACE(c.what);
    // A new capture for each case, so that an error from an earlier call cannot count for this
    // one.
    DebugErrorCapture errors;
    c.call(face, corner);
    EXPECT_TRUE(errors.onlyFrom(c.source)) << errors.describe();
    // A refused call must leave the face as it was. The cases also depend on that, since they all
    // work on the same face.
    EXPECT_EQ(face.getNumPoints(), 3);
    for (int i = 0; i < 3; ++i) expectCorner(face, i);
  }
}

TEST(SoTextDetail, KeepsStringCharacterAndPart)
{
  SoTextDetail text;
  EXPECT_EQ(text.getStringIndex(), 0);
  EXPECT_EQ(text.getCharacterIndex(), 0);
  // The part starts at 1, unlike the two indices, which start at 0.
  EXPECT_EQ(text.getPart(), 1);
  text.setStringIndex(2);
  text.setCharacterIndex(5);
  text.setPart(4);
  std::unique_ptr<SoDetail> copy(text.copy());
  text.setStringIndex(0);
  const SoTextDetail * copied = static_cast<SoTextDetail *>(copy.get());
  EXPECT_EQ(copied->getStringIndex(), 2);
  EXPECT_EQ(copied->getCharacterIndex(), 5);
  EXPECT_EQ(copied->getPart(), 4);
}

} // namespace
