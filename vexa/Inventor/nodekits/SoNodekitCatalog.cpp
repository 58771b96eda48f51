/*
 * Keeps the parts of a kit class in a vector whose index is the part number, so a part keeps its
 * number for the life of the catalog and in each clone. New parts pass through checkNewEntry()
 * before addEntry() appends them, which keeps names unique and non-empty and puts parents ahead of
 * their children. The look-ups by name turn the name into a number and go on to the look-up by
 * number, where entry() does the range check. Links between parts are stored as names and resolved
 * when asked for. Nothing here locks; the kit macros hold the static data lock while they change a
 * catalog.
 */
#include <Inventor/nodekits/SoNodekitCatalog.h>

#include <Inventor/nodes/SoGroup.h>
#include <Inventor/nodes/SoNode.h>

namespace {

// The getters return references, so a failed look-up needs an object that outlives the call. It is
// made on first use and never deleted, which keeps it valid during static destruction too.
const SbName &
noName()
{
  static const SbName * empty = new SbName("");
  return *empty;
}

const SoTypeList &
noTypes()
{
  static const SoTypeList * empty = new SoTypeList;
  return *empty;
}

// The bad type is ruled out first, so isDerivedFrom() is asked of real types only.
SbBool
isNodeType(const SoType type)
{
  return !type.isBad() && type.isDerivedFrom(SoNode::getClassTypeId());
}

} // namespace

SoNodekitCatalog::SoNodekitCatalog() = default;

SoNodekitCatalog::~SoNodekitCatalog() = default;

// The caller owns the copy. The entries are copied by value, so narrowing a type or adding an item
// type in the copy leaves the source catalog as it was. An empty catalog gives an empty copy, and
// typeToUse then goes unused.
SoNodekitCatalog *
SoNodekitCatalog::clone(SoType typeToUse) const
{
  SoNodekitCatalog * copy = new SoNodekitCatalog;
  copy->entries = entries;
  if (!copy->entries.empty()) {
    copy->entries[0].type = typeToUse;
    copy->entries[0].defaultType = typeToUse;
  }
  return copy;
}

// Changes nothing, so addEntry() can refuse before it has touched any entry.
SbBool
SoNodekitCatalog::checkNewEntry(const SbName & name, SoType type, SoType defaultType, SbBool nullByDefault,
                                const SbName & parentName, SbBool isList, SoType listContainerType,
                                SoType listItemType) const
{
  // Refusing the empty name matters beyond the entry itself: an empty parent or sibling name must
  // resolve to no part.
  if (name.getLength() == 0 || getPartNumber(name) != SO_CATALOG_NAME_NOT_FOUND) return FALSE;
  // The root entry "this" is the only one without a parent.
  if (!entries.empty()) {
    const Entry * parent = entry(parentName);
    if (!parent || parent->list) return FALSE;
  }
  if (!isNodeType(type) || defaultType.isBad() || !defaultType.isDerivedFrom(type)) return FALSE;
  // The root is exempt, since an abstract kit class also has a "this" entry of its own type.
  if (!entries.empty() && !nullByDefault && !defaultType.canCreateInstance()) return FALSE;
  if (isList && (listContainerType.isBad() || !listContainerType.isDerivedFrom(SoGroup::getClassTypeId()) ||
                 !isNodeType(listItemType)))
    return FALSE;
  return TRUE;
}

