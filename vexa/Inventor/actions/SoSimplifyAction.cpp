/*
 * Registers the class as a child of SoAction, adding no methods or elements itself.
 */
#include <Inventor/actions/SoSimplifyAction.h>


SO_ACTION_SOURCE(SoSimplifyAction)

void
SoSimplifyAction::initClass()
{
  SO_ACTION_INTERNAL_INIT_CLASS(SoSimplifyAction, SoAction);
}

SoSimplifyAction::SoSimplifyAction()
{
  SO_ACTION_CONSTRUCTOR(SoSimplifyAction);
}

SoSimplifyAction::~SoSimplifyAction() = default;
