#ifndef VEXA_SOSUBNODE_H
#define VEXA_SOSUBNODE_H

// The macros that make a node class. The class declares
//   class Marker : public SoNode {
//     typedef SoNode inherited;
//     SO_NODE_HEADER(Marker);
//   public:
//     SoSFFloat size;
//     static void initClass();
//     Marker();
//   protected:
//     ~Marker() override;
//   };
// (or, for a class whose instances each keep a catalog of their own fields
// and define getFieldData() themselves, SO_NODE_INSTANCE_FIELDS_HEADER and
// SO_NODE_INSTANCE_FIELDS_SOURCE) and defines SO_NODE_SOURCE(Marker),
// initClass() with the body
// SO_NODE_INIT_CLASS(Marker, SoNode, "Node"), and a constructor starting with
// SO_NODE_CONSTRUCTOR(Marker) followed by SO_NODE_ADD_FIELD(size, (1.0f)).
//
// Registration looks the parent type up by its name, which must be
// registered before the class. The type of a node carries
// the index of its methods in the actions' method tables
// (SoNode::getNextActionMethodIndex()); abstract classes have no factory.
// Registering again while the type is set does nothing: no second type, no
// second at-exit function. The type id starts as the bad type at load time
// and is the bad type again after atexit_cleanup, which SoDB::finish() runs.
//
// The first constructor builds the class field data from the parent's under
// the static data lock, where every constructor also counts the instance;
// until then getFieldDataPtr() points at NULL. Later constructors add the
// same names again, which the field data ignores. classinstances is
// protected so that derived classes can read their parent's count.
//
// SO_NODE_CONSTRUCTOR clears isBuiltIn, as extension classes need. Vexa's own
// classes use SO_NODE_INTERNAL_CONSTRUCTOR, which sets it again, and
// SO_NODE_INTERNAL_INIT_CLASS, which registers the name without "So".

#include <Inventor/SoType.h>
#include <Inventor/fields/SoField.h>
#include <Inventor/fields/SoFieldData.h>
#include <Inventor/nodes/SoNode.h>
#include <vx/atexit.h>

#include <cassert>

#ifndef SO__QUOTE
#define SO__QUOTE(str) #str
#endif

// -- headers ---------------------------------------------------------------

// A class local to one file (in an unnamed namespace) need not use every
// static the macros give it.
#define SO_NODE_ABSTRACT_HEADER(_class_)                                                           \
public:                                                                                            \
  const SoFieldData * getFieldData() const override;                                               \
  SO_NODE_INTERNAL_HEADER_BODY(_class_)

// The pattern less getFieldData(), for a class whose instances each keep a
// catalog of their own fields and which defines getFieldData() itself.
#define SO_NODE_INTERNAL_HEADER_BODY(_class_)                                                      \
public:                                                                                            \
  [[maybe_unused]] static SoType getClassTypeId();                                                 \
  SoType getTypeId() const override;                                                               \
  [[maybe_unused]] static const SoFieldData ** getFieldDataPtr();                                  \
  static void atexit_cleanup();                                                                    \
                                                                                                   \
protected:                                                                                         \
  static unsigned int classinstances;                                                              \
                                                                                                   \
private:                                                                                           \
  static SoType classTypeId;                                                                       \
  static SoFieldData * fieldData;                                                                  \
  static const SoFieldData ** parentFieldData

#define SO_NODE_HEADER(_class_)                                                                    \
  SO_NODE_ABSTRACT_HEADER(_class_);                                                                \
                                                                                                   \
public:                                                                                            \
  static void * createInstance()

#define SO_NODE_INSTANCE_FIELDS_HEADER(_class_)                                                    \
  SO_NODE_INTERNAL_HEADER_BODY(_class_);                                                           \
                                                                                                   \
public:                                                                                            \
  static void * createInstance()

// -- sources ---------------------------------------------------------------

#define SO_NODE_ABSTRACT_SOURCE(_class_)                                                           \
  const SoFieldData * _class_::getFieldData() const { return _class_::fieldData; }                 \
  SO_NODE_INTERNAL_SOURCE_BODY(_class_)

#define SO_NODE_INTERNAL_SOURCE_BODY(_class_) SO_NODE_INTERNAL_SOURCE_BODY_PREFIXED(, _class_)

