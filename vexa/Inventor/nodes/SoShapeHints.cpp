/*
 * Puts four fields into traversal state: ordering, solidity and convexity go to
 * SoShapeHintsElement as one group, the crease angle to SoCreaseAngleElement. The rendering,
 * callback, bounding box, pick and primitive count methods all go through doAction, so a change
 * there reaches each of these traversals. Reading and writing go round the field defaults in two
 * cases: the single "hints" mask of old files is spread over three fields, and VRML 1.0 files get
 * their own crease angle default.
 */
#include <Inventor/nodes/SoShapeHints.h>

#include <Inventor/SoInput.h>
#include <Inventor/SoOutput.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoPickAction.h>
#include <Inventor/actions/SoWriteAction.h>
#include <Inventor/elements/SoCreaseAngleElement.h>
#include <Inventor/elements/SoOverrideElement.h>
#include <Inventor/elements/SoShapeHintsElement.h>
#include <Inventor/fields/SoSFBitMask.h>
#include <Inventor/misc/SoPropertyValue.h>

SO_NODE_SOURCE(SoShapeHints)

namespace {

const char * const SOURCE = "SoShapeHints::doAction";

// The hint a field gives: its value, or "as is" when it is ignored or out
// of range.
int
hintOf(const SoSFEnum & field, int last, int asIs, const char * name)
{
  // Tested before the range, so the value of an ignored field is never checked.
  if (field.isIgnored()) return asIs;
  // With last = 2 for vertexOrdering, a stored 3 gives asIs while 2 passes through as
  // COUNTERCLOCKWISE.
  return SoPropertyValue::isInRange(field, 0, last, SOURCE, name, "shape hint") ? field.getValue() : asIs;
}

// The hints of Inventor 1.0, one bit each; an unset bit meant "unknown".
enum OldHint { OLD_SOLID = 0x1, OLD_ORDERED = 0x2, OLD_CONVEX = 0x4 };

SbBool
readOldHints(SoInput * in, SoShapeHints * hints)
{
  // Parallel to names; the 4 given to setEnums is the length of both.
  const int values[] = {OLD_SOLID, OLD_ORDERED, OLD_CONVEX, 0};
  const SbName names[] = {"SOLID", "ORDERED", "CONVEX", "NONE"};
  SoSFBitMask mask;
  mask.setEnums(4, values, names);
  if (!mask.read(in, "hints")) return FALSE;
  const int bits = mask.getValue();
  // All three fields are assigned, whichever bits are set: SOLID with ORDERED gives bits 0x3,
  // hence SOLID, COUNTERCLOCKWISE and UNKNOWN_FACE_TYPE, replacing the CONVEX default.
  hints->shapeType = (bits & OLD_SOLID) ? SoShapeHints::SOLID : SoShapeHints::UNKNOWN_SHAPE_TYPE;
  hints->vertexOrdering = (bits & OLD_ORDERED) ? SoShapeHints::COUNTERCLOCKWISE : SoShapeHints::UNKNOWN_ORDERING;
  hints->faceType = (bits & OLD_CONVEX) ? SoShapeHints::CONVEX : SoShapeHints::UNKNOWN_FACE_TYPE;
  return TRUE;
}

} // namespace

void
SoShapeHints::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoShapeHints, SoNode, "Node");
}

SoShapeHints::SoShapeHints()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoShapeHints);
  SO_NODE_ADD_FIELD(vertexOrdering, (UNKNOWN_ORDERING));
  SO_NODE_ADD_FIELD(shapeType, (UNKNOWN_SHAPE_TYPE));
  SO_NODE_ADD_FIELD(faceType, (CONVEX));
  SO_NODE_ADD_FIELD(creaseAngle, (0.0f));

  // The names have to be defined before SO_NODE_SET_SF_ENUM_TYPE below can attach them to the
  // fields.
  SO_NODE_DEFINE_ENUM_VALUE(VertexOrdering, UNKNOWN_ORDERING);
  SO_NODE_DEFINE_ENUM_VALUE(VertexOrdering, CLOCKWISE);
  SO_NODE_DEFINE_ENUM_VALUE(VertexOrdering, COUNTERCLOCKWISE);
  SO_NODE_DEFINE_ENUM_VALUE(ShapeType, UNKNOWN_SHAPE_TYPE);
  SO_NODE_DEFINE_ENUM_VALUE(ShapeType, SOLID);
  SO_NODE_DEFINE_ENUM_VALUE(FaceType, UNKNOWN_FACE_TYPE);
  SO_NODE_DEFINE_ENUM_VALUE(FaceType, CONVEX);
  SO_NODE_SET_SF_ENUM_TYPE(vertexOrdering, VertexOrdering);
  SO_NODE_SET_SF_ENUM_TYPE(shapeType, ShapeType);
  SO_NODE_SET_SF_ENUM_TYPE(faceType, FaceType);
}

