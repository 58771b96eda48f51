#include <Inventor/projectors/SbCylinderPlaneProjector.h>
#include <Inventor/projectors/SbCylinderSectionProjector.h>
#include <Inventor/projectors/SbLineProjector.h>
#include <Inventor/projectors/SbPlaneProjector.h>
#include <Inventor/projectors/SbSphereSheetProjector.h>

#include "support/MathAssertions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

const SbVec3f X_AXIS(1.0f, 0.0f, 0.0f);
const SbVec3f Y_AXIS(0.0f, 1.0f, 0.0f);
const SbVec3f Z_AXIS(0.0f, 0.0f, 1.0f);

// An orthographic view looking down -z: the normalised point (u, v) sees
// the line x = half * (2u - 1), y = half * (2v - 1).
SbViewVolume
orthoView(float half)
{
  SbViewVolume view;
  view.ortho(-half, half, -half, half, -half, half);
  return view;
}

// The normalised point that sees x (and y) in orthoView(half).
SbVec2f
seeing(float x, float y, float half)
{
  return SbVec2f((x / half + 1.0f) / 2.0f, (y / half + 1.0f) / 2.0f);
}

::testing::AssertionResult
sameRotation(const SbRotation & actual, const SbVec3f & axis, float angle)
{
  if (actual.equals(SbRotation(axis, angle), 1e-8f)) return ::testing::AssertionSuccess();
  SbVec3f a;
  float r;
  actual.getValue(a, r);
  return ::testing::AssertionFailure() << "a turn of " << r << " about (" << a[0] << ", " << a[1] << ", " << a[2]
                                       << ") instead of " << angle;
}

SbMatrix
translationBy(const SbVec3f & t)
{
  SbMatrix m;
  m.setTranslate(t);
  return m;
}

// The sphere of the camera-control functions: radius 0.8 in
// ortho(-1, 1, -1, 1, -1, 1).
class SphereSheet : public ::testing::Test {
protected:
  void SetUp() override { projector.setViewVolume(orthoView(1.0f)); }
  SbSphereSheetProjector projector{SbSphere(SbVec3f(0, 0, 0), 0.8f)};
};

TEST_F(SphereSheet, MeetsTheSphereInsideAndTheSheetOutside)
{
  const float r = 0.8f;
  const float knee = r / std::sqrt(2.0f);
  struct Case {
    float x;
    SbVec3f expected;
  };
  const Case cases[] = {
      {0.0f, {0.0f, 0.0f, r}},
      {0.25f, {0.25f, 0.0f, std::sqrt(r * r - 0.0625f)}},
      {-0.5f, {-0.5f, 0.0f, std::sqrt(r * r - 0.25f)}},
      // The sheet: r * r / (2 d) above the plane through the centre.
      {0.8f, {0.8f, 0.0f, 0.4f}},
      {1.0f, {1.0f, 0.0f, 0.32f}},
      // Both sides of the knee meet.
      {knee - 1e-4f, {knee, 0.0f, knee}},
      {knee + 1e-4f, {knee, 0.0f, knee}},
  };
  for (const Case & c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_TRUE(nearVec3(projector.project(seeing(c.x, 0.0f, 1.0f)), c.expected, 2e-4f));
  }
  // Off the x axis the same distances give the same heights.
  EXPECT_TRUE(nearVec3(projector.project(seeing(0.0f, -1.0f, 1.0f)), SbVec3f(0.0f, -1.0f, 0.32f)));
}

TEST_F(SphereSheet, ADragFromTheCentreToTheRimTurnsByTheAngleBetweenThePoints)
{
  projector.project(seeing(0.0f, 0.0f, 1.0f));
  // From (0, 0, 0.8) to (0.8, 0, 0.4): atan(0.8 / 0.4) about +y.
  EXPECT_TRUE(sameRotation(projector.projectAndGetRotation(seeing(0.8f, 0.0f, 1.0f)), Y_AXIS, std::atan(2.0f)));
  // Going on from there, the rotation starts at the last point.
  EXPECT_TRUE(sameRotation(projector.projectAndGetRotation(seeing(0.8f, 0.0f, 1.0f)), Y_AXIS, 0.0f));
  // Upwards the turn is about -x.
  projector.project(seeing(0.0f, 0.0f, 1.0f));
  EXPECT_TRUE(sameRotation(projector.projectAndGetRotation(seeing(0.0f, 0.8f, 1.0f)), -X_AXIS, std::atan(2.0f)));
  EXPECT_TRUE(sameRotation(projector.getRotation(SbVec3f(0, 0, 0), SbVec3f(0, 0, 0)), Z_AXIS, 0.0f));
}

