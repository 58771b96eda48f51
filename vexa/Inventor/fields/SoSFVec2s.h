/*
 * A single-value field of an SbVec2s; the setters for loose numbers build a vector and pass it to
 * the generated setValue().
 */
#ifndef VEXA_SOSFVEC2S_H
#define VEXA_SOSFVEC2S_H

#include <Inventor/SbVec2s.h>
#include <Inventor/fields/SoSField.h>
#include <Inventor/fields/SoSubField.h>

class VEXA_DLL_API SoSFVec2s : public SoSField {
  typedef SoSField inherited;
  SO_SFIELD_HEADER(SoSFVec2s, SbVec2s, const SbVec2s &);

public:
  void setValue(short x, short y) { setValue(SbVec2s(x, y)); }
  void setValue(const short xy[2]) { setValue(SbVec2s(xy)); }
};

#endif
