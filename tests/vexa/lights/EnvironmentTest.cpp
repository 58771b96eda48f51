/*
 * Renders small scenes around an SoEnvironment node and checks the ambient light and fog that GL
 * holds before, under and after it. The fixture's probe node calls back during traversal and
 * appends one FogSample per visit, so a rendered scene leaves three samples: index 0 before the
 * environment, 1 with it in force and 2 after the pop. The render tests build the scene with
 * sceneAround, render it, check the sample count and then index into the samples. The callback
 * action test leaves GL out and reads the fog type and attenuation from the state elements.
 */
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/elements/SoEnvironmentElement.h>
#include <Inventor/elements/SoLightAttenuationElement.h>
#include <Inventor/nodes/SoEnvironment.h>
#include <Inventor/nodes/SoSeparator.h>

#include "support/DebugErrorCapture.h"
#include "support/GLSceneTest.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

// The fog and ambient light GL holds at a probe visit.
struct FogSample {
  GLboolean fog = GL_FALSE;
  GLint mode = 0;
  GLfloat start = 0, end = 0, density = 0;
  std::array<GLfloat, 4> colour{};
  std::array<GLfloat, 4> ambient{};
};

FogSample
sampleFog()
{
  FogSample s;
  s.fog = glIsEnabled(GL_FOG);
  glGetIntegerv(GL_FOG_MODE, &s.mode);
  glGetFloatv(GL_FOG_START, &s.start);
  glGetFloatv(GL_FOG_END, &s.end);
  glGetFloatv(GL_FOG_DENSITY, &s.density);
  glGetFloatv(GL_FOG_COLOR, s.colour.data());
  glGetFloatv(GL_LIGHT_MODEL_AMBIENT, s.ambient.data());
  return s;
}

class Environment : public GLSceneTest {
protected:
  // Grows by one entry per probe visit and is not emptied by a render, so a test that renders more
  // than once has to clear it in between.
  std::vector<FogSample> samples;
  // The callback captures this and writes to samples, which is declared first so that it is
  // constructed before the probe and destroyed after it.
  Probe probe{[this](SoAction *) { samples.push_back(sampleFog()); }};

  // The camera's far distance is 50.
  SoSeparator * sceneAround(SoEnvironment * environment)
  {
    // The leading :: is needed, as the member of the same name hides the free function.
    SoSeparator * root = ::sceneAround(environment, probe.node);
    // Index 0 puts the camera ahead of the probes and the environment, so its far distance is
    // already known when the fog is set.
    root->insertChild(cameraAt(10.0f, 1.0f, 50.0f), 0);
    return root;
  }
};

TEST_F(Environment, AmbientLightIsColourTimesIntensityAndPopsRestoreIt)
{
  SoEnvironment * environment = new SoEnvironment;
  environment->ambientColor.setValue(1.0f, 0.5f, 0.0f);
  environment->ambientIntensity = 0.5f;
  SoSeparator * root = sceneAround(environment);
  render(root);
  ASSERT_EQ(samples.size(), 3u);
  // 0.2 grey is GL's initial light model ambient, expected both before the environment and after
  // the pop.
  const std::array<GLfloat, 4> baseline = {0.2f, 0.2f, 0.2f, 1.0f};
  // 0.5 x (1, 0.5, 0) gives (0.5, 0.25, 0); alpha is not scaled and stays 1.
  const std::array<GLfloat, 4> set = {0.5f, 0.25f, 0.0f, 1.0f};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(samples[0].ambient[i], baseline[i], 1e-6f);
    EXPECT_NEAR(samples[1].ambient[i], set[i], 1e-6f);
    EXPECT_NEAR(samples[2].ambient[i], baseline[i], 1e-6f);
  }
  root->unref();
}

