/*
 * Checks a camera's view volume against corners, distances and matrices worked out by hand.
 * Several tests start from one of two volumes, a perspective one at the origin or the same one
 * turned and moved, and map world points to the screen, where x, y and depth each run from 0 to 1
 * inside the volume. Others go back from screen points to lines, planes and points, or reshape a
 * volume and read its size again. Each test builds its own volumes, so none depends on another.
 * Vector equals() takes its tolerance as a squared distance: 1e-12 lets two points lie 1e-6 apart.
 */
#include <support/DebugErrorCapture.h>

#include <Inventor/SbBox3f.h>
#include <Inventor/SbViewVolume.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {

const float halfPi = float(M_PI / 2.0);

SbVec3f
screen(const SbViewVolume & vv, const SbVec3f & world)
{
  SbVec3f s;
  vv.projectToScreen(world, s);
  return s;
}

// Near rectangle 4 x 2 at distance 1, far plane at 10.
SbViewVolume
perspectiveVolume()
{
  SbViewVolume vv;
  // A 90 degree height angle gives height 2 * tan(45°) * 1 = 2, and the aspect of 2 makes the
  // width 4. The sides grow with distance, so the far rectangle is 40 x 20.
  vv.perspective(halfPi, 2.0f, 1.0f, 10.0f);
  return vv;
}

// Looking down -x from (10, 0, 0), +y up.
SbViewVolume
movedPerspectiveVolume()
{
  SbViewVolume vv = perspectiveVolume();
  // Turning comes first, while the eye is still at the origin, so the eye stays put and the
  // translation alone decides where it ends. A quarter turn about +y takes -z to -x and the old
  // right, +x, to -z.
  vv.rotateCamera(SbRotation(SbVec3f(0, 1, 0), halfPi));
  vv.translateCamera(SbVec3f(10, 0, 0));
  return vv;
}

} // namespace

TEST(SbViewVolume, OrthographicCornersAndCentreOnScreen)
{
  SbViewVolume vv;
  vv.ortho(-2, 2, -1, 1, 1, 11);
  EXPECT_EQ(vv.getProjectionType(), SbViewVolume::ORTHOGRAPHIC);
  struct Case {
    SbVec3f world, onScreen;
  };
  // Orthographic depth is linear: z = -6 lies 5 of the 10 units behind the near plane, hence 0.5.
  // The corners mix low and high values so that swapped or mirrored axes would show.
  const Case cases[] = {
      {SbVec3f(-2, -1, -1), SbVec3f(0, 0, 0)},   {SbVec3f(2, 1, -11), SbVec3f(1, 1, 1)},
      {SbVec3f(0, 0, -6), SbVec3f(0.5f, 0.5f, 0.5f)}, {SbVec3f(2, -1, -1), SbVec3f(1, 0, 0)},
      {SbVec3f(-2, 1, -11), SbVec3f(0, 1, 1)},
  };
  for (const Case & c : cases) EXPECT_TRUE(screen(vv, c.world).equals(c.onScreen, 1e-12f)) << c.world[2];
  EXPECT_FLOAT_EQ(vv.getWidth(), 4.0f);
  EXPECT_FLOAT_EQ(vv.getHeight(), 2.0f);
  EXPECT_FLOAT_EQ(vv.getDepth(), 10.0f);
  EXPECT_FLOAT_EQ(vv.getNearDist(), 1.0f);
}

TEST(SbViewVolume, PerspectiveCornersCentreAndDepthOnScreen)
{
  const SbViewVolume vv = perspectiveVolume();
  EXPECT_EQ(vv.getProjectionType(), SbViewVolume::PERSPECTIVE);
  EXPECT_NEAR(vv.getWidth(), 4.0f, 1e-6f);
  EXPECT_NEAR(vv.getHeight(), 2.0f, 1e-6f);
  EXPECT_TRUE(screen(vv, SbVec3f(-2, -1, -1)).equals(SbVec3f(0, 0, 0), 1e-11f));
  // The far corner is ten times as far out as the near one, (2, 1, -1), because both lie on the
  // same line through the eye.
  EXPECT_TRUE(screen(vv, SbVec3f(20, 10, -10)).equals(SbVec3f(1, 1, 1), 1e-11f));
  EXPECT_TRUE(screen(vv, SbVec3f(-20, 10, -10)).equals(SbVec3f(0, 1, 1), 1e-11f));
  // Depth is not linear: halfway between near and far on screen is much nearer the far plane.
  EXPECT_TRUE(screen(vv, SbVec3f(0, 0, -5)).equals(SbVec3f(0.5f, 0.5f, 8.0f / 9.0f), 1e-11f));
}

