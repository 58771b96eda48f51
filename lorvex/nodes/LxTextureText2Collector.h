#ifndef LORVEX_LXTEXTURETEXT2COLLECTOR_H
#define LORVEX_LXTEXTURETEXT2COLLECTOR_H

#include <Inventor/SbColor4f.h>
#include <Inventor/SbString.h>
#include <Inventor/SbVec3f.h>
#include <Inventor/elements/SoSubElement.h>
#include <Inventor/fields/SoSFBool.h>
#include <Inventor/nodes/SoSeparator.h>
#include <lorvex/LorvexBasic.h>
#include <lorvex/nodes/LxTextureFont.h>
#include <lorvex/nodes/LxTextureText2.h>

#include <vector>

// The one collection of texture text in a traversal state: shapes below a
// collecting LxTextureText2Collector hand their strings over here instead
// of drawing them. It is never stacked, so it takes no part in render
// caching; the shapes that use it invalidate the render cache instead.
class LORVEX_DLL_API LxTextureText2CollectorElement : public SoElement {
  typedef SoElement inherited;
  SO_ELEMENT_HEADER(LxTextureText2CollectorElement);

public:
  // One handed-over string, anchored in world coordinates.
  struct TextItem {
    SbString text;
    const LxTextureFont::FontImage * font;
    SbVec3f worldPosition;
    // 0 or less sets no limit.
    float maxRange;
    SbColor4f color;
    LxTextureText2::Justification justification;
    LxTextureText2::VerticalJustification verticalJustification;
  };

  static void initClass();

  // Empties the list; strings added later are kept only when store is TRUE.
  static void startCollecting(SoState * state, SbBool store);
  // Only while collecting (ask isCollecting() first). A NULL font stores
  // the default font, and a justification outside its enum LEFT or BOTTOM.
  static void add(SoState * state, const SbString & text, const LxTextureFont::FontImage * font,
                  const SbVec3f & worldpos, float maxrange, const SbColor4f & color,
                  LxTextureText2::Justification justification,
                  LxTextureText2::VerticalJustification verticaljustification);
  // Valid until the next startCollecting().
  static const std::vector<TextItem> & finishCollecting(SoState * state);
  static SbBool isCollecting(SoState * state);

  void init(SoState * state) override;
  SbBool matches(const SoElement * element) const override;
  SoElement * copyMatchInfo() const override;

private:
  static LxTextureText2CollectorElement * instance(SoState * state);

  SbBool collecting = FALSE;
  SbBool storing = FALSE;
  std::vector<TextItem> items;
};

// A separator that draws the texture text collected below it after its
// children, in one run of textured quads broken only where the font
// changes. A collector below a collector that is already collecting acts
// as a plain separator: its strings join the outer collection.
class LORVEX_DLL_API LxTextureText2Collector : public SoSeparator {
  typedef SoSeparator inherited;
  SO_NODE_HEADER(LxTextureText2Collector);

public:
  // Whether the collected text writes depth.
  SoSFBool depthMask;

  static void initClass();
  LxTextureText2Collector();

  void GLRenderBelowPath(SoGLRenderAction * action) override;
  void GLRenderInPath(SoGLRenderAction * action) override;

  virtual void renderText(SoGLRenderAction * action,
                          const std::vector<LxTextureText2CollectorElement::TextItem> & items);

protected:
  ~LxTextureText2Collector() override;

private:
  // The items in pixel coordinates, inside a state push of renderText.
  void drawItems(SoGLRenderAction * action, const std::vector<LxTextureText2CollectorElement::TextItem> & items);
  void sendTextState(SoState * state, const LxTextureFont::FontImage * font);
};

#endif
