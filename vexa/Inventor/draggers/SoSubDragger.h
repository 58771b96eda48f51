#ifndef VEXA_SOSUBDRAGGER_H
#define VEXA_SOSUBDRAGGER_H

// The macros that make a dragger class. A dragger is a nodekit, so these
// are the kit macros (SoSubKit.h) under the names dragger classes use:
//   class Slider : public SoDragger {
//     typedef SoDragger inherited;
//     SO_DRAGGER_HEADER(Slider);
//     SO_DRAGGER_CATALOG_ENTRY_HEADER(knob);
//   ...
// with SO_DRAGGER_SOURCE(Slider), SO_DRAGGER_INIT_CLASS(Slider, SoDragger,
// "Dragger") and a constructor beginning with SO_DRAGGER_CONSTRUCTOR and
// ending with SO_DRAGGER_INIT_INSTANCE().

#include <Inventor/nodekits/SoSubKit.h>

#define SO_DRAGGER_HEADER(_class_) SO_KIT_HEADER(_class_)
#define SO_DRAGGER_ABSTRACT_HEADER(_class_) SO_KIT_ABSTRACT_HEADER(_class_)
#define SO_DRAGGER_CATALOG_ENTRY_HEADER(_part_) SO_KIT_CATALOG_ENTRY_HEADER(_part_)

#define SO_DRAGGER_SOURCE(_class_) SO_KIT_SOURCE(_class_)
#define SO_DRAGGER_ABSTRACT_SOURCE(_class_) SO_KIT_ABSTRACT_SOURCE(_class_)

#define SO_DRAGGER_INIT_CLASS(_class_, _parentclass_, _parentname_)                                \
  SO_KIT_INIT_CLASS(_class_, _parentclass_, _parentname_)
#define SO_DRAGGER_INIT_ABSTRACT_CLASS(_class_, _parentclass_, _parentname_)                       \
  SO_KIT_INIT_ABSTRACT_CLASS(_class_, _parentclass_, _parentname_)

#define SO_DRAGGER_CONSTRUCTOR(_class_) SO_KIT_CONSTRUCTOR(_class_)
#define SO_DRAGGER_INIT_INSTANCE() SO_KIT_INIT_INSTANCE()

// Vexa's own draggers: built in, registered by SoDB::init().
#define SO_DRAGGER_INTERNAL_INIT_CLASS(_class_, _parentclass_, _parentname_)                       \
  SO_KIT_INTERNAL_INIT_CLASS(_class_, _parentclass_, _parentname_)
#define SO_DRAGGER_INTERNAL_INIT_ABSTRACT_CLASS(_class_, _parentclass_, _parentname_)              \
  SO_KIT_INTERNAL_INIT_ABSTRACT_CLASS(_class_, _parentclass_, _parentname_)
#define SO_DRAGGER_INTERNAL_CONSTRUCTOR(_class_) SO_KIT_INTERNAL_CONSTRUCTOR(_class_)

#endif
