/*
 * Chooses a child by the screen area its contents cover and traverses that one. The overridden
 * action methods go through traverseChosen to whichToTraverse, which measures with projectedArea:
 * a separate bounding box action on this node, whose box is then projected with the caller's
 * matrices. With areas set, each choice therefore costs a box traversal.
 */
#include <Inventor/nodes/SoLevelOfDetail.h>

#include <Inventor/SbBox3f.h>
#include <Inventor/SbViewVolume.h>
#include <Inventor/SbViewportRegion.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoPickAction.h>
#include <Inventor/elements/SoModelMatrixElement.h>
#include <Inventor/elements/SoViewVolumeElement.h>
#include <Inventor/elements/SoViewportRegionElement.h>
#include <Inventor/misc/SoLevelChoice.h>

SO_NODE_SOURCE(SoLevelOfDetail)

void
SoLevelOfDetail::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoLevelOfDetail, SoGroup, "Group");
}

SoLevelOfDetail::SoLevelOfDetail()
{
  addFields();
}

SoLevelOfDetail::SoLevelOfDetail(int nChildren) : SoGroup(nChildren)
{
  addFields();
}

SoLevelOfDetail::~SoLevelOfDetail() = default;

void
SoLevelOfDetail::addFields()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoLevelOfDetail);
  SO_NODE_ADD_FIELD(screenArea, (0.0f));
  // No areas by default: child 0 is shown.
  screenArea.setNum(0);
  screenArea.setDefault(TRUE);
}

// Gives the area in square pixels of the rectangle around the projected box, not of the shapes
// themselves.
float
SoLevelOfDetail::projectedArea(SoState * state)
{
  const SbViewportRegion & viewport = SoViewportRegionElement::get(state);
  SoGetBoundingBoxAction boxAction(viewport);
  // This relies on the class not overriding getBoundingBox. If boxes followed the choice,
  // whichToTraverse would come back here without end.
  boxAction.apply(this);
  SbBox3f box = boxAction.getBoundingBox();
  // With nothing to measure, area 0 falls below every positive entry and leads to the last levels.
  if (box.isEmpty()) return 0.0f;
  // The box comes back in this node's own space, so the caller's model matrix is still to be
  // applied.
  box.transform(SoModelMatrixElement::get(state));
  const SbVec2f size = SoViewVolumeElement::get(state).projectBox(box);
  const SbVec2s pixels = viewport.getViewportSizePixels();
  // The projected size is a fraction of the viewport: 0.5 by 0.25 on 800 by 600 pixels gives 400 *
  // 150 = 60000.
  return size[0] * pixels[0] * size[1] * pixels[1];
}

int
SoLevelOfDetail::whichToTraverse(SoAction * action)
{
  const int numChildren = getNumChildren();
  if (numChildren == 0) return -1;
  const int numAreas = screenArea.getNum();
  // Returns before the costly measurement when there is nothing to compare with.
  if (numAreas == 0) return 0;
  const float area = projectedArea(action->getState());
  const float * areas = screenArea.getValues(0);
  // With areas 10000 and 1000, an area of 10000 gives level 0, 5000 gives 1 and 500 gives 2. The
  // first entry not above the area wins, so entries should descend.
  int level = 0;
  while (level < numAreas && area < areas[level]) ++level;
  return SoLevelChoice::clampToChildren(level, numChildren);
}

void
SoLevelOfDetail::traverseChosen(SoAction * action)
{
  SoLevelChoice::traverse(action, children, [this, action] { return whichToTraverse(action); });
}

void
SoLevelOfDetail::GLRender(SoGLRenderAction * action)
{
  traverseChosen(action);
}

void
SoLevelOfDetail::callback(SoCallbackAction * action)
{
  traverseChosen(action);
}

void
SoLevelOfDetail::pick(SoPickAction * action)
{
  traverseChosen(action);
}

void
SoLevelOfDetail::getPrimitiveCount(SoGetPrimitiveCountAction * action)
{
  traverseChosen(action);
}
