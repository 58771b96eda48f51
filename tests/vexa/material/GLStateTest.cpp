/*
 * Renders small scenes into an off-screen context and compares what GL itself reports with what
 * the nodes asked for. Probe callbacks placed between the nodes run during traversal, query GL and
 * append to vectors in the test body, which are checked once the render is over. Draw style and
 * polygon offset are expected in GL as soon as their nodes are traversed, while colour, lighting,
 * culling and blending wait for a send on the lazy element. Other tests cover the material bundle,
 * which does those sends for shapes, down to a blended pixel in the framebuffer. The queries need
 * the fixture's context to be current.
 */
#include <Inventor/SbColor.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/elements/SoGLLazyElement.h>
#include <Inventor/misc/SoMaterialBundle.h>
#include <Inventor/nodes/SoBaseColor.h>
#include <Inventor/nodes/SoDrawStyle.h>
#include <Inventor/nodes/SoLightModel.h>
#include <Inventor/nodes/SoMaterial.h>
#include <Inventor/nodes/SoPolygonOffset.h>
#include <Inventor/nodes/SoShapeHints.h>

#include "support/GLTestContext.h"
#include "vexa/material/MaterialTestSupport.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

typedef std::array<float, 4> Rgba;

// Colours may pass through 8-bit packing, which shifts a channel by less than one step of 1/255.
// An alpha of 0.5, for instance, is 127.5 steps and has to land on 127 or 128. The small extra
// term absorbs float rounding at the limit.
const float ONE_STEP = 1.0f / 255.0f + 1e-6f;

Rgba
currentColor()
{
  Rgba color{};
  glGetFloatv(GL_CURRENT_COLOR, color.data());
  return color;
}

// The label and channel number go into the message because one helper serves many steps, and a
// bare number would not say which of them failed.
void
expectColor(const Rgba & actual, const Rgba & expected, const std::string & where)
{
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], ONE_STEP) << where << " channel " << i;
}

// For names with a single value only: GL writes as many integers as the name has, and there is
// room for one here.
GLint
integer(GLenum name)
{
  GLint value = 0;
  glGetIntegerv(name, &value);
  return value;
}

float
real(GLenum name)
{
  GLfloat value = 0.0f;
  glGetFloatv(name, &value);
  return value;
}

bool
enabled(GLenum capability)
{
  return glIsEnabled(capability) == GL_TRUE;
}

class GLState : public ::testing::Test {
protected:
  // A fatal assertion leaves this function but not the test that called it. With no valid context
  // the probes never run, and the size or flag checks after the render are what fail the test.
  void render(SoNode * root)
  {
    ASSERT_TRUE(gl.isValid());
    SoGLRenderAction action(SbViewportRegion(gl.width(), gl.height()));
    action.apply(root);
  }

  GLTestContext gl{16, 16};
};

// What the GL draw-state elements own, as GL reports it.
struct DrawState {
  // Front face first, then back face.
  GLint polygonMode[2] = {0, 0};
  float lineWidth = 0, pointSize = 0;
  bool stipple = false;
  GLint stipplePattern = 0;
  bool offsetFill = false, offsetLine = false;
  float offsetFactor = 0, offsetUnits = 0;

  static DrawState query()
  {
    DrawState s;
    // GL_POLYGON_MODE yields two integers, so it is read straight into the array and not through
    // integer().
    glGetIntegerv(GL_POLYGON_MODE, s.polygonMode);
    s.lineWidth = real(GL_LINE_WIDTH);
    s.pointSize = real(GL_POINT_SIZE);
    s.stipple = enabled(GL_LINE_STIPPLE);
    s.stipplePattern = integer(GL_LINE_STIPPLE_PATTERN);
    s.offsetFill = enabled(GL_POLYGON_OFFSET_FILL);
    s.offsetLine = enabled(GL_POLYGON_OFFSET_LINE);
    s.offsetFactor = real(GL_POLYGON_OFFSET_FACTOR);
    s.offsetUnits = real(GL_POLYGON_OFFSET_UNITS);
    return s;
  }
};

