#include <Inventor/fields/SoFieldContainer.h>

#include <Inventor/SoFieldList.h>
#include <Inventor/SoInput.h>
#include <Inventor/SoOutput.h>
#include <Inventor/errors/SoDebugError.h>
#include <Inventor/fields/SoField.h>
#include <Inventor/fields/SoFieldData.h>
#include <vx/atexit.h>

#include <unordered_map>
#include <vector>

SoType SoFieldContainer::classTypeId;

void
SoFieldContainer::initClass()
{
  // classTypeId doubles as the initialized flag: a repeated call ends here, and after the exit
  // handler has set it back to bad the class can be registered again.
  if (!classTypeId.isBad()) return;
  SoBase::initClass();
  classTypeId = SoType::createType(SoBase::getClassTypeId(), "FieldContainer");
  vx_vexa_atexit_static_internal([] { classTypeId = SoType::badType(); });
}

SoType
SoFieldContainer::getClassTypeId()
{
  return classTypeId;
}

SoFieldContainer::SoFieldContainer() : isBuiltIn(TRUE), notifyEnabled(TRUE) {}

SoFieldContainer::~SoFieldContainer() = default;

const SoFieldData *
SoFieldContainer::getFieldData() const
{
  return nullptr;
}

// The defaults are whatever the constructors of the type set, so they are taken from a new
// instance and laid over this one, without connections.
void
SoFieldContainer::setToDefaults()
{
  const SoFieldData * data = getFieldData();
  if (!data) return;
  SoFieldContainer * fresh = static_cast<SoFieldContainer *>(getTypeId().createInstance());
  if (!fresh) {
    SoDebugError::post("SoFieldContainer::setToDefaults", "cannot create an instance of %s",
                       getTypeId().getName().getString());
    return;
  }
  // The reference keeps the instance alive while it is read; the matching unref() disposes of it.
  fresh->ref();
  data->overlay(this, fresh, FALSE);
  fresh->unref();
}

SbBool
SoFieldContainer::hasDefaultValues() const
{
  const SoFieldData * data = getFieldData();
  if (!data) return TRUE;
  SoFieldContainer * fresh = static_cast<SoFieldContainer *>(getTypeId().createInstance());
  // Without an instance to compare with, the answer is the cautious one: not default.
  if (!fresh) return FALSE;
  fresh->ref();
  const SbBool same = data->isSame(this, fresh);
  fresh->unref();
  return same;
}

SbBool
SoFieldContainer::fieldsAreEqual(const SoFieldContainer * container) const
{
  const SoFieldData * data = getFieldData();
  if (!container) return FALSE;
  const SoFieldData * other = container->getFieldData();
  // Two containers without a catalog are equal; when just one lacks it they differ.
  if (!data || !other) return data == other;
  if (data->getNumFields() != other->getNumFields()) return FALSE;
  for (int i = 0; i < data->getNumFields(); ++i) {
    const SoField * mine = data->getField(this, i);
    const SoField * theirs = other->getField(container, i);
    // Fields are paired by index, so the same names in another order make the containers unequal.
    if (data->getFieldName(i) != other->getFieldName(i) || !mine->isSame(*theirs)) return FALSE;
  }
  return TRUE;
}

void
SoFieldContainer::copyFieldValues(const SoFieldContainer * container, SbBool copyConnections)
{
  if (!container || container == this) return;
  // The catalog of the source drives the copy, not the one of this container.
  const SoFieldData * data = container->getFieldData();
  if (data) data->overlay(this, container, copyConnections);
}

// The base version copies field values and nothing else; findCopy() calls it virtually, so a class
// with further contents overrides it.
void
SoFieldContainer::copyContents(const SoFieldContainer * from, SbBool copyConnections)
{
  copyFieldValues(from, copyConnections);
}

SbBool
SoFieldContainer::set(const char * fieldDataString)
{
  const SoFieldData * data = getFieldData();
  if (!fieldDataString) {
    SoDebugError::post("SoFieldContainer::set", "the text is NULL");
    return FALSE;
  }
  if (!data) {
    SoDebugError::post("SoFieldContainer::set", "%s has no fields", getTypeId().getName().getString());
    return FALSE;
  }
  SoInput in;
  SoField::startTextInput(in, fieldDataString);
  SbBool notBuiltIn;
  if (!data->read(&in, this, TRUE, notBuiltIn)) return FALSE;
  // Tested after read() has stored the values, so a FALSE from here does not undo them.
  if (!SoField::isAtEnd(in)) {
    SoDebugError::post("SoFieldContainer::set", "text after the fields in \"%s\"", fieldDataString);
    return FALSE;
  }
  return TRUE;
}

void
SoFieldContainer::get(SbString & fieldDataString) const
{
  fieldDataString.makeEmpty();
  const SoFieldData * data = getFieldData();
  if (!data) return;
  SoOutput out;
  SoField::startTextOutput(out);
  data->write(&out, this);
  fieldDataString = SoField::finishTextOutput(out);
}

