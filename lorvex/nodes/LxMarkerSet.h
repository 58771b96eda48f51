#ifndef LORVEX_LXMARKERSET_H
#define LORVEX_LXMARKERSET_H

#include <Inventor/SbVec2s.h>
#include <Inventor/fields/SoSFInt32.h>
#include <Inventor/nodes/SoMarkerSet.h>
#include <lorvex/LorvexBasic.h>

class LxMarkerSetP;
class SoCoordinateElement;
class SoMaterialBundle;
class SoState;

// A marker set that can draw only the markers nearest the viewer: with
// "maxMarkersToRender" other than -1 the points are sorted by their
// distance from the eye and at most that many of the nearest draw. The
// markers are the library's own 90 bitmaps of 9 x 9 pixels (thirty
// shapes at about 5 x 5, 7 x 7 and 9 x 9 pixels in the middle of the
// cell), centred on the projected points at their depth, unlit and
// untextured. Boxes, picks, counts and primitives are those of
// SoMarkerSet.
class LORVEX_DLL_API LxMarkerSet : public SoMarkerSet {
  typedef SoMarkerSet inherited;
  SO_NODE_HEADER(LxMarkerSet);

public:
  enum { NUM_MARKERS = 90, MARKER_SIDE = 9 };

  // -1 draws every marker in index order; 0 or below draws none.
  SoSFInt32 maxMarkersToRender;

  // Registers the class; the first registration builds the marker table,
  // which lives to the end of the process.
  static void initClass();
  LxMarkerSet();

  // The 36 bytes of marker index as glBitmap takes them with an unpack
  // alignment of 4: nine rows of four bytes, the bottom row first, the
  // leftmost column in the most significant bit. NULL outside 0..89.
  static const unsigned char * getMarkerBitmap(int index);

  void GLRender(SoGLRenderAction * action) override;

protected:
  ~LxMarkerSet() override;

private:
  static void buildMarkers();
  SbBool perPointMaterial(SoState * state) const;
  void drawMarkers(SoState * state, const SoCoordinateElement * coords, SoMaterialBundle & materials);
  void sortPoints(SoState * state, const SoCoordinateElement * coords, int first, int n);

  LxMarkerSetP * pimpl;
};

#endif