TEST_F(GLState, DrawStyleAndOffsetReachGLAtOnceAndPopsRestoreThem)
{
  std::vector<DrawState> seen;
  // The state is read without any send beforehand, which is what shows that these elements talk to
  // GL when they are set.
  std::function<void(SoAction *)> record = [&](SoAction *) { seen.push_back(DrawState::query()); };
  // The probes take the address of the std::function, so it has to stay alive until the render is
  // done. The three visits happen before, inside and after the group.
  SoSeparator * root = scene({
      probe(&record),
      group({made<SoDrawStyle>("style LINES lineWidth 3 pointSize 5 linePattern 0xf0f0"),
             made<SoPolygonOffset>("factor 2 units 3 styles LINES"), probe(&record)}),
      probe(&record),
  });
  render(root);
  // The root is released before the fatal size check, so a failure there does not leak the scene.
  root->unref();
  ASSERT_EQ(seen.size(), 3u);

  const DrawState & inside = seen[1];
  EXPECT_EQ(inside.polygonMode[0], GL_LINE);
  EXPECT_EQ(inside.polygonMode[1], GL_LINE);
  EXPECT_FLOAT_EQ(inside.lineWidth, 3.0f);
  EXPECT_FLOAT_EQ(inside.pointSize, 5.0f);
  // The pattern 0xf0f0 has gaps, so stippling has to be on; the solid pattern outside the group
  // leaves it off.
  EXPECT_TRUE(inside.stipple);
  EXPECT_EQ(inside.stipplePattern, 0xf0f0);
  // GL has a separate offset switch for each polygon mode, and styles LINES must turn on the line
  // switch without touching the fill one.
  EXPECT_TRUE(inside.offsetLine);
  EXPECT_FALSE(inside.offsetFill);
  EXPECT_FLOAT_EQ(inside.offsetFactor, 2.0f);
  EXPECT_FLOAT_EQ(inside.offsetUnits, 3.0f);

  // Entry 0 shows the defaults before the group, and entry 2 shows that leaving the group put them
  // back, again without a send.
  for (size_t i : {size_t(0), size_t(2)}) {
    const DrawState & outside = seen[i];
    EXPECT_EQ(outside.polygonMode[0], GL_FILL) << i;
    EXPECT_FLOAT_EQ(outside.lineWidth, 1.0f) << i;
    EXPECT_FLOAT_EQ(outside.pointSize, 1.0f) << i;
    EXPECT_FALSE(outside.stipple) << i;
    EXPECT_FALSE(outside.offsetLine) << i;
    EXPECT_FALSE(outside.offsetFill) << i;
  }
}

// The lazily sent state, as GL reports it.
struct LazyState {
  GLint frontFace = 0;
  bool culling = false, lighting = false;
  Rgba color{};

  static LazyState query()
  {
    // The values are matched to the fields by position, so this order has to follow the
    // declarations above.
    return {integer(GL_FRONT_FACE), enabled(GL_CULL_FACE), enabled(GL_LIGHTING), currentColor()};
  }
};

