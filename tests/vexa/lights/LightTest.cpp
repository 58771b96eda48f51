/*
 * Checks what light nodes leave in GL and in the traversal state. Most tests place a probe node in
 * a small scene and record values while traversal stands at it, because the pops at the end of
 * separators undo the lights before render returns. One test uses SoCallbackAction to look at the
 * elements without rendering, and another reads back a pixel of a lit square. The tests build
 * their own scenes, ref the root, apply the action, compare the records with expected values and
 * unref the root, which frees the nodes it holds.
 */
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/elements/SoGLLightIdElement.h>
#include <Inventor/elements/SoLightElement.h>
#include <Inventor/elements/SoModelMatrixElement.h>
#include <Inventor/elements/SoViewingMatrixElement.h>
#include <Inventor/nodes/SoDirectionalLight.h>
#include <Inventor/nodes/SoEnvironment.h>
#include <Inventor/nodes/SoPointLight.h>
#include <Inventor/nodes/SoRotation.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoSpotLight.h>
#include <Inventor/nodes/SoTranslation.h>

#include "support/DebugErrorCapture.h"
#include "support/GLSceneTest.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

using LightFlags = std::vector<GLboolean>;

// GL_LIGHT0 .. GL_LIGHT(count - 1) as glIsEnabled answers.
LightFlags
enabledLights(int count)
{
  LightFlags flags;
  // GL numbers its lights consecutively, so GL_LIGHT0 + i names light i. The count must stay
  // within GL's light limit, or glIsEnabled raises a GL error.
  for (int i = 0; i < count; ++i) flags.push_back(glIsEnabled(GLenum(GL_LIGHT0 + i)));
  return flags;
}

::testing::AssertionResult
nearVec(const float * actual, const SbVec3f & expected, float w)
{
  // The comparison is a negated <= so that a NaN, for which <= is false, counts as a mismatch. The
  // caller must pass four floats, since w is read from index 3.
  for (int i = 0; i < 3; ++i)
    if (!(std::fabs(actual[i] - expected[i]) <= 1e-4f))
      return ::testing::AssertionFailure() << "(" << actual[0] << ", " << actual[1] << ", " << actual[2] << ", "
                                           << actual[3] << ")";
  // w is compared exactly because it tells two kinds of value apart: 0 for a direction, 1 for a
  // position.
  if (actual[3] != w) return ::testing::AssertionFailure() << "w is " << actual[3];
  return ::testing::AssertionSuccess();
}

class Lights : public GLSceneTest {};

TEST_F(Lights, EachLightTakesTheNextGLLightAndPopsDisableThem)
{
  std::vector<LightFlags> flags;
  // Holds the index of the last GL light taken at each visit, with -1 when none has been taken.
  std::vector<int> ids;
  Probe probe([&](SoAction * action) {
    flags.push_back(enabledLights(3));
    ids.push_back(SoGLLightIdElement::get(action->getState()));
  });
  SoSeparator * root = new SoSeparator;
  root->ref();
  root->addChild(probe.node);
  root->addChild(new SoDirectionalLight);
  root->addChild(probe.node);
  SoSeparator * inner = new SoSeparator;
  inner->addChild(new SoPointLight);
  // A light that is off must not use up a GL light: the probe after it still expects id 1 and
  // GL_LIGHT2 disabled.
  SoDirectionalLight * off = new SoDirectionalLight;
  off->on = FALSE;
  inner->addChild(off);
  inner->addChild(probe.node);
  root->addChild(inner);
  // Visited after the inner separator has popped, so the point light is gone again and the id is
  // back to 0.
  root->addChild(probe.node);

  render(root);
  const LightFlags none = {GL_FALSE, GL_FALSE, GL_FALSE};
  const LightFlags one = {GL_TRUE, GL_FALSE, GL_FALSE};
  const LightFlags two = {GL_TRUE, GL_TRUE, GL_FALSE};
  EXPECT_EQ(flags, (std::vector<LightFlags>{none, one, two, one}));
  EXPECT_EQ(ids, (std::vector<int>{-1, 0, 1, 0}));
  // The root's pop leaves no light on for the next render.
  EXPECT_EQ(enabledLights(3), none);
  root->unref();
}

