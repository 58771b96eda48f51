/*
 * Supplies marker bitmaps by index, from a built-in set and from markers added at run time. The
 * built-ins are drawn as text and converted once, on first use, into packed bits with the bottom
 * row first; added markers are copied into the same form and kept in a map. A lookup tries the map
 * first and falls back to the built-ins, so an added marker can stand in for a built-in one until
 * it is removed. Lookups hand out pointers into this storage, not copies, so their lifetime
 * follows the entry they came from.
 */
#include <Inventor/misc/SoMarkerBitmaps.h>

#include <Inventor/errors/SoDebugError.h>
#include <vx/atexit.h>

#include <cassert>
#include <iterator>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// The built-in markers as drawn, top row first, 'X' for a set pixel: each
// row holds the 5 x 5, the 7 x 7 and the 9 x 9 marker side by side.
struct MarkerDesign {
  // The stem only; BuiltIns appends the size, as in CROSS_5_5.
  const char * name;
  // The smaller markers end early: the 5 x 5 one uses rows 0 to 4, the 7 x 7 one rows 0 to 6.
  // Blanks fill their columns below that and are never read.
  const char * rows[9];
};

// clang-format off
const MarkerDesign designs[] = {
    {"CROSS", {
        "X...X X.....X X.......X",
        ".X.X. .X...X. .X.....X.",
        "..X.. ..X.X.. ..X...X..",
        ".X.X. ...X... ...X.X...",
        "X...X ..X.X.. ....X....",
        "      .X...X. ...X.X...",
        "      X.....X ..X...X..",
        "              .X.....X.",
        "              X.......X"}},
    {"PLUS", {
        "..X.. ...X... ....X....",
        "..X.. ...X... ....X....",
        "XXXXX ...X... ....X....",
        "..X.. XXXXXXX ....X....",
        "..X.. ...X... XXXXXXXXX",
        "      ...X... ....X....",
        "      ...X... ....X....",
        "              ....X....",
        "              ....X...."}},
    {"MINUS", {
        "..... ....... .........",
        "..... ....... .........",
        "XXXXX ....... .........",
        "..... XXXXXXX .........",
        "..... ....... XXXXXXXXX",
        "      ....... .........",
        "      ....... .........",
        "              .........",
        "              ........."}},
    {"SLASH", {
        "....X ......X ........X",
        "...X. .....X. .......X.",
        "..X.. ....X.. ......X..",
        ".X... ...X... .....X...",
        "X.... ..X.... ....X....",
        "      .X..... ...X.....",
        "      X...... ..X......",
        "              .X.......",
        "              X........"}},
    {"BACKSLASH", {
        "X.... X...... X........",
        ".X... .X..... .X.......",
        "..X.. ..X.... ..X......",
        "...X. ...X... ...X.....",
        "....X ....X.. ....X....",
        "      .....X. .....X...",
        "      ......X ......X..",
        "              .......X.",
        "              ........X"}},
    {"BAR", {
        "..X.. ...X... ....X....",
        "..X.. ...X... ....X....",
        "..X.. ...X... ....X....",
        "..X.. ...X... ....X....",
        "..X.. ...X... ....X....",
        "      ...X... ....X....",
        "      ...X... ....X....",
        "              ....X....",
        "              ....X...."}},
    {"STAR", {
        "X.X.X X..X..X X...X...X",
        ".XXX. .X.X.X. .X..X..X.",
        "XXXXX ..XXX.. ..X.X.X..",
        ".XXX. XXXXXXX ...XXX...",
        "X.X.X ..XXX.. XXXXXXXXX",
        "      .X.X.X. ...XXX...",
        "      X..X..X ..X.X.X..",
        "              .X..X..X.",
        "              X...X...X"}},
    {"Y", {
        "X...X X.....X X.......X",
        ".X.X. .X...X. .X.....X.",
        "..X.. ..X.X.. ..X...X..",
        "..X.. ...X... ...X.X...",
        "..X.. ...X... ....X....",
        "      ...X... ....X....",
        "      ...X... ....X....",
        "              ....X....",
        "              ....X...."}},
    {"LIGHTNING", {
        "...X. .....X. ......X..",
        "..X.. ....X.. .....X...",
        ".XXX. ...X... ....X....",
        "..X.. ..XXXX. ...X.....",
        ".X... ....X.. ..XXXXX..",
        "      ...X... .....X...",
        "      ..X.... ....X....",
        "              ...X.....",
        "              ..X......"}},
    {"WELL", {
        ".XXX. ..XXX.. ...XXX...",
        "X...X .X...X. .XX...XX.",
        "X.X.X X.....X .X.....X.",
        "X...X X..X..X X...X...X",
        ".XXX. X.....X X..XXX..X",
        "      .X...X. X...X...X",
        "      ..XXX.. .X.....X.",
        "              .XX...XX.",
        "              ...XXX..."}},
    {"CIRCLE_LINE", {
        ".XXX. ..XXX.. ...XXX...",
        "X...X .X...X. .XX...XX.",
        "X...X X.....X .X.....X.",
        "X...X X.....X X.......X",
        ".XXX. X.....X X.......X",
        "      .X...X. X.......X",
        "      ..XXX.. .X.....X.",
        "              .XX...XX.",
        "              ...XXX..."}},
    {"SQUARE_LINE", {
        "XXXXX XXXXXXX XXXXXXXXX",
        "X...X X.....X X.......X",
        "X...X X.....X X.......X",
        "X...X X.....X X.......X",
        "XXXXX X.....X X.......X",
        "      X.....X X.......X",
        "      XXXXXXX X.......X",
        "              X.......X",
        "              XXXXXXXXX"}},
    {"DIAMOND_LINE", {
        "..X.. ...X... ....X....",
        ".X.X. ..X.X.. ...X.X...",
        "X...X .X...X. ..X...X..",
        ".X.X. X.....X .X.....X.",
        "..X.. .X...X. X.......X",
        "      ..X.X.. .X.....X.",
        "      ...X... ..X...X..",
        "              ...X.X...",
        "              ....X...."}},
    {"TRIANGLE_LINE", {
        "..X.. ...X... ....X....",
        ".X.X. ..X.X.. ...X.X...",
        ".X.X. ..X.X.. ...X.X...",
        "X...X .X...X. ..X...X..",
        "XXXXX .X...X. ..X...X..",
        "      X.....X .X.....X.",
        "      XXXXXXX .X.....X.",
        "              X.......X",
        "              XXXXXXXXX"}},
    {"RHOMBUS_LINE", {
        "..... ....... .........",
        "..XXX ....... .........",
        ".X.X. ...XXXX ....XXXXX",
        "XXX.. ..X..X. ...X...X.",
        "..... .X..X.. ..X...X..",
        "      XXXX... .X...X...",
        "      ....... XXXXX....",
        "              .........",
        "              ........."}},
    {"HOURGLASS_LINE", {
        "XXXXX XXXXXXX XXXXXXXXX",
        ".X.X. .X...X. .X.....X.",
        "..X.. ..X.X.. ..X...X..",
        ".X.X. ...X... ...X.X...",
        "XXXXX ..X.X.. ....X....",
        "      .X...X. ...X.X...",
        "      XXXXXXX ..X...X..",
        "              .X.....X.",
        "              XXXXXXXXX"}},
    {"SATELLITE_LINE", {
        "X...X X.....X X.......X",
        ".XXX. .X...X. .X.....X.",
        ".X.X. ..XXX.. ..XXXXX..",
        ".XXX. ..X.X.. ..X...X..",
        "X...X ..XXX.. ..X...X..",
        "      .X...X. ..X...X..",
        "      X.....X ..XXXXX..",
        "              .X.....X.",
        "              X.......X"}},
    {"PINE_TREE_LINE", {
        "..X.. ...X... ....X....",
        ".X.X. ..X.X.. ...X.X...",
        "X...X .X...X. ..X...X..",
        "XXXXX X.....X .X.....X.",
        "..X.. XXXXXXX X.......X",
        "      ...X... XXXXXXXXX",
        "      ...X... ....X....",
        "              ....X....",
        "              ....X...."}},
    {"CAUTION_LINE", {
        "XXXXX XXXXXXX XXXXXXXXX",
        "X...X X.....X X.......X",
        ".X.X. .X...X. .X.....X.",
        ".X.X. .X...X. .X.....X.",
        "..X.. ..X.X.. ..X...X..",
        "      ..X.X.. ..X...X..",
        "      ...X... ...X.X...",
        "              ...X.X...",
        "              ....X...."}},
    {"SHIP_LINE", {
        "..X.. ...X... ....X....",
        "..XX. ...XX.. ....XX...",
        "XXXXX ...XXX. ....X.X..",
        "X...X ...X... ....X..X.",
        ".XXX. XXXXXXX ....XXXX.",
        "      .X...X. ....X....",
        "      ..XXX.. XXXXXXXXX",
        "              .X.....X.",
        "              ..XXXXX.."}},
    {"CIRCLE_FILLED", {
        ".XXX. ..XXX.. ...XXX...",
        "XXXXX .XXXXX. .XXXXXXX.",
        "XXXXX XXXXXXX .XXXXXXX.",
        "XXXXX XXXXXXX XXXXXXXXX",
        ".XXX. XXXXXXX XXXXXXXXX",
        "      .XXXXX. XXXXXXXXX",
        "      ..XXX.. .XXXXXXX.",
        "              .XXXXXXX.",
        "              ...XXX..."}},
    {"SQUARE_FILLED", {
        "XXXXX XXXXXXX XXXXXXXXX",
        "XXXXX XXXXXXX XXXXXXXXX",
        "XXXXX XXXXXXX XXXXXXXXX",
        "XXXXX XXXXXXX XXXXXXXXX",
        "XXXXX XXXXXXX XXXXXXXXX",
        "      XXXXXXX XXXXXXXXX",
        "      XXXXXXX XXXXXXXXX",
        "              XXXXXXXXX",
        "              XXXXXXXXX"}},
    {"DIAMOND_FILLED", {
        "..X.. ...X... ....X....",
        ".XXX. ..XXX.. ...XXX...",
        "XXXXX .XXXXX. ..XXXXX..",
        ".XXX. XXXXXXX .XXXXXXX.",
        "..X.. .XXXXX. XXXXXXXXX",
        "      ..XXX.. .XXXXXXX.",
        "      ...X... ..XXXXX..",
        "              ...XXX...",
        "              ....X...."}},
    {"TRIANGLE_FILLED", {
        "..X.. ...X... ....X....",
        ".XXX. ..XXX.. ...XXX...",
        ".XXX. ..XXX.. ...XXX...",
        "XXXXX .XXXXX. ..XXXXX..",
        "XXXXX .XXXXX. ..XXXXX..",
        "      XXXXXXX .XXXXXXX.",
        "      XXXXXXX .XXXXXXX.",
        "              XXXXXXXXX",
        "              XXXXXXXXX"}},
    {"RHOMBUS_FILLED", {
        "..... ....... .........",
        "..XXX ....... .........",
        ".XXX. ...XXXX ....XXXXX",
        "XXX.. ..XXXX. ...XXXXX.",
        "..... .XXXX.. ..XXXXX..",
        "      XXXX... .XXXXX...",
        "      ....... XXXXX....",
        "              .........",
        "              ........."}},
    {"HOURGLASS_FILLED", {
        "XXXXX XXXXXXX XXXXXXXXX",
        ".XXX. .XXXXX. .XXXXXXX.",
        "..X.. ..XXX.. ..XXXXX..",
        ".XXX. ...X... ...XXX...",
        "XXXXX ..XXX.. ....X....",
        "      .XXXXX. ...XXX...",
        "      XXXXXXX ..XXXXX..",
        "              .XXXXXXX.",
        "              XXXXXXXXX"}},
    {"SATELLITE_FILLED", {
        "X...X X.....X X.......X",
        ".XXX. .X...X. .X.....X.",
        ".XXX. ..XXX.. ..XXXXX..",
        ".XXX. ..XXX.. ..XXXXX..",
        "X...X ..XXX.. ..XXXXX..",
        "      .X...X. ..XXXXX..",
        "      X.....X ..XXXXX..",
        "              .X.....X.",
        "              X.......X"}},
    {"PINE_TREE_FILLED", {
        "..X.. ...X... ....X....",
        ".XXX. ..XXX.. ...XXX...",
        "XXXXX .XXXXX. ..XXXXX..",
        "XXXXX XXXXXXX .XXXXXXX.",
        "..X.. XXXXXXX XXXXXXXXX",
        "      ...X... XXXXXXXXX",
        "      ...X... ....X....",
        "              ....X....",
        "              ....X...."}},
    {"CAUTION_FILLED", {
        "XXXXX XXXXXXX XXXXXXXXX",
        "XXXXX XXXXXXX XXXXXXXXX",
        ".XXX. .XXXXX. .XXXXXXX.",
        ".XXX. .XXXXX. .XXXXXXX.",
        "..X.. ..XXX.. ..XXXXX..",
        "      ..XXX.. ..XXXXX..",
        "      ...X... ...XXX...",
        "              ...XXX...",
        "              ....X...."}},
    {"SHIP_FILLED", {
        "..X.. ...X... ....X....",
        "..XX. ...XX.. ....XX...",
        "XXXXX ...XXX. ....XXX..",
        "XXXXX ...X... ....XXXX.",
        ".XXX. XXXXXXX ....XXXX.",
        "      .XXXXX. ....X....",
        "      ..XXX.. XXXXXXXXX",
        "              .XXXXXXX.",
        "              ..XXXXX.."}},
};
// clang-format on

