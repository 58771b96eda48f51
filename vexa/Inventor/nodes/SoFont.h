#ifndef VEXA_SOFONT_H
#define VEXA_SOFONT_H

#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/fields/SoSFName.h>
#include <Inventor/nodes/SoSubNode.h>

class SoState;

// The font of the text that follows: a name the glyph service reads
// ("Times-Roman", "DejaVu Sans:Bold", "defaultFont") and a size (pixels for
// 2D text, object units for 3D text).
class VEXA_DLL_API SoFont : public SoNode {
  typedef SoNode inherited;
  SO_NODE_HEADER(SoFont);

public:
  SoSFName name;
  SoSFFloat size;

  static void initClass();
  SoFont();

  void doAction(SoAction * action) override;
  void GLRender(SoGLRenderAction * action) override;
  void callback(SoCallbackAction * action) override;
  void getBoundingBox(SoGetBoundingBoxAction * action) override;
  void pick(SoPickAction * action) override;
  void getPrimitiveCount(SoGetPrimitiveCountAction * action) override;

protected:
  ~SoFont() override;

  // The font name the node puts in the element.
  virtual SbName getElementFontName() const;

private:
  // Each honours its override and leaves the element for an ignored field.
  void setName(SoState * state);
  void setSize(SoState * state);
};

#endif
