#ifndef VEXA_SOTRANSLATIONCOUPLING_H
#define VEXA_SOTRANSLATIONCOUPLING_H

// Internal to the translating draggers: keeps a dragger's "translation"
// field and the translation row of its motion matrix equal, each way with
// the other way's sensor quiet, and builds their default looks.

#include <Inventor/fields/SoSFVec3f.h>
#include <Inventor/sensors/SoFieldSensor.h>

class SbProjector;
class SoDragger;
class SoNode;
class SoSeparator;
class SbColor;

class SoTranslationCoupling {
public:
  SoTranslationCoupling(SoDragger * dragger, SoSFVec3f * translation);

  // Writes the field from the motion matrix (the value-changed callback).
  void fieldFromMatrix();
  // Sets the matrix's translation row from the field.
  void matrixFromField();
  // One motion step: the locater projected by projector (in the dragger's
  // local space) moves the geometry from the start by the projected
  // distance from the local starting point.
  void translateBy(SbProjector & projector);
  // Attaches (first taking the field's value) or detaches the field sensor.
  void connect(SbBool onOff);

  // Built-in looks: a coloured box of the given size, its pickable
  // surface, and an unpickable line along local x from -length to length.
  static SoSeparator * box(const SbColor & colour, float width, float height, float depth);
  static SoSeparator * axisLine(const SbColor & colour, float length);

private:
  static void fieldChangedCB(void * data, SoSensor * sensor);

  SoDragger * dragger;
  SoSFVec3f * translation;
  SoFieldSensor sensor;
};

#endif
