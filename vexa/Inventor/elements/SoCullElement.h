#ifndef VEXA_SOCULLELEMENT_H
#define VEXA_SOCULLELEMENT_H

#include <Inventor/SbPlane.h>
#include <Inventor/elements/SoSubElement.h>

#include <vector>

class SbBox3f;
class SbViewVolume;

// The world-space planes that bound what can be seen: the sides of the
// camera's view volume and any plane added to them, each keeping the side
// its normal points to. Separators with render culling ask it whether their
// contents lie wholly outside.
class VEXA_DLL_API SoCullElement : public SoElement {
  typedef SoElement inherited;
  SO_ELEMENT_HEADER(SoCullElement);

public:
  static void initClass();

  void init(SoState * state) override;
  void push(SoState * state) override;

  // The six planes of a world-space view volume; a later volume replaces them.
  static void setViewVolume(SoState * state, const SbViewVolume & volume);
  static void addPlane(SoState * state, const SbPlane & worldPlane);
  // TRUE when the box lies wholly outside one of the planes. An object-space
  // box goes through the model matrix first. FALSE without planes, for an
  // empty box and when the action does not enable the element.
  static SbBool cullTest(SoState * state, const SbBox3f & box, const SbBool isObjectSpace = TRUE);
  static SbBool cullBox(SoState * state, const SbBox3f & box, const SbBool isObjectSpace = TRUE);

  int getNumPlanes() const { return static_cast<int>(planes.size()); }

private:
  SbBool isOutside(const SbVec3f corners[8]) const;

  std::vector<SbPlane> planes;
  // Where the view volume's planes start in planes; -1 while there are none.
  int viewVolumeStart = -1;
};

#endif