const int numShapes = static_cast<int>(sizeof(designs) / sizeof(designs[0]));
// A marker's index follows from its place in the table and the number of shapes, so inserting,
// removing or reordering designs changes which marker callers get for an index. The check makes a
// change in the count deliberate.
static_assert(sizeof(designs) / sizeof(designs[0]) == 30, "thirty marker shapes");
const int numSizes = 3;
// The order here is also the order of the index blocks: first all 5 x 5 markers, then 7 x 7, then
// 9 x 9.
const int sideOf[numSizes] = {5, 7, 9};
// Where each size starts in a design row, with one blank between neighbours: 5 + 1 = 6, then 6 + 7
// + 1 = 14.
const int columnOf[numSizes] = {0, 6, 14};

// Owns its bytes: bytesPerRow(size[0]) for each row, size[1] rows, bottom row first. Both built-in
// and added markers are held this way.
struct Bitmap {
  SbVec2s size;
  std::vector<unsigned char> bytes;
  // Bits are never reordered; this flag travels with the bytes so that whoever draws them can tell
  // which end of each byte is leftmost.
  SbBool isLSBFirst = FALSE;
};

// Rounds up to whole bytes: widths 5, 7 and 8 take 1 byte, width 9 takes (9 + 7) / 8 = 2.
int
bytesPerRow(int width)
{
  return (width + 7) / 8;
}

