/*
 * Keeps a node's named parts in step with a hidden child list, following a catalog that gives each
 * part's type, parent and right sibling. A part is held twice, as the value of its field and as a
 * child of its container, and placePart() and removePart() change both together. Lookups and
 * changes by name parse one step at a time and hand the rest of a dotted name to the inner kit.
 * Actions run over the child list, while writing, reading and copying go through the part fields
 * and their default flags.
 */
#include <Inventor/nodekits/SoBaseKit.h>

#include <Inventor/SoInput.h>
#include <Inventor/SoNodeKitPath.h>
#include <Inventor/SoPickedPoint.h>
#include <Inventor/SoPickedPointList.h>
#include <Inventor/actions/SoAudioRenderAction.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetMatrixAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoHandleEventAction.h>
#include <Inventor/actions/SoRayPickAction.h>
#include <Inventor/actions/SoSearchAction.h>
#include <Inventor/actions/SoWriteAction.h>
#include <Inventor/details/SoNodeKitDetail.h>
#include <Inventor/errors/SoDebugError.h>
#include <Inventor/fields/SoFieldData.h>
#include <Inventor/misc/SoChildList.h>
#include <Inventor/nodekits/SoKitDefaultMarks.h>
#include <Inventor/nodekits/SoNodeKitListPart.h>
#include <Inventor/nodes/SoGroup.h>

#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// One flag shared by all kits, not one per kit; search() reads it to decide whether to look below
// a kit.
SbBool searchingChildren = FALSE;

// One step of a part name: "name", "name[index]", with what follows the
// first dot.
struct PartStep {
  SbName name;
  // Stays -1 when the name has no brackets, which callers test with index < 0 or index >= 0.
  int index = -1;
  std::string rest;
  SbBool hasRest = FALSE;
};

SbBool
parseIndex(const std::string & text, int & index)
{
  // Nine digits at most keeps the value within a 32-bit int, 999999999 being the largest. Signs
  // and blanks fail the digit test below, so an index is never negative.
  if (text.empty() || text.size() > 9) return FALSE;
  for (const char c : text)
    if (!isdigit(static_cast<unsigned char>(c))) return FALSE;
  index = std::atoi(text.c_str());
  return TRUE;
}

SbBool
parsePartStep(const char * partName, PartStep & step)
{
  const std::string text = partName ? partName : "";
  // Only the first dot splits: "list[2].kit.material" gives name "list", index 2 and rest
  // "kit.material", which the inner kit parses in its turn.
  const size_t dot = text.find('.');
  std::string head = text.substr(0, dot);
  if (dot != std::string::npos) {
    step.rest = text.substr(dot + 1);
    step.hasRest = TRUE;
    // A trailing dot, as in "material.", is refused rather than taken as plain "material".
    if (step.rest.empty()) return FALSE;
  }
  const size_t open = head.find('[');
  if (open != std::string::npos) {
    // For "list[12]" open is 4 and the size 8, so two characters from position 5 are parsed. The
    // test for the closing bracket comes first, so "list[" never reaches the length calculation,
    // which would wrap around.
    if (head.back() != ']' || !parseIndex(head.substr(open + 1, head.size() - open - 2), step.index))
      return FALSE;
    head.erase(open);
  }
  if (head.empty()) return FALSE;
  step.name = SbName(head.c_str());
  return TRUE;
}

SbBool
allFieldsDefault(const SoFieldContainer * container)
{
  const SoFieldData * data = container->getFieldData();
  for (int i = 0; data && i < data->getNumFields(); ++i) {
    const SoField * field = data->getField(container, i);
    // A connected or ignored field counts as changed even when its value is the default, since the
    // connection or the flag would be lost if the part were not written.
    if (!field->isDefault() || field->isConnected() || field->isIgnored()) return FALSE;
  }
  return TRUE;
}

// The text of a part's fields in a set() string: from just after "{" to
// its closing brace, strings and nested braces skipped.
SbBool
findClosingBrace(const std::string & text, size_t open, size_t & close)
{
  // open is the position of the opening brace itself, so depth becomes 1 on the first pass and the
  // brace that brings it back to 0 is the match. In { s "}" } the quoted brace is passed over and
  // close is 8.
  int depth = 0;
  for (size_t i = open; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      for (++i; i < text.size() && text[i] != '"'; ++i)
        if (text[i] == '\\') ++i;
      // A string that is never closed means there is no match, whatever braces it contains.
      if (i >= text.size()) return FALSE;
    } else if (c == '{') {
      ++depth;
    } else if (c == '}' && --depth == 0) {
      close = i;
      return TRUE;
    }
  }
  return FALSE;
}

} // namespace

// -- the part machinery ----------------------------------------------------

