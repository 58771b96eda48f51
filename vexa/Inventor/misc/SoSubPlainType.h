#ifndef VEXA_SOSUBPLAINTYPE_H
#define VEXA_SOSUBPLAINTYPE_H

// What the registration macros of details and events share: classes that
// carry a type but are no field containers, so they have a static type id
// with its getters, no factory, and an at-exit function that forgets the
// type. A repeated registration returns at once; SoDB::finish() runs the
// at-exit function, so a later SoDB::init() registers the type again.

#include <Inventor/SoType.h>
#include <vx/atexit.h>

#include <cassert>

#ifndef SO__QUOTE
#define SO__QUOTE(str) #str
#endif

#define SO__PLAIN_TYPE_HEADER()                                                                    \
public:                                                                                            \
  static SoType getClassTypeId();                                                                  \
  SoType getTypeId() const override;                                                               \
  static void atexit_cleanup();                                                                    \
                                                                                                   \
private:                                                                                           \
  static SoType classTypeId

#define SO__PLAIN_TYPE_SOURCE(_class_)                                                             \
  SoType _class_::classTypeId;                                                                     \
  SoType _class_::getClassTypeId() { return _class_::classTypeId; }                                \
  SoType _class_::getTypeId() const { return _class_::classTypeId; }                               \
  void _class_::atexit_cleanup()                                                                   \
  {                                                                                                \
    SoType::removeType(_class_::classTypeId.getName());                                            \
    _class_::classTypeId = SoType::badType();                                                      \
  }

#define SO__PLAIN_TYPE_INIT(_class_, _name_, _parentclass_)                                        \
  do {                                                                                             \
    if (_class_::classTypeId != SoType::badType()) return;                                         \
    assert(_parentclass_::getClassTypeId() != SoType::badType() &&                                 \
           "you forgot init() on parentclass!");                                                   \
    _class_::classTypeId = SoType::createType(_parentclass_::getClassTypeId(), _name_);            \
    vx_vexa_atexit_static_internal(&_class_::atexit_cleanup);                                      \
  } while (0)

#endif
