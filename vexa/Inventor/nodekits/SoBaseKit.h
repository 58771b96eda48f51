#ifndef VEXA_SOBASEKIT_H
#define VEXA_SOBASEKIT_H

#include <Inventor/nodekits/SoSubKit.h>
#include <Inventor/nodes/SoNode.h>

class SoBaseKitP;
class SoGroup;
class SoNodeKitPath;
class SoPath;

// The base of nodekits: nodes that build and hold a small scene graph of
// named parts, described by their class's catalog (SoNodekitCatalog). Each
// part is an SoSFNode field of the same name; the part nodes are the kit's
// hidden children, the top-level parts directly and the others below their
// parent parts, always in catalog order. Parts are made when first asked
// for, with every missing ancestor. Part names may be dotted to reach into
// parts that are kits ("appearance.material") and indexed to reach into
// list parts ("childList[2]").
//
// A kit traverses its parts as a group does, in every action but writing:
// it writes its fields, the part fields among them, and leaves out the
// parts its rule (setDefaultOnNonWritingFields) marks as default. Searches
// enter the parts only when searching all or when setSearchingChildren is
// on.
class VEXA_DLL_API SoBaseKit : public SoNode {
  typedef SoNode inherited;
  SO_NODE_HEADER(SoBaseKit);
  SO_KIT_INTERNAL_CATALOG_HEADER(virtual, );

public:
  static void initClass();
  SoBaseKit();

  // The part of that name, made with its ancestors when makeIfNeeded;
  // public parts only. NULL when there is none.
  virtual SoNode * getPart(const SbName & partName, SbBool makeIfNeeded);
  // The name of part within this kit (dotted and indexed when it sits in
  // an inner kit or a list), or the empty string.
  SbString getPartString(const SoBase * part);
  // A path from this kit to the part (through inner kits and lists); NULL
  // when there is no such public part. Unreferenced.
  virtual SoNodeKitPath * createPathToPart(const SbName & partName, SbBool makeIfNeeded,
                                           const SoPath * pathToExtend = nullptr);
  // Puts node in the public part's place (NULL removes the part). FALSE
  // when there is no such public leaf part or node does not fit its type.
  virtual SbBool setPart(const SbName & partName, SoNode * node);

  // "part { field value ... } ..." (parts dotted and indexed as for
  // getPart) sets fields of parts, making them as needed. Private parts are
  // reached too.
  SbBool set(const char * nameValuePairListString);
  SbBool set(const char * partName, const char * parameters);

  // Whether searches enter the parts of kits (process-wide; default FALSE).
  static void setSearchingChildren(const SbBool newVal);
  static SbBool isSearchingChildren();

  SoChildList * getChildren() const override;

  void doAction(SoAction * action) override;
  void callback(SoCallbackAction * action) override;
  void GLRender(SoGLRenderAction * action) override;
  void getBoundingBox(SoGetBoundingBoxAction * action) override;
  void getMatrix(SoGetMatrixAction * action) override;
  void handleEvent(SoHandleEventAction * action) override;
  void rayPick(SoRayPickAction * action) override;
  void search(SoSearchAction * action) override;
  void write(SoWriteAction * action) override;
  void getPrimitiveCount(SoGetPrimitiveCountAction * action) override;
  void audioRender(SoAudioRenderAction * action) override;

  // Marks as default the part fields that a write leaves out: private and
  // inner parts, and public leaf parts at their default (null when null by
  // default; or of the default type, unnamed, with default fields and no
  // children). It only ever sets marks. Writing and copying call it with
  // the marks saved, and restore them after.
  virtual void setDefaultOnNonWritingFields();

  void copyContents(const SoFieldContainer * from, SbBool copyConnections) override;

protected:
  ~SoBaseKit() override;

  // Maps each catalog entry but "this" to the part field of its name
  // (an entry without one is a programming error). SO_KIT_INIT_INSTANCE
  // runs it before createDefaultParts().
  void createFieldList();
  // Makes every part that is not null by default.
  virtual void createDefaultParts();

  virtual SoNode * getAnyPart(const SbName & partName, SbBool makeIfNeeded, SbBool leafCheck = FALSE,
                              SbBool publicCheck = FALSE);
  virtual SbBool setAnyPart(const SbName & partName, SoNode * from, SbBool anyPart = TRUE);
  virtual SoNodeKitPath * createPathToAnyPart(const SbName & partName, SbBool makeIfNeeded,
                                              SbBool leafCheck = FALSE, SbBool publicCheck = FALSE,
                                              const SoPath * pathToExtend = nullptr);

  // Connections a kit keeps between its parts and fields; answers the
  // previous state. The base only records the state.
  virtual SbBool setUpConnections(SbBool onOff, SbBool doItAlways = FALSE);
  SbBool connectionsSetUp;

  // Reads the fields; the parts read take their places in catalog order.
  SbBool readInstance(SoInput * in, unsigned short flags) override;
  // Enters the copies of the fields' nodes and of the parts the copy
  // takes over, not of the kit's other parts.
  void addToCopyDict() const override;

  // The part field of that number, NULL for 0 and out of range.
  SoSFNode * getPartField(const int partNum) const;
  // TRUE when the part's node stands at its default (see
  // setDefaultOnNonWritingFields).
  SbBool isPartAtDefault(const int partNum) const;

  SoChildList * children;

private:
  friend class SoBaseKitP;
  SoBaseKitP * pimpl;
};

#endif