// Three visits record twice each, before and after a send, which gives six entries. The pop
// restores the element's values but leaves GL alone until somebody sends.
TEST_F(GLState, LazyStateWaitsForASendAndAPopIsRestoredByTheNextSend)
{
  std::vector<LazyState> seen;
  std::function<void(SoAction *)> recordAndSend = [&](SoAction * action) {
    seen.push_back(LazyState::query());
    SoGLLazyElement * lazy = SoGLLazyElement::getInstance(action->getState());
    // On failure this returns from the lambda alone. The visit then leaves one entry instead of
    // two, and the size check below catches it.
    ASSERT_NE(lazy, nullptr);
    lazy->send(action->getState(), SoLazyElement::ALL_MASK);
    seen.push_back(LazyState::query());
  };
  SoSeparator * root = scene({
      probe(&recordAndSend),
      group({made<SoShapeHints>("vertexOrdering CLOCKWISE shapeType SOLID"), made<SoLightModel>("model BASE_COLOR"),
             made<SoBaseColor>("rgb 1 0 0"), probe(&recordAndSend)}),
      probe(&recordAndSend),
  });
  render(root);
  root->unref();
  ASSERT_EQ(seen.size(), 6u);

  struct Expected {
    const char * when;
    GLint frontFace;
    bool culling, lighting;
    Rgba color;
  };
  // Grey is the default diffuse colour, in force where no colour node has been traversed.
  const Rgba grey{0.8f, 0.8f, 0.8f, 1.0f}, red{1, 0, 0, 1};
  const Expected expected[] = {
      {"defaults, once sent", GL_CCW, false, true, grey},
      // The nodes changed the element only, until the send.
      {"inside before send", GL_CCW, false, true, grey},
      {"inside after send", GL_CW, true, false, red},
      // After the pop GL still holds the inner state, and a send restores it.
      {"after pop", GL_CW, true, false, red},
      {"after pop and send", GL_CCW, false, true, grey},
  };
  for (size_t i = 0; i < std::size(expected); ++i) {
    // Entry 0 was read before this test had sent anything, so nothing is expected of it. Row 0
    // therefore goes with entry 1, and row 4 with entry 5.
    const LazyState & actual = seen[i + 1];
    const Expected & e = expected[i];
    EXPECT_EQ(actual.frontFace, e.frontFace) << e.when;
    EXPECT_EQ(actual.culling, e.culling) << e.when;
    EXPECT_EQ(actual.lighting, e.lighting) << e.when;
    expectColor(actual.color, e.color, e.when);
  }
}

// The element compares a new send with its own record of what GL holds and does not ask GL. Code
// that calls raw GL has to reset the matching bits, or the next send is skipped.
TEST_F(GLState, ResetMakesTheNextSendRepeatWhatRawGLChanged)
{
  std::vector<Rgba> seen;
  std::function<void(SoAction *)> check = [&](SoAction * action) {
    SoState * state = action->getState();
    const SoGLLazyElement * lazy = SoGLLazyElement::getInstance(state);
    lazy->send(state, SoLazyElement::DIFFUSE_MASK);
    seen.push_back(currentColor());
    // Changes GL behind the element's back. The three-component call also sets alpha to 1, as the
    // expected raw colour shows.
    glColor3f(0, 1, 0);
    // The element believes GL holds its colour: nothing is sent.
    lazy->send(state, SoLazyElement::DIFFUSE_MASK);
    seen.push_back(currentColor());
    // Drops the record for the diffuse bit, so the next send goes out although the element's
    // colour is still the same blue.
    lazy->reset(state, SoLazyElement::DIFFUSE_MASK);
    lazy->send(state, SoLazyElement::DIFFUSE_MASK);
    seen.push_back(currentColor());
  };
  SoSeparator * root = scene({made<SoBaseColor>("rgb 0 0 1"), probe(&check)});
  render(root);
  root->unref();
  ASSERT_EQ(seen.size(), 3u);
  expectColor(seen[0], {0, 0, 1, 1}, "sent");
  expectColor(seen[1], {0, 1, 0, 1}, "raw colour kept");
  expectColor(seen[2], {0, 0, 1, 1}, "after reset");
}

TEST_F(GLState, BlendingFollowsTheLazyElement)
{
  std::vector<GLint> seen;
  std::function<void(SoAction *)> check = [&](SoAction * action) {
    SoState * state = action->getState();
    SoLazyElement::enableBlending(state, GL_SRC_ALPHA, GL_ONE);
    // The instance is fetched again after each change, because setting an element may put a new
    // instance on top of the state's stack.
    SoGLLazyElement::getInstance(state)->send(state, SoLazyElement::BLENDING_MASK);
    // The switches and factors share one integer vector, so an enabled capability is stored as 1
    // and a disabled one as 0.
    seen = {enabled(GL_BLEND), integer(GL_BLEND_SRC_RGB), integer(GL_BLEND_DST_RGB)};
    SoLazyElement::disableBlending(state);
    SoGLLazyElement::getInstance(state)->send(state, SoLazyElement::BLENDING_MASK);
    seen.push_back(enabled(GL_BLEND));
  };
  SoSeparator * root = scene({probe(&check)});
  render(root);
  root->unref();
  EXPECT_EQ(seen, (std::vector<GLint>{1, GL_SRC_ALPHA, GL_ONE, 0}));
}

