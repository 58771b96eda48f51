/*
 * Carries a position typed as text into its vector field, and frees a node from the transforms
 * gathered before it. Both helpers work only on what the caller passes in and keep no state.
 */
#include <lorvex/misc/utmsupport.h>

#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/elements/SoModelMatrixElement.h>
#include <Inventor/fields/SoSFString.h>
#include <Inventor/fields/SoSFVec3d.h>
#include <Inventor/misc/SoNotList.h>
#include <vx/string.h>

namespace utmsupport {

void
takeTextComponent(SoFieldContainer * owner, SoNotList * list, SoSFVec3d & position, const SoSFString & easting,
                     const SoSFString & northing, const SoSFString & elevation)
{
  const SoField * last = list->getLastField();
  const SoSFString * texts[3] = {&easting, &northing, &elevation};
  for (int i = 0; i < 3; ++i) {
    // Fields are matched by address, so a notification from another field leaves position alone. A
    // change of northing matches at i = 1 and keeps components 0 and 2.
    if (last != texts[i]) continue;
    SbVec3d value = position.getValue();
    value[i] = vx_string_to_double(texts[i]->getValue().getString());
    const SbBool notifying = owner->enableNotify(FALSE);
    position.setValue(value);
    owner->enableNotify(notifying);
    return;
  }
}

void
cancelModelMatrix(SoAction * action, SoNode * node)
{
  SoState * state = action->getState();
  if (action->isOfType(SoGetBoundingBoxAction::getClassTypeId()))
    SoModelMatrixElement::mult(state, node, SoModelMatrixElement::get(state).inverse());
  else
    SoModelMatrixElement::makeIdentity(state, node);
}

} // namespace utmsupport
