#include <lorvex/actions/SoGenerateSceneGraphAction.h>

#include <Inventor/SbString.h>
#include <Inventor/SoDB.h>
#include <Inventor/SoInput.h>
#include <Inventor/SoPath.h>
#include <Inventor/actions/SoSearchAction.h>
#include <Inventor/misc/SoChildList.h>
#include <Inventor/nodes/SoAsciiText.h>
#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoGroup.h>
#include <Inventor/nodes/SoMaterial.h>
#include <Inventor/nodes/SoScale.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoTexture2.h>
#include <Inventor/nodes/SoTranslation.h>
#include <lorvex/actions/SoTweakAction.h>

#include <cassert>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// The item library, read at the first lookup that finds the file and kept
// for the life of the process.
SoSeparator * itemLibrary = nullptr;

// One visited node occurrence and the horizontal extent of its subtree, in
// diagram units: subtreeWidth between the centres of its outermost leaves,
// barWidth between the centres of its first and last child, and
// firstChildOffset from the subtree's left edge to the first child's centre.
struct SceneGraphRecord {
  explicit SceneGraphRecord(SoNode * node) : node(node) {}

  void layout();
  // The distance from the subtree's left edge to the node's centre.
  float centre() const { return firstChildOffset + barWidth / 2.0f; }
  // The distance from the node's centre to the subtree's right edge.
  float rightOfCentre() const { return subtreeWidth - centre(); }

  float subtreeWidth = 0.0f;
  float barWidth = 0.0f;
  float firstChildOffset = 0.0f;
  bool computed = false;
  SceneGraphRecord * parent = nullptr;
  std::vector<std::unique_ptr<SceneGraphRecord>> children;
  SoNode * node;
};

void
SceneGraphRecord::layout()
{
  if (computed) return;
  computed = true;
  if (children.empty()) return;
  for (auto & child : children) child->layout();
  subtreeWidth = float(children.size() - 1);
  for (auto & child : children) subtreeWidth += child->subtreeWidth;
  const SceneGraphRecord & first = *children.front();
  const SceneGraphRecord & last = *children.back();
  firstChildOffset = first.centre();
  barWidth = subtreeWidth - firstChildOffset - last.rightOfCentre();
}

SoTranslation *
translation(float x, float y)
{
  SoTranslation * node = new SoTranslation;
  node->translation.setValue(x, y, 0.0f);
  return node;
}

SoMaterial *
stalkMaterial()
{
  SoMaterial * material = new SoMaterial;
  material->diffuseColor.setValue(0.0f, 0.0f, 0.0f);
  material->emissiveColor.setValue(0.8f, 0.8f, 0.0f);
  return material;
}

// A thin box of the stalk's colour, moved by (x, y) from where it stands.
SoSeparator *
post(float x, float y, float width, float height)
{
  SoSeparator * sep = new SoSeparator;
  sep->addChild(translation(x, y));
  sep->addChild(new SoTexture2);
  sep->addChild(stalkMaterial());
  SoCube * cube = new SoCube;
  cube->width = width;
  cube->height = height;
  cube->depth = 0.04f;
  sep->addChild(cube);
  return sep;
}

} // namespace

class SoGenerateSceneGraphActionP {
public:
  explicit SoGenerateSceneGraphActionP(SoGenerateSceneGraphAction * master) : master(master) {}
  ~SoGenerateSceneGraphActionP() { reset(); }

  void reset();
  void visit(SoNode * node);
  void finishTraversal();
  void buildGraph();

  SbBool nodeNames = TRUE;
  SbBool nodeTypes = TRUE;
  SbBool dropTypeIfName = FALSE;
  SoSeparator * graph = nullptr;
  std::unique_ptr<SceneGraphRecord> root;
  SceneGraphRecord * current = nullptr;
  std::vector<SceneGraphRecord *> stack;
  SoSearchAction search;
  SoGenerateSceneGraphAction * master;

private:
  SoSeparator * buildSubgraph(const SceneGraphRecord & record);
  SoSeparator * makeLabel(const SoNode * node) const;
  static SoSeparator * makeStalk();
  static SoSeparator * makeBar(float width);
  SoNode * findItem(const SbName & name);
  SoNode * findNamed(const SbName & name);
  static SbBool loadItemLibrary();
  static void appendItem(SoGroup * group, SoNode * item);