TEST_F(SphereSheet, WorksInWorkingSpaceAndFacesTheEyeOrTheBack)
{
  // Working space sits one unit right of world space.
  projector.setWorkingSpace(translationBy(SbVec3f(1.0f, 0.0f, 0.0f)));
  EXPECT_TRUE(nearVec3(projector.project(seeing(1.0f, 0.0f, 1.0f)), SbVec3f(0.0f, 0.0f, 0.8f)));
  EXPECT_TRUE(nearVec3(projector.project(seeing(0.5f, 0.0f, 1.0f)), SbVec3f(-0.5f, 0.0f, std::sqrt(0.39f))));
  projector.setWorkingSpace(SbMatrix::identity());

  projector.setFront(FALSE);
  EXPECT_TRUE(nearVec3(projector.project(seeing(0.0f, 0.0f, 1.0f)), SbVec3f(0.0f, 0.0f, -0.8f)));
  EXPECT_TRUE(nearVec3(projector.project(seeing(0.8f, 0.0f, 1.0f)), SbVec3f(0.8f, 0.0f, -0.4f)));
  projector.setFront(TRUE);

  // A view from +x: the front faces it.
  SbViewVolume side = orthoView(1.0f);
  side.rotateCamera(SbRotation(Y_AXIS, float(M_PI / 2)));
  projector.setViewVolume(side);
  EXPECT_TRUE(nearVec3(projector.project(SbVec2f(0.5f, 0.5f)), SbVec3f(0.8f, 0.0f, 0.0f)));
  EXPECT_TRUE(projector.isPointInFront(SbVec3f(0.1f, 0.0f, -3.0f)));
  EXPECT_FALSE(projector.isPointInFront(SbVec3f(-0.1f, 0.0f, 3.0f)));
  // Not oriented to the eye, the front stays +z.
  projector.setOrientToEye(FALSE);
  EXPECT_TRUE(projector.isPointInFront(SbVec3f(-0.1f, 0.0f, 3.0f)));
  EXPECT_FALSE(projector.isPointInFront(SbVec3f(0.1f, 0.0f, -3.0f)));

  std::unique_ptr<SbProjector> copied(projector.copy());
  ASSERT_NE(dynamic_cast<SbSphereSheetProjector *>(copied.get()), nullptr);
  SbSphereSheetProjector * sheet = static_cast<SbSphereSheetProjector *>(copied.get());
  EXPECT_FALSE(sheet->isOrientToEye());
  EXPECT_EQ(sheet->getSphere().getRadius(), 0.8f);
  EXPECT_EQ(sheet->getViewVolume().getProjectionDirection(), side.getProjectionDirection());
}

// A unit cylinder about the y axis, seen along -z in orthoView(2): the
// tolerance plane stands at z = sqrt(1 - 0.81) and the section's edges at
// x = +-0.9, at the angle asin(0.9) from the front.
class CylinderProjectors : public ::testing::Test {
protected:
  void SetUp() override
  {
    section.setViewVolume(orthoView(2.0f));
    plane.setViewVolume(orthoView(2.0f));
  }
  SbVec2f at(float x, float y = 0.0f) const { return seeing(x, y, 2.0f); }

  const SbCylinder cylinder{SbLine(SbVec3f(0, 0, 0), SbVec3f(0, 1, 0)), 1.0f};
  const float planeDepth = std::sqrt(1.0f - 0.81f);
  const float edgeAngle = std::asin(0.9f);
  SbCylinderSectionProjector section{cylinder};
  SbCylinderPlaneProjector plane{cylinder};
};

