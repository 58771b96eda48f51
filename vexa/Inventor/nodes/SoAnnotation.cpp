/*
 * Queues a copy of the current path during the main pass and draws the children only when the
 * action comes back for its delayed paths.
 */
#include <Inventor/nodes/SoAnnotation.h>

#include <Inventor/SoPath.h>
#include <Inventor/actions/SoGLRenderAction.h>

#include <GL/gl.h>

SO_NODE_SOURCE(SoAnnotation)

void
SoAnnotation::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoAnnotation, SoSeparator, "Separator");
}

SoAnnotation::SoAnnotation()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoAnnotation);
}

SoAnnotation::~SoAnnotation() = default;

void
SoAnnotation::GLRender(SoGLRenderAction * action)
{
  if (!action->isRenderingDelayedPaths()) {
    action->addDelayedPath(action->getCurPath()->copy());
    return;
  }
  // A depth test that was already off must stay off afterwards.
  const GLboolean depthTest = glIsEnabled(GL_DEPTH_TEST);
  if (depthTest) glDisable(GL_DEPTH_TEST);
  inherited::GLRender(action);
  if (depthTest) glEnable(GL_DEPTH_TEST);
}
