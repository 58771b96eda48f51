#ifndef LORVEX_LXINVERSEROTATION_H
#define LORVEX_LXINVERSEROTATION_H

#include <Inventor/engines/SoSubEngine.h>
#include <Inventor/fields/SoMFRotation.h>
#include <lorvex/LorvexBasic.h>

// Turns each input rotation into its inverse.
class LORVEX_DLL_API LxInverseRotation : public SoEngine {
  typedef SoEngine inherited;
  SO_ENGINE_HEADER(LxInverseRotation);

public:
  SoMFRotation rotation;

  SoEngineOutput inverse; // (SoMFRotation) one rotation per input rotation

  static void initClass();
  LxInverseRotation();

protected:
  ~LxInverseRotation() override;
  void evaluate() override;
};

#endif
