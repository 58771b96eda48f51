/*
 * Generates the static data and methods an engine class needs, from type registration to writing
 * its slaves. Registration stores the addresses of the parent's catalog pointers; the first
 * constructor follows them, copies the parent's catalogs and adds its own entries. This works
 * because C++ finishes the parent's constructor first, so its entries are already there. Within a
 * constructor, the constructor macro must precede those that add inputs, outputs or enum values,
 * since they use the catalogs it creates. Each class owns its two catalogs and frees them in
 * atexit_cleanup().
 */
#ifndef VEXA_SOSUBENGINE_H
#define VEXA_SOSUBENGINE_H

// The macros that make an engine class. The class declares
//   class Adder : public SoEngine {
//     typedef SoEngine inherited;
//     SO_ENGINE_HEADER(Adder);
//   public:
//     SoSFFloat a, b;
//     SoEngineOutput sum; // (SoSFFloat)
//     static void initClass();
//     Adder();
//   protected:
//     void evaluate() override;
//   };
// and defines SO_ENGINE_SOURCE(Adder), initClass() with the body
// SO_ENGINE_INIT_CLASS(Adder, SoEngine, "Engine"), a constructor starting
// with SO_ENGINE_CONSTRUCTOR(Adder) followed by SO_ENGINE_ADD_INPUT(a, (0))
// and SO_ENGINE_ADD_OUTPUT(sum, SoSFFloat), and an evaluate() writing
// SO_ENGINE_OUTPUT(sum, SoSFFloat, setValue(a.getValue() + b.getValue())).
// Registering again while the type is set does nothing. The first
// constructor builds the input and output data under the static data lock,
// where every constructor counts the instance (classinstances, protected so
// that derived classes can read their parent's count); atexit_cleanup, which
// SoDB::finish() runs, frees them, removes the type and sets the id bad.
// The constructor macro clears isBuiltIn; Vexa's own engines use
// SO_ENGINE_INTERNAL_CONSTRUCTOR and SO_ENGINE_INTERNAL_INIT_CLASS (which
// registers the name without "So").

#include <Inventor/SoType.h>
#include <Inventor/engines/SoEngine.h>
#include <Inventor/engines/SoEngineOutput.h>
#include <Inventor/engines/SoEngineOutputData.h>
#include <Inventor/fields/SoFieldData.h>
#include <vx/atexit.h>

#include <cassert>

#ifndef SO__QUOTE
// The # operator takes its argument unexpanded, but a name handed on by another macro here has
// been expanded before it arrives. An input whose name is also a defined macro would be registered
// under the expansion instead of its own name.
#define SO__QUOTE(str) #str
#endif

// Redeclares the static accessors in each class, so that _parentclass_::getInputDataPtr() reaches
// that parent's own catalog pointer and not one further up. The catalogs are private, so a derived
// class finds its parent's through these accessors. The last declaration lacks its semicolon
// because the use supplies it, and members written after the macro are private until the next
// access label.
#define SO_ENGINE_ABSTRACT_HEADER(_classname_)                                                     \
public:                                                                                            \
  static SoType getClassTypeId();                                                                  \
  SoType getTypeId() const override;                                                               \
  const SoFieldData * getFieldData() const override;                                               \
  const SoEngineOutputData * getOutputData() const override;                                       \
  static const SoFieldData ** getInputDataPtr();                                                   \
  static const SoEngineOutputData ** getOutputDataPtr();                                           \
  static void atexit_cleanup();                                                                    \
                                                                                                   \
protected:                                                                                         \
  static unsigned int classinstances;                                                              \
                                                                                                   \
private:                                                                                           \
  static SoType classTypeId;                                                                       \
  static SoFieldData * inputdata;                                                                  \
  static const SoFieldData ** parentinputdata;                                                     \
  static SoEngineOutputData * outputdata;                                                          \
  static const SoEngineOutputData ** parentoutputdata

// Adds the factory that SO_ENGINE_INIT_CLASS registers. An abstract class takes
// SO_ENGINE_ABSTRACT_HEADER instead, since createInstance() calls new on the class and would not
// compile for it. Unlike that macro, this one leaves the access at public.
#define SO_ENGINE_HEADER(_classname_)                                                              \
  SO_ENGINE_ABSTRACT_HEADER(_classname_);                                                          \
                                                                                                   \
public:                                                                                            \
  static void * createInstance()

