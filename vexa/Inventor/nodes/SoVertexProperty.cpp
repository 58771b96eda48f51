/*
 * Puts points, normals, texture coordinates and packed colours into the traversal state from one
 * node. doAction runs four independent setters, each of which leaves its elements alone when it
 * has nothing to set. The normal and colour setters go on to their bindings only after the data is
 * set. Render, callback, pick and primitive count traversals use all four setters, while the
 * bounding box needs only the points.
 */
#include <Inventor/nodes/SoVertexProperty.h>

#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoPickAction.h>
#include <Inventor/elements/SoCoordinateElement.h>
#include <Inventor/elements/SoLazyElement.h>
#include <Inventor/elements/SoMaterialBindingElement.h>
#include <Inventor/elements/SoNormalBindingElement.h>
#include <Inventor/elements/SoNormalElement.h>
#include <Inventor/elements/SoOverrideElement.h>
#include <Inventor/elements/SoTextureCoordinateElement.h>
#include <Inventor/misc/SoPropertyValue.h>

SO_NODE_SOURCE(SoVertexProperty)

void
SoVertexProperty::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoVertexProperty, SoNode, "Node");
  // doAction sets both binding elements, so they are enabled for the four actions whose methods
  // here run it.
  SO_ENABLE(SoGLRenderAction, SoMaterialBindingElement);
  SO_ENABLE(SoGLRenderAction, SoNormalBindingElement);
  SO_ENABLE(SoCallbackAction, SoMaterialBindingElement);
  SO_ENABLE(SoCallbackAction, SoNormalBindingElement);
  SO_ENABLE(SoPickAction, SoMaterialBindingElement);
  SO_ENABLE(SoPickAction, SoNormalBindingElement);
  SO_ENABLE(SoGetPrimitiveCountAction, SoMaterialBindingElement);
  SO_ENABLE(SoGetPrimitiveCountAction, SoNormalBindingElement);
}

SoVertexProperty::SoVertexProperty()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoVertexProperty);
  SO_NODE_ADD_EMPTY_MFIELD(vertex);
  SO_NODE_ADD_EMPTY_MFIELD(texCoord);
  SO_NODE_ADD_EMPTY_MFIELD(texCoord3);
  SO_NODE_ADD_EMPTY_MFIELD(normal);
  SO_NODE_ADD_FIELD(normalBinding, (PER_VERTEX_INDEXED));
  SO_NODE_ADD_EMPTY_MFIELD(orderedRGBA);
  SO_NODE_ADD_FIELD(materialBinding, (OVERALL));

  SO_NODE_DEFINE_ENUM_VALUE(Binding, OVERALL);
  SO_NODE_DEFINE_ENUM_VALUE(Binding, PER_PART);
  SO_NODE_DEFINE_ENUM_VALUE(Binding, PER_PART_INDEXED);
  SO_NODE_DEFINE_ENUM_VALUE(Binding, PER_FACE);
  SO_NODE_DEFINE_ENUM_VALUE(Binding, PER_FACE_INDEXED);
  SO_NODE_DEFINE_ENUM_VALUE(Binding, PER_VERTEX);
  SO_NODE_DEFINE_ENUM_VALUE(Binding, PER_VERTEX_INDEXED);
  // Both fields share the one list of names, which must be defined before these lines use it.
  SO_NODE_SET_SF_ENUM_TYPE(normalBinding, Binding);
  SO_NODE_SET_SF_ENUM_TYPE(materialBinding, Binding);
}

SoVertexProperty::~SoVertexProperty() = default;

void
SoVertexProperty::doAction(SoAction * action)
{
  SoState * state = action->getState();
  setCoordinates(state);
  setNormals(state);
  setTextureCoordinates(state);
  setColors(state);
}

void
SoVertexProperty::setCoordinates(SoState * state)
{
  // Leaving early keeps the coordinates of an earlier node in force.
  if (vertex.getNum() == 0 || vertex.isIgnored()) return;
  SoCoordinateElement::set3(state, this, vertex.getNum(), vertex.getValues(0));
}

void
SoVertexProperty::setNormals(SoState * state)
{
  // If the normals cannot be set, the binding is skipped as well: it would otherwise apply to
  // normals from some other node.
  if (!SoPropertyValue::isSettable(normal, state, &SoOverrideElement::getNormalVectorOverride)) return;
  SoNormalElement::set(state, this, normal.getNum(), normal.getValues(0));
  // The binding has an override flag of its own, so new normals can go in while an overriding
  // binding stays.
  if (SoOverrideElement::getNormalBindingOverride(state) || normalBinding.isIgnored()) return;
  // A value outside 2 to 8 is not cast; the normals just set then work with the binding already in
  // force.
  if (!SoPropertyValue::isInRange(normalBinding, OVERALL, PER_VERTEX_INDEXED, "SoVertexProperty::doAction",
                                  "normalBinding", "binding"))
    return;
  SoNormalBindingElement::set(state, this, static_cast<SoNormalBindingElement::Binding>(normalBinding.getValue()));
}

void
SoVertexProperty::setTextureCoordinates(SoState * state)
{
  // Three-component coordinates win when both are given.
  if (texCoord3.getNum() > 0 && !texCoord3.isIgnored())
    SoTextureCoordinateElement::set3(state, this, texCoord3.getNum(), texCoord3.getValues(0));
  else if (texCoord.getNum() > 0 && !texCoord.isIgnored())
    SoTextureCoordinateElement::set2(state, this, texCoord.getNum(), texCoord.getValues(0));
}

void
SoVertexProperty::setColors(SoState * state)
{
  if (!SoPropertyValue::isSettable(orderedRGBA, state, &SoOverrideElement::getDiffuseColorOverride)) return;
  // The element is told about transparency along with the colours, so the whole array is scanned
  // each time they are set.
  SoLazyElement::setPacked(state, this, orderedRGBA.getNum(), orderedRGBA.getValues(0), isTransparent());
  // As with normals, the colours stay set even when their binding is overridden, ignored or out of
  // range.
  if (SoOverrideElement::getMaterialBindingOverride(state) || materialBinding.isIgnored()) return;
  if (!SoPropertyValue::isInRange(materialBinding, OVERALL, PER_VERTEX_INDEXED, "SoVertexProperty::doAction",
                                  "materialBinding", "binding"))
    return;
  SoMaterialBindingElement::set(state, this,
                                static_cast<SoMaterialBindingElement::Binding>(materialBinding.getValue()));
}

SbBool
SoVertexProperty::isTransparent() const
{
  // The low byte of a packed colour is its alpha. 0xff0000ff is opaque red, while 0xff000080 has
  // alpha 0x80 and makes the whole set count as transparent. One such colour ends the search, and
  // an empty field is opaque.
  for (int i = 0; i < orderedRGBA.getNum(); ++i)
    if ((orderedRGBA[i] & 0xff) != 0xff) return TRUE;
  return FALSE;
}

void
SoVertexProperty::GLRender(SoGLRenderAction * action)
{
  doAction(action);
}

void
SoVertexProperty::callback(SoCallbackAction * action)
{
  doAction(action);
}

void
SoVertexProperty::getBoundingBox(SoGetBoundingBoxAction * action)
{
  // Only points affect the box, so normals, colours and their bindings are left out.
  setCoordinates(action->getState());
}

void
SoVertexProperty::pick(SoPickAction * action)
{
  doAction(action);
}

void
SoVertexProperty::getPrimitiveCount(SoGetPrimitiveCountAction * action)
{
  doAction(action);
}
