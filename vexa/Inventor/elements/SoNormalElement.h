#ifndef VEXA_SONORMALELEMENT_H
#define VEXA_SONORMALELEMENT_H

#include <Inventor/SbVec3f.h>
#include <Inventor/elements/SoReplacedElement.h>

// The current normals, as the node that set them holds them (the array must
// live as long as that node). The state starts with none, so shapes
// generate their own.
class VEXA_DLL_API SoNormalElement : public SoReplacedElement {
  typedef SoReplacedElement inherited;
  SO_ELEMENT_HEADER(SoNormalElement);

public:
  static void initClass();

  void init(SoState * state) override;
  void push(SoState * state) override;

  static void set(SoState * state, SoNode * node, const int32_t numNormals, const SbVec3f * normals,
                  const SbBool normalsAreUnitLength = FALSE);
  // NULL when the action does not enable the element.
  static const SoNormalElement * getInstance(SoState * state);

  int32_t getNum() const { return numNormals; }
  // An index outside 0..getNum()-1 answers (0, 0, 1).
  const SbVec3f & get(const int index) const;
  const SbVec3f * getArrayPtr() const { return normals; }
  SbBool areNormalsUnitLength() const { return unitLength; }

private:
  int32_t numNormals = 0;
  const SbVec3f * normals = nullptr;
  SbBool unitLength = FALSE;
};

#endif