// The same definitions, each after _prefix_: a class template gives
// "template <class Base>" and its name, Kit<Base>.
#define SO_NODE_INTERNAL_SOURCE_BODY_PREFIXED(_prefix_, _class_)                                   \
  _prefix_ SoType _class_::classTypeId = SoType::badType();                                        \
  _prefix_ unsigned int _class_::classinstances = 0;                                               \
  _prefix_ SoFieldData * _class_::fieldData = nullptr;                                             \
  _prefix_ const SoFieldData ** _class_::parentFieldData = nullptr;                                \
  _prefix_ SoType _class_::getClassTypeId() { return _class_::classTypeId; }                       \
  _prefix_ SoType _class_::getTypeId() const { return _class_::classTypeId; }                      \
  _prefix_ const SoFieldData ** _class_::getFieldDataPtr()                                         \
  {                                                                                                \
    return const_cast<const SoFieldData **>(&_class_::fieldData);                                  \
  }                                                                                                \
  _prefix_ void _class_::atexit_cleanup()                                                          \
  {                                                                                                \
    delete _class_::fieldData;                                                                     \
    _class_::fieldData = nullptr;                                                                  \
    _class_::parentFieldData = nullptr;                                                            \
    SoType::removeType(_class_::classTypeId.getName());                                            \
    _class_::classTypeId = SoType::badType();                                                      \
    _class_::classinstances = 0;                                                                   \
  }

#define SO_NODE_SOURCE(_class_)                                                                    \
  SO_NODE_ABSTRACT_SOURCE(_class_)                                                                 \
  void * _class_::createInstance() { return new _class_; }

#define SO_NODE_INSTANCE_FIELDS_SOURCE(_class_)                                                    \
  SO_NODE_INTERNAL_SOURCE_BODY(_class_)                                                            \
  void * _class_::createInstance() { return new _class_; }

// -- registration ----------------------------------------------------------

#define SO_NODE_INTERNAL_INIT(_class_, _name_, _parentclass_, _parentname_, _factory_)            \
  do {                                                                                             \
    if (_class_::classTypeId != SoType::badType()) return;                                         \
    const SoType vx_parentType = SoType::fromName(_parentname_);                                   \
    assert(vx_parentType != SoType::badType() && "you forgot init() on parentclass!");             \
    _class_::classTypeId =                                                                         \
        SoType::createType(vx_parentType, _name_, _factory_,                                       \
                           static_cast<uint16_t>(SoNode::getNextActionMethodIndex()));             \
    SoNode::incNextActionMethodIndex();                                                            \
    _class_::parentFieldData = _parentclass_::getFieldDataPtr();                                   \
    vx_vexa_atexit_static_internal(&_class_::atexit_cleanup);                                      \
  } while (0)

#define SO_NODE_INIT_CLASS(_class_, _parentclass_, _parentname_)                                   \
  SO_NODE_INTERNAL_INIT(_class_, SO__QUOTE(_class_), _parentclass_, _parentname_,                 \
                        &_class_::createInstance)
#define SO_NODE_INIT_ABSTRACT_CLASS(_class_, _parentclass_, _parentname_)                          \
  SO_NODE_INTERNAL_INIT(_class_, SO__QUOTE(_class_), _parentclass_, _parentname_, nullptr)
#define SO_NODE_INTERNAL_INIT_CLASS(_class_, _parentclass_, _parentname_)                          \
  SO_NODE_INTERNAL_INIT(_class_, &SO__QUOTE(_class_)[2], _parentclass_, _parentname_,             \
                        &_class_::createInstance)
#define SO_NODE_INTERNAL_INIT_ABSTRACT_CLASS(_class_, _parentclass_, _parentname_)                 \
  SO_NODE_INTERNAL_INIT(_class_, &SO__QUOTE(_class_)[2], _parentclass_, _parentname_, nullptr)

// -- construction ----------------------------------------------------------

#define SO_NODE_CONSTRUCTOR(_class_)                                                               \
  do {                                                                                             \
    SoBase::staticDataLock();                                                                      \
    ++_class_::classinstances;                                                                     \
    assert(_class_::classTypeId != SoType::badType() && "you forgot init()!");                     \
    if (!_class_::fieldData)                                                                       \
      _class_::fieldData =                                                                         \
          new SoFieldData(_class_::parentFieldData ? *_class_::parentFieldData : nullptr);         \
    this->isBuiltIn = FALSE;                                                                       \
    SoBase::staticDataUnlock();                                                                    \
  } while (0)

