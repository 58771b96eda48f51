/*
 * Looks at LxHeadlight from two sides: the GL light state it leaves during a render, and the
 * directional light it offers to a callback action. A probe placed after the headlight runs in
 * mid-traversal and copies what it finds into variables of the test, because the traversal state
 * is gone once the action returns. A square drawn after the probe turns the light into a pixel
 * that can be read back. The order camera, headlight, probe, square matters, since nodes affect
 * just what follows them.
 */
#include <lorvex/Lorvex.h>
#include <lorvex/nodes/LxHeadlight.h>

#include <Inventor/SbVec4f.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/elements/SoLightElement.h>
#include <Inventor/nodes/SoDirectionalLight.h>

#include "support/DebugErrorCapture.h"
#include "support/GLSceneTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// One GL light as a GL render leaves it for the nodes after the headlight,
// with the lights the light element holds there.
struct GLLight {
  bool enabled = false;
  SbVec4f ambient, diffuse, specular, position;
  int elementLights = 0;
};

// Must run from inside a GL render, while the context is current and the action's state still
// holds the light element.
GLLight
lightZero(SoAction * action)
{
  GLLight light;
  light.enabled = glIsEnabled(GL_LIGHT0);
  glGetLightfv(GL_LIGHT0, GL_AMBIENT, &light.ambient[0]);
  glGetLightfv(GL_LIGHT0, GL_DIFFUSE, &light.diffuse[0]);
  glGetLightfv(GL_LIGHT0, GL_SPECULAR, &light.specular[0]);
  // In eye coordinates: GL transformed it by the modelview of the moment.
  glGetLightfv(GL_LIGHT0, GL_POSITION, &light.position[0]);
  light.elementLights = SoLightElement::getLights(action->getState()).getLength();
  return light;
}

::testing::AssertionResult
nearVec4(const SbVec4f & actual, const SbVec4f & expected)
{
  // The comparison is negated so that a NaN component counts as a failure; every comparison with
  // NaN is false.
  for (int i = 0; i < 4; ++i)
    if (!(std::fabs(actual[i] - expected[i]) <= 1e-5f))
      return ::testing::AssertionFailure() << "(" << actual[0] << ", " << actual[1] << ", " << actual[2] << ", "
                                           << actual[3] << ")";
  return ::testing::AssertionSuccess();
}

// The white square, drawn with GL lighting on.
void
drawLitSquare(void *, SoAction * action)
{
  // The same scene is also traversed by a callback action, where no GL drawing belongs.
  if (!action->isOfType(SoGLRenderAction::getClassTypeId())) return;
  // Lighting is switched on by hand around the square and off again, so later drawing does not
  // inherit it.
  glEnable(GL_LIGHTING);
  drawWhiteSquare();
  glDisable(GL_LIGHTING);
}

class LxHeadlightTest : public GLSceneTest {
protected:
  void SetUp() override
  {
    GLSceneTest::SetUp();
    Lorvex::init();
  }

  // camera, headlight, probe and the lit white square at z = 0 facing +z.
  SoSeparator * litScene(SoCamera * camera, LxHeadlight * light, Probe & probe)
  {
    // The root is returned with one reference, which the caller has to release.
    SoSeparator * root = new SoSeparator;
    root->ref();
    root->addChild(camera);
    root->addChild(light);
    root->addChild(probe.node);
    SoCallback * square = new SoCallback;
    square->setCallback(&drawLitSquare);
    root->addChild(square);
    return root;
  }
};

// Whichever way the camera looks, the light comes from the eye.
TEST_F(LxHeadlightTest, ShinesAlongTheViewDirectionWithItsColourTimesIntensity)
{
  const SbRotation orientations[] = {SbRotation::identity(), SbRotation(SbVec3f(0.0f, 1.0f, 0.0f), 1.2f),
                                     SbRotation(SbVec3f(1.0f, 2.0f, -0.5f), 2.5f)};
  for (const SbRotation & orientation : orientations) {
    // If the probe never ran, seen would keep enabled = false and the test would fail instead of
    // passing on stale values.
    GLLight seen;
    Probe probe([&seen](SoAction * action) {
      if (action->isOfType(SoGLRenderAction::getClassTypeId())) seen = lightZero(action);
    });
    SoPerspectiveCamera * camera = cameraAt(5.0f);
    camera->orientation = orientation;
    LxHeadlight * light = new LxHeadlight;
    light->intensity = 0.5f;
    light->color.setValue(1.0f, 1.0f, 0.5f);
    SoSeparator * root = litScene(camera, light, probe);
    render(root);
    // The scene can go before the checks because lightZero() copied the values out.
    root->unref();
    EXPECT_TRUE(seen.enabled);
    EXPECT_TRUE(nearVec4(seen.ambient, SbVec4f(0.0f, 0.0f, 0.0f, 1.0f)));
    // Colour (1, 1, 0.5) times intensity 0.5 gives (0.5, 0.5, 0.25), and the expected alpha is the
    // intensity too.
    EXPECT_TRUE(nearVec4(seen.diffuse, SbVec4f(0.5f, 0.5f, 0.25f, 0.5f)));
    EXPECT_TRUE(nearVec4(seen.specular, SbVec4f(0.5f, 0.5f, 0.25f, 0.5f)));
    // With w = 0 this is a direction, not a place. In eye coordinates +z points back at the
    // viewer, so the value is the same for all three camera orientations.
    EXPECT_TRUE(nearVec4(seen.position, SbVec4f(0.0f, 0.0f, 1.0f, 0.0f)));
    EXPECT_EQ(seen.elementLights, 1);
  }
}

