#include <Inventor/SoOffscreenRenderer.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/elements/SoComplexityTypeElement.h>
#include <Inventor/elements/SoDrawStyleElement.h>
#include <Inventor/nodes/SoCallback.h>
#include <Inventor/nodes/SoComplexity.h>
#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoLightModel.h>
#include <Inventor/nodes/SoMaterial.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoSphere.h>
#include <Inventor/nodes/SoTranslation.h>

#include "support/GLTestContext.h"
#include "support/TestScenes.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

namespace {

// A cube that only asks whether it should draw, and remembers the answer.
class RenderProbeCube : public SoCube {
public:
  // With width 1 the cube spans -0.5 to 0.5 on each axis, which under identity matrices is pixels
  // 16 to 48 of 64.
  RenderProbeCube() { width = height = depth = 1.0f; }
  void GLRender(SoGLRenderAction * action) override { answers.push_back(shouldGLRender(action)); }
  std::vector<SbBool> answers;
};

enum Setting { NOTHING, INVISIBLE, BOX_COMPLEXITY };

void
applySetting(void * data, SoAction * action)
{
  // SoCallback runs its function for other actions too; those return here, so only the GL render
  // action's state is touched.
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
  // The answer and the box are separate expectations: NOTHING answers TRUE yet leaves the middle
  // black, because the probe cube overrides GLRender without drawing.
  const struct {
    Setting setting;
    SbBool answer;
    bool boxDrawn;
  } cases[] = {{NOTHING, TRUE, false}, {INVISIBLE, FALSE, false}, {BOX_COMPLEXITY, FALSE, true}};
  for (const auto & c : cases) {
    // The callback keeps the address of this local, so it has to stay alive until the action has
    // been applied.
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
    glDisable(GL_LIGHTING);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glColor3f(1, 0, 0);
    SoGLRenderAction action(SbViewportRegion(64, 64));
    action.apply(root);
    glFinish();

    // A count of one shows that the cube was traversed once, and makes the index below valid.
    ASSERT_EQ(cube->answers.size(), 1u);
    EXPECT_EQ(cube->answers[0], c.answer) << c.setting;
    // Whatever colour the box gets, it covers the middle and not the corner.
    const GLTestPixel background{0, 0, 0, 255};
    EXPECT_EQ(gl.pixel(32, 32) != background, c.boxDrawn) << c.setting << " " << gl.pixel(32, 32);
    EXPECT_EQ(gl.pixel(4, 4), background) << c.setting;
    root->unref();
  }
}

// Returns the group unreferenced, so the parent it is added to becomes its owner. The material is
// added first so that it applies to the nodes after it, and the separator keeps it from reaching
// the next group.
SoSeparator *
inMaterial(const SbColor & color, std::initializer_list<SoNode *> nodes)
{
  SoSeparator * group = new SoSeparator;
  SoMaterial * material = new SoMaterial;
  material->diffuseColor = color;
  group->addChild(material);
  for (SoNode * node : nodes) group->addChild(node);
  return group;
}

TEST(ShouldGLRender, ABoxDrawnForAShapeTakesTheShapesMaterial)
{
  // A small red cube in the corner leaves GL's colour red; the sphere's box
  // in the middle must still come out in the sphere's own material.
  for (const SbColor & color : {SbColor(0, 1, 0), SbColor(0, 0, 1)}) {
    // Base colour leaves lighting out, so a pixel shows the diffuse colour itself and can be
    // compared exactly.
    SoLightModel * model = new SoLightModel;
    model->model = SoLightModel::BASE_COLOR;
    SoTranslation * corner = new SoTranslation;
    // The cube spans -0.95 to -0.65 in x and y and the sphere's box -0.5 to 0.5, so the two never
    // overlap.
    corner->translation.setValue(-0.8f, -0.8f, 0.0f);
    SoCube * cube = new SoCube;
    cube->width = cube->height = cube->depth = 0.3f;
    SoComplexity * boxes = new SoComplexity;
    boxes->type = SoComplexity::BOUNDING_BOX;
    SoSphere * sphere = new SoSphere;
    sphere->radius = 0.5f;
    SoSeparator * root = orthographicScene({model, inMaterial(SbColor(1, 0, 0), {corner, cube}),
                                            inMaterial(color, {boxes, sphere})});
    SoOffscreenRenderer renderer(SbViewportRegion(16, 16));
    ASSERT_TRUE(renderer.render(root));
    const unsigned char * pixels = renderer.getBuffer();
    auto rgb = [pixels](int x, int y) {
      // Rows are 16 pixels of three bytes, so pixel (8, 8) starts at byte (8 * 16 + 8) * 3 = 408.
      const unsigned char * at = pixels + (y * 16 + x) * 3;
      return SbColor(at[0] / 255.0f, at[1] / 255.0f, at[2] / 255.0f);
    };
    EXPECT_EQ(rgb(8, 8), color);
    EXPECT_EQ(rgb(1, 1), SbColor(1, 0, 0));
    root->unref();
  }
}

} // namespace