TEST_F(Lights, LightsBeyondTheGLLimitAreSkippedWithOneWarning)
{
  const int limit = SoGLLightIdElement::getMaxGLSources();
  ASSERT_GT(limit, 0);
  std::vector<LightFlags> flags;
  Probe probe([&](SoAction *) { flags.push_back(enabledLights(limit)); });
  SoSeparator * root = new SoSeparator;
  root->ref();
  // Two more than the limit, so that more than one light has to go without a GL light.
  for (int i = 0; i < limit + 2; ++i) root->addChild(new SoDirectionalLight);
  root->addChild(probe.node);
  std::vector<int> counted;
  // Counts the lights listed in the element. The surplus ones must be missing there as well, so
  // the count is limit and not limit + 2.
  Probe elementProbe(
      [&](SoAction * action) { counted.push_back(SoLightElement::getLights(action->getState()).getLength()); });
  root->addChild(elementProbe.node);

  DebugErrorCapture errors;
  render(root);
  EXPECT_TRUE(errors.onlyFrom("SoGLLightIdElement::increment")) << errors.describe();
  ASSERT_EQ(flags.size(), 1u);
  EXPECT_EQ(flags[0], LightFlags(size_t(limit), GL_TRUE));
  EXPECT_EQ(counted, std::vector<int>{limit}) << "a light without a GL light is not in force";
  root->unref();
}

TEST_F(Lights, DirectionsAndPositionsReachGLInEyeSpace)
{
  // The camera at z = 10 turned a quarter turn about y, the lights under a
  // quarter turn about z and a translation: GL holds them in eye space.
  std::array<GLfloat, 4> directional{}, point{}, spot{};
  std::array<GLfloat, 3> spotDirection{};
  GLfloat cutOff = 0.0f, exponent = 0.0f;
  SbMatrix modelView;
  SbMatrix elementMatrix;
  Probe probe([&](SoAction * action) {
    // GL transforms a light's position and spot direction by the modelview matrix when they are
    // set and returns the transformed values, so these are already in eye space.
    glGetLightfv(GL_LIGHT0, GL_POSITION, directional.data());
    glGetLightfv(GL_LIGHT1, GL_POSITION, point.data());
    glGetLightfv(GL_LIGHT2, GL_POSITION, spot.data());
    glGetLightfv(GL_LIGHT2, GL_SPOT_DIRECTION, spotDirection.data());
    glGetLightfv(GL_LIGHT2, GL_SPOT_CUTOFF, &cutOff);
    glGetLightfv(GL_LIGHT2, GL_SPOT_EXPONENT, &exponent);
    SoState * state = action->getState();
    // Inventor multiplies row vectors from the left, so multRight appends the viewing matrix after
    // the model matrix and the product takes object space to eye space.
    modelView = SoModelMatrixElement::get(state);
    modelView.multRight(SoViewingMatrixElement::get(state));
    // Index 2 is the spot light, the third light in the scene.
    elementMatrix = SoLightElement::getMatrix(state, 2);
  });
  SoSeparator * root = new SoSeparator;
  root->ref();
  SoPerspectiveCamera * camera = cameraAt(10.0f);
  camera->orientation.setValue(SbRotation(SbVec3f(0, 1, 0), float(M_PI / 2)));
  root->addChild(camera);
  SoRotation * turn = new SoRotation;
  turn->rotation.setValue(SbRotation(SbVec3f(0, 0, 1), float(M_PI / 2)));
  root->addChild(turn);
  // Of two accumulated transforms the later one acts on points first, so the offset is itself
  // turned about z: (1, 2, 3) ends up at (-2, 1, 3) in world space. Swapping the two nodes would
  // change every expected position.
  SoTranslation * move = new SoTranslation;
  move->translation.setValue(1, 2, 3);
  root->addChild(move);
  SoDirectionalLight * sun = new SoDirectionalLight;
  sun->direction.setValue(1, 0, 0);
  root->addChild(sun);
  SoPointLight * bulb = new SoPointLight;
  bulb->location.setValue(0, 1, 0);
  root->addChild(bulb);
  SoSpotLight * lamp = new SoSpotLight;
  lamp->location.setValue(0, 0, 1);
  lamp->direction.setValue(0, 1, 0);
  lamp->cutOffAngle = float(M_PI / 6);
  lamp->dropOffRate = 0.5f;
  root->addChild(lamp);
  root->addChild(probe.node);

  render(root);
  SbVec3f towardsSun, bulbAt, lampAt, lampAxis;
  // GL stores a directional light as the vector towards the light, the reverse of the way it
  // shines, so (1, 0, 0) is expected as (-1, 0, 0). multDirMatrix leaves out the translation,
  // which must not affect a direction.
  modelView.multDirMatrix(SbVec3f(-1, 0, 0), towardsSun);
  // Positions need multVecMatrix, which includes the translation.
  modelView.multVecMatrix(SbVec3f(0, 1, 0), bulbAt);
  modelView.multVecMatrix(SbVec3f(0, 0, 1), lampAt);
  // Unlike the directional light, a spot's axis is not negated: GL keeps it pointing the way the
  // lamp shines.
  modelView.multDirMatrix(SbVec3f(0, 1, 0), lampAxis);
  EXPECT_TRUE(nearVec(directional.data(), towardsSun, 0.0f));
  EXPECT_TRUE(nearVec(point.data(), bulbAt, 1.0f));
  EXPECT_TRUE(nearVec(spot.data(), lampAt, 1.0f));
  // GL returns three components for a spot direction; the added 0 gives nearVec the fourth one it
  // reads.
  std::array<GLfloat, 4> axis = {spotDirection[0], spotDirection[1], spotDirection[2], 0.0f};
  EXPECT_TRUE(nearVec(axis.data(), lampAxis, 0.0f));
  // GL takes the cutoff in degrees, so pi / 6 becomes 30. The drop-off rate is scaled by 128, so
  // 0.5 becomes 64.
  EXPECT_NEAR(cutOff, 30.0f, 1e-3f);
  EXPECT_NEAR(exponent, 64.0f, 1e-3f);
  EXPECT_TRUE(nearMatrix(elementMatrix, modelView));
  root->unref();
}