  // The record of the node the traversal began with, until it becomes the
  // root record; a leaf or an empty group never does.
  std::unique_ptr<SceneGraphRecord> top;
};

SO_ACTION_SOURCE(SoGenerateSceneGraphAction)

void
SoGenerateSceneGraphAction::initClass()
{
  SO_ACTION_INIT_CLASS(SoGenerateSceneGraphAction, SoAction);
  SO_ACTION_ADD_METHOD(SoNode, &SoGenerateSceneGraphAction::visitS);
}

SoGenerateSceneGraphAction::SoGenerateSceneGraphAction() : pimpl(new SoGenerateSceneGraphActionP(this))
{
  SO_ACTION_CONSTRUCTOR(SoGenerateSceneGraphAction);
}

SoGenerateSceneGraphAction::~SoGenerateSceneGraphAction()
{
  delete pimpl;
}

void
SoGenerateSceneGraphAction::setNodeNamesEnabled(const SbBool enable)
{
  pimpl->nodeNames = enable;
}

SbBool
SoGenerateSceneGraphAction::isNodeNamesEnabled() const
{
  return pimpl->nodeNames;
}

void
SoGenerateSceneGraphAction::setNodeTypesEnabled(const SbBool enable)
{
  pimpl->nodeTypes = enable;
}

SbBool
SoGenerateSceneGraphAction::isNodeTypesEnabled() const
{
  return pimpl->nodeTypes;
}

void
SoGenerateSceneGraphAction::setDropTypeIfNameEnabled(const SbBool enable)
{
  pimpl->dropTypeIfName = enable;
}

SbBool
SoGenerateSceneGraphAction::isDropTypeIfNameEnabled() const
{
  return pimpl->dropTypeIfName;
}

SoSeparator *
SoGenerateSceneGraphAction::getGraph() const
{
  return pimpl->graph;
}

void
SoGenerateSceneGraphAction::beginTraversal(SoNode * node)
{
  pimpl->reset();
  traverse(node);
  pimpl->finishTraversal();
  pimpl->buildGraph();
}

void
SoGenerateSceneGraphAction::visitS(SoAction * action, SoNode * node)
{
  assert(action && action->isOfType(SoGenerateSceneGraphAction::getClassTypeId()));
  static_cast<SoGenerateSceneGraphAction *>(action)->pimpl->visit(node);
}

void
SoGenerateSceneGraphActionP::reset()
{
  if (graph) graph->unref();
  graph = nullptr;
  root.reset();
  top.reset();
  current = nullptr;
  stack.clear();
}

// Every child of a group is visited, whatever a switch selects; the record
// of a group is popped after all of its descendants, so the last one popped
// is the record of the node the action was applied to.
void
SoGenerateSceneGraphActionP::visit(SoNode * node)
{
  assert(node && node->getTypeId() != SoType::badType());
  auto record = std::make_unique<SceneGraphRecord>(node);
  current = record.get();
  if (stack.empty()) {
    top = std::move(record);
  } else {
    current->parent = stack.back();
    stack.back()->children.push_back(std::move(record));
  }

  SoChildList * children = node->isOfType(SoGroup::getClassTypeId()) ? node->getChildren() : nullptr;
  if (children && children->getLength() > 0) {
    assert(current);
    stack.push_back(current);
    current = nullptr;
    children->traverse(master);
    assert(!stack.empty());
    SceneGraphRecord * popped = stack.back();
    stack.pop_back();
    if (stack.empty()) root = std::move(top);
    popped->layout();
  }
  current = nullptr;
}

void
SoGenerateSceneGraphActionP::finishTraversal()
{
  top.reset();
}

void
SoGenerateSceneGraphActionP::buildGraph()
{
  if (!root) return;
  graph = new SoSeparator;
  graph->ref();
  appendItem(graph, findItem("SceneGraphHeader"));
  graph->addChild(buildSubgraph(*root));
  SoTweakAction tweak;
  tweak.setClearNodeNames(TRUE);
  tweak.apply(graph);
}

