/*
 * Checks the life of a texture image in GL: upload, wrapping, filtering, and deletion of its
 * texture objects. An image keeps a texture name per cache context; its last unref only schedules
 * the deletions, which run when that context next renders, goes away, or is passed to
 * runScheduled. Images bound without a state are filed under context 0, so tests that use them
 * call runScheduled(0) while their GL context is still current. The context handler tests log
 * callbacks as strings, so both their number and their order can be compared.
 */
#include <Inventor/elements/SoGLCacheContextElement.h>
#include <Inventor/elements/SoTextureQualityElement.h>
#include <Inventor/misc/SoContextHandler.h>
#include <Inventor/misc/SoGLImage.h>
#include <Inventor/misc/SoGLOffscreenContext.h>

#include "TextureTestSupport.h"
#include "support/DebugErrorCapture.h"

#include <EGL/egl.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The pixel at the centre of each quarter of gl: bottom-left, bottom-right,
// top-left, top-right.
std::vector<GLTestPixel>
quarters(const GLTestContext & gl)
{
  // A 16 pixel side gives 4 and 12, well inside the halves, so no sample falls on the border
  // between two texels of a 2 x 2 image.
  const int x0 = gl.width() / 4, x1 = 3 * gl.width() / 4;
  const int y0 = gl.height() / 4, y1 = 3 * gl.height() / 4;
  return {gl.pixel(x0, y0), gl.pixel(x1, y0), gl.pixel(x0, y1), gl.pixel(x1, y1)};
}

// Draws image over gl with nearest sampling, bound without a state.
void
drawImage(GLTestContext & gl, SoGLImage * image)
{
  gl.context().makeCurrent();
  glViewport(0, 0, gl.width(), gl.height());
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_TEXTURE_2D);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  image->bind(nullptr);
  drawTexturedQuad();
  glDisable(GL_TEXTURE_2D);
  // Unbinding here keeps a later check from seeing this image's texture by accident.
  glBindTexture(GL_TEXTURE_2D, 0);
}

// The shared log of the two callbacks below. They take the closure and the context in opposite
// order, because one is a scheduled deletion and the other a context destruction callback.
struct Recorded {
  std::vector<std::string> events;
};

void
recordDeletion(void * closure, uint32_t context)
{
  static_cast<Recorded *>(closure)->events.push_back("delete " + std::to_string(context));
}

void
recordDestruction(uint32_t context, void * closure)
{
  static_cast<Recorded *>(closure)->events.push_back("destroy " + std::to_string(context));
}

} // namespace

// Draws the same 2 x 2 layout with one to four components. One component is spread over red, green
// and blue with full alpha; two are such a grey and its alpha. The four-component case has alpha
// 255 throughout and must not count as transparent, so the answer comes from the texels and not
// from the number of components.
TEST(SoGLImage, UploadsOneToFourComponentsWithRowZeroAtTheBottom)
{
  GLTestContext gl(16, 16);
  ASSERT_TRUE(gl.isValid());
  struct Case {
    int components;
    std::vector<unsigned char> texels; // 2 x 2, row 0 first
    std::vector<GLTestPixel> expected; // bottom-left, bottom-right, top-left, top-right
    SbBool transparent;
  };
  const std::vector<Case> cases = {
      {1, {10, 60, 110, 160}, {rgba(10, 10, 10, 255), rgba(60, 60, 60, 255), rgba(110, 110, 110, 255),
                                rgba(160, 160, 160, 255)}, FALSE},
      {2, {10, 255, 60, 128, 110, 0, 160, 255},
       {rgba(10, 10, 10, 255), rgba(60, 60, 60, 128), rgba(110, 110, 110, 0), rgba(160, 160, 160, 255)}, TRUE},
      {3, {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 0},
       {rgba(255, 0, 0, 255), rgba(0, 255, 0, 255), rgba(0, 0, 255, 255), rgba(255, 255, 0, 255)}, FALSE},
      {4, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 0, 255},
       {rgba(255, 0, 0, 255), rgba(0, 255, 0, 255), rgba(0, 0, 255, 255), rgba(255, 255, 0, 255)}, FALSE},
  };
  for (const Case & c : cases) {
    SoGLImage * image = new SoGLImage;
    // Rows are tightly packed at 2, 4, 6 or 8 bytes. GL's default unpack alignment of 4 would read
    // the second row of the 2 and 6 byte cases from the wrong place. The quality of 0.05 selects
    // nearest sampling, so the pixels show unmixed texels.
    image->setData(c.texels.data(), SbVec2s(2, 2), c.components, SoGLImage::REPEAT, SoGLImage::REPEAT, 0.05f);
    // The image hands back the caller's own pointer and not that of a copy, so the texels have to
    // outlive its use of them.
    EXPECT_EQ(image->getImage(), c.texels.data());
    EXPECT_EQ(image->hasTransparency(), c.transparent) << c.components;
    drawImage(gl, image);
    EXPECT_EQ(quarters(gl), c.expected) << c.components << " components";
    image->unref();
  }
  // The unrefs above only queued the textures under context 0. Running the queue now, with gl
  // still current, deletes them in the context that made them.
  SoGLCacheContextElement::runScheduled(0);
}

