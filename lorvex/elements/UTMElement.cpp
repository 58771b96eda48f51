/*
 * Keeps a double-precision reference, a single-precision offset from it and a matrix at each depth
 * of the traversal state. The static functions reach the current element through two helpers:
 * setters through writable, getters through readable. Where an action does not enable the element,
 * setters store nothing and getters answer zeros or the identity.
 */
#include <lorvex/elements/UTMElement.h>

SO_ELEMENT_SOURCE(UTMElement)

namespace {

// What the getters answer where an action does not enable the element.
const SbVec3f ZERO(0.0f, 0.0f, 0.0f);
const SbMatrix IDENTITY = SbMatrix::identity();

} // namespace

void
UTMElement::initClass()
{
  SO_ELEMENT_INIT_CLASS(UTMElement, SoElement);
}

void
UTMElement::setReferencePosition(SoState * state, double x, double y, double z)
{
  UTMElement * element = writable(state);
  if (!element) return;
  element->reference[0] = x;
  element->reference[1] = y;
  element->reference[2] = z;
  // The old translation was measured from the reference just replaced, so it no longer holds.
  element->translation = ZERO;
}

void
UTMElement::getReferencePosition(SoState * state, double & x, double & y, double & z)
{
  const UTMElement * element = readable(state);
  x = element ? element->reference[0] : 0.0;
  y = element ? element->reference[1] : 0.0;
  z = element ? element->reference[2] : 0.0;
}

SbVec3f
UTMElement::setPosition(SoState * state, double x, double y, double z)
{
  double rx, ry, rz;
  getReferencePosition(state, rx, ry, rz);
  // With rx = 5000000.25 and x = 5000000.75 this gives exactly 0.5; rounded to float first, the
  // two would lie 1.0 apart. Without an enabled element the reference reads as zero and the offset
  // is the position itself.
  const SbVec3f offset(static_cast<float>(x - rx), static_cast<float>(y - ry), static_cast<float>(z - rz));
  if (UTMElement * element = writable(state)) element->translation = offset;
  return offset;
}

const SbVec3f &
UTMElement::getCurrentTranslation(SoState * state)
{
  const UTMElement * element = readable(state);
  return element ? element->translation : ZERO;
}

void
UTMElement::setGlobalTransform(SoState * state, const SbMatrix & matrix)
{
  if (UTMElement * element = writable(state)) element->globalTransform = matrix;
}

const SbMatrix &
UTMElement::getGlobalTransform(SoState * state)
{
  const UTMElement * element = readable(state);
  return element ? element->globalTransform : IDENTITY;
}

void
UTMElement::init(SoState * state)
{
  inherited::init(state);
  reference[0] = reference[1] = reference[2] = 0.0;
  translation = ZERO;
  globalTransform = SbMatrix::identity();
}

void
UTMElement::push(SoState * state)
{
  inherited::push(state);
  // A new depth starts from the values below it, so a setter that changes one of them leaves the
  // others inherited.
  const UTMElement * below = static_cast<const UTMElement *>(getNextInStack());
  for (int i = 0; i < 3; ++i) reference[i] = below->reference[i];
  translation = below->translation;
  globalTransform = below->globalTransform;
}

SbBool
UTMElement::matches(const SoElement *) const
{
  return TRUE;
}

SoElement *
UTMElement::copyMatchInfo() const
{
  UTMElement * copy = static_cast<UTMElement *>(getTypeId().createInstance());
  if (!copy) return nullptr;
  for (int i = 0; i < 3; ++i) copy->reference[i] = reference[i];
  return copy;
}

// Goes through getElement, which gives the current depth its own element before a write, so values
// set inside a separator vanish with its pop. Getters use getConstElement, which pushes nothing.
UTMElement *
UTMElement::writable(SoState * state)
{
  return static_cast<UTMElement *>(getElement(state, classStackIndex));
}

const UTMElement *
UTMElement::readable(SoState * state)
{
  return static_cast<const UTMElement *>(getConstElement(state, classStackIndex));
}
