#include <Inventor/elements/SoEnvironmentElement.h>

SO_ELEMENT_SOURCE(SoEnvironmentElement)

void
SoEnvironmentElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoEnvironmentElement, SoReplacedElement);
}

void
SoEnvironmentElement::getDefault(float & intensity, SbColor & ambient, SbVec3f & fading, int32_t & type,
                                 SbColor & fog, float & visibility, float & start)
{
  intensity = 0.2f;
  ambient.setValue(1.0f, 1.0f, 1.0f);
  fading.setValue(0.0f, 0.0f, 1.0f);
  type = NONE;
  fog.setValue(1.0f, 1.0f, 1.0f);
  visibility = 0.0f;
  start = 0.0f;
}

void
SoEnvironmentElement::setDefaults()
{
  getDefault(ambientIntensity, ambientColor, attenuation, fogType, fogColor, fogVisibility, fogStart);
}

void
SoEnvironmentElement::init(SoState * state)
{
  inherited::init(state);
  setDefaults();
  setElt(state);
}

void
SoEnvironmentElement::push(SoState * state)
{
  inherited::push(state);
  const SoEnvironmentElement * below = static_cast<const SoEnvironmentElement *>(getNextInStack());
  ambientIntensity = below->ambientIntensity;
  ambientColor = below->ambientColor;
  attenuation = below->attenuation;
  fogType = below->fogType;
  fogColor = below->fogColor;
  fogVisibility = below->fogVisibility;
  fogStart = below->fogStart;
}

void
SoEnvironmentElement::set(SoState * state, SoNode * node, const float intensity, const SbColor & ambient,
                          const SbVec3f & fading, const int32_t type, const SbColor & fog, const float visibility,
                          const float start)
{
  SoEnvironmentElement * element = static_cast<SoEnvironmentElement *>(getElement(state, classStackIndex, node));
  if (!element) return;
  element->ambientIntensity = intensity;
  element->ambientColor = ambient;
  element->attenuation = fading;
  element->fogType = type;
  element->fogColor = fog;
  element->fogVisibility = visibility;
  element->fogStart = start;
  element->setElt(state);
}

void
SoEnvironmentElement::get(SoState * state, float & intensity, SbColor & ambient, SbVec3f & fading, int32_t & type,
                          SbColor & fog, float & visibility, float & start)
{
  const SoEnvironmentElement * element =
      static_cast<const SoEnvironmentElement *>(getConstElement(state, classStackIndex));
  if (!element) {
    getDefault(intensity, ambient, fading, type, fog, visibility, start);
    return;
  }
  intensity = element->ambientIntensity;
  ambient = element->ambientColor;
  fading = element->attenuation;
  type = element->fogType;
  fog = element->fogColor;
  visibility = element->fogVisibility;
  start = element->fogStart;
}

void
SoEnvironmentElement::get(SoState * state, float & intensity, SbColor & ambient, SbVec3f & fading, int32_t & type,
                          SbColor & fog, float & visibility)
{
  float start;
  get(state, intensity, ambient, fading, type, fog, visibility, start);
}

void
SoEnvironmentElement::setElt(SoState *)
{
}