class SoBaseKitP {
public:
  explicit SoBaseKitP(SoBaseKit * owner) : kit(owner) {}

  const SoNodekitCatalog * catalog() const { return kit->getNodekitCatalog(); }
  SoSFNode * field(const int partNum) const
  {
    // Number 0 is the kit itself and has no field, so it gives NULL just as a number out of range
    // does. Before createFieldList() has filled the table, every number gives NULL.
    return partNum > 0 && partNum < static_cast<int>(partFields.size()) ? partFields[partNum] : nullptr;
  }
  SoNode * partNode(const int partNum) const
  {
    SoSFNode * f = field(partNum);
    return f ? f->getValue() : nullptr;
  }

  SoNode * makePart(const int partNum);
  // Puts node (not NULL) in the part's place, making missing ancestors.
  SbBool placePart(const int partNum, SoNode * node);
  void removePart(const int partNum);
  // Resolves one step of a part name within the kit: the part's node, or
  // the list item the index names.
  SoNode * resolveStep(const PartStep & step, SbBool makeIfNeeded, SbBool leafCheck, SbBool publicCheck,
                       int & partNum);

  // Tells a point picked within the kit which of its parts it is on.
  void addPickDetail(SoPickedPoint * point) const;

  SoBaseKit * kit;
  // Indexed by catalog part number, with slot 0 unused. The fields belong to the kit; this only
  // points at them.
  std::vector<SoSFNode *> partFields;

private:
  // The child list the part hangs in (the kit's for top-level parts).
  SoChildList * containerOf(const int partNum, SbBool makeIfNeeded);
  int insertionIndex(const int partNum, const SoChildList * container) const;
  void clearPartsBelow(const int partNum);
};

// Creates a part of its default type and puts it in its place. Works together with placePart() and
// containerOf(), which call back here for a missing parent, so making a deep part makes the chain
// above it first.
SoNode *
SoBaseKitP::makePart(const int partNum)
{
  const SoNodekitCatalog * cat = catalog();
  SoNode * node = static_cast<SoNode *>(cat->getDefaultType(partNum).createInstance());
  if (!node) {
    SoDebugError::post("SoBaseKit::getPart", "cannot make part \"%s\" of type %s",
                       cat->getName(partNum).getString(), cat->getDefaultType(partNum).getName().getString());
    return nullptr;
  }
  // Held for the whole placement, so that a failure below can delete the node with unref().
  node->ref();
  if (cat->isList(partNum) && node->isOfType(SoNodeKitListPart::getClassTypeId())) {
    SoNodeKitListPart * list = static_cast<SoNodeKitListPart *>(node);
    // The list's container and item types come from the catalog and are locked before the list is
    // placed, so that nobody can get hold of a list part that still accepts other types.
    list->setContainerType(cat->getListContainerType(partNum));
    list->setChildTypes(cat->getListItemTypes(partNum));
    list->lockTypes();
  }
  if (!placePart(partNum, node)) {
    node->unref();
    return nullptr;
  }
  // The field and the child list now hold the node, so this gives up the reference without
  // deleting.
  node->unrefNoDelete();
  return node;
}

// Returns NULL when the parent is absent and may not be made, or when it is no group. makeIfNeeded
// is FALSE for removal, which must not create a parent just to take something out of it.
SoChildList *
SoBaseKitP::containerOf(const int partNum, SbBool makeIfNeeded)
{
  const int parentNum = catalog()->getParentPartNumber(partNum);
  if (parentNum == SoNodekitCatalog::SO_CATALOG_THIS_PART_NUM) return kit->children;
  SoNode * parent = partNode(parentNum);
  if (!parent && makeIfNeeded) parent = makePart(parentNum);
  if (!parent) return nullptr;
  if (!parent->isOfType(SoGroup::getClassTypeId())) {
    SoDebugError::post("SoBaseKit::setPart", "part \"%s\" is a %s, which cannot hold part \"%s\"",
                       catalog()->getName(parentNum).getString(), parent->getTypeId().getName().getString(),
                       catalog()->getName(partNum).getString());
    return nullptr;
  }
  return parent->getChildren();
}

// Finds where a part goes among the children already there. If an appearance kit holds drawStyle
// and font, a new material walks past the absent complexity and texture2 to font at index 1 and is
// inserted there, between the two.
int
SoBaseKitP::insertionIndex(const int partNum, const SoChildList * container) const
{
  // The nearest right sibling that exists; the walk stays among the
  // part's siblings and ends at a name met before or not in the catalog.
  const SoNodekitCatalog * cat = catalog();
  const int parentNum = cat->getParentPartNumber(partNum);
  std::vector<int> met{partNum};
  for (int sibling = cat->getRightSiblingPartNumber(partNum);
       sibling > 0 && cat->getParentPartNumber(sibling) == parentNum; sibling = cat->getRightSiblingPartNumber(sibling)) {
    for (const int seen : met)
      if (seen == sibling) return container->getLength();
    met.push_back(sibling);
    const SoNode * node = partNode(sibling);
    const int index = node ? container->find(node) : -1;
    if (index >= 0) return index;
  }
  return container->getLength();
}

