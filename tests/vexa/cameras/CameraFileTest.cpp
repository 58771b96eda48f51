/*
 * Tests how cameras are written to and read from the text scene format. Cameras with changed
 * fields are written, read back and compared field by field; then bare camera nodes are read for
 * their defaults, and two unusual inputs are tried, with the messages captured. The last input is
 * also traversed, with a probe behind the camera that records the view volume the camera sets.
 */
#include <Inventor/SbViewportRegion.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/fields/SoFieldData.h>
#include <Inventor/nodes/SoOrthographicCamera.h>
#include <Inventor/nodes/SoPerspectiveCamera.h>

#include "CameraTestSupport.h"
#include "support/DebugErrorCapture.h"
#include "vexa/io/SceneIoSupport.h"

#include <string>

namespace {

TEST(CameraFiles, EachCameraRoundTripsWithItsFields)
{
  // Has to come before the table, which already creates a FrustumCamera.
  registerTestCameraClasses();
  struct Case {
    SoNode * node;
    const char * fields;
    const char * written;  // a piece of the text that must appear
  } cases[] = {
      {new SoPerspectiveCamera,
       "viewportMapping LEAVE_ALONE position 1 -2.5 3e4 orientation 0 1 0 0.75 aspectRatio 1.25 "
       "nearDistance 0.125 farDistance 900 focalDistance 7 heightAngle 0.3",
       "viewportMapping LEAVE_ALONE"},
      {new SoOrthographicCamera, "viewportMapping CROP_VIEWPORT_LINE_FRAME height 12.5 nearDistance 0.5",
       "height 12.5"},
      {new FrustumCamera, "left -2 right 0.25 top 1.5 focalDistance 3", "FrustumCamera"},
  };
  for (const Case & c : cases) {
    // A new node has no references, so this one keeps it alive through writing and comparing.
    c.node->ref();
    ASSERT_TRUE(c.node->set(c.fields)) << c.fields;
    const std::string text = writeScene(c.node);
    // Comparing the fields can't show how they were written; this checks that a mapping appears by
    // name and the extension camera under its own class name.
    EXPECT_NE(text.find(c.written), std::string::npos) << text;
    SoSeparator * root = readScene(text);
    ASSERT_NE(root, nullptr) << text;
    ASSERT_EQ(root->getNumChildren(), 1) << text;
    EXPECT_TRUE(sameFields(root->getChild(0), c.node)) << text;
    root->unref();
    c.node->unref();
  }
}

TEST(CameraFiles, DefaultsAbstractBaseAndUnknownMapping)
{
  SoSeparator * root = readScene("#Inventor V2.1 ascii\nPerspectiveCamera { } OrthographicCamera { }\n");
  ASSERT_NE(root, nullptr);
  ASSERT_EQ(root->getNumChildren(), 2);
  const SoPerspectiveCamera * perspective = static_cast<SoPerspectiveCamera *>(root->getChild(0));
  EXPECT_EQ(perspective->viewportMapping.getValue(), int(SoCamera::ADJUST_CAMERA));
  // 45 degrees in radians.
  EXPECT_FLOAT_EQ(perspective->heightAngle.getValue(), 0.785398163f);
  EXPECT_FLOAT_EQ(static_cast<SoOrthographicCamera *>(root->getChild(1))->height.getValue(), 2.0f);
  root->unref();

  DebugErrorCapture errors;
  SoSeparator * abstract = readScene("#Inventor V2.1 ascii\nCamera { }\n");
  // The base class can't be instantiated, so reading it fails as a whole and reports at least one
  // error.
  EXPECT_EQ(abstract, nullptr);
  if (abstract) abstract->unref();
  EXPECT_GE(errors.count(), 1);

  // A mapping number without a name reads, and the camera then adjusts to
  // the viewport with a warning.
  SoSeparator * odd = readScene("#Inventor V2.1 ascii\nPerspectiveCamera { viewportMapping 9 }\n");
  ASSERT_NE(odd, nullptr);
  CameraProbe probe;
  // Added after the camera, so that it is traversed with the camera's view volume in place.
  odd->addChild(probe.node);
  // Reading may have posted warnings of its own, so only the increase during traversal is checked.
  const int before = errors.count(SoDebugError::WARNING);
  SoCallbackAction action(SbViewportRegion(100, 200));
  action.apply(odd);
  EXPECT_EQ(errors.count(SoDebugError::WARNING), before + 1);
  // The viewport's aspect ratio is 0.5, so the adjusted camera keeps its width and doubles its
  // height. The point lies 4 in front of the camera, where the half width is tan(22.5 degrees) * 4
  // and the half height twice that, so it projects to the corner (1, 1). With near 1 and far 10
  // its depth is 10 * 3 / (9 * 4), about 0.833.
  EXPECT_TRUE(nearVec3(screenOf(probe.volume, SbVec3f(0.41421356f * 4.0f, 2.0f * 0.41421356f * 4.0f, -3)),
                      SbVec3f(1, 1, 10.0f * 3.0f / (9.0f * 4.0f)), 1e-3f));
  odd->unref();
}

} // namespace
