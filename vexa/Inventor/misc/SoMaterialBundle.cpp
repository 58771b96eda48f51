/*
 * Sends a shape's material to GL through the state's lazy element: one full send first, then a
 * diffuse send per index. The element pointer is looked up at construction and again in
 * sendFirst(); with no state to take it from, the sends do nothing.
 */
#include <Inventor/misc/SoMaterialBundle.h>

#include <Inventor/actions/SoAction.h>
#include <Inventor/elements/SoGLLazyElement.h>
#include <Inventor/misc/SoState.h>

SoMaterialBundle::SoMaterialBundle(SoAction * action)
    : state(action ? action->getState() : nullptr), lazyElement(nullptr), firstSent(FALSE)
{
  if (state) lazyElement = SoGLLazyElement::getInstance(state);
}

SoMaterialBundle::~SoMaterialBundle() = default;

void
SoMaterialBundle::sendFirst()
{
  // The element may have been pushed since the constructor.
  lazyElement = state ? SoGLLazyElement::getInstance(state) : nullptr;
  if (!lazyElement) return;
  lazyElement->reset(state, SoLazyElement::LIGHT_MODEL_MASK | SoLazyElement::CULLING_MASK);
  lazyElement->send(state, SoLazyElement::ALL_MASK);
  lazyElement->sendDiffuseByIndex(0);
  firstSent = TRUE;
}

void
SoMaterialBundle::send(int index, SbBool betweenBeginEnd)
{
  // A call between glBegin and glEnd leaves firstSent as it is, so a later call outside the pair
  // can still do the full send.
  if (!firstSent && !betweenBeginEnd) sendFirst();
  if (lazyElement) lazyElement->sendDiffuseByIndex(index);
}

void
SoMaterialBundle::forceSend(int index)
{
  if (!lazyElement) lazyElement = state ? SoGLLazyElement::getInstance(state) : nullptr;
  if (!lazyElement) return;
  lazyElement->reset(state, SoLazyElement::DIFFUSE_MASK);
  lazyElement->sendDiffuseByIndex(index);
}

SbBool
SoMaterialBundle::isColorOnly() const
{
  return state && SoLazyElement::getLightModel(state) == SoLazyElement::BASE_COLOR;
}