// The one place where a part's node is put in: child list first, then field. The old node's
// position is looked up through the field's value, so the field must still hold the old node on
// entry; if it already held the new one, the call would return without touching the children.
SbBool
SoBaseKitP::placePart(const int partNum, SoNode * node)
{
  SoSFNode * f = field(partNum);
  if (!f) return FALSE;
  SoChildList * container = containerOf(partNum, TRUE);
  if (!container) return FALSE;
  SoNode * old = f->getValue();
  if (old == node) return TRUE;
  const int oldIndex = old ? container->find(old) : -1;
  // The parts below an old inner node are its children and go away with it, so their fields are
  // cleared; otherwise they would name nodes that no longer hang in this kit.
  if (old && !catalog()->isLeaf(partNum)) clearPartsBelow(partNum);
  // Replacing at the same index keeps the order of the siblings. A part that was absent has its
  // position worked out from the catalog.
  if (oldIndex >= 0)
    container->set(oldIndex, node);
  else
    container->insert(node, insertionIndex(partNum, container));
  f->setValue(node);
  return TRUE;
}

void
SoBaseKitP::clearPartsBelow(const int partNum)
{
  const SoNodekitCatalog * cat = catalog();
  // Relies on a descendant having a higher catalog number than its ancestor, so nothing below
  // partNum needs a look. Only fields are changed here; the child lists stay as they are.
  for (int i = cat->getNumEntries() - 1; i > partNum; --i)
    if (cat->isDescendant(i, partNum) && partNode(i)) field(i)->setValue(nullptr);
}

void
SoBaseKitP::removePart(const int partNum)
{
  SoNode * old = partNode(partNum);
  if (!old) return;
  // The child list and the field both let go of the node below, and this reference keeps it alive
  // until both have done so.
  old->ref();
  clearPartsBelow(partNum);
  SoChildList * container = containerOf(partNum, FALSE);
  const int index = container ? container->find(old) : -1;
  if (index >= 0) container->remove(index);
  field(partNum)->setValue(nullptr);
  old->unref();
}

// partNum is set to the catalog's answer even when the result is NULL. With makeIfNeeded a missing
// part is made, and an index one past the end of a list adds an item.
SoNode *
SoBaseKitP::resolveStep(const PartStep & step, SbBool makeIfNeeded, SbBool leafCheck, SbBool publicCheck,
                        int & partNum)
{
  const SoNodekitCatalog * cat = catalog();
  partNum = cat->getPartNumber(step.name);
  // The name of the kit itself is accepted only on its own, with neither an index nor a further
  // step.
  if (partNum == SoNodekitCatalog::SO_CATALOG_THIS_PART_NUM) return step.hasRest || step.index >= 0 ? nullptr : kit;
  if (partNum == SoNodekitCatalog::SO_CATALOG_NAME_NOT_FOUND) return nullptr;
  if (publicCheck && !cat->isPublic(partNum)) return nullptr;
  // The leaf rule applies only to the part finally asked for. An inner part may still be passed
  // through on the way to a deeper one, or be indexed as a list.
  if (leafCheck && !step.hasRest && step.index < 0 && !cat->isLeaf(partNum)) return nullptr;
  SoNode * node = partNode(partNum);
  if (!node && makeIfNeeded) node = makePart(partNum);
  if (!node || step.index < 0) return node;
  if (!node->isOfType(SoNodeKitListPart::getClassTypeId())) {
    SoDebugError::post("SoBaseKit::getPart", "part \"%s\" is no list and takes no index", step.name.getString());
    return nullptr;
  }
  SoNodeKitListPart * list = static_cast<SoNodeKitListPart *>(node);
  if (step.index < list->getNumChildren()) return list->getChild(step.index);
  // With three items, index 2 gives the last one, index 3 may add a fourth, and index 4 gives NULL
  // because it would leave a gap.
  if (step.index > list->getNumChildren() || !makeIfNeeded) return nullptr;
  // One past the last item: a new item of the first type that can be made.
  const SoTypeList & types = list->getChildTypes();
  for (int i = 0; i < types.getLength(); ++i) {
    if (!types[i].canCreateInstance()) continue;
    SoNode * item = static_cast<SoNode *>(types[i].createInstance());
    list->addChild(item);
    return item;
  }
  return nullptr;
}

