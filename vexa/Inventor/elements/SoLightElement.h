#ifndef VEXA_SOLIGHTELEMENT_H
#define VEXA_SOLIGHTELEMENT_H

#include <Inventor/SbMatrix.h>
#include <Inventor/SoNodeList.h>
#include <Inventor/elements/SoAccumulatedElement.h>

#include <vector>

class SoLight;

// The lights in force, each with the matrix from its object space to camera
// space (model times viewing) at the moment it was added.
class VEXA_DLL_API SoLightElement : public SoAccumulatedElement {
  typedef SoAccumulatedElement inherited;
  SO_ELEMENT_HEADER(SoLightElement);

public:
  static void initClass();

  void init(SoState * state) override;
  void push(SoState * state) override;

  static void add(SoState * state, SoLight * light, const SbMatrix & matrix);
  // An empty list when the action does not enable the element.
  static const SoNodeList & getLights(SoState * state);
  // The identity, with a warning, for an index out of range.
  static const SbMatrix & getMatrix(SoState * state, const int index);

private:
  SoNodeList lights;
  std::vector<SbMatrix> matrices;
};

#endif
