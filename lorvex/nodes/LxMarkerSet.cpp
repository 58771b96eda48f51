#include <lorvex/nodes/LxMarkerSet.h>

#include <lorvex/misc/screenText.h>

#include <Inventor/SbBox3f.h>
#include <Inventor/SbMatrix.h>
#include <Inventor/SbViewVolume.h>
#include <Inventor/SbViewportRegion.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/elements/SoCoordinateElement.h>
#include <Inventor/elements/SoCullElement.h>
#include <Inventor/elements/SoLazyElement.h>
#include <Inventor/elements/SoMaterialBindingElement.h>
#include <Inventor/elements/SoModelMatrixElement.h>
#include <Inventor/elements/SoMultiTextureEnabledElement.h>
#include <Inventor/elements/SoViewVolumeElement.h>
#include <Inventor/elements/SoViewportRegionElement.h>
#include <Inventor/misc/SoMaterialBundle.h>
#include <Inventor/misc/SoState.h>

#include <algorithm>
#include <vector>

namespace {

const int rowBytes = 4;
const int markerBytes = LxMarkerSet::MARKER_SIDE * rowBytes;

// The markers as drawn, top row first, "x" for a set pixel: thirty shapes
// k at 5 x 5 (number k), 7 x 7 (30 + k) and 9 x 9 (60 + k) pixels in the
// middle of the cell; the slanted parallelograms are wider.
// clang-format off
const char * const pictures =
    // 0 diagonal cross, 5 x 5
    "         "
    "         "
    "  x   x  "
    "   x x   "
    "    x    "
    "   x x   "
    "  x   x  "
    "         "
    "         "
    // 1 plus, 5 x 5
    "         "
    "         "
    "    x    "
    "    x    "
    "  xxxxx  "
    "    x    "
    "    x    "
    "         "
    "         "
    // 2 minus, 5 x 5
    "         "
    "         "
    "         "
    "         "
    "  xxxxx  "
    "         "
    "         "
    "         "
    "         "
    // 3 slash, 5 x 5
    "         "
    "         "
    "      x  "
    "     x   "
    "    x    "
    "   x     "
    "  x      "
    "         "
    "         "
    // 4 backslash, 5 x 5
    "         "
    "         "
    "  x      "
    "   x     "
    "    x    "
    "     x   "
    "      x  "
    "         "
    "         "
    // 5 vertical bar, 5 x 5
    "         "
    "         "
    "    x    "
    "    x    "
    "    x    "
    "    x    "
    "    x    "
    "         "
    "         "
    // 6 star, 5 x 5
    "         "
    "         "
    "  x x x  "
    "   xxx   "
    "  xxxxx  "
    "   xxx   "
    "  x x x  "
    "         "
    "         "
    // 7 Y, 5 x 5
    "         "
    "         "
    "  x   x  "
    "   x x   "
    "    x    "
    "    x    "
    "    x    "
    "         "
    "         "
    // 8 zigzag, 5 x 5
    "         "
    "         "
    "  xxxxx  "
    "     x   "
    "    x    "
    "   x     "
    "  xxxxx  "
    "         "
    "         "
    // 9 tower, 5 x 5
    "         "
    "         "
    "    x    "
    "    x    "
    "  xxxxx  "
    "   x x   "
    "  x   x  "
    "         "
    "         "
    // 10 circle, outline, 5 x 5
    "         "
    "         "
    "   xxx   "
    "  x   x  "
    "  x   x  "
    "  x   x  "
    "   xxx   "
    "         "
    "         "
    // 11 square, outline, 5 x 5
    "         "
    "         "
    "  xxxxx  "
    "  x   x  "
    "  x   x  "
    "  x   x  "
    "  xxxxx  "
    "         "
    "         "
    // 12 diamond, outline, 5 x 5
    "         "
    "         "
    "    x    "
    "   x x   "
    "  x   x  "
    "   x x   "
    "    x    "
    "         "
    "         "
    // 13 triangle, outline, 5 x 5
    "         "
    "         "
    "    x    "
    "    x    "
    "   x x   "
    "   x x   "
    "  xxxxx  "
    "         "
    "         "
    // 14 slanted parallelogram, outline, 5 x 5
    "         "
    "         "
    "   xxxxx "
    "  x   x  "
    "  x   x  "
    " x   x   "
    " xxxxx   "
    "         "
    "         "
    // 15 hourglass, outline, 5 x 5
    "         "
    "         "
    "  xxxxx  "
    "   x x   "
    "    x    "
    "   x x   "
    "  xxxxx  "
    "         "
    "         "
    // 16 spiked square, outline, 5 x 5
    "         "
    "         "
    "  x   x  "
    "   xxx   "
    "   x x   "
    "   xxx   "
    "  x   x  "
    "         "
    "         "
    // 17 triangle on a stem, outline, 5 x 5
    "         "
    "         "
    "    x    "
    "   x x   "
    "  xxxxx  "
    "    x    "
    "    x    "
    "         "
    "         "
    // 18 inverted triangle on a stem, outline, 5 x 5
    "         "
    "         "
    "  xxxxx  "
    "   x x   "
    "    x    "
    "    x    "
    "    x    "
    "         "
    "         "
    // 19 stem, crossbar and point, outline, 5 x 5
    "         "
    "         "
    "    x    "
    "    x    "
    "  xxxxx  "
    "   x x   "
    "    x    "
    "         "
    "         "
    // 20 circle, filled, 5 x 5
    "         "
    "         "
    "   xxx   "
    "  xxxxx  "
    "  xxxxx  "
    "  xxxxx  "
    "   xxx   "
    "         "
    "         "
    // 21 square, filled, 5 x 5
    "         "
    "         "
    "  xxxxx  "
    "  xxxxx  "
    "  xxxxx  "
    "  xxxxx  "
    "  xxxxx  "
    "         "
    "         "
    // 22 diamond, filled, 5 x 5
    "         "
    "         "
    "    x    "
    "   xxx   "
    "  xxxxx  "
    "   xxx   "
    "    x    "
    "         "
    "         "
    // 23 triangle, filled, 5 x 5
    "         "
    "         "
    "    x    "
    "    x    "
    "   xxx   "
    "   xxx   "
    "  xxxxx  "
    "         "
    "         "
    // 24 slanted parallelogram, filled, 5 x 5
    "         "
    "         "
    "   xxxxx "
    "  xxxxx  "
    "  xxxxx  "
    " xxxxx   "
    " xxxxx   "
    "         "
    "         "
    // 25 hourglass, filled, 5 x 5
    "         "
    "         "
    "  xxxxx  "
    "   xxx   "
    "    x    "
    "   xxx   "
    "  xxxxx  "
    "         "
    "         "
    // 26 spiked square, filled, 5 x 5
    "         "
    "         "
    "  x   x  "
    "   xxx   "
    "   xxx   "
    "   xxx   "
    "  x   x  "
    "         "
    "         "
    // 27 triangle on a stem, filled, 5 x 5
    "         "
    "         "
    "    x    "
    "   xxx   "
    "  xxxxx  "
    "    x    "
    "    x    "
    "         "
    "         "
    // 28 inverted triangle on a stem, filled, 5 x 5
    "         "
    "         "
    "  xxxxx  "
    "   xxx   "
    "    x    "
    "    x    "
    "    x    "
    "         "
    "         "
    // 29 stem, crossbar and point, filled, 5 x 5
    "         "
    "         "
    "    x    "
    "    x    "
    "  xxxxx  "
    "   xxx   "
    "    x    "
    "         "
    "         "
    // 30 diagonal cross, 7 x 7
    "         "
    " x     x "
    "  x   x  "
    "   x x   "
    "    x    "
    "   x x   "
    "  x   x  "
    " x     x "
    "         "
    // 31 plus, 7 x 7
    "         "
    "    x    "
    "    x    "
    "    x    "
    " xxxxxxx "
    "    x    "
    "    x    "
    "    x    "
    "         "
    // 32 minus, 7 x 7
    "         "
    "         "
    "         "
    "         "
    " xxxxxxx "
    "         "
    "         "
    "         "
    "         "
    // 33 slash, 7 x 7
    "         "
    "       x "
    "      x  "
    "     x   "
    "    x    "
    "   x     "
    "  x      "
    " x       "
    "         "
    // 34 backslash, 7 x 7
    "         "
    " x       "
    "  x      "
    "   x     "
    "    x    "
    "     x   "
    "      x  "
    "       x "
    "         "
    // 35 vertical bar, 7 x 7
    "         "
    "    x    "
    "    x    "
    "    x    "
    "    x    "
    "    x    "
    "    x    "
    "    x    "
    "         "
    // 36 star, 7 x 7
    "         "
    " x  x  x "
    "  x x x  "
    "   xxx   "
    " xxxxxxx "
    "   xxx   "
    "  x x x  "
    " x  x  x "
    "         "
    // 37 Y, 7 x 7
    "         "
    " x     x "
    "  x   x  "
    "   x x   "
    "    x    "
    "    x    "
    "    x    "
    "    x    "
    "         "
    // 38 zigzag, 7 x 7
    "         "
    " xxxxxxx "
    "      x  "
    "     x   "
    "    x    "
    "   x     "
    "  x      "
    " xxxxxxx "
    "         "
    // 39 tower, 7 x 7
    "         "
    "    x    "
    "    x    "
    "    x    "
    " xxxxxxx "
    "   x x   "
    "  x   x  "
    " x     x "
    "         "
    // 40 circle, outline, 7 x 7
    "         "
    "   xxx   "
    "  x   x  "
    " x     x "
    " x     x "
    " x     x "
    "  x   x  "
    "   xxx   "
    "         "
    // 41 square, outline, 7 x 7
    "         "
    " xxxxxxx "
    " x     x "
    " x     x "
    " x     x "
    " x     x "
    " x     x "
    " xxxxxxx "
    "         "
    // 42 diamond, outline, 7 x 7
    "         "
    "    x    "
    "   x x   "
    "  x   x  "
    " x     x "
    "  x   x  "
    "   x x   "
    "    x    "
    "         "
    // 43 triangle, outline, 7 x 7
    "         "
    "    x    "
    "    x    "
    "   x x   "
    "   x x   "
    "  x   x  "
    "  x   x  "
    " xxxxxxx "
    "         "
    // 44 slanted parallelogram, outline, 7 x 7
    "         "
    "   xxxxxx"
    "  x    x "
    "  x    x "
    " x    x  "
    " x    x  "
    "x    x   "
    "xxxxxx   "
    "         "
    // 45 hourglass, outline, 7 x 7
    "         "
    " xxxxxxx "
    "  x   x  "
    "   x x   "
    "    x    "
    "   x x   "
    "  x   x  "
    " xxxxxxx "
    "         "
    // 46 spiked square, outline, 7 x 7
    "         "
    " x     x "
    "  x   x  "
    "   xxx   "
    "   x x   "
    "   xxx   "
    "  x   x  "
    " x     x "
    "         "
    // 47 triangle on a stem, outline, 7 x 7
    "         "
    "    x    "
    "   x x   "
    "  x   x  "
    " xxxxxxx "
    "    x    "
    "    x    "
    "    x    "
    "         "
    // 48 inverted triangle on a stem, outline, 7 x 7
    "         "
    " xxxxxxx "
    "  x   x  "
    "   x x   "
    "    x    "
    "    x    "
    "    x    "
    "    x    "
    "         "
    // 49 stem, crossbar and point, outline, 7 x 7
    "         "
    "    x    "
    "    x    "
    "    x    "
    " xxxxxxx "
    "  x   x  "
    "   x x   "
    "    x    "
    "         "
    // 50 circle, filled, 7 x 7
    "         "
    "   xxx   "
    "  xxxxx  "
    " xxxxxxx "
    " xxxxxxx "
    " xxxxxxx "
    "  xxxxx  "
    "   xxx   "
    "         "
    // 51 square, filled, 7 x 7
    "         "
    " xxxxxxx "
    " xxxxxxx "
    " xxxxxxx "
    " xxxxxxx "
    " xxxxxxx "
    " xxxxxxx "
    " xxxxxxx "
    "         "
    // 52 diamond, filled, 7 x 7
    "         "
    "    x    "
    "   xxx   "
    "  xxxxx  "
    " xxxxxxx "
    "  xxxxx  "
    "   xxx   "
    "    x    "
    "         "
    // 53 triangle, filled, 7 x 7
    "         "
    "    x    "
    "    x    "
    "   xxx   "
    "   xxx   "
    "  xxxxx  "
    "  xxxxx  "
    " xxxxxxx "
    "         "
    // 54 slanted parallelogram, filled, 7 x 7
    "         "
    "   xxxxxx"
    "  xxxxxx "
    "  xxxxxx "
    " xxxxxx  "
    " xxxxxx  "
    "xxxxxx   "
    "xxxxxx   "
    "         "
    // 55 hourglass, filled, 7 x 7
    "         "
    " xxxxxxx "
    "  xxxxx  "
    "   xxx   "
    "    x    "
    "   xxx   "
    "  xxxxx  "
    " xxxxxxx "
    "         "
    // 56 spiked square, filled, 7 x 7
    "         "
    " x     x "
    "  x   x  "
    "   xxx   "
    "   xxx   "
    "   xxx   "
    "  x   x  "
    " x     x "
    "         "
    // 57 triangle on a stem, filled, 7 x 7
    "         "
    "    x    "
    "   xxx   "
    "  xxxxx  "
    " xxxxxxx "
    "    x    "
    "    x    "
    "    x    "
    "         "
    // 58 inverted triangle on a stem, filled, 7 x 7
    "         "
    " xxxxxxx "
    "  xxxxx  "
    "   xxx   "
    "    x    "
    "    x    "
    "    x    "
    "    x    "
    "         "
    // 59 stem, crossbar and point, filled, 7 x 7
    "         "
    "    x    "
    "    x    "
    "    x    "
    " xxxxxxx "
    "  xxxxx  "
    "   xxx   "
    "    x    "
    "         "
    // 60 diagonal cross, 9 x 9
    "x       x"
    " x     x "
    "  x   x  "
    "   x x   "
    "    x    "
    "   x x   "
    "  x   x  "
    " x     x "
    "x       x"
    // 61 plus, 9 x 9
    "    x    "
    "    x    "
    "    x    "
    "    x    "
    "xxxxxxxxx"
    "    x    "
    "    x    "
    "    x    "
    "    x    "
    // 62 minus, 9 x 9
    "         "
    "         "
    "         "
    "         "
    "xxxxxxxxx"
    "         "
    "         "
    "         "
    "         "
    // 63 slash, 9 x 9
    "        x"
    "       x "
    "      x  "
    "     x   "
    "    x    "
    "   x     "
    "  x      "
    " x       "
    "x        "
    // 64 backslash, 9 x 9
    "x        "
    " x       "
    "  x      "
    "   x     "
    "    x    "
    "     x   "
    "      x  "
    "       x "
    "        x"
    // 65 vertical bar, 9 x 9
    "    x    "
    "    x    "
    "    x    "
    "    x    "
    "    x    "
    "    x    "
    "    x    "
    "    x    "
    "    x    "
    // 66 star, 9 x 9
    "x   x   x"
    " x  x  x "
    "  x x x  "
    "   xxx   "
    "xxxxxxxxx"
    "   xxx   "
    "  x x x  "
    " x  x  x "
    "x   x   x"
    // 67 Y, 9 x 9
    "x       x"
    " x     x "
    "  x   x  "
    "   x x   "
    "    x    "
    "    x    "
    "    x    "
    "    x    "
    "    x    "
    // 68 zigzag, 9 x 9
    "xxxxxxxxx"
    "       x "
    "      x  "
    "     x   "
    "    x    "
    "   x     "
    "  x      "
    " x       "
    "xxxxxxxxx"
    // 69 tower, 9 x 9
    "    x    "
    "    x    "
    "    x    "
    "    x    "
    "xxxxxxxxx"
    "   x x   "
    "  x   x  "
    " x     x "
    "x       x"
    // 70 circle, outline, 9 x 9
    "   xxx   "
    " xx   xx "
    " x     x "
    "x       x"
    "x       x"
    "x       x"
    " x     x "
    " xx   xx "
    "   xxx   "
    // 71 square, outline, 9 x 9
    "xxxxxxxxx"
    "x       x"
    "x       x"
    "x       x"
    "x       x"
    "x       x"
    "x       x"
    "x       x"
    "xxxxxxxxx"
    // 72 diamond, outline, 9 x 9
    "    x    "
    "   x x   "
    "  x   x  "
    " x     x "
    "x       x"
    " x     x "
    "  x   x  "
    "   x x   "
    "    x    "
    // 73 triangle, outline, 9 x 9
    "    x    "
    "    x    "
    "   x x   "
    "   x x   "
    "  x   x  "
    "  x   x  "
    " x     x "
    " x     x "
    "xxxxxxxxx"
    // 74 slanted parallelogram, outline, 9 x 9
    "    xxxxx"
    "   x   x "
    "   x   x "
    "  x   x  "
    "  x   x  "
    " x   x   "
    " x   x   "
    "x   x    "
    "xxxxx    "
    // 75 hourglass, outline, 9 x 9
    "xxxxxxxxx"
    " x     x "
    "  x   x  "
    "   x x   "
    "    x    "
    "   x x   "
    "  x   x  "
    " x     x "
    "xxxxxxxxx"
    // 76 spiked square, outline, 9 x 9
    "x       x"
    " x     x "
    "  xxxxx  "
    "  x   x  "
    "  x   x  "
    "  x   x  "
    "  xxxxx  "
    " x     x "
    "x       x"
    // 77 triangle on a stem, outline, 9 x 9
    "    x    "
    "   x x   "
    "  x   x  "
    " x     x "
    "xxxxxxxxx"
    "    x    "
    "    x    "
    "    x    "
    "    x    "
    // 78 inverted triangle on a stem, outline, 9 x 9
    "xxxxxxxxx"
    " x     x "
    "  x   x  "
    "   x x   "
    "    x    "
    "    x    "
    "    x    "
    "    x    "
    "    x    "
    // 79 stem, crossbar and point, outline, 9 x 9
    "    x    "
    "    x    "
    "    x    "
    "    x    "
    "xxxxxxxxx"
    " x     x "
    "  x   x  "
    "   x x   "
    "    x    "
    // 80 circle, filled, 9 x 9
    "   xxx   "
    " xxxxxxx "
    " xxxxxxx "
    "xxxxxxxxx"
    "xxxxxxxxx"
    "xxxxxxxxx"
    " xxxxxxx "
    " xxxxxxx "
    "   xxx   "
    // 81 square, filled, 9 x 9
    "xxxxxxxxx"
    "xxxxxxxxx"
    "xxxxxxxxx"
    "xxxxxxxxx"
    "xxxxxxxxx"
    "xxxxxxxxx"
    "xxxxxxxxx"
    "xxxxxxxxx"
    "xxxxxxxxx"
    // 82 diamond, filled, 9 x 9
    "    x    "
    "   xxx   "
    "  xxxxx  "
    " xxxxxxx "
    "xxxxxxxxx"
    " xxxxxxx "
    "  xxxxx  "
    "   xxx   "
    "    x    "
    // 83 triangle, filled, 9 x 9
    "    x    "
    "    x    "
    "   xxx   "
    "   xxx   "
    "  xxxxx  "
    "  xxxxx  "
    " xxxxxxx "
    " xxxxxxx "
    "xxxxxxxxx"
    // 84 slanted parallelogram, filled, 9 x 9
    "    xxxxx"
    "   xxxxx "
    "   xxxxx "
    "  xxxxx  "
    "  xxxxx  "
    " xxxxx   "
    " xxxxx   "
    "xxxxx    "
    "xxxxx    "
    // 85 hourglass, filled, 9 x 9
    "xxxxxxxxx"
    " xxxxxxx "
    "  xxxxx  "
    "   xxx   "
    "    x    "
    "   xxx   "
    "  xxxxx  "
    " xxxxxxx "
    "xxxxxxxxx"
    // 86 spiked square, filled, 9 x 9
    "x       x"
    " x     x "
    "  xxxxx  "
    "  xxxxx  "
    "  xxxxx  "
    "  xxxxx  "
    "  xxxxx  "
    " x     x "
    "x       x"
    // 87 triangle on a stem, filled, 9 x 9
    "    x    "
    "   xxx   "
    "  xxxxx  "
    " xxxxxxx "
    "xxxxxxxxx"
    "    x    "
    "    x    "
    "    x    "
    "    x    "
    // 88 inverted triangle on a stem, filled, 9 x 9
    "xxxxxxxxx"
    " xxxxxxx "
    "  xxxxx  "
    "   xxx   "
    "    x    "
    "    x    "
    "    x    "
    "    x    "
    "    x    "
    // 89 stem, crossbar and point, filled, 9 x 9
    "    x    "
    "    x    "
    "    x    "
    "    x    "
    "xxxxxxxxx"
    " xxxxxxx "
    "  xxxxx  "
    "   xxx   "
    "    x    "
;
// clang-format on

// Built once at registration, kept to the end of the process.
unsigned char markerTable[LxMarkerSet::NUM_MARKERS][markerBytes];
bool markersBuilt = false;

} // namespace