void
SoBaseKitP::addPickDetail(SoPickedPoint * point) const
{
  const SoPath * path = point->getPath();
  const int at = path ? path->findNode(kit) : -1;
  // Skips points picked outside this kit and points that already have a detail for it, so going
  // over the same points again adds nothing.
  if (at < 0 || point->getDetail(kit)) return;
  // The parts on the path run from the kit down: the last is the part.
  int partNum = -1;
  for (int i = at + 1; i < path->getFullLength(); ++i) {
    int found = -1;
    for (int n = 1; n < static_cast<int>(partFields.size()) && found < 0; ++n)
      if (partNode(n) == path->getNode(i)) found = n;
    // Stops at the first node that is no part of this kit, such as a list item or the contents of
    // an inner kit. The deepest part before it is the one reported.
    if (found < 0) break;
    partNum = found;
  }
  if (partNum < 0) return;
  SoNodeKitDetail * detail = new SoNodeKitDetail;
  detail->setNodeKit(kit);
  detail->setPart(partNode(partNum));
  detail->setPartName(catalog()->getName(partNum));
  point->setDetail(detail, kit);
}

// -- the class -------------------------------------------------------------

SO_KIT_SOURCE(SoBaseKit)

void
SoBaseKit::initClass()
{
  // The root of the kits: its catalog is made here, with only "this".
  SO_NODE_INTERNAL_INIT_CLASS(SoBaseKit, SoNode, "Node");
  // Part number 0 is this first entry, the kit itself, which is why the loops over parts in this
  // file start at 1.
  classcatalog = new SoNodekitCatalog;
  classcatalog->addEntry("this", classTypeId, classTypeId, FALSE, "", "", FALSE, SoType::badType(),
                         SoType::badType(), TRUE);
  vx_vexa_atexit_static_internal(&SoBaseKit::atexit_cleanupkit);
}

SoBaseKit::SoBaseKit() : connectionsSetUp(FALSE), children(new SoChildList(this)), pimpl(new SoBaseKitP(this))
{
  SO_KIT_INTERNAL_CONSTRUCTOR(SoBaseKit);
  SO_KIT_INIT_INSTANCE();
}

// The kit owns both its child list and its part table.
SoBaseKit::~SoBaseKit()
{
  delete children;
  delete pimpl;
}

void
SoBaseKit::createFieldList()
{
  const SoNodekitCatalog * catalog = getNodekitCatalog();
  // assign() starts the table afresh at the catalog's current size, so nothing is left over from
  // an earlier call.
  pimpl->partFields.assign(static_cast<size_t>(catalog->getNumEntries()), nullptr);
  for (int i = 1; i < catalog->getNumEntries(); ++i) {
    SoField * field = getField(catalog->getName(i));
    // Each entry after the first must have a node field of the same name. The cast below rests on
    // this, and the check is gone in builds without assertions.
    assert(field && field->isOfType(SoSFNode::getClassTypeId()) && "a catalog entry without its part field");
    pimpl->partFields[static_cast<size_t>(i)] = static_cast<SoSFNode *>(field);
  }
}

void
SoBaseKit::createDefaultParts()
{
  const SoNodekitCatalog * catalog = getNodekitCatalog();
  // A part may already be there because making an earlier one also made its ancestors, hence the
  // second test.
  for (int i = 1; i < catalog->getNumEntries(); ++i)
    if (!catalog->isNullByDefault(i) && !pimpl->partNode(i)) pimpl->makePart(i);
}

SoSFNode *
SoBaseKit::getPartField(const int partNum) const
{
  return pimpl->field(partNum);
}

// Hands out the kit's own list, not a copy. Adding or removing children through it bypasses the
// part fields, which would then no longer match.
SoChildList *
SoBaseKit::getChildren() const
{
  return children;
}

// -- parts -----------------------------------------------------------------

SoNode *
SoBaseKit::getPart(const SbName & partName, SbBool makeIfNeeded)
{
  return getAnyPart(partName, makeIfNeeded, FALSE, TRUE);
}

SoNode *
SoBaseKit::getAnyPart(const SbName & partName, SbBool makeIfNeeded, SbBool leafCheck, SbBool publicCheck)
{
  PartStep step;
  if (!parsePartStep(partName.getString(), step)) {
    SoDebugError::post("SoBaseKit::getPart", "\"%s\" is no part name", partName.getString());
    return nullptr;
  }
  int partNum;
  SoNode * node = pimpl->resolveStep(step, makeIfNeeded, leafCheck, publicCheck, partNum);
  // Ends here for a name of one step. For "a.b.c" this kit resolves "a", and the kit found there
  // is asked for "b.c" with the same checks.
  if (!node || !step.hasRest) return node;
  if (!node->isOfType(SoBaseKit::getClassTypeId())) {
    SoDebugError::post("SoBaseKit::getPart", "\"%s\" in \"%s\" is no kit", step.name.getString(),
                       partName.getString());
    return nullptr;
  }
  return static_cast<SoBaseKit *>(node)->getAnyPart(step.rest.c_str(), makeIfNeeded, leafCheck, publicCheck);
}

