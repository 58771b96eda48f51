/*
 * Checks when a shape is told to draw itself and when a bounding box is drawn in its place. A
 * callback node ahead of a probe cube puts one setting into the traversal state, the cube records
 * what shouldGLRender answers, and two pixels then show whether anything reached the framebuffer.
 */
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/elements/SoComplexityTypeElement.h>
#include <Inventor/elements/SoDrawStyleElement.h>
#include <Inventor/nodes/SoCallback.h>
#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoSeparator.h>

#include "support/GLTestContext.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

namespace {

// A cube that only asks whether it should draw, and remembers the answer.
class RenderProbeCube : public SoCube {
public:
  RenderProbeCube() { width = height = depth = 1.0f; }
  // The cube issues no drawing calls of its own, so a changed pixel must come from shouldGLRender.
  void GLRender(SoGLRenderAction * action) override { answers.push_back(shouldGLRender(action)); }
  std::vector<SbBool> answers;
};

enum Setting { NOTHING, INVISIBLE, BOX_COMPLEXITY };

void
applySetting(void * data, SoAction * action)
{
  // A callback node is called by other kinds of action too, and those need not have the elements
  // set below.
  if (!action->isOfType(SoGLRenderAction::getClassTypeId())) return;
  switch (*static_cast<Setting *>(data)) {
  case INVISIBLE:
    SoDrawStyleElement::set(action->getState(), SoDrawStyleElement::INVISIBLE);
    break;
  case BOX_COMPLEXITY:
    SoComplexityTypeElement::set(action->getState(), SoComplexityTypeElement::BOUNDING_BOX);
    break;
  default:
    break;
  }
}

TEST(ShouldGLRender, InvisibleAndBoxComplexityHoldTheShapeBackAndTheBoxIsDrawn)
{
  GLTestContext gl(64, 64);
  ASSERT_TRUE(gl.isValid());
  const struct {
    Setting setting;
    SbBool answer;
    bool boxDrawn;
  } cases[] = {{NOTHING, TRUE, false}, {INVISIBLE, FALSE, false}, {BOX_COMPLEXITY, FALSE, true}};
  for (const auto & c : cases) {
    // A local copy, since the callback takes a pointer to non-const data. It stays alive until the
    // action has been applied.
    Setting setting = c.setting;
    SoSeparator * root = new SoSeparator;
    root->ref();
    SoCallback * callback = new SoCallback;
    callback->setCallback(&applySetting, &setting);
    root->addChild(callback);
    RenderProbeCube * cube = new RenderProbeCube;
    root->addChild(cube);

    // Identity matrices: the unit cube covers the middle half of the viewport.
    glViewport(0, 0, 64, 64);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Without lighting the current colour is used directly, so red from glColor3f stands out
    // against the black background.
    glDisable(GL_LIGHTING);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glColor3f(1, 0, 0);
    SoGLRenderAction action(SbViewportRegion(64, 64));
    action.apply(root);
    // Makes sure the drawing is complete before pixels are read back.
    glFinish();

    // One entry means that the cube was visited exactly once, so the answer belongs to this
    // setting.
    ASSERT_EQ(cube->answers.size(), 1u);
    EXPECT_EQ(cube->answers[0], c.answer) << c.setting;
    // Whatever colour the box gets, it covers the middle and not the corner.
    const GLTestPixel background{0, 0, 0, 255};
    // The cube spans -0.5 to 0.5, which is pixels 16 to 48 of 64: (32, 32) lies inside it and (4,
    // 4) outside.
    EXPECT_EQ(gl.pixel(32, 32) != background, c.boxDrawn) << c.setting << " " << gl.pixel(32, 32);
    EXPECT_EQ(gl.pixel(4, 4), background) << c.setting;
    root->unref();
  }
}

} // namespace
