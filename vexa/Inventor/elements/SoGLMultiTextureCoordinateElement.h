#ifndef VEXA_SOGLMULTITEXTURECOORDINATEELEMENT_H
#define VEXA_SOGLMULTITEXTURECOORDINATEELEMENT_H

#include <Inventor/elements/SoMultiTextureCoordinateElement.h>

// Texture coordinates for GL rendering. Besides explicit coordinates a unit
// may have a texgen function, which issues the GL texture-generation calls
// itself: setting one runs it with the unit active; NULL, or explicit
// coordinates, switch texture generation off on the unit. A pop runs the restored unit's function again,
// or switches generation off when it has none.
class VEXA_DLL_API SoGLMultiTextureCoordinateElement : public SoMultiTextureCoordinateElement {
  typedef SoMultiTextureCoordinateElement inherited;
  SO_ELEMENT_HEADER(SoGLMultiTextureCoordinateElement);

public:
  typedef void SoTexCoordTexgenCB(void * data);

  static void initClass();

  void init(SoState * state) override;
  void push(SoState * state) override;
  void pop(SoState * state, const SoElement * prevTopElement) override;

  // func may also be given, for actions that ask for coordinates at points.
  static void setTexGen(SoState * state, SoNode * node, const int unit, SoTexCoordTexgenCB * texgenFunc = nullptr,
                        void * texgenData = nullptr, SoTextureCoordinateFunctionCB * func = nullptr,
                        void * funcData = nullptr);

protected:
  // New coordinates of any kind end the unit's texture generation.
  void unitChanged(const int unit) override;

private:
  struct TexGen {
    SoTexCoordTexgenCB * func = nullptr;
    void * data = nullptr;
  };

  static void sendTexGen(const int unit, const TexGen & texgen);

  TexGen texgens[SoTextureUnits::MAX_UNITS];
};

#endif
