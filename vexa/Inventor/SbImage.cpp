/*
 * Stores, validates and compares the pixels of an image. The pixel constructor starts from the
 * empty state and hands its arguments to setValue, which checks them and then changes size, bpp
 * and pixels together, so the three agree whether the input is accepted or refused. getValue
 * returns a pointer into that storage, which the next setValue call makes invalid.
 */
#include <Inventor/SbImage.h>

#include <Inventor/errors/SoDebugError.h>

#include <cstring>

namespace {

// The limit itself is allowed: 16384 x 16384 pixels of 4 bytes are exactly 2^30 and pass.
const size_t maxImageBytes = size_t(1) << 30;

} // namespace

SbImage::SbImage() : size(0, 0), bpp(0) {}

SbImage::SbImage(const unsigned char * bytes, const SbVec2s & sz, int bytesperpixel) : SbImage()
{
  setValue(sz, bytesperpixel, bytes);
}

SbImage::~SbImage() = default;

void
SbImage::setValue(const SbVec2s & sz, int bytesperpixel, const unsigned char * bytes)
{
  // A negative bytesperpixel wraps to a huge count here, but the range test below runs before the
  // size test, so the message names the real problem.
  const size_t count = sz[0] > 0 && sz[1] > 0 ? size_t(sz[0]) * size_t(sz[1]) * size_t(bytesperpixel) : 0;
  const char * problem = NULL;
  if (sz[0] < 0 || sz[1] < 0) problem = "negative size";
  else if (bytesperpixel < 1 || bytesperpixel > 4) problem = "bytes per pixel outside 1..4";
  else if (count > maxImageBytes) problem = "more than 1 GiB of pixels";
  if (problem) {
    SoDebugError::post("SbImage::setValue", "%s (%d x %d, %d bytes per pixel); the image is now empty", problem,
                       int(sz[0]), int(sz[1]), bytesperpixel);
    size.setValue(0, 0);
    bpp = 0;
    pixels.clear();
    return;
  }
  // Build the new pixels first: bytes may point into the current ones.
  std::vector<unsigned char> fresh(count, 0);
  // With a zero count data() may be null, so the copy is skipped.
  if (bytes && count) std::memcpy(fresh.data(), bytes, count);
  pixels.swap(fresh);
  size = sz;
  bpp = bytesperpixel;
}

unsigned char *
SbImage::getValue(SbVec2s & sz, int & bytesperpixel) const
{
  sz = size;
  bytesperpixel = bpp;
  // The pixels belong to this image and may be edited through it.
  return pixels.empty() ? NULL : const_cast<unsigned char *>(pixels.data());
}

SbBool
SbImage::readFile(const SbString & filename, const SbString * const *, const int)
{
  SoDebugError::post("SbImage::readFile", "cannot read \"%s\": image files are not decoded", filename.getString());
  return FALSE;
}

int
SbImage::operator==(const SbImage & image) const
{
  return size == image.size && bpp == image.bpp && pixels == image.pixels;
}