TEST_F(Lights, ColourIsScaledByIntensityAndAttenuationComesFromTheEnvironment)
{
  std::array<GLfloat, 4> diffuse{};
  std::array<GLfloat, 3> fading{};
  Probe probe([&](SoAction *) {
    glGetLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse.data());
    // The three factors are stored in the order of the attenuation field, quadratic, linear,
    // constant, so that they can be compared with it directly.
    glGetLightfv(GL_LIGHT0, GL_QUADRATIC_ATTENUATION, &fading[0]);
    glGetLightfv(GL_LIGHT0, GL_LINEAR_ATTENUATION, &fading[1]);
    glGetLightfv(GL_LIGHT0, GL_CONSTANT_ATTENUATION, &fading[2]);
  });
  SoSeparator * root = new SoSeparator;
  root->ref();
  // The environment has to precede the bulb, since a node's settings reach only what is traversed
  // after it.
  SoEnvironment * environment = new SoEnvironment;
  environment->attenuation.setValue(0.5f, 0.25f, 2.0f);
  root->addChild(environment);
  SoPointLight * bulb = new SoPointLight;
  bulb->color.setValue(1.0f, 0.5f, 0.0f);
  bulb->intensity = 0.5f;
  root->addChild(bulb);
  root->addChild(probe.node);

  render(root);
  // 0.5 x (1, 0.5, 0) gives (0.5, 0.25, 0).
  EXPECT_NEAR(diffuse[0], 0.5f, 1e-5f);
  EXPECT_NEAR(diffuse[1], 0.25f, 1e-5f);
  EXPECT_NEAR(diffuse[2], 0.0f, 1e-5f);
  // Exact comparison works here because 0.5, 0.25 and 2 are exact in binary floating point.
  EXPECT_EQ(fading, (std::array<GLfloat, 3>{0.5f, 0.25f, 2.0f}));
  root->unref();
}

