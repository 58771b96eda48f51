#ifndef VEXA_SOSFIELD_H
#define VEXA_SOSFIELD_H

#include <Inventor/fields/SoField.h>

// The base of the fields holding one value.
class VEXA_DLL_API SoSField : public SoField {
public:
  ~SoSField() override;

  static void initClass();
  static SoType getClassTypeId();

protected:
  SoSField();

private:
  static SoType classTypeId;
};

#endif
