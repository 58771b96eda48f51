#ifndef VEXA_SBIMAGE_H
#define VEXA_SBIMAGE_H

#include <Inventor/SbBasic.h>
#include <Inventor/SbString.h>
#include <Inventor/SbVec2s.h>

#include <vector>

// A 2D image of 1 to 4 bytes per pixel, rows tightly packed.
// Copies are deep. Image files are not decoded.
class VEXA_DLL_API SbImage {
public:
  SbImage();
  SbImage(const unsigned char * bytes, const SbVec2s & size, int bytesperpixel);
  SbImage(const SbImage & image) = default;
  SbImage & operator=(const SbImage & image) = default;
  virtual ~SbImage();

  // Copies the pixels, or allocates zeroed ones for NULL bytes. A negative
  // size, a pixel size outside 1..4 or more than 1 GiB of pixels leaves the
  // image empty, with a message; a zero width or height gives no pixels.
  void setValue(const SbVec2s & size, int bytesperpixel, const unsigned char * bytes);
  // The pixels, writable in place; NULL when there are none.
  unsigned char * getValue(SbVec2s & size, int & bytesperpixel) const;
  SbVec2s getSize() const { return size; }
  SbBool hasData() const { return !pixels.empty(); }

  // Always FALSE, with a message: image files are not decoded.
  SbBool readFile(const SbString & filename, const SbString * const * searchdirectories = NULL,
                  const int numdirectories = 0);

  int operator==(const SbImage & image) const;
  int operator!=(const SbImage & image) const { return !(*this == image); }

private:
  SbVec2s size;
  int bpp;
  std::vector<unsigned char> pixels;
};

#endif
