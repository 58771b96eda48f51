/*
 * Declares the element that records, for the current point of a traversal, which kinds of property
 * are overridden. The state is one 32-bit word whose bits are the FlagBits values. Callers use the
 * static accessors, which find the element in the state by its stack index and then test or change
 * a single bit. The element only records the flags: it blocks nothing itself, so code that sets a
 * property has to ask the matching getter first.
 */
#ifndef VEXA_SOOVERRIDEELEMENT_H
#define VEXA_SOOVERRIDEELEMENT_H

#include <Inventor/elements/SoSubElement.h>

// A forward declaration is enough, because nodes appear here only as pointers.
class SoNode;

// Which kinds of property are overridden: a node whose override flag is on
// sets its flag here, and later nodes of that kind leave their elements
// alone while it stays on. Every setter takes (state, node, override).
class VEXA_DLL_API SoOverrideElement : public SoElement {
  typedef SoElement inherited;
  // Declares this class's own type id and stack index, and a protected constructor, so instances
  // come from createInstance, which also gives them both values.
  SO_ELEMENT_HEADER(SoOverrideElement);

public:
  // Each value must be a distinct single bit. If two shared a bit, setting or clearing one would
  // do the same to the other. The highest in use is 1 << 23, which leaves the top eight bits of
  // the 32-bit word free. A new flag also needs its pair of declarations below and a line in the
  // accessor list of the source file.
  enum FlagBits {
    AMBIENT_COLOR = 1 << 0,
    COLOR_INDEX = 1 << 1,
    COMPLEXITY = 1 << 2,
    COMPLEXITY_TYPE = 1 << 3,
    CREASE_ANGLE = 1 << 4,
    DIFFUSE_COLOR = 1 << 5,
    DRAW_STYLE = 1 << 6,
    EMISSIVE_COLOR = 1 << 7,
    FONT_NAME = 1 << 8,
    FONT_SIZE = 1 << 9,
    LIGHT_MODEL = 1 << 10,
    LINE_PATTERN = 1 << 11,
    LINE_WIDTH = 1 << 12,
    MATERIAL_BINDING = 1 << 13,
    POINT_SIZE = 1 << 14,
    PICK_STYLE = 1 << 15,
    SHAPE_HINTS = 1 << 16,
    SHININESS = 1 << 17,
    SPECULAR_COLOR = 1 << 18,
    POLYGON_OFFSET = 1 << 19,
    TRANSPARENCY = 1 << 20,
    TRANSPARENCY_TYPE = 1 << 21,
    NORMAL_VECTOR = 1 << 22,
    NORMAL_BINDING = 1 << 23
  };

  static void initClass();

  // Clears every flag, so a state begins with nothing overridden.
  void init(SoState * state) override;
  void push(SoState * state) override;
  // Together with copyMatchInfo this lets a stored copy be compared later with a live element. Any
  // field added to the class that affects the result has to go into both.
  SbBool matches(const SoElement * element) const override;
  SoElement * copyMatchInfo() const override;

  // All flags at once (FlagBits or'ed); 0 when the action does not enable
  // the element.
  static uint32_t getFlags(SoState * state);

  // The getters answer FALSE when the action does not enable the element, because getFlags then
  // gives 0.
  static SbBool getAmbientColorOverride(SoState * state);
  static SbBool getColorIndexOverride(SoState * state);
  static SbBool getComplexityOverride(SoState * state);
  static SbBool getComplexityTypeOverride(SoState * state);
  static SbBool getCreaseAngleOverride(SoState * state);
  static SbBool getDiffuseColorOverride(SoState * state);
  static SbBool getDrawStyleOverride(SoState * state);
  static SbBool getEmissiveColorOverride(SoState * state);
  static SbBool getFontNameOverride(SoState * state);
  static SbBool getFontSizeOverride(SoState * state);
  static SbBool getLightModelOverride(SoState * state);
  static SbBool getLinePatternOverride(SoState * state);
  static SbBool getLineWidthOverride(SoState * state);
  static SbBool getMaterialBindingOverride(SoState * state);
  static SbBool getPointSizeOverride(SoState * state);
  static SbBool getPickStyleOverride(SoState * state);
  static SbBool getShapeHintsOverride(SoState * state);
  static SbBool getShininessOverride(SoState * state);
  static SbBool getSpecularColorOverride(SoState * state);
  static SbBool getPolygonOffsetOverride(SoState * state);
  static SbBool getTransparencyOverride(SoState * state);
  static SbBool getTransparencyTypeOverride(SoState * state);
  static SbBool getNormalVectorOverride(SoState * state);
  static SbBool getNormalBindingOverride(SoState * state);

  // The setters do not use node: no node id is recorded, so which node set a flag cannot be read
  // back or affect a match. Passing FALSE clears the flag for the current level, even if it was
  // inherited from the level below.
  static void setAmbientColorOverride(SoState * state, SoNode * node, const SbBool override);
  static void setColorIndexOverride(SoState * state, SoNode * node, const SbBool override);
  static void setComplexityOverride(SoState * state, SoNode * node, const SbBool override);
  static void setComplexityTypeOverride(SoState * state, SoNode * node, const SbBool override);
  static void setCreaseAngleOverride(SoState * state, SoNode * node, const SbBool override);
  static void setDiffuseColorOverride(SoState * state, SoNode * node, const SbBool override);
  static void setDrawStyleOverride(SoState * state, SoNode * node, const SbBool override);
  static void setEmissiveColorOverride(SoState * state, SoNode * node, const SbBool override);
  static void setFontNameOverride(SoState * state, SoNode * node, const SbBool override);
  static void setFontSizeOverride(SoState * state, SoNode * node, const SbBool override);
  static void setLightModelOverride(SoState * state, SoNode * node, const SbBool override);
  static void setLinePatternOverride(SoState * state, SoNode * node, const SbBool override);
  static void setLineWidthOverride(SoState * state, SoNode * node, const SbBool override);
  static void setMaterialBindingOverride(SoState * state, SoNode * node, const SbBool override);
  static void setPointSizeOverride(SoState * state, SoNode * node, const SbBool override);
  static void setPickStyleOverride(SoState * state, SoNode * node, const SbBool override);
  static void setShapeHintsOverride(SoState * state, SoNode * node, const SbBool override);
  static void setShininessOverride(SoState * state, SoNode * node, const SbBool override);
  static void setSpecularColorOverride(SoState * state, SoNode * node, const SbBool override);
  static void setPolygonOffsetOverride(SoState * state, SoNode * node, const SbBool override);
  static void setTransparencyOverride(SoState * state, SoNode * node, const SbBool override);
  static void setTransparencyTypeOverride(SoState * state, SoNode * node, const SbBool override);
  static void setNormalVectorOverride(SoState * state, SoNode * node, const SbBool override);
  static void setNormalBindingOverride(SoState * state, SoNode * node, const SbBool override);

private:
  // TRUE if at least one bit of mask is set, so a mask of several flags asks for any of them, not
  // all.
  static SbBool isFlagSet(SoState * state, const uint32_t mask);
  // Does nothing when the action does not enable the element.
  static void setFlag(SoState * state, const uint32_t mask, const SbBool override);

  // The or of the FlagBits now on. It is the element's whole state, so init, push, matches and
  // copyMatchInfo deal with nothing else.
  uint32_t flags = 0;
};

#endif
