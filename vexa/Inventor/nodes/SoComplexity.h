#ifndef VEXA_SOCOMPLEXITY_H
#define VEXA_SOCOMPLEXITY_H

#include <Inventor/fields/SoSFEnum.h>
#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/nodes/SoSubNode.h>

// How finely the shapes that follow are tessellated, and how that value is measured;
// textureQuality belongs to texturing.
class VEXA_DLL_API SoComplexity : public SoNode {
  typedef SoNode inherited;
  SO_NODE_HEADER(SoComplexity);

public:
  enum Type { OBJECT_SPACE = 0, SCREEN_SPACE = 1, BOUNDING_BOX = 2 };

  SoSFEnum type;
  SoSFFloat value;
  SoSFFloat textureQuality;

  static void initClass();
  SoComplexity();

  void doAction(SoAction * action) override;
  void GLRender(SoGLRenderAction * action) override;
  void callback(SoCallbackAction * action) override;
  void getBoundingBox(SoGetBoundingBoxAction * action) override;
  void pick(SoPickAction * action) override;
  void getPrimitiveCount(SoGetPrimitiveCountAction * action) override;

protected:
  ~SoComplexity() override;

private:
  // The value clamped into 0..1, with a warning when it was outside.
  float clampedValue() const;
};

#endif
