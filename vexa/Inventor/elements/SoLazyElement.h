#ifndef VEXA_SOLAZYELEMENT_H
#define VEXA_SOLAZYELEMENT_H

#include <Inventor/SbColor.h>
#include <Inventor/elements/SoSubElement.h>

#include <cstdint>
#include <memory>
#include <vector>

class SoColorPacker;
class SoNode;

// The material and draw state that GL receives lazily: diffuse colours and
// transparencies (also packed as 0xRRGGBBAA), the other material
// components, light model, colour material, blending, vertex ordering,
// two-sided lighting, back-face culling and shade model. Setting a
// component changes only the element; the GL variant sends it on when a
// shape asks (SoGLLazyElement::send, SoMaterialBundle).
//
// There is always at least one diffuse colour, one transparency and one
// packed colour, and look-ups clamp the index into the current lists, so a
// shape whose material indices run past the material never reads out of
// bounds.
class VEXA_DLL_API SoLazyElement : public SoElement {
  typedef SoElement inherited;
  SO_ELEMENT_HEADER(SoLazyElement);

public:
  enum cases {
    LIGHT_MODEL_CASE = 0,
    COLOR_MATERIAL_CASE,
    DIFFUSE_CASE,
    AMBIENT_CASE,
    EMISSIVE_CASE,
    SPECULAR_CASE,
    SHININESS_CASE,
    BLENDING_CASE,
    TRANSPARENCY_CASE,
    VERTEXORDERING_CASE,
    TWOSIDE_CASE,
    CULLING_CASE,
    SHADE_MODEL_CASE,
    GLIMAGE_CASE,
    LAZYCASES_LAST
  };
  enum masks {
    LIGHT_MODEL_MASK = 1 << LIGHT_MODEL_CASE,
    COLOR_MATERIAL_MASK = 1 << COLOR_MATERIAL_CASE,
    DIFFUSE_MASK = 1 << DIFFUSE_CASE,
    AMBIENT_MASK = 1 << AMBIENT_CASE,
    EMISSIVE_MASK = 1 << EMISSIVE_CASE,
    SPECULAR_MASK = 1 << SPECULAR_CASE,
    SHININESS_MASK = 1 << SHININESS_CASE,
    BLENDING_MASK = 1 << BLENDING_CASE,
    TRANSPARENCY_MASK = 1 << TRANSPARENCY_CASE,
    VERTEXORDERING_MASK = 1 << VERTEXORDERING_CASE,
    TWOSIDE_MASK = 1 << TWOSIDE_CASE,
    CULLING_MASK = 1 << CULLING_CASE,
    SHADE_MODEL_MASK = 1 << SHADE_MODEL_CASE,
    GLIMAGE_MASK = 1 << GLIMAGE_CASE,
    ALL_MASK = (1 << LAZYCASES_LAST) - 1
  };
  enum LightModel { BASE_COLOR = 0, PHONG = 1 };
  enum VertexOrdering { CW = 0, CCW = 1 };

  static void initClass();

  void init(SoState * state) override;
  void push(SoState * state) override;
  SbBool matches(const SoElement * element) const override;
  SoElement * copyMatchInfo() const override;

  // The top element, for reading; NULL when the action does not enable it.
  static SoLazyElement * getInstance(SoState * state);

  // n colours (or transparencies); n <= 0 or a NULL array stands for the
  // default single value. With a packer, the packed colours are also kept
  // there, with the ids of the nodes that gave them.
  static void setDiffuse(SoState * state, SoNode * node, int32_t n, const SbColor * colors,
                         SoColorPacker * packer = nullptr);
  static void setTransparency(SoState * state, SoNode * node, int32_t n, const float * transparencies,
                              SoColorPacker * packer = nullptr);
  // Packed colours set the diffuse colours and, from their alpha, the
  // transparencies at once.
  static void setPacked(SoState * state, SoNode * node, int32_t n, const uint32_t * colors,
                        const SbBool packedTransparency = FALSE);
  static void setAmbient(SoState * state, const SbColor * color);
  static void setEmissive(SoState * state, const SbColor * color);
  static void setSpecular(SoState * state, const SbColor * color);
  static void setShininess(SoState * state, float value);
  static void setColorMaterial(SoState * state, SbBool value);
  static void enableBlending(SoState * state, int sfactor, int dfactor);
  static void disableBlending(SoState * state);
  static void setLightModel(SoState * state, const int32_t model);
  static void setVertexOrdering(SoState * state, VertexOrdering ordering);
  static void setBackfaceCulling(SoState * state, SbBool onoff);
  static void setTwosideLighting(SoState * state, SbBool onoff);
  static void setShadeModel(SoState * state, SbBool flatshading);
  // The texture engineer's hook: the id of the image GL should have bound.
  static void setGLImageId(SoState * state, uint32_t glimageid);

