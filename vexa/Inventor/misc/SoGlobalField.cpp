/*
 * Keeps a process-wide list of named fields, each in a container of its own. create() and find()
 * search that list by name. Reading a GlobalField goes through create() as well; the object read
 * then keeps a reference to the listed container and answers through holder(). The list owns one
 * reference to each container until cleanClass() gives them back.
 */
#include <Inventor/misc/SoGlobalField.h>

#include <Inventor/SoInput.h>
#include <Inventor/errors/SoDebugError.h>
#include <Inventor/fields/SoField.h>
#include <vx/atexit.h>

#include <vector>

SoType SoGlobalField::classTypeId;

namespace {

// The global containers, in order of creation; each holds a reference.
std::vector<SoGlobalField *> &
globals()
{
  // Allocated on the heap and not deleted, so that no static destructor can take the list away
  // before the exit handler has used it.
  static std::vector<SoGlobalField *> * list = new std::vector<SoGlobalField *>;
  return *list;
}

} // namespace

void
SoGlobalField::initClass()
{
  if (!classTypeId.isBad()) return;
  SoFieldContainer::initClass();
  classTypeId = SoType::createType(SoFieldContainer::getClassTypeId(), "GlobalField", &SoGlobalField::createInstance);
  vx_vexa_atexit_static_internal(&SoGlobalField::cleanClass);
}

void
SoGlobalField::cleanClass()
{
  // The list is emptied before the containers are released, so a find() made during their
  // destruction meets no dying entry. The newest goes first.
  std::vector<SoGlobalField *> released;
  released.swap(globals());
  for (auto it = released.rbegin(); it != released.rend(); ++it) (*it)->unref();
  SoType::removeType(classTypeId.getName());
  classTypeId = SoType::badType();
}

SoType
SoGlobalField::getClassTypeId()
{
  return classTypeId;
}

SoType
SoGlobalField::getTypeId() const
{
  return classTypeId;
}

void *
SoGlobalField::createInstance()
{
  return new SoGlobalField;
}

SoGlobalField::SoGlobalField() : field(nullptr), standsFor(nullptr) {}

SoGlobalField::SoGlobalField(const SbName & name, SoField * newField) : field(newField), standsFor(nullptr)
{
  field->setContainer(this);
  // The only entry of this catalog, hence at position 0, where getGlobalFieldName() looks for it.
  fieldData.addField(this, name.getString(), field);
}

SoGlobalField::~SoGlobalField()
{
  // An object read from a file has no field of its own, and deleting null does nothing.
  if (standsFor) standsFor->unref();
  delete field;
}

SoGlobalField *
SoGlobalField::find(const SbName & name)
{
  for (SoGlobalField * global : globals())
    if (global->getGlobalFieldName() == name) return global;
  return nullptr;
}

SoField *
SoGlobalField::create(const SbName & name, SoType type)
{
  if (!name || !type.isDerivedFrom(SoField::getClassTypeId()) || !type.canCreateInstance()) {
    SoDebugError::post("SoDB::createGlobalField", "cannot make a global field \"%s\" of type %s", name.getString(),
                       type.getName().getString());
    return nullptr;
  }
  SoGlobalField * existing = find(name);
  if (existing) {
    // Asking again with the same type is no error: a second request for an SFTime realTime yields
    // the field made by the first.
    if (existing->field->getTypeId() == type) return existing->field;
    SoDebugError::post("SoDB::createGlobalField", "the global field \"%s\" is a %s, not a %s", name.getString(),
                       existing->field->getTypeId().getName().getString(), type.getName().getString());
    return nullptr;
  }
  SoGlobalField * global = new SoGlobalField(name, static_cast<SoField *>(type.createInstance()));
  // This reference is the list's own.
  global->ref();
  globals().push_back(global);
  return global->field;
}

SoField *
SoGlobalField::getGlobalField() const
{
  return holder()->field;
}

SbName
SoGlobalField::getGlobalFieldName() const
{
  const SoGlobalField * h = holder();
  return h->fieldData.getFieldName(0);
}

const SoFieldData *
SoGlobalField::getFieldData() const
{
  // Its own catalog even when standing for another: positions in a catalog
  // are relative to the container that owns the fields.
  return &fieldData;
}

SoField *
SoGlobalField::getField(const SbName & name) const
{
  const SoGlobalField * h = holder();
  // The field is tested first, so an object that has read nothing yet is not asked for a name its
  // catalog lacks.
  return h->field && name == h->getGlobalFieldName() ? h->field : nullptr;
}

SbBool
SoGlobalField::readInstance(SoInput * in, unsigned short)
{
  SbString where;
  SbName keyword, typeName, name;
  char c;
  if (!in->read(keyword, TRUE) || keyword != "fields" || !in->read(c) || c != '[' || !in->read(typeName, TRUE) ||
      !in->read(name, TRUE) || !in->read(c) || c != ']') {
    in->getLocationString(where);
    SoDebugError::post("SoGlobalField::readInstance", "expected \"fields [ Type name ]\" in a GlobalField %s",
                       where.getString());
    return FALSE;
  }
  if (!create(name, SoType::fromName(typeName))) return FALSE;
  SoGlobalField * global = find(name);
  global->ref();
  if (standsFor) standsFor->unref();
  standsFor = global;
  // The value, when given, is the global field's new value.
  SbBool notBuiltIn;
  // The value goes into the listed container, so everyone who uses the global field sees it, not
  // just this object.
  return global->fieldData.read(in, global, TRUE, notBuiltIn);
}
