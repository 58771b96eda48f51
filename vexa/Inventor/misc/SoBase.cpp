#include <Inventor/misc/SoBase.h>

#include <Inventor/SoBaseList.h>
#include <Inventor/errors/SoDebugError.h>
#include <Inventor/misc/SoNotList.h>
#include <vx/atexit.h>

#include <mutex>
#include <unordered_map>
#include <vector>

SoType SoBase::classTypeId;

namespace {

// The names given to objects, both ways. Never destroyed, because objects
// may outlive SoDB::finish() and static destruction.
struct NameDictionary {
  std::unordered_map<const char *, std::vector<SoBase *>> byName;
  std::unordered_map<const SoBase *, SbName> byObject;
};

NameDictionary &
names()
{
  static NameDictionary * dictionary = new NameDictionary;
  return *dictionary;
}

std::recursive_mutex &
staticDataMutex()
{
  static std::recursive_mutex * mutex = new std::recursive_mutex;
  return *mutex;
}

void
forgetName(const SoBase * base)
{
  NameDictionary & dictionary = names();
  const auto found = dictionary.byObject.find(base);
  if (found == dictionary.byObject.end()) return;
  std::vector<SoBase *> & holders = dictionary.byName[found->second.getString()];
  for (auto it = holders.begin(); it != holders.end(); ++it) {
    if (*it == base) {
      holders.erase(it);
      break;
    }
  }
  if (holders.empty()) dictionary.byName.erase(found->second.getString());
  dictionary.byObject.erase(found);
}

// A name usable in files: identifier-like characters only, not starting
// with a digit.
SbString
legalName(const char * text, SbBool & changed)
{
  SbString result;
  changed = FALSE;
  for (const char * c = text; *c; ++c) {
    const SbBool ok = (c == text) ? SbName::isBaseNameStartChar(*c) : SbName::isBaseNameChar(*c);
    if (ok) {
      result += *c;
    } else if (c == text && SbName::isBaseNameChar(*c)) {
      result += '_';
      result += *c;
      changed = TRUE;
    } else {
      result += '_';
      changed = TRUE;
    }
  }
  return result;
}

} // namespace

void
SoBase::initClass()
{
  if (!classTypeId.isBad()) return;
  SoType::init();
  classTypeId = SoType::createType(SoType::badType(), "Base");
  vx_vexa_atexit_static_internal(&SoBase::cleanClass);
}

void
SoBase::cleanClass()
{
  classTypeId = SoType::badType();
}

SoType
SoBase::getClassTypeId()
{
  return classTypeId;
}

SoBase::SoBase() : refCount(0), notifyStamp(0) {}

SoBase::~SoBase()
{
  forgetName(this);
}

void
SoBase::ref() const
{
  ++refCount;
}

void
SoBase::unref() const
{
  if (refCount <= 0) {
    SoDebugError::post("SoBase::unref", "object %p of type %s is not referenced", static_cast<const void *>(this),
                       getTypeId().getName().getString());
    return;
  }
  if (--refCount == 0) const_cast<SoBase *>(this)->destroy();
}

void
SoBase::unrefNoDelete() const
{
  if (refCount <= 0) {
    SoDebugError::post("SoBase::unrefNoDelete", "object %p of type %s is not referenced",
                       static_cast<const void *>(this), getTypeId().getName().getString());
    return;
  }
  --refCount;
}

void
SoBase::destroy()
{
  auditors.tellSensorsDying();
  delete this;
}

void
SoBase::touch()
{
  startNotify();
}

SbBool
SoBase::isOfType(const SoType type) const
{
  return getTypeId().isDerivedFrom(type);
}

SbName
SoBase::getName() const
{
  const NameDictionary & dictionary = names();
  const auto found = dictionary.byObject.find(this);
  return found == dictionary.byObject.end() ? SbName::empty() : found->second;
}

void
SoBase::setName(const SbName & newName)
{
  forgetName(this);
  if (!newName) return;
  SbBool changed;
  const SbName name(legalName(newName.getString(), changed));
  if (changed) {
    SoDebugError::postWarning("SoBase::setName", "bad characters in name \"%s\", changed to \"%s\"",
                              newName.getString(), name.getString());
  }
  NameDictionary & dictionary = names();
  dictionary.byName[name.getString()].push_back(this);
  dictionary.byObject[this] = name;
}

SoBase *
SoBase::getNamedBase(const SbName & name, SoType type)
{
  const NameDictionary & dictionary = names();
  const auto found = dictionary.byName.find(name.getString());
  if (found == dictionary.byName.end()) return nullptr;
  const std::vector<SoBase *> & holders = found->second;
  for (auto it = holders.rbegin(); it != holders.rend(); ++it)
    if ((*it)->isOfType(type)) return *it;
  return nullptr;
}

int
SoBase::getNamedBases(const SbName & name, SoBaseList & baseList, SoType type)
{
  const NameDictionary & dictionary = names();
  const auto found = dictionary.byName.find(name.getString());
  if (found == dictionary.byName.end()) return 0;
  int added = 0;
  for (SoBase * base : found->second) {
    if (!base->isOfType(type)) continue;
    baseList.append(base);
    ++added;
  }
  return added;
}

void
SoBase::staticDataLock()
{
  staticDataMutex().lock();
}

void
SoBase::staticDataUnlock()
{
  staticDataMutex().unlock();
}

void
SoBase::startNotify()
{
  SoNotList list;
  notify(&list);
}

void
SoBase::notify(SoNotList * list)
{
  uint32_t previous;
  if (!enterNotification(list, previous)) return;
  passNotification(list);
  leaveNotification(previous);
}

SbBool
SoBase::enterNotification(const SoNotList * list, uint32_t & previous)
{
  if (notifyStamp == list->getTimeStamp()) return FALSE;
  previous = notifyStamp;
  notifyStamp = list->getTimeStamp();
  return TRUE;
}

void
SoBase::passNotification(SoNotList * list)
{
  SoNotRec rec(this);
  list->append(&rec);
  auditors.notify(list);
}

void
SoBase::addAuditor(void * auditor, const SoNotRec::Type type)
{
  auditors.append(auditor, type);
}

void
SoBase::removeAuditor(void * auditor, const SoNotRec::Type type)
{
  auditors.remove(auditor, type);
}
