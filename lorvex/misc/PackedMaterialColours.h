#ifndef LORVEX_PACKEDMATERIALCOLOURS_H
#define LORVEX_PACKEDMATERIALCOLOURS_H

#include <cstdint>

class SbColor;
class SoState;

// The diffuse colours and transparencies in force, looked up as packed
// colours 0xRRGGBBAA by material index, for the code that turns a scene's
// generated triangles into meshes of its own. Indices are clamped into the
// lists; a material without colours gives Vexa's default diffuse colour,
// opaque. The pointers stay valid while the state's material is unchanged.
class PackedMaterialColours {
public:
  void read(SoState * state);
  uint32_t colour(int materialIndex) const;

private:
  int numDiffuse = 0;
  const SbColor * diffuse = nullptr;
  int numTransparencies = 0;
  const float * transparencies = nullptr;
  const uint32_t * packed = nullptr;
};

#endif
