/*
 * Works out where a viewport lies in its window, as fractions and as whole pixels. The setters
 * store their input and end in updatePixels(), which derives the pixel bounds from the fractions
 * and the window size. Scaling changes the fractions along one axis and takes the same path.
 * setViewportPixels() goes the other way and then writes the requested pixels over the derived
 * ones.
 */
#include <Inventor/SbViewportRegion.h>

#include <Inventor/errors/SoDebugError.h>

#include <climits>
#include <cmath>

namespace {

// Rounds to the nearest integer, halves away from zero, so 2.5 gives 3. Values outside the range
// of short are clamped first, because the cast could not represent them.
short
roundedShort(float value)
{
  // Written as a negated comparison so that NaN, which fails any ordering test, also lands here
  // and becomes 0.
  if (!(value > float(SHRT_MIN))) return std::isnan(value) ? 0 : SHRT_MIN;
  if (value >= float(SHRT_MAX)) return SHRT_MAX;
  return static_cast<short>(std::lround(value));
}

float
finiteOrZero(float value)
{
  return std::isfinite(value) ? value : 0.0f;
}

} // namespace

SbViewportRegion::SbViewportRegion() : SbViewportRegion(100, 100) {}

SbViewportRegion::SbViewportRegion(short width, short height)
    : windowSize(1, 1), vpOrigin(0.0f, 0.0f), vpSize(1.0f, 1.0f), pixelsPerInch(72.0f)
{
  // Also fills the pixel bounds, which the initialiser list leaves out.
  setWindowSize(width, height);
}

SbViewportRegion::SbViewportRegion(const SbVec2s & winSize) : SbViewportRegion(winSize[0], winSize[1]) {}

void
SbViewportRegion::setWindowSize(short width, short height)
{
  if (width < 1 || height < 1) {
    SoDebugError::postWarning("SbViewportRegion::setWindowSize",
                              "window size %d x %d raised to at least 1 x 1 pixel", int(width), int(height));
  }
  windowSize.setValue(width < 1 ? short(1) : width, height < 1 ? short(1) : height);
  // The fractions stay as they are: a viewport of width 0.5 goes from 50 to 100 pixels when the
  // window grows from 100 to 200.
  updatePixels("SbViewportRegion::setWindowSize");
}

void
SbViewportRegion::setViewport(float left, float bottom, float width, float height)
{
  vpOrigin.setValue(finiteOrZero(left), finiteOrZero(bottom));
  vpSize.setValue(finiteOrZero(width), finiteOrZero(height));
  updatePixels("SbViewportRegion::setViewport");
}

void
SbViewportRegion::setViewportPixels(short left, short bottom, short width, short height)
{
  // The window is at least 1 x 1, so these divisions never meet a zero.
  vpOrigin.setValue(float(left) / float(windowSize[0]), float(bottom) / float(windowSize[1]));
  vpSize.setValue(float(width) / float(windowSize[0]), float(height) / float(windowSize[1]));
  updatePixels("SbViewportRegion::setViewportPixels");
  // Pixel requests are kept exactly, whatever the rounding of the fractions.
  vpOriginPixels.setValue(left, bottom);
  vpSizePixels.setValue(width < 1 ? short(1) : width, height < 1 ? short(1) : height);
}

void
SbViewportRegion::updatePixels(const char * source)
{
  bool raised = false;
  short pixels[2];
  for (int i = 0; i < 2; ++i) {
    const float window = float(windowSize[i]);
    vpOriginPixels[i] = roundedShort(vpOrigin[i] * window);
    pixels[i] = roundedShort(vpSize[i] * window);
    if (pixels[i] < 1) {
      raised = true;
      pixels[i] = 1;
      // Keeps the fraction in step with the raised pixel size. In a 200 pixel window a size of
      // 0.001 gives 0.2, rounds to 0, is raised to 1 pixel and stored as 0.005.
      vpSize[i] = 1.0f / window;
    }
  }
  vpSizePixels.setValue(pixels[0], pixels[1]);
  if (raised) {
    SoDebugError::postWarning(source, "viewport raised to at least 1 x 1 pixel (now %d x %d)", int(pixels[0]),
                              int(pixels[1]));
  }
}

float
SbViewportRegion::getViewportAspectRatio() const
{
  return float(vpSizePixels[0]) / float(vpSizePixels[1]);
}

void
SbViewportRegion::scaleAxis(const char * source, int axis, float ratio)
{
  // The negated test also refuses NaN, which a plain ratio <= 0 would let through.
  if (!(ratio > 0.0f) || !std::isfinite(ratio)) {
    SoDebugError::post(source, "ratio %g is not positive; viewport unchanged", double(ratio));
    return;
  }
  // The centre is taken before the size changes. Origin 0.25 and size 0.5 scaled by 2 keep the
  // centre 0.5 and become origin 0 and size 1.
  const float center = vpOrigin[axis] + 0.5f * vpSize[axis];
  vpSize[axis] *= ratio;
  vpOrigin[axis] = center - 0.5f * vpSize[axis];
  updatePixels(source);
}

void
SbViewportRegion::scaleWidth(float ratio)
{
  scaleAxis("SbViewportRegion::scaleWidth", 0, ratio);
}

void
SbViewportRegion::scaleHeight(float ratio)
{
  scaleAxis("SbViewportRegion::scaleHeight", 1, ratio);
}

void
SbViewportRegion::setPixelsPerInch(float ppi)
{
  if (!(ppi > 0.0f) || !std::isfinite(ppi)) {
    SoDebugError::post("SbViewportRegion::setPixelsPerInch", "%g pixels per inch refused; keeping %g", double(ppi),
                       double(pixelsPerInch));
    return;
  }
  pixelsPerInch = ppi;
}

int
operator==(const SbViewportRegion & a, const SbViewportRegion & b)
{
  // Pixel bounds are compared as well as fractions, since setViewportPixels() sets them directly.
  return a.windowSize == b.windowSize && a.vpOrigin == b.vpOrigin && a.vpSize == b.vpSize &&
         a.vpOriginPixels == b.vpOriginPixels && a.vpSizePixels == b.vpSizePixels &&
         a.pixelsPerInch == b.pixelsPerInch;
}
