/*
 * Puts UTMCamera in small scene graphs, runs Inventor actions over them and compares the elements,
 * boxes, matrices, picked points or pixels that come out. The scenes are built with groupOf, which
 * hands back a referenced root, so a test that builds one ends with unref. Where the traversal
 * state matters, a Probe node after the camera copies it out while the action runs. Many eye
 * positions have UTM magnitudes, where a float is too coarse, so narrowing to float too early
 * shows up as a wrong result.
 */
#include <lorvex/Lorvex.h>
#include <lorvex/elements/UTMElement.h>
#include <lorvex/nodes/UTMCamera.h>
#include <lorvex/nodes/UTMPosition.h>

#include <Inventor/SoDB.h>
#include <Inventor/SoInput.h>
#include <Inventor/SoPath.h>
#include <Inventor/SoPickedPoint.h>
#include <Inventor/actions/SoAudioRenderAction.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGetMatrixAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoRayPickAction.h>
#include <Inventor/elements/SoModelMatrixElement.h>
#include <Inventor/elements/SoViewingMatrixElement.h>
#include <Inventor/nodes/SoBaseColor.h>
#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoLightModel.h>
#include <Inventor/nodes/SoRotation.h>
#include <Inventor/nodes/SoScale.h>
#include <Inventor/nodes/SoTranslation.h>

#include "support/GLSceneTest.h"
#include "UTMTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// Looks along +x, with +z up.
const SbRotation ALONG_X = SbRotation(SbVec3f(0.0f, 0.0f, -1.0f), SbVec3f(1.0f, 0.0f, 0.0f));

// A red cube one unit wide, unlit, after a placing node.
SoSeparator *
redCubeAfter(SoNode * placement)
{
  // The group comes back unreferenced and lives through the parent it is added to. BASE_COLOR
  // draws the red without shading, so a pixel covered by the cube has the red value 255 that the
  // picture test counts. The separator keeps the light model, the colour and the placement away
  // from later siblings.
  SoSeparator * group = new SoSeparator;
  SoLightModel * model = new SoLightModel;
  model->model = SoLightModel::BASE_COLOR;
  group->addChild(model);
  SoBaseColor * red = new SoBaseColor;
  red->rgb.setValue(1.0f, 0.0f, 0.0f);
  group->addChild(red);
  group->addChild(placement);
  SoCube * cube = new SoCube;
  cube->width = cube->height = cube->depth = 1.0f;
  group->addChild(cube);
  return group;
}

class UTMCameraTest : public GLSceneTest {
protected:
  void SetUp() override
  {
    // The base fixture is set up first. Lorvex::init has to follow before a test creates a
    // UTMCamera, because an Inventor node class must be registered before its first instance.
    GLSceneTest::SetUp();
    Lorvex::init();
  }
};

