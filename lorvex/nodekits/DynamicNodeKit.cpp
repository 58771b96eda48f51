/*
 * Gives each kit instance its own field table and parts catalog, so fields and parts can be added
 * at run time. Both start as copies of the class-wide ones, and the virtual getters hand them to
 * the base kit's code. Editing runs one way: startEditing, then addField and addPart, then
 * finishEditing, which builds the parts and closes the kit to further editing.
 * setNodekitDescription makes the same calls from an XML text after checking all of it.
 * copyContents repeats the source's additions on the copy before the base copies any values.
 */
#include <lorvex/nodekits/DynamicNodeKit.h>

#include <Inventor/SbString.h>
#include <Inventor/fields/SoField.h>
#include <Inventor/fields/SoSFNode.h>
#include <Inventor/nodekits/SoNodekitCatalog.h>
#include <vx/xml.h>

#include <cassert>
#include <cstring>

namespace {

const char * const ROOT = "DynamicNodeKitDescription";

// The result is null for an attribute the element lacks, which the callers test for.
const char *
attribute(const vx_xml_elt * element, const char * name)
{
  return vx_xml_attr_get_value(vx_xml_elt_get_attribute(element, name));
}

// FALSE when absent or exactly "false", TRUE for anything else.
SbBool
truthOf(const vx_xml_elt * element, const char * name)
{
  const char * value = attribute(element, name);
  return value && std::strcmp(value, "false") != 0;
}

// Abstract field types are turned away here because addFieldOfType has to create an instance.
SoType
fieldType(const char * name)
{
  const SoType type = name ? SoType::fromName(name) : SoType::badType();
  if (type.isBad() || !type.isDerivedFrom(SoField::getClassTypeId()) || !type.canCreateInstance())
    return SoType::badType();
  return type;
}

SoType
nodeType(const char * name)
{
  const SoType type = name ? SoType::fromName(name) : SoType::badType();
  return !type.isBad() && type.isDerivedFrom(SoNode::getClassTypeId()) ? type : SoType::badType();
}

// Every "Part" at and below element names itself and a node type.
bool
partsAreComplete(const vx_xml_elt * element)
{
  const int count = vx_xml_elt_get_num_children_of_type(element, "Part");
  for (int i = 0; i < count; ++i) {
    const vx_xml_elt * part = vx_xml_elt_get_child_of_type(element, "Part", i);
    if (!attribute(part, "name") || nodeType(attribute(part, "type")).isBad() || !partsAreComplete(part))
      return false;
  }
  return true;
}

// A description is applied only when it is whole: a root of the right
// name, and a name and a valid type on every field and part.
bool
isComplete(const vx_xml_elt * root)
{
  if (!root || std::strcmp(vx_xml_elt_get_type(root), ROOT) != 0) return false;
  const int fields = vx_xml_elt_get_num_children_of_type(root, "Field");
  for (int i = 0; i < fields; ++i) {
    const vx_xml_elt * field = vx_xml_elt_get_child_of_type(root, "Field", i);
    if (!attribute(field, "name") || fieldType(attribute(field, "type")).isBad()) return false;
  }
  return partsAreComplete(root);
}

} // namespace

// The catalog macro is given the template header as well, since each Base has its own class-wide
// catalog.
SO_KIT_INSTANCE_CATALOG_SOURCE(template <class Base>, DynamicNodeKit<Base>)

template <class Base>
void
DynamicNodeKit<Base>::initClass()
{
  // Base must be initialised before this class: its registered type name is read here, both as the
  // parent and as the tail of the new name.
  const SbString parent = Base::getClassTypeId().getName().getString();
  const SbString name = SbString("Dynamic") + parent;
  SO_KIT_INIT_CLASS_NAMED(DynamicNodeKit<Base>, name.getString(), Base, parent.getString());
}

template <class Base>
DynamicNodeKit<Base>::DynamicNodeKit()
    : instanceCatalog(nullptr), instanceFieldData(nullptr), finished(FALSE), editing(FALSE)
{
  SO_KIT_CONSTRUCTOR(DynamicNodeKit<Base>);
  // Copies, so that an addition shows in this instance alone and the class-wide tables stay as
  // they were for later instances.
  instanceFieldData = new SoFieldData(DynamicNodeKit<Base>::fieldData);
  instanceCatalog = DynamicNodeKit<Base>::classcatalog->clone(DynamicNodeKit<Base>::getClassTypeId());
}

