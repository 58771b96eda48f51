/*
 * Keeps a process-wide table of types in which a SoType is just a 16-bit index. createType() adds
 * an entry and a name lookup for it; queries on a SoType read the entry, and ancestry follows
 * parent indices from entry to entry. Removing a type drops its name but keeps its entry, so
 * indices already handed out stay valid. clean() discards the whole table, and the next
 * createType() starts a new one.
 */
#include <Inventor/SoType.h>

#include <Inventor/SoTypeList.h>
#include <Inventor/errors/SoDebugError.h>

#include <limits>
#include <unordered_map>
#include <vector>

namespace {

struct TypeEntry {
  SbName name;
  SoType parent;
  SoType::instantiationMethod method;
  uint16_t data;
  bool removed;
};

struct TypeRegistry {
  std::vector<TypeEntry> entries;
  // Keyed by the interned character pointer of the name.
  std::unordered_map<const char *, uint16_t> byName;
};

// Null until init() and again after clean(), so the readers here test it first.
TypeRegistry * registry = nullptr;

// Returns null for the bad type's index 0 and for indices past the end. The pointer holds only
// until the next createType(), which may move the entries.
const TypeEntry *
entryOf(int key)
{
  if (!registry || key <= 0 || key >= static_cast<int>(registry->entries.size())) return nullptr;
  return &registry->entries[static_cast<size_t>(key)];
}

SbBool
isValidTypeName(const SbName & name)
{
  const char * text = name.getString();
  if (!*text || !SbName::isBaseNameStartChar(*text)) return FALSE;
  for (++text; *text; ++text)
    if (!SbName::isBaseNameChar(*text)) return FALSE;
  return TRUE;
}

} // namespace

SoType
SoType::lookUp(const SbName & name)
{
  if (!registry) return badType();
  // The map compares pointers, not text. This works because SbName interns its strings, giving
  // equal names the same pointer.
  const auto found = registry->byName.find(name.getString());
  return found == registry->byName.end() ? badType() : SoType(found->second);
}

void
SoType::init()
{
  if (registry) return;
  registry = new TypeRegistry;
  // Takes up index 0, so the first real type gets index 1 and 0 can stand for the bad type.
  registry->entries.push_back(TypeEntry{SbName("BadType"), SoType(), nullptr, 0, false});
}

void
SoType::clean()
{
  delete registry;
  registry = nullptr;
}

SoType
SoType::createType(const SoType parent, const SbName & name, const instantiationMethod method,
                   const uint16_t data)
{
  init();
  if (!isValidTypeName(name)) {
    SoDebugError::post("SoType::createType", "invalid type name \"%s\"", name.getString());
    return badType();
  }
  if (registry->byName.count(name.getString())) {
    SoDebugError::post("SoType::createType", "a type named \"%s\" is already registered",
                       name.getString());
    return badType();
  }
  // The new index is the current size, so a size of 65535 still fits in 16 bits and 65536 is
  // refused.
  if (registry->entries.size() > std::numeric_limits<uint16_t>::max()) {
    SoDebugError::post("SoType::createType", "no room for type \"%s\": the registry is full",
                       name.getString());
    return badType();
  }
  const uint16_t key = static_cast<uint16_t>(registry->entries.size());
  registry->entries.push_back(TypeEntry{name, parent, method, data, false});
  registry->byName[name.getString()] = key;
  return SoType(key);
}

SbBool
SoType::removeType(const SbName & name)
{
  if (!registry) return FALSE;
  const auto found = registry->byName.find(name.getString());
  if (found == registry->byName.end()) return FALSE;
  // The entry stays in place because erasing it would shift the indices of later types. Its name
  // and parent remain readable, and the freed name can be registered again under a new index.
  registry->entries[found->second].removed = true;
  registry->byName.erase(found);
  return TRUE;
}

SoType
SoType::fromName(const SbName & name)
{
  const SoType exact = lookUp(name);
  if (!exact.isBad()) return exact;
  const char * text = name.getString();
  // "SoCube" is tried as it stands and then as "Cube". A bare "So" is not shortened, as nothing
  // would be left to look up.
  if (text[0] == 'S' && text[1] == 'o' && text[2] != '\0') return lookUp(SbName(text + 2));
  return badType();
}

SbName
SoType::getName() const
{
  if (isBad()) return SbName("BadType");
  const TypeEntry * entry = entryOf(index);
  return entry ? entry->name : SbName("BadType");
}

SoType
SoType::getParent() const
{
  const TypeEntry * entry = entryOf(index);
  return entry ? entry->parent : badType();
}

// A type counts as derived from itself. The walk ends at a root, whose parent is the bad type.
SbBool
SoType::isDerivedFrom(const SoType parent) const
{
  if (isBad() || parent.isBad()) return FALSE;
  // A parent chain is finite: parents are registered before their children.
  for (SoType type = *this; !type.isBad(); type = type.getParent())
    if (type == parent) return TRUE;
  return FALSE;
}

// Appends to list without clearing it and returns how many were added, type itself included unless
// removed. Removed types are left out, but their descendants are still found because the parent
// chain runs through the kept entries.
int
SoType::getAllDerivedFrom(const SoType type, SoTypeList & list)
{
  if (!registry || type.isBad()) return 0;
  int added = 0;
  for (size_t key = 1; key < registry->entries.size(); ++key) {
    if (registry->entries[key].removed) continue;
    const SoType candidate(static_cast<uint16_t>(key));
    if (candidate.isDerivedFrom(type)) {
      list.append(candidate);
      ++added;
    }
  }
  return added;
}

SbBool
SoType::canCreateInstance() const
{
  const TypeEntry * entry = entryOf(index);
  // A null method marks a type that cannot be instantiated, and removal blocks creation even for a
  // SoType obtained earlier.
  return entry && !entry->removed && entry->method != nullptr;
}

void *
SoType::createInstance() const
{
  return canCreateInstance() ? entryOf(index)->method() : nullptr;
}

uint16_t
SoType::getData() const
{
  const TypeEntry * entry = entryOf(index);
  // 0 is returned for a bad type too, so it does not show by itself that the type exists.
  return entry ? entry->data : 0;
}

int
SoType::getNumTypes()
{
  return registry ? static_cast<int>(registry->byName.size()) - 1 : 0;
}
