/*
 * Starts a record unlinked and typed CONTAINER, with index -1 for no child.
 */
#include <Inventor/misc/SoNotRec.h>

SoNotRec::SoNotRec(SoBase * notifBase)
    : base(notifBase), type(CONTAINER), operation(UNSPECIFIED), previous(nullptr), index(-1),
      groupChild(nullptr), groupPrevChild(nullptr)
{
}
