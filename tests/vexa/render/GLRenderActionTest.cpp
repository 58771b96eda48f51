/*
 * Renders small scenes through SoOffscreenRenderer and checks what its SoGLRenderAction does
 * before, during and after traversal. Callback nodes under the fixture's root look at GL, the
 * action and its state while a render is under way and store what they see in locals of the test.
 * Where GL values matter, the test first makes the context current and spoils them, so that a
 * right value must come from the render. Other tests cover the update area, abort codes together
 * with delayed paths, and the pass settings.
 */
#include "RenderTestSupport.h"

#include <Inventor/SoPath.h>
#include <Inventor/elements/SoComplexityElement.h>
#include <Inventor/elements/SoViewportRegionElement.h>
#include <Inventor/misc/SoState.h>

#include "support/DebugErrorCapture.h"

#include <GL/gl.h>

#include <cmath>

namespace {

class GLRenderActionTest : public RenderTest {};

// What GL holds when a node draws.
struct GLSnapshot {
  // The initial values are not those of the baseline, so a callback that is never reached cannot
  // pass for a render that set them.
  GLboolean depthTest = GL_FALSE;
  GLint depthFunc = 0;
  GLboolean colorMaterial = GL_FALSE;
  GLint colorMaterialParameter = 0;
  GLint colorMaterialFace = 0;
  GLboolean normalize = GL_FALSE;
  GLint packAlignment = 0;
  GLint unpackAlignment = 0;
  GLint viewport[4] = {0, 0, 0, 0};
  float complexity = 0.0f;
  SbViewportRegion region;

  // Queries the current GL context, so it belongs inside an onRender callback. Complexity and
  // region come from the action's state instead, which lets a test compare the two sources.
  void take(SoGLRenderAction * action)
  {
    depthTest = glIsEnabled(GL_DEPTH_TEST);
    glGetIntegerv(GL_DEPTH_FUNC, &depthFunc);
    colorMaterial = glIsEnabled(GL_COLOR_MATERIAL);
    glGetIntegerv(GL_COLOR_MATERIAL_PARAMETER, &colorMaterialParameter);
    glGetIntegerv(GL_COLOR_MATERIAL_FACE, &colorMaterialFace);
    normalize = glIsEnabled(GL_NORMALIZE);
    glGetIntegerv(GL_PACK_ALIGNMENT, &packAlignment);
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &unpackAlignment);
    glGetIntegerv(GL_VIEWPORT, viewport);
    complexity = SoComplexityElement::get(action->getState());
    region = SoViewportRegionElement::get(action->getState());
  }
};

// The opposite of the render baseline wherever there is one.
void
spoilGLState()
{
  // Works on whichever context is current, so the tests call makeCurrent on the renderer first.
  glDisable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDisable(GL_COLOR_MATERIAL);
  glColorMaterial(GL_FRONT, GL_AMBIENT);
  glDisable(GL_NORMALIZE);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glViewport(0, 0, 1, 1);
}

SbViewportRegion
offsetRegion()
{
  // The viewport is neither at the origin nor as large as the window, so {2, 1, 6, 5} cannot be
  // mistaken for the full window {0, 0, 10, 8}.
  SbViewportRegion region(10, 8);
  region.setViewportPixels(2, 1, 6, 5);
  return region;
}

TEST_F(GLRenderActionTest, SetsTheGLBaselineBeforeTraversing)
{
  GLSnapshot seen;
  root->addChild(onRender([&seen](SoGLRenderAction * action) { seen.take(action); }));
  SoOffscreenRenderer renderer(offsetRegion());
  ASSERT_TRUE(renderer.makeCurrent());
  spoilGLState();
  ASSERT_TRUE(renderer.render(root));

  EXPECT_TRUE(seen.depthTest);
  EXPECT_EQ(seen.depthFunc, GL_LEQUAL);
  EXPECT_TRUE(seen.colorMaterial);
  EXPECT_EQ(seen.colorMaterialParameter, GL_DIFFUSE);
  EXPECT_EQ(seen.colorMaterialFace, GL_FRONT_AND_BACK);
  EXPECT_TRUE(seen.normalize);
  EXPECT_EQ(seen.packAlignment, 4);
  EXPECT_EQ(seen.unpackAlignment, 4);
  EXPECT_EQ((std::vector<GLint>(seen.viewport, seen.viewport + 4)), (std::vector<GLint>{2, 1, 6, 5}));
  EXPECT_EQ(seen.region, offsetRegion());
}

