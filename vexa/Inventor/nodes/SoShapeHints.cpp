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
#include <Inventor/misc/SoPropertyValue.h>

SO_NODE_SOURCE(SoShapeHints)

namespace {

const char * const SOURCE = "SoShapeHints::doAction";

// The hint a field gives: its value, or "as is" when it is ignored or out
// of range.
int
hintOf(const SoSFEnum & field, int last, int asIs, const char * name)
{
  if (field.isIgnored()) return asIs;
  return SoPropertyValue::isInRange(field, 0, last, SOURCE, name, "shape hint") ? field.getValue() : asIs;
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

void
SoShapeHints::doAction(SoAction * action)
{
  SoState * state = action->getState();
  if (!SoOverrideElement::getShapeHintsOverride(state)) {
    const int ordering =
        hintOf(vertexOrdering, COUNTERCLOCKWISE, SoShapeHintsElement::ORDERING_AS_IS, "vertexOrdering");
    const int shape = hintOf(shapeType, SOLID, SoShapeHintsElement::SHAPE_TYPE_AS_IS, "shapeType");
    const int face = hintOf(faceType, CONVEX, SoShapeHintsElement::FACE_TYPE_AS_IS, "faceType");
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
  if (forced) creaseAngle.setDefault(FALSE);
  inherited::write(action);
  if (forced) creaseAngle.setDefault(TRUE);
}

SbBool
SoShapeHints::readInstance(SoInput * in, unsigned short flags)
{
  if (!inherited::readInstance(in, flags)) return FALSE;
  if (in->isFileVRML1() && creaseAngle.isDefault()) creaseAngle = 0.5f;
  return TRUE;
}
