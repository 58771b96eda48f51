#ifndef VEXA_SONODEKITCATALOG_H
#define VEXA_SONODEKITCATALOG_H

#include <Inventor/SbName.h>
#include <Inventor/SoType.h>
#include <Inventor/SoTypeList.h>

#include <vector>

// The parts of a kit class: one entry per part with its name, its type,
// the type made by default, where it hangs (its parent part and the part
// it stands before) and whether it is a list. Entry 0 is "this", the kit
// itself. A kit class clones its parent's catalog and adds its own entries;
// a name met again is refused quietly, since every constructor adds its
// entries again.
class VEXA_DLL_API SoNodekitCatalog {
public:
  enum { SO_CATALOG_NAME_NOT_FOUND = -1, SO_CATALOG_THIS_PART_NUM = 0 };

  SoNodekitCatalog();
  ~SoNodekitCatalog();

  // A copy of this catalog whose "this" entry has type typeToUse.
  SoNodekitCatalog * clone(SoType typeToUse) const;

  // FALSE, with nothing added, for a name met before, an unknown parent or
  // one that is a list, a type that is no node type, a default type not
  // derived from the type (or not creatable while the part is not null by
  // default), or a list whose container is no group or whose item type is
  // no node type. The right sibling need not exist yet.
  SbBool addEntry(const SbName & name, SoType type, SoType defaultType, SbBool nullByDefault,
                  const SbName & parentName, const SbName & rightSiblingName, SbBool isList,
                  SoType listContainerType, SoType listItemType, SbBool isPublic);

  int getNumEntries() const { return static_cast<int>(entries.size()); }
  // SO_CATALOG_NAME_NOT_FOUND for an unknown name.
  int getPartNumber(const SbName & name) const;

  // Look-ups by number answer the empty name, the bad type or FALSE out of
  // range; look-ups by name do the same for unknown names.
  const SbName & getName(int partNumber) const;
  SoType getType(int partNumber) const;
  SoType getType(const SbName & name) const;
  SoType getDefaultType(int partNumber) const;
  SoType getDefaultType(const SbName & name) const;
  SbBool isNullByDefault(int partNumber) const;
  SbBool isNullByDefault(const SbName & name) const;
  // TRUE for a part no other part hangs under.
  SbBool isLeaf(int partNumber) const;
  SbBool isLeaf(const SbName & name) const;
  const SbName & getParentName(int partNumber) const;
  const SbName & getParentName(const SbName & name) const;
  int getParentPartNumber(int partNumber) const;
  int getParentPartNumber(const SbName & name) const;
  const SbName & getRightSiblingName(int partNumber) const;
  const SbName & getRightSiblingName(const SbName & name) const;
  int getRightSiblingPartNumber(int partNumber) const;
  int getRightSiblingPartNumber(const SbName & name) const;
  SbBool isList(int partNumber) const;
  SbBool isList(const SbName & name) const;
  SoType getListContainerType(int partNumber) const;
  SoType getListContainerType(const SbName & name) const;
  // An empty list for parts that are no lists.
  const SoTypeList & getListItemTypes(int partNumber) const;
  const SoTypeList & getListItemTypes(const SbName & name) const;
  SbBool isPublic(int partNumber) const;
  SbBool isPublic(const SbName & name) const;

  // For derived classes that narrow what their parent declared.
  void addListItemType(int partNumber, SoType typeToAdd);
  void addListItemType(const SbName & name, SoType typeToAdd);
  void narrowTypes(const SbName & name, SoType newType, SoType newDefaultType);
  void setNullByDefault(const SbName & name, SbBool nullByDefault);

  // TRUE when part partNumber hangs, at any depth, under part ancestor.
  SbBool isDescendant(int partNumber, int ancestor) const;

private:
  struct Entry {
    SbName name;
    SoType type;
    SoType defaultType;
    SbBool nullByDefault = FALSE;
    SbBool leaf = TRUE;
    SbName parentName;
    SbName rightSiblingName;
    SbBool list = FALSE;
    SoType listContainerType;
    SoTypeList listItemTypes;
    SbBool publicPart = TRUE;
  };

  SbBool checkNewEntry(const SbName & name, SoType type, SoType defaultType, SbBool nullByDefault,
                       const SbName & parentName, SbBool isList, SoType listContainerType,
                       SoType listItemType) const;
  const Entry * entry(int partNumber) const;
  const Entry * entry(const SbName & name) const { return entry(getPartNumber(name)); }
  Entry * entry(int partNumber);

  std::vector<Entry> entries;
};

#endif