TEST_F(GLRenderActionTest, RunsOnAHeldOpenStateAndSetsOnlyViewportAndDepth)
{
  GLSnapshot seen;
  float delayedComplexity = 0.0f;
  root->addChild(onRender([&seen](SoGLRenderAction * action) {
    // The delayed pass can come by here again and must not overwrite what the main traversal saw.
    if (!action->isRenderingDelayedPaths()) seen.take(action);
  }));
  root->addChild(onRender([&delayedComplexity](SoGLRenderAction * action) {
    // The main traversal queues a path to this very node, and the delayed pass then reads the
    // complexity here. The path is copied because the action keeps changing its current path as it
    // goes on.
    if (action->isRenderingDelayedPaths())
      delayedComplexity = SoComplexityElement::get(action->getState());
    else if (action->getCurPathCode() != SoAction::OFF_PATH)
      action->addDelayedPath(action->getCurPath()->copy());
  }));
  SoOffscreenRenderer renderer(offsetRegion());
  SoGLRenderAction * action = renderer.getGLRenderAction();
  ASSERT_TRUE(renderer.makeCurrent());
  SoState * state = action->getState();
  // With a push still open, the render has to work on top of the caller's elements instead of
  // starting from the defaults. The complexity of 0.9 shows whether it does, in both passes.
  state->push();
  SoComplexityElement::set(state, 0.9f);
  spoilGLState();
  ASSERT_TRUE(renderer.render(root));
  EXPECT_FLOAT_EQ(seen.complexity, 0.9f);
  EXPECT_FLOAT_EQ(delayedComplexity, 0.9f);
  EXPECT_TRUE(seen.depthTest);
  EXPECT_EQ(seen.depthFunc, GL_LEQUAL);
  EXPECT_EQ((std::vector<GLint>(seen.viewport, seen.viewport + 4)), (std::vector<GLint>{2, 1, 6, 5}));
  // From here on the values are those of spoilGLState, which a render on a held state leaves
  // alone.
  EXPECT_FALSE(seen.colorMaterial);
  EXPECT_FALSE(seen.normalize);
  EXPECT_EQ(seen.packAlignment, 1);
  EXPECT_EQ(seen.unpackAlignment, 1);
  // The render left the caller's depth as it was.
  EXPECT_EQ(state->getDepth(), 1);
  EXPECT_FLOAT_EQ(SoComplexityElement::get(state), 0.9f);
  // Closes the state, so the next render sets up everything again: complexity returns to its
  // default, and normalize and the pack alignment to the baseline.
  state->pop();

  ASSERT_TRUE(renderer.render(root));
  EXPECT_FLOAT_EQ(seen.complexity, SoComplexityElement::getDefault());
  EXPECT_TRUE(seen.normalize);
  EXPECT_EQ(seen.packAlignment, 4);
}

