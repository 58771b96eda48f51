/*
 * Declares the catalog of a kit whose seven property parts hang directly under the kit, start out
 * absent and are public. Part creation, placement and traversal come from the base kit.
 */
#include <Inventor/nodekits/SoAppearanceKit.h>

#include <Inventor/nodes/SoComplexity.h>
#include <Inventor/nodes/SoDrawStyle.h>
#include <Inventor/nodes/SoEnvironment.h>
#include <Inventor/nodes/SoFont.h>
#include <Inventor/nodes/SoLightModel.h>
#include <Inventor/nodes/SoMaterial.h>
#include <Inventor/nodes/SoTexture2.h>

SO_KIT_SOURCE(SoAppearanceKit)

void
SoAppearanceKit::initClass()
{
  SO_KIT_INTERNAL_INIT_CLASS(SoAppearanceKit, SoBaseKit, "BaseKit");
}

SoAppearanceKit::SoAppearanceKit()
{
  SO_KIT_INTERNAL_CONSTRUCTOR(SoAppearanceKit);
  // Each entry names its right sibling, so a part set late still lands in this order: with only
  // font present, a new material goes in front of it.
  SO_KIT_ADD_CATALOG_ENTRY(lightModel, SoLightModel, TRUE, this, environment, TRUE);
  SO_KIT_ADD_CATALOG_ENTRY(environment, SoEnvironment, TRUE, this, drawStyle, TRUE);
  SO_KIT_ADD_CATALOG_ENTRY(drawStyle, SoDrawStyle, TRUE, this, material, TRUE);
  SO_KIT_ADD_CATALOG_ENTRY(material, SoMaterial, TRUE, this, complexity, TRUE);
  SO_KIT_ADD_CATALOG_ENTRY(complexity, SoComplexity, TRUE, this, texture2, TRUE);
  SO_KIT_ADD_CATALOG_ENTRY(texture2, SoTexture2, TRUE, this, font, TRUE);
  SO_KIT_ADD_CATALOG_ENTRY(font, SoFont, TRUE, this, "", TRUE);
  SO_KIT_INIT_INSTANCE();
}

SoAppearanceKit::~SoAppearanceKit() = default;