TEST_F(GLState, MaterialComponentsReachGLMaterial)
{
  struct Component {
    GLenum name;
    Rgba expected;
  };
  const Component components[] = {
      {GL_AMBIENT, {0.1f, 0.2f, 0.3f, 1}},
      {GL_SPECULAR, {1, 1, 0, 1}},
      {GL_EMISSION, {0, 0.5f, 1, 1}},
  };
  // The expectations sit inside the callback, so without this flag the test would pass if the
  // probe were never reached.
  bool checked = false;
  std::function<void(SoAction *)> check = [&](SoAction * action) {
    SoMaterialBundle bundle(action);
    bundle.sendFirst();
    // Diffuse is missing from the table because it travels as the current colour through
    // GL_COLOR_MATERIAL. That tracking covers ambient too by default in GL, so reading the ambient
    // colour back intact shows it has been narrowed.
    for (const Component & c : components) {
      Rgba value{};
      glGetMaterialfv(GL_FRONT, c.name, value.data());
      expectColor(value, c.expected, "component " + std::to_string(c.name));
    }
    GLfloat shininess = 0;
    // The colours are read from the front face and the shininess from the back, so between them
    // both faces are looked at.
    glGetMaterialfv(GL_BACK, GL_SHININESS, &shininess);
    // The field runs from 0 to 1 and GL's exponent from 0 to 128, so 0.5 arrives as 64.
    EXPECT_FLOAT_EQ(shininess, 0.5f * 128.0f);
    EXPECT_TRUE(enabled(GL_COLOR_MATERIAL));
    checked = true;
  };
  SoSeparator * root = scene({made<SoMaterial>("ambientColor 0.1 0.2 0.3 specularColor 1 1 0 emissiveColor 0 0.5 1 "
                                               "shininess 0.5"),
                              probe(&check)});
  render(root);
  root->unref();
  EXPECT_TRUE(checked);
}

// One bundle runs the steps in order, so each starts from the colour the step before left in GL.
// Indices are clamped separately per list: index 7 takes colour 2, blue, from three colours and
// transparency 1, 0.5, from two. Index -2 takes the first entry of both, opaque red.
TEST_F(GLState, MaterialBundleSendsClampedColoursWithAlpha)
{
  struct Step {
    const char * what;
    std::function<void(SoMaterialBundle &)> run;
    Rgba expected;
  };
  const Step steps[] = {
      {"first send", [](SoMaterialBundle & b) { b.send(0, FALSE); }, {1, 0, 0, 1}},
      {"index 1", [](SoMaterialBundle & b) { b.send(1, FALSE); }, {0, 1, 0, 0.5f}},
      {"index past the end", [](SoMaterialBundle & b) { b.send(7, TRUE); }, {0, 0, 1, 0.5f}},
      {"negative index", [](SoMaterialBundle & b) { b.send(-2, TRUE); }, {1, 0, 0, 1}},
      {"forced after raw colour",
       [](SoMaterialBundle & b) {
         glColor3f(1, 1, 1);
         b.forceSend(2);
       },
       {0, 0, 1, 0.5f}},
  };
  std::vector<Rgba> seen;
  std::function<void(SoAction *)> check = [&](SoAction * action) {
    SoMaterialBundle bundle(action);
    // No light model node is in the scene, so lighting is on and the bundle is not limited to
    // colours.
    EXPECT_FALSE(bundle.isColorOnly());
    for (const Step & step : steps) {
      step.run(bundle);
      seen.push_back(currentColor());
    }
  };
  SoSeparator * root =
      scene({made<SoMaterial>("diffuseColor [ 1 0 0, 0 1 0, 0 0 1 ] transparency [ 0, 0.5 ]"), probe(&check)});
  render(root);
  root->unref();
  ASSERT_EQ(seen.size(), std::size(steps));
  for (size_t i = 0; i < seen.size(); ++i) expectColor(seen[i], steps[i].expected, steps[i].what);
}