SbBool
SoBaseKit::setPart(const SbName & partName, SoNode * node)
{
  return setAnyPart(partName, node, FALSE);
}

// anyPart lifts the public and leaf checks, which reading and copying need, but not the type
// check. A NULL node removes the part or list item.
SbBool
SoBaseKit::setAnyPart(const SbName & partName, SoNode * from, SbBool anyPart)
{
  PartStep step;
  if (!parsePartStep(partName.getString(), step)) {
    SoDebugError::post("SoBaseKit::setPart", "\"%s\" is no part name", partName.getString());
    return FALSE;
  }
  const SoNodekitCatalog * catalog = getNodekitCatalog();
  if (step.hasRest || step.index >= 0) {
    // The step leads into an inner kit (which sets the rest), or names an
    // item of a list part, which is looked up without its index.
    PartStep lookUp = step;
    // The index is dropped only when the item itself is to be set. Otherwise the lookup would
    // create a new item for an index one past the end, where from is to be added instead. With a
    // further step the index stays, as the item is the kit to enter.
    if (!step.hasRest) lookUp.index = -1;
    int partNum;
    SoNode * node = pimpl->resolveStep(lookUp, TRUE, FALSE, !anyPart, partNum);
    if (step.hasRest) {
      if (!node || !node->isOfType(SoBaseKit::getClassTypeId())) {
        SoDebugError::post("SoBaseKit::setPart", "\"%s\" in \"%s\" is no kit", step.name.getString(),
                           partName.getString());
        return FALSE;
      }
      return static_cast<SoBaseKit *>(node)->setAnyPart(step.rest.c_str(), from, anyPart);
    }
    if (!node || !node->isOfType(SoNodeKitListPart::getClassTypeId())) {
      SoDebugError::post("SoBaseKit::setPart", "\"%s\" is no list part", step.name.getString());
      return FALSE;
    }
    SoNodeKitListPart * list = static_cast<SoNodeKitListPart *>(node);
    const int num = list->getNumChildren();
    // With three items, index 3 appends a node, but index 3 with NULL is refused since there is
    // nothing to remove; index 4 is refused either way.
    if (step.index > num || (!from && step.index == num)) {
      SoDebugError::post("SoBaseKit::setPart", "index %d out of range in \"%s\" (%d items)", step.index,
                         partName.getString(), num);
      return FALSE;
    }
    if (from && !list->isChildPermitted(from)) {
      SoDebugError::post("SoBaseKit::setPart", "a %s is not permitted in list \"%s\"",
                         from->getTypeId().getName().getString(), step.name.getString());
      return FALSE;
    }
    if (!from)
      list->removeChild(step.index);
    else if (step.index == num)
      list->addChild(from);
    else
      list->replaceChild(step.index, from);
    return TRUE;
  }
  const int partNum = catalog->getPartNumber(step.name);
  // Covers both an unknown name and the kit itself, neither of which can be replaced.
  if (partNum <= 0 || (!anyPart && (!catalog->isPublic(partNum) || !catalog->isLeaf(partNum)))) {
    SoDebugError::post("SoBaseKit::setPart", "%s has no %spart \"%s\"", getTypeId().getName().getString(),
                       anyPart ? "" : "public leaf ", partName.getString());
    return FALSE;
  }
  // Tested against the part's declared type, which may be more general than the default type
  // makePart() uses, so a node of a derived type fits.
  if (from && !from->isOfType(catalog->getType(partNum))) {
    SoDebugError::post("SoBaseKit::setPart", "a %s does not fit part \"%s\" of type %s",
                       from->getTypeId().getName().getString(), partName.getString(),
                       catalog->getType(partNum).getName().getString());
    return FALSE;
  }
  if (!from) {
    pimpl->removePart(partNum);
    return TRUE;
  }
  // The caller may pass a node nobody has referenced yet. Holding it during placement and
  // releasing it without deletion leaves it intact for the caller even if placement fails.
  from->ref();
  const SbBool placed = pimpl->placePart(partNum, from);
  from->unrefNoDelete();
  return placed;
}

