#ifndef VEXA_SOENVIRONMENTELEMENT_H
#define VEXA_SOENVIRONMENTELEMENT_H

#include <Inventor/SbColor.h>
#include <Inventor/SbVec3f.h>
#include <Inventor/elements/SoReplacedElement.h>

// The ambient light and fog around the scene. The GL variant sends them to
// GL at set and again at a pop.
class VEXA_DLL_API SoEnvironmentElement : public SoReplacedElement {
  typedef SoReplacedElement inherited;
  SO_ELEMENT_HEADER(SoEnvironmentElement);

public:
  enum FogType { NONE = 0, HAZE = 1, FOG = 2, SMOKE = 3 };

  static void initClass();

  void init(SoState * state) override;
  void push(SoState * state) override;

  // fogVisibility is the distance at which fog hides everything (0: the
  // camera's far distance); HAZE fades in linearly from fogStart.
  static void set(SoState * state, SoNode * node, const float ambientIntensity, const SbColor & ambientColor,
                  const SbVec3f & attenuation, const int32_t fogType, const SbColor & fogColor,
                  const float fogVisibility, const float fogStart = 0.0f);
  // The defaults when the action does not enable the element.
  static void get(SoState * state, float & ambientIntensity, SbColor & ambientColor, SbVec3f & attenuation,
                  int32_t & fogType, SbColor & fogColor, float & fogVisibility, float & fogStart);
  static void get(SoState * state, float & ambientIntensity, SbColor & ambientColor, SbVec3f & attenuation,
                  int32_t & fogType, SbColor & fogColor, float & fogVisibility);
  static void getDefault(float & ambientIntensity, SbColor & ambientColor, SbVec3f & attenuation,
                         int32_t & fogType, SbColor & fogColor, float & fogVisibility, float & fogStart);

protected:
  // Stores the values; the GL variant sends them on.
  virtual void setElt(SoState * state);

  struct Values {
    float ambientIntensity = 0.2f;
    SbColor ambientColor;
    SbVec3f attenuation;
    int32_t fogType = NONE;
    SbColor fogColor;
    float fogVisibility = 0.0f;
    float fogStart = 0.0f;
  };
  Values values;

private:
  static const Values & defaultValues();
  static const Values & valuesIn(SoState * state);
  static void unpack(const Values & v, float & ambientIntensity, SbColor & ambientColor, SbVec3f & attenuation,
                     int32_t & fogType, SbColor & fogColor, float & fogVisibility, float & fogStart);
};

#endif
