#ifndef VEXA_SOVRMLINLINE_H
#define VEXA_SOVRMLINLINE_H

#include <Inventor/VRMLnodes/SoVRMLNode.h>
#include <Inventor/fields/SoMFString.h>
#include <Inventor/fields/SoSFVec3f.h>
#include <Inventor/nodes/SoFile.h>

// A VRML97 Inline: the scene of the first url that names a local file, read
// as SoFile reads (next to the including file first); its nodes are hidden
// children. Only its fields are written.
class VEXA_DLL_API SoVRMLInline : public SoVRMLNode {
  typedef SoVRMLNode inherited;
  SO_NODE_HEADER(SoVRMLInline);

public:
  SoMFString url;
  SoSFVec3f bboxCenter;
  SoSFVec3f bboxSize;

  static void initClass();
  SoVRMLInline();
  SoChildList * getChildren() const override;
  void search(SoSearchAction * action) override;
  SbBool readInstance(SoInput * in, unsigned short flags) override;
  // The path of the file read, "" when none.
  const SbString & getFullURLName() const;

protected:
  ~SoVRMLInline() override;
  void updateProxy() override;

private:
  void readFirstURL(SoInput * in);

  SoFile * file;
  SbString readURLs;
};

#endif