// Every traversal that places geometry makes the camera's position the
// reference and cancels the model matrix in force at the camera.
TEST_F(UTMCameraTest, TraversalsMakeTheEyeTheReference)
{
  struct Seen {
    // The zeros differ from the expected reference in all three components, so a probe that was
    // not reached cannot pass by accident.
    double reference[3] = {0.0, 0.0, 0.0};
    SbMatrix model;
    int visits = 0;
  };
  const SbViewportRegion viewport(SIZE, SIZE);
  struct Case {
    const char * action;
    std::function<void(SoSeparator *)> apply;
  };
  const Case cases[] = {
      {"GLRenderAction", [&](SoSeparator * root) { SoGLRenderAction(viewport).apply(root); }},
      {"CallbackAction", [&](SoSeparator * root) { SoCallbackAction(viewport).apply(root); }},
      {"GetBoundingBoxAction", [&](SoSeparator * root) { SoGetBoundingBoxAction(viewport).apply(root); }},
      {"GetMatrixAction",
       [&](SoSeparator * root) {
         // A matrix action needs a path to lead it to the probe, which is the last child of the
         // root. The translation and the camera stand before it in the same separator, so they are
         // traversed on the way. The path is referenced around apply so that it outlives the
         // action's own use of it.
         SoPath * path = new SoPath(root);
         path->ref();
         path->append(root->getNumChildren() - 1);
         SoGetMatrixAction(viewport).apply(path);
         path->unref();
       }},
      {"RayPickAction",
       [&](SoSeparator * root) {
         // The pick point must be set before apply, since the ray is computed from it during the
         // traversal.
         SoRayPickAction pick(viewport);
         pick.setPoint(SbVec2s(SIZE / 2, SIZE / 2));
         pick.apply(root);
       }},
      {"GetPrimitiveCountAction", [&](SoSeparator * root) { SoGetPrimitiveCountAction(viewport).apply(root); }},
      {"AudioRenderAction", [&](SoSeparator * root) { SoAudioRenderAction().apply(root); }},
  };
  for (const Case & c : cases) {
    Seen seen;
    // The lambda writes into this round's Seen by reference, so what one action leaves behind
    // cannot leak into the next case.
    Probe probe([&seen](SoAction * action) {
      SoState * state = action->getState();
      UTMElement::getReferencePosition(state, seen.reference[0], seen.reference[1], seen.reference[2]);
      seen.model = SoModelMatrixElement::get(state);
      ++seen.visits;
    });
    // If the camera did not cancel the matrix above it, this translation by (3, 4, 5) would still
    // be in the model matrix at the probe.
    SoTranslation * above = new SoTranslation;
    above->translation.setValue(3.0f, 4.0f, 5.0f);
    SoSeparator * root = groupOf({above, utmCameraAt(500000.3, 6000000.7, 12.5), probe.node});
    c.apply(root);
    root->unref();
    // One visit is the minimum and not the exact count, since an action may pass over the graph
    // more than once.
    ASSERT_GE(seen.visits, 1) << c.action;
    // Exact equality shows that the reference stays in double precision. As floats, 500000.3 would
    // become 500000.3125 and 6000000.7 would become 6000000.5.
    EXPECT_EQ(seen.reference[0], 500000.3) << c.action;
    EXPECT_EQ(seen.reference[1], 6000000.7) << c.action;
    EXPECT_EQ(seen.reference[2], 12.5) << c.action;
    EXPECT_TRUE(nearMatrix(seen.model, SbMatrix::identity(), 1e-6f)) << c.action;
  }
}

// The same picture as a plain camera at the origin and a translation by 10,
// wherever the camera is.
TEST_F(UTMCameraTest, APositionTenUnitsAlongXDrawsTenUnitsFromTheEye)
{
  SoPerspectiveCamera * plainCamera = new SoPerspectiveCamera;
  // The default position of an Inventor camera is (0, 0, 1), so the origin has to be set
  // explicitly.
  plainCamera->position.setValue(0.0f, 0.0f, 0.0f);
  plainCamera->orientation = ALONG_X;
  plainCamera->farDistance = 100.0f;
  SoTranslation * ten = new SoTranslation;
  ten->translation.setValue(10.0f, 0.0f, 0.0f);
  SoSeparator * plain = groupOf({plainCamera, redCubeAfter(ten)});
  render(plain);
  const std::vector<GLTestPixel> expected = gl.pixels();
  plain->unref();
  // Guards the later comparisons: an empty picture, or one filled by the cube, would match too
  // easily. The cube must cover some pixels but less than half of them, and the centre pixel must
  // be among them.
  int red = 0;
  for (const GLTestPixel & p : expected) red += p.r == 255;
  ASSERT_GT(red, 0);
  ASSERT_LT(red, SIZE * SIZE / 2);
  EXPECT_EQ(gl.pixel(SIZE / 2, SIZE / 2).r, 255);

  // The first eye is the origin itself. The others have fractions or magnitudes that a float
  // cannot hold, such as 123456789.123, where neighbouring floats are 8 apart.
  const double eyes[][3] = {{0.0, 0.0, 0.0},
                            {500000.5, 6000000.25, 100.0},
                            {6000000.3, 9999999.7, -2500.1},
                            {-8000000.9, 123456789.123, 0.7}};
  for (const double * eye : eyes) {
    UTMCamera * camera = utmCameraAt(eye[0], eye[1], eye[2]);
    camera->orientation = ALONG_X;
    // The sum is formed in double. Subtracting the eye again in double leaves 10 with an error far
    // below the float spacing at 10, so the offset narrows to 10.0f and the pictures can be
    // compared for equality.
    SoSeparator * root = groupOf({camera, redCubeAfter(utmPositionAt(eye[0] + 10.0, eye[1], eye[2]))});
    render(root);
    EXPECT_TRUE(gl.pixels() == expected) << "eye at " << eye[0] << ", " << eye[1] << ", " << eye[2];
    const SbBox3f box = boundingBoxOf(root);
    // A cube one unit wide centred at x = 10 reaches from 9.5 to 10.5, whatever the eye, because
    // the box is measured from the eye.
    EXPECT_TRUE(nearVec3(box.getMin(), SbVec3f(9.5f, -0.5f, -0.5f), 1e-5f)) << eye[0];
    EXPECT_TRUE(nearVec3(box.getMax(), SbVec3f(10.5f, 0.5f, 0.5f), 1e-5f)) << eye[0];
    root->unref();
  }
}

