#ifndef VEXA_SOSUBEVENT_H
#define VEXA_SOSUBEVENT_H

// The macros that make an event class. The class declares
//   class DialEvent : public SoEvent {
//     typedef SoEvent inherited;
//     SO_EVENT_HEADER();
//   public:
//     static void initClass();
//     DialEvent();
//   };
// and defines SO_EVENT_SOURCE(DialEvent) and an initClass() whose body is
// SO_EVENT_INIT_CLASS(DialEvent, SoEvent). Event types have no factory:
// hosts make events themselves. The type is registered under the class
// name; Vexa's own events use SO_EVENT_INTERNAL_INIT_CLASS, which drops the
// "So" ("MouseButtonEvent"). Registering again while the type is set does
// nothing; SoDB::finish() forgets the type, so a later SoDB::init()
// registers it again.

#include <Inventor/SoType.h>
#include <vx/atexit.h>

#include <cassert>

#ifndef SO__QUOTE
#define SO__QUOTE(str) #str
#endif

#define SO_EVENT_HEADER()                                                                          \
public:                                                                                            \
  static SoType getClassTypeId();                                                                  \
  SoType getTypeId() const override;                                                               \
  static void atexit_cleanup();                                                                    \
                                                                                                   \
private:                                                                                           \
  static SoType classTypeId

#define SO_EVENT_SOURCE(_class_)                                                                   \
  SoType _class_::classTypeId;                                                                     \
  SoType _class_::getClassTypeId() { return _class_::classTypeId; }                                \
  SoType _class_::getTypeId() const { return _class_::classTypeId; }                               \
  void _class_::atexit_cleanup()                                                                   \
  {                                                                                                \
    SoType::removeType(_class_::classTypeId.getName());                                            \
    _class_::classTypeId = SoType::badType();                                                      \
  }

#define SO_EVENT_INTERNAL_INIT(_class_, _name_, _parentclass_)                                     \
  do {                                                                                             \
    if (_class_::classTypeId != SoType::badType()) return;                                         \
    assert(_parentclass_::getClassTypeId() != SoType::badType() &&                                 \
           "you forgot init() on parentclass!");                                                   \
    _class_::classTypeId = SoType::createType(_parentclass_::getClassTypeId(), _name_);            \
    vx_vexa_atexit_static_internal(&_class_::atexit_cleanup);                                      \
  } while (0)

#define SO_EVENT_INIT_CLASS(_class_, _parentclass_)                                                \
  SO_EVENT_INTERNAL_INIT(_class_, SO__QUOTE(_class_), _parentclass_)
#define SO_EVENT_INTERNAL_INIT_CLASS(_class_, _parentclass_)                                       \
  SO_EVENT_INTERNAL_INIT(_class_, &SO__QUOTE(_class_)[2], _parentclass_)

#endif
