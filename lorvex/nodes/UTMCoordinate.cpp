#include <lorvex/nodes/UTMCoordinate.h>

#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoPickAction.h>
#include <Inventor/elements/SoCoordinateElement.h>
#include <lorvex/elements/UTMElement.h>

SO_NODE_SOURCE(UTMCoordinate)

void
UTMCoordinate::initClass()
{
  SO_NODE_INIT_CLASS(UTMCoordinate, SoNode, "Node");
}

UTMCoordinate::UTMCoordinate()
{
  SO_NODE_CONSTRUCTOR(UTMCoordinate);
  SO_NODE_ADD_FIELD(point, (SbVec3f(0.0f, 0.0f, 0.0f)));
}

UTMCoordinate::~UTMCoordinate() = default;

void
UTMCoordinate::doAction(SoAction * action)
{
  SoState * state = action->getState();
  updateCoords(state);
  SoCoordinateElement::set3(state, this, shifted.getLength(), shifted.getArrayPtr());
}

void
UTMCoordinate::GLRender(SoGLRenderAction * action)
{
  doAction(action);
}

void
UTMCoordinate::callback(SoCallbackAction * action)
{
  doAction(action);
}

void
UTMCoordinate::getBoundingBox(SoGetBoundingBoxAction * action)
{
  doAction(action);
}

void
UTMCoordinate::pick(SoPickAction * action)
{
  doAction(action);
}

void
UTMCoordinate::getPrimitiveCount(SoGetPrimitiveCountAction * action)
{
  doAction(action);
}

void
UTMCoordinate::notify(SoNotList * list)
{
  stale = TRUE;
  inherited::notify(list);
}

// A UTMPosition before the node, at the same depth, has already moved the
// model matrix by the current translation t, so the points are shifted by
// the reference and by t: they land at their own UTM positions relative to
// the reference, as directly under the camera, where t is 0 (that
// position's elevation and global transform still apply to them).
void
UTMCoordinate::updateCoords(SoState * state)
{
  double reference[3];
  UTMElement::getReferencePosition(state, reference[0], reference[1], reference[2]);
  const SbVec3f & translation = UTMElement::getCurrentTranslation(state);
  if (!stale && reference[0] == builtReference[0] && reference[1] == builtReference[1] &&
      reference[2] == builtReference[2] && translation == builtTranslation)
    return;

  SbVec3f offset;
  for (int i = 0; i < 3; ++i) offset[i] = static_cast<float>(reference[i]) + translation[i];
  shifted.truncate(0);
  const int count = point.getNum();
  const SbVec3f * points = point.getValues(0);
  for (int i = 0; i < count; ++i) shifted.append(points[i] - offset);

  stale = FALSE;
  for (int i = 0; i < 3; ++i) builtReference[i] = reference[i];
  builtTranslation = translation;
}