// Stores rows bottom first, as glBitmap reads them.
Bitmap
makeBitmap(const SbVec2s & size, const unsigned char * bytes, SbBool isLSBFirst, SbBool isUpToDown)
{
  Bitmap bitmap;
  bitmap.size = size;
  bitmap.isLSBFirst = isLSBFirst;
  // The source must be packed the same way, with rows padded to a whole byte and no further, as
  // the copy below steps through it by this amount. The size must be positive; addMarker checks
  // that before calling.
  const size_t rowBytes = static_cast<size_t>(bytesPerRow(size[0]));
  const size_t height = static_cast<size_t>(size[1]);
  bitmap.bytes.resize(rowBytes * height);
  for (size_t row = 0; row < height; ++row) {
    // For a top-first source of height 9, stored row 0 comes from source row 8 and stored row 8
    // from source row 0. A bottom-first source is copied in its own order.
    const size_t from = isUpToDown ? height - 1 - row : row;
    std::memcpy(&bitmap.bytes[row * rowBytes], bytes + from * rowBytes, rowBytes);
  }
  return bitmap;
}

// Packs one size of a drawn design into bits, keeping the drawing's top-first order, and leaves
// the turning over to makeBitmap.
Bitmap
convertDesign(const MarkerDesign & design, int sizeIndex)
{
  const int side = sideOf[sizeIndex];
  const int rowBytes = bytesPerRow(side);
  // Starts at zero because the loop only sets bits; the unused bits at the end of each row stay
  // clear.
  std::vector<unsigned char> topFirst(static_cast<size_t>(rowBytes * side), 0);
  for (int row = 0; row < side; ++row) {
    const char * pixels = design.rows[row] + columnOf[sizeIndex];
    // Catches a design row typed too short before the loop reads past its end.
    assert(std::strlen(design.rows[row]) >= static_cast<size_t>(columnOf[sizeIndex] + side));
    for (int column = 0; column < side; ++column) {
      // Any other character, such as a blank, means the columns of the table are out of line.
      assert(pixels[column] == 'X' || pixels[column] == '.');
      // Column 0 is the top bit of a row's first byte. The first 5 x 5 row of CROSS, "X...X", sets
      // 0x80 and 0x80 >> 4 = 0x08, giving 0x88; in a 9 x 9 marker column 8 moves on to the second
      // byte as 0x80.
      if (pixels[column] == 'X')
        topFirst[static_cast<size_t>(row * rowBytes + column / 8)] |=
            static_cast<unsigned char>(0x80u >> (column % 8));
    }
  }
  // FALSE matches the 0x80 shift above, which puts the leftmost pixel in the most significant bit;
  // TRUE says the rows are still top first.
  return makeBitmap(SbVec2s(static_cast<short>(side), static_cast<short>(side)), topFirst.data(),
                    FALSE, TRUE);
}

