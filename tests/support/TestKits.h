#ifndef LORVEX_TESTS_TESTKITS_H
#define LORVEX_TESTS_TESTKITS_H

#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/misc/SoNotList.h>
#include <Inventor/nodekits/SoBaseKit.h>
#include <Inventor/nodekits/SoInteractionKit.h>
#include <Inventor/nodekits/SoSubKit.h>

#include <string>
#include <vector>

// A kit built with the macros as an extension library builds its kits:
//
//   this ─ topSeparator ─ note (private), appearance, transform,
//                          shapeGroup (private) ─ shape, childList
//
// "shape" is not null by default, so construction makes "shapeGroup" too.
// Every notification it hears is recorded with its last field.
class BadgeKit : public SoBaseKit {
  typedef SoBaseKit inherited;
  SO_KIT_HEADER(BadgeKit);

  SO_KIT_CATALOG_ENTRY_HEADER(topSeparator);
  SO_KIT_CATALOG_ENTRY_HEADER(note);
  SO_KIT_CATALOG_ENTRY_HEADER(appearance);
  SO_KIT_CATALOG_ENTRY_HEADER(transform);
  SO_KIT_CATALOG_ENTRY_HEADER(shapeGroup);
  SO_KIT_CATALOG_ENTRY_HEADER(shape);
  SO_KIT_CATALOG_ENTRY_HEADER(childList);

public:
  SoSFFloat size;

  static void initClass();
  BadgeKit();

  void notify(SoNotList * list) override;
  std::vector<const SoField *> heardLastFields;

  using SoBaseKit::getAnyPart;
  // Records the part names it is called with.
  SbBool setAnyPart(const SbName & partName, SoNode * from, SbBool anyPart = TRUE) override;
  std::vector<std::string> setAnyPartCalls;

protected:
  ~BadgeKit() override;
};

// A kit derived from BadgeKit with one part of its own, whose "transform"
// is made by default. Its writing rule
// keeps the private "note" in files, as kits that must not lose a private
// part do.
class RibbonKit : public BadgeKit {
  typedef BadgeKit inherited;
  SO_KIT_HEADER(RibbonKit);

  SO_KIT_CATALOG_ENTRY_HEADER(ribbon);

public:
  static void initClass();
  RibbonKit();
  void setDefaultOnNonWritingFields() override;

protected:
  ~RibbonKit() override;
};

// An abstract kit: registered, with a catalog, but never made.
class AbstractBadgeKit : public SoBaseKit {
  typedef SoBaseKit inherited;
  SO_KIT_ABSTRACT_HEADER(AbstractBadgeKit);

public:
  static void initClass();

protected:
  AbstractBadgeKit();
  ~AbstractBadgeKit() override;
};

// A small interaction kit, as a dragger is made: a public "knob" and a
// switch "state" under the geometry separator, whose default geometry comes
// from "knobKit.iv" or, without the file, from built-in text naming
// "knobDefault" (a sphere).
class KnobKit : public SoInteractionKit {
  typedef SoInteractionKit inherited;
  SO_KIT_HEADER(KnobKit);

  SO_KIT_CATALOG_ENTRY_HEADER(knob);
  SO_KIT_CATALOG_ENTRY_HEADER(state);

public:
  static void initClass();
  KnobKit();

  using SoInteractionKit::readDefaultParts;
  using SoInteractionKit::setPartAsDefault;
  static const char builtInGeometry[];

protected:
  ~KnobKit() override;
};

// Registers the test kits (again: a no-op).
void initTestKits();

#endif