// The reverse of getAnyPart(): searches parts in catalog order, going into list items and inner
// kits, and returns the first name that leads to the node, such as "list[1].material". Nodes below
// a part that is neither a list nor a kit are not found.
SbString
SoBaseKit::getPartString(const SoBase * part)
{
  if (!part) return SbString();
  const SoNodekitCatalog * catalog = getNodekitCatalog();
  for (int i = 1; i < catalog->getNumEntries(); ++i) {
    SoNode * node = pimpl->partNode(i);
    if (!node) continue;
    SbString name = catalog->getName(i).getString();
    if (node == part) return name;
    if (node->isOfType(SoNodeKitListPart::getClassTypeId())) {
      SoNodeKitListPart * list = static_cast<SoNodeKitListPart *>(node);
      for (int n = 0; n < list->getNumChildren(); ++n) {
        SoNode * item = list->getChild(n);
        SbString indexed;
        indexed.sprintf("%s[%d]", name.getString(), n);
        if (item == part) return indexed;
        if (!item->isOfType(SoBaseKit::getClassTypeId())) continue;
        const SbString inner = static_cast<SoBaseKit *>(item)->getPartString(part);
        // An empty string is the answer for "not found", so the search goes on with the next item.
        if (inner.getLength() > 0) return indexed + "." + inner;
      }
    } else if (node->isOfType(SoBaseKit::getClassTypeId())) {
      const SbString inner = static_cast<SoBaseKit *>(node)->getPartString(part);
      if (inner.getLength() > 0) return name + "." + inner;
    }
  }
  return SbString();
}

SoNodeKitPath *
SoBaseKit::createPathToPart(const SbName & partName, SbBool makeIfNeeded, const SoPath * pathToExtend)
{
  return createPathToAnyPart(partName, makeIfNeeded, FALSE, TRUE, pathToExtend);
}

SoNodeKitPath *
SoBaseKit::createPathToAnyPart(const SbName & partName, SbBool makeIfNeeded, SbBool leafCheck,
                               SbBool publicCheck, const SoPath * pathToExtend)
{
  // The full length is used because it includes the hidden children of kits, where a kit nested in
  // another one lies.
  if (pathToExtend && pathToExtend->getNode(pathToExtend->getFullLength() - 1) != this) {
    SoDebugError::post("SoBaseKit::createPathToPart", "the path to extend does not end at this kit");
    return nullptr;
  }
  SoNode * part = getAnyPart(partName, makeIfNeeded, leafCheck, publicCheck);
  if (!part) return nullptr;
  SoNodeKitPath * path = new SoNodeKitPath(pathToExtend ? pathToExtend->getHead() : this);
  path->ref();
  // Starts at 1 because the constructor has already put the head in.
  if (pathToExtend)
    for (int i = 1; i < pathToExtend->getFullLength(); ++i) path->SoPath::append(pathToExtend->getIndex(i));
  if (!path->appendDownTo(part)) {
    path->unref();
    return nullptr;
  }
  // The path is returned with no reference held on it, so the caller must ref() it to keep it.
  path->unrefNoDelete();
  return path;
}

// -- set() strings ---------------------------------------------------------

SbBool
SoBaseKit::set(const char * nameValuePairListString)
{
  if (!nameValuePairListString) {
    SoDebugError::post("SoBaseKit::set", "the text is NULL");
    return FALSE;
  }
  const std::string text = nameValuePairListString;
  size_t pos = 0;
  for (;;) {
    while (pos < text.size() && isspace(static_cast<unsigned char>(text[pos]))) ++pos;
    // The only successful way out, so text that is empty or all white space counts as success. On
    // an error further on, the parts already set keep their new values.
    if (pos >= text.size()) return TRUE;
    const size_t nameEnd = text.find_first_of("{ \t\r\n", pos);
    const size_t open = nameEnd == std::string::npos ? nameEnd : text.find('{', nameEnd);
    size_t close = 0;
    // Only white space may stand between the name and its brace. For "font { size 12 }" nameEnd is
    // 4, open 5 and close 15, so the parameters are the nine characters " size 12 ".
    if (open == std::string::npos || text.find_first_not_of(" \t\r\n", nameEnd) != open ||
        !findClosingBrace(text, open, close)) {
      SoDebugError::post("SoBaseKit::set", "no \"part { fields }\" at \"%s\"", text.c_str() + pos);
      return FALSE;
    }
    const std::string partName = text.substr(pos, nameEnd - pos);
    const std::string parameters = text.substr(open + 1, close - open - 1);
    if (!set(partName.c_str(), parameters.c_str())) return FALSE;
    pos = close + 1;
  }
}