TEST_F(CylinderProjectors, TheSectionHoldsItsHitsAndSendsOthersToTheNearerEdge)
{
  struct Case {
    float x;
    SbVec3f expected;
  };
  const Case cases[] = {
      {0.0f, {0.0f, 0.5f, 1.0f}},
      {0.25f, {0.25f, 0.5f, std::sqrt(1.0f - 0.0625f)}},
      {-0.85f, {-0.85f, 0.5f, std::sqrt(1.0f - 0.7225f)}},
      // On the cylinder behind the tolerance plane, and beside it.
      {0.95f, {0.9f, 0.5f, planeDepth}},
      {1.5f, {0.9f, 0.5f, planeDepth}},
      {-1.9f, {-0.9f, 0.5f, planeDepth}},
  };
  EXPECT_FLOAT_EQ(section.getTolerance(), 0.9f);
  for (const Case & c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_TRUE(nearVec3(section.project(at(c.x, 0.5f)), c.expected));
    EXPECT_TRUE(section.isWithinTolerance(section.project(at(c.x, 0.5f))));
  }
  section.project(at(0.0f));
  EXPECT_TRUE(sameRotation(section.projectAndGetRotation(at(0.95f)), Y_AXIS, edgeAngle));
  // Beyond the edge it turns no further.
  EXPECT_TRUE(sameRotation(section.projectAndGetRotation(at(1.9f)), Y_AXIS, 0.0f));
  EXPECT_TRUE(sameRotation(section.projectAndGetRotation(at(-1.9f)), Y_AXIS, -2.0f * edgeAngle));

  section.setFront(FALSE);
  EXPECT_TRUE(nearVec3(section.project(at(0.0f)), SbVec3f(0.0f, 0.0f, -1.0f)));
  EXPECT_TRUE(nearVec3(section.project(at(1.5f)), SbVec3f(0.9f, 0.0f, -planeDepth)));
  // In front means on the eye's side, whichever half is worked on.
  EXPECT_FALSE(section.isPointInFront(SbVec3f(0.0f, 0.0f, -1.0f)));
  section.setFront(TRUE);
  EXPECT_TRUE(section.isPointInFront(SbVec3f(0.3f, 7.0f, 0.1f)));
  EXPECT_FALSE(section.isPointInFront(SbVec3f(0.0f, 0.0f, -1.0f)));
}

TEST_F(CylinderProjectors, OffTheSectionThePlaneProjectorStillTurns)
{
  EXPECT_TRUE(nearVec3(plane.project(at(0.25f)), SbVec3f(0.25f, 0.0f, std::sqrt(1.0f - 0.0625f))));
  EXPECT_TRUE(nearVec3(plane.project(at(1.5f)), SbVec3f(1.5f, 0.0f, planeDepth)));
  EXPECT_TRUE(nearVec3(plane.project(at(0.95f)), SbVec3f(0.95f, 0.0f, planeDepth)));

  // From the front to 0.6 beyond the edge: the edge's angle and 0.6 more.
  plane.project(at(0.0f));
  EXPECT_TRUE(sameRotation(plane.projectAndGetRotation(at(1.5f)), Y_AXIS, edgeAngle + 0.6f));
  // Along the plane each unit of motion turns by 1 / radius.
  EXPECT_TRUE(sameRotation(plane.projectAndGetRotation(at(1.9f)), Y_AXIS, 0.4f));
  // From one side to the other goes past a half turn.
  const SbVec3f left = plane.project(at(-1.9f));
  const SbVec3f right = plane.project(at(1.9f));
  const float across = 2.0f * (edgeAngle + 1.0f);
  EXPECT_GT(across, float(M_PI));
  EXPECT_TRUE(sameRotation(plane.getRotation(left, right), Y_AXIS, across));

  // A cylinder twice as wide turns half as fast along the plane.
  plane.setCylinder(SbCylinder(cylinder.getAxis(), 0.5f));
  const SbVec3f edge = plane.project(at(0.45f));
  EXPECT_TRUE(sameRotation(plane.getRotation(edge, plane.project(at(0.95f))), Y_AXIS, 1.0f));
}

TEST_F(CylinderProjectors, LookingAlongTheAxisPointsGoAcrossIt)
{
  const SbCylinder upright(SbLine(SbVec3f(0, 0, 0), SbVec3f(0, 0, 1)), 1.0f);
  for (SbCylinderProjector * projector : {static_cast<SbCylinderProjector *>(&section),
                                          static_cast<SbCylinderProjector *>(&plane)}) {
    projector->setCylinder(upright);
    EXPECT_TRUE(nearVec3(projector->project(at(1.5f, 0.0f)), SbVec3f(1.5f, 0.0f, 0.0f)));
    EXPECT_TRUE(sameRotation(projector->projectAndGetRotation(at(0.0f, 0.5f)), Z_AXIS, float(M_PI / 2)));
  }
}

