/*
 * Stands in for a node of an unregistered type by building its fields at run time.
 * readDescribedInstance parses the description and has addDescribedField create each field, and
 * only then reads the values, which need the fields to exist. Each instance has its own field
 * table, so copying must rebuild that table as well.
 */
#include <Inventor/nodes/SoUnknownNode.h>

#include <Inventor/SoInput.h>
#include <Inventor/errors/SoDebugError.h>
#include <Inventor/fields/SoField.h>

SO_NODE_INSTANCE_FIELDS_SOURCE(SoUnknownNode)

void
SoUnknownNode::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoUnknownNode, SoGroup, "Group");
}

SoUnknownNode::SoUnknownNode()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoUnknownNode);
}

SoUnknownNode::~SoUnknownNode()
{
  // The fields were created one by one in addDescribedField, and this list is what owns them.
  for (SoField * field : ownedFields) delete field;
}

void
SoUnknownNode::setNodeClassName(const char * name)
{
  className = name ? name : "";
}

const char *
SoUnknownNode::getNodeClassName() const
{
  return className.getString();
}

const char *
SoUnknownNode::getFileFormatName() const
{
  return className.getLength() > 0 ? className.getString() : inherited::getFileFormatName();
}

SbBool
SoUnknownNode::addDescribedField(SoType type, const SbName & name)
{
  // An unknown type name or an abstract field type ends here, before anything is created.
  if (!type.isDerivedFrom(SoField::getClassTypeId()) || !type.canCreateInstance()) return FALSE;
  const int index = instanceFields.getIndex(name);
  // A repeated name succeeds only with the same type, and the first field stays.
  if (index >= 0) return instanceFields.getField(this, index)->getTypeId() == type;
  SoField * field = static_cast<SoField *>(type.createInstance());
  field->setContainer(this);
  ownedFields.push_back(field);
  instanceFields.addField(this, name.getString(), field);
  return TRUE;
}

const SoFieldData *
SoUnknownNode::getFieldData() const
{
  return &instanceFields;
}

SbBool
SoUnknownNode::readDescribedInstance(SoInput * in)
{
  SbString where;
  char c;
  for (;;) {
    if (!in->read(c)) break;
    // Accepts an empty description as well as a comma just before the bracket.
    if (c == ']') return readInstance(in, 0);
    in->putBack(c);
    SbName typeName, fieldName;
    if (!in->read(typeName, TRUE) || !in->read(fieldName, TRUE)) break;
    if (!addDescribedField(SoType::fromName(typeName), fieldName)) {
      in->getLocationString(where);
      SoDebugError::post("SoUnknownNode::readDescribedInstance", "unknown field type \"%s\" %s",
                         typeName.getString(), where.getString());
      return FALSE;
    }
    if (!in->read(c)) break;
    if (c == ']') return readInstance(in, 0);
    // Commas are optional: any other character is put back as the start of the next type name.
    if (c != ',') in->putBack(c);
  }
  in->getLocationString(where);
  SoDebugError::post("SoUnknownNode::readDescribedInstance", "bad field description in a %s %s",
                     className.getString(), where.getString());
  return FALSE;
}

void
SoUnknownNode::copyContents(const SoFieldContainer * from, SbBool copyConnections)
{
  const SoUnknownNode * original = static_cast<const SoUnknownNode *>(from);
  className = original->className;
  const SoFieldData * fields = original->getFieldData();
  // Must come before the inherited copy, which needs matching fields here to receive the values.
  for (int i = 0; i < fields->getNumFields(); ++i)
    addDescribedField(fields->getField(original, i)->getTypeId(), fields->getFieldName(i));
  inherited::copyContents(from, copyConnections);
}