// Shapes start with sendFirst, so it has to recover from raw GL calls made earlier in the
// traversal, for instance by a callback node.
TEST_F(GLState, SendFirstResendsLightingAndCullingThatRawGLSwitchedOff)
{
  std::vector<bool> seen;
  std::function<void(SoAction *)> check = [&](SoAction * action) {
    SoState * state = action->getState();
    SoMaterialBundle first(action);
    first.sendFirst();
    seen.push_back(enabled(GL_LIGHTING));
    seen.push_back(enabled(GL_CULL_FACE));
    // The lazy element is not told about these two calls, so its record still says that both are
    // on.
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    // A plain send trusts its record; sendFirst does not.
    SoGLLazyElement::getInstance(state)->send(state, SoLazyElement::ALL_MASK);
    seen.push_back(enabled(GL_LIGHTING));
    SoMaterialBundle second(action);
    second.sendFirst();
    seen.push_back(enabled(GL_LIGHTING));
    seen.push_back(enabled(GL_CULL_FACE));
  };
  // Culling needs both hints: a known ordering and a solid shape.
  SoSeparator * root = scene({made<SoShapeHints>("vertexOrdering COUNTERCLOCKWISE shapeType SOLID"), probe(&check)});
  render(root);
  root->unref();
  EXPECT_EQ(seen, (std::vector<bool>{true, true, false, true, true}));
}

TEST_F(GLState, BaseColorLightModelMakesTheBundleColourOnly)
{
  std::vector<bool> seen;
  std::function<void(SoAction *)> check = [&](SoAction * action) {
    SoMaterialBundle bundle(action);
    bundle.sendFirst();
    seen.push_back(bundle.isColorOnly());
    seen.push_back(enabled(GL_LIGHTING));
  };
  // The same probe runs inside the group and after it. The second pair of values shows that the
  // pop brings lighting back and that a new bundle notices.
  SoSeparator * root =
      scene({group({made<SoLightModel>("model BASE_COLOR"), probe(&check)}), probe(&check)});
  render(root);
  root->unref();
  EXPECT_EQ(seen, (std::vector<bool>{true, false, false, true}));
}

// Fills the viewport with one quad in raw GL, matrices restored afterwards.
void
drawViewportQuad()
{
  // With both matrices at identity the corners at -1 and 1 are clip coordinates, so the quad
  // covers the viewport whatever camera is in force.
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glBegin(GL_QUADS);
  glVertex2f(-1, -1);
  glVertex2f(1, -1);
  glVertex2f(1, 1);
  glVertex2f(-1, 1);
  glEnd();
  // Modelview is still the current mode, so its stack is popped first; the projection needs a
  // switch of mode before its own pop.
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  // The mode found on entry is not saved: modelview is current on return.
  glMatrixMode(GL_MODELVIEW);
}

// The base colour model keeps lighting out of the result, so the pixel depends on nothing but the
// material, the blend factors and the background.
TEST_F(GLState, BundleColourWithAlphaBlendsIntoTheFramebuffer)
{
  std::function<void(SoAction *)> draw = [](SoAction * action) {
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // This only changes the element; the bundle's sends below carry it to GL, so it has to come
    // before them.
    SoLazyElement::enableBlending(action->getState(), GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    SoMaterialBundle bundle(action);
    bundle.sendFirst();
    // Index 0 is opaque green, so any green in the pixel would mean that this second send had not
    // taken effect.
    bundle.send(1, FALSE);
    drawViewportQuad();
  };
  SoSeparator * root = scene({made<SoLightModel>("model BASE_COLOR"),
                              made<SoMaterial>("diffuseColor [ 0 1 0, 0 0 1 ] transparency [ 0, 0.5 ]"),
                              probe(&draw)});
  render(root);
  root->unref();
  const GLTestPixel pixel = gl.pixel(8, 8);
  // Half the blue material over the red background.
  EXPECT_NEAR(pixel.r, 127, 2);
  EXPECT_EQ(pixel.g, 0);
  EXPECT_NEAR(pixel.b, 128, 2);
}

} // namespace
