/*
 * Holds an image as a field value, checks sizes and component counts, and converts between pixel
 * bytes and one hexadecimal number per pixel. New images from setValue() and readValue() pass
 * through storeImage(), which also raises the edit counter; direct edits are counted by
 * finishEditing() instead. setValue() additionally asks the container for consent and notifies,
 * which readValue() does not do itself. Text is checked in full before the stored image is
 * replaced, so a failed read leaves the old one in place.
 */
#include <Inventor/fields/SoSFImage.h>

#include <Inventor/SoInput.h>
#include <Inventor/SoOutput.h>

#include <algorithm>
#include <vector>

SO_SFIELD_REQUIRED_SOURCE(SoSFImage)
SO_SFIELD_CONSTRUCTOR_SOURCE(SoSFImage)

namespace {

// 256 MiB: far beyond any texture a scene file carries, small enough that a
// size read from a damaged file cannot claim the memory of the machine.
const size_t maxReadBytes = size_t(1) << 28;
// The sizes are stored as shorts.
const int maxSide = 32767;

const int pixelsPerLine = 8;

// The image of size and nc, or FALSE with an error from source.
SbBool
makeImage(const SbVec2s & size, const int nc, const unsigned char * bytes, SbImage & image,
          const char * source)
{
  const int width = size[0];
  const int height = size[1];
  if (width < 0 || height < 0) {
    SoDebugError::post(source, "negative image size %d x %d", width, height);
    return FALSE;
  }
  const SbBool hasPixels = width > 0 && height > 0;
  // Zero components are allowed only without pixels: 5 x 0 with 0 passes, 5 x 5 with 0 is refused.
  if (nc > 4 || nc < (hasPixels ? 1 : 0)) {
    SoDebugError::post(source, "%d components per pixel for a %d x %d image; 1 to 4 are allowed", nc, width,
                       height);
    return FALSE;
  }
  // Such an image becomes a default SbImage, so a side that was not zero, like the 5 in 5 x 0, is
  // not kept.
  if (nc == 0) {
    image = SbImage();
    return TRUE;
  }
  image.setValue(size, nc, bytes);
  // SbImage refuses sizes beyond its limit with a message of its own.
  return !hasPixels || image.hasData();
}

// The first component ends up in the highest byte used: 0x12, 0x34, 0x56 give 0x123456. Four
// components fill the 32 bits exactly, so nc must not exceed 4.
uint32_t
packPixel(const unsigned char * components, int nc)
{
  uint32_t pixel = 0;
  for (int i = 0; i < nc; ++i) pixel = (pixel << 8) | components[i];
  return pixel;
}

void
unpackPixel(uint32_t pixel, int nc, unsigned char * components)
{
  // Runs backwards because the lowest byte belongs to the last component, the reverse of
  // packPixel().
  for (int i = nc - 1; i >= 0; --i) {
    components[i] = static_cast<unsigned char>(pixel & 0xff);
    pixel >>= 8;
  }
}

} // namespace

void
SoSFImage::initClass()
{
  SO_SFIELD_INTERNAL_INIT_CLASS(SoSFImage, SoSField);
}

size_t
SoSFImage::getMaxReadBytes()
{
  return maxReadBytes;
}

const unsigned char *
SoSFImage::getValue(SbVec2s & size, int & nc) const
{
  evaluate();
  return image.getValue(size, nc);
}

const SbImage &
SoSFImage::getValue() const
{
  evaluate();
  return image;
}

void
SoSFImage::setValue(const SbVec2s & size, const int nc, const unsigned char * bytes)
{
  SbImage fresh;
  if (!makeImage(size, nc, bytes, fresh, "SoSFImage::setValue")) return;
  setValue(fresh);
}

void
SoSFImage::setValue(const SbImage & newImage)
{
  SoFieldContainer * owner = getContainer();
  // A refusal by the container leaves both the image and the edit counter untouched.
  if (owner && !owner->validateNewFieldValue(this, const_cast<SbImage *>(&newImage))) return;
  storeImage(newImage);
  valueChanged();
}

void
SoSFImage::storeImage(const SbImage & fresh)
{
  image = fresh;
  // Raised before setValue() notifies, so whoever reacts to the change already sees the new count.
  ++editCounter;
}

int
SoSFImage::operator==(const SoSFImage & field) const
{
  return getValue() == field.getValue();
}

// The pointer leads straight into the stored image, and nothing is counted or notified yet. Each
// edit must therefore end with finishEditing().
unsigned char *
SoSFImage::startEditing(SbVec2s & size, int & nc)
{
  evaluate();
  return image.getValue(size, nc);
}

