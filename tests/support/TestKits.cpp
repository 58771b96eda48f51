/*
 * Implements the kits by filling a catalog in each constructor, between the constructor macro and
 * the instance macro that builds the default parts from it. BadgeKit also logs notifications and
 * part settings before handing them to its base class. RibbonKit extends the catalog it inherits,
 * and KnobKit takes its default geometry from a file or built-in text.
 */
#include "TestKits.h"

#include <Inventor/nodekits/SoAppearanceKit.h>
#include <Inventor/nodes/SoCone.h>
#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoGroup.h>
#include <Inventor/nodes/SoInfo.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoShape.h>
#include <Inventor/nodes/SoSwitch.h>
#include <Inventor/nodes/SoTransform.h>

SO_KIT_SOURCE(BadgeKit)

void
BadgeKit::initClass()
{
  SO_KIT_INIT_CLASS(BadgeKit, SoBaseKit, "BaseKit");
}

BadgeKit::BadgeKit()
{
  SO_KIT_CONSTRUCTOR(BadgeKit);
  // After the class come null by default, parent, right sibling and public. Siblings are named
  // before their own entries appear, so under topSeparator the order is note, appearance,
  // transform, shapeGroup, childList.
  SO_KIT_ADD_CATALOG_ENTRY(topSeparator, SoSeparator, FALSE, this, "", FALSE);
  SO_KIT_ADD_CATALOG_ENTRY(note, SoInfo, FALSE, topSeparator, appearance, FALSE);
  SO_KIT_ADD_CATALOG_ENTRY(appearance, SoAppearanceKit, TRUE, topSeparator, transform, TRUE);
  SO_KIT_ADD_CATALOG_ENTRY(transform, SoTransform, TRUE, topSeparator, shapeGroup, TRUE);
  SO_KIT_ADD_CATALOG_ENTRY(shapeGroup, SoGroup, TRUE, topSeparator, childList, FALSE);
  // SoShape is abstract and cannot be made, so the entry also names SoCube as the class to build
  // by default.
  SO_KIT_ADD_CATALOG_ABSTRACT_ENTRY(shape, SoShape, SoCube, FALSE, shapeGroup, , TRUE);
  SO_KIT_ADD_CATALOG_LIST_ENTRY(childList, SoSeparator, TRUE, topSeparator, , SoShape, TRUE);
  SO_KIT_ADD_LIST_ITEM_TYPE(childList, BadgeKit);
  SO_KIT_ADD_FIELD(size, (1.0f));
  SO_KIT_INIT_INSTANCE();
}

BadgeKit::~BadgeKit() = default;

void
BadgeKit::notify(SoNotList * list)
{
  heardLastFields.push_back(list->getLastField());
  inherited::notify(list);
}

SbBool
BadgeKit::setAnyPart(const SbName & partName, SoNode * from, SbBool anyPart)
{
  // Logged before the call, so refused settings are recorded too.
  setAnyPartCalls.push_back(partName.getString());
  return inherited::setAnyPart(partName, from, anyPart);
}

SO_KIT_SOURCE(RibbonKit)

void
RibbonKit::initClass()
{
  SO_KIT_INIT_CLASS(RibbonKit, BadgeKit, "BadgeKit");
}

RibbonKit::RibbonKit()
{
  SO_KIT_CONSTRUCTOR(RibbonKit);
  // Naming shapeGroup as right sibling puts the cone between the inherited transform and
  // shapeGroup.
  SO_KIT_ADD_CATALOG_ENTRY(ribbon, SoCone, TRUE, topSeparator, shapeGroup, TRUE);
  // Must precede SO_KIT_INIT_INSTANCE, which makes the parts that are not null by default.
  SO_KIT_CHANGE_NULL_BY_DEFAULT(transform, FALSE);
  SO_KIT_INIT_INSTANCE();
}

RibbonKit::~RibbonKit() = default;

void
RibbonKit::setDefaultOnNonWritingFields()
{
  inherited::setDefaultOnNonWritingFields();
  // Comes after the inherited call so that this setting is the one that stands.
  note.setDefault(FALSE);
}

SO_KIT_ABSTRACT_SOURCE(AbstractBadgeKit)

void
AbstractBadgeKit::initClass()
{
  SO_KIT_INIT_ABSTRACT_CLASS(AbstractBadgeKit, SoBaseKit, "BaseKit");
}

AbstractBadgeKit::AbstractBadgeKit()
{
  SO_KIT_CONSTRUCTOR(AbstractBadgeKit);
  SO_KIT_INIT_INSTANCE();
}

AbstractBadgeKit::~AbstractBadgeKit() = default;

SO_KIT_SOURCE(KnobKit)

const char KnobKit::builtInGeometry[] = "#Inventor V2.1 ascii\n"
                                        "DEF knobDefault Separator { Sphere { radius 0.5 } }\n";

void
KnobKit::initClass()
{
  SO_KIT_INIT_CLASS(KnobKit, SoInteractionKit, "InteractionKit");
}

KnobKit::KnobKit()
{
  SO_KIT_CONSTRUCTOR(KnobKit);
  SO_KIT_ADD_CATALOG_ENTRY(knob, SoSeparator, TRUE, geomSeparator, state, TRUE);
  SO_KIT_ADD_CATALOG_ENTRY(state, SoSwitch, TRUE, geomSeparator, "", TRUE);
  SO_KIT_INIT_INSTANCE();
  // Only the first instance reads the geometry; it must do so before setPartAsDefault looks up
  // "knobDefault" by name. The length leaves out the text's closing null character.
  if (SO_KIT_IS_FIRST_INSTANCE()) readDefaultParts("knobKit.iv", builtInGeometry, sizeof(builtInGeometry) - 1);
  setPartAsDefault("knob", "knobDefault");
}

KnobKit::~KnobKit() = default;

void
initTestKits()
{
  // A parent type must be registered before its child, so BadgeKit goes ahead of RibbonKit.
  BadgeKit::initClass();
  RibbonKit::initClass();
  AbstractBadgeKit::initClass();
  KnobKit::initClass();
}
