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

#include <Inventor/misc/SoSubPlainType.h>

#define SO_DETAIL_HEADER(_class_) SO__PLAIN_TYPE_HEADER()
#define SO_DETAIL_SOURCE(_class_) SO__PLAIN_TYPE_SOURCE(_class_)
#define SO_DETAIL_INIT_CLASS(_class_, _parentclass_)                                               \
  SO__PLAIN_TYPE_INIT(_class_, SO__QUOTE(_class_), _parentclass_)
#define SO_DETAIL_INTERNAL_INIT_CLASS(_class_, _parentclass_)                                      \
  SO__PLAIN_TYPE_INIT(_class_, &SO__QUOTE(_class_)[2], _parentclass_)

#endif
