#include <Inventor/actions/SoReorganizeAction.h>


SO_ACTION_SOURCE(SoReorganizeAction)

void
SoReorganizeAction::initClass()
{
  SO_ACTION_INTERNAL_INIT_CLASS(SoReorganizeAction, SoSimplifyAction);
}

SoReorganizeAction::SoReorganizeAction()
{
  SO_ACTION_CONSTRUCTOR(SoReorganizeAction);
}

SoReorganizeAction::~SoReorganizeAction() = default;