TEST_F(CylinderProjectors, FaceTheEyeInWorkingSpace)
{
  // Seen from +x, the section's middle faces +x.
  SbViewVolume side = orthoView(2.0f);
  side.rotateCamera(SbRotation(Y_AXIS, float(M_PI / 2)));
  section.setViewVolume(side);
  EXPECT_TRUE(nearVec3(section.project(SbVec2f(0.5f, 0.5f)), SbVec3f(1.0f, 0.0f, 0.0f)));
  // Working space sits two units down: the same pick is two units higher there.
  section.setWorkingSpace(translationBy(SbVec3f(0.0f, -2.0f, 0.0f)));
  EXPECT_TRUE(nearVec3(section.project(SbVec2f(0.5f, 0.5f)), SbVec3f(1.0f, 2.0f, 0.0f)));
  EXPECT_TRUE(section.isPointInFront(SbVec3f(1.0f, 0.0f, -0.5f)));
  // Not oriented to the eye the front stays +z.
  section.setOrientToEye(FALSE);
  EXPECT_FALSE(section.isPointInFront(SbVec3f(1.0f, 0.0f, -0.5f)));
  EXPECT_TRUE(section.isPointInFront(SbVec3f(0.0f, 0.0f, 0.5f)));

  std::unique_ptr<SbProjector> copied(plane.copy());
  ASSERT_NE(dynamic_cast<SbCylinderPlaneProjector *>(copied.get()), nullptr);
  SbCylinderPlaneProjector * other = static_cast<SbCylinderPlaneProjector *>(copied.get());
  EXPECT_TRUE(nearVec3(other->project(at(1.5f)), plane.project(at(1.5f))));
}

TEST(PlaneProjector, MeetsItsPlaneOrThePlaneFacingTheEye)
{
  SbPlaneProjector projector(SbPlane(Z_AXIS, -2.0f));
  SbViewVolume view;
  view.perspective(float(M_PI / 2), 1.0f, 1.0f, 10.0f);
  projector.setViewVolume(view);
  // tan(45 degrees) * 2 units away.
  EXPECT_TRUE(nearVec3(projector.project(SbVec2f(0.75f, 0.5f)), SbVec3f(1.0f, 0.0f, -2.0f)));
  EXPECT_TRUE(nearVec3(projector.getVector(SbVec2f(0.25f, 0.5f)), SbVec3f(-2.0f, 0.0f, 0.0f)));
  EXPECT_TRUE(nearVec3(projector.getVector(SbVec2f(0.5f, 0.25f), SbVec2f(0.5f, 0.75f)), SbVec3f(0, 2, 0)));

  // A plane the view's lines run along keeps the last point, unless it
  // turns to face the eye about its point nearest the origin.
  projector.setViewVolume(orthoView(1.0f));
  projector.setPlane(SbPlane(X_AXIS, 0.0f));
  projector.setStartPosition(SbVec3f(5, 5, 5));
  EXPECT_TRUE(nearVec3(projector.project(SbVec2f(0.75f, 0.5f)), SbVec3f(5, 5, 5)));
  projector.setOrientToEye(TRUE);
  EXPECT_TRUE(nearVec3(projector.project(SbVec2f(0.75f, 0.25f)), SbVec3f(0.5f, -0.5f, 0.0f)));

  // Results are in working space, here half the size of world space.
  SbMatrix half;
  half.setScale(2.0f);
  projector.setWorkingSpace(half);
  EXPECT_TRUE(nearVec3(projector.project(SbVec2f(0.75f, 0.25f)), SbVec3f(0.25f, -0.25f, 0.0f)));
}

TEST(LineProjector, GivesTheLinesPointNearestThePickLine)
{
  SbLineProjector projector;
  projector.setViewVolume(orthoView(1.0f));
  projector.setLine(SbLine(SbVec3f(0, 0.5f, 0), SbVec3f(1, 0.5f, 0)));
  EXPECT_TRUE(nearVec3(projector.project(SbVec2f(0.75f, 0.9f)), SbVec3f(0.5f, 0.5f, 0.0f)));
  EXPECT_TRUE(nearVec3(projector.getVector(SbVec2f(0.25f, 0.1f)), SbVec3f(-1.0f, 0.0f, 0.0f)));
  EXPECT_TRUE(nearVec3(projector.getVector(SbVec2f(0.5f, 0.5f), SbVec2f(1.0f, 0.0f)), SbVec3f(1, 0, 0)));
  // Along the view's lines there is no nearest point: the last one stays.
  projector.setLine(SbLine(SbVec3f(0, 0, 0), SbVec3f(0, 0, 1)));
  EXPECT_TRUE(nearVec3(projector.project(SbVec2f(0.1f, 0.1f)), SbVec3f(1.0f, 0.5f, 0.0f)));
}

} // namespace
