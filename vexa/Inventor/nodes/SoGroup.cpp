/*
 * Keeps an ordered child list and forwards almost everything to it. The editing methods check
 * their arguments, post an error and leave the list as it was when a check fails. The actions meet
 * in doAction, which lets the list pick the children to visit by the action's path code; getMatrix
 * and search put a condition in front of it. Reading goes from readInstance to readChildren, and
 * copying and writing also work through the list.
 */
#include <Inventor/nodes/SoGroup.h>

#include <Inventor/SoInput.h>
#include <Inventor/actions/SoAudioRenderAction.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetMatrixAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoHandleEventAction.h>
#include <Inventor/actions/SoPickAction.h>
#include <Inventor/actions/SoSearchAction.h>
#include <Inventor/actions/SoWriteAction.h>
#include <Inventor/errors/SoDebugError.h>
#include <Inventor/fields/SoFieldData.h>
#include <Inventor/misc/SoChildList.h>

SO_NODE_SOURCE(SoGroup)

void
SoGroup::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoGroup, SoNode, "Node");
}

SoGroup::SoGroup() : children(new SoChildList(this))
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoGroup);
}

// The count only sizes the list in advance and adds no children; a negative count is taken as 0.
SoGroup::SoGroup(int nChildren) : children(new SoChildList(this, nChildren > 0 ? nChildren : 0))
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoGroup);
}

SoGroup::~SoGroup()
{
  delete children;
}

void
SoGroup::addChild(SoNode * child)
{
  if (!child) {
    SoDebugError::post("SoGroup::addChild", "a NULL child is not added");
    return;
  }
  children->append(child);
}

void
SoGroup::insertChild(SoNode * child, int newChildIndex)
{
  if (!child) {
    SoDebugError::post("SoGroup::insertChild", "a NULL child is not inserted");
    return;
  }
  // The index may equal the number of children, which appends: with 3 children 0 to 3 are
  // accepted, where getChild and removeChild stop at 2.
  if (newChildIndex < 0 || newChildIndex > getNumChildren()) {
    SoDebugError::post("SoGroup::insertChild", "index %d out of range (0..%d)", newChildIndex,
                       getNumChildren());
    return;
  }
  children->insert(child, newChildIndex);
}

SoNode *
SoGroup::getChild(int index) const
{
  if (index < 0 || index >= getNumChildren()) {
    SoDebugError::post("SoGroup::getChild", "index %d out of range (0..%d)", index, getNumChildren() - 1);
    return nullptr;
  }
  return (*children)[index];
}

int
SoGroup::findChild(const SoNode * child) const
{
  return children->find(child);
}

int
SoGroup::getNumChildren() const
{
  return children->getLength();
}

void
SoGroup::removeChild(int index)
{
  if (index < 0 || index >= getNumChildren()) {
    SoDebugError::post("SoGroup::removeChild", "index %d out of range (0..%d)", index, getNumChildren() - 1);
    return;
  }
  children->remove(index);
}

void
SoGroup::removeChild(SoNode * child)
{
  const int index = findChild(child);
  if (index < 0) {
    SoDebugError::post("SoGroup::removeChild", "the node is not a child");
    return;
  }
  children->remove(index);
}

void
SoGroup::removeAllChildren()
{
  children->truncate(0);
}

void
SoGroup::replaceChild(int index, SoNode * newChild)
{
  if (!newChild) {
    SoDebugError::post("SoGroup::replaceChild", "a NULL child is not put in place");
    return;
  }
  if (index < 0 || index >= getNumChildren()) {
    SoDebugError::post("SoGroup::replaceChild", "index %d out of range (0..%d)", index,
                       getNumChildren() - 1);
    return;
  }
  children->set(index, newChild);
}

void
SoGroup::replaceChild(SoNode * oldChild, SoNode * newChild)
{
  const int index = findChild(oldChild);
  if (index < 0) {
    SoDebugError::post("SoGroup::replaceChild", "the node to replace is not a child");
    return;
  }
  // Goes through the virtual index version, which also rejects a NULL newChild, so a subclass that
  // overrides that one sees this call too.
  replaceChild(index, newChild);
}

SoChildList *
SoGroup::getChildren() const
{
  return children;
}

SbBool
SoGroup::readInstance(SoInput * in, unsigned short)
{
  const SoFieldData * data = getFieldData();
  SbBool notBuiltIn;
  // A class without field data goes straight on to its children. A field that fails to read ends
  // the whole read before any child is read.
  if (data && !data->read(in, this, FALSE, notBuiltIn)) return FALSE;
  return readChildren(in);
}

SbBool
SoGroup::readChildren(SoInput * in)
{
  // Every child consumes input, so the loop ends with the text.
  for (;;) {
    char c;
    // Peeks at the next character: it is put back at once, so the child's reader or the caller
    // finds the input untouched.
    if (!in->read(c)) return TRUE; // the caller reports the missing brace
    in->putBack(c);
    if (c == '}') return TRUE;
    SoBase * child = nullptr;
    // Children added before a failed one stay in the group.
    if (!SoBase::read(in, child, SoNode::getClassTypeId())) return FALSE;
    if (!child) return TRUE;
    // The cast holds because the read was asked for SoNode types. The virtual addChild lets a
    // subclass apply its own rules to children that come from a file.
    addChild(static_cast<SoNode *>(child));
  }
}

void
SoGroup::write(SoWriteAction * action)
{
  // When beginNode declines, neither the children nor the matching endNode may follow.
  if (!action->beginNode(this)) return;
  action->writeChildren(this);
  action->endNode(this);
}

void
SoGroup::copyContents(const SoFieldContainer * from, SbBool copyConnections)
{
  // Children the group already has would otherwise stay in front of the copied ones.
  removeAllChildren();
  inherited::copyContents(from, copyConnections);
  const SoChildList * original = static_cast<const SoGroup *>(from)->getChildren();
  for (int i = 0; i < original->getLength(); ++i) {
    SoNode * child = (*original)[i];
    SoNode * copied = static_cast<SoNode *>(findCopy(child, copyConnections));
    // A child without a copy is shared: original and copy then both hold the same node.
    children->append(copied ? copied : child);
  }
}

// -- traversal -------------------------------------------------------------

void
SoGroup::doAction(SoAction * action)
{
  children->traverseByPathCode(action);
}

void
SoGroup::GLRender(SoGLRenderAction * action)
{
  doAction(action);
}

void
SoGroup::callback(SoCallbackAction * action)
{
  doAction(action);
}

void
SoGroup::getBoundingBox(SoGetBoundingBoxAction * action)
{
  doAction(action);
}

void
SoGroup::getMatrix(SoGetMatrixAction * action)
{
  const SoAction::PathCode code = action->getCurPathCode();
  // With no path, or below the path's tail, the children are not visited and add nothing to the
  // matrix.
  if (code == SoAction::IN_PATH || code == SoAction::OFF_PATH) doAction(action);
}

void
SoGroup::handleEvent(SoHandleEventAction * action)
{
  doAction(action);
}

void
SoGroup::pick(SoPickAction * action)
{
  doAction(action);
}

void
SoGroup::search(SoSearchAction * action)
{
  SoNode::search(action);
  // Once the search is satisfied, by this group or earlier, the children are left alone.
  if (!action->isFound()) doAction(action);
}

void
SoGroup::getPrimitiveCount(SoGetPrimitiveCountAction * action)
{
  doAction(action);
}

void
SoGroup::audioRender(SoAudioRenderAction * action)
{
  doAction(action);
}