// A square facing the camera is lit fully by a headlight of intensity 1,
// and stays black without it (the square has no ambient part).
TEST_F(LxHeadlightTest, LightsWhatFacesTheCameraOnlyWhileOn)
{
  for (SbBool on : {TRUE, FALSE}) {
    GLLight seen;
    Probe probe([&seen](SoAction * action) {
      if (action->isOfType(SoGLRenderAction::getClassTypeId())) seen = lightZero(action);
    });
    LxHeadlight * light = new LxHeadlight;
    light->on = on;
    SoSeparator * root = litScene(cameraAt(5.0f), light, probe);
    render(root);
    root->unref();
    const GLTestPixel centre = gl.pixel(SIZE / 2, SIZE / 2);
    // The light meets the square head on, so the diffuse factor is 1 and white comes out at the
    // full 255.
    EXPECT_EQ(centre.r, on ? 255 : 0) << "on " << on;
    EXPECT_EQ(seen.enabled, bool(on));
    EXPECT_EQ(seen.elementLights, on ? 1 : 0);
  }
}

TEST_F(LxHeadlightTest, SetsUpNothingWhenEveryGLLightIsTaken)
{
  DebugErrorCapture errors;
  // Starting at -1 tells a probe that never ran apart from an empty light list.
  int lights = -1;
  Probe probe([&lights](SoAction * action) {
    if (action->isOfType(SoGLRenderAction::getClassTypeId()))
      lights = SoLightElement::getLights(action->getState()).getLength();
  });
  GLint maxLights = 0;
  glGetIntegerv(GL_MAX_LIGHTS, &maxLights);
  SoSeparator * root = new SoSeparator;
  root->ref();
  root->addChild(cameraAt(5.0f));
  // The limit is asked of the context, and exactly that many lights come before the headlight,
  // which leaves it no free GL light.
  for (int i = 0; i < maxLights; ++i) root->addChild(new SoDirectionalLight);
  root->addChild(new LxHeadlight);
  root->addChild(probe.node);
  render(root);
  root->unref();
  // An unchanged count shows that the headlight did not enter the light element either.
  EXPECT_EQ(lights, maxLights);
}

// A callback action that collects lights sees one directional light along
// the view direction, with the headlight's colour and intensity.
TEST_F(LxHeadlightTest, CallbackActionsSeeADirectionalLightAlongTheView)
{
  for (SbBool on : {TRUE, FALSE}) {
    // These are plain pointers that are read after the traversal, so root is released at the end
    // of the loop body, once the checks are done.
    std::vector<SoDirectionalLight *> lights;
    Probe probe([&lights](SoAction * action) {
      const SoNodeList & list = SoLightElement::getLights(action->getState());
      for (int i = 0; i < list.getLength(); ++i)
        if (list[i]->isOfType(SoDirectionalLight::getClassTypeId()))
          lights.push_back(static_cast<SoDirectionalLight *>(list[i]));
    });
    SoPerspectiveCamera * camera = cameraAt(5.0f);
    const SbRotation turn(SbVec3f(0.0f, 1.0f, 0.0f), float(M_PI / 2.0));
    camera->orientation = turn;
    LxHeadlight * light = new LxHeadlight;
    light->on = on;
    light->intensity = 0.25f;
    light->color.setValue(0.0f, 1.0f, 0.0f);
    SoSeparator * root = litScene(camera, light, probe);
    SoCallbackAction(SbViewportRegion(SIZE, SIZE)).apply(root);
    if (!on) {
      EXPECT_TRUE(lights.empty());
    } else {
      ASSERT_EQ(lights.size(), 1u);
      SbVec3f viewDirection;
      // A quarter turn about y takes the default view (0, 0, -1) to (-1, 0, 0).
      turn.multVec(SbVec3f(0.0f, 0.0f, -1.0f), viewDirection);
      EXPECT_TRUE(nearVec3(lights[0]->direction.getValue(), viewDirection, 1e-5f));
      // Here intensity and colour stay separate fields, unlike the GL light above, where they are
      // already multiplied.
      EXPECT_FLOAT_EQ(lights[0]->intensity.getValue(), 0.25f);
      EXPECT_EQ(lights[0]->color.getValue(), SbColor(0.0f, 1.0f, 0.0f));
    }
    root->unref();
  }
}

} // namespace