void
SoSFImage::finishEditing()
{
  // Counts an edit whether or not a pixel really changed, since the bytes are not compared.
  ++editCounter;
  valueChanged();
}

SbBool
SoSFImage::readValue(SoInput * in)
{
  int width, height, nc;
  if (!in->read(width) || !in->read(height) || !in->read(nc)) return FALSE;
  SbString where;
  // Negative sides count as 0 here, so the size test below never converts a negative product to
  // unsigned; they are refused further down.
  const int64_t numPixels = static_cast<int64_t>(std::max(width, 0)) * std::max(height, 0);
  // Must come before the byte test: with both sides at most 32767 there are fewer than 2^30
  // pixels, so multiplying by any int component count stays within 64 bits.
  if (width > maxSide || height > maxSide) {
    in->getLocationString(where);
    SoDebugError::post("SoSFImage::readValue", "a %d x %d image is wider or higher than the %d pixels a side an image may have %s",
                       width, height, maxSide, where.getString());
    return FALSE;
  }
  // A 16384 x 16384 image of 1 component has exactly 2^28 bytes and passes; with 2 components it
  // is refused.
  if (static_cast<uint64_t>(numPixels) * static_cast<uint64_t>(std::max(nc, 0)) > maxReadBytes) {
    in->getLocationString(where);
    SoDebugError::post("SoSFImage::readValue",
                       "a %d x %d image of %d components is larger than the %zu bytes an image may have %s",
                       width, height, nc, maxReadBytes, where.getString());
    return FALSE;
  }
  if (width < 0 || height < 0 || nc < 0 || nc > 4 || (numPixels > 0 && nc == 0)) {
    in->getLocationString(where);
    SoDebugError::post("SoSFImage::readValue", "bad image size %d x %d with %d components %s", width, height,
                       nc, where.getString());
    return FALSE;
  }
  // The bytes grow with the pixels found, so a size the text does not back
  // up costs no memory.
  std::vector<unsigned char> bytes;
  // Reserves 1 MiB at most, however large the stated size; a 100 x 100 image of 3 components
  // reserves its full 30000 bytes.
  bytes.reserve(std::min<size_t>(static_cast<size_t>(numPixels) * static_cast<size_t>(nc), size_t(1) << 20));
  for (int64_t i = 0; i < numPixels; ++i) {
    uint32_t pixel;
    if (!in->readHex(pixel)) {
      in->getLocationString(where);
      SoDebugError::post("SoSFImage::readValue",
                         "pixel %lld of %lld of a %d x %d image is missing or not a hexadecimal number %s",
                         static_cast<long long>(i + 1), static_cast<long long>(numPixels), width, height,
                         where.getString());
      return FALSE;
    }
    // For 1 component, 0x1ff >> 8 leaves 1 and is refused. Four components skip the test, as any
    // 32-bit value fits and shifting by 32 would be undefined.
    if (nc < 4 && (pixel >> (8 * nc)) != 0) {
      in->getLocationString(where);
      SoDebugError::post("SoSFImage::readValue", "pixel %lld of %lld (0x%x) does not fit %d-component pixels %s",
                         static_cast<long long>(i + 1), static_cast<long long>(numPixels), pixel, nc,
                         where.getString());
      return FALSE;
    }
    unsigned char components[4];
    unpackPixel(pixel, nc, components);
    bytes.insert(bytes.end(), components, components + nc);
  }
  SbImage fresh;
  const SbVec2s size(static_cast<short>(width), static_cast<short>(height));
  if (!makeImage(size, nc, bytes.empty() ? nullptr : bytes.data(), fresh, "SoSFImage::readValue")) return FALSE;
  storeImage(fresh);
  return TRUE;
}

void
SoSFImage::writeValue(SoOutput * out) const
{
  SbVec2s size;
  int nc;
  const unsigned char * bytes = image.getValue(size, nc);
  out->write(static_cast<int>(size[0]));
  out->write(' ');
  out->write(static_cast<int>(size[1]));
  out->write(' ');
  out->write(nc);
  // Without pixels the three numbers are the whole text, matching a read that expects no pixels.
  if (!bytes) return;
  // Fits an int because each side is a short, at most 32767.
  const int numPixels = size[0] * size[1];
  for (int i = 0; i < numPixels; ++i) {
    // The first 8 pixels share the line with the sizes; breaks come before pixels 8, 16 and so on.
    if (i > 0 && i % pixelsPerLine == 0) writeContinuationLine(out);
    else out->write(' ');
    out->writeHex(packPixel(bytes + static_cast<size_t>(i) * static_cast<size_t>(nc), nc));
  }
}
