#ifndef VEXA_SOAPPEARANCEKIT_H
#define VEXA_SOAPPEARANCEKIT_H

#include <Inventor/nodekits/SoBaseKit.h>

// A kit of appearance properties, all public and null by default. It
// separates nothing, so its parts act on the nodes after it.
class VEXA_DLL_API SoAppearanceKit : public SoBaseKit {
  typedef SoBaseKit inherited;
  SO_KIT_HEADER(SoAppearanceKit);

  SO_KIT_CATALOG_ENTRY_HEADER(lightModel);
  SO_KIT_CATALOG_ENTRY_HEADER(environment);
  SO_KIT_CATALOG_ENTRY_HEADER(drawStyle);
  SO_KIT_CATALOG_ENTRY_HEADER(material);
  SO_KIT_CATALOG_ENTRY_HEADER(complexity);
  SO_KIT_CATALOG_ENTRY_HEADER(texture2);
  SO_KIT_CATALOG_ENTRY_HEADER(font);

public:
  static void initClass();
  SoAppearanceKit();

protected:
  ~SoAppearanceKit() override;
};

#endif
