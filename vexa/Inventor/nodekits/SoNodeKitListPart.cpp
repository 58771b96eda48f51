/*
 * Keeps a list's items in a group held by the containerNode field, and keeps that same group as
 * the one hidden child, so traversal runs from this node through the container to the items.
 * adoptContainer brings field and hidden child back into line after construction, a change of
 * container type, reading and copying. The item methods check the item where one is given, hand
 * the work to the container and refresh its default mark when the number of items may have
 * changed. Types are stored by name and resolved at each use.
 */
#include <Inventor/nodekits/SoNodeKitListPart.h>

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
#include <Inventor/errors/SoDebugError.h>
#include <Inventor/misc/SoChildList.h>
#include <Inventor/nodekits/SoBaseKit.h>
#include <Inventor/nodes/SoGroup.h>

SO_NODE_SOURCE(SoNodeKitListPart)

void
SoNodeKitListPart::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoNodeKitListPart, SoNode, "Node");
}

SoNodeKitListPart::SoNodeKitListPart() : children(new SoChildList(this)), typesLocked(FALSE)
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoNodeKitListPart);
  SO_NODE_ADD_FIELD(containerTypeName, (SoGroup::getClassTypeId().getName()));
  SO_NODE_ADD_EMPTY_MFIELD(childTypeNames);
  SO_NODE_ADD_FIELD(containerNode, (nullptr));
  // The field is still null here, so this makes an empty container of the default type; it needs
  // the fields and the child list set up above.
  adoptContainer();
}

SoNodeKitListPart::~SoNodeKitListPart()
{
  delete children;
}

SoGroup *
SoNodeKitListPart::getContainerNode() const
{
  SoNode * node = containerNode.getValue();
  // A null node or one that is no group gives NULL, which the callers have to test for.
  return node && node->isOfType(SoGroup::getClassTypeId()) ? static_cast<SoGroup *>(node) : nullptr;
}

void
SoNodeKitListPart::adoptContainer()
{
  const SoType wanted = getContainerType();
  SoGroup * container = getContainerNode();
  // A container of a subtype of the wanted type fits too and is kept.
  if (!container || !container->isOfType(wanted)) {
    SoGroup * fresh = static_cast<SoGroup *>(wanted.createInstance());
    fresh->ref();
    // The items are added to the new group before setValue lets go of the old one, so they never
    // lose their last reference. With three items in a Group and Switch wanted, the new Switch
    // gets the same three nodes in the same order.
    for (int i = 0; container && i < container->getNumChildren(); ++i) fresh->addChild(container->getChild(i));
    containerNode.setValue(fresh);
    // The field now holds its own reference; the one taken above only kept the group alive until
    // then.
    fresh->unrefNoDelete();
    container = fresh;
  }
  // Left alone when the hidden child already is the container, so that the child list does not
  // change without need.
  if (children->getLength() != 1 || (*children)[0] != container) {
    children->truncate(0);
    children->append(container);
  }
  // Comes last, because setting containerNode above clears the mark.
  updateContainerMark();
}

void
SoNodeKitListPart::updateContainerMark()
{
  // Adding or removing items changes the container and not this field, so the mark has to be
  // refreshed by hand after each such change.
  containerNode.setDefault(getNumChildren() == 0);
}

SoType
SoNodeKitListPart::getContainerType() const
{
  const SoType type = SoType::fromName(containerTypeName.getValue());
  // An unknown name, a type that is no group and an abstract type all fall back to SoGroup, so
  // adoptContainer can always create an instance of the answer.
  if (type.isBad() || !type.isDerivedFrom(SoGroup::getClassTypeId()) || !type.canCreateInstance())
    return SoGroup::getClassTypeId();
  return type;
}

void
SoNodeKitListPart::setContainerType(SoType newContainerType)
{
  if (typesLocked) {
    SoDebugError::post("SoNodeKitListPart::setContainerType", "the types of this list are locked");
    return;
  }
  if (newContainerType.isBad() || !newContainerType.isDerivedFrom(SoGroup::getClassTypeId()) ||
      !newContainerType.canCreateInstance()) {
    SoDebugError::post("SoNodeKitListPart::setContainerType", "%s is no group type that can be made",
                       newContainerType.isBad() ? "the bad type" : newContainerType.getName().getString());
    return;
  }
  if (newContainerType == getContainerType()) return;
  // The name is set first, since adoptContainer reads the wanted type from it.
  containerTypeName.setValue(newContainerType.getName());
  adoptContainer();
}