SbBool
SoBaseKit::set(const char * partName, const char * parameters)
{
  // Makes the part if it is absent and checks neither leaf nor public, so this also reaches parts
  // that setPart() would refuse.
  SoNode * part = getAnyPart(partName ? partName : "", TRUE, FALSE, FALSE);
  if (!part) {
    SoDebugError::post("SoBaseKit::set", "%s has no part \"%s\"", getTypeId().getName().getString(),
                       partName ? partName : "");
    return FALSE;
  }
  // The qualified call reads the text as plain field values, even when the part is itself a kit
  // with its own "part { fields }" syntax.
  return part->SoFieldContainer::set(parameters ? parameters : "");
}

// -- searching -------------------------------------------------------------

void
SoBaseKit::setSearchingChildren(const SbBool newVal)
{
  searchingChildren = newVal ? TRUE : FALSE;
}

SbBool
SoBaseKit::isSearchingChildren()
{
  return searchingChildren;
}

// -- traversal -------------------------------------------------------------

void
SoBaseKit::doAction(SoAction * action)
{
  // Goes over the hidden child list, not the part fields, so a part that is missing from the list
  // takes no part in any action.
  children->traverseByPathCode(action);
}

void
SoBaseKit::callback(SoCallbackAction * action)
{
  doAction(action);
}

void
SoBaseKit::GLRender(SoGLRenderAction * action)
{
  doAction(action);
}

void
SoBaseKit::getBoundingBox(SoGetBoundingBoxAction * action)
{
  doAction(action);
}

void
SoBaseKit::getMatrix(SoGetMatrixAction * action)
{
  const SoAction::PathCode code = action->getCurPathCode();
  // Below the end of the path, or without one, the children cannot affect the matrix asked for and
  // are skipped.
  if (code == SoAction::IN_PATH || code == SoAction::OFF_PATH) doAction(action);
}

void
SoBaseKit::handleEvent(SoHandleEventAction * action)
{
  doAction(action);
}

void
SoBaseKit::rayPick(SoRayPickAction * action)
{
  // Must come first: points on this kit's parts are in the action's list only after the children
  // have been traversed.
  doAction(action);
  const SoPickedPointList & points = action->getPickedPointList();
  for (int i = 0; i < points.getLength(); ++i) pimpl->addPickDetail(points[i]);
}

void
SoBaseKit::search(SoSearchAction * action)
{
  // The kit itself is tested before its parts. Below it the search goes on only if the action
  // searches everything or the shared flag is set, so by default a kit hides its parts.
  SoNode::search(action);
  if (action->isFound()) return;
  if (action->isSearchingAll() || isSearchingChildren()) doAction(action);
}

void
SoBaseKit::write(SoWriteAction * action)
{
  // The parts are written as the values of their fields.
  if (action->beginNode(this)) action->endNode(this);
}

void
SoBaseKit::getPrimitiveCount(SoGetPrimitiveCountAction * action)
{
  doAction(action);
}

void
SoBaseKit::audioRender(SoAudioRenderAction * action)
{
  doAction(action);
}

// -- writing, reading, copying ---------------------------------------------

SbBool
SoBaseKit::isPartAtDefault(const int partNum) const
{
  const SoNodekitCatalog * catalog = getNodekitCatalog();
  const SoNode * node = pimpl->partNode(partNum);
  // An absent part that the constructor would have made is a change and must be written as NULL,
  // or reading would bring it back.
  if (!node) return catalog->isNullByDefault(partNum);
  // A part that exists though it is absent by default, has another type than the default one, or
  // bears a name cannot be had again from construction alone.
  if (catalog->isNullByDefault(partNum) || node->getTypeId() != catalog->getDefaultType(partNum) ||
      node->getName().getLength() > 0)
    return FALSE;
  // For a list part only the number of items counts; its fields are not looked at.
  if (node->isOfType(SoNodeKitListPart::getClassTypeId()))
    return static_cast<const SoNodeKitListPart *>(node)->getNumChildren() == 0;
  if (node->isOfType(SoGroup::getClassTypeId()) && static_cast<const SoGroup *>(node)->getNumChildren() > 0)
    return FALSE;
  return allFieldsDefault(node);
}

void
SoBaseKit::setDefaultOnNonWritingFields()
{
  const SoNodekitCatalog * catalog = getNodekitCatalog();
  for (int i = 1; i < catalog->getNumEntries(); ++i) {
    SoSFNode * field = pimpl->field(i);
    if (!field || field->isDefault()) continue;
    // Inner parts need no writing, as placing a leaf below them makes them again. The flag is only
    // ever turned on here, and the node stays in the field.
    if (!catalog->isLeaf(i) || !catalog->isPublic(i) || isPartAtDefault(i)) field->setDefault(TRUE);
  }
}