// The fields the instance added are its own; the base kit's fields go with
// the base.
template <class Base>
DynamicNodeKit<Base>::~DynamicNodeKit()
{
  // A name the class-wide table does not know was added to the instance, by addField or for a
  // part. The fields go before the table, which is needed to find them.
  for (int i = 0; i < instanceFieldData->getNumFields(); ++i)
    if (DynamicNodeKit<Base>::fieldData->getIndex(instanceFieldData->getFieldName(i)) < 0)
      delete instanceFieldData->getField(this, i);
  delete instanceFieldData;
  delete instanceCatalog;
}

// Field lookups by name go through this virtual, which is how getField finds the added fields.
template <class Base>
const SoFieldData *
DynamicNodeKit<Base>::getFieldData() const
{
  return instanceFieldData;
}

template <class Base>
const SoNodekitCatalog *
DynamicNodeKit<Base>::getNodekitCatalog() const
{
  return instanceCatalog;
}

template <class Base>
SbBool
DynamicNodeKit<Base>::startEditing()
{
  // Calling again while editing is harmless and returns TRUE; only a finished kit refuses.
  if (finished) return FALSE;
  editing = TRUE;
  return TRUE;
}

template <class Base>
SbBool
DynamicNodeKit<Base>::addField(const char * name, const char * type, const char * defaultValue)
{
  if (!editing || !name) return FALSE;
  const SoType t = fieldType(type);
  // One name serves one field, whether it came from the class, an earlier addField or a part.
  if (t.isBad() || instanceFieldData->getIndex(name) >= 0) return FALSE;
  if (!addFieldOfType(name, t)) return FALSE;
  // A value the field cannot parse leaves the type's default.
  if (defaultValue && *defaultValue) this->getField(name)->set(defaultValue);
  return TRUE;
}

template <class Base>
SbBool
DynamicNodeKit<Base>::addFieldOfType(const char * name, SoType type)
{
  SoField * field = static_cast<SoField *>(type.createInstance());
  if (!field) return FALSE;
  field->setContainer(this);
  // The table records a field by its offset from the container, so a field on the heap works like
  // a member. Those offsets hold for this instance only, and another instance needs fields of its
  // own.
  instanceFieldData->addField(this, name, field);
  return TRUE;
}

template <class Base>
SbBool
DynamicNodeKit<Base>::addPart(const char * name, const char * type, SbBool isNullByDefault, const char * parent,
                              const char * rightSibling, SbBool isPublic)
{
  // A part is also a field of the same name, so part names and field names must not clash.
  if (!editing || !name || instanceFieldData->getIndex(name) >= 0) return FALSE;
  const SoType t = type ? SoType::fromName(type) : SoType::badType();
  // The same type serves as the part's type and its default. FALSE with the two bad types makes it
  // a single node and not a list. A refused entry returns before the field is added, which keeps
  // catalog and field table in step.
  if (!instanceCatalog->addEntry(name, t, t, isNullByDefault, parent ? parent : "", rightSibling ? rightSibling : "",
                                 FALSE, SoType::badType(), SoType::badType(), isPublic))
    return FALSE;
  addFieldOfType(name, SoSFNode::getClassTypeId());
  return TRUE;
}

template <class Base>
SbBool
DynamicNodeKit<Base>::finishEditing()
{
  if (!editing || finished) return FALSE;
  // The field list ties the catalog's parts to their fields, and the default parts are stored
  // through it, so it has to be built first.
  this->createFieldList();
  this->createDefaultParts();
  editing = FALSE;
  finished = TRUE;
  return TRUE;
}

