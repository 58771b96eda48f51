#ifndef VEXA_SOGLLAZYELEMENT_H
#define VEXA_SOGLLAZYELEMENT_H

#include <Inventor/elements/SoLazyElement.h>

// The lazy element of GL rendering. Setting a component never touches GL;
// send() brings GL up to date with the components of a mask, sending only
// what differs from what GL holds. The element remembers what GL holds
// across pushes and pops: a pop leaves GL alone, and the next send restores
// what the popped depth changed.
class VEXA_DLL_API SoGLLazyElement : public SoLazyElement {
  typedef SoLazyElement inherited;
  SO_ELEMENT_HEADER(SoGLLazyElement);

public:
  static void initClass();

  void init(SoState * state) override;
  void push(SoState * state) override;
  void pop(SoState * state, const SoElement * prevTopElement) override;

  // The top element when the state's lazy element is the GL one; NULL
  // otherwise (a callback action has no GL to send to).
  static SoGLLazyElement * getInstance(const SoState * state);

  // Makes GL hold the components in mask (masks or'ed).
  void send(const SoState * state, uint32_t mask) const;
  // Forgets what GL holds for the components in mask, so the next send
  // sends them: for code that changed GL itself (raw glColor, glEnable).
  void reset(const SoState * state, uint32_t mask) const;
  // Sets GL's current colour (and diffuse material) to colour index,
  // clamped into the list; allowed between glBegin and glEnd.
  void sendDiffuseByIndex(int index) const;

  static void sendAllMaterial(SoState * state);
  static void sendOnlyDiffuseColor(SoState * state);

private:
  // What GL holds, valid for the components whose bit is set.
  struct GLRecord {
    uint32_t valid = 0;
    int32_t lightModel = 0;
    SbBool colorMaterial = FALSE;
    uint32_t diffuse = 0;
    SbColor ambient, emissive, specular;
    float shininess = 0.0f;
    SbBool blending = FALSE;
    int blendSFactor = 0, blendDFactor = 0;
    int32_t vertexOrdering = 0;
    SbBool twoSide = FALSE, culling = FALSE, flatShading = FALSE;
    uint32_t glImageId = 0;
  };

  // TRUE when GL already holds the component of bit, else marks it held.
  SbBool isCurrent(uint32_t bit, SbBool same) const;
  void sendLightModel() const;
  void sendColorMaterial() const;
  void sendDiffuse() const;
  void sendAmbient() const;
  void sendEmissive() const;
  void sendSpecular() const;
  void sendShininess() const;
  void sendBlending() const;
  void sendVertexOrdering() const;
  void sendTwoside() const;
  void sendCulling() const;
  void sendShadeModel() const;
  void sendGLImage() const;
  void sendPackedDiffuse(uint32_t rgba) const;

  mutable GLRecord gl;
};

#endif
