#ifndef LORVEX_CUBICSPLINEENGINE_H
#define LORVEX_CUBICSPLINEENGINE_H

#include <Inventor/SbVec3d.h>
#include <Inventor/engines/SoSubEngine.h>
#include <Inventor/fields/SoMFFloat.h>
#include <Inventor/fields/SoMFRotation.h>
#include <Inventor/fields/SoMFVec3f.h>
#include <Inventor/fields/SoSFBool.h>
#include <Inventor/fields/SoSFEnum.h>
#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/fields/SoSFMatrix.h>
#include <Inventor/fields/SoSFRotation.h>
#include <Inventor/fields/SoSFTime.h>
#include <Inventor/fields/SoSFTrigger.h>
#include <Inventor/fields/SoSFVec3d.h>
#include <Inventor/fields/SoSFVec3f.h>
#include <lorvex/LorvexBasic.h>

class CubicSplineEngine;
class CubicSplineEngineP;

typedef void CubicSplineEngineCB(void * userData, CubicSplineEngine * engine);
// Receives each output point before it is written and may change it.
typedef void CubicSplineVerifyCB(SbVec3d & point);

// Moves a point, and optionally an orientation, along a cubic spline over
// time, following the "realTime" clock: one run along the whole path takes
// "duration" seconds, eased in and out unless linear motion is asked for.
// A run that does not loop ends by itself with the end point written,
// "syncOut" fired and "on" set FALSE; a looping run fires "syncOut" at the
// end of each run and goes on.
class LORVEX_DLL_API CubicSplineEngine : public SoEngine {
  typedef SoEngine inherited;
  SO_ENGINE_HEADER(CubicSplineEngine);

public:
  // The integers of SbCubicSpline::Type; 3, which has no name, selects
  // "basisMatrix".
  enum Type { BEZIER = 2, B_SPLINE = 1, CATMULL_ROM = 0 };

  SoSFTime timeIn;
  SoMFVec3f controlpoint;
  SoSFMatrix basisMatrix;
  SoSFFloat duration;
  // Setting it TRUE starts the motion from the beginning; FALSE stops it.
  SoSFBool on;
  // Closes the path and repeats the motion.
  SoSFBool loop;
  SoSFEnum type;
  // Key orientations at the spline parameters in "orientationTime".
  SoMFRotation orientation;
  SoMFFloat orientationTime;
  // Double-precision origin added to every output point.
  SoSFVec3d offset;

  SoEngineOutput pointOut;       // (SoSFVec3d)
  SoEngineOutput tangentOut;     // (SoSFVec3f)
  SoEngineOutput orientationOut; // (SoSFRotation)
  SoEngineOutput syncOut;        // (SoSFTrigger)

  static void initClass();
  CubicSplineEngine();

  // Called at the end of every evaluation.
  void addEvaluateCallback(CubicSplineEngineCB * callback, void * userData = nullptr);
  void removeEvaluateCallback(CubicSplineEngineCB * callback, void * userData = nullptr);
  void clearEvaluateCallbacks();
  // Replaces any earlier one; NULL removes it.
  void setVerifyCallback(CubicSplineVerifyCB * callback);
  // TRUE drives the spline parameter linearly with time.
  void setLinear(const SbBool linear);

protected:
  ~CubicSplineEngine() override;
  void evaluate() override;
  void inputChanged(SoField * which) override;

private:
  friend class CubicSplineEngineP;
  void activate(const SbBool onOff);
  void fireSync();

  CubicSplineEngineP * pimpl;
};

#endif
