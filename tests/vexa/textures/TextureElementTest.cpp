/*
 * Checks that the texture elements keep traversal state and GL in step. Small callback nodes set
 * or probe an element, and nested separators push and pop the state around them; the probes append
 * what they see to a vector that is compared after the traversal. GL tests go through renderInto
 * with a real context, while tests on SoCallbackAction need none. An inner separator is also a
 * child of the root, so the test may drop its own reference to either first.
 */
#include <Inventor/SbVec3f.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/elements/SoGLCacheContextElement.h>
#include <Inventor/elements/SoGLMultiTextureCoordinateElement.h>
#include <Inventor/elements/SoMultiTextureEnabledElement.h>
#include <Inventor/elements/SoMultiTextureImageElement.h>
#include <Inventor/elements/SoTextureMatrixElement.h>
#include <Inventor/elements/SoTextureOverrideElement.h>
#include <Inventor/elements/SoTextureQualityElement.h>
#include <Inventor/nodes/SoTexture2.h>

#include "TextureTestSupport.h"
#include "support/DebugErrorCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The enable flag belongs to the active texture unit, so the unit is selected before asking and
// unit 0 is selected again afterwards, where the rest of the tests expect to be.
GLboolean
texturingOn(int unit)
{
  glActiveTexture(GLenum(GL_TEXTURE0 + unit));
  const GLboolean on = glIsEnabled(GL_TEXTURE_2D);
  glActiveTexture(GL_TEXTURE0);
  return on;
}

float
textureTranslationX()
{
  GLfloat matrix[16] = {};
  glGetFloatv(GL_TEXTURE_MATRIX, matrix);
  // GL stores matrices by column, so the x translation is element 12. It is the same number that
  // SbMatrix keeps at [3][0], which lets the two be compared directly.
  return matrix[12];
}

// The function handed to setTexGen. It enables generation itself, so the tests can tell from
// GL_TEXTURE_GEN_S whether it ran.
void
enableTexGenS(void *)
{
  glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
  glEnable(GL_TEXTURE_GEN_S);
}

// Every state value the texture elements hold, as one line.
std::string
textureState(SoState * state)
{
  SbVec2s size;
  int nc = 0;
  const unsigned char * bytes = SoMultiTextureImageElement::getImage(state, size, nc);
  // The image is reduced to yes or no and its component count, since a pointer would differ from
  // run to run. Flags print as 0 or 1 and floats with six decimals.
  return "quality " + std::to_string(SoTextureQualityElement::get(state)) + " overrides " +
         std::to_string(SoTextureOverrideElement::getImageOverride(state)) +
         std::to_string(SoTextureOverrideElement::getQualityOverride(state)) + " image " + (bytes ? "yes" : "no") +
         " " + std::to_string(nc) + " on " + std::to_string(SoMultiTextureEnabledElement::get(state, 0)) +
         " translation " + std::to_string(SoTextureMatrixElement::get(state)[3][0]);
}

} // namespace

// The probe runs before, inside and after the inner separator. The middle line must show all the
// changes and the last must equal the first, which proves that the pop undid them.
TEST(TextureElements, HaveTheirDefaultsAndSeparatorsRestoreWhatNodesChange)
{
  // Static, so that the change callback below can use it without a capture; only a lambda without
  // captures converts to the plain function pointer setCallback takes.
  static const unsigned char texel[] = {1, 2, 3, 4};
  std::vector<std::string> seen;
  SoCallback * probe = new SoCallback;
  probe->setCallback([](void * data, SoAction * action) {
    static_cast<std::vector<std::string> *>(data)->push_back(textureState(action->getState()));
  }, &seen);
  SoCallback * change = new SoCallback;
  change->setCallback([](void *, SoAction * action) {
    SoState * state = action->getState();
    SoTextureQualityElement::set(state, 0.9f);
    SoTextureOverrideElement::setImageOverride(state, TRUE);
    SoTextureOverrideElement::setQualityOverride(state, TRUE);
    SoMultiTextureImageElement::set(state, nullptr, 0, SbVec2s(1, 1), 4, texel, SoMultiTextureImageElement::CLAMP,
                                    SoMultiTextureImageElement::CLAMP, SoMultiTextureImageElement::DECAL,
                                    SbColor(0, 0, 0));
    SoMultiTextureEnabledElement::set(state, nullptr, 0, TRUE);
    SoTextureMatrixElement::translateBy(state, nullptr, SbVec3f(2, 0, 0));
  }, nullptr);
  SoSeparator * inner = textureScene({change, probe});
  // One probe node stands in three places and reports the state at each of them.
  SoSeparator * root = textureScene({probe, inner, probe});
  SoCallbackAction action;
  action.apply(root);
  const std::string defaults = "quality 0.500000 overrides 00 image no 0 on 0 translation 0.000000";
  EXPECT_EQ(seen, (std::vector<std::string>{defaults, "quality 0.900000 overrides 11 image yes 4 on 1 translation 2.000000",
                                            defaults}));
  inner->unref();
  root->unref();
}

