#ifndef VEXA_SOCLIPPLANEELEMENT_H
#define VEXA_SOCLIPPLANEELEMENT_H

#include <Inventor/SbMatrix.h>
#include <Inventor/SbPlane.h>
#include <Inventor/elements/SoAccumulatedElement.h>

#include <vector>

// The clip planes in force; each keeps the half-space its normal points to.
// A plane is given in the object space of the node adding it and kept in
// world space as well, through the model matrix at that moment.
class VEXA_DLL_API SoClipPlaneElement : public SoAccumulatedElement {
  typedef SoAccumulatedElement inherited;
  SO_ELEMENT_HEADER(SoClipPlaneElement);

public:
  static void initClass();

  void init(SoState * state) override;
  void push(SoState * state) override;

  static void add(SoState * state, SoNode * node, const SbPlane & plane);
  // NULL when the action does not enable the element.
  static const SoClipPlaneElement * getInstance(SoState * state);

  int getNum() const { return static_cast<int>(planes.size()); }
  // An index out of range answers a default plane with a warning.
  const SbPlane & get(const int index, const SbBool inWorldSpace = TRUE) const;

protected:
  // Stores the plane; the GL variant sends it to GL as well.
  virtual void addToElt(const SbPlane & plane, const SbMatrix & modelMatrix);

  struct Entry {
    SbPlane objectPlane;
    SbPlane worldPlane;
    SbMatrix modelMatrix;
  };
  std::vector<Entry> planes;
};

#endif