TEST_F(GLRenderActionTest, UpdateAreaLimitsWhatIsDrawn)
{
  root->addChild(quad(NdcRect{-1.0f, -1.0f, 1.0f, 1.0f}, SbColor(1.0f, 1.0f, 1.0f)));
  SoOffscreenRenderer renderer(SbViewportRegion(8, 4));
  SoGLRenderAction * action = renderer.getGLRenderAction();
  // Clipped to the unit square. In x, -1 to 2 becomes 0 to 1; in y, 0.5 to 1.25 becomes 0.5 to 1.
  // The size is then (1, 0.5).
  action->setUpdateArea(SbVec2f(-1.0f, 0.5f), SbVec2f(3.0f, 0.75f));
  SbVec2f origin, size;
  action->getUpdateArea(origin, size);
  EXPECT_EQ(origin, SbVec2f(0.0f, 0.5f));
  EXPECT_EQ(size, SbVec2f(1.0f, 0.5f));
  // A NaN component becomes 0, in the origin as in the size, while its neighbour keeps its value.
  action->setUpdateArea(SbVec2f(std::nanf(""), 0.25f), SbVec2f(0.5f, std::nanf("")));
  action->getUpdateArea(origin, size);
  EXPECT_EQ(origin, SbVec2f(0.0f, 0.25f));
  EXPECT_EQ(size, SbVec2f(0.5f, 0.0f));

  // The right half of 8 columns starts at 0.5 * 8 = 4, so column 3 stays black and column 4 is the
  // first white one.
  action->setUpdateArea(SbVec2f(0.5f, 0.0f), SbVec2f(0.5f, 1.0f));
  ASSERT_TRUE(renderer.render(root));
  EXPECT_EQ(pixelAt(renderer, 3, 2, 3), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(pixelAt(renderer, 4, 2, 3), (std::vector<int>{255, 255, 255}));
  // The query below has to reach the renderer's own context, where the limit must have ended with
  // the render.
  ASSERT_TRUE(renderer.makeCurrent());
  EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
}

// The abort callback answers code for one node, CONTINUE for the others.
struct AbortAt {
  SoGLRenderAction * action;
  SoNode * target;
  SoGLRenderAction::AbortCode code;

  static SoGLRenderAction::AbortCode ask(void * data)
  {
    const AbortAt * at = static_cast<const AbortAt *>(data);
    // The current path ends at the node being asked about, so its tail picks out the target by
    // identity.
    const bool isTarget = at->action->getCurPathTail() == at->target;
    return isTarget ? at->code : SoGLRenderAction::CONTINUE;
  }
};

TEST_F(GLRenderActionTest, AbortCallbackContinuesAbortsPrunesOrDelays)
{
  // The code is given at group, which lies between a and c. ABORT stops there and drops the path
  // to c that was already queued. PRUNE skips just b1 and b2. DELAY queues group behind the path
  // to c, so b1 and b2 come last.
  const struct {
    SoGLRenderAction::AbortCode code;
    std::vector<std::string> drawn;
  } cases[] = {
      {SoGLRenderAction::CONTINUE, {"a", "b1", "b2", "c", "c delayed"}},
      // An aborted render draws no delayed path, and keeps none for later.
      {SoGLRenderAction::ABORT, {"a"}},
      {SoGLRenderAction::PRUNE, {"a", "c", "c delayed"}},
      {SoGLRenderAction::DELAY, {"a", "c", "c delayed", "b1 delayed", "b2 delayed"}},
  };
  std::vector<std::string> drawn;
  auto recorder = [this, &drawn](const std::string & name) {
    // name is captured by value because the callback runs long after recorder has returned.
    return onRender([&drawn, name](SoGLRenderAction * action) {
      // A delayed path is traversed from root, and callbacks beside it may still be called to keep
      // the state right. Those calls do not count as drawing.
      if (action->getCurPathCode() == SoAction::OFF_PATH) return;
      drawn.push_back(action->isRenderingDelayedPaths() ? name + " delayed" : name);
    });
  };
  SoSeparator * group = new SoSeparator;
  group->addChild(recorder("b1"));
  group->addChild(recorder("b2"));
  root->addChild(onRender([this](SoGLRenderAction * action) {
    // The delayed pass can visit this callback too, and it must not queue the path again.
    if (action->isRenderingDelayedPaths()) return;
    SoPath * toC = new SoPath(root);
    // Child 3 is c: this callback is 0, a is 1 and group is 2. The index is looked up during a
    // render, when the children have long been added.
    toC->append(3);
    action->addDelayedPath(toC);
  }));
  root->addChild(recorder("a"));
  root->addChild(group);
  root->addChild(recorder("c"));

  for (const auto & c : cases) {
    SCOPED_TRACE(c.code);
    SoOffscreenRenderer renderer(SbViewportRegion(2, 2));
    SoGLRenderAction * action = renderer.getGLRenderAction();
    AbortAt abortAt{action, group, c.code};
    action->setAbortCallback(&AbortAt::ask, &abortAt);
    drawn.clear();
    ASSERT_TRUE(renderer.render(root));
    EXPECT_EQ(drawn, c.drawn);
    // The next render starts afresh.
    action->setAbortCallback(nullptr, nullptr);
    // A path kept from the aborted render would show below as a second "c delayed".
    drawn.clear();
    ASSERT_TRUE(renderer.render(root));
    EXPECT_EQ(drawn, (std::vector<std::string>{"a", "b1", "b2", "c", "c delayed"}));
  }
}

TEST_F(GLRenderActionTest, DrawsOncePerApplyWhateverThePassSettings)
{
  std::vector<int> passes;
  root->addChild(onRender([&passes](SoGLRenderAction * action) { passes.push_back(action->getCurPass()); }));
  SoOffscreenRenderer renderer(SbViewportRegion(2, 2));
  SoGLRenderAction * action = renderer.getGLRenderAction();
  action->setNumPasses(3);
  EXPECT_EQ(action->getNumPasses(), 3);
  ASSERT_TRUE(renderer.render(root));
  // One visit with pass number 0, although three passes were asked for.
  EXPECT_EQ(passes, std::vector<int>{0});

  DebugErrorCapture errors;
  // Zero is raised to 1, and type 11 is turned down in favour of BLEND. Each posts one warning,
  // which makes the 2 counted at the end.
  action->setNumPasses(0);
  EXPECT_EQ(action->getNumPasses(), 1);
  action->setTransparencyType(static_cast<SoGLRenderAction::TransparencyType>(11));
  EXPECT_EQ(action->getTransparencyType(), SoGLRenderAction::BLEND);
  EXPECT_EQ(errors.count(SoDebugError::WARNING), 2) << errors.describe();
}

} // namespace