// The two vectors run in parallel: one index selects a bitmap and its name. Neither changes after
// construction, so pointers into them stay good.
struct BuiltIns {
  std::vector<Bitmap> bitmaps;
  std::vector<std::string> names;

  BuiltIns()
  {
    // Size is the outer loop, so an index is sizeIndex * 30 + the shape's place in the table: 0 is
    // CROSS_5_5, 31 is PLUS_7_7 and 89 is SHIP_FILLED_9_9. Swapping the loops would renumber
    // nearly all markers.
    for (int sizeIndex = 0; sizeIndex < numSizes; ++sizeIndex) {
      const std::string side = std::to_string(sideOf[sizeIndex]);
      for (const MarkerDesign & design : designs) {
        bitmaps.push_back(convertDesign(design, sizeIndex));
        names.push_back(std::string(design.name) + "_" + side + "_" + side);
      }
    }
  }
};

// The table is built at the first call that needs a bitmap or a name, and the language guarantees
// that this happens once. Later calls get the same object.
const BuiltIns &
builtIns()
{
  static const BuiltIns markers;
  return markers;
}

// Added markers live until SoDB::finish(), which forgets them.
std::map<int, Bitmap> &
addedMarkers()
{
  // A map suits sparse indices, and its entries do not move when others are added or erased, so a
  // pointer handed out for one marker survives changes to the rest.
  static std::map<int, Bitmap> markers;
  return markers;
}