const SoTypeList &
SoNodeKitListPart::getChildTypes() const
{
  // The list is a cache rebuilt from the names on every call, so the reference returned shows new
  // contents after the next call. Names that match no type are left out.
  childTypes.truncate(0);
  for (int i = 0; i < childTypeNames.getNum(); ++i) {
    const SoType type = SoType::fromName(childTypeNames[i]);
    if (!type.isBad()) childTypes.append(type);
  }
  return childTypes;
}

void
SoNodeKitListPart::addChildType(SoType typeToAdd)
{
  if (typesLocked) {
    SoDebugError::post("SoNodeKitListPart::addChildType", "the types of this list are locked");
    return;
  }
  if (typeToAdd.isBad() || !typeToAdd.isDerivedFrom(SoNode::getClassTypeId())) {
    SoDebugError::post("SoNodeKitListPart::addChildType", "only node types can be list items");
    return;
  }
  // A type already listed is not added twice.
  if (getChildTypes().find(typeToAdd) >= 0) return;
  // Writing at the index one past the end appends: with two names, index 2 is set and the field
  // grows to three.
  childTypeNames.set1Value(childTypeNames.getNum(), typeToAdd.getName());
}

void
SoNodeKitListPart::setChildTypes(const SoTypeList & types)
{
  if (typesLocked) {
    SoDebugError::post("SoNodeKitListPart::setChildTypes", "the types of this list are locked");
    return;
  }
  childTypeNames.setNum(0);
  for (int i = 0; i < types.getLength(); ++i) addChildType(types[i]);
}

SbBool
SoNodeKitListPart::isTypePermitted(SoType typeToCheck) const
{
  const SoTypeList & types = getChildTypes();
  if (types.getLength() == 0) return TRUE;
  for (int i = 0; i < types.getLength(); ++i)
    if (typeToCheck.isDerivedFrom(types[i])) return TRUE;
  return FALSE;
}

SbBool
SoNodeKitListPart::isChildPermitted(const SoNode * child) const
{
  return child && isTypePermitted(child->getTypeId());
}

void
SoNodeKitListPart::containerSet(const char * fieldDataString)
{
  SoGroup * container = getContainerNode();
  if (container) container->set(fieldDataString);
}

void
SoNodeKitListPart::lockTypes()
{
  // No method here unlocks the types again. The lock is no field, so it is neither written nor
  // read; copyContents carries it over to copies.
  typesLocked = TRUE;
}

// -- items -----------------------------------------------------------------

SbBool
SoNodeKitListPart::checkItem(const char * method, const SoNode * child) const
{
  if (!child) {
    SoDebugError::post(method, "a NULL item is refused");
    return FALSE;
  }
  if (!isChildPermitted(child)) {
    SoDebugError::post(method, "a %s is not permitted in this list", child->getTypeId().getName().getString());
    return FALSE;
  }
  // TRUE also promises a container, which is why the callers use getContainerNode() without
  // testing it. A missing container is refused without an error message.
  return getContainerNode() != nullptr;
}

void
SoNodeKitListPart::addChild(SoNode * child)
{
  if (!checkItem("SoNodeKitListPart::addChild", child)) return;
  getContainerNode()->addChild(child);
  updateContainerMark();
}

void
SoNodeKitListPart::insertChild(SoNode * child, int childIndex)
{
  if (!checkItem("SoNodeKitListPart::insertChild", child)) return;
  getContainerNode()->insertChild(child, childIndex);
  updateContainerMark();
}

SoNode *
SoNodeKitListPart::getChild(int index) const
{
  const SoGroup * container = getContainerNode();
  return container ? container->getChild(index) : nullptr;
}

int
SoNodeKitListPart::findChild(SoNode * child) const
{
  const SoGroup * container = getContainerNode();
  return container ? container->findChild(child) : -1;
}

int
SoNodeKitListPart::getNumChildren() const
{
  const SoGroup * container = getContainerNode();
  return container ? container->getNumChildren() : 0;
}

void
SoNodeKitListPart::removeChild(int index)
{
  SoGroup * container = getContainerNode();
  if (!container) return;
  container->removeChild(index);
  updateContainerMark();
}

