/*
 * Collects the methods an action class adds per node type and flattens them into a table indexed
 * by action-method index. addMethod only records a method and bumps a shared counter; setUp
 * compares that counter and the number of node indices with those of its last build, and resolves
 * each node type again if either differs. Lookups read the table alone, so setUp has to come
 * first.
 */
#include <Inventor/actions/SoActionMethodList.h>

#include <Inventor/SoTypeList.h>
#include <Inventor/errors/SoDebugError.h>
#include <Inventor/nodes/SoNode.h>

namespace {

// Counts every method added anywhere: a child list must rebuild when its
// parent gains a method.
unsigned int methodChanges = 0;

} // namespace

// The -1 matches no count of types, so the first setUp builds the table.
SoActionMethodList::SoActionMethodList(SoActionMethodList * parentList)
    : parent(parentList), builtForTypes(-1), builtForChanges(0)
{
}

void
SoActionMethodList::addMethod(const SoType nodeType, const SoActionMethod method)
{
  if (!nodeType.isDerivedFrom(SoNode::getClassTypeId())) {
    SoDebugError::post("SoActionMethodList::addMethod", "%s is not a node type",
                       nodeType.getName().getString());
    return;
  }
  const size_t index = SoNode::getActionMethodIndex(nodeType);
  if (added.size() <= index) added.resize(index + 1, nullptr);
  added[index] = method;
  ++methodChanges;
}

SoActionMethod
SoActionMethodList::findAdded(const SoType nodeType) const
{
  const size_t index = SoNode::getActionMethodIndex(nodeType);
  for (const SoActionMethodList * list = this; list; list = list->parent)
    if (index < list->added.size() && list->added[index]) return list->added[index];
  return nullptr;
}

SoActionMethod
SoActionMethodList::resolve(SoType nodeType) const
{
  // Types form the outer loop, lists the inner one: a parent action's method for the exact type
  // wins over this action's own method for an ancestor type.
  for (; !nodeType.isBad(); nodeType = nodeType.getParent()) {
    const SoActionMethod method = findAdded(nodeType);
    if (method) return method;
  }
  return nullptr;
}

void
SoActionMethodList::setUp()
{
  const int types = SoNode::getNextActionMethodIndex();
  if (builtForTypes == types && builtForChanges == methodChanges) return;
  table.assign(static_cast<size_t>(types), nullptr);
  SoTypeList nodeTypes;
  SoType::getAllDerivedFrom(SoNode::getClassTypeId(), nodeTypes);
  for (int i = 0; i < nodeTypes.getLength(); ++i) {
    const size_t index = SoNode::getActionMethodIndex(nodeTypes[i]);
    if (index < table.size()) table[index] = resolve(nodeTypes[i]);
  }
  builtForTypes = types;
  builtForChanges = methodChanges;
}

SoActionMethod
SoActionMethodList::operator[](const int index) const
{
  if (index < 0 || index >= static_cast<int>(table.size())) return nullptr;
  return table[static_cast<size_t>(index)];
}
