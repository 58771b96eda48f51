/*
 * Checks VexaEnvironment in three ways: the values it puts into the traversal state, the haze it
 * draws, and its written form. For the state, SoCallback probes copy the environment and light
 * attenuation elements into Seen records during a callback action, and the records are compared
 * after the traversal. The haze test renders two cubes and compares pixels. The last test writes a
 * node, reads it back and compares the fields.
 */
#include <lorvex/Lorvex.h>
#include <lorvex/nodes/VexaEnvironment.h>

#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/elements/SoEnvironmentElement.h>
#include <Inventor/elements/SoLightAttenuationElement.h>
#include <Inventor/nodes/SoCallback.h>
#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoLightModel.h>
#include <Inventor/nodes/SoMaterial.h>
#include <Inventor/nodes/SoPerspectiveCamera.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoTranslation.h>

#include "support/GLSceneTest.h"
#include "support/MathAssertions.h"
#include "vexa/io/SceneIoSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What a callback action sees of the environment where a probe stands.
struct Seen {
  // The starting values of -1 match none of the expected numbers, so a probe that did not run
  // would fail the checks.
  float ambientIntensity = -1.0f;
  SbColor ambientColor;
  SbVec3f attenuation, lightAttenuation;
  int32_t fogType = -1;
  SbColor fogColor;
  float fogVisibility = -1.0f, fogStart = -1.0f;
};

SoCallback *
probeInto(Seen & seen)
{
  SoCallback * probe = new SoCallback;
  // The lambda captures nothing, so it can serve as the plain function pointer that SoCallback
  // takes. The record travels as user data instead, and it must outlive the traversals that reach
  // the probe.
  probe->setCallback(
      [](void * data, SoAction * action) {
        // SoCallback is called for other actions too, and their state need not have these elements
        // enabled.
        if (!action->isOfType(SoCallbackAction::getClassTypeId())) return;
        Seen & s = *static_cast<Seen *>(data);
        SoState * state = action->getState();
        SoEnvironmentElement::get(state, s.ambientIntensity, s.ambientColor, s.attenuation, s.fogType, s.fogColor,
                                  s.fogVisibility, s.fogStart);
        // The attenuation is held in the environment element and in an element of its own, so it
        // is read from both places to show that the node sets the two alike.
        s.lightAttenuation = SoLightAttenuationElement::get(state);
      },
      &seen);
  return probe;
}

class Environment : public GLSceneTest {
protected:
  void SetUp() override
  {
    GLSceneTest::SetUp();
    // Has to come before the first VexaEnvironment is created, as its class must be registered by
    // then.
    lorvex_init();
  }
};

TEST_F(Environment, CallbackActionSeesTheValuesInsideTheSeparatorOnly)
{
  VexaEnvironment * defaults = new VexaEnvironment;
  VexaEnvironment * hazy = new VexaEnvironment;
  hazy->ambientIntensity = 0.5f;
  hazy->ambientColor.setValue(1.0f, 0.5f, 0.0f);
  hazy->attenuation.setValue(0.25f, 0.5f, 2.0f);
  hazy->fogType = VexaEnvironment::HAZE;
  hazy->fogColor.setValue(0.0f, 0.0f, 1.0f);
  hazy->fogVisibility = 40.0f;
  hazy->fogStart = 4.0f;

  // Three probes stand after the default node, after the hazy node and outside the separator. They
  // show in turn the field defaults, the override by a later node in the same scope, and the
  // restored state.
  Seen atDefault, inside, after;
  SoSeparator * root = new SoSeparator;
  root->ref();
  SoSeparator * scope = new SoSeparator;
  scope->addChild(defaults);
  scope->addChild(probeInto(atDefault));
  scope->addChild(hazy);
  scope->addChild(probeInto(inside));
  root->addChild(scope);
  root->addChild(probeInto(after));
  SoCallbackAction action;
  action.apply(root);

  // A node whose fields were not touched must set these values: ambient 0.2 in white, attenuation
  // (0, 0, 1) and no fog.
  EXPECT_FLOAT_EQ(atDefault.ambientIntensity, 0.2f);
  EXPECT_EQ(atDefault.ambientColor, SbColor(1, 1, 1));
  EXPECT_EQ(atDefault.attenuation, SbVec3f(0, 0, 1));
  EXPECT_EQ(atDefault.lightAttenuation, SbVec3f(0, 0, 1));
  EXPECT_EQ(atDefault.fogType, int32_t(VexaEnvironment::NONE));

  EXPECT_FLOAT_EQ(inside.ambientIntensity, 0.5f);
  EXPECT_EQ(inside.ambientColor, SbColor(1.0f, 0.5f, 0.0f));
  EXPECT_EQ(inside.attenuation, SbVec3f(0.25f, 0.5f, 2.0f));
  EXPECT_EQ(inside.lightAttenuation, SbVec3f(0.25f, 0.5f, 2.0f));
  EXPECT_EQ(inside.fogType, int32_t(VexaEnvironment::HAZE));
  EXPECT_EQ(inside.fogColor, SbColor(0, 0, 1));
  EXPECT_FLOAT_EQ(inside.fogVisibility, 40.0f);
  EXPECT_FLOAT_EQ(inside.fogStart, 4.0f);

  float intensity;
  SbColor colour, fogColour;
  SbVec3f attenuation;
  int32_t fog;
  float visibility, start;
  // The expected values outside the separator come from the elements themselves, so the test does
  // not repeat Inventor's defaults as literals.
  SoEnvironmentElement::getDefault(intensity, colour, attenuation, fog, fogColour, visibility, start);
  EXPECT_FLOAT_EQ(after.ambientIntensity, intensity);
  EXPECT_EQ(after.fogType, fog);
  EXPECT_EQ(after.lightAttenuation, SoLightAttenuationElement::getDefault());
  root->unref();
}