// Tells whether forgetAdded is currently registered, so that adding many markers registers it
// once.
SbBool forgetRegistered = FALSE;

// Frees the bytes of all added markers, which ends the life of pointers getMarker gave out for
// them. Resetting the flag lets a marker added afterwards register the cleanup anew.
void
forgetAdded()
{
  addedMarkers().clear();
  forgetRegistered = FALSE;
}

// The bytes pointer refers to the bitmap's own vector, so the bitmap passed in must be a stored
// one, never a temporary. The caller must not free it.
void
answer(const Bitmap & bitmap, SbVec2s & size, const unsigned char *& bytes, SbBool & isLSBFirst)
{
  size = bitmap.size;
  bytes = bitmap.bytes.data();
  isLSBFirst = bitmap.isLSBFirst;
}

} // namespace

// 30 shapes in 3 sizes give 90, so built-in indices run from 0 to 89. This needs no converted
// bitmaps and does not build them.
int
SoMarkerBitmaps::getNumBuiltIn()
{
  return numShapes * numSizes;
}

// Looks only at the built-ins, ignoring a marker added at the same index. Out of range it answers
// FALSE without posting anything and leaves the outputs untouched, which also makes it the quiet
// fallback of getMarker.
SbBool
SoMarkerBitmaps::get(int index, SbVec2s & size, const unsigned char *& bytes, SbBool & isLSBFirst)
{
  if (index < 0 || index >= getNumBuiltIn()) return FALSE;
  answer(builtIns().bitmaps[static_cast<size_t>(index)], size, bytes, isLSBFirst);
  return TRUE;
}

