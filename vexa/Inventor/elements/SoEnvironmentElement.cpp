/*
 * Carries the ambient light, attenuation and fog settings as one Values record, so they are set,
 * copied and read together. set() replaces the whole record on the writable element and then calls
 * setElt(). Reading goes through valuesIn(), which falls back to the defaults when there is no
 * element, and unpack() spreads the record over the caller's variables.
 */
#include <Inventor/elements/SoEnvironmentElement.h>

SO_ELEMENT_SOURCE(SoEnvironmentElement)

void
SoEnvironmentElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoEnvironmentElement, SoReplacedElement);
}

const SoEnvironmentElement::Values &
SoEnvironmentElement::defaultValues()
{
  // Built on the first call and shared afterwards. Fields not assigned in the lambda keep what
  // Values itself gives them.
  static const Values defaults = [] {
    Values v;
    v.ambientColor.setValue(1.0f, 1.0f, 1.0f);
    v.attenuation.setValue(0.0f, 0.0f, 1.0f);
    v.fogColor.setValue(1.0f, 1.0f, 1.0f);
    return v;
  }();
  return defaults;
}

const SoEnvironmentElement::Values &
SoEnvironmentElement::valuesIn(SoState * state)
{
  const SoEnvironmentElement * element =
      static_cast<const SoEnvironmentElement *>(getConstElement(state, classStackIndex));
  // Both branches return a reference, not a copy. The defaults last, but the element's record can
  // change with the next set(), so get() unpacks it at once.
  return element ? element->values : defaultValues();
}

// The one place that matches fields to output parameters, shared by getDefault() and get(). Every
// output is written, so callers may pass uninitialised variables.
void
SoEnvironmentElement::unpack(const Values & v, float & intensity, SbColor & ambient, SbVec3f & fading,
                             int32_t & type, SbColor & fog, float & visibility, float & start)
{
  intensity = v.ambientIntensity;
  ambient = v.ambientColor;
  fading = v.attenuation;
  type = v.fogType;
  fog = v.fogColor;
  visibility = v.fogVisibility;
  start = v.fogStart;
}

void
SoEnvironmentElement::getDefault(float & intensity, SbColor & ambient, SbVec3f & fading, int32_t & type,
                                 SbColor & fog, float & visibility, float & start)
{
  unpack(defaultValues(), intensity, ambient, fading, type, fog, visibility, start);
}

void
SoEnvironmentElement::init(SoState * state)
{
  inherited::init(state);
  values = defaultValues();
  // Called once the defaults are in place, so setElt() can rely on values.
  setElt(state);
}

void
SoEnvironmentElement::push(SoState * state)
{
  inherited::push(state);
  // Takes over the whole record from below, so the new element starts with the same settings.
  values = static_cast<const SoEnvironmentElement *>(getNextInStack())->values;
}

void
SoEnvironmentElement::set(SoState * state, SoNode * node, const float intensity, const SbColor & ambient,
                          const SbVec3f & fading, const int32_t type, const SbColor & fog, const float visibility,
                          const float start)
{
  SoEnvironmentElement * element = static_cast<SoEnvironmentElement *>(getElement(state, classStackIndex, node));
  if (!element) return;
  // The arguments fill the fields by position, so their order must match the declaration of
  // Values. Swapping the last two floats, visibility and start, would still compile.
  element->values = Values{intensity, ambient, fading, type, fog, visibility, start};
  element->setElt(state);
}

void
SoEnvironmentElement::get(SoState * state, float & intensity, SbColor & ambient, SbVec3f & fading, int32_t & type,
                          SbColor & fog, float & visibility, float & start)
{
  unpack(valuesIn(state), intensity, ambient, fading, type, fog, visibility, start);
}

void
SoEnvironmentElement::get(SoState * state, float & intensity, SbColor & ambient, SbVec3f & fading, int32_t & type,
                          SbColor & fog, float & visibility)
{
  // Only there to receive the fog start that this shorter form leaves out.
  float start;
  get(state, intensity, ambient, fading, type, fog, visibility, start);
}

// Does nothing here. init() and set() call it after filling values, whereas push() does not, since
// it only repeats the settings from below.
void
SoEnvironmentElement::setElt(SoState *)
{
}
