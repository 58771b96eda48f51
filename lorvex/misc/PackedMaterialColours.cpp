/*
 * A call of read notes either the packed list or the separate diffuse and transparency lists, and
 * colour then looks up from whichever was found. Without a lazy element both counts are 0.
 */
#include <lorvex/misc/PackedMaterialColours.h>

#include <Inventor/SbColor.h>
#include <Inventor/elements/SoLazyElement.h>

#include <algorithm>

namespace {

int
clampIndex(int index, int count)
{
  // With three entries, index 5 gives 2 and index -1 gives 0. The count must be at least 1.
  return std::max(0, std::min(index, count - 1));
}

} // namespace

void
PackedMaterialColours::read(SoState * state)
{
  const SoLazyElement * lazy = SoLazyElement::getInstance(state);
  const bool isPacked = lazy && lazy->isPacked();
  numDiffuse = lazy ? (isPacked ? lazy->getNumPacked() : lazy->getNumDiffuse()) : 0;
  numTransparencies = lazy ? lazy->getNumTransparencies() : 0;
  packed = isPacked ? lazy->getPackedPointer() : nullptr;
  diffuse = lazy && !isPacked ? lazy->getDiffusePointer() : nullptr;
  transparencies = lazy && !isPacked ? lazy->getTransparencyPointer() : nullptr;
}

uint32_t
PackedMaterialColours::colour(int index) const
{
  // Tested first, so that the lookups below never reach into an empty list.
  if (numDiffuse <= 0) return SoLazyElement::getDefaultDiffuse().getPackedValue(0.0f);
  if (packed) return packed[clampIndex(index, numDiffuse)];
  const float transparency = numTransparencies > 0 ? transparencies[clampIndex(index, numTransparencies)] : 0.0f;
  return diffuse[clampIndex(index, numDiffuse)].getPackedValue(transparency);
}
