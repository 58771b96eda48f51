#ifndef VEXA_SOMOTION3EVENT_H
#define VEXA_SOMOTION3EVENT_H

#include <Inventor/SbRotation.h>
#include <Inventor/SbVec3f.h>
#include <Inventor/events/SoEvent.h>
#include <Inventor/events/SoSubEvent.h>

// A motion of a three-dimensional input device since its last event: a
// translation and a rotation.
class VEXA_DLL_API SoMotion3Event : public SoEvent {
  typedef SoEvent inherited;
  SO_EVENT_HEADER();

public:
  static void initClass();
  SoMotion3Event();
  ~SoMotion3Event() override;

  void setTranslation(const SbVec3f & t) { translation = t; }
  const SbVec3f & getTranslation() const { return translation; }
  void setRotation(const SbRotation & r) { rotation = r; }
  const SbRotation & getRotation() const { return rotation; }

private:
  SbVec3f translation{0.0f, 0.0f, 0.0f};
  SbRotation rotation;
};

#endif