SbBool
SoBaseKit::readInstance(SoInput * in, unsigned short flags)
{
  // Each part read is held aside while the constructor's part keeps its
  // place; then, in catalog order, the part read takes that place.
  const SoNodekitCatalog * catalog = getNodekitCatalog();
  const int numParts = catalog->getNumEntries();
  std::vector<SoNode *> built(static_cast<size_t>(numParts), nullptr);
  std::vector<SbBool> builtDefault(static_cast<size_t>(numParts), TRUE);
  for (int i = 1; i < numParts; ++i) {
    built[i] = pimpl->partNode(i);
    builtDefault[i] = pimpl->field(i)->isDefault();
    // Reading may replace the field's value, so these references keep the constructor's parts
    // alive until the end.
    if (built[i]) built[i]->ref();
  }
  const SbBool ok = inherited::readInstance(in, flags);
  for (int i = 1; i < numParts; ++i) {
    SoSFNode * field = pimpl->field(i);
    SoNode * read = field->getValue();
    // The field was not read or got the same node back, so field and child list still agree.
    if (read == built[i]) continue;
    // Putting the old value back makes the field drop the node just read, which this reference
    // keeps alive.
    if (read) read->ref();
    // The swap back is only a step in between, so those watching the field are not told of it.
    const SbBool notified = field->enableNotify(FALSE);
    // placePart() finds the child to replace through the field's value. Were the node read left
    // there, it would look already placed and the child list would keep the constructor's part.
    field->setValue(built[i]);
    // setValue() clears the default flag, so the flag from before reading is restored with the
    // value.
    field->setDefault(builtDefault[i]);
    field->enableNotify(notified);
    if (read && !read->isOfType(catalog->getType(i))) {
      SbString where;
      in->getLocationString(where);
      SoDebugError::post("SoBaseKit::readInstance", "a %s does not fit part \"%s\" of type %s %s",
                         read->getTypeId().getName().getString(), catalog->getName(i).getString(),
                         catalog->getType(i).getName().getString(), where.getString());
    } else {
      // A NULL that was read arrives here too and removes the part the constructor had made.
      setAnyPart(catalog->getName(i), read, TRUE);
    }
    if (read) read->unref();
  }
  for (SoNode * node : built)
    if (node) node->unref();
  setUpConnections(TRUE, TRUE);
  return ok;
}

SbBool
SoBaseKit::setUpConnections(SbBool onOff, SbBool doItAlways)
{
  // This class only records the state and returns the earlier one. With doItAlways the state is
  // stored even if it is unchanged.
  const SbBool previous = connectionsSetUp;
  if (doItAlways || previous != onOff) connectionsSetUp = onOff ? TRUE : FALSE;
  return previous;
}

void
SoBaseKit::addToCopyDict() const
{
  SoKitDefaultMarks marks;
  // The default flags must be up to date before the loop below, which relies on them to choose
  // what is left out.
  marks.prepare(const_cast<SoBaseKit *>(this));
  SbIntList leftOut;
  const SoNodekitCatalog * catalog = getNodekitCatalog();
  for (int i = 1; i < catalog->getNumEntries(); ++i)
    if (pimpl->field(i)->isDefault()) leftOut.append(getFieldData()->getIndex(this, pimpl->field(i)));
  addToCopyDictLeavingOut(FALSE, leftOut);
}

void
SoBaseKit::copyContents(const SoFieldContainer * from, SbBool copyConnections)
{
  // The copy takes what a write would write: the fields, and the parts
  // the source's rule leaves non-default. Its other parts stay those of
  // its own construction.
  const SoBaseKit * source = static_cast<const SoBaseKit *>(from);
  SoKitDefaultMarks marks;
  // It is the source's flags that decide which parts are taken, so the marks are prepared on the
  // source and not on this kit.
  marks.prepare(const_cast<SoBaseKit *>(source));
  const SoNodekitCatalog * catalog = getNodekitCatalog();
  const int numParts = catalog->getNumEntries();
  SbIntList partIndices;
  // All part fields are kept out of the plain field copy, because that would change a field
  // without its child list. The loop below places them through setAnyPart() instead.
  for (int i = 1; i < numParts; ++i) partIndices.append(getFieldData()->getIndex(this, pimpl->field(i)));
  copyContentsLeavingOut(from, copyConnections, partIndices);
  for (int i = 1; i < numParts; ++i) {
    const SoSFNode * sourceField = source->pimpl->field(i);
    if (!sourceField || sourceField->isDefault()) continue;
    SoNode * part = sourceField->getValue();
    // A part with no copy of its own is shared with the source. A part removed from the source is
    // NULL here, and setting it removes the one this kit was built with.
    SoNode * copied = part ? static_cast<SoNode *>(findCopy(part, copyConnections)) : nullptr;
    setAnyPart(catalog->getName(i), copied ? copied : part, TRUE);
  }
  setUpConnections(TRUE, TRUE);
}
