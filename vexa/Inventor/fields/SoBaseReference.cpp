/*
 * Takes the reference and the auditor entry together, and gives them up in reverse order.
 */
#include <Inventor/fields/SoBaseReference.h>

void
SoBaseReference::hold(SoBase * base, SoField * field)
{
  if (!base) return;
  base->ref();
  base->addAuditor(field, SoNotRec::FIELD);
}

void
SoBaseReference::release(SoBase * base, SoField * field)
{
  if (!base) return;
  // Goes first, as unref may destroy the object.
  base->removeAuditor(field, SoNotRec::FIELD);
  base->unref();
}