TEST(SoGLMultiTextureEnabledElement, SwitchesTexturingPerUnitAndPopsSwitchItBack)
{
  GLTestContext gl(4, 4);
  ASSERT_TRUE(gl.isValid());
  std::vector<std::string> seen;
  GLStep probe([&](SoState * state) {
    seen.push_back(std::to_string(texturingOn(0)) + std::to_string(texturingOn(1)) +
                   std::to_string(SoMultiTextureEnabledElement::getMaxUnit(state)) + " active " +
                   std::to_string(glInteger(GL_ACTIVE_TEXTURE) - GL_TEXTURE0));
  });
  GLStep enable([](SoState * state) {
    SoMultiTextureEnabledElement::set(state, nullptr, 0, TRUE);
    SoMultiTextureEnabledElement::set(state, nullptr, 1, TRUE);
  });
  // Switching off unit 0 one level deeper leaves the highest unit at 1, and the pop has to switch
  // unit 0 on again in GL.
  GLStep disableZero([](SoState * state) { SoMultiTextureEnabledElement::set(state, nullptr, 0, FALSE); });
  SoSeparator * deeper = textureScene({disableZero.node(), probe.node()});
  SoSeparator * inner = textureScene({enable.node(), probe.node(), deeper, probe.node()});
  SoSeparator * root = textureScene({probe.node(), inner, probe.node()});
  renderInto(gl, root);
  EXPECT_EQ(seen, (std::vector<std::string>{"00-1 active 0", "111 active 0", "011 active 0", "111 active 0",
                                            "00-1 active 0"}));
  deeper->unref();
  inner->unref();
  root->unref();
}

TEST(SoGLMultiTextureEnabledElement, RefusesAUnitOutsideItsRangeWithOneWarning)
{
  GLTestContext gl(4, 4);
  ASSERT_TRUE(gl.isValid());
  DebugErrorCapture errors;
  // Units count from 0, so -1 lies just below the range. The capture checks that the one report
  // comes from the element's own set.
  GLStep outside([](SoState * state) { SoMultiTextureEnabledElement::set(state, nullptr, -1, TRUE); });
  SoSeparator * root = textureScene({outside.node()});
  renderInto(gl, root);
  EXPECT_TRUE(errors.onlyFrom("SoMultiTextureEnabledElement::set")) << errors.describe();
  root->unref();
}

// Compares GL's texture matrix with the element's inside and outside a separator. Mode 1 means
// that GL's matrix mode is modelview again; if loading the texture matrix left its own mode on,
// later model transforms would go to the wrong matrix.
TEST(SoGLTextureMatrixElement, LoadsGLsTextureMatrixAndPopsRestoreIt)
{
  GLTestContext gl(4, 4);
  ASSERT_TRUE(gl.isValid());
  std::vector<std::string> seen;
  GLStep probe([&](SoState * state) {
    seen.push_back(std::to_string(textureTranslationX()) + " / " +
                   std::to_string(SoTextureMatrixElement::get(state)[3][0]) + " mode " +
                   std::to_string(glInteger(GL_MATRIX_MODE) == GL_MODELVIEW));
  });
  GLStep translate([](SoState * state) { SoTextureMatrixElement::translateBy(state, nullptr, SbVec3f(0.25f, 0, 0)); });
  // The same node twice, so the steps must add up: 0.25 + 0.25 = 0.5, a sum that floats hold
  // exactly.
  SoSeparator * inner = textureScene({translate.node(), translate.node(), probe.node()});
  SoSeparator * root = textureScene({probe.node(), inner, probe.node()});
  renderInto(gl, root);
  EXPECT_EQ(seen, (std::vector<std::string>{"0.000000 / 0.000000 mode 1", "0.500000 / 0.500000 mode 1",
                                            "0.000000 / 0.000000 mode 1"}));
  inner->unref();
  root->unref();
}

TEST(SoCallbackAction, ReportsTheTextureMatrix)
{
  std::vector<float> seen;
  SoCallback * probe = new SoCallback;
  probe->setCallback([](void * data, SoAction * action) {
    // The probe scales before it reads. No separator stands between its two visits, so the second
    // scales the result of the first: 3, then 3 * 3 = 9.
    SoTextureMatrixElement::scaleBy(action->getState(), nullptr, SbVec3f(3, 1, 1));
    static_cast<std::vector<float> *>(data)->push_back(
        static_cast<SoCallbackAction *>(action)->getTextureMatrix()[0][0]);
  }, &seen);
  SoSeparator * root = textureScene({probe, probe});
  SoCallbackAction action;
  action.apply(root);
  EXPECT_EQ(seen, (std::vector<float>{3.0f, 9.0f}));
  root->unref();
}

