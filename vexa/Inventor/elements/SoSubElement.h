#ifndef VEXA_SOSUBELEMENT_H
#define VEXA_SOSUBELEMENT_H

// The macros that make an element class. A class declares
//   class LevelElement : public SoInt32Element {
//     typedef SoInt32Element inherited;
//     SO_ELEMENT_HEADER(LevelElement);
//   public:
//     static void initClass();
//     void init(SoState * state) override;
//     static void set(SoState * state, int32_t level);
//     static int32_t get(SoState * state);
//   };
// and defines SO_ELEMENT_SOURCE(LevelElement) and initClass() with the body
// SO_ELEMENT_INIT_CLASS(LevelElement, SoInt32Element); the typedef
// "inherited" must name the parent, which registration checks. The static
// accessors go through the base helpers with the class's stack index
// (SoInt32Element::set(classStackIndex, state, value), and get with a
// default), which do nothing, or answer the default, when the action does
// not enable the element. The macros declare
// and define the (protected) default constructor: an element sets its
// values in init(), and its push() takes them from the element below.
//
// Registration gives a concrete class under an abstract parent a stack
// index of its own; under a concrete parent it shares the parent's, so that
// enabling the derived class in an action replaces the parent there. The
// factory sets the new instance's type id and stack index. Registering again
// while the type is set does nothing. Types carry data 0.
//
// Vexa's own classes use the _INTERNAL_ variants, which register the name
// without "So".

#include <Inventor/SoType.h>
#include <Inventor/elements/SoElement.h>
#include <vx/atexit.h>

#include <cassert>

#ifndef SO__QUOTE
#define SO__QUOTE(str) #str
#endif

// -- headers ---------------------------------------------------------------

#define SO_ELEMENT_ABSTRACT_HEADER(_class_)                                                        \
public:                                                                                            \
  static SoType getClassTypeId();                                                                  \
  static int getClassStackIndex();                                                                 \
  static void cleanupClass();                                                                      \
                                                                                                   \
protected:                                                                                         \
  _class_();                                                                                       \
                                                                                                   \
private:                                                                                           \
  static SoType classTypeId;                                                                       \
  static int classStackIndex

#define SO_ELEMENT_HEADER(_class_)                                                                 \
  SO_ELEMENT_ABSTRACT_HEADER(_class_);                                                             \
                                                                                                   \
public:                                                                                            \
  static void * createInstance()

// -- sources ---------------------------------------------------------------

#define SO_ELEMENT_ABSTRACT_SOURCE(_class_)                                                        \
  SoType _class_::classTypeId = SoType::badType();                                                 \
  int _class_::classStackIndex = -1;                                                               \
  SoType _class_::getClassTypeId() { return _class_::classTypeId; }                                \
  int _class_::getClassStackIndex() { return _class_::classStackIndex; }                           \
  void _class_::cleanupClass()                                                                     \
  {                                                                                                \
    SoType::removeType(_class_::classTypeId.getName());                                            \
    _class_::classTypeId = SoType::badType();                                                      \
    _class_::classStackIndex = -1;                                                                 \
  }                                                                                                \
  _class_::_class_() {}

#define SO_ELEMENT_SOURCE(_class_)                                                                 \
  SO_ELEMENT_ABSTRACT_SOURCE(_class_)                                                              \
  void * _class_::createInstance()                                                                 \
  {                                                                                                \
    _class_ * element = new _class_;                                                               \
    element->setTypeId(_class_::classTypeId);                                                      \
    element->setStackIndex(_class_::classStackIndex);                                              \
    return element;                                                                                \
  }

// -- registration ----------------------------------------------------------

#define SO_ELEMENT_INTERNAL_INIT(_class_, _name_, _parentclass_, _factory_, _stackindex_)          \
  do {                                                                                             \
    if (_class_::classTypeId != SoType::badType()) return;                                         \
    assert(inherited::getClassTypeId() != SoType::badType());                                      \
    _class_::classTypeId = SoType::createType(_parentclass_::getClassTypeId(), _name_, _factory_, 0); \
    _class_::classStackIndex = _stackindex_;                                                       \
    vx_vexa_atexit_static_internal(&_class_::cleanupClass);                                        \
  } while (0)

#define SO_ELEMENT_NEW_STACK_INDEX(_class_, _parentclass_)                                         \
  (_parentclass_::getClassStackIndex() < 0 ? SoElement::createStackIndex(_class_::classTypeId)     \
                                           : _parentclass_::getClassStackIndex())

#define SO_ELEMENT_INIT_CLASS(_class_, _parentclass_)                                              \
  SO_ELEMENT_INTERNAL_INIT(_class_, SO__QUOTE(_class_), _parentclass_, &_class_::createInstance,   \
                           SO_ELEMENT_NEW_STACK_INDEX(_class_, _parentclass_))
#define SO_ELEMENT_INIT_ABSTRACT_CLASS(_class_, _parentclass_)                                     \
  SO_ELEMENT_INTERNAL_INIT(_class_, SO__QUOTE(_class_), _parentclass_, nullptr,                    \
                           _parentclass_::getClassStackIndex())
#define SO_ELEMENT_INTERNAL_INIT_CLASS(_class_, _parentclass_)                                     \
  SO_ELEMENT_INTERNAL_INIT(_class_, &SO__QUOTE(_class_)[2], _parentclass_,                         \
                           &_class_::createInstance, SO_ELEMENT_NEW_STACK_INDEX(_class_, _parentclass_))
#define SO_ELEMENT_INTERNAL_INIT_ABSTRACT_CLASS(_class_, _parentclass_)                            \
  SO_ELEMENT_INTERNAL_INIT(_class_, &SO__QUOTE(_class_)[2], _parentclass_, nullptr,                \
                           _parentclass_::getClassStackIndex())

#endif
