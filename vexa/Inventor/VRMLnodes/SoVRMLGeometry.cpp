/*
 * Runs actions on a geometry node by passing them to a private proxy shape. Each forwarded action
 * goes through enter(), which refreshes the proxy if it is stale, pushes the state and lets the
 * derived class fill it through setUpState(); the proxy then does the work and the state is
 * popped. Derived classes call setProxy() in their constructors and use the set... helpers here to
 * move node fields into state elements. Children, searching and the proxy itself are kept in the
 * parts object.
 */
#include <Inventor/VRMLnodes/SoVRMLGeometry.h>

#include <Inventor/VRMLnodes/SoVRMLNodeParts.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoRayPickAction.h>
#include <Inventor/actions/SoSearchAction.h>
#include <Inventor/VRMLnodes/SoVRMLColor.h>
#include <Inventor/VRMLnodes/SoVRMLCoordinate.h>
#include <Inventor/VRMLnodes/SoVRMLNormal.h>
#include <Inventor/VRMLnodes/SoVRMLTextureCoordinate.h>
#include <Inventor/elements/SoNormalBindingElement.h>
#include <Inventor/elements/SoNormalElement.h>
#include <Inventor/elements/SoTextureCoordinateBindingElement.h>
#include <Inventor/elements/SoTextureCoordinateElement.h>
#include <Inventor/elements/SoCoordinateElement.h>
#include <Inventor/elements/SoLazyElement.h>
#include <Inventor/elements/SoMaterialBindingElement.h>
#include <Inventor/elements/SoShapeHintsElement.h>
#include <Inventor/fields/SoMFInt32.h>
#include <Inventor/fields/SoSFNode.h>
#include <Inventor/misc/SoState.h>

SO_NODE_ABSTRACT_SOURCE(SoVRMLGeometry)

void
SoVRMLGeometry::initClass()
{
  SO_NODE_INTERNAL_INIT_ABSTRACT_CLASS(SoVRMLGeometry, SoShape, "Shape");
}

// The parts are made before anything else because notify() uses them unchecked, and a field set in
// a derived constructor may already notify.
SoVRMLGeometry::SoVRMLGeometry() : parts(new SoVRMLNodeParts(this))
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoVRMLGeometry);
}

SoVRMLGeometry::~SoVRMLGeometry()
{
  delete parts;
}

SoChildList *
SoVRMLGeometry::getChildren() const
{
  return parts->getChildren();
}

void
SoVRMLGeometry::notify(SoNotList * list)
{
  // The parts take in the change before the base class passes the notification on to this node's
  // auditors.
  parts->updateChildren();
  inherited::notify(list);
}

void
SoVRMLGeometry::search(SoSearchAction * action)
{
  parts->search(action);
}

void
SoVRMLGeometry::setProxy(SoShape * shape)
{
  parts->setProxy(shape);
  // Makes the primitives the proxy generates count as this node's, not as those of a shape the
  // user never added.
  if (shape) shape->setPrimitiveOwner(this);
}

SoShape *
SoVRMLGeometry::getProxy() const
{
  return static_cast<SoShape *>(parts->getProxy());
}

void
SoVRMLGeometry::updateProxy()
{
}

void
SoVRMLGeometry::setUpState(SoState *)
{
}

void
SoVRMLGeometry::setShapeHints(SoState * state, SbBool ccw, SbBool solid, SbBool convex)
{
  // In Inventor, solid with a known vertex order allows back faces to be culled, and an unknown
  // face type makes faces be checked for concavity; hence FALSE maps to the unknown values.
  SoShapeHintsElement::set(state, this,
                           ccw ? SoShapeHintsElement::COUNTERCLOCKWISE : SoShapeHintsElement::CLOCKWISE,
                           solid ? SoShapeHintsElement::SOLID : SoShapeHintsElement::UNKNOWN_SHAPE_TYPE,
                           convex ? SoShapeHintsElement::CONVEX : SoShapeHintsElement::UNKNOWN_FACE_TYPE);
}

void
SoVRMLGeometry::setCoordinates(SoState * state, const SoSFNode & coord)
{
  const SoNode * node = coord.getValue();
  if (node && node->isOfType(SoVRMLCoordinate::getClassTypeId())) {
    const SoMFVec3f & point = static_cast<const SoVRMLCoordinate *>(node)->point;
    SoCoordinateElement::set3(state, this, point.getNum(), point.getValues(0));
  } else {
    // Sets an empty list, so that coordinates from earlier in the scene do not leak into this
    // shape.
    SoCoordinateElement::set3(state, this, 0, nullptr);
  }
}