// Type 2 is reported while a function is set and type 0 without one. The probes run after setting
// it, after clearing it one level deeper, after that level is popped, and after the outer pop. The
// third needs generation switched on again in GL, not just the element's value put back.
TEST(SoGLMultiTextureCoordinateElement, RunsTexgenFunctionsAndSwitchesGenerationOffForNullAndAtPop)
{
  GLTestContext gl(4, 4);
  ASSERT_TRUE(gl.isValid());
  std::vector<std::string> seen;
  GLStep probe([&](SoState * state) {
    seen.push_back(std::to_string(glIsEnabled(GL_TEXTURE_GEN_S)) + " type " +
                   std::to_string(SoMultiTextureCoordinateElement::getType(state, 0)));
  });
  GLStep texgen([](SoState * state) { SoGLMultiTextureCoordinateElement::setTexGen(state, nullptr, 0, &enableTexGenS); });
  // Leaving out the function means null, which ends generation.
  GLStep off([](SoState * state) { SoGLMultiTextureCoordinateElement::setTexGen(state, nullptr, 0); });
  SoSeparator * deeper = textureScene({off.node(), probe.node()});
  SoSeparator * inner = textureScene({texgen.node(), probe.node(), deeper, probe.node()});
  SoSeparator * root = textureScene({inner, probe.node()});
  renderInto(gl, root);
  EXPECT_EQ(seen, (std::vector<std::string>{"1 type 2", "0 type 0", "1 type 2", "0 type 0"}));
  deeper->unref();
  inner->unref();
  root->unref();
}

TEST(SoGLCacheContextElement, HoldsTheRenderActionsCacheContext)
{
  GLTestContext gl(4, 4);
  ASSERT_TRUE(gl.isValid());
  std::vector<uint32_t> seen;
  // This id is the key under which textures and scheduled deletions are filed, so it has to be
  // that of the context being rendered.
  GLStep probe([&](SoState * state) { seen.push_back(SoGLCacheContextElement::get(state)); });
  SoSeparator * root = textureScene({probe.node()});
  renderInto(gl, root);
  EXPECT_EQ(seen, std::vector<uint32_t>{gl.context().getCacheContextId()});
  root->unref();
}

// Setting coordinates must switch generation off by itself, or GL would go on generating S in
// place of the given values. All nodes share one separator, so no pop comes between the two probes
// that could do it instead.
TEST(SoGLMultiTextureCoordinateElement, ExplicitCoordinatesEndTextureGeneration)
{
  GLTestContext gl(4, 4);
  ASSERT_TRUE(gl.isValid());
  static const SbVec2f coords[] = {SbVec2f(0, 0)};
  std::vector<GLboolean> seen;
  GLStep probe([&](SoState *) { seen.push_back(glIsEnabled(GL_TEXTURE_GEN_S)); });
  GLStep texgen([](SoState * state) { SoGLMultiTextureCoordinateElement::setTexGen(state, nullptr, 0, &enableTexGenS); });
  GLStep explicitCoords([](SoState * state) { SoMultiTextureCoordinateElement::set2(state, nullptr, 0, 1, coords); });
  SoSeparator * root = textureScene({texgen.node(), probe.node(), explicitCoords.node(), probe.node()});
  renderInto(gl, root);
  EXPECT_EQ(seen, (std::vector<GLboolean>{GL_TRUE, GL_FALSE}));
  root->unref();
}

// The probe stands before and after a texture node, so the first line shows the defaults and the
// second what the node set. Only T is clamped, which turns wrap 00 into 01 and would expose
// swapped directions.
TEST(SoCallbackAction, ReportsTheTextureOfUnitZero)
{
  static const unsigned char texels[] = {9, 8, 7, 6, 5, 4};
  std::vector<std::string> seen;
  SoCallback * probe = new SoCallback;
  probe->setCallback([](void * data, SoAction * action) {
    const SoCallbackAction * callback = static_cast<SoCallbackAction *>(action);
    SbVec2s size;
    int nc = 0;
    const unsigned char * bytes = callback->getTextureImage(size, nc);
    const SbColor blend = callback->getTextureBlendColor();
    static_cast<std::vector<std::string> *>(data)->push_back(
        std::to_string(size[0]) + "x" + std::to_string(size[1]) + "x" + std::to_string(nc) + " " +
        std::to_string(bytes ? bytes[5] : -1) + " model " + std::to_string(callback->getTextureModel()) + " wrap " +
        std::to_string(callback->getTextureWrapS()) + std::to_string(callback->getTextureWrapT()) + " blend " +
        std::to_string(blend[1]));
  }, &seen);
  SoTexture2 * texture = new SoTexture2;
  texture->image.setValue(SbVec2s(1, 2), 3, texels);
  ASSERT_TRUE(texture->set("wrapT CLAMP model REPLACE blendColor 0 1 0"));
  SoSeparator * root = textureScene({probe, texture, probe});
  SoCallbackAction action;
  action.apply(root);
  EXPECT_EQ(seen, (std::vector<std::string>{"0x0x0 -1 model 8448 wrap 00 blend 0.000000",
                                            "1x2x3 4 model 7681 wrap 01 blend 1.000000"}));
  root->unref();
}
