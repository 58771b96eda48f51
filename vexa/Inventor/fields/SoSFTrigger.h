#ifndef VEXA_SOSFTRIGGER_H
#define VEXA_SOSFTRIGGER_H

#include <Inventor/fields/SoSField.h>
#include <Inventor/fields/SoSubField.h>

// A field without a value whose setValue() notifies, so it can start
// reactions through connections and sensors.
class VEXA_DLL_API SoSFTrigger : public SoSField {
  typedef SoSField inherited;
  SO_SFIELD_REQUIRED_HEADER(SoSFTrigger);
  SO_SFIELD_CONSTRUCTOR_HEADER(SoSFTrigger);

public:
  void setValue() { touch(); }
  void getValue() const { evaluate(); }
  int operator==(const SoSFTrigger & trigger) const;
  int operator!=(const SoSFTrigger & trigger) const { return !(*this == trigger); }

  SbBool readValue(SoInput * in) override;
  void writeValue(SoOutput * out) const override;
};

#endif