void
SoVRMLGeometry::setColors(SoState * state, const SoSFNode & color, const int binding)
{
  const SoNode * node = color.getValue();
  if (!node || !node->isOfType(SoVRMLColor::getClassTypeId())) {
    // An inherited per-vertex or per-face binding would otherwise still apply to this shape.
    SoMaterialBindingElement::set(state, this, SoMaterialBindingElement::OVERALL);
    return;
  }
  const SoMFColor & colors = static_cast<const SoVRMLColor *>(node)->color;
  // The packer is a member, so the packed colours outlive this call.
  SoLazyElement::setDiffuse(state, this, colors.getNum(), colors.getValues(0), &packer);
  SoMaterialBindingElement::set(state, this, static_cast<SoMaterialBindingElement::Binding>(binding));
}

void
SoVRMLGeometry::setNormals(SoState * state, const SoSFNode & normal, const int binding)
{
  const SoNode * node = normal.getValue();
  if (node && node->isOfType(SoVRMLNormal::getClassTypeId())) {
    const SoMFVec3f & vectors = static_cast<const SoVRMLNormal *>(node)->vector;
    SoNormalElement::set(state, this, vectors.getNum(), vectors.getValues(0));
    // Callers pass SoMaterialBindingElement values for normals too, so both enums must give the
    // bindings used here the same numbers.
    SoNormalBindingElement::set(state, this, static_cast<SoNormalBindingElement::Binding>(binding));
  } else {
    SoNormalElement::set(state, this, 0, nullptr);
    SoNormalBindingElement::set(state, this, SoNormalBindingElement::PER_VERTEX_INDEXED);
  }
}

SbBool
SoVRMLGeometry::setTextureCoordinates(SoState * state, const SoSFNode & texCoord)
{
  const SoNode * node = texCoord.getValue();
  if (!node || !node->isOfType(SoVRMLTextureCoordinate::getClassTypeId())) return FALSE;
  const SoMFVec2f & point = static_cast<const SoVRMLTextureCoordinate *>(node)->point;
  SoTextureCoordinateElement::set2(state, this, point.getNum(), point.getValues(0));
  SoTextureCoordinateBindingElement::set(state, this, SoTextureCoordinateBindingElement::PER_VERTEX_INDEXED);
  return TRUE;
}

// Per vertex is always indexed, while per face depends on the index field. Without perVertex, an
// index of 2, 0 gives the first face value 2 and the second value 0; an empty index gives them
// values 0 and 1.
int
SoVRMLGeometry::bindingFor(const SbBool perVertex, const SoMFInt32 & index)
{
  if (perVertex) return SoMaterialBindingElement::PER_VERTEX_INDEXED;
  return index.getNum() > 0 ? SoMaterialBindingElement::PER_FACE_INDEXED : SoMaterialBindingElement::PER_FACE;
}

// TRUE means that the state was pushed and the caller must pop it once; on FALSE nothing was
// pushed and the caller must not pop.
SbBool
SoVRMLGeometry::enter(SoAction * action)
{
  SoShape * proxy = getProxy();
  if (!proxy) return FALSE;
  // Comes before setUpState(), which may read data that updateProxy() builds.
  if (parts->isProxyStale()) updateProxy();
  action->getState()->push();
  setUpState(action->getState());
  return TRUE;
}

// Calls the given SoShape method on the proxy. The call through the member pointer is virtual, so
// it reaches the proxy's own override.
template <class Action>
void
SoVRMLGeometry::run(Action * action, void (SoShape::*method)(Action *))
{
  if (!enter(action)) return;
  (getProxy()->*method)(action);
  action->getState()->pop();
}

void
SoVRMLGeometry::GLRender(SoGLRenderAction * action)
{
  run(action, &SoShape::GLRender);
}

void
SoVRMLGeometry::callback(SoCallbackAction * action)
{
  run(action, &SoShape::callback);
}

void
SoVRMLGeometry::rayPick(SoRayPickAction * action)
{
  run(action, &SoShape::rayPick);
}

void
SoVRMLGeometry::getBoundingBox(SoGetBoundingBoxAction * action)
{
  run(action, &SoShape::getBoundingBox);
}

void
SoVRMLGeometry::getPrimitiveCount(SoGetPrimitiveCountAction * action)
{
  run(action, &SoShape::getPrimitiveCount);
}

// Pairs enter() with pop() as run() does, but goes through a helper instead of a method pointer.
void
SoVRMLGeometry::generatePrimitives(SoAction * action)
{
  if (!enter(action)) return;
  generatePrimitivesOf(getProxy(), action);
  action->getState()->pop();
}

void
SoVRMLGeometry::computeBBox(SoAction * action, SbBox3f & box, SbVec3f & center)
{
  // Without a proxy, box and center keep the values the caller gave them.
  if (!enter(action)) return;
  computeBBoxOf(getProxy(), action, box, center);
  action->getState()->pop();
}