SbBool
SoNodekitCatalog::addEntry(const SbName & name, SoType type, SoType defaultType, SbBool nullByDefault,
                           const SbName & parentName, const SbName & rightSiblingName, SbBool isList,
                           SoType listContainerType, SoType listItemType, SbBool isPublic)
{
  if (!checkNewEntry(name, type, defaultType, nullByDefault, parentName, isList, listContainerType,
                     listItemType))
    return FALSE;
  Entry added;
  added.name = name;
  added.type = type;
  added.defaultType = defaultType;
  added.nullByDefault = nullByDefault ? TRUE : FALSE;
  // The first entry becomes the root whatever parent name was passed. Its empty parent name is
  // what ends the walk in isDescendant().
  added.parentName = entries.empty() ? noName() : parentName;
  // Macro users write a missing sibling as an empty argument or as "".
  added.rightSiblingName = rightSiblingName == SbName("\"\"") ? noName() : rightSiblingName;
  added.list = isList ? TRUE : FALSE;
  if (isList) {
    added.listContainerType = listContainerType;
    added.listItemTypes.append(listItemType);
  }
  added.publicPart = isPublic ? TRUE : FALSE;
  // This has to run before the push_back: for the first entry the vector would no longer be empty
  // and the parent look-up could yield null. For later entries checkNewEntry() has already found
  // the parent.
  if (!entries.empty()) entry(getPartNumber(parentName))->leaf = FALSE;
  entries.push_back(added);
  return TRUE;
}

// A linear search; names are unique, so the first match is the only one.
int
SoNodekitCatalog::getPartNumber(const SbName & name) const
{
  for (size_t i = 0; i < entries.size(); ++i)
    if (entries[i].name == name) return static_cast<int>(i);
  return SO_CATALOG_NAME_NOT_FOUND;
}

// The pointer leads into the vector, so it holds only until an addEntry() makes the vector grow.
// The same goes for the references that the getters return.
const SoNodekitCatalog::Entry *
SoNodekitCatalog::entry(int partNumber) const
{
  if (partNumber < 0 || partNumber >= getNumEntries()) return nullptr;
  return &entries[static_cast<size_t>(partNumber)];
}

SoNodekitCatalog::Entry *
SoNodekitCatalog::entry(int partNumber)
{
  if (partNumber < 0 || partNumber >= getNumEntries()) return nullptr;
  return &entries[static_cast<size_t>(partNumber)];
}

const SbName &
SoNodekitCatalog::getName(int partNumber) const
{
  const Entry * e = entry(partNumber);
  return e ? e->name : noName();
}

SoType
SoNodekitCatalog::getType(int partNumber) const
{
  const Entry * e = entry(partNumber);
  return e ? e->type : SoType::badType();
}

// An unknown name becomes -1, which entry() turns down as out of range, so no separate test is
// needed. The other look-ups by name rely on this too.
SoType
SoNodekitCatalog::getType(const SbName & name) const
{
  return getType(getPartNumber(name));
}

SoType
SoNodekitCatalog::getDefaultType(int partNumber) const
{
  const Entry * e = entry(partNumber);
  return e ? e->defaultType : SoType::badType();
}

SoType
SoNodekitCatalog::getDefaultType(const SbName & name) const
{
  return getDefaultType(getPartNumber(name));
}

SbBool
SoNodekitCatalog::isNullByDefault(int partNumber) const
{
  const Entry * e = entry(partNumber);
  return e ? e->nullByDefault : FALSE;
}

SbBool
SoNodekitCatalog::isNullByDefault(const SbName & name) const
{
  return isNullByDefault(getPartNumber(name));
}

// FALSE also comes back for a part that does not exist, so it does not prove that the part has
// children.
SbBool
SoNodekitCatalog::isLeaf(int partNumber) const
{
  const Entry * e = entry(partNumber);
  return e ? e->leaf : FALSE;
}

SbBool
SoNodekitCatalog::isLeaf(const SbName & name) const
{
  return isLeaf(getPartNumber(name));
}

const SbName &
SoNodekitCatalog::getParentName(int partNumber) const
{
  const Entry * e = entry(partNumber);
  return e ? e->parentName : noName();
}

const SbName &
SoNodekitCatalog::getParentName(const SbName & name) const
{
  return getParentName(getPartNumber(name));
}

// The root gives SO_CATALOG_NAME_NOT_FOUND, as its parent name is empty and no entry has that
// name.
int
SoNodekitCatalog::getParentPartNumber(int partNumber) const
{
  const Entry * e = entry(partNumber);
  return e ? getPartNumber(e->parentName) : SO_CATALOG_NAME_NOT_FOUND;
}

int
SoNodekitCatalog::getParentPartNumber(const SbName & name) const
{
  return getParentPartNumber(getPartNumber(name));
}

