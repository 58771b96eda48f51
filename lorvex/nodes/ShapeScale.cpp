#include <lorvex/nodes/ShapeScale.h>

#include <Inventor/SbMatrix.h>
#include <Inventor/SbRotation.h>
#include <Inventor/SbViewVolume.h>
#include <Inventor/SbViewportRegion.h>
#include <Inventor/actions/SoAction.h>
#include <Inventor/elements/SoModelMatrixElement.h>
#include <Inventor/elements/SoViewVolumeElement.h>
#include <Inventor/elements/SoViewportRegionElement.h>
#include <Inventor/misc/SoState.h>
#include <Inventor/nodes/SoCallback.h>
#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoSeparator.h>

#include <cfloat>

SO_KIT_SOURCE(ShapeScale)

void
ShapeScale::initClass()
{
  SO_KIT_INIT_CLASS(ShapeScale, SoBaseKit, "BaseKit");
}

ShapeScale::ShapeScale()
{
  SO_KIT_CONSTRUCTOR(ShapeScale);
  SO_KIT_ADD_FIELD(active, (TRUE));
  SO_KIT_ADD_FIELD(projectedSize, (5.0f));
  SO_KIT_ADD_FIELD(minScale, (0.0f));
  SO_KIT_ADD_FIELD(maxScale, (FLT_MAX));

  SO_KIT_ADD_CATALOG_ENTRY(topSeparator, SoSeparator, FALSE, this, "", FALSE);
  SO_KIT_ADD_CATALOG_ENTRY(callback, SoCallback, FALSE, topSeparator, shape, FALSE);
  SO_KIT_ADD_CATALOG_ABSTRACT_ENTRY(shape, SoNode, SoCube, TRUE, topSeparator, "", TRUE);
  SO_KIT_INIT_INSTANCE();

  static_cast<SoCallback *>(getAnyPart("callback", TRUE))->setCallback(&ShapeScale::scaleCB, this);
}

ShapeScale::~ShapeScale() = default;

// Runs before the shape under the same separator, so the scale applies to
// the shape alone.
void
ShapeScale::scaleCB(void * closure, SoAction * action)
{
  ShapeScale * kit = static_cast<ShapeScale *>(closure);
  if (!kit->active.getValue()) return;
  SoState * state = action->getState();
  if (!state->isElementEnabled(SoViewportRegionElement::getClassStackIndex()) ||
      !state->isElementEnabled(SoViewVolumeElement::getClassStackIndex()) ||
      !state->isElementEnabled(SoModelMatrixElement::getClassStackIndex()))
    return;

  const float width = SoViewportRegionElement::get(state).getViewportSizePixels()[0];
  const SbMatrix & model = SoModelMatrixElement::get(state);
  SbVec3f translation, scale;
  SbRotation rotation, scaleOrientation;
  model.getTransform(translation, rotation, scale, scaleOrientation);
  // A zero scale above the kit (a common way to hide an object) has
  // nothing to divide out; neither has an empty viewport.
  if (width == 0.0f || scale[0] == 0.0f || scale[1] == 0.0f || scale[2] == 0.0f) return;

  SbVec3f centre;
  model.multVecMatrix(SbVec3f(0.0f, 0.0f, 0.0f), centre);
  float k = SoViewVolumeElement::get(state).getWorldToScreenScale(centre, kit->projectedSize.getValue() / width);
  // The lower bound first: with minScale above maxScale a small scale
  // becomes minScale.
  if (kit->minScale.getValue() > k)
    k = kit->minScale.getValue();
  else if (kit->maxScale.getValue() < k)
    k = kit->maxScale.getValue();
  SoModelMatrixElement::scaleBy(state, kit, SbVec3f(k / scale[0], k / scale[1], k / scale[2]));
}
