#ifndef VEXA_SOWWWINLINE_H
#define VEXA_SOWWWINLINE_H

#include <Inventor/fields/SoSFNode.h>
#include <Inventor/fields/SoSFVec3f.h>
#include <Inventor/nodes/SoFile.h>

// The VRML 1.0 inline: a file node whose name is a url. Local names (and
// "file:" urls) are read as SoFile reads them, next to the including file
// first; other urls are not fetched.
class VEXA_DLL_API SoWWWInline : public SoFile {
  typedef SoFile inherited;
  SO_NODE_HEADER(SoWWWInline);

public:
  SoSFVec3f bboxCenter;
  SoSFVec3f bboxSize;
  SoSFNode alternateRep;

  static void initClass();
  SoWWWInline();

protected:
  ~SoWWWInline() override;
  // Local names and "file:" urls; other urls name no local file.
  SbString getLocalName() const override;
};

#endif
