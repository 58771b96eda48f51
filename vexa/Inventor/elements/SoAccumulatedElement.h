#ifndef VEXA_SOACCUMULATEDELEMENT_H
#define VEXA_SOACCUMULATEDELEMENT_H

#include <Inventor/elements/SoSubElement.h>

#include <vector>

class SoNode;

// The base of elements whose value grows with every node that adds to it
// (transformations, clip planes, lights). The element keeps the ids of the
// nodes that made its value, and matches by that list.
class VEXA_DLL_API SoAccumulatedElement : public SoElement {
  typedef SoElement inherited;
  SO_ELEMENT_ABSTRACT_HEADER(SoAccumulatedElement);

public:
  static void initClass();

  void init(SoState * state) override;
  void push(SoState * state) override;
  SbBool matches(const SoElement * element) const override;
  SoElement * copyMatchInfo() const override;

  int getNumNodeIds() const { return static_cast<int>(nodeIds.size()); }

protected:
  void clearNodeIds() { nodeIds.clear(); }
  void addNodeId(const SoNode * node);
  // The value now comes from node alone.
  void setNodeId(const SoNode * node);
  // The element at stackIndex made writable for node, which replaces the
  // value or adds to it; NULL when the element is not enabled.
  static SoAccumulatedElement * getWritable(SoState * state, const int stackIndex, const SoNode * node,
                                            const SbBool replaces);

  std::vector<uint32_t> nodeIds;
};

#endif
