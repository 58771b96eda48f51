#ifndef LORVEX_LXSPHEREEVENTHANDLER_H
#define LORVEX_LXSPHEREEVENTHANDLER_H

#include <Inventor/fields/SoSFFloat.h>
#include <lorvex/eventhandlers/LxExaminerEventHandler.h>

// An examiner for looking at an object from around it, as at a globe: every
// zoom keeps the focal distance, and so the distance to the point the camera
// turns about, within ["minDistance", "maxDistance"], and button 3 pressed
// alone neither pans nor zooms. Turning, spinning and panning are the
// examiner's; an orthographic camera zooms by its height, unbounded.
class LORVEX_DLL_API LxSphereEventHandler : public LxExaminerEventHandler {
  typedef LxExaminerEventHandler inherited;
  SO_NODE_HEADER(LxSphereEventHandler);

public:
  SoSFFloat minDistance;
  SoSFFloat maxDistance;

  static void initClass();
  LxSphereEventHandler();

protected:
  ~LxSphereEventHandler() override;
  float clampZoom(float focalDistance) override;
};

#endif
