#ifndef VEXA_SODRAGPOINTDRAGGER_H
#define VEXA_SODRAGPOINTDRAGGER_H

#include <Inventor/draggers/SoDragger.h>
#include <Inventor/fields/SoSFVec3f.h>

class SoDragPointDraggerP;

// Drags a point in the plane through the starting point that faces the
// eye. "translation" is the motion matrix's translation; writing it moves
// the dragger at once.
class VEXA_DLL_API SoDragPointDragger : public SoDragger {
  typedef SoDragger inherited;
  SO_DRAGGER_HEADER(SoDragPointDragger);

  SO_DRAGGER_CATALOG_ENTRY_HEADER(translatorSwitch);
  SO_DRAGGER_CATALOG_ENTRY_HEADER(translator);
  SO_DRAGGER_CATALOG_ENTRY_HEADER(translatorActive);

public:
  SoSFVec3f translation;

  static void initClass();
  SoDragPointDragger();

  SbBool setUpConnections(SbBool onOff, SbBool doItAlways = FALSE) override;

protected:
  ~SoDragPointDragger() override;

  static void startCB(void * data, SoDragger * dragger);
  static void motionCB(void * data, SoDragger * dragger);
  static void finishCB(void * data, SoDragger * dragger);
  static void valueChangedCB(void * data, SoDragger * dragger);

  void dragStart();
  void drag();
  void dragFinish();

private:
  void showActive(SbBool active);

  SoDragPointDraggerP * pimpl;
};

#endif
