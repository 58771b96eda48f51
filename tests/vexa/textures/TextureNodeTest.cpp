/*
 * Renders small scene graphs into a GL test context and checks what a texture node leaves behind
 * in pixels, in GL state and in the elements of the traversal state. Scenes mix texture nodes with
 * GLStep callbacks, and order matters: a probe step sees just what the children before it have
 * set. Probes write into local variables captured by reference, and the expectations run once the
 * traversal has returned. Roots arrive already referenced, so the tests unref them at the end. Two
 * tests do without a GL context: one uses the callback action, the other only reads and writes
 * fields.
 */
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/elements/SoGLMultiTextureImageElement.h>
#include <Inventor/elements/SoMultiTextureEnabledElement.h>
#include <Inventor/elements/SoMultiTextureImageElement.h>
#include <Inventor/elements/SoShapeStyleElement.h>
#include <Inventor/elements/SoTextureOverrideElement.h>
#include <Inventor/elements/SoTextureQualityElement.h>
#include <Inventor/nodes/SoCallback.h>
#include <Inventor/nodes/SoTexture2.h>

#include "TextureTestSupport.h"
#include "support/DebugErrorCapture.h"
#include "vexa/io/SceneIoSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Texels of a 2x2 RGB image, bottom row first: red, green, then blue, yellow. Four different
// colours make a flipped or mirrored image show up.
const unsigned char QUARTERS_RGB[] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 0};

// The node comes back unreferenced, so the scene it is added to holds the only reference and the
// node dies with that scene. texels must hold width * height * components bytes, for example 12
// for a 2x2 RGB image.
SoTexture2 *
textureWith(const unsigned char * texels, int width, int height, int components)
{
  SoTexture2 * texture = new SoTexture2;
  texture->image.setValue(SbVec2s(short(width), short(height)), components, texels);
  return texture;
}

// Sets the texture quality for what follows: nearest sampling keeps texel
// colours exact.
GLStep
nearestQuality()
{
  // Returned as a temporary so that it is built directly in the caller's variable. The callback
  // stores the address of its GLStep, which a copy or move would leave pointing at the old object.
  return GLStep([](SoState * state) { SoTextureQualityElement::set(state, 0.05f); });
}

// Samples the centre of each quarter, from lower left to upper right in the order of QUARTERS_RGB.
// A 16x16 context is read at 4 and 12 on both axes, well away from the borders between texels.
std::vector<GLTestPixel>
quarters(const GLTestContext & gl)
{
  const int x0 = gl.width() / 4, x1 = 3 * gl.width() / 4;
  const int y0 = gl.height() / 4, y1 = 3 * gl.height() / 4;
  return {gl.pixel(x0, y0), gl.pixel(x1, y0), gl.pixel(x0, y1), gl.pixel(x1, y1)};
}

// The alpha test as one comparable value. Exact comparison of ref works because the values used
// here, 0 and 0.5, have exact float forms.
struct AlphaState {
  GLboolean enabled;
  GLint func;
  float ref;

  bool operator==(const AlphaState & o) const { return enabled == o.enabled && func == o.func && ref == o.ref; }
};

// Lets gtest print a readable state when a comparison fails.
std::ostream &
operator<<(std::ostream & out, const AlphaState & s)
{
  return out << "{" << int(s.enabled) << ", " << s.func << ", " << s.ref << "}";
}

// Reads the current GL context, so it belongs inside a step that runs during a render.
AlphaState
alphaState()
{
  GLfloat ref = 0;
  glGetFloatv(GL_ALPHA_TEST_REF, &ref);
  return {glIsEnabled(GL_ALPHA_TEST), glInteger(GL_ALPHA_TEST_FUNC), ref};
}

} // namespace

TEST(SoTexture2, TexturesWhatFollowsAndSeparatorsSwitchTexturingOffAgain)
{
  GLTestContext gl(16, 16);
  ASSERT_TRUE(gl.isValid());
  GLStep quality = nearestQuality();
  GLStep draw([](SoState *) { drawTexturedQuad(); });
  std::vector<GLboolean> enabled;
  GLStep probe([&](SoState *) { enabled.push_back(glIsEnabled(GL_TEXTURE_2D)); });
  // The quality step stands before the texture so that it is already in force when the texture
  // node is traversed.
  SoSeparator * inner = textureScene({quality.node(), textureWith(QUARTERS_RGB, 2, 2, 3), probe.node(), draw.node()});
  SoSeparator * root = textureScene({inner, probe.node()});
  renderInto(gl, root);
  EXPECT_EQ(quarters(gl), (std::vector<GLTestPixel>{rgba(255, 0, 0, 255), rgba(0, 255, 0, 255), rgba(0, 0, 255, 255),
                                                    rgba(255, 255, 0, 255)}));
  // One probe node sits both inside inner and behind it, so a single render records two values: on
  // after the texture, off once the separator has restored the state.
  EXPECT_EQ(enabled, (std::vector<GLboolean>{GL_TRUE, GL_FALSE}));
  // inner carries the reference from textureScene as well as the one root took, so releasing root
  // alone would leak it.
  inner->unref();
  root->unref();
}

