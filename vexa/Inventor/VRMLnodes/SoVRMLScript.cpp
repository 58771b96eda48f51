/*
 * Reads, keeps, copies and writes a node whose interface is declared in the file itself.
 * readInstance sorts each word into a declaration, which readDeclaration turns into a newly made
 * field, or one of the node's fixed fields. The declarations vector owns those new fields, so the
 * destructor and copyContents delete them. Writing goes through writeDeclarations twice, once to
 * count references and once to put out text.
 */
#include <Inventor/VRMLnodes/SoVRMLScript.h>

#include <Inventor/SoInput.h>
#include <Inventor/SoOutput.h>
#include <Inventor/actions/SoAction.h>
#include <Inventor/actions/SoWriteAction.h>
#include <Inventor/errors/SoDebugError.h>
#include <Inventor/fields/SoFieldData.h>

SO_NODE_SOURCE(SoVRMLScript)

void
SoVRMLScript::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoVRMLScript, SoVRMLNode, "VRMLNode");
}

SoVRMLScript::SoVRMLScript()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoVRMLScript);
  SO_VRMLNODE_ADD_EMPTY_MFIELD(url, SoField::EXPOSED_FIELD);
  SO_VRMLNODE_ADD_FIELD(directOutput, (FALSE));
  SO_VRMLNODE_ADD_FIELD(mustEvaluate, (FALSE));
}

SoVRMLScript::~SoVRMLScript()
{
  // The vector holds plain pointers made by createInstance, so the fields have to be deleted one
  // by one.
  for (const Declaration & declaration : declarations) delete declaration.field;
}

namespace {

SbBool
isDeclarationKind(const SbName & word)
{
  return word == "eventIn" || word == "eventOut" || word == "field" || word == "exposedField";
}

// Only fields and exposed fields hold a value in the file.
SbBool
hasValue(const SbName & kind)
{
  return kind == "field" || kind == "exposedField";
}

} // namespace

int
SoVRMLScript::getNumDeclarations() const
{
  return static_cast<int>(declarations.size());
}

SoField *
SoVRMLScript::getDeclaredField(const int index) const
{
  // An index out of range, negative ones included, gives a null pointer instead of reading past
  // the vector.
  return index >= 0 && index < getNumDeclarations() ? declarations[static_cast<size_t>(index)].field : nullptr;
}

SbName
SoVRMLScript::getDeclaredName(const int index) const
{
  return index >= 0 && index < getNumDeclarations() ? declarations[static_cast<size_t>(index)].name : SbName::empty();
}

SbBool
SoVRMLScript::readDeclaration(SoInput * in, const SbName & kind)
{
  SbName typeName;
  SbName name;
  SbString where;
  if (!in->read(typeName, TRUE) || !in->read(name, TRUE)) {
    in->getLocationString(where);
    SoDebugError::post("SoVRMLScript::readInstance", "expected a type and a name after %s %s", kind.getString(),
                       where.getString());
    return FALSE;
  }
  // The type name comes from the file, so it must name a known type, a field type and one that can
  // be instantiated before the cast below is valid.
  const SoType type = SoType::fromName(typeName);
  if (type.isBad() || !type.isDerivedFrom(SoField::getClassTypeId()) || !type.canCreateInstance()) {
    in->getLocationString(where);
    SoDebugError::post("SoVRMLScript::readInstance", "unknown field type \"%s\" %s", typeName.getString(),
                       where.getString());
    return FALSE;
  }
  SoField * field = static_cast<SoField *>(type.createInstance());
  // The field joins the list before its value is read, so that if the read fails the node still
  // owns it and deletes it later.
  declarations.push_back(Declaration{kind, name, field});
  // An event declaration ends at its name, while the others go on to a value: "eventIn SFFloat
  // set_fraction" is complete, but "field SFInt32 count 3" still has the 3 to read.
  return !hasValue(kind) || field->read(in, name);
}

SbBool
SoVRMLScript::readInstance(SoInput * in, unsigned short)
{
  for (;;) {
    char c;
    if (!in->read(c)) return TRUE; // the caller reports the missing brace
    // The character was read only to look ahead; it goes back so that a closing brace is left for
    // the caller and any other character starts the next word.
    in->putBack(c);
    if (c == '}') return TRUE;
    SbName word;
    if (!in->read(word, TRUE)) return FALSE;
    // The declaration words are tried first; what remains must be a fixed field such as url.
    if (isDeclarationKind(word)) {
      if (!readDeclaration(in, word)) return FALSE;
      continue;
    }
    SbBool found = FALSE;
    if (!getFieldData()->read(in, this, word, found)) return FALSE;
    // The read can succeed without having matched a field, so an unknown name needs its own test.
    if (!found) {
      SbString where;
      in->getLocationString(where);
      SoDebugError::post("SoVRMLScript::readInstance", "unknown field \"%s\" %s", word.getString(), where.getString());
      return FALSE;
    }
  }
}

void
SoVRMLScript::writeDeclarations(SoOutput * out) const
{
  for (const Declaration & declaration : declarations) {
    // The counting pass puts out no text; it only lets the field count the references in its
    // value, and it has to come before the text is written.
    if (out->getStage() == SoOutput::COUNT_REFS) {
      declaration.field->countWriteRefs(out);
      continue;
    }
    out->indent();
    out->write(declaration.kind.getString());
    out->write(' ');
    out->write(declaration.field->getTypeId().getName().getString());
    out->write(' ');
    out->write(declaration.name.getString());
    // Event declarations are written without a value, to match what readDeclaration expects.
    if (hasValue(declaration.kind)) {
      out->write(' ');
      declaration.field->writeValue(out);
    }
    out->write('\n');
  }
}

void
SoVRMLScript::copyContents(const SoFieldContainer * from, SbBool copyConnections)
{
  inherited::copyContents(from, copyConnections);
  // Fields this node already declared are deleted before the list is cleared, since clearing frees
  // only the records.
  for (const Declaration & declaration : declarations) delete declaration.field;
  declarations.clear();
  for (const Declaration & declaration : static_cast<const SoVRMLScript *>(from)->declarations) {
    // The copy gets a field of its own of the same type; sharing the pointer would have both nodes
    // delete it.
    SoField * field = static_cast<SoField *>(declaration.field->getTypeId().createInstance());
    field->copyFrom(*declaration.field);
    declarations.push_back(Declaration{declaration.kind, declaration.name, field});
  }
}

void
SoVRMLScript::write(SoWriteAction * action)
{
  // When beginNode returns FALSE neither the declarations nor endNode follow.
  if (!action->beginNode(this)) return;
  writeDeclarations(action->getOutput());
  action->endNode(this);
}