TEST_F(Environment, FogTypesChooseTheGLFogModeAndPopsTurnFogOff)
{
  struct Case {
    int type;
    float visibility;
    GLboolean fog;
    GLint mode;
    float end;     // for HAZE
    float density; // for FOG and SMOKE: 1% of the colour left at the visibility
  };
  // GL_EXP leaves exp(-density x distance), so 1% at distance v needs density = ln(100) / v, about
  // 0.230 at 20. GL_EXP2 squares the product, hence sqrt(ln(100)) / v, about 0.107 at 20.
  const float log100 = std::log(100.0f);
  // A visibility of 0 stands for the camera's far distance, so those rows expect 50 as the linear
  // end or as the distance in the density. The mode in the NONE row is not compared.
  const Case cases[] = {
      {SoEnvironment::NONE, 20.0f, GL_FALSE, 0, 0.0f, 0.0f},
      {SoEnvironment::HAZE, 20.0f, GL_TRUE, GL_LINEAR, 20.0f, 0.0f},
      {SoEnvironment::HAZE, 0.0f, GL_TRUE, GL_LINEAR, 50.0f, 0.0f},
      {SoEnvironment::FOG, 20.0f, GL_TRUE, GL_EXP, 0.0f, log100 / 20.0f},
      {SoEnvironment::FOG, 0.0f, GL_TRUE, GL_EXP, 0.0f, log100 / 50.0f},
      {SoEnvironment::SMOKE, 20.0f, GL_TRUE, GL_EXP2, 0.0f, std::sqrt(log100) / 20.0f},
  };
  for (const Case & c : cases) {
    SoEnvironment * environment = new SoEnvironment;
    environment->fogType = c.type;
    environment->fogVisibility = c.visibility;
    environment->fogColor.setValue(0.0f, 0.5f, 1.0f);
    SoSeparator * root = sceneAround(environment);
    render(root);
    ASSERT_EQ(samples.size(), 3u);
    const std::string name = "type " + std::to_string(c.type) + ", visibility " + std::to_string(c.visibility);
    EXPECT_EQ(samples[0].fog, GL_FALSE) << name;
    EXPECT_EQ(samples[1].fog, c.fog) << name;
    EXPECT_EQ(samples[2].fog, GL_FALSE) << name;
    if (c.fog) {
      EXPECT_EQ(samples[1].mode, c.mode) << name;
      EXPECT_NEAR(samples[1].colour[1], 0.5f, 1e-6f) << name;
      // Linear fog depends on start and end, the exponential modes on density, so a case compares
      // only what its mode uses.
      if (c.mode == GL_LINEAR) {
        EXPECT_NEAR(samples[1].start, 0.0f, 1e-5f) << name;
        EXPECT_NEAR(samples[1].end, c.end, 1e-4f) << name;
      } else {
        EXPECT_NEAR(samples[1].density, c.density, 1e-5f) << name;
      }
    }
    // Without this the next case would find six samples and stop at the size check.
    samples.clear();
    root->unref();
  }
}

TEST_F(Environment, UnknownFogTypeWarnsAndUsesNoFog)
{
  SoEnvironment * environment = new SoEnvironment;
  environment->fogType = 9;
  SoSeparator * root = sceneAround(environment);
  DebugErrorCapture errors;
  render(root);
  EXPECT_TRUE(errors.onlyFrom("SoEnvironment::setElements")) << errors.describe();
  ASSERT_EQ(samples.size(), 3u);
  EXPECT_EQ(samples[1].fog, GL_FALSE);
  root->unref();
}

TEST_F(Environment, CallbackActionSetsTheElementsWithoutGL)
{
  std::vector<int32_t> types;
  std::vector<SbVec3f> attenuations;
  Probe elementProbe([&](SoAction * action) {
    float intensity, visibility, start;
    SbColor ambient, fog;
    SbVec3f attenuation;
    int32_t type;
    SoEnvironmentElement::get(action->getState(), intensity, ambient, attenuation, type, fog, visibility, start);
    types.push_back(type);
    attenuations.push_back(SoLightAttenuationElement::get(action->getState()));
  });
  SoEnvironment * environment = new SoEnvironment;
  environment->fogType = SoEnvironment::SMOKE;
  environment->attenuation.setValue(1, 2, 3);
  SoSeparator * root = new SoSeparator;
  root->ref();
  // One probe node placed twice is visited twice, so each vector holds the value before the
  // environment and then the value under it.
  root->addChild(elementProbe.node);
  root->addChild(environment);
  root->addChild(elementProbe.node);
  SoCallbackAction callback;
  callback.apply(root);
  EXPECT_EQ(types, (std::vector<int32_t>{SoEnvironmentElement::NONE, SoEnvironmentElement::SMOKE}));
  // The components are quadratic, linear and constant, so the default (0, 0, 1) means no fading
  // with distance.
  EXPECT_EQ(attenuations, (std::vector<SbVec3f>{SbVec3f(0, 0, 1), SbVec3f(1, 2, 3)}));
  root->unref();
}

} // namespace