TEST(SoGLImage, SendsClampAsClampToEdgeAndSamplesTheEdgeTexel)
{
  GLTestContext gl(16, 16);
  ASSERT_TRUE(gl.isValid());
  const unsigned char texels[] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 0};
  struct Case {
    SoGLImage::Wrap wrapS, wrapT;
    GLint glS, glT;
    // Just past the middle of a quad whose texture coordinates run 0..2:
    // repeating shows texel (0, 0) again, clamping the edge texel.
    GLTestPixel pastMiddle;
  };
  const std::vector<Case> cases = {
      {SoGLImage::REPEAT, SoGLImage::REPEAT, GL_REPEAT, GL_REPEAT, rgba(255, 0, 0, 255)},
      {SoGLImage::CLAMP, SoGLImage::CLAMP, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE, rgba(255, 255, 0, 255)},
      {SoGLImage::CLAMP, SoGLImage::REPEAT, GL_CLAMP_TO_EDGE, GL_REPEAT, rgba(0, 255, 0, 255)},
  };
  for (const Case & c : cases) {
    SoGLImage * image = new SoGLImage;
    image->setData(texels, SbVec2s(2, 2), 3, c.wrapS, c.wrapT, 0.05f);
    glEnable(GL_TEXTURE_2D);
    image->bind(nullptr);
    EXPECT_EQ(textureParameter(GL_TEXTURE_WRAP_S), c.glS);
    EXPECT_EQ(textureParameter(GL_TEXTURE_WRAP_T), c.glT);
    glViewport(0, 0, gl.width(), gl.height());
    drawTexturedQuad(2.0f);
    glDisable(GL_TEXTURE_2D);
    // On the 16 pixel side this is pixel 10, whose centre has the coordinate 10.5 / 16 * 2 =
    // 1.3125. Repeating brings it back to 0.3125, in texel 0, while clamping holds it at the edge,
    // in texel 1. Clamping S alone therefore shows texel (1, 0), which is green.
    EXPECT_EQ(gl.pixel(gl.width() / 2 + 2, gl.height() / 2 + 2), c.pastMiddle) << c.glS << " " << c.glT;
    image->unref();
  }
  SoGLCacheContextElement::runScheduled(0);
}

// Binds one image at six qualities within a single render and reads the filters back from GL after
// each bind. The cases sit on both sides of the steps: 0.1 is still nearest, 0.5 is still linear,
// and 0.51 already uses mipmaps. The magnification filter stays linear there, since GL has no
// mipmapped one.
TEST(SoGLImage, ChoosesFilteringFromTheBindingStatesQualityAtEachBind)
{
  GLTestContext gl(8, 8);
  ASSERT_TRUE(gl.isValid());
  const unsigned char texels[16 * 16 * 3] = {};
  SoGLImage * image = new SoGLImage;
  image->setData(texels, SbVec2s(16, 16), 3, SoGLImage::REPEAT, SoGLImage::REPEAT, 0.05f);
  struct Case {
    float quality;
    GLint minFilter, magFilter;
  };
  const std::vector<Case> cases = {
      {0.0f, GL_NEAREST, GL_NEAREST},
      {0.1f, GL_NEAREST, GL_NEAREST},
      {0.3f, GL_LINEAR, GL_LINEAR},
      {0.5f, GL_LINEAR, GL_LINEAR},
      {0.51f, GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR},
      {1.0f, GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR},
  };
  std::vector<std::pair<GLint, GLint>> seen;
  std::vector<std::unique_ptr<GLStep>> steps;
  std::vector<SoNode *> children;
  for (const Case & c : cases) {
    // The step runs only in renderInto, after this loop has ended, so it copies its case and
    // refers to the rest. Holding steps by pointer keeps them at one address while the vector
    // grows.
    steps.push_back(std::make_unique<GLStep>([&, c](SoState * state) {
      SoTextureQualityElement::set(state, c.quality);
      image->bind(state);
      seen.emplace_back(textureParameter(GL_TEXTURE_MIN_FILTER), textureParameter(GL_TEXTURE_MAG_FILTER));
    }));
    children.push_back(steps.back()->node());
  }
  SoSeparator * root = textureScene(children);
  renderInto(gl, root);
  ASSERT_EQ(seen.size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(seen[i].first, cases[i].minFilter) << cases[i].quality;
    EXPECT_EQ(seen[i].second, cases[i].magFilter) << cases[i].quality;
  }
  // Without a state, setData's quality decides.
  image->bind(nullptr);
  // The 0.05 given to setData lies in the nearest range. A new GL texture starts with a mipmapped
  // minification filter, so nearest here was set by the bind.
  EXPECT_EQ(textureParameter(GL_TEXTURE_MIN_FILTER), GL_NEAREST);
  root->unref();
  image->unref();
}

