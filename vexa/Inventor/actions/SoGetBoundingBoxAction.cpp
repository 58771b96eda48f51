/*
 * Collects one transformed box and one centre while a scene graph is traversed. Each apply first
 * drops the former results, then the inherited traversal brings each node to traverseNode, which
 * wraps the node's own getBoundingBox call in the reset checks and the averaging of centres. Nodes
 * answer through extendBy and setCenter, which read the matrices from the traversal state. A
 * single centre slot is shared by all nodes: a finished node's centre moves from it into the sum
 * its parent holds open. The outermost node has no open sum above it, so its centre stays in the
 * slot as the result.
 */
#include <Inventor/actions/SoGetBoundingBoxAction.h>

#include <Inventor/SoPath.h>
#include <Inventor/elements/SoUnitsElement.h>
#include <Inventor/elements/SoComplexityElement.h>
#include <Inventor/elements/SoComplexityTypeElement.h>
#include <Inventor/elements/SoCoordinateElement.h>
#include <Inventor/elements/SoDrawStyleElement.h>
#include <Inventor/elements/SoFontNameElement.h>
#include <Inventor/elements/SoFontSizeElement.h>
#include <Inventor/elements/SoModelMatrixElement.h>
#include <Inventor/elements/SoOverrideElement.h>
#include <Inventor/elements/SoProjectionMatrixElement.h>
#include <Inventor/elements/SoShapeHintsElement.h>
#include <Inventor/elements/SoSwitchElement.h>
#include <Inventor/elements/SoViewVolumeElement.h>
#include <Inventor/elements/SoViewingMatrixElement.h>
#include <Inventor/elements/SoViewportRegionElement.h>
#include <Inventor/nodes/SoNode.h>

SO_ACTION_SOURCE(SoGetBoundingBoxAction)

void
SoGetBoundingBoxAction::initClass()
{
  SO_ACTION_INTERNAL_INIT_CLASS(SoGetBoundingBoxAction, SoAction);
  // Registered for SoNode, so derived node types without a method of their own for this action
  // inherit it.
  SO_ACTION_ADD_METHOD(SoNode, SoGetBoundingBoxAction::traverseNode);
  SO_ENABLE(SoGetBoundingBoxAction, SoUnitsElement);
  SO_ENABLE(SoGetBoundingBoxAction, SoModelMatrixElement);
  SO_ENABLE(SoGetBoundingBoxAction, SoViewingMatrixElement);
  SO_ENABLE(SoGetBoundingBoxAction, SoProjectionMatrixElement);
  SO_ENABLE(SoGetBoundingBoxAction, SoViewVolumeElement);
  SO_ENABLE(SoGetBoundingBoxAction, SoViewportRegionElement);
  SO_ENABLE(SoGetBoundingBoxAction, SoComplexityElement);
  SO_ENABLE(SoGetBoundingBoxAction, SoComplexityTypeElement);
  SO_ENABLE(SoGetBoundingBoxAction, SoSwitchElement);
  SO_ENABLE(SoGetBoundingBoxAction, SoOverrideElement);
  SO_ENABLE(SoGetBoundingBoxAction, SoDrawStyleElement);
  SO_ENABLE(SoGetBoundingBoxAction, SoShapeHintsElement);
  SO_ENABLE(SoGetBoundingBoxAction, SoFontNameElement);
  SO_ENABLE(SoGetBoundingBoxAction, SoFontSizeElement);
  SO_ENABLE(SoGetBoundingBoxAction, SoCoordinateElement);
}

SoGetBoundingBoxAction::SoGetBoundingBoxAction(const SbViewportRegion & region) : viewportRegion(region)
{
  SO_ACTION_CONSTRUCTOR(SoGetBoundingBoxAction);
}

SoGetBoundingBoxAction::~SoGetBoundingBoxAction()
{
  setResetPath(nullptr);
}

// -- applying --------------------------------------------------------------

void
SoGetBoundingBoxAction::apply(SoNode * node)
{
  dropWhatWasFound();
  inherited::apply(node);
}

void
SoGetBoundingBoxAction::apply(SoPath * path)
{
  dropWhatWasFound();
  inherited::apply(path);
}

void
SoGetBoundingBoxAction::apply(const SoPathList & pathList, SbBool obeysRules)
{
  dropWhatWasFound();
  inherited::apply(pathList, obeysRules);
}

// Also runs in mid-traversal, through reset. Removing the open sums there would leave
// closeCenterSum calling back() on a missing entry.
void
SoGetBoundingBoxAction::dropWhatWasFound()
{
  box.makeEmpty();
  box.setTransform(SbMatrix::identity());
  resetCenter();
  // The sums stay open for the nodes traversing now; only their contents go.
  for (CenterSum & sum : centerSums) sum = CenterSum();
}

