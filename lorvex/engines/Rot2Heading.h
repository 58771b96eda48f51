#ifndef LORVEX_ROT2HEADING_H
#define LORVEX_ROT2HEADING_H

#include <Inventor/engines/SoSubEngine.h>
#include <Inventor/fields/SoMFRotation.h>
#include <Inventor/fields/SoMFVec3f.h>
#include <Inventor/fields/SoSFBool.h>
#include <lorvex/LorvexBasic.h>

// Turns each input orientation into the direction it gives the default
// viewing direction (0, 0, -1), so a list of camera or object orientations
// can drive fields that want headings.
class LORVEX_DLL_API Rot2Heading : public SoEngine {
  typedef SoEngine inherited;
  SO_ENGINE_HEADER(Rot2Heading);

public:
  SoMFRotation rotation;
  // Applies each rotation's inverse instead of the rotation.
  SoSFBool inverse;

  SoEngineOutput heading; // (SoMFVec3f) one direction per rotation

  static void initClass();
  Rot2Heading();

protected:
  ~Rot2Heading() override;
  void evaluate() override;
};

#endif
