#ifndef VEXA_SOWWWANCHOR_H
#define VEXA_SOWWWANCHOR_H

#include <Inventor/fields/SoSFEnum.h>
#include <Inventor/fields/SoSFString.h>
#include <Inventor/nodes/SoSeparator.h>

// The VRML 1.0 anchor: a separator whose children link to the url in name;
// following the link is the viewer's part.
class VEXA_DLL_API SoWWWAnchor : public SoSeparator {
  typedef SoSeparator inherited;
  SO_NODE_HEADER(SoWWWAnchor);

public:
  enum Mapping { NONE, POINT };

  SoSFString name;
  SoSFString description;
  SoSFEnum map;

  static void initClass();
  SoWWWAnchor();

protected:
  ~SoWWWAnchor() override;
};

#endif