void
SoGetBoundingBoxAction::beginTraversal(SoNode * node)
{
  SoViewportRegionElement::set(getState(), viewportRegion);
  inherited::beginTraversal(node);
}

void
SoGetBoundingBoxAction::traverseNode(SoAction * action, SoNode * node)
{
  SoGetBoundingBoxAction * self = static_cast<SoGetBoundingBoxAction *>(action);
  self->checkResetBefore();
  // A node that has a child list but no children opens a sum too; its count stays 0 and
  // closeCenterSum then sets nothing.
  const SbBool averagesChildren = node->getChildren() != nullptr;
  if (averagesChildren) self->openCenterSum();
  node->getBoundingBox(self);
  if (averagesChildren) self->closeCenterSum();
  self->checkResetAfter();
  self->handCenterToParent();
}

// -- the box and the centre ------------------------------------------------

SbMatrix
SoGetBoundingBoxAction::objectToBoxSpace()
{
  SoState * s = getState();
  SbMatrix matrix = SoModelMatrixElement::get(s);
  // Points are row vectors, so multiplying on the right applies the viewing matrix after the model
  // matrix.
  if (cameraSpace) matrix.multRight(SoViewingMatrixElement::get(s));
  return matrix;
}

void
SoGetBoundingBoxAction::extendBy(const SbBox3f & objectBox)
{
  if (objectBox.isEmpty()) return;
  extendBy(SbXfBox3f(objectBox));
}

void
SoGetBoundingBoxAction::extendBy(const SbXfBox3f & objectBox)
{
  if (objectBox.isEmpty()) return;
  SbXfBox3f transformed(objectBox);
  transformed.transform(objectToBoxSpace());
  box.extendBy(transformed);
}

void
SoGetBoundingBoxAction::setCenter(const SbVec3f & c, const SbBool transformCenter)
{
  if (transformCenter)
    objectToBoxSpace().multVecMatrix(c, center);
  else
    center = c;
  centerSet = TRUE;
}

void
SoGetBoundingBoxAction::resetCenter()
{
  center.setValue(0.0f, 0.0f, 0.0f);
  centerSet = FALSE;
}

void
SoGetBoundingBoxAction::openCenterSum()
{
  centerSums.emplace_back();
}

void
SoGetBoundingBoxAction::closeCenterSum()
{
  // Copied, since a reference to the last entry would dangle after pop_back.
  const CenterSum children = centerSums.back();
  centerSums.pop_back();
  // A centre still set now was set by the node itself, after its children.
  if (centerSet || children.count == 0) return;
  // The children's centres are already in the space of the box, so FALSE keeps them from being
  // transformed twice. Centres (0,0,0), (4,0,0) and (2,6,0) sum to (6,6,0) and give (2,2,0). The
  // parent counts this average as one centre, however many children went into it.
  setCenter(children.sum / static_cast<float>(children.count), FALSE);
}

void
SoGetBoundingBoxAction::handCenterToParent()
{
  if (!centerSet || centerSums.empty()) return;
  centerSums.back().sum += center;
  ++centerSums.back().count;
  // Emptied so that a following sibling that sets no centre does not hand this one on again.
  resetCenter();
}

// -- the reset path --------------------------------------------------------

void
SoGetBoundingBoxAction::setResetPath(const SoPath * path, const SbBool before, const ResetType what)
{
  // The new path is referenced before the old one is released, so passing the path already held
  // cannot destroy it.
  if (path) path->ref();
  if (resetPath) resetPath->unref();
  resetPath = path;
  resetBefore = before;
  resetWhat = what;
}

SbBool
SoGetBoundingBoxAction::isAtResetPath()
{
  // Comparing the tail nodes first limits the path comparison to matching nodes. That comparison
  // is still needed, because one node can be reached along several paths.
  if (!resetPath || resetPath->getNode(resetPath->getFullLength() - 1) != getCurPathTail()) return FALSE;
  return *getCurPath() == *resetPath;
}

void
SoGetBoundingBoxAction::checkResetBefore()
{
  if (resetBefore && isAtResetPath()) reset(resetWhat);
}

void
SoGetBoundingBoxAction::checkResetAfter()
{
  if (!resetBefore && isAtResetPath()) reset(resetWhat);
}

// With siblings A, B and C and a reset path ending at B, a BBOX reset before B leaves the bounds
// of B and C, and one after B leaves only those of C. TRANSFORM does not touch the viewing matrix,
// so in camera space later boxes still go through it.
void
SoGetBoundingBoxAction::reset(const ResetType what)
{
  if (what & TRANSFORM) SoModelMatrixElement::makeIdentity(getState(), getCurPathTail());
  if (what & BBOX) dropWhatWasFound();
}