TEST(SoTexture2, EmptyImageOrQualityZeroSwitchesTexturingOff)
{
  GLTestContext gl(8, 8);
  ASSERT_TRUE(gl.isValid());
  struct Case {
    const char * name;
    std::function<void(SoState *)> before;
    // Adds a second texture node with no image, followed by another probe, so the case records two
    // entries instead of one.
    bool emptySecond;
  };
  const std::vector<Case> cases = {
      {"empty image after an image", [](SoState *) {}, true},
      {"quality 0", [](SoState * state) { SoTextureQualityElement::set(state, 0.0f); }, false},
  };
  for (const Case & c : cases) {
    std::vector<std::string> seen;
    GLStep probe([&](SoState * state) {
      SbVec2s size;
      int nc = 0;
      const bool hasImage = SoMultiTextureImageElement::getImage(state, size, nc) != nullptr;
      // An entry holds three digits, GL enable, enabled element and image present, and then
      // whether a texture object is bound. "111 bound 1" is a working texture; "000 bound 0" means
      // that GL and the elements agree it is off.
      seen.push_back(std::to_string(glIsEnabled(GL_TEXTURE_2D)) + std::to_string(SoMultiTextureEnabledElement::get(state, 0)) +
                     std::to_string(hasImage) + " bound " + std::to_string(glInteger(GL_TEXTURE_BINDING_2D) != 0));
    });
    GLStep before(c.before);
    std::vector<SoNode *> children = {before.node(), textureWith(QUARTERS_RGB, 2, 2, 3), probe.node()};
    if (c.emptySecond) {
      children.push_back(new SoTexture2);
      children.push_back(probe.node());
    }
    SoSeparator * root = textureScene(children);
    renderInto(gl, root);
    // With quality 0 even a node that has an image leaves the image element empty and binds
    // nothing, hence the single all-off entry.
    const std::vector<std::string> expected =
        c.emptySecond ? std::vector<std::string>{"111 bound 1", "000 bound 0"} : std::vector<std::string>{"000 bound 0"};
    EXPECT_EQ(seen, expected) << c.name;
    root->unref();
  }
}

TEST(SoTexture2, ShowsPixelsChangedWithNotificationOffAtTheNextRender)
{
  GLTestContext gl(8, 8);
  ASSERT_TRUE(gl.isValid());
  const unsigned char red[] = {255, 0, 0};
  const unsigned char blue[] = {0, 0, 255};
  GLStep quality = nearestQuality();
  GLStep draw([](SoState *) { drawTexturedQuad(); });
  SoTexture2 * texture = textureWith(red, 1, 1, 3);
  SoSeparator * root = textureScene({quality.node(), texture, draw.node()});
  renderInto(gl, root);
  EXPECT_EQ(gl.pixel(4, 4), rgba(255, 0, 0, 255));

  // With notification off the node is not told about the new image, so the next render has to find
  // the change by itself. A texture object refreshed on notification alone would still draw red.
  texture->image.enableNotify(FALSE);
  texture->image.setValue(SbVec2s(1, 1), 3, blue);
  renderInto(gl, root);
  EXPECT_EQ(gl.pixel(4, 4), rgba(0, 0, 255, 255));

  SbVec2s size;
  int nc = 0;
  unsigned char * pixels = texture->image.startEditing(size, nc);
  // Notification is still off for this edit in place. Byte 1 is the green component, so blue (0,
  // 0, 255) turns into cyan (0, 255, 255).
  pixels[1] = 255;
  texture->image.finishEditing();
  renderInto(gl, root);
  EXPECT_EQ(gl.pixel(4, 4), rgba(0, 255, 255, 255));
  root->unref();
}

