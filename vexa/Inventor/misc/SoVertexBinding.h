#ifndef VEXA_SOVERTEXBINDING_H
#define VEXA_SOVERTEXBINDING_H

#include <Inventor/SbBasic.h>

#include <cstdint>

// Where a vertex stands in its shape: its place in the shape's index list
// (indexed shapes), its vertex number (the coordinate index for shapes
// without index lists, the running vertex count for indexed ones), and the
// face and part it belongs to.
struct SoVertexCounters {
  int32_t position = 0;
  int32_t vertex = 0;
  int32_t face = 0;
  int32_t part = 0;
};

// Which material or normal a vertex takes under a binding. The indexed
// bindings read an index list: at the vertex's position for
// PER_VERTEX_INDEXED, at its face or part for the others. Without a list
// they behave as their plain counterparts. A position beyond the list is
// counted as missing and answers 0.
class VEXA_DLL_API SoVertexBinding {
public:
  enum Follows { OVERALL, PER_PART, PER_FACE, PER_VERTEX };

  SoVertexBinding() = default;
  SoVertexBinding(Follows follows, const int32_t * indices = nullptr, int numIndices = 0);
  // From a binding element's value (OVERALL 2 ... PER_VERTEX_INDEXED 8);
  // the indices serve the indexed bindings only.
  static SoVertexBinding fromElement(int binding, const int32_t * indices = nullptr, int numIndices = 0);

  int32_t index(const SoVertexCounters & at);
  Follows getFollows() const { return follows; }
  SbBool isIndexed() const { return indices != nullptr; }
  // How many look-ups fell beyond the index list.
  int getNumMissing() const { return numMissing; }

private:
  int32_t lookUp(int32_t at);

  Follows follows = OVERALL;
  const int32_t * indices = nullptr;
  int numIndices = 0;
  int numMissing = 0;
};

#endif
