#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/elements/SoFontSizeElement.h>
#include <Inventor/elements/SoModelMatrixElement.h>
#include <Inventor/nodes/SoAnnotation.h>
#include <Inventor/nodes/SoFont.h>
#include <Inventor/nodes/SoTranslation.h>

#include "support/GLSceneTest.h"

#include <vector>

namespace {

class Annotations : public GLSceneTest {};

TEST_F(Annotations, OutsideGLRenderingAnAnnotationIsASeparator)
{
  std::vector<float> sizes;
  Probe probe([&](SoAction * action) { sizes.push_back(SoFontSizeElement::get(action->getState())); });
  SoAnnotation * annotation = new SoAnnotation;
  SoFont * font = new SoFont;
  font->size = 20.0f;
  annotation->addChild(font);
  SoSeparator * root = sceneAround(annotation, probe.node);
  SoCallbackAction callback;
  callback.apply(root);
  // The font inside the annotation does not reach the probe after it.
  EXPECT_EQ(sizes, (std::vector<float>{10.0f, 10.0f, 10.0f}));
  root->unref();
}

TEST_F(Annotations, MainPassLeavesTheChildrenForTheDelayedPass)
{
  // In the main pass the annotation hands its path over instead of drawing:
  // whatever draws it later does so with the depth test off, and the state
  // after it is as if it were not there.
  std::vector<GLboolean> depthInside;
  Probe inside([&](SoAction * action) {
    if (action->isOfType(SoGLRenderAction::getClassTypeId())) depthInside.push_back(glIsEnabled(GL_DEPTH_TEST));
  });
  std::vector<SbMatrix> after;
  Probe behind([&](SoAction * action) { after.push_back(SoModelMatrixElement::get(action->getState())); });
  SoSeparator * root = new SoSeparator;
  root->ref();
  SoAnnotation * annotation = new SoAnnotation;
  SoTranslation * move = new SoTranslation;
  move->translation.setValue(1, 0, 0);
  annotation->addChild(move);
  annotation->addChild(inside.node);
  root->addChild(annotation);
  root->addChild(behind.node);
  glEnable(GL_DEPTH_TEST);
  render(root);
  for (GLboolean depth : depthInside) EXPECT_EQ(depth, GL_FALSE);
  ASSERT_EQ(after.size(), 1u);
  EXPECT_TRUE(nearMatrix(after[0], SbMatrix::identity()));
  EXPECT_EQ(glIsEnabled(GL_DEPTH_TEST), GL_TRUE);
  root->unref();
}

} // namespace
