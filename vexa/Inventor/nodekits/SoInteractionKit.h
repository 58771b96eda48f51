#ifndef VEXA_SOINTERACTIONKIT_H
#define VEXA_SOINTERACTIONKIT_H

#include <Inventor/fields/SoSFEnum.h>
#include <Inventor/nodekits/SoBaseKit.h>

class SoInteractionKitP;
class SoPath;

// The base of kits that users handle (draggers): a separator with the
// geometry below it, default parts read from files or built-in text, and
// surrogate parts: a path to geometry elsewhere in the scene that stands
// in for a part.
class VEXA_DLL_API SoInteractionKit : public SoBaseKit {
  typedef SoBaseKit inherited;
  SO_KIT_HEADER(SoInteractionKit);

  SO_KIT_CATALOG_ENTRY_HEADER(topSeparator);
  SO_KIT_CATALOG_ENTRY_HEADER(geomSeparator);

public:
  enum CacheEnabled { OFF, ON, AUTO };

  // Kept for files; no caches are built.
  SoSFEnum renderCaching;
  SoSFEnum boundingBoxCaching;
  SoSFEnum renderCulling;
  SoSFEnum pickCulling;

  static void initClass();
  SoInteractionKit();

  // Removes the part and lets the geometry at the end of surrogatePath
  // stand in for it (NULL drops the surrogate). FALSE when there is no
  // such public part.
  virtual SbBool setPartAsPath(const SbName & partName, SoPath * surrogatePath);

  // TRUE when pathToCheck runs through the surrogate path of a part of this
  // kit or of an interaction kit below it; then the kit's path (from the
  // head of pathToCheck), the part's name and the surrogate path are told
  // (the paths referenced) when fillArgs.
  SbBool isPathSurrogateInMySubgraph(const SoPath * pathToCheck, SoPath *& pathToOwner,
                                     SbName & surrogateNameInOwner, SoPath *& surrogatePathInOwner,
                                     SbBool fillArgs = TRUE);
  SbBool isPathSurrogateInMySubgraph(const SoPath * pathToCheck);

  // Sets whichChild of node when it is a switch and the value differs.
  static void setSwitchValue(SoNode * node, const int newVal);

protected:
  ~SoInteractionKit() override;

  // Reads the default parts: fileName from the SoInput directories, then
  // from the directories of VEXA_DRAGGER_DIR (colon-separated), else the
  // built-in text. Their named nodes are then found by SoNode::getByName;
  // the graph read stays until SoDB::finish(). NULL when nothing was read.
  static SoNode * readDefaultParts(const char * fileName, const char defaultBuffer[], int defBufSize);

  // Puts newNode (or the node of that name) in the part's place and keeps
  // the part marked default, so that it is not written. With
  // onlyIfAlready, a part given a value of its own keeps it.
  virtual SbBool setPartAsDefault(const SbName & partName, SoNode * newNode, SbBool onlyIfAlready = TRUE);
  virtual SbBool setPartAsDefault(const SbName & partName, const SbName & newNodeName,
                                  SbBool onlyIfAlready = TRUE);
  virtual SbBool setAnyPartAsDefault(const SbName & partName, SoNode * newNode, SbBool anyPart = TRUE,
                                     SbBool onlyIfAlready = TRUE);

  // Setting a part drops its surrogate.
  SbBool setAnyPart(const SbName & partName, SoNode * from, SbBool anyPart = TRUE) override;

private:
  SoInteractionKitP * pimpl;
};

#endif
