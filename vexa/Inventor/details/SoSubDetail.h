#ifndef VEXA_SOSUBDETAIL_H
#define VEXA_SOSUBDETAIL_H

// The macros that make a detail class. The class declares
//   class MyDetail : public SoDetail {
//     typedef SoDetail inherited;
//     SO_DETAIL_HEADER(MyDetail);
//   public:
//     static void initClass();
//     SoDetail * copy() const override;
//   };
// and defines SO_DETAIL_SOURCE(MyDetail) and an initClass() whose body is
// SO_DETAIL_INIT_CLASS(MyDetail, SoDetail). The type is registered under
// the class name; Vexa's own details use SO_DETAIL_INTERNAL_INIT_CLASS,
// which drops the "So" ("PointDetail"). SoDB::finish() forgets the type, so
// a later SoDB::init() registers it again.

#include <Inventor/SoType.h>
#include <vx/atexit.h>

#include <cassert>

#ifndef SO__QUOTE
#define SO__QUOTE(str) #str
#endif

#define SO_DETAIL_HEADER(_class_)                                                                  \
public:                                                                                            \
  static SoType getClassTypeId();                                                                  \
  SoType getTypeId() const override;                                                               \
  static void atexit_cleanup();                                                                    \
                                                                                                   \
private:                                                                                           \
  static SoType classTypeId

#define SO_DETAIL_SOURCE(_class_)                                                                  \
  SoType _class_::classTypeId;                                                                     \
  SoType _class_::getClassTypeId() { return _class_::classTypeId; }                                \
  SoType _class_::getTypeId() const { return _class_::classTypeId; }                               \
  void _class_::atexit_cleanup()                                                                   \
  {                                                                                                \
    SoType::removeType(_class_::classTypeId.getName());                                            \
    _class_::classTypeId = SoType::badType();                                                      \
  }

// Returns at once when the class is registered already, so a repeated
// initClass() is a no-op.
#define SO_DETAIL_INTERNAL_INIT(_class_, _name_, _parentclass_)                                    \
  do {                                                                                             \
    if (_class_::classTypeId != SoType::badType()) return;                                         \
    assert(_parentclass_::getClassTypeId() != SoType::badType());                                  \
    _class_::classTypeId = SoType::createType(_parentclass_::getClassTypeId(), _name_);            \
    vx_vexa_atexit_static_internal(&_class_::atexit_cleanup);                                      \
  } while (0)

#define SO_DETAIL_INIT_CLASS(_class_, _parentclass_)                                               \
  SO_DETAIL_INTERNAL_INIT(_class_, SO__QUOTE(_class_), _parentclass_)
#define SO_DETAIL_INTERNAL_INIT_CLASS(_class_, _parentclass_)                                      \
  SO_DETAIL_INTERNAL_INIT(_class_, &SO__QUOTE(_class_)[2], _parentclass_)

#endif
