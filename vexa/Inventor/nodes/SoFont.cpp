/*
 * Sets the font name and the font size for the text that follows. Every action runs doAction,
 * which treats the two separately, so an ignored or unusable size does not hold back the name. The
 * name comes from the virtual getElementFontName, so a derived node can compose its own while the
 * override handling stays here.
 */
#include <Inventor/nodes/SoFont.h>

#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoPickAction.h>
#include <Inventor/elements/SoFontNameElement.h>
#include <Inventor/elements/SoFontSizeElement.h>
#include <Inventor/elements/SoOverrideElement.h>
#include <Inventor/errors/SoDebugError.h>

#include <cmath>

SO_NODE_SOURCE(SoFont)

void
SoFont::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoFont, SoNode, "Node");
}

SoFont::SoFont()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoFont);
  SO_NODE_ADD_FIELD(name, ("defaultFont"));
  SO_NODE_ADD_FIELD(size, (10.0f));
}

SoFont::~SoFont() = default;

SbName
SoFont::getElementFontName() const
{
  return name.getValue();
}

void
SoFont::doAction(SoAction * action)
{
  SoState * state = action->getState();
  setName(state);
  setSize(state);
}

void
SoFont::setName(SoState * state)
{
  if (name.isIgnored() || SoOverrideElement::getFontNameOverride(state)) return;
  SoFontNameElement::set(state, this, getElementFontName());
  // An override node raises the flag once its own value is in place; the check at the top then
  // turns away fonts met later under the same state.
  if (isOverride()) SoOverrideElement::setFontNameOverride(state, this, TRUE);
}

void
SoFont::setSize(SoState * state)
{
  if (size.isIgnored() || SoOverrideElement::getFontSizeOverride(state)) return;
  const float value = size.getValue();
  // Written as a negated comparison so that NaN, which compares false with everything, is refused
  // too; isfinite catches infinity. The return comes before the override flag is set, so a refused
  // size does not block later fonts.
  if (!(value > 0.0f) || !std::isfinite(value)) {
    SoDebugError::postWarning("SoFont::doAction", "font size %g is not positive; the size stays", value);
    return;
  }
  SoFontSizeElement::set(state, this, value);
  if (isOverride()) SoOverrideElement::setFontSizeOverride(state, this, TRUE);
}

void
SoFont::GLRender(SoGLRenderAction * action)
{
  doAction(action);
}

void
SoFont::callback(SoCallbackAction * action)
{
  doAction(action);
}

void
SoFont::getBoundingBox(SoGetBoundingBoxAction * action)
{
  doAction(action);
}

void
SoFont::pick(SoPickAction * action)
{
  doAction(action);
}

void
SoFont::getPrimitiveCount(SoGetPrimitiveCountAction * action)
{
  doAction(action);
}