TEST(SoTexture2, SetsTheTextureEnvironmentOfItsModel)
{
  GLTestContext gl(4, 4);
  ASSERT_TRUE(gl.isValid());
  struct Case {
    const char * model;
    GLint mode;
  };
  const std::vector<Case> cases = {
      {"MODULATE", GL_MODULATE}, {"DECAL", GL_DECAL}, {"BLEND", GL_BLEND}, {"REPLACE", GL_REPLACE}};
  for (const Case & c : cases) {
    SoTexture2 * texture = textureWith(QUARTERS_RGB, 2, 2, 3);
    // set() parses the same text a scene file would hold, here for instance "model DECAL
    // blendColor 1 0.5 0", so the enum names are tested along with the GL result.
    ASSERT_TRUE(texture->set((std::string("model ") + c.model + " blendColor 1 0.5 0").c_str()));
    GLint mode = 0;
    GLfloat colour[4] = {};
    // Nothing is drawn: the environment is in place as soon as the texture node has been
    // traversed, and the probe reads it straight from GL.
    GLStep probe([&](SoState *) {
      glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &mode);
      glGetTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, colour);
    });
    SoSeparator * root = textureScene({texture, probe.node()});
    renderInto(gl, root);
    EXPECT_EQ(mode, c.mode) << c.model;
    // The field's enum values equal the GL constants, so one expected number serves both checks.
    EXPECT_EQ(texture->model.getValue(), c.mode) << c.model;
    EXPECT_FLOAT_EQ(colour[0], 1.0f);
    EXPECT_FLOAT_EQ(colour[1], 0.5f);
    EXPECT_FLOAT_EQ(colour[2], 0.0f);
    root->unref();
  }
}

TEST(SoGLMultiTextureImageElement, AlphaImagesTurnOnTheAlphaTestOnlyWhenItIsOffAndPopsUndoOnlyThat)
{
  GLTestContext gl(4, 4);
  ASSERT_TRUE(gl.isValid());
  const unsigned char translucent[] = {255, 0, 0, 128};
  const unsigned char opaque[] = {255, 0, 0, 255};
  // Also the state a new GL context starts with, which the first case relies on.
  const AlphaState off{GL_FALSE, GL_ALWAYS, 0.0f};
  const AlphaState textureTest{GL_TRUE, GL_GREATER, 0.0f};
  const AlphaState own{GL_TRUE, GL_LESS, 0.5f};
  struct Case {
    const char * name;
    const unsigned char * texels;
    bool ownTestFirst;
    AlphaState inside;
    AlphaState after;
  };
  // The texel values decide, not the number of components: both images are RGBA, but the one whose
  // alpha is 255 leaves the test off. A test that is already on keeps its function and reference
  // value, inside the separator and after it.
  const std::vector<Case> cases = {
      {"alpha image, test off", translucent, false, textureTest, off},
      {"alpha image, node's own test on", translucent, true, own, own},
      {"opaque RGBA image", opaque, false, off, off},
  };
  for (const Case & c : cases) {
    std::vector<AlphaState> seen;
    // Raw GL calls, of which the traversal state is not told. They run before inner, so the pop at
    // the end of inner must leave them alone.
    GLStep ownTest([&](SoState *) {
      if (!c.ownTestFirst) return;
      glEnable(GL_ALPHA_TEST);
      glAlphaFunc(GL_LESS, 0.5f);
    });
    GLStep probe([&](SoState *) { seen.push_back(alphaState()); });
    // Raw GL settings outlast the render, and all cases share one context. Without this step the
    // second case would leave GL_LESS 0.5 switched on, and the third would not find the test off
    // as it expects.
    GLStep reset([](SoState *) {
      glDisable(GL_ALPHA_TEST);
      glAlphaFunc(GL_ALWAYS, 0.0f);
    });
    SoSeparator * inner = textureScene({textureWith(c.texels, 1, 1, 4), probe.node()});
    SoSeparator * root = textureScene({ownTest.node(), inner, probe.node(), reset.node()});
    renderInto(gl, root);
    EXPECT_EQ(seen, (std::vector<AlphaState>{c.inside, c.after})) << c.name;
    inner->unref();
    root->unref();
  }
}

