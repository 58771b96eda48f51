#ifndef LORVEX_DYNAMICNODEKIT_H
#define LORVEX_DYNAMICNODEKIT_H

#include <Inventor/nodekits/SoBaseKit.h>
#include <Inventor/nodekits/SoSubKit.h>
#include <lorvex/LorvexBasic.h>

struct vx_xml_elt;

// A nodekit whose fields and parts are added to each instance at run time,
// in code or from an XML description, during one editing phase: new, then
// editing (startEditing), then finished (finishEditing) for good. Every
// instance starts from copies of its base kit's field data and catalog. It
// registers as "Dynamic" followed by the base kit's type name; the library
// builds it for SoBaseKit ("DynamicBaseKit").
//
// The description: a root "DynamicNodeKitDescription" with "Field"
// elements (attributes "name" and "type", the default value as text) and
// "Part" elements nested to any depth (attributes "name", "type", and
// "isNullByDefault" and "isPublic", which are FALSE when absent or exactly
// "false" and TRUE otherwise). A part's parent is the enclosing "Part", its
// right sibling the next "Part" beside it.
template <class Base>
class LORVEX_DLL_API DynamicNodeKit : public Base {
  typedef Base inherited;
  SO_KIT_INSTANCE_CATALOG_HEADER(DynamicNodeKit);

public:
  static void initClass();
  DynamicNodeKit();

  // Each answers FALSE, changing nothing, in the wrong state or for what
  // cannot be added (an unknown or abstract field type, a field name the
  // kit has, a part the catalog refuses).
  SbBool startEditing();
  SbBool addField(const char * name, const char * type, const char * defaultValue);
  SbBool addPart(const char * name, const char * type, SbBool isNullByDefault, const char * parent,
                 const char * rightSibling, SbBool isPublic);
  SbBool finishEditing();
  // A whole editing phase from an XML description, on a new kit only; a
  // description that is not complete and valid leaves the kit new.
  SbBool setNodekitDescription(const char * xml);

  SoNode * getAnyPart(const SbName & partName, SbBool makeIfNeeded, SbBool leafCheck = FALSE,
                      SbBool publicCheck = FALSE) override;
  SbBool setAnyPart(const SbName & partName, SoNode * from, SbBool anyPart = TRUE) override;

  const SoFieldData * getFieldData() const override;
  const SoNodekitCatalog * getNodekitCatalog() const override;
  // The copy gets the source's fields, catalog and editing state, so an
  // edited kit copies with its parts.
  void copyContents(const SoFieldContainer * from, SbBool copyConnections) override;

protected:
  ~DynamicNodeKit() override;

private:
  SbBool addPartsFromXml(const vx_xml_elt * element, const char * parent, const char * rightSibling);
  SbBool addFieldOfType(const char * name, SoType type);

  SoNodekitCatalog * instanceCatalog;
  SoFieldData * instanceFieldData;
  SbBool finished;
  SbBool editing;
};

extern template class DynamicNodeKit<SoBaseKit>;

// DynamicNodeKit over SoBaseKit, with nothing of its own: its instances
// carry the type "DynamicBaseKit".
class LORVEX_DLL_API DynamicBaseKit : public DynamicNodeKit<SoBaseKit> {
public:
  DynamicBaseKit();

protected:
  ~DynamicBaseKit() override;
};

#endif
