#ifndef VEXA_SOASCIITEXT_H
#define VEXA_SOASCIITEXT_H

#include <Inventor/fields/SoMFFloat.h>
#include <Inventor/fields/SoMFString.h>
#include <Inventor/fields/SoSFEnum.h>
#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/nodes/SoShape.h>

class SoState;
class SoTextLayout;

// Flat text in the z = 0 plane, facing +z: the fronts of the current
// font's outlines at the font size (object units). A width above 0 for a
// string stretches or squeezes that line along x to the width. Primitives
// are triangles whose detail is an SoTextDetail.
class VEXA_DLL_API SoAsciiText : public SoShape {
  typedef SoShape inherited;
  SO_NODE_HEADER(SoAsciiText);

public:
  enum Justification { LEFT = 1, RIGHT = 2, CENTER = 3 };

  SoMFString string;
  SoSFFloat spacing;
  SoSFEnum justification;
  SoMFFloat width;

  static void initClass();
  SoAsciiText();

  void GLRender(SoGLRenderAction * action) override;
  // One text for each string, or the triangles when the action counts 3D
  // text as triangles.
  void getPrimitiveCount(SoGetPrimitiveCountAction * action) override;

protected:
  ~SoAsciiText() override;

  void generatePrimitives(SoAction * action) override;
  void computeBBox(SoAction * action, SbBox3f & box, SbVec3f & center) override;

private:
  void layout(SoState * state, float complexity, SoTextLayout & text) const;
};

#endif