TEST_F(Lights, CallbackActionOnlyAddsLightsThatAreOnToTheElement)
{
  std::vector<int> counts;
  std::vector<SbMatrix> matrices;
  Probe probe([&](SoAction * action) {
    SoState * state = action->getState();
    const SoNodeList & lights = SoLightElement::getLights(state);
    counts.push_back(lights.getLength());
    // Keeps the matrix of the light added last; the guard avoids asking for index -1 when no light
    // is in force.
    if (lights.getLength() > 0) matrices.push_back(SoLightElement::getMatrix(state, lights.getLength() - 1));
  });
  SoSeparator * root = new SoSeparator;
  root->ref();
  root->addChild(cameraAt(4.0f));
  root->addChild(new SoDirectionalLight);
  SoPointLight * off = new SoPointLight;
  off->on = FALSE;
  root->addChild(off);
  SoSeparator * inner = new SoSeparator;
  SoTranslation * move = new SoTranslation;
  move->translation.setValue(0, 1, 0);
  inner->addChild(move);
  inner->addChild(new SoSpotLight);
  inner->addChild(probe.node);
  root->addChild(inner);
  root->addChild(probe.node);

  SoCallbackAction callback;
  callback.apply(root);
  // The inner probe sees the directional and the spot light, not the one that is off. Once the
  // inner separator has popped, only the directional light is left.
  EXPECT_EQ(counts, (std::vector<int>{2, 1}));
  ASSERT_EQ(matrices.size(), 2u);
  SbVec3f moved;
  // The first matrix belongs to the spot light. It carries the local origin up by 1 through the
  // translation and then to z = -4, as seen from the camera at z = 4, which shows that the viewing
  // matrix is part of it.
  matrices[0].multVecMatrix(SbVec3f(0, 0, 0), moved);
  EXPECT_NEAR(moved[1], 1.0f, 1e-5f);
  EXPECT_NEAR(moved[2], -4.0f, 1e-5f);
  root->unref();
}

} // namespace

namespace {

// The square lit by one light of a given kind: the centre pixel shows how
// much light reaches its front, so placement, colour and intensity all count.
TEST_F(Lights, SquareIsLitOnlyByALightShiningOnItsFront)
{
  struct Case {
    const char * name;
    // Starts without a reference. Adding it to the case's root gives it one, so the root's unref
    // deletes the light and the pointer must not be used after that pass.
    SoLight * light;
    GLTestPixel expected;
  };
  auto directional = [](const SbVec3f & direction, const SbColor & colour, float intensity) {
    SoDirectionalLight * light = new SoDirectionalLight;
    light->direction.setValue(direction);
    light->color.setValue(colour);
    light->intensity = intensity;
    return static_cast<SoLight *>(light);
  };
  auto off = [](SoLight * light) {
    light->on = FALSE;
    return light;
  };
  // Light travelling along -z meets the side that faces the camera at z = 5, while light along +z
  // reaches only the back and leaves the front black. Half intensity gives 0.5 x 255 = 127.5,
  // listed as 128.
  Case cases[] = {
      {"towards the square", directional(SbVec3f(0, 0, -1), SbColor(1, 0, 0), 1.0f), {255, 0, 0, 255}},
      {"half intensity", directional(SbVec3f(0, 0, -1), SbColor(1, 1, 1), 0.5f), {128, 128, 128, 255}},
      {"from behind", directional(SbVec3f(0, 0, 1), SbColor(1, 1, 1), 1.0f), {0, 0, 0, 255}},
      {"off", off(directional(SbVec3f(0, 0, -1), SbColor(1, 1, 1), 1.0f)), {0, 0, 0, 255}},
  };
  for (Case & c : cases) {
    SoSeparator * root = new SoSeparator;
    root->ref();
    root->addChild(cameraAt(5.0f));
    // With any ambient light left, the cases lit from behind or not at all would not come out
    // black.
    SoEnvironment * dark = new SoEnvironment;
    dark->ambientIntensity = 0.0f;
    root->addChild(dark);
    root->addChild(c.light);
    SoCallback * square = new SoCallback;
    square->setCallback(
        [](void *, SoAction * action) {
          // Lighting is enabled just for this draw and disabled again, so it does not leak into
          // whatever is drawn next.
          glEnable(GL_LIGHTING);
          drawWhiteSquare(nullptr, action);
          glDisable(GL_LIGHTING);
        },
        nullptr);
    root->addChild(square);
    render(root);
    const GLTestPixel centre = gl.pixel(SIZE / 2, SIZE / 2);
    // The tolerance of 2 leaves room for rounding in GL's colour arithmetic.
    EXPECT_NEAR(centre.r, c.expected.r, 2) << c.name << ": " << centre;
    EXPECT_NEAR(centre.g, c.expected.g, 2) << c.name << ": " << centre;
    EXPECT_NEAR(centre.b, c.expected.b, 2) << c.name << ": " << centre;
    root->unref();
  }
}

} // namespace

