#ifndef LORVEX_SOTCBCURVE_H
#define LORVEX_SOTCBCURVE_H

#include <Inventor/SbTime.h>
#include <Inventor/SbVec3f.h>
#include <Inventor/fields/SoMFTime.h>
#include <Inventor/fields/SoSFInt32.h>
#include <Inventor/nodes/SoShape.h>
#include <Inventor/nodes/SoSubNode.h>
#include <lorvex/LorvexBasic.h>

class SoTCBCurveP;

// A smooth curve in time through time-stamped control points, the first
// numControlpoints current coordinates: a Kochanek-Bartels spline with zero
// tension, continuity and bias whose tangents follow uneven time intervals.
// It is drawn as a white, unlit line strip of as many pieces per segment as
// the complexity asks for, and picked through that line strip, whose line
// detail carries the segment as line index and the piece within it as part
// index.
class LORVEX_DLL_API SoTCBCurve : public SoShape {
  typedef SoShape inherited;
  SO_NODE_HEADER(SoTCBCurve);

public:
  SoSFInt32 numControlpoints;
  // One time stamp per control point, ascending.
  SoMFTime timestamp;

  static void initClass();
  SoTCBCurve();

  // The point at time of the curve through the first numControlpoints
  // points of vec at the time stamps of timestamp. Times outside the
  // stamps extend the end segments. numControlpoints must be above 0;
  // with fewer stamps than points, only the stamped points count.
  static void TCB(const SbVec3f * vec, const SoMFTime & timestamp, int numControlpoints, SbTime time,
                  SbVec3f & res);
  // The pieces per segment of the last GL render, 0 before the first one.
  int getLinesPerSegment();

  void GLRender(SoGLRenderAction * action) override;

protected:
  ~SoTCBCurve() override;

  void computeBBox(SoAction * action, SbBox3f & box, SbVec3f & center) override;
  void generatePrimitives(SoAction * action) override;

private:
  friend class SoTCBCurveP;
  SoTCBCurveP * pimpl;
};

#endif
