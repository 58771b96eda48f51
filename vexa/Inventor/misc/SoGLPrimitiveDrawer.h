#ifndef VEXA_SOGLPRIMITIVEDRAWER_H
#define VEXA_SOGLPRIMITIVEDRAWER_H

#include <Inventor/misc/SoMaterialBundle.h>

class SoGLRenderAction;
class SoPrimitiveVertex;

// Draws primitives as a shape generates them, in immediate mode: each
// triangle, segment or point with its vertices' normals, texture
// coordinates and materials. Consecutive primitives of one kind share one
// glBegin/glEnd. Made after the shape decided to draw; the constructor
// sends the first material.
class VEXA_DLL_API SoGLPrimitiveDrawer {
public:
  explicit SoGLPrimitiveDrawer(SoGLRenderAction * action);
  // Ends the primitives still open.
  ~SoGLPrimitiveDrawer();

  void triangle(const SoPrimitiveVertex * v1, const SoPrimitiveVertex * v2, const SoPrimitiveVertex * v3);
  void lineSegment(const SoPrimitiveVertex * v1, const SoPrimitiveVertex * v2);
  void point(const SoPrimitiveVertex * v);
  // Ends the primitives still open, so that GL calls outside glBegin may follow.
  void finish();

  SoGLPrimitiveDrawer(const SoGLPrimitiveDrawer &) = delete;
  SoGLPrimitiveDrawer & operator=(const SoGLPrimitiveDrawer &) = delete;

private:
  void begin(unsigned int mode);
  void vertex(const SoPrimitiveVertex * v);

  SoMaterialBundle bundle;
  SbBool sendNormals;
  SbBool sendTextureCoords;
  unsigned int openMode;  // the mode of the open glBegin, or NONE_OPEN
  int material;           // the material index GL holds
};

#endif
