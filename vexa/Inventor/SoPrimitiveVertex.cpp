/*
 * Widens 2D texture coordinates to homogeneous ones, where w = 1 leaves s and t unscaled.
 */
#include <Inventor/SoPrimitiveVertex.h>

void
SoPrimitiveVertex::setTextureCoords(const SbVec2f & coords)
{
  textureCoords.setValue(coords[0], coords[1], 0.0f, 1.0f);
}
