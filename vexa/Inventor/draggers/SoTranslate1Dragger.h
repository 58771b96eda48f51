#ifndef VEXA_SOTRANSLATE1DRAGGER_H
#define VEXA_SOTRANSLATE1DRAGGER_H

#include <Inventor/draggers/SoDragger.h>
#include <Inventor/fields/SoSFVec3f.h>

class SoTranslate1DraggerP;

// Drags along its local x axis: the pointer's position projected onto the
// line through the starting point moves the geometry by the projected
// distance. "translation" is the motion matrix's translation; writing it
// moves the dragger at once.
class VEXA_DLL_API SoTranslate1Dragger : public SoDragger {
  typedef SoDragger inherited;
  SO_DRAGGER_HEADER(SoTranslate1Dragger);

  SO_DRAGGER_CATALOG_ENTRY_HEADER(translatorSwitch);
  SO_DRAGGER_CATALOG_ENTRY_HEADER(translator);
  SO_DRAGGER_CATALOG_ENTRY_HEADER(translatorActive);
  SO_DRAGGER_CATALOG_ENTRY_HEADER(feedbackSwitch);
  SO_DRAGGER_CATALOG_ENTRY_HEADER(feedback);
  SO_DRAGGER_CATALOG_ENTRY_HEADER(feedbackActive);

public:
  SoSFVec3f translation;

  static void initClass();
  SoTranslate1Dragger();

  SbBool setUpConnections(SbBool onOff, SbBool doItAlways = FALSE) override;

protected:
  ~SoTranslate1Dragger() override;

  static void startCB(void * data, SoDragger * dragger);
  static void motionCB(void * data, SoDragger * dragger);
  static void finishCB(void * data, SoDragger * dragger);
  static void valueChangedCB(void * data, SoDragger * dragger);

  void dragStart();
  void drag();
  void dragFinish();

private:
  void showActive(SbBool active);

  SoTranslate1DraggerP * pimpl;
};

#endif
