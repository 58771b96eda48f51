#ifndef VEXA_SOMARKERSET_H
#define VEXA_SOMARKERSET_H

#include <Inventor/SbVec2s.h>
#include <Inventor/fields/SoMFInt32.h>
#include <Inventor/nodes/SoPointSet.h>

// A point set drawn as bitmaps centred at the points' projections.
// markerIndex[i] is the marker of point i, its last value serving every
// later point; NONE (-1) draws nothing there. Bounding boxes, picks and
// primitives treat the markers as points. The markers are those of
// SoMarkerBitmaps: the built-in ones and those added with addMarker.
class VEXA_DLL_API SoMarkerSet : public SoPointSet {
  typedef SoPointSet inherited;
  SO_NODE_HEADER(SoMarkerSet);

public:
  enum MarkerType {
    NONE = -1,
    CROSS_5_5,
    PLUS_5_5,
    MINUS_5_5,
    SLASH_5_5,
    BACKSLASH_5_5,
    BAR_5_5,
    STAR_5_5,
    Y_5_5,
    LIGHTNING_5_5,
    WELL_5_5,
    CIRCLE_LINE_5_5,
    SQUARE_LINE_5_5,
    DIAMOND_LINE_5_5,
    TRIANGLE_LINE_5_5,
    RHOMBUS_LINE_5_5,
    HOURGLASS_LINE_5_5,
    SATELLITE_LINE_5_5,
    PINE_TREE_LINE_5_5,
    CAUTION_LINE_5_5,
    SHIP_LINE_5_5,
    CIRCLE_FILLED_5_5,
    SQUARE_FILLED_5_5,
    DIAMOND_FILLED_5_5,
    TRIANGLE_FILLED_5_5,
    RHOMBUS_FILLED_5_5,
    HOURGLASS_FILLED_5_5,
    SATELLITE_FILLED_5_5,
    PINE_TREE_FILLED_5_5,
    CAUTION_FILLED_5_5,
    SHIP_FILLED_5_5,
    CROSS_7_7,
    PLUS_7_7,
    MINUS_7_7,
    SLASH_7_7,
    BACKSLASH_7_7,
    BAR_7_7,
    STAR_7_7,
    Y_7_7,
    LIGHTNING_7_7,
    WELL_7_7,
    CIRCLE_LINE_7_7,
    SQUARE_LINE_7_7,
    DIAMOND_LINE_7_7,
    TRIANGLE_LINE_7_7,
    RHOMBUS_LINE_7_7,
    HOURGLASS_LINE_7_7,
    SATELLITE_LINE_7_7,
    PINE_TREE_LINE_7_7,
    CAUTION_LINE_7_7,
    SHIP_LINE_7_7,
    CIRCLE_FILLED_7_7,
    SQUARE_FILLED_7_7,
    DIAMOND_FILLED_7_7,
    TRIANGLE_FILLED_7_7,
    RHOMBUS_FILLED_7_7,
    HOURGLASS_FILLED_7_7,
    SATELLITE_FILLED_7_7,
    PINE_TREE_FILLED_7_7,
    CAUTION_FILLED_7_7,
    SHIP_FILLED_7_7,
    CROSS_9_9,
    PLUS_9_9,
    MINUS_9_9,
    SLASH_9_9,
    BACKSLASH_9_9,
    BAR_9_9,
    STAR_9_9,
    Y_9_9,
    LIGHTNING_9_9,
    WELL_9_9,
    CIRCLE_LINE_9_9,
    SQUARE_LINE_9_9,
    DIAMOND_LINE_9_9,
    TRIANGLE_LINE_9_9,
    RHOMBUS_LINE_9_9,
    HOURGLASS_LINE_9_9,
    SATELLITE_LINE_9_9,
    PINE_TREE_LINE_9_9,
    CAUTION_LINE_9_9,
    SHIP_LINE_9_9,
    CIRCLE_FILLED_9_9,
    SQUARE_FILLED_9_9,
    DIAMOND_FILLED_9_9,
    TRIANGLE_FILLED_9_9,
    RHOMBUS_FILLED_9_9,
    HOURGLASS_FILLED_9_9,
    SATELLITE_FILLED_9_9,
    PINE_TREE_FILLED_9_9,
    CAUTION_FILLED_9_9,
    SHIP_FILLED_9_9
  };

  SoMFInt32 markerIndex;

  static void initClass();
  SoMarkerSet();

  void GLRender(SoGLRenderAction * action) override;

  static int getNumDefinedMarkers();
  static void addMarker(int markerIndex, const SbVec2s & size, const unsigned char * bytes, SbBool isLSBFirst = FALSE,
                        SbBool isUpToDown = TRUE);
  static SbBool getMarker(int markerIndex, SbVec2s & size, const unsigned char *& bytes, SbBool & isLSBFirst);
  static SbBool removeMarker(int markerIndex);

protected:
  ~SoMarkerSet() override;

private:
  // The marker of point i of the set.
  int markerOf(int i) const;
};

#endif
