#ifndef VEXA_SOTEXT3_H
#define VEXA_SOTEXT3_H

#include <Inventor/fields/SoMFString.h>
#include <Inventor/fields/SoSFBitMask.h>
#include <Inventor/fields/SoSFEnum.h>
#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/nodes/SoShape.h>

class SoState;
class SoTextLayout;

// Text in space, built from the outlines of the current font at the font
// size (object units): the front faces +z at z = 0, the back lies the font
// size behind it, and the sides join them along the outlines. The first
// baseline starts at the origin; further lines go down along -y. With a
// PER_PART material binding the front, sides and back take materials 0, 1
// and 2. Primitives are triangles whose detail is an SoTextDetail naming
// the string, the character and the part.
class VEXA_DLL_API SoText3 : public SoShape {
  typedef SoShape inherited;
  SO_NODE_HEADER(SoText3);

public:
  enum Justification { LEFT = 1, RIGHT = 2, CENTER = 3 };
  enum Part { FRONT = 0x1, SIDES = 0x2, BACK = 0x4, ALL = 0x7 };

  SoMFString string;
  SoSFFloat spacing;
  SoSFEnum justification;
  SoSFBitMask parts;

  static void initClass();
  SoText3();

  void GLRender(SoGLRenderAction * action) override;
  // One text for each string, or the triangles when the action counts 3D
  // text as triangles.
  void getPrimitiveCount(SoGetPrimitiveCountAction * action) override;

protected:
  ~SoText3() override;

  void generatePrimitives(SoAction * action) override;
  void computeBBox(SoAction * action, SbBox3f & box, SbVec3f & center) override;

private:
  void layout(SoState * state, float complexity, SoTextLayout & text) const;
};

#endif
