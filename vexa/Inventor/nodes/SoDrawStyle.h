#ifndef VEXA_SODRAWSTYLE_H
#define VEXA_SODRAWSTYLE_H

#include <Inventor/fields/SoSFEnum.h>
#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/fields/SoSFUShort.h>
#include <Inventor/nodes/SoSubNode.h>

// How the shapes that follow are drawn: filled, as lines, as points or not at all, with the line
// width, point size and line pattern. Sizes of 0 keep GL's defaults.
class VEXA_DLL_API SoDrawStyle : public SoNode {
  typedef SoNode inherited;
  SO_NODE_HEADER(SoDrawStyle);

public:
  enum Style { FILLED = 0, LINES = 1, POINTS = 2, INVISIBLE = 3 };

  SoSFEnum style;
  SoSFFloat pointSize;
  SoSFFloat lineWidth;
  SoSFUShort linePattern;

  static void initClass();
  SoDrawStyle();

  void doAction(SoAction * action) override;
  void GLRender(SoGLRenderAction * action) override;
  void callback(SoCallbackAction * action) override;
  void getBoundingBox(SoGetBoundingBoxAction * action) override;
  void pick(SoPickAction * action) override;
  void getPrimitiveCount(SoGetPrimitiveCountAction * action) override;

protected:
  ~SoDrawStyle() override;
};

#endif