TEST(SoTexture2, WarnsOnceAtItsFirstRenderForAFileItCannotDecode)
{
  GLTestContext gl(4, 4);
  ASSERT_TRUE(gl.isValid());
  // Created before the scene is read, so that messages from reading would be caught as well.
  DebugErrorCapture errors;
  SoSeparator * root = readScene("Texture2 { filename \"wood.png\" }");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(errors.count(), 0) << "reading names the file only: " << errors.describe();

  std::vector<GLboolean> enabled;
  GLStep probe([&](SoState *) { enabled.push_back(glIsEnabled(GL_TEXTURE_2D)); });
  // Appended behind the texture node that was read, so the probe sees the state that node leaves.
  root->addChild(probe.node());
  renderInto(gl, root);
  renderInto(gl, root);
  EXPECT_TRUE(errors.onlyFrom("SoTexture2::GLRender")) << errors.describe();
  EXPECT_NE(errors.lastMessage().find("wood.png"), std::string::npos);
  // One entry per render: a missing image means no texturing, the second time as well as the
  // first.
  EXPECT_EQ(enabled, (std::vector<GLboolean>{GL_FALSE, GL_FALSE}));
  root->unref();
}

TEST(SoTexture2, SetsTheImageElementInTheCallbackActionAndHonoursTheOverride)
{
  const unsigned char grey[] = {128, 200};
  std::vector<std::string> seen;
  // A plain SoCallback is needed because a GLStep ignores actions other than GL rendering.
  SoCallback * probe = new SoCallback;
  probe->setCallback(
      [](void * data, SoAction * action) {
        SbVec2s size;
        int nc = 0;
        const unsigned char * bytes = SoMultiTextureImageElement::getImage(action->getState(), size, nc);
        // The cast must name the exact type of seen, whose address is passed as the callback's
        // data.
        static_cast<std::vector<std::string> *>(data)->push_back(
            std::to_string(size[0]) + "x" + std::to_string(size[1]) + "x" + std::to_string(nc) + " " +
            (bytes ? std::to_string(bytes[0]) : "none") + " model " +
            std::to_string(SoMultiTextureImageElement::getModel(action->getState())) + " on " +
            std::to_string(SoMultiTextureEnabledElement::get(action->getState())));
      },
      &seen);
  SoTexture2 * overriding = textureWith(grey, 2, 1, 1);
  overriding->model.setValue(SoTexture2::DECAL);
  // The override makes the later texture node give way, although it would normally replace the
  // image.
  overriding->setOverride(TRUE);
  SoSeparator * root = textureScene({probe, overriding, textureWith(QUARTERS_RGB, 2, 2, 3), probe});
  SoCallbackAction action;
  action.apply(root);
  // The first entry shows the defaults before a texture is met. The second shows the 2x1
  // one-component image with first byte 128 and the DECAL model; had the later node won, it would
  // read 2x2x3 and 255.
  EXPECT_EQ(seen, (std::vector<std::string>{"0x0x0 none model 8448 on 0", "2x1x1 128 model 8449 on 1"}));
  root->unref();
}

TEST(SoTexture2, ReadsAndWritesItsFieldsWithOpenInventorNames)
{
  DebugErrorCapture errors;
  // Each hexadecimal number is one RGB pixel, red and then green. Bytes 3 to 5 are therefore the
  // second pixel, 0, 255, 0.
  SoSeparator * root = readScene("Texture2 { filename \"bark.png\" image 2 1 3 0xff0000 0x00ff00 "
                                 "wrapS CLAMP model BLEND blendColor 0 0 1 }");
  ASSERT_NE(root, nullptr);
  ASSERT_EQ(root->getNumChildren(), 1);
  ASSERT_TRUE(root->getChild(0)->isOfType(SoTexture2::getClassTypeId()));
  SoTexture2 * texture = static_cast<SoTexture2 *>(root->getChild(0));
  EXPECT_EQ(texture->filename.getValue(), SbString("bark.png"));
  SbVec2s size;
  int nc = 0;
  const unsigned char * bytes = texture->image.getValue(size, nc);
  ASSERT_NE(bytes, nullptr);
  EXPECT_EQ(size, SbVec2s(2, 1));
  EXPECT_EQ(nc, 3);
  EXPECT_EQ(bytes[3], 0);
  EXPECT_EQ(bytes[4], 255);
  EXPECT_EQ(texture->wrapS.getValue(), SoTexture2::CLAMP);
  EXPECT_EQ(texture->model.getValue(), 3042);

  const std::string written = writeScene(texture);
  for (const char * part : {"Texture2 {", "filename \"bark.png\"", "image 2 1 3", "wrapS CLAMP", "model BLEND",
                            "blendColor 0 0 1"})
    EXPECT_NE(written.find(part), std::string::npos) << part << " in " << written;
  // wrapT was not in the text and kept its default, so it must be missing from the output.
  EXPECT_EQ(written.find("wrapT"), std::string::npos) << "defaults are not written: " << written;
  EXPECT_EQ(errors.count(), 0) << errors.describe();
  root->unref();

  SoTexture2 * fresh = new SoTexture2;
  // A new node has count 0. Holding a reference keeps a ref and unref pair during writing from
  // deleting it.
  fresh->ref();
  EXPECT_EQ(fresh->model.getValue(), SoTexture2::MODULATE);
  EXPECT_EQ(fresh->wrapT.getValue(), SoTexture2::REPEAT);
  EXPECT_EQ(fresh->blendColor.getValue(), SbColor(0, 0, 0));
  EXPECT_EQ(writeScene(fresh).find("image"), std::string::npos);
  fresh->unref();
}

