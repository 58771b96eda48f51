/*
 * Maps a vertex's counters to the index of its material or normal: fromElement picks which counter
 * to follow, and index returns it directly or through the index list.
 */
#include <Inventor/misc/SoVertexBinding.h>

// A list without entries is dropped, so the binding then counts as not indexed.
SoVertexBinding::SoVertexBinding(Follows follows, const int32_t * indices, int numIndices)
    : follows(follows), indices(numIndices > 0 ? indices : nullptr), numIndices(numIndices > 0 ? numIndices : 0)
{
}

SoVertexBinding
SoVertexBinding::fromElement(int binding, const int32_t * indices, int numIndices)
{
  // The values of SoMaterialBindingElement and SoNormalBindingElement.
  switch (binding) {
  case 3:
    return SoVertexBinding(PER_PART);
  case 4:
    return SoVertexBinding(PER_PART, indices, numIndices);
  case 5:
    return SoVertexBinding(PER_FACE);
  case 6:
    return SoVertexBinding(PER_FACE, indices, numIndices);
  case 7:
    return SoVertexBinding(PER_VERTEX);
  case 8:
    return SoVertexBinding(PER_VERTEX, indices, numIndices);
  default:
    return SoVertexBinding(OVERALL);
  }
}

int32_t
SoVertexBinding::index(const SoVertexCounters & at)
{
  switch (follows) {
  case PER_PART:
    return indices ? lookUp(at.part) : at.part;
  case PER_FACE:
    return indices ? lookUp(at.face) : at.face;
  case PER_VERTEX:
    // The list is read by position, while the plain binding uses the vertex number.
    return indices ? lookUp(at.position) : at.vertex;
  default:
    return 0;
  }
}

int32_t
SoVertexBinding::lookUp(int32_t at)
{
  // A negative place counts as missing too.
  if (at >= 0 && at < numIndices) return indices[at];
  ++numMissing;
  return 0;
}
