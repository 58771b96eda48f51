/*
 * Puts a matrix in front of the current model matrix that turns its uneven scale into one equal
 * factor on all axes, while rotation and translation stay. Traversal comes in through doAction()
 * with the matrix from the state, or through getMatrix() with the one the action gathers. Both
 * share one cached matrix pair, renewed on each traversal or, with recalcAlways off, only after
 * recalc().
 */
#include <Inventor/nodes/SoAntiSquish.h>

#include <Inventor/SbRotation.h>
#include <Inventor/SbVec3f.h>
#include <Inventor/actions/SoAction.h>
#include <Inventor/actions/SoGetMatrixAction.h>
#include <Inventor/elements/SoModelMatrixElement.h>

#include <algorithm>
#include <cmath>

namespace {

// The longest of the unit cube's diagonals under m, over √3.
float
longestDiagonal(const SbMatrix & m)
{
  // Opposite corners map to equal lengths, so four of the eight are enough. A scale of (2, 1, 1)
  // gives √6 for each, and √6 / √3 is about 1.41.
  const SbVec3f diagonals[4] = {SbVec3f(1, 1, 1), SbVec3f(-1, 1, 1), SbVec3f(1, -1, 1), SbVec3f(1, 1, -1)};
  float longest = 0.0f;
  for (const SbVec3f & d : diagonals) {
    SbVec3f mapped;
    m.multDirMatrix(d, mapped);
    longest = std::max(longest, mapped.length());
  }
  return longest / std::sqrt(3.0f);
}

// For s = (1, 2, 6) the average is 3, the biggest 6 and the smallest 1.
float
uniformScale(SoAntiSquish::Sizing sizing, const SbVec3f & s, const SbMatrix & m)
{
  switch (sizing) {
  case SoAntiSquish::X: return s[0];
  case SoAntiSquish::Y: return s[1];
  case SoAntiSquish::Z: return s[2];
  case SoAntiSquish::BIGGEST_DIMENSION: return std::max(s[0], std::max(s[1], s[2]));
  case SoAntiSquish::SMALLEST_DIMENSION: return std::min(s[0], std::min(s[1], s[2]));
  case SoAntiSquish::LONGEST_DIAGONAL: return longestDiagonal(m);
  case SoAntiSquish::AVERAGE_DIMENSION:
  default: return (s[0] + s[1] + s[2]) / 3.0f;
  }
}

} // namespace

SO_NODE_SOURCE(SoAntiSquish)

void
SoAntiSquish::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoAntiSquish, SoTransformation, "Transformation");
}

// recalcNeeded starts as TRUE so that the first traversal computes a matrix even with recalcAlways
// off.
SoAntiSquish::SoAntiSquish()
    : unsquish(SbMatrix::identity()), inverseUnsquish(SbMatrix::identity()), recalcNeeded(TRUE)
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoAntiSquish);
  SO_NODE_ADD_FIELD(sizing, (AVERAGE_DIMENSION));
  SO_NODE_ADD_FIELD(recalcAlways, (TRUE));
  SO_NODE_DEFINE_ENUM_VALUE(Sizing, X);
  SO_NODE_DEFINE_ENUM_VALUE(Sizing, Y);
  SO_NODE_DEFINE_ENUM_VALUE(Sizing, Z);
  SO_NODE_DEFINE_ENUM_VALUE(Sizing, AVERAGE_DIMENSION);
  SO_NODE_DEFINE_ENUM_VALUE(Sizing, BIGGEST_DIMENSION);
  SO_NODE_DEFINE_ENUM_VALUE(Sizing, SMALLEST_DIMENSION);
  SO_NODE_DEFINE_ENUM_VALUE(Sizing, LONGEST_DIAGONAL);
  SO_NODE_SET_SF_ENUM_TYPE(sizing, Sizing);
}

SoAntiSquish::~SoAntiSquish() = default;

void
SoAntiSquish::recalc()
{
  recalcNeeded = TRUE;
}

// With s = (1, 2, 6) and k = 3 the factors are 3, 1.5 and 0.5, so each axis ends up scaled by 3.
SbMatrix
SoAntiSquish::getUnsquishingMatrix(const SbMatrix & modelMatrix, SbBool calculate, SbMatrix & inverse)
{
  if (!calculate) {
    inverse = inverseUnsquish;
    return unsquish;
  }
  SbVec3f t, s;
  SbRotation r, so;
  modelMatrix.getTransform(t, r, s, so);
  const float k = uniformScale(static_cast<Sizing>(sizing.getValue()), s, modelMatrix);
  SbMatrix result = SbMatrix::identity();
  inverse = SbMatrix::identity();
  // A flat (zero) scale has no uniform counterpart: it stays as it is.
  const float tiny = 1e-12f;
  if (std::fabs(s[0]) > tiny && std::fabs(s[1]) > tiny && std::fabs(s[2]) > tiny) {
    // Within the scale's own orientation, k / s per axis: so⁻¹·S(k/s)·so.
    SbMatrix orient, orientInverse, scale;
    orient.setRotate(so);
    orientInverse.setRotate(so.inverse());
    // The test above keeps these divisions away from zero.
    scale.setScale(SbVec3f(k / s[0], k / s[1], k / s[2]));
    result = orientInverse;
    result.multRight(scale);
    result.multRight(orient);
    inverse = result.inverse();
  }
  // Stored even when recalcAlways is on, so switching it off later reuses the latest pair.
  unsquish = result;
  inverseUnsquish = inverse;
  return result;
}

void
SoAntiSquish::doAction(SoAction * action)
{
  SoState * state = action->getState();
  const SbBool calculate = recalcAlways.getValue() || recalcNeeded;
  SbMatrix inverse;
  const SbMatrix m = getUnsquishingMatrix(SoModelMatrixElement::get(state), calculate, inverse);
  recalcNeeded = FALSE;
  SoModelMatrixElement::mult(state, this, m);
}

void
SoAntiSquish::getMatrix(SoGetMatrixAction * action)
{
  const SbBool calculate = recalcAlways.getValue() || recalcNeeded;
  SbMatrix inverse;
  const SbMatrix m = getUnsquishingMatrix(action->getMatrix(), calculate, inverse);
  // The flag is shared, so whichever traversal comes first uses up a recalc().
  recalcNeeded = FALSE;
  action->getMatrix().multLeft(m);
  // The inverse of m·M is M⁻¹·m⁻¹, hence the opposite side.
  action->getInverse().multRight(inverse);
}
