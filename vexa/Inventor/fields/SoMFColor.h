/*
 * Declares a multiple-value color field whose setters take RGB or HSV, as separate floats or as
 * arrays. The inline setters build one SbColor and pass it to the setter that takes a color.
 */
#ifndef VEXA_SOMFCOLOR_H
#define VEXA_SOMFCOLOR_H

#include <Inventor/SbColor.h>
#include <Inventor/fields/SoMField.h>
#include <Inventor/fields/SoSubField.h>

class VEXA_DLL_API SoMFColor : public SoMField {
  typedef SoMField inherited;
  SO_MFIELD_HEADER(SoMFColor, SbColor, const SbColor &);

public:
  /* The argument is already an SbColor, so the call goes to the overload for that type and does
     not come back here. */
  void setValue(const SbVec3f & rgb) { setValue(SbColor(rgb)); }
  void set1Value(const int index, const SbVec3f & rgb) { set1Value(index, SbColor(rgb)); }
  void setValues(const int start, const int num, const float rgb[][3]);
  void setValue(float r, float g, float b) { setValue(SbColor(r, g, b)); }
  void setValue(const float rgb[3]) { setValue(SbColor(rgb)); }
  void set1Value(const int index, float r, float g, float b) { set1Value(index, SbColor(r, g, b)); }
  void set1Value(const int index, const float rgb[3]) { set1Value(index, SbColor(rgb)); }
  /* The conversion happens in a temporary SbColor, so the field never holds HSV numbers. */
  void setHSVValue(float h, float s, float v) { setValue(SbColor().setHSVValue(h, s, v)); }
  void setHSVValue(const float hsv[3]) { setValue(SbColor().setHSVValue(hsv)); }
  void set1HSVValue(const int index, float h, float s, float v) { set1Value(index, SbColor().setHSVValue(h, s, v)); }
  void set1HSVValue(const int index, const float hsv[3]) { set1Value(index, SbColor().setHSVValue(hsv)); }
  void setHSVValues(const int start, const int num, const float hsv[][3]);

protected:
  int readValuesInPlace(SoInput * in, int index, int maxValues) override;
};

#endif