template <class Base>
SbBool
DynamicNodeKit<Base>::setNodekitDescription(const char * xml)
{
  if (editing || finished || !xml) return FALSE;
  vx_xml_doc * document = vx_xml_read_buffer(xml);
  const vx_xml_elt * root = vx_xml_doc_get_root(document);
  // The check comes before startEditing, so a refused description leaves the kit untouched and
  // ready for another.
  if (!isComplete(root)) {
    vx_xml_doc_delete_x(document);
    return FALSE;
  }
  startEditing();
  const int fields = vx_xml_elt_get_num_children_of_type(root, "Field");
  for (int i = 0; i < fields; ++i) {
    const vx_xml_elt * field = vx_xml_elt_get_child_of_type(root, "Field", i);
    const char * text = vx_xml_elt_get_cdata(field);
    addField(attribute(field, "name"), attribute(field, "type"), text ? text : "");
  }
  // "this" is the catalog's name for the kit itself, under which the root's own parts hang.
  addPartsFromXml(root, "this", "");
  finishEditing();
  // The names and texts used above are read from the document, so it is deleted last.
  vx_xml_doc_delete_x(document);
  return TRUE;
}

// Depth first: a part, then its children, then its next sibling, each
// naming the sibling after it.
template <class Base>
SbBool
DynamicNodeKit<Base>::addPartsFromXml(const vx_xml_elt * element, const char * parent, const char * rightSibling)
{
  // The root is no Part and only passes "this" on. For parts A and C with B inside A, the calls
  // add A (parent this, sibling C), B (parent A, no sibling), then C (parent this, no sibling). A
  // parent is thus in the catalog before its children.
  const char * childParent = parent;
  if (std::strcmp(vx_xml_elt_get_type(element), "Part") == 0) {
    childParent = attribute(element, "name");
    addPart(childParent, attribute(element, "type"), truthOf(element, "isNullByDefault"), parent, rightSibling,
            truthOf(element, "isPublic"));
  }
  const int count = vx_xml_elt_get_num_children_of_type(element, "Part");
  for (int i = 0; i < count; ++i) {
    const vx_xml_elt * next = i + 1 < count ? vx_xml_elt_get_child_of_type(element, "Part", i + 1) : nullptr;
    addPartsFromXml(vx_xml_elt_get_child_of_type(element, "Part", i), childParent,
                    next ? attribute(next, "name") : "");
  }
  return TRUE;
}

template <class Base>
SoNode *
DynamicNodeKit<Base>::getAnyPart(const SbName & partName, SbBool makeIfNeeded, SbBool leafCheck, SbBool publicCheck)
{
  return inherited::getAnyPart(partName, makeIfNeeded, leafCheck, publicCheck);
}

template <class Base>
SbBool
DynamicNodeKit<Base>::setAnyPart(const SbName & partName, SoNode * from, SbBool anyPart)
{
  return inherited::setAnyPart(partName, from, anyPart);
}

// The copy takes the source's added fields, its catalog and its state
// first, makes the parts construction would have made, and then copies
// fields and parts as any kit does.
template <class Base>
void
DynamicNodeKit<Base>::copyContents(const SoFieldContainer * from, SbBool copyConnections)
{
  assert(from->isOfType(DynamicNodeKit<Base>::getClassTypeId()) && "wrong type in copyContents");
  const DynamicNodeKit<Base> * source = static_cast<const DynamicNodeKit<Base> *>(from);
  const SoFieldData * sourceFields = source->getFieldData();
  for (int i = 0; i < sourceFields->getNumFields(); ++i) {
    const SbName & name = sourceFields->getFieldName(i);
    // Class fields, and names this instance already has, need no second field.
    if (instanceFieldData->getIndex(name) >= 0) continue;
    const SoField * original = sourceFields->getField(source, i);
    if (!addFieldOfType(name.getString(), original->getTypeId())) continue;
    this->getField(name)->setFieldType(original->getFieldType());
  }
  delete instanceCatalog;
  // A clone, since each instance deletes its own catalog.
  instanceCatalog = source->instanceCatalog->clone(DynamicNodeKit<Base>::getClassTypeId());
  editing = source->editing;
  finished = source->finished;
  // The catalog was just replaced, so the list is built anew. Default parts follow only for a
  // finished source, as one still being edited has not made them.
  this->createFieldList();
  if (finished) this->createDefaultParts();
  // The base copy comes last because it needs the added fields and parts to exist on this side.
  inherited::copyContents(from, copyConnections);
}

// The member bodies are in this source file, so a kit over another Base needs its own
// instantiation here.
template class DynamicNodeKit<SoBaseKit>;

DynamicBaseKit::DynamicBaseKit() = default;

DynamicBaseKit::~DynamicBaseKit() = default;
