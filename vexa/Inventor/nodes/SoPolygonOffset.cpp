/*
 * Merges the fields of the node into the polygon offset held in the traversal state. The GL
 * render, callback, pick and primitive count methods are thin entries that lead to doAction, so
 * these actions see the same offset. doAction reads the current offset, replaces the parts whose
 * fields are not ignored, and writes the result back as one value.
 */
#include <Inventor/nodes/SoPolygonOffset.h>

#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoPickAction.h>
#include <Inventor/elements/SoOverrideElement.h>
#include <Inventor/elements/SoPolygonOffsetElement.h>
#include <Inventor/misc/SoPropertyValue.h>

SO_NODE_SOURCE(SoPolygonOffset)

void
SoPolygonOffset::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoPolygonOffset, SoNode, "Node");
}

SoPolygonOffset::SoPolygonOffset()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoPolygonOffset);
  SO_NODE_ADD_FIELD(factor, (1.0f));
  SO_NODE_ADD_FIELD(units, (1.0f));
  // By default filled polygons alone are offset, so lines drawn in the same plane keep their depth
  // and show in front.
  SO_NODE_ADD_FIELD(styles, (FILLED));
  SO_NODE_ADD_FIELD(on, (TRUE));

  SO_NODE_DEFINE_ENUM_VALUE(Style, FILLED);
  SO_NODE_DEFINE_ENUM_VALUE(Style, LINES);
  SO_NODE_DEFINE_ENUM_VALUE(Style, POINTS);
  SO_NODE_SET_SF_ENUM_TYPE(styles, Style);
}

SoPolygonOffset::~SoPolygonOffset() = default;

void
SoPolygonOffset::doAction(SoAction * action)
{
  // The four fields make one offset, set together as the element holds it.
  SoState * state = action->getState();
  // An override already in the state wins over this node, whose fields then count for nothing.
  if (SoOverrideElement::getPolygonOffsetOverride(state)) return;
  float offsetFactor, offsetUnits;
  SoPolygonOffsetElement::Style offsetStyles;
  SbBool offsetOn;
  // Starting from the current values lets an ignored field keep what an earlier node set. With 2
  // and 4 in force, factor ignored and units at 1, the result is factor 2 and units 1.
  SoPolygonOffsetElement::get(state, offsetFactor, offsetUnits, offsetStyles, offsetOn);
  if (!factor.isIgnored()) offsetFactor = factor.getValue();
  if (!units.isIgnored()) offsetUnits = units.getValue();
  // The mask keeps the three Style bits and drops others: 0x0B becomes 0x03, which is FILLED and
  // LINES.
  if (!styles.isIgnored()) offsetStyles = static_cast<SoPolygonOffsetElement::Style>(styles.getValue() & 0x7);
  if (!on.isIgnored()) offsetOn = on.getValue();
  SoPolygonOffsetElement::set(state, this, offsetFactor, offsetUnits, offsetStyles, offsetOn);
  // Hands over the setter of the same flag that is tested at the top, through which one node shuts
  // out later ones.
  SoPropertyValue::markOverride(this, state, &SoOverrideElement::setPolygonOffsetOverride);
}

void
SoPolygonOffset::GLRender(SoGLRenderAction * action)
{
  doAction(action);
}

void
SoPolygonOffset::callback(SoCallbackAction * action)
{
  doAction(action);
}

void
SoPolygonOffset::pick(SoPickAction * action)
{
  doAction(action);
}

void
SoPolygonOffset::getPrimitiveCount(SoGetPrimitiveCountAction * action)
{
  doAction(action);
}