void
SoNodeKitListPart::removeChild(SoNode * child)
{
  SoGroup * container = getContainerNode();
  if (!container) return;
  container->removeChild(child);
  updateContainerMark();
}

void
SoNodeKitListPart::replaceChild(int index, SoNode * newChild)
{
  if (!checkItem("SoNodeKitListPart::replaceChild", newChild)) return;
  // The number of items stays the same, so the default mark needs no refresh.
  getContainerNode()->replaceChild(index, newChild);
}

void
SoNodeKitListPart::replaceChild(SoNode * oldChild, SoNode * newChild)
{
  if (!checkItem("SoNodeKitListPart::replaceChild", newChild)) return;
  getContainerNode()->replaceChild(oldChild, newChild);
}

// -- traversal, reading, copying ---------------------------------------------

SbBool
SoNodeKitListPart::affectsState() const
{
  const SoGroup * container = getContainerNode();
  // The container decides: a Separator keeps its items' state changes to itself, while a plain
  // Group lets them through to what follows.
  return container ? container->affectsState() : FALSE;
}

SoChildList *
SoNodeKitListPart::getChildren() const
{
  return children;
}

void
SoNodeKitListPart::doAction(SoAction * action)
{
  // The path code of the action decides whether the container is traversed whole or only along the
  // path.
  children->traverseByPathCode(action);
}

void
SoNodeKitListPart::callback(SoCallbackAction * action)
{
  doAction(action);
}

void
SoNodeKitListPart::GLRender(SoGLRenderAction * action)
{
  doAction(action);
}

void
SoNodeKitListPart::getBoundingBox(SoGetBoundingBoxAction * action)
{
  doAction(action);
}

void
SoNodeKitListPart::getMatrix(SoGetMatrixAction * action)
{
  const SoAction::PathCode code = action->getCurPathCode();
  // Only items on the path or before it can add to its matrix; below the end of the path, or
  // without one, there is nothing to gather.
  if (code == SoAction::IN_PATH || code == SoAction::OFF_PATH) doAction(action);
}

void
SoNodeKitListPart::handleEvent(SoHandleEventAction * action)
{
  doAction(action);
}

void
SoNodeKitListPart::pick(SoPickAction * action)
{
  doAction(action);
}

void
SoNodeKitListPart::search(SoSearchAction * action)
{
  SoNode::search(action);
  // The list node itself is tried first; when that ends the search, the items are not entered.
  if (action->isFound()) return;
  if (action->isSearchingAll() || SoBaseKit::isSearchingChildren()) doAction(action);
}

void
SoNodeKitListPart::getPrimitiveCount(SoGetPrimitiveCountAction * action)
{
  doAction(action);
}

void
SoNodeKitListPart::audioRender(SoAudioRenderAction * action)
{
  doAction(action);
}

SbBool
SoNodeKitListPart::readInstance(SoInput * in, unsigned short flags)
{
  const SbBool ok = inherited::readInstance(in, flags);
  // Items read of types the list does not permit are dropped.
  SoGroup * container = getContainerNode();
  // Runs from the last item to the first, so a removal moves only items already checked: dropping
  // index 2 of four moves the old item 3 to 2, and the loop goes on with 1.
  for (int i = container ? container->getNumChildren() - 1 : -1; i >= 0; --i) {
    if (isChildPermitted(container->getChild(i))) continue;
    SbString where;
    in->getLocationString(where);
    SoDebugError::post("SoNodeKitListPart::readInstance", "a %s is not permitted in this list; dropped %s",
                       container->getChild(i)->getTypeId().getName().getString(), where.getString());
    // Follows the message, which still needs the item for its type name. The container is changed
    // directly, so the mark is left to adoptContainer below.
    container->removeChild(i);
  }
  // Reading may have put another container in the field or changed its type name. This runs even
  // when reading failed, so the hidden child still matches the field.
  adoptContainer();
  return ok;
}

void
SoNodeKitListPart::copyContents(const SoFieldContainer * from, SbBool copyConnections)
{
  inherited::copyContents(from, copyConnections);
  // The inherited copy covers only fields, so the lock is copied by hand; the cast relies on from
  // being a list part too.
  typesLocked = static_cast<const SoNodeKitListPart *>(from)->typesLocked;
  // Until this call the hidden child is still the container made by the constructor, not the
  // copied one.
  adoptContainer();
}
