#include <lorvex/nodes/UTMPosition.h>

#include <Inventor/actions/SoAudioRenderAction.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetMatrixAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoPickAction.h>
#include <Inventor/elements/SoCacheElement.h>
#include <Inventor/elements/SoModelMatrixElement.h>
#include <lorvex/elements/UTMElement.h>
#include <lorvex/misc/utmsupport.h>

SO_NODE_SOURCE(UTMPosition)

namespace {

const SbMatrix IDENTITY = SbMatrix::identity();

} // namespace

void
UTMPosition::initClass()
{
  SO_NODE_INIT_CLASS(UTMPosition, SoTransformation, "Transformation");
  SO_ENABLE(SoGetBoundingBoxAction, UTMElement);
  SO_ENABLE(SoGLRenderAction, UTMElement);
  SO_ENABLE(SoGetMatrixAction, UTMElement);
  SO_ENABLE(SoPickAction, UTMElement);
  SO_ENABLE(SoCallbackAction, UTMElement);
  SO_ENABLE(SoGetPrimitiveCountAction, UTMElement);
  SO_ENABLE(SoAudioRenderAction, UTMElement);
}

UTMPosition::UTMPosition()
{
  SO_NODE_CONSTRUCTOR(UTMPosition);
  SO_NODE_ADD_FIELD(utmposition, (0.0, 0.0, 0.0));
  SO_NODE_ADD_FIELD(easting, ("0.0"));
  SO_NODE_ADD_FIELD(northing, ("0.0"));
  SO_NODE_ADD_FIELD(elevation, ("0.0"));
}

UTMPosition::~UTMPosition() = default;

// A point p of the subgraph lands at G(p + (0, 0, h)) + t in the frame of
// the reference: the global transform G acts on the elevation h and the
// subgraph, never on the horizontal offset t.
void
UTMPosition::doAction(SoAction * action)
{
  SoState * state = action->getState();
  const SbVec3d & position = utmposition.getValue();
  const SbVec3f offset = UTMElement::setPosition(state, position[0], position[1], 0.0);
  if (SoModelMatrixElement::get(state) != IDENTITY) utmsupport::cancelModelMatrix(action, this);
  SoModelMatrixElement::translateBy(state, this, offset);
  const SbMatrix & global = UTMElement::getGlobalTransform(state);
  if (global != IDENTITY) SoModelMatrixElement::mult(state, this, global);
  if (position[2] != 0.0) SoModelMatrixElement::translateBy(state, this, SbVec3f(0.0f, 0.0f, float(position[2])));
}

// The placement depends on the reference, which a render cache would freeze.
void
UTMPosition::GLRender(SoGLRenderAction * action)
{
  SoCacheElement::invalidate(action->getState());
  doAction(action);
}

void
UTMPosition::getBoundingBox(SoGetBoundingBoxAction * action)
{
  SoCacheElement::invalidate(action->getState());
  doAction(action);
}

// Keeps the rotation, scale and shear A of what lies above, without its
// translation: A * G * T(t), with the elevation inside t.
void
UTMPosition::getMatrix(SoGetMatrixAction * action)
{
  SbMatrix above = action->getMatrix();
  above[3][0] = above[3][1] = above[3][2] = 0.0f;
  const SbVec3d & position = utmposition.getValue();
  const SbVec3f offset = UTMElement::setPosition(action->getState(), position[0], position[1], position[2]);
  SbMatrix & matrix = action->getMatrix();
  SbMatrix & inverse = action->getInverse();
  matrix.setTranslate(offset);
  inverse.setTranslate(-offset);
  const SbMatrix & global = UTMElement::getGlobalTransform(action->getState());
  if (global != IDENTITY) {
    matrix.multLeft(global);
    inverse.multRight(global.inverse());
  }
  if (above != IDENTITY) {
    matrix.multLeft(above);
    inverse.multRight(above.inverse());
  }
}

void
UTMPosition::handleEvent(SoHandleEventAction *)
{
}

void
UTMPosition::notify(SoNotList * list)
{
  utmsupport::takeTextComponent(this, list, utmposition, easting, northing, elevation);
  inherited::notify(list);
}
