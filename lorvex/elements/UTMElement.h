#ifndef LORVEX_UTMELEMENT_H
#define LORVEX_UTMELEMENT_H

#include <Inventor/SbMatrix.h>
#include <Inventor/SbVec3f.h>
#include <Inventor/elements/SoSubElement.h>
#include <lorvex/LorvexBasic.h>

// The double-precision reference position that geo-referenced nodes are
// drawn relative to, the single-precision offset last derived from a
// position at this depth, and the transformation a UTMCamera hands on to
// the positions below it. A UTMCamera sets the reference to its own eye
// position; UTMPosition and UTMCoordinate read it.
class LORVEX_DLL_API UTMElement : public SoElement {
  typedef SoElement inherited;
  SO_ELEMENT_HEADER(UTMElement);

public:
  static void initClass();

  // Also sets the current translation back to (0, 0, 0).
  static void setReferencePosition(SoState * state, double x, double y, double z);
  static void getReferencePosition(SoState * state, double & x, double & y, double & z);
  // The offset of (x, y, z) from the reference, subtracted in double
  // precision before the conversion, so that two large values keep the
  // small distance between them; it becomes the current translation.
  static SbVec3f setPosition(SoState * state, double x, double y, double z);
  static const SbVec3f & getCurrentTranslation(SoState * state);
  static void setGlobalTransform(SoState * state, const SbMatrix & matrix);
  static const SbMatrix & getGlobalTransform(SoState * state);

  void init(SoState * state) override;
  void push(SoState * state) override;
  // Always TRUE: the nodes that set the element keep render caches from
  // holding them instead.
  SbBool matches(const SoElement * element) const override;
  SoElement * copyMatchInfo() const override;

private:
  static UTMElement * writable(SoState * state);
  static const UTMElement * readable(SoState * state);

  double reference[3] = {0.0, 0.0, 0.0};
  SbVec3f translation{0.0f, 0.0f, 0.0f};
  SbMatrix globalTransform = SbMatrix::identity();
};

#endif