// The drawing order of one rendering: point numbers and their distances
// from the eye.
class LxMarkerSetP {
public:
  struct Entry {
    int point;
    float distance;
  };
  std::vector<Entry> order;
};

SO_NODE_SOURCE(LxMarkerSet)

void
LxMarkerSet::initClass()
{
  SO_NODE_INIT_CLASS(LxMarkerSet, SoMarkerSet, "MarkerSet");
  buildMarkers();
}

// Picture row r becomes bitmap row 8 - r; a row's columns 0 to 7 fill its
// first byte from the most significant bit, column 8 the top bit of the
// second.
void
LxMarkerSet::buildMarkers()
{
  if (markersBuilt) return;
  const int side = MARKER_SIDE;
  for (int p = 0; p < NUM_MARKERS; ++p)
    for (int r = 0; r < side; ++r) {
      const char * row = pictures + (p * side + r) * side;
      unsigned char * bytes = markerTable[p] + (side - 1 - r) * rowBytes;
      for (int c = 0; c < side; ++c)
        if (row[c] == 'x') bytes[c / 8] |= static_cast<unsigned char>(0x80 >> (c % 8));
    }
  markersBuilt = true;
}

const unsigned char *
LxMarkerSet::getMarkerBitmap(int index)
{
  if (index < 0 || index >= NUM_MARKERS || !markersBuilt) return nullptr;
  return markerTable[index];
}