#define SO_NODE_INTERNAL_CONSTRUCTOR(_class_)                                                      \
  do {                                                                                             \
    SO_NODE_CONSTRUCTOR(_class_);                                                                  \
    this->isBuiltIn = TRUE;                                                                        \
  } while (0)

#define SO_NODE_IS_FIRST_INSTANCE() (classinstances == 1)

// The default value is given in parentheses: SO_NODE_ADD_FIELD(size, (1.0f)).
// The field gets its container only after the default is set, so the
// default notifies nobody.
#define SO_NODE_ADD_FIELD(_field_, _defaultval_)                                                   \
  do {                                                                                             \
    this->fieldData->addField(this, SO__QUOTE(_field_), &this->_field_);                           \
    this->_field_.setValue _defaultval_;                                                           \
    this->_field_.setContainer(this);                                                              \
    this->_field_.setDefault(TRUE);                                                                \
  } while (0)

// A multiple-value field whose default holds no values.
#define SO_NODE_ADD_EMPTY_MFIELD(_field_)                                                          \
  do {                                                                                             \
    this->fieldData->addField(this, SO__QUOTE(_field_), &this->_field_);                           \
    this->_field_.setNum(0);                                                                       \
    this->_field_.setContainer(this);                                                              \
    this->_field_.setDefault(TRUE);                                                                \
  } while (0)

// VRML97 fields carry their kind: a field, an exposed field (a field that
// also takes and sends events), or an event alone. Events are never written.
#define SO_VRMLNODE_INTERNAL_ADD_FIELD(_field_, _defaultval_, _kind_)                               \
  do {                                                                                             \
    SO_NODE_ADD_FIELD(_field_, _defaultval_);                                                      \
    this->_field_.setFieldType(_kind_);                                                            \
  } while (0)
#define SO_VRMLNODE_ADD_FIELD(_field_, _defaultval_)                                               \
  SO_VRMLNODE_INTERNAL_ADD_FIELD(_field_, _defaultval_, SoField::NORMAL_FIELD)
#define SO_VRMLNODE_ADD_EXPOSED_FIELD(_field_, _defaultval_)                                       \
  SO_VRMLNODE_INTERNAL_ADD_FIELD(_field_, _defaultval_, SoField::EXPOSED_FIELD)
#define SO_VRMLNODE_ADD_EVENT_IN(_field_)                                                          \
  do {                                                                                             \
    this->fieldData->addField(this, SO__QUOTE(_field_), &this->_field_);                           \
    this->_field_.setContainer(this);                                                              \
    this->_field_.setDefault(TRUE);                                                                \
    this->_field_.setFieldType(SoField::EVENTIN_FIELD);                                            \
  } while (0)
#define SO_VRMLNODE_ADD_EVENT_OUT(_field_)                                                         \
  do {                                                                                             \
    this->fieldData->addField(this, SO__QUOTE(_field_), &this->_field_);                           \
    this->_field_.setContainer(this);                                                              \
    this->_field_.setDefault(TRUE);                                                                \
    this->_field_.setFieldType(SoField::EVENTOUT_FIELD);                                           \
  } while (0)
// A multiple-value VRML97 field whose default holds no values.
#define SO_VRMLNODE_ADD_EMPTY_MFIELD(_field_, _kind_)                                              \
  do {                                                                                             \
    SO_NODE_ADD_EMPTY_MFIELD(_field_);                                                             \
    this->_field_.setFieldType(_kind_);                                                            \
  } while (0)

#define SO_NODE_DEFINE_ENUM_VALUE(_enumname_, _enumval_)                                           \
  this->fieldData->addEnumValue(SO__QUOTE(_enumname_), SO__QUOTE(_enumval_), _enumval_)

#define SO_NODE_INTERNAL_SET_ENUM_TYPE(_field_, _enumname_)                                        \
  do {                                                                                             \
    int vx_num;                                                                                    \
    const int * vx_values;                                                                         \
    const SbName * vx_names;                                                                       \
    this->fieldData->getEnumData(SO__QUOTE(_enumname_), vx_num, vx_values, vx_names);              \
    this->_field_.setEnums(vx_num, vx_values, vx_names);                                           \
  } while (0)

#define SO_NODE_SET_SF_ENUM_TYPE(_field_, _enumname_) SO_NODE_INTERNAL_SET_ENUM_TYPE(_field_, _enumname_)
#define SO_NODE_SET_MF_ENUM_TYPE(_field_, _enumname_) SO_NODE_INTERNAL_SET_ENUM_TYPE(_field_, _enumname_)

#endif