TEST(SbViewVolume, MatricesAreTheOpenGLOnesInRowForm)
{
  SbViewVolume vv;
  // The frustum is off centre in x only, which puts (r + l) / (r - l) = 2/4 = 0.5 in the third row
  // while its y neighbour stays 0. The depth terms are -(6 + 2) / 4 = -2 and -2 * 6 * 2 / 4 = -6.
  vv.frustum(-1, 3, -2, 2, 2, 6);
  SbMatrix affine, proj;
  vv.getMatrices(affine, proj);
  EXPECT_TRUE(affine == SbMatrix::identity());
  // glFrustum(l, r, b, t, n, f), transposed.
  const SbMatrix expected(1, 0, 0, 0,  //
                          0, 1, 0, 0,  //
                          0.5f, 0, -2, -1, //
                          0, 0, -6, 0);
  EXPECT_TRUE(proj.equals(expected, 1e-6f));
  EXPECT_TRUE(vv.getMatrix().equals(expected, 1e-6f));

  vv.ortho(0, 4, 0, 2, 1, 3);
  vv.getMatrices(affine, proj);
  // Here the offsets sit in the last row: -(4 + 0) / 4 = -1 for x, -(2 + 0) / 2 = -1 for y and -(3
  // + 1) / 2 = -2 for depth.
  const SbMatrix expectedOrtho(0.5f, 0, 0, 0,  //
                               0, 1, 0, 0,     //
                               0, 0, -1, 0,    //
                               -1, -1, -2, 1);
  EXPECT_TRUE(proj.equals(expectedOrtho, 1e-6f));

  // A moved camera: the affine part takes the eye to the origin, looking down -z.
  const SbViewVolume moved = movedPerspectiveVolume();
  SbVec3f eye, ahead;
  moved.getCameraSpaceMatrix().multVecMatrix(SbVec3f(10, 0, 0), eye);
  // The point is 5 ahead of the eye and 1 above it, which becomes y = 1 and z = -5 in camera
  // space.
  moved.getCameraSpaceMatrix().multVecMatrix(SbVec3f(5, 1, 0), ahead);
  EXPECT_TRUE(eye.equals(SbVec3f(0, 0, 0), 1e-10f));
  EXPECT_TRUE(ahead.equals(SbVec3f(0, 1, -5), 1e-10f));
  // Points are row vectors, so the matrix applied first stands on the left. The unmoved volume's
  // affine part is the identity, which makes its full matrix the bare projection to multiply by.
  EXPECT_TRUE((moved.getCameraSpaceMatrix() * perspectiveVolume().getMatrix()).equals(moved.getMatrix(), 1e-5f));
}

TEST(SbViewVolume, MovedCameraLooksAlongItsNewDirection)
{
  const SbViewVolume vv = movedPerspectiveVolume();
  EXPECT_TRUE(vv.getProjectionPoint().equals(SbVec3f(10, 0, 0), 1e-10f));
  EXPECT_TRUE(vv.getProjectionDirection().equals(SbVec3f(-1, 0, 0), 1e-12f));
  // zVector points back toward the viewer, opposite to the projection direction.
  EXPECT_TRUE(vv.zVector().equals(SbVec3f(1, 0, 0), 1e-12f));
  EXPECT_TRUE(vv.getViewUp().equals(SbVec3f(0, 1, 0), 1e-12f));
  EXPECT_TRUE(screen(vv, SbVec3f(5, 0, 0)).equals(SbVec3f(0.5f, 0.5f, 8.0f / 9.0f), 1e-10f));
  // Right on screen is -z in the world now.
  EXPECT_GT(screen(vv, SbVec3f(5, 0, -1))[0], 0.5f);
}

