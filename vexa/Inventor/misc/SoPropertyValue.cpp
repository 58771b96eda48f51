/*
 * Checks a property node's field before an element is set from it, and records the node's override
 * afterwards.
 */
#include <Inventor/misc/SoPropertyValue.h>

#include <Inventor/errors/SoDebugError.h>
#include <Inventor/fields/SoMField.h>
#include <Inventor/fields/SoSFEnum.h>
#include <Inventor/nodes/SoNode.h>

SbBool
SoPropertyValue::isSettable(const SoField & field, SoState * state, OverrideGetter * overridden)
{
  if (field.isIgnored()) return FALSE;
  // The type test comes first, since the cast holds for multiple-value fields alone.
  if (field.isOfType(SoMField::getClassTypeId()) && static_cast<const SoMField &>(field).getNum() == 0) return FALSE;
  // A null getter means there is no override to ask about, so the field stays settable.
  return !(overridden && overridden(state));
}

void
SoPropertyValue::markOverride(SoNode * node, SoState * state, OverrideSetter * setOverride)
{
  if (node->isOverride()) setOverride(state, node, TRUE);
}

SbBool
SoPropertyValue::isInRange(const SoSFEnum & field, int first, int last, const char * source, const char * fieldName,
                           const char * kind)
{
  const int value = field.getValue();
  if (value >= first && value <= last) return TRUE;
  SoDebugError::postWarning(source, "%s %d is no %s; the element keeps its value", fieldName, value, kind);
  return FALSE;
}