// Knows only built-in names: where an added marker covers a built-in index, the name is still the
// built-in one. The string belongs to the table and must not be freed.
const char *
SoMarkerBitmaps::getName(int index)
{
  if (index < 0 || index >= getNumBuiltIn()) {
    SoDebugError::post("SoMarkerBitmaps::getName", "no built-in marker %d (0..%d)", index,
                       getNumBuiltIn() - 1);
    return NULL;
  }
  return builtIns().names[static_cast<size_t>(index)].c_str();
}

// Copies the bytes, so the caller may reuse its buffer at once. The index may be a built-in one,
// which the new marker then covers, or lie anywhere beyond without being contiguous. All checks
// come before the map is touched, so a refused call leaves an earlier marker at that index in
// place.
SbBool
SoMarkerBitmaps::addMarker(int index, const SbVec2s & size, const unsigned char * bytes,
                           SbBool isLSBFirst, SbBool isUpToDown)
{
  const char * source = "SoMarkerBitmaps::addMarker";
  if (index < 0) {
    SoDebugError::post(source, "negative marker index %d", index);
    return FALSE;
  }
  if (size[0] <= 0 || size[1] <= 0) {
    SoDebugError::post(source, "marker %d has no pixels (size %d x %d)", index, size[0], size[1]);
    return FALSE;
  }
  if (!bytes) {
    SoDebugError::post(source, "marker %d has no bytes", index);
    return FALSE;
  }
  // Registered at the first addition rather than at start-up, and again after each cleanup, since
  // forgetAdded clears the flag.
  if (!forgetRegistered) {
    vx_vexa_atexit_static_internal(&forgetAdded);
    forgetRegistered = TRUE;
  }
  // An entry already at this index is replaced, and pointers getMarker gave out for the old one
  // must no longer be used.
  addedMarkers()[index] = makeBitmap(size, bytes, isLSBFirst, isUpToDown);
  return TRUE;
}

// The pointer it gives stays good for a built-in marker, but for an added one only until that
// marker is replaced, removed or forgotten.
SbBool
SoMarkerBitmaps::getMarker(int index, SbVec2s & size, const unsigned char *& bytes,
                           SbBool & isLSBFirst)
{
  const std::map<int, Bitmap> & added = addedMarkers();
  const auto found = added.find(index);
  // Nothing was added here, so the built-in range decides: index 5 gives a built-in marker, while
  // 90 gives FALSE.
  if (found == added.end()) return get(index, size, bytes, isLSBFirst);
  answer(found->second, size, bytes, isLSBFirst);
  return TRUE;
}

// Removes added markers only. If the index is a built-in one, the built-in marker shows again;
// removing it a second time finds nothing, warns and answers FALSE.
SbBool
SoMarkerBitmaps::removeMarker(int index)
{
  if (addedMarkers().erase(index) == 0) {
    SoDebugError::postWarning("SoMarkerBitmaps::removeMarker", "no marker was added at index %d",
                              index);
    return FALSE;
  }
  return TRUE;
}

// Counts each index once, so added markers that cover built-in ones do not raise the total. With
// markers added at 5, 90 and 200 the answer is 90 + 2 = 92. It is a count and not an upper bound
// on indices: 200 is defined here although it exceeds 92.
int
SoMarkerBitmaps::getNumDefinedMarkers()
{
  const std::map<int, Bitmap> & added = addedMarkers();
  // lower_bound finds the first added index that is 90 or more; as the map is sorted, everything
  // from there on lies beyond the built-ins.
  const auto beyondBuiltIn = std::distance(added.lower_bound(getNumBuiltIn()), added.end());
  return getNumBuiltIn() + static_cast<int>(beyondBuiltIn);
}