TEST(SbViewVolume, ProjectPointToLineFollowsTheSight)
{
  const SbViewVolume vv = movedPerspectiveVolume();
  SbLine line;
  vv.projectPointToLine(SbVec2f(0.5f, 0.5f), line);
  // The line starts on the near plane, not at the eye: 10 - 1 = 9.
  EXPECT_TRUE(line.getPosition().equals(SbVec3f(9, 0, 0), 1e-10f));
  EXPECT_TRUE(line.getDirection().equals(SbVec3f(-1, 0, 0), 1e-12f));
  EXPECT_TRUE(line.getClosestPoint(vv.getProjectionPoint()).equals(vv.getProjectionPoint(), 1e-10f));

  // Any view point's line goes through the eye, and its points project back to it.
  SbVec3f nearPoint, farPoint;
  // This overload gives the points on the near and far planes, which is why they project back to
  // depth 0 and 1.
  vv.projectPointToLine(SbVec2f(0.25f, 0.8f), nearPoint, farPoint);
  EXPECT_TRUE(screen(vv, nearPoint).equals(SbVec3f(0.25f, 0.8f, 0), 1e-10f));
  EXPECT_TRUE(screen(vv, farPoint).equals(SbVec3f(0.25f, 0.8f, 1), 1e-10f));
  vv.projectPointToLine(SbVec2f(0.25f, 0.8f), line);
  EXPECT_TRUE(line.getClosestPoint(vv.getProjectionPoint()).equals(vv.getProjectionPoint(), 1e-10f));

  // Orthographic sight lines are parallel to the projection direction.
  SbViewVolume ortho;
  ortho.ortho(-1, 1, -1, 1, 1, 5);
  ortho.projectPointToLine(SbVec2f(1, 0), line);
  EXPECT_TRUE(line.getPosition() == SbVec3f(1, -1, -1));
  EXPECT_TRUE(line.getDirection() == SbVec3f(0, 0, -1));
}

TEST(SbViewVolume, PlanesAndPointsAtADistance)
{
  const SbViewVolume vv = perspectiveVolume();
  // The distance counts from the eye, not from the near plane. At 5 the half sizes are 2 * 5 = 10
  // and 1 * 5 = 5.
  EXPECT_TRUE(vv.getPlanePoint(5, SbVec2f(1, 1)).equals(SbVec3f(10, 5, -5), 1e-10f));
  EXPECT_TRUE(vv.getSightPoint(3).equals(SbVec3f(0, 0, -3), 1e-12f));
  const SbPlane plane = vv.getPlane(4);
  EXPECT_TRUE(plane.getNormal() == SbVec3f(0, 0, 1));  // toward the eye
  EXPECT_FLOAT_EQ(plane.getDistance(SbVec3f(7, 7, -4)), 0.0f);
  EXPECT_GT(plane.getDistance(vv.getProjectionPoint()), 0.0f);

  SbViewVolume ortho;
  ortho.ortho(-1, 3, -1, 1, 1, 5);
  EXPECT_TRUE(ortho.getPlanePoint(4, SbVec2f(1, 1)).equals(SbVec3f(3, 1, -4), 1e-12f));
  // The orthographic line of sight runs through the centre of the view.
  EXPECT_TRUE(ortho.getSightPoint(2).equals(SbVec3f(1, 0, -2), 1e-12f));
}

TEST(SbViewVolume, WorldToScreenScaleSpansTheGivenFractionOfTheWidth)
{
  // A 500 pixel wide view and 5 / 500: the world length spanning 5 pixels.
  SbViewVolume ortho;
  ortho.ortho(-50, 50, -50, 50, 1, 10);
  EXPECT_FLOAT_EQ(ortho.getWorldToScreenScale(SbVec3f(3, 4, -5), 5.0f / 500.0f), 1.0f);

  SbViewVolume vv;
  // The width is 2 at distance 1 and so 100 at distance 50. One hundredth of that is 1 unit, and
  // moving by it shifts the screen x by 0.01, or 5 of 500 pixels.
  vv.frustum(-1, 1, -1, 1, 1, 100);  // 100 units wide at depth 50
  const SbVec3f center(0, 0, -50);
  const float unit = vv.getWorldToScreenScale(center, 5.0f / 500.0f);
  EXPECT_NEAR(unit, 1.0f, 1e-5f);
  const float dx = screen(vv, center + SbVec3f(unit, 0, 0))[0] - screen(vv, center)[0];
  EXPECT_NEAR(dx * 500.0f, 5.0f, 1e-3f);

  // The height does not enter: a wide view gives the same scale per width.
  const SbViewVolume wide = movedPerspectiveVolume();
  // Depth is taken along the view direction, not straight to the point: the point is 3 off the
  // axis, yet its depth is 10, so the width there is 4 * 10 = 40 and half of it is 20.
  EXPECT_NEAR(wide.getWorldToScreenScale(SbVec3f(0, 3, 0), 0.5f), 0.5f * 4.0f * 10.0f, 1e-4f);
}

