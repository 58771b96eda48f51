/*
 * Checks a transform manipulator from several sides: its fields, its hidden dragger, simulated
 * pointer input, its written text and its replacement in a path. The fixture builds a small scene
 * of manip and cube, and the reference on root keeps both alive during a test. The rule behind
 * most tests is the coupling of the transform fields and the dragger's motion matrix: a change on
 * one side must show on the other. transformMatrix() rebuilds the matrix from the fields so that
 * the two sides can be compared.
 */
#include <Inventor/SoFullPath.h>
#include <Inventor/SoPath.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetMatrixAction.h>
#include <Inventor/actions/SoSearchAction.h>
#include <Inventor/draggers/SoDragPointDragger.h>
#include <Inventor/draggers/SoTranslate1Dragger.h>
#include <Inventor/manips/SoTransformManip.h>
#include <Inventor/nodes/SoCube.h>
#include <Inventor/sensors/SoFieldSensor.h>

#include "DragTestSupport.h"
#include "support/MathAssertions.h"
#include "vexa/io/SceneIoSupport.h"

#include <gtest/gtest.h>

namespace {

class TransformManip : public ::testing::Test {
protected:
  void SetUp() override
  {
    manip = new SoTransformManip;
    cube = new SoCube;
    cube->width = cube->height = cube->depth = 0.2f;
    // In the finished scene the manip is child 1 and the cube child 2; tests below address them by
    // these indices.
    root = orthographicScene({manip, cube});
  }
  void TearDown() override { root->unref(); }

  // Composes the five fields in the argument order of setTransform. It reads only the fields, so
  // it serves as an expectation independent of the dragger.
  SbMatrix transformMatrix() const
  {
    SbMatrix m;
    m.setTransform(manip->translation.getValue(), manip->rotation.getValue(), manip->scaleFactor.getValue(),
                   manip->scaleOrientation.getValue(), manip->center.getValue());
    return m;
  }