SoSeparator *
SoGenerateSceneGraphActionP::buildSubgraph(const SceneGraphRecord & record)
{
  assert(record.node);
  SoSeparator * sep = new SoSeparator;
  appendItem(sep, findItem(record.node->getTypeId().getName()));
  if (nodeNames || nodeTypes) sep->addChild(makeLabel(record.node));
  if (record.children.empty()) return sep;

  sep->addChild(makeStalk());
  sep->addChild(translation(-record.barWidth / 2.0f, -1.0f));
  sep->addChild(makeBar(record.barWidth));
  for (size_t i = 0; i < record.children.size(); ++i) {
    const SceneGraphRecord & child = *record.children[i];
    sep->addChild(buildSubgraph(child));
    appendItem(sep, findItem("NodeStalk"));
    if (i + 1 == record.children.size()) break;
    const SceneGraphRecord & next = *record.children[i + 1];
    sep->addChild(translation(child.rightOfCentre() + 1.0f + next.centre(), 0.0f));
  }
  return sep;
}

// The name and the type name in small text to the right of the item.
SoSeparator *
SoGenerateSceneGraphActionP::makeLabel(const SoNode * node) const
{
  const SbBool named = nodeNames && node->getName().getLength() > 0;
  SoAsciiText * text = new SoAsciiText;
  SoTranslation * move;
  if (named && nodeTypes && !dropTypeIfName) {
    move = translation(0.25f, 0.02f);
    text->string.set1Value(0, SbString().sprintf("%s", node->getName().getString()));
    text->string.set1Value(1, SbString().sprintf("%s", node->getTypeId().getName().getString()));
  } else if (named) {
    move = translation(0.25f, -0.03f);
    text->string.set1Value(0, SbString().sprintf("%s", node->getName().getString()));
  } else {
    move = translation(0.25f, 0.07f);
    if (nodeTypes) text->string.set1Value(1, SbString().sprintf("%s", node->getTypeId().getName().getString()));
  }
  SoSeparator * label = new SoSeparator;
  label->addChild(move);
  SoScale * scale = new SoScale;
  scale->scaleFactor.setValue(0.01f, 0.01f, 0.01f);
  label->addChild(scale);
  label->addChild(new SoTexture2);
  SoMaterial * material = new SoMaterial;
  material->emissiveColor.setValue(0.0f, 0.5f, 1.0f);
  label->addChild(material);
  label->addChild(text);
  return label;
}

// A post from 0.2 to 0.5 below the node.
SoSeparator *
SoGenerateSceneGraphActionP::makeStalk()
{
  return post(0.0f, -0.35f, 0.04f, 0.3f);
}

// From the first child, a bar over all the children half a level up.
SoSeparator *
SoGenerateSceneGraphActionP::makeBar(float width)
{
  return post(width / 2.0f, 0.5f, width + 0.04f, 0.04f);
}

// A missing item leaves its place in the diagram empty.
void
SoGenerateSceneGraphActionP::appendItem(SoGroup * group, SoNode * item)
{
  if (item) group->addChild(item);
}

// A copy of the item named like the type, else "<type>Node" for the type
// and each of its ancestors in turn; NULL when there is none.
SoNode *
SoGenerateSceneGraphActionP::findItem(const SbName & name)
{
  if (!itemLibrary && !loadItemLibrary()) return nullptr;
  SoNode * found = findNamed(name);
  for (SoType type = SoType::fromName(name); !found && !type.isBad(); type = type.getParent())
    found = findNamed(SbString().sprintf("%sNode", type.getName().getString()).getString());
  return found ? found->copy(FALSE) : nullptr;
}

SoNode *
SoGenerateSceneGraphActionP::findNamed(const SbName & name)
{
  search.reset();
  search.setName(name);
  search.setInterest(SoSearchAction::FIRST);
  search.apply(itemLibrary);
  SoPath * path = search.getPath();
  return path ? path->getTail() : nullptr;
}

// While no library is held every lookup tries the file again.
SbBool
SoGenerateSceneGraphActionP::loadItemLibrary()
{
  SoInput in;
  if (!in.openFile("SceneGraphItems.iv", FALSE)) {
    std::fprintf(stderr, "unable to open SceneGraphItems.iv\n");
    return FALSE;
  }
  SoSeparator * items = SoDB::readAll(&in);
  if (!items) {
    std::fprintf(stderr, "no scene graph items\n");
    return FALSE;
  }
  itemLibrary = items;
  itemLibrary->ref();
  return TRUE;
}
