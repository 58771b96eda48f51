#ifndef VEXA_SOMARKERBITMAPS_H
#define VEXA_SOMARKERBITMAPS_H

#include <Inventor/SbVec2s.h>

// The bitmaps marker sets draw: the built-in markers and those added at
// run time. A bitmap is in glBitmap layout for an unpack alignment of 1:
// rows bottom first, each row padded to whole bytes, the leftmost pixel in
// the most significant bit unless the marker is LSB first.
class VEXA_DLL_API SoMarkerBitmaps {
public:
  SoMarkerBitmaps() = delete;

  // 90: thirty shapes, 0-9 CROSS, PLUS, MINUS, SLASH, BACKSLASH, BAR, STAR,
  // Y, LIGHTNING, WELL; 10-19 CIRCLE, SQUARE, DIAMOND, TRIANGLE, RHOMBUS,
  // HOURGLASS, SATELLITE, PINE_TREE, CAUTION, SHIP as outlines (_LINE);
  // 20-29 the same filled (_FILLED); 5 x 5 pixels, then the same at 7 x 7
  // (30-59) and 9 x 9 (60-89).
  static int getNumBuiltIn();
  // The built-in marker itself, even while an added one replaces it; FALSE
  // outside 0..89.
  static SbBool get(int index, SbVec2s & size, const unsigned char *& bytes, SbBool & isLSBFirst);
  // "CROSS_5_5" ... "SHIP_FILLED_9_9"; NULL, with a message, outside 0..89.
  static const char * getName(int index);

  // Copies the marker (rows top first when isUpToDown, else bottom first)
  // to index; below 90 it replaces the built-in marker until it is removed.
  // A negative index, an empty size or NULL bytes are refused with a
  // message.
  static SbBool addMarker(int index, const SbVec2s & size, const unsigned char * bytes,
                          SbBool isLSBFirst = FALSE, SbBool isUpToDown = TRUE);
  // The marker drawn for index: the added one, else the built-in one; FALSE
  // when there is none (-1 marks "no marker"). The bytes stay valid until
  // the marker at index is replaced or removed.
  static SbBool getMarker(int index, SbVec2s & size, const unsigned char *& bytes,
                          SbBool & isLSBFirst);
  // Removes an added marker, which brings back a built-in one at its index;
  // FALSE, with a message, when none was added there.
  static SbBool removeMarker(int index);
  // How many indices getMarker() answers for.
  static int getNumDefinedMarkers();
};

#endif
