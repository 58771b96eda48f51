/*
 * Counts primitives by letting shapes report numbers while the scene is traversed. Each apply
 * zeroes the five counters and hands over to the base class; beginTraversal then copies the
 * action's viewport and decimation settings into the state. Shapes report through the inline add
 * methods of the header, which all end in add(), where bad and overflowing numbers are dealt with.
 * The counters keep their values after the traversal, until the next apply.
 */
#include <Inventor/actions/SoGetPrimitiveCountAction.h>

#include <Inventor/elements/SoUnitsElement.h>
#include <Inventor/elements/SoComplexityElement.h>
#include <Inventor/elements/SoComplexityTypeElement.h>
#include <Inventor/elements/SoCoordinateElement.h>
#include <Inventor/elements/SoDecimationPercentageElement.h>
#include <Inventor/elements/SoDrawStyleElement.h>
#include <Inventor/elements/SoFontNameElement.h>
#include <Inventor/elements/SoFontSizeElement.h>
#include <Inventor/elements/SoLazyElement.h>
#include <Inventor/elements/SoModelMatrixElement.h>
#include <Inventor/elements/SoOverrideElement.h>
#include <Inventor/elements/SoProjectionMatrixElement.h>
#include <Inventor/elements/SoShapeHintsElement.h>
#include <Inventor/elements/SoSwitchElement.h>
#include <Inventor/elements/SoViewVolumeElement.h>
#include <Inventor/elements/SoViewingMatrixElement.h>
#include <Inventor/elements/SoViewportRegionElement.h>
#include <Inventor/errors/SoDebugError.h>
#include <Inventor/nodes/SoNode.h>

#include <climits>

SO_ACTION_SOURCE(SoGetPrimitiveCountAction)

void
SoGetPrimitiveCountAction::initClass()
{
  SO_ACTION_INTERNAL_INIT_CLASS(SoGetPrimitiveCountAction, SoAction);
  SO_ACTION_ADD_METHOD(SoNode, SoNode::getPrimitiveCountS);
  SO_ENABLE(SoGetPrimitiveCountAction, SoUnitsElement);
  SO_ENABLE(SoGetPrimitiveCountAction, SoModelMatrixElement);
  SO_ENABLE(SoGetPrimitiveCountAction, SoViewingMatrixElement);
  SO_ENABLE(SoGetPrimitiveCountAction, SoProjectionMatrixElement);
  SO_ENABLE(SoGetPrimitiveCountAction, SoViewVolumeElement);
  SO_ENABLE(SoGetPrimitiveCountAction, SoViewportRegionElement);
  SO_ENABLE(SoGetPrimitiveCountAction, SoComplexityElement);
  SO_ENABLE(SoGetPrimitiveCountAction, SoComplexityTypeElement);
  SO_ENABLE(SoGetPrimitiveCountAction, SoSwitchElement);
  SO_ENABLE(SoGetPrimitiveCountAction, SoOverrideElement);
  SO_ENABLE(SoGetPrimitiveCountAction, SoDrawStyleElement);
  SO_ENABLE(SoGetPrimitiveCountAction, SoDecimationTypeElement);
  SO_ENABLE(SoGetPrimitiveCountAction, SoDecimationPercentageElement);
  SO_ENABLE(SoGetPrimitiveCountAction, SoShapeHintsElement);
  SO_ENABLE(SoGetPrimitiveCountAction, SoLazyElement);
  SO_ENABLE(SoGetPrimitiveCountAction, SoFontNameElement);
  SO_ENABLE(SoGetPrimitiveCountAction, SoFontSizeElement);
  SO_ENABLE(SoGetPrimitiveCountAction, SoCoordinateElement);
}

SoGetPrimitiveCountAction::SoGetPrimitiveCountAction(const SbViewportRegion & region) : viewportRegion(region)
{
  SO_ACTION_CONSTRUCTOR(SoGetPrimitiveCountAction);
}

SoGetPrimitiveCountAction::~SoGetPrimitiveCountAction() = default;

void
SoGetPrimitiveCountAction::apply(SoNode * node)
{
  resetCounts();
  inherited::apply(node);
}

void
SoGetPrimitiveCountAction::apply(SoPath * path)
{
  resetCounts();
  inherited::apply(path);
}

// The reset belongs here and not in beginTraversal: a list can start more than one traversal, and
// a reset in each would leave just the count of the last one instead of the sum.
void
SoGetPrimitiveCountAction::apply(const SoPathList & pathList, SbBool obeysRules)
{
  resetCounts();
  inherited::apply(pathList, obeysRules);
}

void
SoGetPrimitiveCountAction::beginTraversal(SoNode * node)
{
  SoState * s = getState();
  SoViewportRegionElement::set(s, viewportRegion);
  // Both decimation values are copied at the start of a traversal, so a call to setDecimationValue
  // shows in the count at the next apply.
  SoDecimationTypeElement::set(s, decimationType);
  SoDecimationPercentageElement::set(s, decimationPercentage);
  inherited::beginTraversal(node);
}

void
SoGetPrimitiveCountAction::resetCounts()
{
  numTriangles = numLines = numPoints = numText = numImages = 0;
}

SbBool
SoGetPrimitiveCountAction::containsNoPrimitives() const
{
  return numTriangles == 0 && numLines == 0 && numPoints == 0 && numText == 0 && numImages == 0;
}

// FALSE also when nothing at all was counted, so it does not prove that there are triangles;
// containsNoPrimitives tells the two cases apart.
SbBool
SoGetPrimitiveCountAction::containsNonTriangleShapes() const
{
  return numLines != 0 || numPoints != 0 || numText != 0 || numImages != 0;
}

void
SoGetPrimitiveCountAction::setDecimationValue(SoDecimationTypeElement::Type type, float percentage)
{
  // The range test is negated so that NaN, which fails every comparison, is caught as well. 1.5
  // becomes 1 and -0.2 becomes 0, each with a warning.
  if (!(percentage >= 0.0f && percentage <= 1.0f)) {
    const float clamped = percentage > 1.0f ? 1.0f : 0.0f; // NaN counts as nothing kept
    SoDebugError::postWarning("SoGetPrimitiveCountAction::setDecimationValue",
                              "the percentage %g lies outside 0 to 1; %g is used", static_cast<double>(percentage),
                              static_cast<double>(clamped));
    percentage = clamped;
  }
  decimationType = type;
  decimationPercentage = percentage;
}

// Compares before it adds, as a signed overflow would be undefined. The counter starts at zero and
// never shrinks here, so INT_MAX - counter cannot overflow either. With the counter at INT_MAX -
// 2, adding 2 gives exactly INT_MAX, and adding 5 gives INT_MAX too. The source is the name the
// warning shows.
void
SoGetPrimitiveCountAction::add(int & counter, const int num, const char * source)
{
  if (num < 0) {
    SoDebugError::postWarning(source, "a negative number (%d) cannot be counted; it is ignored", num);
    return;
  }
  // A count that would overflow stays at the largest number an int holds.
  counter = num > INT_MAX - counter ? INT_MAX : counter + num;
}