// Defines what the header macro declares, so it belongs in exactly one source file. Both catalogs
// stay null until the first constructor runs. atexit_cleanup() must read the name out of
// classTypeId for removeType() before it sets the id bad. The parent pointers are cleared but not
// deleted, because the parent frees its own catalogs. With classinstances back at 0, the first
// instance after a new registration counts as the first again.
#define SO_ENGINE_ABSTRACT_SOURCE(_class_)                                                         \
  SoType _class_::classTypeId = SoType::badType();                                                 \
  unsigned int _class_::classinstances = 0;                                                        \
  SoFieldData * _class_::inputdata = nullptr;                                                      \
  const SoFieldData ** _class_::parentinputdata = nullptr;                                         \
  SoEngineOutputData * _class_::outputdata = nullptr;                                              \
  const SoEngineOutputData ** _class_::parentoutputdata = nullptr;                                 \
  SoType _class_::getClassTypeId() { return _class_::classTypeId; }                                \
  SoType _class_::getTypeId() const { return _class_::classTypeId; }                               \
  const SoFieldData * _class_::getFieldData() const { return _class_::inputdata; }                 \
  const SoEngineOutputData * _class_::getOutputData() const { return _class_::outputdata; }        \
  const SoFieldData ** _class_::getInputDataPtr()                                                  \
  {                                                                                                \
    return const_cast<const SoFieldData **>(&_class_::inputdata);                                  \
  }                                                                                                \
  const SoEngineOutputData ** _class_::getOutputDataPtr()                                          \
  {                                                                                                \
    return const_cast<const SoEngineOutputData **>(&_class_::outputdata);                          \
  }                                                                                                \
  void _class_::atexit_cleanup()                                                                   \
  {                                                                                                \
    assert(_class_::classTypeId != SoType::badType());                                             \
    delete _class_::inputdata;                                                                     \
    _class_::inputdata = nullptr;                                                                  \
    delete _class_::outputdata;                                                                    \
    _class_::outputdata = nullptr;                                                                 \
    _class_::parentinputdata = nullptr;                                                            \
    _class_::parentoutputdata = nullptr;                                                           \
    SoType::removeType(_class_::classTypeId.getName());                                            \
    _class_::classTypeId = SoType::badType();                                                      \
    _class_::classinstances = 0;                                                                   \
  }

// Needs a constructor callable without arguments. The new instance is returned with no reference
// taken here, so the caller of the factory decides its lifetime.
#define SO_ENGINE_SOURCE(_class_)                                                                  \
  SO_ENGINE_ABSTRACT_SOURCE(_class_)                                                               \
  void * _class_::createInstance() { return new _class_; }

// Returns at once when the class is registered already, so a repeated
// initClass() is a no-op.
#define SO_ENGINE_INTERNAL_INIT(_class_, _name_, _parentclass_, _factory_)                         \
  do {                                                                                             \
    if (_class_::classTypeId != SoType::badType()) return;                                         \
    assert(SoEngine::getClassTypeId() != SoType::badType());                                       \
    _class_::classTypeId = SoType::createType(_parentclass_::getClassTypeId(), _name_, _factory_, 0); \
    _class_::parentinputdata = _parentclass_::getInputDataPtr();                                   \
    _class_::parentoutputdata = _parentclass_::getOutputDataPtr();                                 \
    vx_vexa_atexit_static_internal(&_class_::atexit_cleanup);                                      \
  } while (0)

// Has to stand in a function returning void, because a class registered already makes it return
// and skip whatever follows. The parent must be registered earlier, since its type id and catalog
// addresses are read here; the assert covers SoEngine alone, so a deeper parent depends on the
// order of the initClass() calls. The type gets the whole class name: Adder is registered as
// "Adder".
#define SO_ENGINE_INIT_CLASS(_class_, _parentclass_, _parentname_)                                 \
  SO_ENGINE_INTERNAL_INIT(_class_, SO__QUOTE(_class_), _parentclass_, &_class_::createInstance)
// The null factory gives the type no function to create instances, while derived classes can still
// name it as their parent.
#define SO_ENGINE_INIT_ABSTRACT_CLASS(_class_, _parentclass_, _parentname_)                        \
  SO_ENGINE_INTERNAL_INIT(_class_, SO__QUOTE(_class_), _parentclass_, nullptr)
// Skips the first two characters of the quoted name, so SoCalculator is registered as
// "Calculator". The class name must begin with that prefix: Adder would come out as "der".
#define SO_ENGINE_INTERNAL_INIT_CLASS(_class_, _parentclass_, _parentname_)                        \
  SO_ENGINE_INTERNAL_INIT(_class_, &SO__QUOTE(_class_)[2], _parentclass_, &_class_::createInstance)
#define SO_ENGINE_INTERNAL_INIT_ABSTRACT_CLASS(_class_, _parentclass_, _parentname_)               \
  SO_ENGINE_INTERNAL_INIT(_class_, &SO__QUOTE(_class_)[2], _parentclass_, nullptr)

// The first instance builds the class catalogs from the parent's.
#define SO_ENGINE_CONSTRUCTOR(_class_)                                                             \
  do {                                                                                             \
    SoBase::staticDataLock();                                                                      \
    assert(_class_::classTypeId != SoType::badType());                                             \
    ++_class_::classinstances;                                                                     \
    if (!_class_::inputdata) {                                                                     \
      _class_::inputdata =                                                                         \
          new SoFieldData(_class_::parentinputdata ? *_class_::parentinputdata : nullptr);         \
      _class_::outputdata =                                                                        \
          new SoEngineOutputData(_class_::parentoutputdata ? *_class_::parentoutputdata : nullptr); \
    }                                                                                              \
    this->isBuiltIn = FALSE;                                                                       \
    SoBase::staticDataUnlock();                                                                    \
  } while (0)

