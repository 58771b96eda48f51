#ifndef VEXA_SOCONE_H
#define VEXA_SOCONE_H

#include <Inventor/SbVec2f.h>
#include <Inventor/fields/SoSFBitMask.h>
#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/nodes/SoShape.h>

#include <vector>

// A cone centred at the origin along y, its apex up, its sides divided
// around y as the complexity says. Face details carry the part index: 0
// sides, 1 bottom. The texture wraps around the sides from the back (as on
// a sphere) and lies over the bottom as on a cylinder's.
class VEXA_DLL_API SoCone : public SoShape {
  typedef SoShape inherited;
  SO_NODE_HEADER(SoCone);

public:
  enum Part { SIDES = 0x01, BOTTOM = 0x02, ALL = 0x03 };

  SoSFBitMask parts;
  SoSFFloat bottomRadius;
  SoSFFloat height;

  static void initClass();
  SoCone();

  void addPart(Part part);
  void removePart(Part part);
  SbBool hasPart(Part part) const;

  void GLRender(SoGLRenderAction * action) override;
  void getPrimitiveCount(SoGetPrimitiveCountAction * action) override;

protected:
  ~SoCone() override;

  void generatePrimitives(SoAction * action) override;
  void computeBBox(SoAction * action, SbBox3f & box, SbVec3f & center) override;

private:
  void generateSides(SoAction * action, const std::vector<SbVec2f> & ring, SbBool perPart);
  void generateBottom(SoAction * action, const std::vector<SbVec2f> & ring, SbBool perPart);
  // The side normal facing a ring direction.
  SbVec3f sideNormal(const SbVec2f & direction) const;
};

#endif