  // Index clamped into the current list.
  static const SbColor & getDiffuse(SoState * state, int index);
  static float getTransparency(SoState * state, int index);
  static const uint32_t * getPackedColors(SoState * state);
  static SbColor getAmbient(SoState * state);
  static SbColor getEmissive(SoState * state);
  static SbColor getSpecular(SoState * state);
  static float getShininess(SoState * state);
  static SbBool getColorMaterial(SoState * state);
  // FALSE (and factors untouched) when blending is off.
  static SbBool getBlending(SoState * state, int & sfactor, int & dfactor);
  static int32_t getLightModel(SoState * state);
  static VertexOrdering getVertexOrdering(SoState * state);
  static SbBool getBackfaceCulling(SoState * state);
  static SbBool getTwoSidedLighting(SoState * state);
  static SbBool getShadeModel(SoState * state);
  // TRUE when some current transparency is above 0.
  static SbBool isTransparent(SoState * state);

  int32_t getNumDiffuse() const { return static_cast<int32_t>(diffuse->size()); }
  int32_t getNumTransparencies() const { return static_cast<int32_t>(transparency->size()); }
  int32_t getNumPacked() const { return static_cast<int32_t>(packed->size()); }
  // TRUE when the colours were last set packed.
  SbBool isPacked() const { return packedSet; }
  SbBool isTransparent() const { return transparent; }
  const SbColor * getDiffusePointer() const { return diffuse->data(); }
  const float * getTransparencyPointer() const { return transparency->data(); }
  const uint32_t * getPackedPointer() const { return packed->data(); }

  static SbColor getDefaultDiffuse() { return SbColor(0.8f, 0.8f, 0.8f); }
  static SbColor getDefaultAmbient() { return SbColor(0.2f, 0.2f, 0.2f); }
  static SbColor getDefaultSpecular() { return SbColor(0.0f, 0.0f, 0.0f); }
  static SbColor getDefaultEmissive() { return SbColor(0.0f, 0.0f, 0.0f); }
  static float getDefaultShininess() { return 0.2f; }
  static uint32_t getDefaultPacked() { return 0xccccccff; }
  static float getDefaultTransparency() { return 0.0f; }
  static int32_t getDefaultLightModel() { return PHONG; }

protected:
  typedef std::shared_ptr<const std::vector<SbColor>> Colors;
  typedef std::shared_ptr<const std::vector<float>> Floats;
  typedef std::shared_ptr<const std::vector<uint32_t>> Packed;

  static SoLazyElement * getWritable(SoState * state);
  static const SoLazyElement * getReadable(SoState * state);
  // Packs the diffuse colours with their transparencies, into the packer
  // too when one is given.
  void repack(SoColorPacker * packer);
  void copyValues(const SoLazyElement & other);

  // The lists are shared, never changed in place, so a push costs no copy.
  Colors diffuse;
  Floats transparency;
  Packed packed;
  SbBool packedSet = FALSE;
  SbBool transparent = FALSE;
  uint32_t diffuseNodeId = 0;
  uint32_t transpNodeId = 0;

  SbColor ambient;
  SbColor emissive;
  SbColor specular;
  float shininess = 0.2f;
  int32_t lightModel = PHONG;
  SbBool colorMaterial = TRUE;
  SbBool blending = FALSE;
  int blendSFactor = 0;
  int blendDFactor = 0;
  int32_t vertexOrdering = CCW;
  SbBool twoSide = FALSE;
  SbBool culling = FALSE;
  SbBool flatShading = FALSE;
  uint32_t glImageId = 0;
};

#endif
