/*
 * Keeps a catalog of fields as offsets from their container and uses it to find, read, write, copy
 * and compare the fields of an instance. addField and addEnumValue fill two vectors, and the other
 * methods search or walk them in registration order, which is therefore also the order of writing.
 * getIndex gives an index and getField turns it back into a pointer by adding the stored offset to
 * the address of the container. Reading takes a name from the input, looks it up and leaves the
 * value to the field itself.
 */
#include <Inventor/fields/SoFieldData.h>

#include <Inventor/SoInput.h>
#include <Inventor/SoOutput.h>
#include <Inventor/errors/SoDebugError.h>
#include <Inventor/fields/SoField.h>
#include <Inventor/fields/SoFieldContainer.h>

#include <algorithm>
#include <vector>

namespace {

uintptr_t
offsetOf(const SoFieldContainer * base, const SoField * field)
{
  // Unsigned subtraction wraps, so a heap field at a lower address than its container still gets
  // an offset that the addition in getField undoes. A container at 0x2000 and a field at 0x1000
  // give -0x1000 modulo the pointer width; adding 0x2000 gives 0x1000 again.
  return reinterpret_cast<uintptr_t>(field) - reinterpret_cast<uintptr_t>(base);
}

void
postWithLocation(SoInput * in, const char * source, const char * what, const char * name)
{
  SbString where;
  in->getLocationString(where);
  SoDebugError::post(source, "%s \"%s\" %s", what, name, where.getString());
}

} // namespace

SoFieldData::SoFieldData(const SoFieldData * other)
{
  if (other) *this = *other;
}

void
SoFieldData::addField(SoFieldContainer * base, const char * name, const SoField * field)
{
  const SbName fieldName(name);
  if (getIndex(fieldName) >= 0) return;
  fields.push_back(FieldEntry{fieldName, offsetOf(base, field)});
}

const SbName &
SoFieldData::getFieldName(int index) const
{
  if (index < 0 || index >= getNumFields()) return SbName::empty();
  // The reference points into the vector, so it must not be kept across a later addField, which
  // may move the entries.
  return fields[static_cast<size_t>(index)].name;
}

SoField *
SoFieldData::getField(const SoFieldContainer * object, int index) const
{
  if (!object || index < 0 || index >= getNumFields()) return nullptr;
  return reinterpret_cast<SoField *>(reinterpret_cast<uintptr_t>(object) +
                                     fields[static_cast<size_t>(index)].offset);
}

int
SoFieldData::getIndex(const SoFieldContainer * object, const SoField * field) const
{
  // Only addresses are compared and the field is not dereferenced. object must be the container
  // that holds the field, since the offset means nothing against another one.
  const uintptr_t offset = offsetOf(object, field);
  for (size_t i = 0; i < fields.size(); ++i)
    if (fields[i].offset == offset) return static_cast<int>(i);
  return -1;
}

int
SoFieldData::getIndex(const SbName & name) const
{
  for (size_t i = 0; i < fields.size(); ++i)
    if (fields[i].name == name) return static_cast<int>(i);
  return -1;
}

void
SoFieldData::addEnumValue(const char * typeName, const char * valueName, int value)
{
  const SbName type(typeName);
  const SbName name(valueName);
  EnumEntry * entry = nullptr;
  for (EnumEntry & candidate : enums)
    if (candidate.typeName == type) entry = &candidate;
  if (!entry) {
    enums.push_back(EnumEntry{type, {}, {}});
    // Taken after push_back, since growing the vector may move its entries.
    entry = &enums.back();
  }
  for (const SbName & known : entry->names)
    if (known == name) return;
  // Both lists grow together, after the duplicate check, so that position i in one belongs to
  // position i in the other. getEnumData relies on this when it returns one count for both.
  entry->values.push_back(value);
  entry->names.push_back(name);
}

void
SoFieldData::getEnumData(const char * typeName, int & num, const int *& values, const SbName *& names) const
{
  const SbName type(typeName);
  for (const EnumEntry & entry : enums) {
    if (entry.typeName != type) continue;
    num = static_cast<int>(entry.values.size());
    // These arrays stay owned by the catalog; registering another value may move them.
    values = entry.values.data();
    names = entry.names.data();
    return;
  }
  num = 0;
  values = nullptr;
  names = nullptr;
}

SbBool
SoFieldData::read(SoInput * in, SoFieldContainer * object, SbBool errorOnUnknownField,
                  SbBool & notBuiltIn) const
{
  notBuiltIn = FALSE;
  // A field named again in one description takes its last mention whole: a
  // connection an earlier mention made goes with it. Otherwise the value
  // read last would be written beside that connection and, read back, lose
  // to it.
  // The fields this description connected; most descriptions connect none.
  std::vector<const SoField *> connectedHere;
  // Every turn consumes a name and its value, so the loop ends with the text.
  for (;;) {
    char c;
    // Running out of input between fields is a normal end, not an error.
    if (!in->read(c)) return TRUE;
    in->putBack(c);
    // A character that cannot start a name, such as a closing brace, ends the list and stays in
    // the input for the caller.
    if (!SbName::isIdentStartChar(c)) return TRUE;
    SbName name;
    if (!in->read(name, TRUE)) return TRUE;
    const int index = getIndex(name);
    if (index >= 0) {
      SoField * field = getField(object, index);
      // In "f 1 = n.g f 2" the first mention connects f, so the second one disconnects it before
      // reading and f ends as a plain 2. Connections that existed before this call are not in the
      // list and are left to the read of the field.
      if (std::find(connectedHere.begin(), connectedHere.end(), field) != connectedHere.end()) field->disconnect();
      const bool connectedBefore = field->isConnected();
      // A failed value stops the read at once; the fields read before it keep their new values.
      if (!field->read(in, name)) return FALSE;
      if (field->isConnected() && !connectedBefore) connectedHere.push_back(field);
      continue;
    }
    // Reached only when the catalog has no field of this name, so a real field called "fields" is
    // read as a value above.
    if (name == "fields" && in->read(c)) {
      if (c == '[') {
        if (!readFieldDescriptions(in, object)) return FALSE;
        notBuiltIn = TRUE;
        continue;
      }
      in->putBack(c);
    }
    if (errorOnUnknownField) {
      postWithLocation(in, "SoFieldData::read", "unknown field", name.getString());
      return FALSE;
    }
    // The character after "fields", if one was read, went back before the name does, so the name
    // comes out first on the next read.
    in->putBack(name.getString());
    return TRUE;
  }
}

