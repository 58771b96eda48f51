#ifndef VEXA_SOREPLACEDELEMENT_H
#define VEXA_SOREPLACEDELEMENT_H

#include <Inventor/elements/SoSubElement.h>

class SoNode;

// The base of elements whose value a node replaces as a whole. The element
// remembers the id of the node that set it, and matches by that id.
class VEXA_DLL_API SoReplacedElement : public SoElement {
  typedef SoElement inherited;
  SO_ELEMENT_ABSTRACT_HEADER(SoReplacedElement);

public:
  static void initClass();

  void init(SoState * state) override;
  void push(SoState * state) override;
  SbBool matches(const SoElement * element) const override;
  SoElement * copyMatchInfo() const override;

  // The id of the node that set the value; 0 when none did.
  uint32_t getNodeId() const { return nodeId; }

  using SoElement::getElement;

protected:
  // The element for writing, recording node's id (0 for no node); NULL when
  // the action does not enable it.
  static SoElement * getElement(SoState * state, const int stackIndex, SoNode * node);

  uint32_t nodeId = 0;
};

#endif
