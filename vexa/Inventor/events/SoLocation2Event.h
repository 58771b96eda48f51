#ifndef VEXA_SOLOCATION2EVENT_H
#define VEXA_SOLOCATION2EVENT_H

#include <Inventor/events/SoEvent.h>
#include <Inventor/events/SoSubEvent.h>

// The pointer moved to the event's position.
class VEXA_DLL_API SoLocation2Event : public SoEvent {
  typedef SoEvent inherited;
  SO_EVENT_HEADER();

public:
  static void initClass();
  SoLocation2Event();
  ~SoLocation2Event() override;
};

#endif
