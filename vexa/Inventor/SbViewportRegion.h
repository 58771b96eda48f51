#ifndef VEXA_SBVIEWPORTREGION_H
#define VEXA_SBVIEWPORTREGION_H

#include <Inventor/SbBasic.h>
#include <Inventor/SbVec2f.h>
#include <Inventor/SbVec2s.h>

// A viewport inside a window. The viewport is kept in normalised window
// coordinates (0..1), so it follows the window when that is resized; its
// pixel bounds are rounded from them. Window and viewport are always at
// least 1 x 1 pixel, so dividing by their sizes is safe; smaller requests
// are raised with a warning. Default: a 100 x 100 window filled by the viewport.
class VEXA_DLL_API SbViewportRegion {
public:
  SbViewportRegion();
  SbViewportRegion(short width, short height);
  SbViewportRegion(const SbVec2s & winSize);

  void setWindowSize(short width, short height);
  void setWindowSize(const SbVec2s & winSize) { setWindowSize(winSize[0], winSize[1]); }
  void setViewport(float left, float bottom, float width, float height);
  void setViewport(const SbVec2f & origin, const SbVec2f & size)
  {
    setViewport(origin[0], origin[1], size[0], size[1]);
  }
  void setViewportPixels(short left, short bottom, short width, short height);
  void setViewportPixels(const SbVec2s & origin, const SbVec2s & size)
  {
    setViewportPixels(origin[0], origin[1], size[0], size[1]);
  }

  const SbVec2s & getWindowSize() const { return windowSize; }
  const SbVec2f & getViewportOrigin() const { return vpOrigin; }
  const SbVec2f & getViewportSize() const { return vpSize; }
  const SbVec2s & getViewportOriginPixels() const { return vpOriginPixels; }
  // Width first.
  const SbVec2s & getViewportSizePixels() const { return vpSizePixels; }
  // Width over height in pixels.
  float getViewportAspectRatio() const;

  // Scale the viewport about its centre; ratios must be positive.
  void scaleWidth(float ratio);
  void scaleHeight(float ratio);

  // 72 by default; only positive values are taken.
  void setPixelsPerInch(float ppi);
  float getPixelsPerInch() const { return pixelsPerInch; }
  // Pixels per typographic point (1/72 inch).
  float getPixelsPerPoint() const { return pixelsPerInch / 72.0f; }

  friend VEXA_DLL_API int operator==(const SbViewportRegion & a, const SbViewportRegion & b);
  friend int operator!=(const SbViewportRegion & a, const SbViewportRegion & b) { return !(a == b); }

private:
  // Derives the pixel bounds from the normalised ones; raises a viewport below
  // one pixel to one pixel (with a warning from source) and adjusts the normalised size to it.
  void updatePixels(const char * source);
  void scaleAxis(const char * source, int axis, float ratio);

  SbVec2s windowSize;
  SbVec2f vpOrigin;
  SbVec2f vpSize;
  SbVec2s vpOriginPixels;
  SbVec2s vpSizePixels;
  float pixelsPerInch;
};

#endif