// Two red cubes side by side, one near the eye and one far away, under white
// haze: the far one is drawn closer to white.
TEST_F(Environment, HazeLightensDistantObjects)
{
  SoSeparator * root = new SoSeparator;
  root->ref();
  SoPerspectiveCamera * camera = new SoPerspectiveCamera;
  camera->position.setValue(0.0f, 0.0f, 10.0f);
  camera->nearDistance = 1.0f;
  camera->farDistance = 100.0f;
  root->addChild(camera);
  SoLightModel * model = new SoLightModel;
  // Without lighting the cubes are drawn in plain red, so any green in a cube's pixel comes from
  // the haze.
  model->model = SoLightModel::BASE_COLOR;
  root->addChild(model);
  VexaEnvironment * haze = new VexaEnvironment;
  haze->fogType = VexaEnvironment::HAZE;
  haze->fogVisibility = 60.0f;
  root->addChild(haze);
  SoMaterial * red = new SoMaterial;
  red->diffuseColor.setValue(1.0f, 0.0f, 0.0f);
  root->addChild(red);
  // A separator around each cube keeps its translation from moving the next one.
  auto cubeAt = [&](float x, float z, float size) {
    SoSeparator * sep = new SoSeparator;
    SoTranslation * move = new SoTranslation;
    move->translation.setValue(x, 0.0f, z);
    SoCube * cube = new SoCube;
    cube->width = cube->height = cube->depth = size;
    sep->addChild(move);
    sep->addChild(cube);
    root->addChild(sep);
  };
  cubeAt(-1.5f, 5.0f, 1.0f);   // 5 from the eye
  // The eye is at z = 10. Size over distance is 1/5 for the near cube and 8/40 for the far one,
  // both 0.2, and the sideways offsets are -1.5/5 = -0.3 and 12/40 = 0.3. The cubes therefore
  // appear about equally large, mirrored about the middle, and one pixel on either side samples
  // them.
  cubeAt(12.0f, -30.0f, 8.0f); // 40 from the eye, drawn about as large
  render(root);

  const GLTestPixel nearPixel = gl.pixel(SIZE / 2 - 22, SIZE / 2);
  const GLTestPixel farPixel = gl.pixel(SIZE / 2 + 23, SIZE / 2);
  EXPECT_EQ(nearPixel.r, 255) << nearPixel;
  // Haze mixes white into the red, so green grows with distance, and the far cube must exceed the
  // near one by more than 60 of 255. Red stays at 255 because both colours have it in full.
  EXPECT_GT(farPixel.g, nearPixel.g + 60) << farPixel << " against " << nearPixel;
  EXPECT_EQ(farPixel.r, 255) << farPixel;
  root->unref();
}

TEST_F(Environment, FogTypeIsWrittenByNameAndReadBack)
{
  VexaEnvironment * node = new VexaEnvironment;
  node->ref();
  // SMOKE and 2.5 are set so that the fields differ from their defaults, as a field left at its
  // default is normally not written.
  node->fogType = VexaEnvironment::SMOKE;
  node->fogStart = 2.5f;
  const std::string text = writeScene(node);
  // The name is looked for in the text itself, because a number in its place might also read back
  // correctly.
  EXPECT_NE(text.find("fogType SMOKE"), std::string::npos) << text;
  SoNode * back = readOneNode(text);
  ASSERT_NE(back, nullptr) << text;
  back->ref();
  EXPECT_TRUE(sameFields(back, node));
  back->unref();
  node->unref();
}

} // namespace
