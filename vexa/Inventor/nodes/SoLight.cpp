/*
 * Sends a light's colour and placement to OpenGL and records the light in the traversal state.
 * GLRender first claims a light number, then sends the colour, lets the subclass send the rest
 * through sendPlacement, and last adds the light to SoLightElement. The static helpers are there
 * for those subclasses and write to the GL light they are given.
 */
#include <Inventor/nodes/SoLight.h>

#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/elements/SoGLLightIdElement.h>
#include <Inventor/elements/SoLightAttenuationElement.h>
#include <Inventor/elements/SoLightElement.h>
#include <Inventor/elements/SoModelMatrixElement.h>
#include <Inventor/elements/SoViewingMatrixElement.h>
#include <Inventor/misc/SoGLMatrixLoader.h>

#include <GL/gl.h>

SO_NODE_ABSTRACT_SOURCE(SoLight)

void
SoLight::initClass()
{
  SO_NODE_INTERNAL_INIT_ABSTRACT_CLASS(SoLight, SoNode, "Node");
}

SoLight::SoLight()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoLight);
  SO_NODE_ADD_FIELD(on, (TRUE));
  SO_NODE_ADD_FIELD(intensity, (1.0f));
  SO_NODE_ADD_FIELD(color, (1.0f, 1.0f, 1.0f));
}

SoLight::~SoLight() = default;

void
SoLight::GLRender(SoGLRenderAction * action)
{
  // Tested before increment, so a light that is off uses up no GL light.
  if (!on.getValue()) return;
  SoState * state = action->getState();
  const int lightId = SoGLLightIdElement::increment(state, this);
  // A light that got no number is kept out of the light element too.
  if (lightId < 0) return;
  sendColour(lightId);
  sendPlacement(state, lightId);
  addToElement(state);
}

void
SoLight::callback(SoCallbackAction * action)
{
  if (on.getValue()) addToElement(action->getState());
}

void
SoLight::sendPlacement(SoState *, int)
{
}

void
SoLight::sendColour(const int lightId) const
{
  const SbColor & rgb = color.getValue();
  const float scale = intensity.getValue();
  // Intensity scales the colour only: (1, 0.5, 0) at 0.5 is sent as (0.5, 0.25, 0), with alpha
  // left at 1.
  const GLfloat colour[4] = {rgb[0] * scale, rgb[1] * scale, rgb[2] * scale, 1.0f};
  const GLfloat black[4] = {0.0f, 0.0f, 0.0f, 1.0f};
  const GLenum light = GLenum(GL_LIGHT0 + lightId);
  // The light adds no ambient part of its own. GL keeps light settings between calls, so black is
  // sent outright.
  glLightfv(light, GL_AMBIENT, black);
  glLightfv(light, GL_DIFFUSE, colour);
  glLightfv(light, GL_SPECULAR, colour);
}

void
SoLight::addToElement(SoState * state)
{
  const SbMatrix modelView =
      SoGLMatrixLoader::modelView(SoModelMatrixElement::get(state), SoViewingMatrixElement::get(state));
  SoLightElement::add(state, this, modelView);
}

// GL transforms the position by the modelview matrix current at this call, so that matrix must be
// loaded beforehand.
void
SoLight::sendPosition(const int lightId, const SbVec3f & point, const float w)
{
  const GLfloat position[4] = {point[0], point[1], point[2], w};
  glLightfv(GLenum(GL_LIGHT0 + lightId), GL_POSITION, position);
}

// GL turns the direction by the current modelview as well. It accepts exponents from 0 to 128 and
// cut-offs from 0 to 90, or 180.
void
SoLight::sendSpot(const int lightId, const SbVec3f & direction, const float exponent, const float cutOffDegrees)
{
  const GLenum light = GLenum(GL_LIGHT0 + lightId);
  const GLfloat axis[3] = {direction[0], direction[1], direction[2]};
  glLightfv(light, GL_SPOT_DIRECTION, axis);
  glLightf(light, GL_SPOT_EXPONENT, exponent);
  glLightf(light, GL_SPOT_CUTOFF, cutOffDegrees);
}

void
SoLight::sendAttenuation(SoState * state, const int lightId, const SbBool positional)
{
  // The order is quadratic, linear, constant. (0, 0, 1) divides by 1 and so does not fade, while
  // (0, 0.5, 1) halves the light at distance 2. The directional case is sent too, since the GL
  // light may still hold an earlier light's values.
  const SbVec3f fading = positional ? SoLightAttenuationElement::get(state) : SbVec3f(0.0f, 0.0f, 1.0f);
  const GLenum light = GLenum(GL_LIGHT0 + lightId);
  glLightf(light, GL_QUADRATIC_ATTENUATION, fading[0]);
  glLightf(light, GL_LINEAR_ATTENUATION, fading[1]);
  glLightf(light, GL_CONSTANT_ATTENUATION, fading[2]);
}
