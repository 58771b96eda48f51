/*
 * Keeps the child list of a VRML97 group and its children field equal, whichever side is changed.
 * The child methods let SoGroup do the change and then copy the list to the field; notify and
 * copyContents go the other way. The mirroring flag stops one copy from setting off the other.
 * Traversal is wrapped in a push and pop, so nothing set inside gets out.
 */
#include <Inventor/VRMLnodes/SoVRMLParent.h>

#include <Inventor/actions/SoGetMatrixAction.h>
#include <Inventor/actions/SoWriteAction.h>
#include <Inventor/misc/SoChildList.h>
#include <Inventor/misc/SoNotList.h>
#include <Inventor/misc/SoState.h>

#include <vector>

SO_NODE_ABSTRACT_SOURCE(SoVRMLParent)

namespace {

// Holds a flag up while one side of the mirror writes the other.
class Mirroring {
public:
  explicit Mirroring(SbBool & f) : flag(f) { flag = TRUE; }
  // Lowers the flag however the scope is left. It does not restore an earlier value, so guards
  // must not nest; both copies return first if the flag is up.
  ~Mirroring() { flag = FALSE; }
  Mirroring(const Mirroring &) = delete;
  Mirroring & operator=(const Mirroring &) = delete;

private:
  SbBool & flag;
};

} // namespace

void
SoVRMLParent::initClass()
{
  SO_NODE_INTERNAL_INIT_ABSTRACT_CLASS(SoVRMLParent, SoGroup, "Group");
}

SoVRMLParent::SoVRMLParent()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoVRMLParent);
}

SoVRMLParent::~SoVRMLParent() = default;

void
SoVRMLParent::setChildrenField(SoMFNode * field)
{
  // Not owned: a field of the subclass, as in SoVRMLLOD. Until it is set, nothing is mirrored.
  childrenField = field;
}

SbBool
SoVRMLParent::mirrorsEqual() const
{
  const int n = childrenField->getNum();
  int child = 0;
  for (int i = 0; i < n; ++i) {
    // Nulls in the field have no child: a field of A, NULL, B equals the children A, B.
    if (!(*childrenField)[i]) continue;
    if (child >= children->getLength() || (*children)[child] != (*childrenField)[i]) return FALSE;
    ++child;
  }
  return child == children->getLength();
}

void
SoVRMLParent::childrenToField()
{
  if (!childrenField || mirroring || mirrorsEqual()) return;
  Mirroring guard(mirroring);
  // Collected before the field is emptied; the child list still holds the nodes meanwhile.
  std::vector<const SoNode *> nodes;
  for (int i = 0; i < children->getLength(); ++i) nodes.push_back((*children)[i]);
  childrenField->setNum(0);
  if (!nodes.empty()) childrenField->setValues(0, static_cast<int>(nodes.size()), nodes.data());
}

// A change inside a child notifies through the field too: only a field
// that holds other nodes rebuilds the list, which keeps paths through it.
void
SoVRMLParent::fieldToChildren()
{
  if (!childrenField || mirroring || mirrorsEqual()) return;
  Mirroring guard(mirroring);
  children->truncate(0);
  for (int i = 0; i < childrenField->getNum(); ++i)
    if ((*childrenField)[i]) children->append((*childrenField)[i]);
}

void
SoVRMLParent::notify(SoNotList * list)
{
  if (childrenField && list->getLastField() == childrenField) fieldToChildren();
  inherited::notify(list);
}

void
SoVRMLParent::addChild(SoNode * child)
{
  // The list has to change first, as childrenToField copies it whole; the other child methods keep
  // this order too.
  inherited::addChild(child);
  childrenToField();
}

void
SoVRMLParent::insertChild(SoNode * child, int newChildIndex)
{
  inherited::insertChild(child, newChildIndex);
  childrenToField();
}

void
SoVRMLParent::removeChild(int index)
{
  inherited::removeChild(index);
  childrenToField();
}

void
SoVRMLParent::removeChild(SoNode * child)
{
  inherited::removeChild(child);
  childrenToField();
}

void
SoVRMLParent::removeAllChildren()
{
  inherited::removeAllChildren();
  childrenToField();
}

void
SoVRMLParent::replaceChild(int index, SoNode * newChild)
{
  inherited::replaceChild(index, newChild);
  childrenToField();
}

void
SoVRMLParent::replaceChild(SoNode * oldChild, SoNode * newChild)
{
  inherited::replaceChild(oldChild, newChild);
  childrenToField();
}

SbBool
SoVRMLParent::affectsState() const
{
  // Holds because doAction pops what its children pushed onto the state.
  return FALSE;
}

void
SoVRMLParent::doAction(SoAction * action)
{
  SoState * state = action->getState();
  state->push();
  traverseChildren(action);
  state->pop();
}

void
SoVRMLParent::traverseChildren(SoAction * action)
{
  inherited::doAction(action);
}

void
SoVRMLParent::getMatrix(SoGetMatrixAction * action)
{
  // Off the path the group is passed over, as its transforms do not reach what follows it.
  if (action->getCurPathCode() == SoAction::IN_PATH) doAction(action);
}

void
SoVRMLParent::write(SoWriteAction * action)
{
  // The children are written as the value of their field, so SoGroup's own writing of them is left
  // out.
  if (action->beginNode(this)) action->endNode(this);
}

void
SoVRMLParent::copyContents(const SoFieldContainer * from, SbBool copyConnections)
{
  // The field copy brings the children with it.
  SoNode::copyContents(from, copyConnections);
  // SoGroup's copy is bypassed, so the list is filled from the copied field here.
  fieldToChildren();
}