TEST(SbViewVolume, BoundaryPlanesFaceInward)
{
  // ortho() changes an existing volume, so the third element is built in a lambda that is called
  // on the spot.
  const SbViewVolume volumes[] = {perspectiveVolume(), movedPerspectiveVolume(), [] {
                                    SbViewVolume o;
                                    o.ortho(-2, 2, -1, 1, 1, 11);
                                    return o;
                                  }()};
  for (const SbViewVolume & vv : volumes) {
    SbPlane planes[6];
    vv.getViewVolumePlanes(planes);
    // Distance 5 lies between near and far for all three volumes, and the middle of the screen is
    // clear of the four sides.
    const SbVec3f inside = vv.getPlanePoint(5, SbVec2f(0.5f, 0.5f));
    for (const SbPlane & p : planes) EXPECT_GT(p.getDistance(inside), 0.0f);
    // left, bottom, right, top, near, far: just beyond each of them is outside that one.
    const SbVec2f beyond[4] = {SbVec2f(-0.1f, 0.5f), SbVec2f(0.5f, -0.1f), SbVec2f(1.1f, 0.5f), SbVec2f(0.5f, 1.1f)};
    for (int i = 0; i < 4; ++i) {
      EXPECT_LT(planes[i].getDistance(vv.getPlanePoint(5, beyond[i])), 0.0f) << i;
      // Even i are left and right, which vary x; odd i are bottom and top, which vary y. i / 2
      // then picks the edge, so i = 2 gives (1, 0.5) and i = 3 gives (0.5, 1).
      const SbVec2f onIt(i % 2 ? 0.5f : float(i / 2), i % 2 ? float(i / 2) : 0.5f);
      EXPECT_NEAR(planes[i].getDistance(vv.getPlanePoint(5, onIt)), 0.0f, 1e-5f) << i;
    }
    EXPECT_LT(planes[4].getDistance(vv.getPlanePoint(0.9f, SbVec2f(0.5f, 0.5f))), 0.0f);
    const float beyondFar = vv.getNearDist() + vv.getDepth() + 0.5f;
    EXPECT_LT(planes[5].getDistance(vv.getPlanePoint(beyondFar, SbVec2f(0.5f, 0.5f))), 0.0f);
    EXPECT_TRUE(vv.intersect(inside));
    // The far planes lie at 10 or 11, so 12 is beyond both.
    EXPECT_FALSE(vv.intersect(vv.getPlanePoint(12, SbVec2f(0.5f, 0.5f))));
    EXPECT_FALSE(vv.intersect(vv.getPlanePoint(5, SbVec2f(1.2f, 0.5f))));
  }
}

TEST(SbViewVolume, ScalingKeepsTheCentre)
{
  SbViewVolume vv;
  vv.ortho(0, 4, 0, 2, 1, 5);
  vv.scale(0.5f);
  // The centre is (2, 1) and the halved size is 2 x 1, so the lower left corner moves to (2 - 1, 1
  // - 0.5).
  EXPECT_TRUE(vv.llf == SbVec3f(1, 0.5f, -1));
  EXPECT_FLOAT_EQ(vv.getWidth(), 2.0f);
  vv.scaleWidth(2.0f);
  EXPECT_FLOAT_EQ(vv.getWidth(), 4.0f);
  EXPECT_FLOAT_EQ(vv.getHeight(), 1.0f);
  vv.scaleHeight(3.0f);
  EXPECT_FLOAT_EQ(vv.getHeight(), 3.0f);
  EXPECT_TRUE(vv.getPlanePoint(1, SbVec2f(0.5f, 0.5f)) == SbVec3f(2, 1, -1));

  DebugErrorCapture errors;
  const SbViewVolume before = vv;
  // Zero, negative and NaN factors are refused with one report each, and the three corners that
  // span the near rectangle stay as they were.
  vv.scale(0.0f);
  vv.scaleWidth(-1.0f);
  vv.scaleHeight(NAN);
  EXPECT_EQ(errors.count(), 3);
  EXPECT_TRUE(vv.llf == before.llf && vv.lrf == before.lrf && vv.ulf == before.ulf);
}

