#ifndef VEXA_SOGLIMAGE_H
#define VEXA_SOGLIMAGE_H

#include <Inventor/SbVec2s.h>

class SbImage;
class SoGLImageP;
class SoState;

// An image used as a GL texture. It keeps the caller's pixel pointer (the
// pixels must outlive the image or the next setData) and makes one texture
// object per cache context at the first bind in it, uploading again after
// every setData. Rows are uploaded in memory order, so row 0 lies at t = 0.
// Filtering is chosen at each bind from the binding state's texture quality
// (at most 0.1 nearest, at most 0.5 linear, above that mipmapped); setData's
// quality only serves binds without a state. The image is deleted through
// unref(), which works without a GL context: its texture objects are
// deleted later, with their context current (see
// SoGLCacheContextElement::scheduleDeleteCallback).
class VEXA_DLL_API SoGLImage {
public:
  // CLAMP is sent as GL_CLAMP_TO_EDGE, so no border colour is sampled.
  enum Wrap { REPEAT = 0, CLAMP = 1 };

  SoGLImage();

  SoGLImage(const SoGLImage &) = delete;
  SoGLImage & operator=(const SoGLImage &) = delete;

  // numComponents: 1 luminance, 2 luminance and alpha, 3 RGB, 4 RGBA. A
  // size or component count out of range keeps no pixels, with a warning.
  void setData(const unsigned char * bytes, const SbVec2s & size, const int numComponents,
               const Wrap wrapS = REPEAT, const Wrap wrapT = REPEAT, const float quality = 0.5f,
               const int border = 0, SoState * createinstate = nullptr);
  void setData(const SbImage * image, const Wrap wrapS = REPEAT, const Wrap wrapT = REPEAT,
               const float quality = 0.5f, const int border = 0, SoState * createinstate = nullptr);

  // The bytes given to setData; NULL when it has none.
  const unsigned char * getImage() const;
  // Vexa extension: the size and component count given to setData.
  SbVec2s getSize() const;
  int getNumComponents() const;
  Wrap getWrapS() const;
  Wrap getWrapT() const;
  float getQuality() const;
  // TRUE when the image has an alpha channel with some texel below 255.
  SbBool hasTransparency() const;

  // Vexa extension: binds the texture of state's cache context (0 without a
  // state) to GL_TEXTURE_2D of the active unit, making and uploading it when
  // needed and setting wrapping and filtering; without pixels it binds
  // texture 0 and answers FALSE. A GL context must be current.
  SbBool bind(SoState * state);
  // Vexa extension: the texture object made for a cache context, 0 if none.
  uint32_t getTextureName(const uint32_t contextid) const;

  virtual void unref(SoState * state = nullptr);

protected:
  virtual ~SoGLImage();

private:
  SoGLImageP * pimpl;
};

#endif