int
SoFieldContainer::getFields(SoFieldList & list) const
{
  const SoFieldData * data = getFieldData();
  if (!data) return 0;
  for (int i = 0; i < data->getNumFields(); ++i) list.append(data->getField(this, i));
  return data->getNumFields();
}

SoField *
SoFieldContainer::getField(const SbName & name) const
{
  const SoFieldData * data = getFieldData();
  if (!data) return nullptr;
  // The index is passed on unchecked, so the NULL for an unknown name has to come from the
  // catalog.
  return data->getField(this, data->getIndex(name));
}

SbBool
SoFieldContainer::getFieldName(const SoField * const field, SbName & name) const
{
  const SoFieldData * data = getFieldData();
  const int index = data ? data->getIndex(this, field) : -1;
  if (index < 0) return FALSE;
  name = data->getFieldName(index);
  return TRUE;
}

SbBool
SoFieldContainer::enableNotify(const SbBool flag)
{
  const SbBool previous = notifyEnabled;
  notifyEnabled = flag ? TRUE : FALSE;
  return previous;
}

void
SoFieldContainer::notify(SoNotList * list)
{
  // The notification is dropped, not queued: switching it on again does not replay it.
  if (!notifyEnabled) return;
  inherited::notify(list);
}

SbBool
SoFieldContainer::validateNewFieldValue(SoField *, void *)
{
  return TRUE;
}

SbBool
SoFieldContainer::readInstance(SoInput * in, unsigned short)
{
  const SoFieldData * data = getFieldData();
  if (!data) return TRUE;
  SbBool notBuiltIn;
  return data->read(in, this, TRUE, notBuiltIn);
}

// -- copy dictionary -------------------------------------------------------

namespace {

// One original's copy; contentsCopied stays FALSE from addCopy() until findCopy() first fills the
// copy.
struct CopyEntry {
  SoFieldContainer * copy;
  SbBool contentsCopied;
};
typedef std::unordered_map<const SoFieldContainer *, CopyEntry> CopyDict;

// Allocated on first use and never deleted, so it remains usable while static objects are
// destroyed.
std::vector<CopyDict> &
copyDicts()
{
  static std::vector<CopyDict> * dicts = new std::vector<CopyDict>;
  return *dicts;
}

} // namespace

SoFieldContainer *
SoFieldContainer::copyThroughConnection() const
{
  SoFieldContainer * copy = checkCopy(this);
  return copy ? copy : const_cast<SoFieldContainer *>(this);
}

void
SoFieldContainer::initCopyDict()
{
  copyDicts().emplace_back();
}

void
SoFieldContainer::addCopy(const SoFieldContainer * orig, const SoFieldContainer * copy)
{
  if (copyDicts().empty()) {
    SoDebugError::post("SoFieldContainer::addCopy", "no copy is running (initCopyDict was not called)");
    return;
  }
  CopyDict & dict = copyDicts().back();
  // The first copy registered for an original stays; a later one is ignored and gets no reference.
  if (!orig || !copy || dict.count(orig)) return;
  SoFieldContainer * held = const_cast<SoFieldContainer *>(copy);
  held->ref();
  dict[orig] = CopyEntry{held, FALSE};
}

SoFieldContainer *
SoFieldContainer::checkCopy(const SoFieldContainer * orig)
{
  if (copyDicts().empty()) return nullptr;
  // Just the innermost running copy is searched; what an outer one has met is not found.
  const CopyDict & dict = copyDicts().back();
  const auto found = dict.find(orig);
  return found == dict.end() ? nullptr : found->second.copy;
}

SoFieldContainer *
SoFieldContainer::findCopy(const SoFieldContainer * orig, const SbBool copyConnections)
{
  if (copyDicts().empty() || !orig) return nullptr;
  if (!checkCopy(orig)) {
    SoFieldContainer * fresh = static_cast<SoFieldContainer *>(orig->getTypeId().createInstance());
    if (!fresh) {
      SoDebugError::post("SoFieldContainer::findCopy", "cannot create an instance of %s",
                         orig->getTypeId().getName().getString());
      return nullptr;
    }
    // Registered before its contents are copied. If A holds B and B leads back to A, the inner
    // findCopy(A) finds this copy instead of creating a second one without end.
    addCopy(orig, fresh);
  }
  CopyEntry & entry = copyDicts().back()[orig];
  if (!entry.contentsCopied) {
    // Marked first: contents that lead back here take the copy as it is.
    entry.contentsCopied = TRUE;
    SoFieldContainer * copy = entry.copy;
    copy->copyContents(orig, copyConnections);
    return copy;
  }
  return entry.copy;
}

void
SoFieldContainer::copyDone()
{
  if (copyDicts().empty()) {
    SoDebugError::post("SoFieldContainer::copyDone", "no copy is running");
    return;
  }
  CopyDict dict;
  // Taken off the stack before the references are dropped, so a destructor run by unref() meets a
  // stack that no longer holds this copy. A caller that wants to keep a copy must hold its own
  // reference by now.
  dict.swap(copyDicts().back());
  copyDicts().pop_back();
  for (auto & item : dict) item.second.copy->unref();
}
