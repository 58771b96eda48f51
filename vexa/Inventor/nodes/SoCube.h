#ifndef VEXA_SOCUBE_H
#define VEXA_SOCUBE_H

#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/nodes/SoShape.h>

// A box centred at the origin: two triangles on each of its six faces.
// Face details carry the face as part index: 0 front (+z), 1 back, 2 left
// (-x), 3 right, 4 top (+y), 5 bottom. Each face holds the whole texture,
// upright on the sides, with its bottom edge to the front on the top and
// to the back on the bottom.
class VEXA_DLL_API SoCube : public SoShape {
  typedef SoShape inherited;
  SO_NODE_HEADER(SoCube);

public:
  SoSFFloat width;
  SoSFFloat height;
  SoSFFloat depth;

  static void initClass();
  SoCube();

  void GLRender(SoGLRenderAction * action) override;
  void getPrimitiveCount(SoGetPrimitiveCountAction * action) override;

protected:
  ~SoCube() override;

  void generatePrimitives(SoAction * action) override;
  void computeBBox(SoAction * action, SbBox3f & box, SbVec3f & center) override;

private:
  SbVec3f getHalfSize() const;
};

#endif