TEST(SoTexture2, ValuesWithoutANameFromAFileFallBackWithOneWarning)
{
  GLTestContext gl(4, 4);
  ASSERT_TRUE(gl.isValid());
  DebugErrorCapture errors;
  // None of these numbers belongs to an enum name. Reading still succeeds, and the fallback to
  // MODULATE and REPEAT shows in what GL receives.
  SoSeparator * root = readScene("Texture2 { image 1 1 3 0x00ff00 model 12345 wrapS 9 wrapT -4 }");
  ASSERT_NE(root, nullptr) << errors.describe();
  GLint mode = 0, wrapS = 0, wrapT = 0;
  GLStep probe([&](SoState *) {
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &mode);
    // The wrap modes belong to the bound texture object, so they have to be read while the node's
    // texture is still bound.
    wrapS = textureParameter(GL_TEXTURE_WRAP_S);
    wrapT = textureParameter(GL_TEXTURE_WRAP_T);
  });
  root->addChild(probe.node());
  renderInto(gl, root);
  renderInto(gl, root);
  EXPECT_EQ(mode, GL_MODULATE);
  EXPECT_EQ(wrapS, GL_REPEAT);
  EXPECT_EQ(wrapT, GL_REPEAT);
  EXPECT_TRUE(errors.onlyFrom("SoTexture2::model")) << errors.describe();
  root->unref();
}

TEST(SoTexture2, AnAlphaImageMakesTheStateTransparentUntilASeparatorEnds)
{
  GLTestContext gl(4, 4);
  ASSERT_TRUE(gl.isValid());
  const unsigned char translucent[] = {255, 255, 255, 100};
  const unsigned char opaque[] = {255, 255, 255, 255};
  std::vector<SbBool> seen;
  // The flag is kept in the traversal state rather than in GL, so the probe asks the element.
  GLStep probe([&](SoState * state) {
    seen.push_back((SoShapeStyleElement::getFlags(state) & SoShapeStyleElement::TRANSP_TEXTURE) != 0);
  });
  SoSeparator * inner = textureScene({textureWith(translucent, 1, 1, 4), probe.node(), textureWith(opaque, 1, 1, 4),
                                      probe.node()});
  SoSeparator * root = textureScene({probe.node(), inner, probe.node()});
  renderInto(gl, root);
  // In traversal order: before inner, after the translucent image, after the opaque one and after
  // inner. The opaque image clears the flag while still inside the same separator.
  EXPECT_EQ(seen, (std::vector<SbBool>{FALSE, TRUE, FALSE, FALSE}));
  inner->unref();
  root->unref();
}

// Texture objects belong to a GL context, so one node needs a usable texture for each. Alternating
// for two rounds also covers going back to a context after the other one has drawn.
TEST(SoTexture2, DrawsTexturedInEachContextItIsRenderedIn)
{
  GLTestContext first(8, 8);
  GLTestContext second(8, 8);
  ASSERT_TRUE(first.isValid());
  ASSERT_TRUE(second.isValid());
  const unsigned char green[] = {0, 255, 0};
  GLStep quality = nearestQuality();
  GLStep draw([](SoState *) { drawTexturedQuad(); });
  SoSeparator * root = textureScene({quality.node(), textureWith(green, 1, 1, 3), draw.node()});
  for (int round = 0; round < 2; ++round) {
    renderInto(first, root);
    EXPECT_EQ(first.pixel(4, 4), rgba(0, 255, 0, 255)) << round;
    renderInto(second, root);
    EXPECT_EQ(second.pixel(4, 4), rgba(0, 255, 0, 255)) << round;
  }
  root->unref();
}
