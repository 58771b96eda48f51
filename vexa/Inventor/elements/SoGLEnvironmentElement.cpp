/*
 * Sends the ambient light and fog to GL when the environment is set or popped. setElt() does the
 * whole sending from the stored values, and pop() reuses it without comparing, so GL follows the
 * values now on top. The fog type and visibility distance are settled first, and each early way
 * out turns fog off.
 */
#include <Inventor/elements/SoGLEnvironmentElement.h>

#include <Inventor/SbViewVolume.h>
#include <Inventor/elements/SoViewVolumeElement.h>
#include <Inventor/errors/SoDebugError.h>

#include <GL/gl.h>

#include <cmath>

SO_ELEMENT_SOURCE(SoGLEnvironmentElement)

namespace {

// Exponential fog leaves this fraction of the colour at the visibility
// distance, which is where it counts as opaque.
constexpr float kLeftAtVisibility = 0.01f;

} // namespace

void
SoGLEnvironmentElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoGLEnvironmentElement, SoEnvironmentElement);
}

void
SoGLEnvironmentElement::pop(SoState * state, const SoElement * prevTopElement)
{
  inherited::pop(state, prevTopElement);
  setElt(state);
}

void
SoGLEnvironmentElement::setElt(SoState * state)
{
  sendAmbient();
  sendFog(state);
}

void
SoGLEnvironmentElement::sendAmbient() const
{
  const SbColor light = values.ambientColor * values.ambientIntensity;
  const GLfloat ambient[4] = {light[0], light[1], light[2], 1.0f};
  glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
}

void
SoGLEnvironmentElement::sendFog(SoState * state) const
{
  if (values.fogType == NONE) {
    glDisable(GL_FOG);
    return;
  }
  if (values.fogType != HAZE && values.fogType != FOG && values.fogType != SMOKE) {
    SoDebugError::postWarning("SoGLEnvironmentElement::setElt", "fog type %d is unknown; fog is off",
                              static_cast<int>(values.fogType));
    glDisable(GL_FOG);
    return;
  }
  float visibility = values.fogVisibility;
  // The negated test also catches NaN. The far distance is near plus depth: 1 and 99 give 100.
  if (!(visibility > 0.0f)) {
    const SbViewVolume & volume = SoViewVolumeElement::get(state);
    visibility = volume.getNearDist() + volume.getDepth();
  }
  // Keeps zero and negative distances out of the densities below, which divide by visibility.
  if (!(visibility > 0.0f)) {
    glDisable(GL_FOG);
    return;
  }
  const GLfloat colour[4] = {values.fogColor[0], values.fogColor[1], values.fogColor[2], 1.0f};
  glFogfv(GL_FOG_COLOR, colour);
  // About 4.605, since exp(-4.605) is about 0.01.
  const float logLeft = -std::log(kLeftAtVisibility);
  switch (values.fogType) {
  case HAZE:
    glFogi(GL_FOG_MODE, GL_LINEAR);
    glFogf(GL_FOG_START, values.fogStart);
    glFogf(GL_FOG_END, visibility);
    break;
  case FOG:
    glFogi(GL_FOG_MODE, GL_EXP);
    // At visibility 10 the density is about 0.4605, and exp(-0.4605 * 10) leaves 0.01.
    glFogf(GL_FOG_DENSITY, logLeft / visibility);
    break;
  // Only SMOKE gets here, as unknown types returned above. EXP2 squares density times distance,
  // hence the root: at visibility 10 the density is about 0.2146, and 2.146 squared is 4.605
  // again.
  default:
    glFogi(GL_FOG_MODE, GL_EXP2);
    glFogf(GL_FOG_DENSITY, std::sqrt(logLeft) / visibility);
    break;
  }
  glEnable(GL_FOG);
}