SoShapeHints::~SoShapeHints() = default;

// Alternates between reading known fields and looking at the word that stopped them, so "hints"
// may stand before, between or after ordinary fields.
SbBool
SoShapeHints::readFieldsAndOldHints(SoInput * in, unsigned short flags)
{
  const SoFieldData * data = getFieldData();
  SbBool notBuiltIn;
  for (;;) {
    // The FALSE keeps an unknown name from being an error here, which leaves "hints" to be
    // recognised below.
    if (!data->read(in, this, FALSE, notBuiltIn)) return FALSE;
    SbName name;
    char c;
    // End of input, or a character that cannot start a name such as a closing brace, ends the
    // fields successfully; the character is put back for the caller.
    if (!in->read(c)) return TRUE;
    in->putBack(c);
    if (!SbName::isIdentStartChar(c) || !in->read(name, TRUE)) return TRUE;
    if (name != "hints") {
      // Not a field: the caller decides; an unknown field fails as usual.
      in->putBack(name.getString());
      return inherited::readInstance(in, flags);
    }
    if (!readOldHints(in, this)) return FALSE;
  }
}

void
SoShapeHints::doAction(SoAction * action)
{
  SoState * state = action->getState();
  // One override flag covers the three hints, so they are set or skipped together; the crease
  // angle has its own flag and is decided separately.
  if (!SoOverrideElement::getShapeHintsOverride(state)) {
    const int ordering =
        hintOf(vertexOrdering, COUNTERCLOCKWISE, SoShapeHintsElement::ORDERING_AS_IS, "vertexOrdering");
    const int shape = hintOf(shapeType, SOLID, SoShapeHintsElement::SHAPE_TYPE_AS_IS, "shapeType");
    const int face = hintOf(faceType, CONVEX, SoShapeHintsElement::FACE_TYPE_AS_IS, "faceType");
    // The casts carry the node's enum numbers over unchanged, so both sets of enums must agree in
    // value.
    SoShapeHintsElement::set(state, this, static_cast<SoShapeHintsElement::VertexOrdering>(ordering),
                             static_cast<SoShapeHintsElement::ShapeType>(shape),
                             static_cast<SoShapeHintsElement::FaceType>(face));
    SoPropertyValue::markOverride(this, state, &SoOverrideElement::setShapeHintsOverride);
  }
  if (SoPropertyValue::isSettable(creaseAngle, state, &SoOverrideElement::getCreaseAngleOverride)) {
    SoCreaseAngleElement::set(state, this, creaseAngle.getValue());
    SoPropertyValue::markOverride(this, state, &SoOverrideElement::setCreaseAngleOverride);
  }
}

void
SoShapeHints::GLRender(SoGLRenderAction * action)
{
  doAction(action);
}

void
SoShapeHints::callback(SoCallbackAction * action)
{
  doAction(action);
}

void
SoShapeHints::getBoundingBox(SoGetBoundingBoxAction * action)
{
  doAction(action);
}

void
SoShapeHints::pick(SoPickAction * action)
{
  doAction(action);
}

void
SoShapeHints::getPrimitiveCount(SoGetPrimitiveCountAction * action)
{
  doAction(action);
}

void
SoShapeHints::write(SoWriteAction * action)
{
  const SbBool forced = action->getOutput()->isVRML1() && creaseAngle.isDefault();
  // Fields at their default are normally left out of the file. An omitted 0 would come back as 0.5
  // from a VRML 1.0 file, so the flag is cleared for the write and then restored.
  if (forced) creaseAngle.setDefault(FALSE);
  inherited::write(action);
  if (forced) creaseAngle.setDefault(TRUE);
}

SbBool
SoShapeHints::readInstance(SoInput * in, unsigned short flags)
{
  if (!readFieldsAndOldHints(in, flags)) return FALSE;
  // Must follow the reading: a creaseAngle given in the file is no longer default, so even an
  // explicit 0 is kept.
  if (in->isFileVRML1() && creaseAngle.isDefault()) creaseAngle = 0.5f;
  return TRUE;
}
