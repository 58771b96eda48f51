#ifndef VEXA_SOTEXTDETAIL_H
#define VEXA_SOTEXTDETAIL_H

#include <Inventor/details/SoDetail.h>
#include <Inventor/details/SoSubDetail.h>

// A character of a text shape: the string it is in, its place in that
// string and, for extruded text, the part of the glyph (the text node's
// part bits: FRONT 1, SIDES 2, BACK 4).
class VEXA_DLL_API SoTextDetail : public SoDetail {
  typedef SoDetail inherited;
  SO_DETAIL_HEADER(SoTextDetail);

public:
  SoTextDetail() = default;

  static void initClass();
  SoDetail * copy() const override;

  void setStringIndex(int32_t index) { stringIndex = index; }
  int32_t getStringIndex() const { return stringIndex; }
  void setCharacterIndex(int32_t index) { characterIndex = index; }
  int32_t getCharacterIndex() const { return characterIndex; }
  void setPart(int newPart) { part = newPart; }
  int getPart() const { return part; }

private:
  int32_t stringIndex = 0;
  int32_t characterIndex = 0;
  int part = 1;
};

#endif