// The flag is set after the inner macro because that one clears it. Constructors run from base to
// derived, so the most derived class decides: an engine using SO_ENGINE_CONSTRUCTOR on top of one
// using this macro goes FALSE, TRUE, FALSE and ends as not built in.
#define SO_ENGINE_INTERNAL_CONSTRUCTOR(_class_)                                                    \
  do {                                                                                             \
    SO_ENGINE_CONSTRUCTOR(_class_);                                                                \
    this->isBuiltIn = TRUE;                                                                        \
  } while (0)

// Meaningful only after the constructor macro has counted the instance. The macros do not lower
// the count when an instance dies, so this is true from the first construction until the second
// makes it 2, and then false until atexit_cleanup() resets it. An instance of a derived class
// counts for its parents too.
#define SO_ENGINE_IS_FIRST_INSTANCE() (classinstances == 1)

// The default value is given in parentheses: SO_ENGINE_ADD_INPUT(a, (0.0f)).
#define SO_ENGINE_ADD_INPUT(_input_, _defaultval_)                                                 \
  do {                                                                                             \
    this->inputdata->addField(this, SO__QUOTE(_input_), &this->_input_);                           \
    this->_input_.setValue _defaultval_;                                                           \
    this->_input_.setContainer(this);                                                              \
    this->_input_.setDefault(TRUE);                                                                \
  } while (0)

// The catalog records where the output lies relative to its engine, so one entry serves all
// instances, and addOutput() leaves a name already present alone. setContainer() is needed for
// each instance, because a connection to an output without a container takes no reference on the
// engine. _type_ must match the class later given to SO_ENGINE_OUTPUT, which converts the slaves
// with an unchecked static_cast.
#define SO_ENGINE_ADD_OUTPUT(_output_, _type_)                                                     \
  do {                                                                                             \
    this->outputdata->addOutput(this, SO__QUOTE(_output_), &this->_output_,                        \
                                _type_::getClassTypeId());                                         \
    this->_output_.setContainer(this);                                                             \
  } while (0)

// The text of the value becomes its name, so the arguments Mode and FAST store "FAST" with the
// value of FAST under "Mode". The value is given without a qualifier, which would otherwise become
// part of the name.
#define SO_ENGINE_DEFINE_ENUM_VALUE(_enumname_, _enumval_)                                         \
  this->inputdata->addEnumValue(SO__QUOTE(_enumname_), SO__QUOTE(_enumval_), _enumval_)

// Has to follow the SO_ENGINE_DEFINE_ENUM_VALUE calls for the same enum, since a value added later
// is not in the count read here. Each constructor needs it, because setEnums() acts on the input
// of this one instance. The do block confines the three locals, so a constructor can use the macro
// for several inputs.
#define SO_ENGINE_INTERNAL_SET_ENUM_TYPE(_input_, _enumname_)                                      \
  do {                                                                                             \
    int vx_num;                                                                                    \
    const int * vx_values;                                                                         \
    const SbName * vx_names;                                                                       \
    this->inputdata->getEnumData(SO__QUOTE(_enumname_), vx_num, vx_values, vx_names);              \
    this->_input_.setEnums(vx_num, vx_values, vx_names);                                           \
  } while (0)

// The single and multiple value forms expand alike; what differs is the setEnums() of the field
// class the input is declared with.
#define SO_ENGINE_SET_SF_ENUM_TYPE(_input_, _enumname_) SO_ENGINE_INTERNAL_SET_ENUM_TYPE(_input_, _enumname_)
#define SO_ENGINE_SET_MF_ENUM_TYPE(_input_, _enumname_) SO_ENGINE_INTERNAL_SET_ENUM_TYPE(_input_, _enumname_)

// Writes every connected field that getSlaveToWrite gives, nothing while the
// output is disabled: SO_ENGINE_OUTPUT(sum, SoSFFloat, setValue(3.0f)).
#define SO_ENGINE_OUTPUT(_engineout_, _fieldtype_, _writeop_)                                      \
  do {                                                                                             \
    const SoEngineOutput & vx_output = this->_engineout_;                                          \
    if (vx_output.isEnabled()) {                                                                   \
      for (int vx_i = 0; vx_i < vx_output.getNumConnections(); ++vx_i) {                           \
        _fieldtype_ * vx_field = static_cast<_fieldtype_ *>(vx_output.getSlaveToWrite(vx_i));      \
        if (vx_field) vx_field->_writeop_;                                                         \
      }                                                                                            \
    }                                                                                              \
  } while (0)

#endif