const SbName &
SoNodekitCatalog::getRightSiblingName(int partNumber) const
{
  const Entry * e = entry(partNumber);
  return e ? e->rightSiblingName : noName();
}

const SbName &
SoNodekitCatalog::getRightSiblingName(const SbName & name) const
{
  return getRightSiblingName(getPartNumber(name));
}

// The name is resolved at each call, so a sibling added after this part is found from then on.
// Until then the answer is the same as for a part without a sibling.
int
SoNodekitCatalog::getRightSiblingPartNumber(int partNumber) const
{
  const Entry * e = entry(partNumber);
  return e ? getPartNumber(e->rightSiblingName) : SO_CATALOG_NAME_NOT_FOUND;
}

int
SoNodekitCatalog::getRightSiblingPartNumber(const SbName & name) const
{
  return getRightSiblingPartNumber(getPartNumber(name));
}

SbBool
SoNodekitCatalog::isList(int partNumber) const
{
  const Entry * e = entry(partNumber);
  return e ? e->list : FALSE;
}

SbBool
SoNodekitCatalog::isList(const SbName & name) const
{
  return isList(getPartNumber(name));
}

SoType
SoNodekitCatalog::getListContainerType(int partNumber) const
{
  const Entry * e = entry(partNumber);
  return e && e->list ? e->listContainerType : SoType::badType();
}

SoType
SoNodekitCatalog::getListContainerType(const SbName & name) const
{
  return getListContainerType(getPartNumber(name));
}

const SoTypeList &
SoNodekitCatalog::getListItemTypes(int partNumber) const
{
  const Entry * e = entry(partNumber);
  return e ? e->listItemTypes : noTypes();
}

const SoTypeList &
SoNodekitCatalog::getListItemTypes(const SbName & name) const
{
  return getListItemTypes(getPartNumber(name));
}

SbBool
SoNodekitCatalog::isPublic(int partNumber) const
{
  const Entry * e = entry(partNumber);
  return e ? e->publicPart : FALSE;
}

SbBool
SoNodekitCatalog::isPublic(const SbName & name) const
{
  return isPublic(getPartNumber(name));
}

// A type already in the list is skipped, because kit constructors repeat this call for each
// instance and the list would otherwise grow every time.
void
SoNodekitCatalog::addListItemType(int partNumber, SoType typeToAdd)
{
  Entry * e = entry(partNumber);
  if (!e || !e->list || !isNodeType(typeToAdd) || e->listItemTypes.find(typeToAdd) >= 0) return;
  e->listItemTypes.append(typeToAdd);
}

void
SoNodekitCatalog::addListItemType(const SbName & name, SoType typeToAdd)
{
  addListItemType(getPartNumber(name), typeToAdd);
}

// Both types change together or not at all, which keeps the default type derived from the part's
// type.
void
SoNodekitCatalog::narrowTypes(const SbName & name, SoType newType, SoType newDefaultType)
{
  Entry * e = entry(getPartNumber(name));
  if (!e || !isNodeType(newType) || newDefaultType.isBad() || !newDefaultType.isDerivedFrom(newType)) return;
  e->type = newType;
  e->defaultType = newDefaultType;
}

void
SoNodekitCatalog::setNullByDefault(const SbName & name, SbBool nullByDefault)
{
  Entry * e = entry(getPartNumber(name));
  if (e) e->nullByDefault = nullByDefault ? TRUE : FALSE;
}

// The walk starts at the parent, so a part is not its own descendant. With this = 0, topSeparator
// = 1 under it and shape = 2 under that, isDescendant(2, 0) visits 1, then 0, and answers TRUE,
// while isDescendant(0, 0) answers FALSE at once.
SbBool
SoNodekitCatalog::isDescendant(int partNumber, int ancestor) const
{
  // Parents come before their parts, so the walk up always ends.
  for (int part = getParentPartNumber(partNumber); part != SO_CATALOG_NAME_NOT_FOUND;
       part = getParentPartNumber(part))
    if (part == ancestor) return TRUE;
  return FALSE;
}
