#ifndef VEXA_SOSCREENANCHOR_H
#define VEXA_SOSCREENANCHOR_H

#include <Inventor/SbBox2f.h>
#include <Inventor/SbBox3f.h>
#include <Inventor/SbMatrix.h>
#include <Inventor/SbVec2f.h>
#include <Inventor/SbVec3f.h>
#include <Inventor/SbViewVolume.h>
#include <Inventor/SbViewportRegion.h>

class SoRayPickAction;
class SoState;

// The object-space origin of a screen-aligned shape (2D text, images) as
// it lands in the viewport: its pixel position and depth. Everything such a
// shape draws is measured in pixels from there, upright on the screen
// whatever the model matrix does; this class turns those pixel rectangles
// into raster positions for drawing and into object-space quads, lying in
// the plane through the origin that faces the viewer, for boxes and picks.
class VEXA_DLL_API SoScreenAnchor {
public:
  // Reads the model matrix, view volume and viewport from the state.
  explicit SoScreenAnchor(SoState * state);

  // FALSE when the origin lies before the near or beyond the far plane (or
  // behind the eye): such a shape draws nothing.
  SbBool isVisible() const { return visible; }
  // FALSE only when the origin lies behind the eye. Boxes and picks measure
  // a shape outside the near and far planes too, so that a camera can be
  // moved to view it.
  SbBool isProjectable() const { return projectable; }
  // The origin in pixels from the viewport's lower left corner.
  const SbVec2f & getPixel() const { return pixel; }

  // Puts GL's raster position at the given pixel offset from the origin, at
  // the origin's depth, with the current colour. A raster position set
  // through the matrices would be invalid as soon as the origin left the
  // view; this one is always valid. GL's matrices are kept.
  void setRasterPosition(const SbVec2f & offset) const;

  // Unpacks tightly packed rows (glBitmap, glDrawPixels) until
  // endPixelTransfer() restores the caller's unpacking.
  static void beginPixelTransfer();
  static void endPixelTransfer();

  // The object-space point at a pixel offset from the origin.
  SbVec3f toObject(const SbVec2f & offset) const;
  // The object-space box of a pixel rectangle around the origin (empty for
  // an empty rectangle or an origin behind the eye).
  SbBox3f toObjectBox(const SbBox2f & pixels) const;
  // Picks the pixel rectangle: the ray (already in object space) against
  // the object-space quad. TRUE with the object-space point on a hit.
  SbBool intersect(SoRayPickAction * action, const SbBox2f & pixels, SbVec3f & point) const;

private:
  SbMatrix model;
  SbMatrix modelInverse;
  SbViewVolume viewVolume;
  SbViewportRegion viewport;
  SbVec3f world;
  SbVec2f pixel;
  float depth = 0.0f;  // 0 at the near plane, 1 at the far one
  SbBool projectable = FALSE;
  SbBool visible = FALSE;
};

#endif