namespace {

// An extension light that draws through a directional light it holds, as
// a headlight would ("HeldLight").
class HeldLight : public SoLight {
  typedef SoLight inherited;
  SO_NODE_HEADER(HeldLight);

public:
  // Registers the type below SoLight and has to run before the first HeldLight is constructed.
  static void initClass() { SO_NODE_INIT_CLASS(HeldLight, SoLight, "Light"); }
  HeldLight() : held(new SoDirectionalLight)
  {
    SO_NODE_CONSTRUCTOR(HeldLight);
    // The held light is not a child of any group, so this reference is what keeps it alive until
    // the destructor gives it back.
    held->ref();
  }

  void GLRender(SoGLRenderAction * action) override
  {
    // The fields are copied at each render, before held reads them, so later changes to this node
    // take effect on the next traversal.
    held->on = on.getValue();
    held->color = color.getValue();
    // Called directly, so held works on the current traversal state and takes the next GL light as
    // if it stood here in the scene.
    held->GLRender(action);
  }

private:
  // Being private, it keeps a HeldLight off the stack and from being deleted directly; the node
  // goes away when its last reference is dropped.
  ~HeldLight() override { held->unref(); }
  SoDirectionalLight * held;
};

SO_NODE_SOURCE(HeldLight)

TEST_F(Lights, ExtensionLightsDeriveFromTheBaseAndLightThroughAHeldLight)
{
  HeldLight::initClass();
  EXPECT_EQ(HeldLight::getClassTypeId().getParent(), SoLight::getClassTypeId());
  std::vector<LightFlags> flags;
  Probe probe([&](SoAction *) { flags.push_back(enabledLights(2)); });
  SoSeparator * root = new SoSeparator;
  root->ref();
  root->addChild(new HeldLight);
  root->addChild(probe.node);
  render(root);
  // Only one GL light is on: held takes it, and the outer node takes none of its own.
  EXPECT_EQ(flags, (std::vector<LightFlags>{{GL_TRUE, GL_FALSE}}));
  root->unref();
}

} // namespace

namespace {

TEST_F(Lights, SpotValuesOutsideGLsRangeAreClampedWithAWarning)
{
  struct Case {
    float dropOffRate;
    float cutOffAngle;
    GLfloat exponent;
    GLfloat cutOff;
    // One warning is expected per value out of range, so a lamp with both values out of range
    // gives two.
    int warnings;
  };
  // The rate times 128 must lie within 0 to 128: 0.25 gives 32, 2.0 would give 256 and is cut to
  // 128, and -1.0 is raised to 0. An angle of 3.0 radians is about 172 degrees and is cut to 90.
  const Case cases[] = {
      {0.25f, float(M_PI / 4), 32.0f, 45.0f, 0},
      {2.0f, float(M_PI / 4), 128.0f, 45.0f, 1},
      {-1.0f, 3.0f, 0.0f, 90.0f, 2},
  };
  for (const Case & c : cases) {
    // GL holds neither value as -1, so a probe that was not visited would show up as a failure.
    GLfloat exponent = -1, cutOff = -1;
    Probe probe([&](SoAction *) {
      glGetLightfv(GL_LIGHT0, GL_SPOT_EXPONENT, &exponent);
      glGetLightfv(GL_LIGHT0, GL_SPOT_CUTOFF, &cutOff);
    });
    SoSpotLight * lamp = new SoSpotLight;
    lamp->dropOffRate = c.dropOffRate;
    lamp->cutOffAngle = c.cutOffAngle;
    SoSeparator * root = new SoSeparator;
    root->ref();
    root->addChild(lamp);
    root->addChild(probe.node);
    // Made anew for each case, so that its count covers this render alone.
    DebugErrorCapture errors;
    render(root);
    EXPECT_NEAR(exponent, c.exponent, 1e-3f) << c.dropOffRate;
    EXPECT_NEAR(cutOff, c.cutOff, 1e-3f) << c.cutOffAngle;
    EXPECT_EQ(errors.count(SoDebugError::WARNING), c.warnings) << errors.describe();
    root->unref();
  }
}

} // namespace