TEST(SbViewVolume, NarrowingInTheViewAndInDepth)
{
  const SbViewVolume vv = perspectiveVolume();
  // The arguments are left, bottom, right and top as fractions of the view, so this keeps the
  // upper right quarter. The eye and the depth range stay, which is why the shared far corner
  // still maps to (1, 1, 1).
  const SbViewVolume quarter = vv.narrow(0.5f, 0.5f, 1.0f, 1.0f);
  EXPECT_TRUE(quarter.llf.equals(SbVec3f(0, 0, -1), 1e-12f));
  EXPECT_NEAR(quarter.getWidth(), 2.0f, 1e-6f);
  // The far upper right corner of the whole view is that of the quarter too.
  EXPECT_TRUE(screen(quarter, SbVec3f(20, 10, -10)).equals(SbVec3f(1, 1, 1), 1e-10f));
  EXPECT_TRUE(screen(quarter, SbVec3f(0, 0, -1)).equals(SbVec3f(0, 0, 0), 1e-10f));

  // These are camera space z values, near first and negative ahead of the eye. The near rectangle
  // grows with its distance, so at 2 its corner is twice (-2, -1, -1).
  const SbViewVolume slab = vv.zNarrow(-2.0f, -5.0f);
  EXPECT_FLOAT_EQ(slab.getNearDist(), 2.0f);
  EXPECT_FLOAT_EQ(slab.getDepth(), 3.0f);
  EXPECT_TRUE(slab.llf.equals(SbVec3f(-4, -2, -2), 1e-10f));
  // Never deeper than the volume it came from.
  const SbViewVolume clamped = vv.zNarrow(0.0f, -50.0f);
  EXPECT_FLOAT_EQ(clamped.getNearDist(), 1.0f);
  EXPECT_FLOAT_EQ(clamped.getDepth(), 9.0f);

  DebugErrorCapture errors;
  // A near value behind the far one is reported, and the result keeps the depth range of the
  // source.
  const SbViewVolume same = vv.zNarrow(-5.0f, -2.0f);
  EXPECT_TRUE(errors.onlyFrom("SbViewVolume::zNarrow"));
  EXPECT_EQ(same.getNearDist(), vv.getNearDist());
  EXPECT_EQ(same.getDepth(), vv.getDepth());
}

TEST(SbViewVolume, TransformMovesTheWholeVolume)
{
  SbMatrix m;
  // The scale acts first and the translation last, so the eye lands at 10, unscaled, while every
  // length doubles: near 2, depth 2 * 9 = 18, width 8.
  m.setTransform(SbVec3f(10, 0, 0), SbRotation(SbVec3f(0, 1, 0), halfPi), SbVec3f(2, 2, 2));
  SbViewVolume vv = perspectiveVolume();
  vv.transform(m);
  EXPECT_TRUE(vv.getProjectionPoint().equals(SbVec3f(10, 0, 0), 1e-10f));
  EXPECT_TRUE(vv.getProjectionDirection().equals(SbVec3f(-1, 0, 0), 1e-12f));
  EXPECT_NEAR(vv.getNearDist(), 2.0f, 1e-5f);
  EXPECT_NEAR(vv.getDepth(), 18.0f, 1e-4f);
  EXPECT_NEAR(vv.getWidth(), 8.0f, 1e-5f);
  // Scaling near, far and distance together leaves screen depth alone: 20/18 * (1 - 2/10) is 8/9
  // again.
  EXPECT_TRUE(screen(vv, SbVec3f(0, 0, 0)).equals(SbVec3f(0.5f, 0.5f, 8.0f / 9.0f), 1e-9f));
}

