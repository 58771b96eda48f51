#ifndef VEXA_SOCYLINDER_H
#define VEXA_SOCYLINDER_H

#include <Inventor/SbVec2f.h>
#include <Inventor/fields/SoSFBitMask.h>
#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/nodes/SoShape.h>

#include <vector>

// A cylinder centred at the origin along y, its sides divided around y as
// the complexity says. Face details carry the part index: 0 sides, 1 top,
// 2 bottom. The texture wraps around the sides from the back (as on a
// sphere) and lies over each cap.
class VEXA_DLL_API SoCylinder : public SoShape {
  typedef SoShape inherited;
  SO_NODE_HEADER(SoCylinder);

public:
  enum Part { SIDES = 0x01, TOP = 0x02, BOTTOM = 0x04, ALL = 0x07 };

  SoSFFloat radius;
  SoSFFloat height;
  SoSFBitMask parts;

  static void initClass();
  SoCylinder();

  void addPart(Part part);
  void removePart(Part part);
  SbBool hasPart(Part part) const;

  void GLRender(SoGLRenderAction * action) override;
  void getPrimitiveCount(SoGetPrimitiveCountAction * action) override;

protected:
  ~SoCylinder() override;

  void generatePrimitives(SoAction * action) override;
  void computeBBox(SoAction * action, SbBox3f & box, SbVec3f & center) override;

private:
  void generateSides(SoAction * action, const std::vector<SbVec2f> & ring, SbBool perPart);
  void generateCap(SoAction * action, const std::vector<SbVec2f> & ring, SbBool top, SbBool perPart);
};

#endif
