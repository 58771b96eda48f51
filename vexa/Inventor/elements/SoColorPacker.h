#ifndef VEXA_SOCOLORPACKER_H
#define VEXA_SOCOLORPACKER_H

#include <Inventor/SbBasic.h>

#include <cstdint>
#include <memory>
#include <vector>

// A node's copy of the packed colours (0xRRGGBBAA) it last set. The lazy
// element fills it when a node sets diffuse colours or transparencies, with
// the ids of the nodes that gave both, and shares the colours with it.
class VEXA_DLL_API SoColorPacker {
public:
  SoColorPacker();
  ~SoColorPacker();

  const uint32_t * getPackedColors() const;
  int getSize() const;
  // Node id 0 stands for "no node" and never matches.
  SbBool diffuseMatch(const uint32_t nodeId) const { return nodeId != 0 && nodeId == diffuseId; }
  SbBool transpMatch(const uint32_t nodeId) const { return nodeId != 0 && nodeId == transpId; }
  void setNodeIds(const uint32_t diffuse, const uint32_t transp);

  typedef std::shared_ptr<const std::vector<uint32_t>> Colors;
  // The colours packed last; the lazy element shares them.
  const Colors & getColors() const { return colors; }
  void setColors(const Colors & packed) { colors = packed; }

  SoColorPacker(const SoColorPacker &) = delete;
  SoColorPacker & operator=(const SoColorPacker &) = delete;

private:
  Colors colors;
  uint32_t diffuseId = 0;
  uint32_t transpId = 0;
};

#endif