  SoTransformManip * manip = nullptr;
  SoCube * cube = nullptr;
  SoSeparator * root = nullptr;
};

TEST_F(TransformManip, IsATransformWithAHiddenDragger)
{
  EXPECT_EQ(SoType::fromName("TransformManip").getParent(), SoTransform::getClassTypeId());
  ASSERT_NE(manip->getDragger(), nullptr);
  EXPECT_TRUE(manip->getDragger()->isOfType(SoDragPointDragger::getClassTypeId()));
  EXPECT_EQ(manip->getChildren()->getLength(), 1);

  // A default search does not enter the manip's hidden children, so the dragger is found only once
  // searching all is switched on.
  SoSearchAction search;
  search.setType(SoDragPointDragger::getClassTypeId());
  search.apply(root);
  EXPECT_EQ(search.getPath(), nullptr);
  search.setSearchingAll(TRUE);
  search.apply(root);
  ASSERT_NE(search.getPath(), nullptr);
  // SoPath::getTail() stops at the node that hides its children, while SoFullPath shows the real
  // end of the same path.
  EXPECT_EQ(static_cast<SoFullPath *>(search.getPath())->getTail(), manip->getDragger());
  EXPECT_EQ(search.getPath()->getTail(), manip);
}

TEST_F(TransformManip, TheDraggerFollowsTheFieldsAndTheFieldsTheDragger)
{
  manip->translation = SbVec3f(0.3f, -0.2f, 0.0f);
  manip->rotation = SbRotation(SbVec3f(0.0f, 0.0f, 1.0f), 0.5f);
  manip->scaleFactor = SbVec3f(2.0f, 2.0f, 2.0f);
  EXPECT_TRUE(nearMatrix(manip->getDragger()->getMotionMatrix(), transformMatrix()));

  int translationNotes = 0;
  SoFieldSensor counter([](void * data, SoSensor *) { ++*static_cast<int *>(data); }, &translationNotes);
  // Priority 0 makes the sensor fire immediately instead of through the delay queue, so separate
  // notifications are not merged into one.
  counter.setPriority(0);
  counter.attach(&manip->translation);
  SbMatrix moved = transformMatrix();
  // Row 3 of the matrix holds the translation. Only x changes here, so y must stay -0.2 and the
  // scale 2.
  moved[3][0] = 0.7f;
  manip->getDragger()->setMotionMatrix(moved);
  EXPECT_TRUE(nearVec3(manip->translation.getValue(), SbVec3f(0.7f, -0.2f, 0.0f)));
  EXPECT_TRUE(nearVec3(manip->scaleFactor.getValue(), SbVec3f(2.0f, 2.0f, 2.0f)));
  EXPECT_TRUE(nearMatrix(manip->getDragger()->getMotionMatrix(), moved));
  // Exactly one note: the write coming from the dragger must not bounce back and set the field
  // again.
  EXPECT_EQ(translationNotes, 1);
}

TEST_F(TransformManip, ADragMovesTheTransformAndTheNodesAfterIt)
{
  Dragging drag(root);
  ASSERT_TRUE(drag.press(50, 50));
  // 25 pixels right and 10 up give 0.5 and 0.2, at 0.02 units per pixel.
  drag.moveTo(75, 60);
  drag.release(75, 60);
  EXPECT_TRUE(nearVec3(manip->translation.getValue(), SbVec3f(0.5f, 0.2f, 0.0f)));

  SoGetBoundingBoxAction box(SbViewportRegion(100, 100));
  box.apply(root);
  EXPECT_TRUE(nearVec3(box.getBoundingBox().getCenter(), SbVec3f(0.5f, 0.2f, 0.0f)));

  // The matrix of a path to the cube holds the transform once.
  SoPath * path = new SoPath(root);
  // Paths are reference counted; without this reference, applying an action could delete the path.
  path->ref();
  path->append(2);
  SoGetMatrixAction matrix(SbViewportRegion(100, 100));
  matrix.apply(path);
  // If the hidden dragger's motion were added to the fields, x would come out as 1.0 instead of
  // 0.5.
  EXPECT_TRUE(nearMatrix(matrix.getMatrix(), transformMatrix()));
  path->unref();
}

TEST_F(TransformManip, ANewDraggerTakesOverTheCoupling)
{
  manip->translation = SbVec3f(0.25f, 0.0f, 0.0f);
  SoDragger * old = manip->getDragger();
  // The old dragger is used after the swap, so the test needs its own reference to it.
  old->ref();
  SoTranslate1Dragger * slider = new SoTranslate1Dragger;
  manip->setDragger(slider);
  EXPECT_EQ(manip->getDragger(), slider);
  EXPECT_NEAR(slider->translation.getValue()[0], 0.25f, 1e-6f);
  // The replaced dragger is moved to the origin; the field staying at 0.25 shows that it is no
  // longer coupled.
  old->setMotionMatrix(SbMatrix::identity());
  EXPECT_NEAR(manip->translation.getValue()[0], 0.25f, 1e-6f);
  slider->translation = SbVec3f(0.5f, 0.0f, 0.0f);
  EXPECT_NEAR(manip->translation.getValue()[0], 0.5f, 1e-6f);
  old->unref();
}

TEST_F(TransformManip, WritesAsATransformWithoutTheDragger)
{
  manip->translation = SbVec3f(0.5f, 0.0f, 0.0f);
  const std::string text = writeScene(static_cast<SoNode *>(manip));
  EXPECT_NE(text.find("TransformManip {"), std::string::npos) << text;
  EXPECT_NE(text.find("translation 0.5 0 0"), std::string::npos) << text;
  EXPECT_EQ(text.find("Dragger"), std::string::npos) << text;
  // The rotation still has its default value, and default fields are left out of the text.
  EXPECT_EQ(text.find("rotation"), std::string::npos) << text;

  SoNode * read = readOneNode(text);
  ASSERT_NE(read, nullptr);
  read->ref();
  ASSERT_TRUE(read->isOfType(SoTransformManip::getClassTypeId()));
  SoTransformManip * back = static_cast<SoTransformManip *>(read);
  EXPECT_NEAR(back->getDragger()->getMotionMatrix()[3][0], 0.5f, 1e-6f);
  read->unref();
}

TEST_F(TransformManip, ReplacesATransformInItsPathAndBack)
{
  SoTransform * plain = new SoTransform;
  plain->translation = SbVec3f(1.0f, 2.0f, 3.0f);
  // This may delete the fixture's manip, so the member is given a new one straight away.
  root->replaceChild(manip, plain);
  manip = new SoTransformManip;
  // The second replacement takes the manip out of the scene; this reference keeps it valid until
  // the end.
  manip->ref();
  SoPath * path = new SoPath(root);
  path->ref();
  path->append(1);
  ASSERT_TRUE(manip->replaceNode(path));
  EXPECT_EQ(root->getChild(1), manip);
  EXPECT_TRUE(nearVec3(manip->translation.getValue(), SbVec3f(1.0f, 2.0f, 3.0f)));
  EXPECT_NEAR(manip->getDragger()->getMotionMatrix()[3][2], 3.0f, 1e-6f);

  path->unref();
  path = new SoPath(root);
  path->ref();
  path->append(1);
  // With a null replacement the manip puts a plain SoTransform in its place, carrying the field
  // values over.
  ASSERT_TRUE(manip->replaceManip(path, nullptr));
  // Compares the exact type, since isOfType() would also accept a manip, which is itself an
  // SoTransform.
  ASSERT_EQ(root->getChild(1)->getTypeId(), SoTransform::getClassTypeId());
  EXPECT_TRUE(nearVec3(static_cast<SoTransform *>(root->getChild(1))->translation.getValue(),
                       SbVec3f(1.0f, 2.0f, 3.0f)));
  path->unref();
  manip->unref();
}

} // namespace