SbBool
SoFieldData::read(SoInput * in, SoFieldContainer * object, const SbName & fieldName, SbBool & foundName) const
{
  const int index = getIndex(fieldName);
  foundName = index >= 0;
  // FALSE with foundName FALSE means there is no such field and nothing was read; FALSE with
  // foundName TRUE means the value itself failed.
  if (!foundName) return FALSE;
  return getField(object, index)->read(in, fieldName);
}

SbBool
SoFieldData::readFieldDescriptions(SoInput * in, SoFieldContainer * object) const
{
  for (;;) {
    char c;
    if (!in->read(c)) {
      postWithLocation(in, "SoFieldData::readFieldDescriptions", "premature end in", "fields");
      return FALSE;
    }
    // Tested at the start of each turn, so an empty list and a trailing comma, as in "SFFloat a,
    // ]", are both accepted.
    if (c == ']') return TRUE;
    in->putBack(c);
    SbName typeName, fieldName;
    if (!in->read(typeName, TRUE) || !in->read(fieldName, TRUE)) {
      postWithLocation(in, "SoFieldData::readFieldDescriptions", "bad field description in", "fields");
      return FALSE;
    }
    const SoType type = SoType::fromName(typeName);
    // A name that is a known type but not a field type is refused here as well.
    if (!type.isDerivedFrom(SoField::getClassTypeId())) {
      postWithLocation(in, "SoFieldData::readFieldDescriptions", "unknown field type", typeName.getString());
      return FALSE;
    }
    const int index = getIndex(fieldName);
    // A name found in the catalog must have exactly the described type. A name not found passes on
    // its type alone, and no field is created for it.
    if (index >= 0 && getField(object, index)->getTypeId() != type) {
      postWithLocation(in, "SoFieldData::readFieldDescriptions", "field type does not match for",
                       fieldName.getString());
      return FALSE;
    }
    if (!in->read(c)) {
      postWithLocation(in, "SoFieldData::readFieldDescriptions", "premature end in", "fields");
      return FALSE;
    }
    if (c == ']') return TRUE;
    if (c != ',') {
      postWithLocation(in, "SoFieldData::readFieldDescriptions", "expected ',' or ']' after",
                       fieldName.getString());
      return FALSE;
    }
  }
}

void
SoFieldData::write(SoOutput * out, const SoFieldContainer * object) const
{
  for (int i = 0; i < getNumFields(); ++i) {
    const SoField * field = getField(object, i);
    // Events pass between nodes while a scene runs; they have no value to keep.
    const int kind = field->getFieldType();
    if (kind == SoField::EVENTIN_FIELD || kind == SoField::EVENTOUT_FIELD) continue;
    if (field->shouldWrite()) field->write(out, getFieldName(i));
  }
}

void
SoFieldData::overlay(SoFieldContainer * to, const SoFieldContainer * from, SbBool copyConnections) const
{
  if (!to || !from || to == from) return;
  for (int i = 0; i < getNumFields(); ++i) overlayField(to, from, i, copyConnections);
}

void
SoFieldData::overlayField(SoFieldContainer * to, const SoFieldContainer * from, int index,
                          SbBool copyConnections) const
{
  if (!to || !from || to == from || index < 0 || index >= getNumFields()) return;
  const SoField * source = getField(from, index);
  // The index belongs to this catalog and so fits only from. The target is looked up by name
  // because to may have another layout; a field it lacks or has with another type is skipped.
  SoField * target = to->getField(getFieldName(index));
  if (!target || target->getTypeId() != source->getTypeId()) return;
  target->copyFrom(*source);
  if (target->isIgnored() != source->isIgnored()) target->setIgnored(source->isIgnored());
  // Set after the value is copied, so the target ends with the flag of the source whatever the
  // copy did to it.
  target->setDefault(source->isDefault());
  if (copyConnections && source->isConnected()) target->copyConnection(source);
}

SbBool
SoFieldData::isSame(const SoFieldContainer * c1, const SoFieldContainer * c2) const
{
  // Also makes two NULL containers equal; one NULL against an object is not.
  if (c1 == c2) return TRUE;
  if (!c1 || !c2) return FALSE;
  // Both containers are read through this one catalog, so both must have its layout.
  for (int i = 0; i < getNumFields(); ++i)
    if (!getField(c1, i)->isSame(*getField(c2, i))) return FALSE;
  return TRUE;
}
