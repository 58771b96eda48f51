#ifndef VEXA_SOSFIMAGE_H
#define VEXA_SOSFIMAGE_H

#include <Inventor/SbImage.h>
#include <Inventor/fields/SoSField.h>
#include <Inventor/fields/SoSubField.h>

// An image of 1 to 4 components (bytes) per pixel. Its text is "width height
// components" and then one hexadecimal integer per pixel, whose bytes are the
// components from the most significant on (0xRRGGBB for three). Every change
// of the pixels counts as an edit, also while notification is off, so that
// users of the pixels can tell whether they changed since they last looked.
class VEXA_DLL_API SoSFImage : public SoSField {
  typedef SoSField inherited;
  SO_SFIELD_REQUIRED_HEADER(SoSFImage);
  SO_SFIELD_CONSTRUCTOR_HEADER(SoSFImage);

public:
  // NULL when the image has no pixels.
  const unsigned char * getValue(SbVec2s & size, int & nc) const;
  const SbImage & getValue() const;
  // Copies the pixels; NULL bytes give zeroed ones. A negative size or a
  // component count outside 1..4 keeps the old image, with an error; an image
  // without pixels may have 0 components.
  void setValue(const SbVec2s & size, const int nc, const unsigned char * bytes);
  void setValue(const SbImage & image);
  int operator==(const SoSFImage & field) const;
  int operator!=(const SoSFImage & field) const { return !(*this == field); }

  // Direct access to the pixels until finishEditing(), which notifies once.
  unsigned char * startEditing(SbVec2s & size, int & nc);
  void finishEditing();
  // Grows with every edit of the pixels.
  uint32_t getEditCounter() const { return editCounter; }

  SbBool readValue(SoInput * in) override;
  void writeValue(SoOutput * out) const override;

  // The most pixel bytes an image read from text may have.
  static size_t getMaxReadBytes();

private:
  void storeImage(const SbImage & fresh);

  SbImage image;
  uint32_t editCounter = 0;
};

#endif
