#include <Inventor/misc/SoGlobalField.h>

#include <Inventor/errors/SoDebugError.h>
#include <Inventor/fields/SoField.h>
#include <vx/atexit.h>

#include <vector>

SoType SoGlobalField::classTypeId;

namespace {

// In order of creation, each referenced by the list. Never destroyed, like
// the other process-wide registries: objects may outlive SoDB::finish().
std::vector<SoGlobalField *> &
globalFields()
{
  static std::vector<SoGlobalField *> * fields = new std::vector<SoGlobalField *>;
  return *fields;
}

} // namespace

void
SoGlobalField::initClass()
{
  if (!classTypeId.isBad()) return;
  classTypeId = SoType::createType(SoFieldContainer::getClassTypeId(), "GlobalField");
  vx_vexa_atexit_static_internal(&SoGlobalField::destroyAll);
}

void
SoGlobalField::destroyAll()
{
  // Taken out first: a sensor told of a dying field may look for others.
  std::vector<SoGlobalField *> dying;
  dying.swap(globalFields());
  for (auto it = dying.rbegin(); it != dying.rend(); ++it) (*it)->unref();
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

SoGlobalField::SoGlobalField(const SbName & name, SoField * f) : field(f)
{
  field->setContainer(this);
  fieldData.addField(this, name.getString(), field);
}

SoGlobalField::~SoGlobalField()
{
  delete field;
}

const SoFieldData *
SoGlobalField::getFieldData() const
{
  return &fieldData;
}

SbName
SoGlobalField::getGlobalFieldName() const
{
  return fieldData.getFieldName(0);
}

SoGlobalField *
SoGlobalField::find(const SbName & name)
{
  for (SoGlobalField * container : globalFields())
    if (container->getGlobalFieldName() == name) return container;
  return nullptr;
}

SoField *
SoGlobalField::create(const SbName & name, SoType type)
{
  if (!name) {
    SoDebugError::post("SoGlobalField::create", "a global field needs a name");
    return nullptr;
  }
  if (!type.isDerivedFrom(SoField::getClassTypeId()) || !type.canCreateInstance()) {
    SoDebugError::post("SoGlobalField::create", "\"%s\": %s is not a field type that can be created",
                       name.getString(), type.isBad() ? "the bad type" : type.getName().getString());
    return nullptr;
  }
  if (SoGlobalField * existing = find(name)) {
    const SoType existingType = existing->field->getTypeId();
    if (existingType == type) return existing->field;
    SoDebugError::post("SoGlobalField::create", "\"%s\" exists already as %s, not %s", name.getString(),
                       existingType.getName().getString(), type.getName().getString());
    return nullptr;
  }
  SoGlobalField * container = new SoGlobalField(name, static_cast<SoField *>(type.createInstance()));
  container->ref();
  globalFields().push_back(container);
  return container->field;
}
