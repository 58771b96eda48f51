/*
 * A field of one SbColor that also accepts a vector, three floats or an array, each turned into an
 * SbColor first.
 */
#ifndef VEXA_SOSFCOLOR_H
#define VEXA_SOSFCOLOR_H

#include <Inventor/SbColor.h>
#include <Inventor/fields/SoSField.h>
#include <Inventor/fields/SoSubField.h>

class VEXA_DLL_API SoSFColor : public SoSField {
  typedef SoSField inherited;
  SO_SFIELD_HEADER(SoSFColor, SbColor, const SbColor &);

public:
  void setValue(const SbVec3f & rgb) { setValue(SbColor(rgb)); }
  void setValue(float r, float g, float b) { setValue(SbColor(r, g, b)); }
  void setValue(const float rgb[3]) { setValue(SbColor(rgb)); }
  /* The hue, saturation and value are converted in a temporary SbColor, so the field stores no HSV
     form. */
  void setHSVValue(float h, float s, float v) { setValue(SbColor().setHSVValue(h, s, v)); }
  void setHSVValue(const float hsv[3]) { setValue(SbColor().setHSVValue(hsv)); }
};

#endif
