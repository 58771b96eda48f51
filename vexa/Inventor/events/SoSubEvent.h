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
// nothing (see SoSubPlainType.h).

#include <Inventor/misc/SoSubPlainType.h>

#define SO_EVENT_HEADER() SO__PLAIN_TYPE_HEADER()
#define SO_EVENT_SOURCE(_class_) SO__PLAIN_TYPE_SOURCE(_class_)
#define SO_EVENT_INIT_CLASS(_class_, _parentclass_)                                                \
  SO__PLAIN_TYPE_INIT(_class_, SO__QUOTE(_class_), _parentclass_)
#define SO_EVENT_INTERNAL_INIT_CLASS(_class_, _parentclass_)                                       \
  SO__PLAIN_TYPE_INIT(_class_, &SO__QUOTE(_class_)[2], _parentclass_)

#endif
