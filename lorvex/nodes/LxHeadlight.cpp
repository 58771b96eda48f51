/*
 * Turns the current view direction into a light, both for GL and for the traversal state.
 * GLRender() claims a GL light, sets its parameters and then calls registerLight(); callback()
 * does only the latter. Both share one inner light node, which holds the values of the latest
 * traversal.
 */
#include <lorvex/nodes/LxHeadlight.h>

#include <Inventor/SbColor4f.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/elements/SoGLLightIdElement.h>
#include <Inventor/elements/SoLightElement.h>
#include <Inventor/elements/SoModelMatrixElement.h>
#include <Inventor/elements/SoViewVolumeElement.h>
#include <Inventor/elements/SoViewingMatrixElement.h>
#include <Inventor/nodes/SoDirectionalLight.h>

#include <GL/gl.h>

SO_NODE_SOURCE(LxHeadlight)

void
LxHeadlight::initClass()
{
  SO_NODE_INIT_CLASS(LxHeadlight, SoLight, "Light");
}

LxHeadlight::LxHeadlight() : light(new SoDirectionalLight)
{
  SO_NODE_CONSTRUCTOR(LxHeadlight);
  // This reference keeps the inner light alive until the destructor releases it.
  light->ref();
}

LxHeadlight::~LxHeadlight()
{
  light->unref();
}

void
LxHeadlight::GLRender(SoGLRenderAction * action)
{
  if (!on.getValue()) return;
  SoState * state = action->getState();
  const int lightId = SoGLLightIdElement::increment(state, this);
  // A negative id means that no GL light is left; the light is then not registered either.
  if (lightId < 0) return;
  const GLenum id = GLenum(GL_LIGHT0 + lightId);

  const GLfloat noAmbient[4] = {0.0f, 0.0f, 0.0f, 1.0f};
  glLightfv(id, GL_AMBIENT, noAmbient);
  const SbColor4f colour = SbColor4f(color.getValue(), 1.0f) * intensity.getValue();
  glLightfv(id, GL_DIFFUSE, colour.getValue());
  glLightfv(id, GL_SPECULAR, colour.getValue());

  SbVec3f towardsViewer = -SoViewVolumeElement::get(state).getProjectionDirection();
  towardsViewer.normalize();
  // The zero w makes the light directional, and GL expects the vector towards the light: a view
  // along (0, 0, -1) gives (0, 0, 1, 0).
  const GLfloat position[4] = {towardsViewer[0], towardsViewer[1], towardsViewer[2], 0.0f};
  glLightfv(id, GL_POSITION, position);
  // GL keeps light parameters between uses, so a spotlight's cutoff or attenuation could linger
  // under this id.
  glLightf(id, GL_SPOT_EXPONENT, 0.0f);
  glLightf(id, GL_SPOT_CUTOFF, 180.0f);
  glLightf(id, GL_CONSTANT_ATTENUATION, 1.0f);
  glLightf(id, GL_LINEAR_ATTENUATION, 0.0f);
  glLightf(id, GL_QUADRATIC_ATTENUATION, 0.0f);

  registerLight(state, -towardsViewer);
}

void
LxHeadlight::callback(SoCallbackAction * action)
{
  if (!on.getValue()) return;
  SoState * state = action->getState();
  registerLight(state, SoViewVolumeElement::get(state).getProjectionDirection());
}

void
LxHeadlight::registerLight(SoState * state, const SbVec3f & direction)
{
  light->intensity = intensity.getValue();
  light->color = color.getValue();
  light->direction = direction;
  SoLightElement::add(state, light, SoModelMatrixElement::get(state) * SoViewingMatrixElement::get(state));
}
