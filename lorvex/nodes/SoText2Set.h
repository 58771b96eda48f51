#ifndef LORVEX_SOTEXT2SET_H
#define LORVEX_SOTEXT2SET_H

#include <Inventor/fields/SoMFEnum.h>
#include <Inventor/fields/SoMFFloat.h>
#include <Inventor/fields/SoMFString.h>
#include <Inventor/fields/SoMFVec3f.h>
#include <Inventor/fields/SoSFBool.h>
#include <Inventor/fields/SoSFInt32.h>
#include <Inventor/nodes/SoShape.h>
#include <lorvex/LorvexBasic.h>

class SbVec3f;
class SoText2SetP;

// Many one-line bitmap strings in the current font (name and size of the
// traversal state), string i at position i, screen-aligned, optionally
// ringed by a black outline, each justified on its own and its glyphs
// turned by its own angle. With "maxStringsToRender" other than -1 only
// that many strings are drawn, the ones nearest the eye. The glyphs and
// their layout are cached until the node or the font changes; picks find
// the string and the character under the ray.
class LORVEX_DLL_API SoText2Set : public SoShape {
  typedef SoShape inherited;
  SO_NODE_HEADER(SoText2Set);

public:
  enum Justification { LEFT = 1, RIGHT = 2, CENTER = 3 };

  // Strings beyond a list's end take (0, 0, 0), angle 0 and LEFT; a
  // justification outside the enum counts as LEFT.
  SoMFVec3f position;
  // Radians, counter-clockwise on screen.
  SoMFFloat rotation;
  SoMFEnum justification;
  SoMFString string;
  SoSFBool renderOutline;
  // -1 draws all strings in index order; 0 or less draws none.
  SoSFInt32 maxStringsToRender;

  static void initClass();
  SoText2Set();

  void notify(SoNotList * list) override;
  void GLRender(SoGLRenderAction * action) override;
  void rayPick(SoRayPickAction * action) override;
  void getPrimitiveCount(SoGetPrimitiveCountAction * action) override;

protected:
  ~SoText2Set() override;

  // The screen rectangles of the strings, in the plane of each anchor
  // facing the viewer; an empty string adds nothing.
  void computeBBox(SoAction * action, SbBox3f & box, SbVec3f & center) override;
  void generatePrimitives(SoAction * action) override;

private:
  friend class SoText2SetP;
  Justification justificationOf(int index) const;
  SbVec3f positionOf(int index) const;

  SoText2SetP * pimpl;
};

#endif
