/*
 * Keeps a node's hidden children and its proxy in step with the node's fields. The children are
 * compared with the fields on notification and rebuilt if they differ; the proxy is refreshed
 * lazily, by comparing node ids when an action is about to use it.
 */
#include <Inventor/VRMLnodes/SoVRMLNodeParts.h>

#include <Inventor/SoPath.h>
#include <Inventor/actions/SoSearchAction.h>
#include <Inventor/fields/SoFieldData.h>
#include <Inventor/fields/SoMFNode.h>
#include <Inventor/fields/SoSFNode.h>
#include <Inventor/misc/SoChildList.h>
#include <Inventor/nodes/SoNode.h>

#include <vector>

namespace {

std::vector<SoNode *>
nodesOfFields(const SoNode * owner)
{
  std::vector<SoNode *> nodes;
  const SoFieldData * data = owner->getFieldData();
  for (int i = 0; data && i < data->getNumFields(); ++i) {
    const SoField * field = data->getField(owner, i);
    if (field->isOfType(SoSFNode::getClassTypeId())) {
      SoNode * node = static_cast<const SoSFNode *>(field)->getValue();
      // Null entries are skipped, so a child's index need not be its field's: a null field
      // followed by a set one gives that node index 0.
      if (node) nodes.push_back(node);
    } else if (field->isOfType(SoMFNode::getClassTypeId())) {
      const SoMFNode * list = static_cast<const SoMFNode *>(field);
      for (int j = 0; j < list->getNum(); ++j)
        if ((*list)[j]) nodes.push_back((*list)[j]);
    }
  }
  return nodes;
}

} // namespace

SoVRMLNodeParts::SoVRMLNodeParts(SoNode * node) : owner(node), children(new SoChildList(node)) {}

SoVRMLNodeParts::~SoVRMLNodeParts()
{
  delete children;
  if (proxy) proxy->unref();
}

void
SoVRMLNodeParts::updateChildren()
{
  const std::vector<SoNode *> nodes = nodesOfFields(owner);
  SbBool same = static_cast<int>(nodes.size()) == children->getLength();
  for (size_t i = 0; same && i < nodes.size(); ++i) same = (*children)[static_cast<int>(i)] == nodes[i];
  // A change inside a child arrives here too; leaving an equal list alone keeps the paths through
  // it.
  if (same || updating) return;
  // The list notifies the owner, which comes back here meanwhile.
  updating = TRUE;
  children->truncate(0);
  for (SoNode * node : nodes) children->append(node);
  updating = FALSE;
}

void
SoVRMLNodeParts::traverseChildren(SoAction * action)
{
  children->traverseByPathCode(action);
}

void
SoVRMLNodeParts::search(SoSearchAction * action)
{
  if (action->isSought(owner)) action->addPath(action->getCurPath()->copy());
  if (!action->isFound() && action->isSearchingAll()) traverseChildren(action);
}

void
SoVRMLNodeParts::setProxy(SoNode * node)
{
  // The new node is referenced before the old is released, so setting the same proxy again cannot
  // free it.
  if (node) node->ref();
  if (proxy) proxy->unref();
  proxy = node;
  proxySynced = FALSE;
}

SbBool
SoVRMLNodeParts::isProxyStale()
{
  // The id moves on with each notification of the owner; the flag covers a new proxy, which needs
  // its fields although the owner's id may be unchanged.
  if (proxySynced && syncedId == owner->getNodeId()) return FALSE;
  proxySynced = TRUE;
  syncedId = owner->getNodeId();
  return TRUE;
}
