#ifndef VEXA_SOCOORDINATEELEMENT_H
#define VEXA_SOCOORDINATEELEMENT_H

#include <Inventor/SbVec3f.h>
#include <Inventor/SbVec4f.h>
#include <Inventor/elements/SoReplacedElement.h>

// The current coordinates, either 3D points or homogeneous 4D points. The
// element keeps the node's pointer: the arrays must live as long as the
// node that set them. Without a coordinate node the state holds one point,
// the origin.
class VEXA_DLL_API SoCoordinateElement : public SoReplacedElement {
  typedef SoReplacedElement inherited;
  SO_ELEMENT_HEADER(SoCoordinateElement);

public:
  static void initClass();

  void init(SoState * state) override;
  void push(SoState * state) override;

  static void set3(SoState * state, SoNode * node, const int32_t numCoords, const SbVec3f * coords);
  static void set4(SoState * state, SoNode * node, const int32_t numCoords, const SbVec4f * coords);
  // NULL when the action does not enable the element.
  static const SoCoordinateElement * getInstance(SoState * state);

  int32_t getNum() const { return numCoords; }
  SbBool is3D() const { return coords3D; }
  // A 4D point is divided by its w; a point at infinity (w = 0) keeps its
  // x, y and z. An index outside 0..getNum()-1 answers the origin.
  const SbVec3f & get3(const int index) const;
  // A 3D point gets w = 1.
  const SbVec4f & get4(const int index) const;
  const SbVec3f * getArrayPtr3() const { return coords3D ? coords3 : nullptr; }
  const SbVec4f * getArrayPtr4() const { return coords3D ? nullptr : coords4; }

  static const SbVec3f & getDefault3();
  static const SbVec4f & getDefault4();

private:
  void setElt(const int32_t numCoords, const SbVec3f * coords3, const SbVec4f * coords4);

  int32_t numCoords = 0;
  const SbVec3f * coords3 = nullptr;
  const SbVec4f * coords4 = nullptr;
  SbBool coords3D = TRUE;
  // Where get3 and get4 put converted points.
  mutable SbVec3f converted3;
  mutable SbVec4f converted4;
};

#endif