LxMarkerSet::LxMarkerSet() : pimpl(new LxMarkerSetP)
{
  SO_NODE_CONSTRUCTOR(LxMarkerSet);
  SO_NODE_ADD_FIELD(maxMarkersToRender, (-1));
}

LxMarkerSet::~LxMarkerSet()
{
  delete pimpl;
}

SbBool
LxMarkerSet::perPointMaterial(SoState * state) const
{
  return SoMaterialBindingElement::get(state) != SoMaterialBindingElement::OVERALL;
}

void
LxMarkerSet::GLRender(SoGLRenderAction * action)
{
  if (!shouldGLRender(action)) return;
  SoState * state = action->getState();
  state->push();
  SoLazyElement::setLightModel(state, SoLazyElement::BASE_COLOR);
  SoMultiTextureEnabledElement::set(state, this, 0, FALSE);
  {
    const VertexPropertyScope properties(this, action);
    const SoCoordinateElement * coords = nullptr;
    const SbVec3f * normals = nullptr;
    getVertexData(state, coords, normals, FALSE);
    SoMaterialBundle materials(action);
    materials.sendFirst();
    if (coords) drawMarkers(state, coords, materials);
  }
  state->pop();
}

void
LxMarkerSet::drawMarkers(SoState * state, const SoCoordinateElement * coords, SoMaterialBundle & materials)
{
  // Points from files may name any range: it is clamped to the coordinates.
  const int count = coords->getNum();
  const int first = std::min(std::max(startIndex.getValue(), 0), count);
  const int asked = numPoints.getValue();
  const int n = asked < 0 ? count - first : std::min(asked, count - first);

  const SbMatrix & model = SoModelMatrixElement::get(state);
  const SbMatrix units = screenText::viewportUnits(state, model);
  const SbVec2s size = SoViewportRegionElement::get(state).getViewportSizePixels();
  const screenText::PixelCoordinates pixels(size);
  const screenText::DepthAndUnpack unpack(rowBytes);

  sortPoints(state, coords, first, n);
  const int limit = maxMarkersToRender.getValue();
  const int drawn = limit == -1 ? n : std::min(n, limit);
  const SbBool perpoint = perPointMaterial(state);
  const int numindices = markerIndex.getNum();
  const int half = (MARKER_SIDE - 1) / 2;
  for (int k = 0; k < drawn; ++k) {
    const int i = pimpl->order[size_t(k)].point;
    // The colour changes even for a point that draws no marker.
    if (perpoint) materials.send(i, TRUE);
    if (numindices == 0) continue;
    const int marker = markerIndex[std::min(i, numindices - 1)];
    if (marker < 0 || marker >= NUM_MARKERS) continue;
    const SbVec3f & p = coords->get3(first + i);
    if (SoCullElement::cullTest(state, SbBox3f(p, p), TRUE)) continue;
    SbVec3f window;
    if (!screenText::pixelPosition(units, size, p, window)) continue;
    screenText::drawBitmap(window[0] - float(half), window[1] - float(half), window[2], MARKER_SIDE, MARKER_SIDE,
                           markerTable[marker]);
  }
}

// Index order without a limit; nearest the eye first with one.
void
LxMarkerSet::sortPoints(SoState * state, const SoCoordinateElement * coords, int first, int n)
{
  std::vector<LxMarkerSetP::Entry> & order = pimpl->order;
  order.resize(size_t(n));
  for (int i = 0; i < n; ++i) order[size_t(i)] = LxMarkerSetP::Entry{i, 0.0f};
  if (maxMarkersToRender.getValue() == -1) return;
  const SbMatrix & model = SoModelMatrixElement::get(state);
  const SbVec3f eye = SoViewVolumeElement::get(state).getProjectionPoint();
  for (LxMarkerSetP::Entry & entry : order) {
    SbVec3f world;
    model.multVecMatrix(coords->get3(first + entry.point), world);
    entry.distance = (world - eye).length();
  }
  std::stable_sort(order.begin(), order.end(), [](const LxMarkerSetP::Entry & a, const LxMarkerSetP::Entry & b) {
    return a.distance < b.distance;
  });
}