// Follows one image through two contexts. Rendering the same scene in both makes two textures, and
// the last unref queues a deletion for each. A further render of a then deletes only the texture
// in a, and destroying b runs what was queued for b.
TEST(SoGLImage, MakesATextureObjectPerContextAndDeletesThemLaterWithTheirContextCurrent)
{
  GLTestContext a(8, 8);
  // Held by pointer so that the context can be destroyed in the middle of the test.
  auto b = std::make_unique<GLTestContext>(8, 8);
  ASSERT_TRUE(a.isValid());
  ASSERT_TRUE(b->isValid());
  const uint32_t idA = a.context().getCacheContextId();
  const uint32_t idB = b->context().getCacheContextId();

  const unsigned char texels[] = {0, 255, 0};
  SoGLImage * image = new SoGLImage;
  image->setData(texels, SbVec2s(1, 1), 3);
  GLStep bind([&](SoState * state) { image->bind(state); });
  SoSeparator * root = textureScene({bind.node()});
  renderInto(a, root);
  renderInto(*b, root);
  const GLuint nameA = image->getTextureName(idA);
  const GLuint nameB = image->getTextureName(idB);
  ASSERT_NE(nameA, 0u);
  ASSERT_NE(nameB, 0u);
  // An id that was just allocated has not been bound with, so the image has no name for it.
  EXPECT_EQ(image->getTextureName(SoGLOffscreenContext::allocateCacheContextId()), 0u);

  Recorded recorded;
  GLboolean bAliveInCallback = GL_TRUE;
  image->unref();
  // Queued after the image's own deletion for idB, since callbacks of a context run in the order
  // they were scheduled.
  SoGLCacheContextElement::scheduleDeleteCallback(idB, &recordDeletion, &recorded);
  SoGLCacheContextElement::scheduleDeleteCallback(
      idB,
      [](void * closure, uint32_t) {
        // Runs after the image's deletion for the same context.
        *static_cast<GLboolean *>(closure) = eglGetCurrentContext() != EGL_NO_CONTEXT;
      },
      &bAliveInCallback);

  // Texture names belong to a context, and the two names may be the same number, so glIsTexture
  // answers for the right texture only with its context current.
  a.context().makeCurrent();
  EXPECT_TRUE(glIsTexture(nameA)) << "deletion waits for the context's next render";
  SoSeparator * empty = textureScene({});
  // An empty scene is enough, because the start of a render in a context runs its queue, whatever
  // is drawn.
  renderInto(a, empty);
  EXPECT_FALSE(glIsTexture(nameA));
  EXPECT_TRUE(recorded.events.empty()) << "a render of one context runs nothing of another";

  b->context().makeCurrent();
  EXPECT_TRUE(glIsTexture(nameB));
  b.reset();
  EXPECT_EQ(recorded.events, std::vector<std::string>{"delete " + std::to_string(idB)});
  EXPECT_TRUE(bAliveInCallback);
  empty->unref();
  root->unref();
}

// Ids for contexts made elsewhere and ids for offscreen contexts are drawn from one rising
// sequence, so neither kind can meet the other's queue. No GL context is needed, as the callbacks
// here only write to the log.
TEST(SoGLCacheContextElement, RunsEachScheduledCallbackOnceAndUniqueContextsNeverRepeatOffscreenIds)
{
  Recorded recorded;
  const uint32_t context = SoGLCacheContextElement::getUniqueCacheContext();
  const uint32_t other = SoGLCacheContextElement::getUniqueCacheContext();
  EXPECT_NE(context, other);
  EXPECT_GT(SoGLOffscreenContext::allocateCacheContextId(), other);

  SoGLCacheContextElement::scheduleDeleteCallback(context, &recordDeletion, &recorded);
  SoGLCacheContextElement::scheduleDeleteCallback(other, &recordDeletion, &recorded);
  SoGLCacheContextElement::runScheduled(context);
  // The first run emptied this context's queue, so the second adds nothing, and the callback of
  // the other context is still waiting.
  SoGLCacheContextElement::runScheduled(context);
  EXPECT_EQ(recorded.events, std::vector<std::string>{"delete " + std::to_string(context)});
  SoGLCacheContextElement::runScheduled(other);
  EXPECT_EQ(recorded.events.size(), 2u);
}