// Points picked through the camera are relative to its position.
TEST_F(UTMCameraTest, PickedPointsAreRelativeToTheEye)
{
  const double eye[3] = {500000.25, 6000000.5, 250.0};
  // The camera keeps its default orientation and looks down -z, so a cube 20 below the eye is
  // straight ahead. Its near face lies at -20 + 0.5 = -19.5, where the ray through the middle of
  // the view enters it.
  SoSeparator * root =
      groupOf({utmCameraAt(eye[0], eye[1], eye[2]), redCubeAfter(utmPositionAt(eye[0], eye[1], eye[2] - 20.0))});
  SoRayPickAction pick(SbViewportRegion(SIZE, SIZE));
  pick.setNormalizedPoint(SbVec2f(0.5f, 0.5f));
  pick.apply(root);
  // The picked point belongs to the action, so it may be used only while "pick" exists. It is null
  // when the ray hits nothing.
  const SoPickedPoint * picked = pick.getPickedPoint();
  ASSERT_NE(picked, nullptr);
  EXPECT_TRUE(nearVec3(picked->getPoint(), SbVec3f(0.0f, 0.0f, -19.5f), 1e-4f));
  root->unref();
}

// With "moveTransform" the transformation above the camera reaches the
// positioned subgraphs, never the view. A scale of 2 in z acts on the
// elevation 10 but not on the reference elevation 5.
TEST_F(UTMCameraTest, MoveTransformHandsTheMatrixAboveOnToThePositions)
{
  struct Case {
    SbBool moveTransform;
    SbVec3f centre;
  };
  // Without the flag the scale is cancelled and the cube lands at 10 - 5 = 5. With it the
  // elevation is scaled first, giving 10 * 2 - 5 = 15, and the cube grows to 2 in z.
  const Case cases[] = {{FALSE, SbVec3f(10.0f, 0.0f, 5.0f)}, {TRUE, SbVec3f(10.0f, 0.0f, 15.0f)}};
  for (const Case & c : cases) {
    SbMatrix viewing;
    Probe probe([&viewing](SoAction * action) { viewing = SoViewingMatrixElement::get(action->getState()); });
    SoScale * scale = new SoScale;
    scale->scaleFactor.setValue(1.0f, 1.0f, 2.0f);
    UTMCamera * camera = utmCameraAt(500000.0, 6000000.0, 5.0);
    camera->moveTransform = c.moveTransform;
    SoSeparator * root = groupOf({scale, camera, probe.node, redCubeAfter(utmPositionAt(500010.0, 6000000.0, 10.0))});
    const SbBox3f box = boundingBoxOf(root);
    EXPECT_TRUE(nearVec3(box.getCenter(), c.centre, 1e-5f)) << "moveTransform " << c.moveTransform;
    EXPECT_TRUE(nearVec3(box.getSize(), SbVec3f(1.0f, 1.0f, c.moveTransform ? 2.0f : 1.0f), 1e-5f));
    // The probe overwrites "viewing" whenever it runs. The callback action comes last, so the
    // matrix tested below is the one from its traversal. It is the identity because the eye is its
    // own reference and has no rotation.
    SoCallbackAction(SbViewportRegion(SIZE, SIZE)).apply(root);
    EXPECT_TRUE(nearMatrix(viewing, SbMatrix::identity(), 1e-6f)) << "moveTransform " << c.moveTransform;
    root->unref();
  }
}

