#include <lorvex/actions/SoTweakAction.h>

#include <Inventor/SbName.h>
#include <Inventor/misc/SoChildList.h>
#include <Inventor/nodes/SoGroup.h>

#include <cassert>

class SoTweakActionP {
public:
  explicit SoTweakActionP(SoTweakAction * owner) : owner(owner) {}

  void visit(SoNode * node);

  SbBool clearNodeNames = FALSE;

private:
  void tweakNode(SoNode * node);

  SoTweakAction * owner;
};

SO_ACTION_SOURCE(SoTweakAction)

void
SoTweakAction::initClass()
{
  SO_ACTION_INIT_CLASS(SoTweakAction, SoAction);
  SO_ACTION_ADD_METHOD(SoNode, &SoTweakAction::visitS);
}

SoTweakAction::SoTweakAction() : pimpl(new SoTweakActionP(this))
{
  SO_ACTION_CONSTRUCTOR(SoTweakAction);
}

SoTweakAction::~SoTweakAction()
{
  delete pimpl;
}

void
SoTweakAction::setClearNodeNames(const SbBool clear)
{
  pimpl->clearNodeNames = clear;
}

SbBool
SoTweakAction::getClearNodeNames() const
{
  return pimpl->clearNodeNames;
}

void
SoTweakAction::beginTraversal(SoNode * node)
{
  traverse(node);
}

void
SoTweakAction::visitS(SoAction * action, SoNode * node)
{
  assert(action);
  static_cast<SoTweakAction *>(action)->pimpl->visit(node);
}

// Every child of a group is visited, whatever a switch selects; the insides
// of other nodes (nodekit parts, file contents) are left alone.
void
SoTweakActionP::visit(SoNode * node)
{
  assert(node && node->getTypeId() != SoType::badType());
  tweakNode(node);
  if (!node->isOfType(SoGroup::getClassTypeId())) return;
  SoChildList * children = node->getChildren();
  if (children && children->getLength() > 0) children->traverse(owner);
}

void
SoTweakActionP::tweakNode(SoNode * node)
{
  if (clearNodeNames) node->setName(SbName(""));
}