TEST(SoContextHandler, RunsDestructionCallbacksThenScheduledDeletionsWithoutNeedingGL)
{
  Recorded recorded;
  const uint32_t context = SoGLCacheContextElement::getUniqueCacheContext();
  SoContextHandler::addContextDestructionCallback(&recordDestruction, &recorded);
  // The same function and closure a second time count as one registration: a single destroy event
  // is expected below, and a single removal ends it.
  SoContextHandler::addContextDestructionCallback(&recordDestruction, &recorded);
  SoGLCacheContextElement::scheduleDeleteCallback(context, &recordDeletion, &recorded);

  // An image that never met GL unrefs without a context.
  SoGLImage * image = new SoGLImage;
  image->setData(nullptr, SbVec2s(0, 0), 0);
  image->unref();

  // Destruction callbacks come before the scheduled deletions, so the log reads destroy and then
  // delete.
  SoContextHandler::destructingContext(context);
  EXPECT_EQ(recorded.events,
            (std::vector<std::string>{"destroy " + std::to_string(context), "delete " + std::to_string(context)}));

  SoContextHandler::removeContextDestructionCallback(&recordDestruction, &recorded);
  recorded.events.clear();
  SoContextHandler::destructingContext(context);
  EXPECT_TRUE(recorded.events.empty());
}

TEST(SoContextHandler, HearsAnOffscreenContextGoingAway)
{
  Recorded recorded;
  SoContextHandler::addContextDestructionCallback(&recordDestruction, &recorded);
  uint32_t id = 0;
  {
    GLTestContext gl(4, 4);
    ASSERT_TRUE(gl.isValid());
    // The id is read while the context lives; it is compared after the scope has ended and the
    // callback has run.
    id = gl.context().getCacheContextId();
  }
  // The handler holds a pointer to the local log, so the registration must end before the log
  // does.
  SoContextHandler::removeContextDestructionCallback(&recordDestruction, &recorded);
  EXPECT_EQ(recorded.events, std::vector<std::string>{"destroy " + std::to_string(id)});
}

TEST(SoGLImage, RefusesMalformedDataWithAWarningAndBindsNoTexture)
{
  GLTestContext gl(4, 4);
  ASSERT_TRUE(gl.isValid());
  const unsigned char texels[4] = {};
  DebugErrorCapture errors;
  SoGLImage * image = new SoGLImage;
  // A negative size and a component count above four are refused separately, with one warning
  // apiece, and both leave the image without data. The later bind then returns false and leaves
  // the texture binding at 0.
  image->setData(texels, SbVec2s(-1, 2), 3);
  EXPECT_EQ(image->getImage(), nullptr);
  image->setData(texels, SbVec2s(1, 1), 5);
  EXPECT_EQ(image->getImage(), nullptr);
  EXPECT_EQ(errors.count(SoDebugError::WARNING), 2) << errors.describe();
  EXPECT_FALSE(image->bind(nullptr));
  EXPECT_EQ(glInteger(GL_TEXTURE_BINDING_2D), 0);
  image->unref();
}

// A bind that fails for want of a current context must leave nothing behind: no name is stored,
// and the same image binds normally once a context is current again.
TEST(SoGLImage, KeepsNoTextureFromABindWithoutACurrentContext)
{
  GLTestContext gl(4, 4);
  ASSERT_TRUE(gl.isValid());
  const unsigned char texel[] = {1, 2, 3};
  SoGLImage * image = new SoGLImage;
  image->setData(texel, SbVec2s(1, 1), 3);
  gl.context().releaseCurrent();
  ASSERT_EQ(eglGetCurrentContext(), EGL_NO_CONTEXT);
  EXPECT_FALSE(image->bind(nullptr));
  EXPECT_EQ(image->getTextureName(0), 0u);

  gl.context().makeCurrent();
  EXPECT_TRUE(image->bind(nullptr));
  const GLuint name = image->getTextureName(0);
  EXPECT_NE(name, 0u);
  EXPECT_EQ(GLuint(glInteger(GL_TEXTURE_BINDING_2D)), name);
  image->unref();
  // Deletion has to wait for this call, made with gl current, as glIsTexture then confirms.
  SoGLCacheContextElement::runScheduled(0);
  EXPECT_FALSE(glIsTexture(name));
}
