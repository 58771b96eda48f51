/*
 * Treats colours never set like an empty list: a null pointer and size 0.
 */
#include <Inventor/elements/SoColorPacker.h>

SoColorPacker::SoColorPacker() = default;

SoColorPacker::~SoColorPacker() = default;

const uint32_t *
SoColorPacker::getPackedColors() const
{
  return colors && !colors->empty() ? colors->data() : nullptr;
}

int
SoColorPacker::getSize() const
{
  return colors ? static_cast<int>(colors->size()) : 0;
}

void
SoColorPacker::setNodeIds(const uint32_t diffuse, const uint32_t transp)
{
  // Changes the ids alone; the colours are replaced separately, through setColors().
  diffuseId = diffuse;
  transpId = transp;
}