TEST(SbViewVolume, AlignRotationTurnsObjectsToTheView)
{
  const SbViewVolume vv = movedPerspectiveVolume();
  SbVec3f right, up;
  const SbRotation align = vv.getAlignRotation();
  align.multVec(SbVec3f(1, 0, 0), right);
  align.multVec(SbVec3f(0, 1, 0), up);
  EXPECT_TRUE(right.equals(SbVec3f(0, 0, -1), 1e-12f));
  EXPECT_TRUE(up.equals(SbVec3f(0, 1, 0), 1e-12f));

  // A slightly tilted camera snaps to quarter turns only when asked.
  SbViewVolume tilted = vv;
  tilted.rotateCamera(SbRotation(SbVec3f(1, 0, 0), 0.2f));
  tilted.getAlignRotation(TRUE).multVec(SbVec3f(0, 1, 0), up);
  EXPECT_TRUE(up.equals(SbVec3f(0, 1, 0), 1e-12f));
  tilted.getAlignRotation(FALSE).multVec(SbVec3f(0, 1, 0), up);
  // A tilt of 0.2 radians moves the up vector by about 0.2, a squared distance near 0.04, well
  // over the tolerance.
  EXPECT_FALSE(up.equals(SbVec3f(0, 1, 0), 1e-4f));
}

TEST(SbViewVolume, BoxesAgainstTheVolume)
{
  SbViewVolume vv;
  vv.ortho(-1, 1, -1, 1, 1, 5);
  // The box measures 1 x 0.5 in a 2 x 2 view, so it covers 0.5 and 0.25 of it. An empty box has no
  // size and meets no volume.
  const SbVec2f size = vv.projectBox(SbBox3f(0, 0, -3, 1, 0.5f, -2));
  EXPECT_NEAR(size[0], 0.5f, 1e-6f);
  EXPECT_NEAR(size[1], 0.25f, 1e-6f);
  EXPECT_TRUE(vv.projectBox(SbBox3f()) == SbVec2f(0, 0));
  EXPECT_TRUE(vv.intersect(SbBox3f(0.5f, 0.5f, -2, 3, 3, -1.5f)));
  EXPECT_FALSE(vv.intersect(SbBox3f(1.5f, 0, -2, 3, 3, -1.5f)));
  EXPECT_FALSE(vv.intersect(SbBox3f(0, 0, -9, 0.5f, 0.5f, -6)));
  EXPECT_FALSE(vv.intersect(SbBox3f()));
}

TEST(SbViewVolume, DegenerateVolumesStayFinite)
{
  SbViewVolume flat;
  // Width, height and depth are all zero, so each division by an extent and each direction taken
  // between near and far points would break down. The line must still get a usable direction.
  flat.ortho(1, 1, 0, 0, 2, 2);
  SbVec3f s = screen(flat, SbVec3f(5, 5, 5));
  EXPECT_TRUE(std::isfinite(s[0]) && std::isfinite(s[1]) && std::isfinite(s[2]));
  SbPlane planes[6];
  flat.getViewVolumePlanes(planes);
  for (const SbPlane & p : planes) EXPECT_TRUE(std::isfinite(p.getDistance(SbVec3f(1, 2, 3))));
  SbLine line;
  flat.projectPointToLine(SbVec2f(0.5f, 0.5f), line);
  EXPECT_TRUE(line.getDirection() == SbVec3f(0, 0, -1));

  SbViewVolume pinhole;
  // With the near plane at the eye, the near rectangle shrinks to a point, and scaling it by
  // distance over near distance would divide by zero.
  pinhole.perspective(halfPi, 1.0f, 0.0f, 10.0f);
  s = screen(pinhole, SbVec3f(0, 0, -5));
  EXPECT_TRUE(std::isfinite(s[0]) && std::isfinite(s[1]) && std::isfinite(s[2]));
  EXPECT_TRUE(std::isfinite(pinhole.getWorldToScreenScale(SbVec3f(0, 0, -5), 0.1f)));
  EXPECT_TRUE(std::isfinite(pinhole.getPlanePoint(5, SbVec2f(1, 1))[0]));
}
