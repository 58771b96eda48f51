#ifndef LORVEX_LXENVELOPE_H
#define LORVEX_LXENVELOPE_H

#include <Inventor/SbBasic.h>
#include <lorvex/LorvexBasic.h>

class LxEnvelopeP;
class SoNode;

// Turns scenes into envelopes: their triangles and line segments in world
// coordinates, welded into one mesh per distinct material, written as VRML
// 1.0 or VRML 2.0, whole or cut into a grid of boxes. Imports accumulate;
// exports read the collected geometry without changing it. Progress goes to
// standard error.
class LORVEX_DLL_API LxEnvelope {
public:
  LxEnvelope();
  ~LxEnvelope();
  LxEnvelope(const LxEnvelope &) = delete;
  LxEnvelope & operator=(const LxEnvelope &) = delete;

  // 1 when the file was read and imported, 0 when it cannot be read.
  int importFile(const char * fileName);
  // Clears the ranges of every SoLOD in the scene, so that each shows its
  // first child from now on.
  void importScene(SoNode * root);

  // Writes one file per box of a grid of 2^subdivision boxes along each
  // axis (the file name as given for one box, else name_N.wrl). 1 when every
  // file was written, -1 when one cannot be opened or the subdivision lies
  // outside 0...10.
  int exportGeometry(const char * fileName, int subdivision, SbBool vrml2);
  // The boxes as one unreferenced scene, one group per box; NULL for a
  // subdivision outside 0...10.
  SoNode * getConvertedScene(int subdivision, SbBool vrml2);

  // Rewrites a scene with Vexa's reorganize action; with strip, the
  // coordinate, normal and texture-coordinate nodes it leaves behind are
  // removed and materials cut to one value.
  void reorganizeScene(SoNode * root, SbBool strip);

private:
  LxEnvelopeP * pimpl;
};

#endif
