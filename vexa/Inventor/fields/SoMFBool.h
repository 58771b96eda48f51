#ifndef VEXA_SOMFBOOL_H
#define VEXA_SOMFBOOL_H

#include <Inventor/fields/SoMField.h>
#include <Inventor/fields/SoSubField.h>

// New entries are FALSE; the text form is SoSFBool's.
class VEXA_DLL_API SoMFBool : public SoMField {
  typedef SoMField inherited;
  SO_MFIELD_HEADER(SoMFBool, SbBool, SbBool);

protected:
  int getNumValuesPerLine() const override;
};

#endif