// The camera starts the frame of what follows it.
TEST_F(UTMCameraTest, GetMatrixThroughTheCameraGivesTheIdentity)
{
  for (SbBool moveTransform : {FALSE, TRUE}) {
    // A rotation and a translation above the camera make the accumulated matrix differ from the
    // identity until the camera is reached.
    SoRotation * rotation = new SoRotation;
    rotation->rotation = SbRotation(SbVec3f(0.0f, 0.0f, 1.0f), 0.7f);
    SoTranslation * translation = new SoTranslation;
    translation->translation.setValue(1.0f, 2.0f, 3.0f);
    UTMCamera * camera = utmCameraAt(500000.0, 6000000.0, 0.0);
    camera->moveTransform = moveTransform;
    SoSeparator * root = groupOf({rotation, translation, camera});
    SoPath * path = new SoPath(root);
    path->ref();
    path->append(camera);
    SoGetMatrixAction action(SbViewportRegion(SIZE, SIZE));
    action.apply(path);
    // The tolerance is zero, so the camera has to set an exact identity and not multiply by an
    // inverse, which would leave rounding errors. The action carries the inverse as a separate
    // matrix, so both are checked.
    EXPECT_TRUE(nearMatrix(action.getMatrix(), SbMatrix::identity(), 0.0f)) << "moveTransform " << moveTransform;
    EXPECT_TRUE(nearMatrix(action.getInverse(), SbMatrix::identity(), 0.0f)) << "moveTransform " << moveTransform;
    path->unref();
    root->unref();
  }
}

// The example's tower stands left of the camera's easting and its ball
// right of it, both ahead: each shows in its own half of the picture.
TEST_F(UTMCameraTest, TheExampleShowsBothObjectsInPlace)
{
  SoInput in;
  ASSERT_TRUE(in.openFile((std::string(LORVEX_SOURCE_DIR) + "/examples/utm.iv").c_str()));
  // The root returned by readAll has no reference yet and is null when reading fails.
  SoSeparator * root = SoDB::readAll(&in);
  ASSERT_NE(root, nullptr);
  root->ref();
  render(root);
  int redLeft = 0, redRight = 0, blueLeft = 0, blueRight = 0;
  for (int y = 0; y < SIZE; ++y)
    for (int x = 0; x < SIZE; ++x) {
      const GLTestPixel p = gl.pixel(x, y);
      const bool left = x < SIZE / 2;
      // A pixel counts as red when red is above 100 and more than twice the blue: (200, 90)
      // counts, (200, 120) does not. Blue is tested the other way round, so no pixel counts as
      // both and a grey background counts as neither.
      if (p.r > 100 && p.r > 2 * p.b) ++(left ? redLeft : redRight);
      if (p.b > 100 && p.b > 2 * p.r) ++(left ? blueLeft : blueRight);
    }
  EXPECT_GT(redLeft, 20);
  EXPECT_EQ(redRight, 0);
  EXPECT_GT(blueRight, 20);
  EXPECT_EQ(blueLeft, 0);
  root->unref();
}

// With "position" at zero the answer is "utmposition" alone, so the doubles must come back
// exactly.
TEST_F(UTMCameraTest, GetPositionAnswersTheDoublePosition)
{
  UTMCamera * camera = utmCameraAt(500000.3, 6000000.7, -2.5);
  camera->ref();
  double x = 0.0, y = 0.0, z = 0.0;
  camera->getPosition(x, y, z);
  EXPECT_EQ(x, 500000.3);
  EXPECT_EQ(y, 6000000.7);
  EXPECT_EQ(z, -2.5);
  camera->unref();
}

} // namespace
