#ifndef VEXA_SOMATERIALBUNDLE_H
#define VEXA_SOMATERIALBUNDLE_H

#include <Inventor/SbBasic.h>

class SoAction;
class SoGLLazyElement;
class SoState;

// How a shape sends its materials to GL in a GL render: sendFirst() before
// drawing sets up everything the lazy element holds, then send(index) sets
// the current colour for each material index the shape uses. Under another
// action the bundle sends nothing.
class VEXA_DLL_API SoMaterialBundle {
public:
  explicit SoMaterialBundle(SoAction * action);
  ~SoMaterialBundle();

  // Sends every lazy component: material 0, light model, vertex ordering,
  // back-face culling, blending. Lighting and culling are sent even when
  // the element believes GL holds them, because shapes may switch them
  // with raw GL and restore them from their own snapshots.
  void sendFirst();
  // Sets GL's current colour to material index (clamped into the current
  // list), with alpha 1 - transparency. Between glBegin and glEnd only the
  // colour is sent; otherwise a first call also does sendFirst().
  void send(int index, SbBool betweenBeginEnd);
  // Sends the colour of index whatever GL is thought to hold.
  void forceSend(int index);
  // TRUE when the light model is BASE_COLOR: shapes need no normals.
  SbBool isColorOnly() const;

  SoMaterialBundle(const SoMaterialBundle &) = delete;
  SoMaterialBundle & operator=(const SoMaterialBundle &) = delete;

private:
  SoState * state;
  SoGLLazyElement * lazyElement;
  SbBool firstSent;
};

#endif
