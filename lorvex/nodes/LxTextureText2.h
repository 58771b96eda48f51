#ifndef LORVEX_LXTEXTURETEXT2_H
#define LORVEX_LXTEXTURETEXT2_H

#include <Inventor/fields/SoMFFloat.h>
#include <Inventor/fields/SoMFInt32.h>
#include <Inventor/fields/SoMFString.h>
#include <Inventor/fields/SoMFVec3f.h>
#include <Inventor/fields/SoSFBool.h>
#include <Inventor/fields/SoSFEnum.h>
#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/fields/SoSFVec3f.h>
#include <Inventor/nodes/SoShape.h>
#include <lorvex/LorvexBasic.h>

class SbString;
class SbVec2s;
class SbVec3f;
class SoPickedPoint;
class SoState;
class LxTextureFontBundle;
class SoMaterialBundle;

// Screen-aligned, pixel-exact text in the current texture font at the
// projected positions of 3D points: one block of lines at one position, or
// one string at each of many positions (or at the positions that
// "stringIndex" lists). Labels keep their size on screen, turn in the
// screen plane by "rotation", vanish beyond "maxRange" in front of the eye,
// and pick by their rectangle or, with "pickOnPixel", only where a glyph
// pixel is inked.
//
// Entry i of the drawn list (the index list, or 0 to the string count - 1)
// draws string i, clamped to the last string, at position i; an entry
// without a position is skipped, and a rotation missing from a list of two
// or more counts as 0. A justification outside its enum counts as LEFT, a
// vertical one as BOTTOM.
//
// Below a collecting LxTextureText2Collector, a node with one position per
// string or with string indices draws nothing itself: it hands its entries
// to the collector, without their rotation.
class LORVEX_DLL_API LxTextureText2 : public SoShape {
  typedef SoShape inherited;
  SO_NODE_HEADER(LxTextureText2);

public:
  enum Justification { LEFT = 1, RIGHT = 2, CENTER = 3 };
  enum VerticalJustification { BOTTOM = 1, TOP = 2, VCENTER = 3 };

  SoMFString string;
  SoSFEnum justification;
  SoSFEnum verticalJustification;
  // Farther than this in front of the eye, a string is not drawn; 0 or
  // less sets no limit.
  SoSFFloat maxRange;
  SoMFVec3f position;
  // Added to every position.
  SoSFVec3f offset;
  // Radians, counter-clockwise on screen.
  SoMFFloat rotation;
  SoSFBool pickOnPixel;
  SoMFInt32 stringIndex;

  static void initClass();
  LxTextureText2();

  // The values of a justification integer that the layout uses: LEFT and
  // BOTTOM for any integer outside the enums.
  static Justification horizontalOf(int value);
  static VerticalJustification verticalOf(int value);

  void GLRender(SoGLRenderAction * action) override;
  void rayPick(SoRayPickAction * action) override;
  // Counts one text per position.
  void getPrimitiveCount(SoGetPrimitiveCountAction * action) override;

  // The object-space rectangle of the single line drawn for index, corners
  // lower left, lower right, upper right, upper left on screen.
  virtual void buildStringQuad(SoAction * action, int index, SbVec3f & p1, SbVec3f & p2, SbVec3f & p3,
                               SbVec3f & p4);
  // The data the node draws, picks and bounds, each as a count and its
  // values (NULL for none); here the fields', whatever the state.
  virtual int getStrings(SoState * state, const SbString *& strings);
  virtual int getPositions(SoState * state, const SbVec3f *& positions);
  virtual int getRotations(SoState * state, const float *& rotations);
  virtual int getStringIndices(SoState * state, const int *& indices);

protected:
  ~LxTextureText2() override;

  // Only the anchors: the text's extent depends on the view.
  void computeBBox(SoAction * action, SbBox3f & box, SbVec3f & center) override;
  void generatePrimitives(SoAction * action) override;

private:
  struct Data;
  struct View;

  Data readData(SoState * state);
  static bool handsOver(SoState * state, const Data & data);
  void handOver(SoState * state, const Data & data);
  void drawText(SoGLRenderAction * action, const Data & data);
  void drawEntries(SoState * state, const View & view, const Data & data, SoMaterialBundle & materials,
                   const LxTextureFontBundle & bundle);
  void drawBlock(const View & view, const LxTextureFontBundle & bundle, const SbString * lines, int count,
                 const SbVec3f & anchor, float angle) const;
  void drawLine(const LxTextureFontBundle & bundle, const SbString & line, int x, int y, float z) const;
  SbBool pickEntry(SoRayPickAction * action, const Data & data, int entry);
  SbBool inkedAt(SoState * state, const SbString & line, const SbVec3f & hit, const SbVec3f corners[4]) const;
  void fillPickedPoint(SoPickedPoint * point, SoState * state, int stringindex) const;

  Justification currentJustification() const;
  VerticalJustification currentVerticalJustification() const;

  // The last out-of-enum values warned about, so a bad file value is
  // reported once rather than at every traversal.
  mutable int warnedJustification = 0;
  mutable int warnedVerticalJustification = 0;
};

#endif
