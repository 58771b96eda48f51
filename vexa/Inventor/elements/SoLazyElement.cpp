/*
 * Holds the material and draw state of a traversal as one stack entry. init fills in the defaults,
 * push copies the entry below, and the static setters change the entry that getWritable yields
 * while the getters read through getReadable. Either accessor can give NULL, in which case setters
 * do nothing and getters answer defaults. Diffuse colours, transparencies and packed colours are
 * kept in step: setDiffuse and setTransparency derive the packed list through repack, and
 * setPacked derives the other two lists from the packed words.
 */
#include <Inventor/elements/SoLazyElement.h>

#include <Inventor/elements/SoColorPacker.h>
#include <Inventor/nodes/SoNode.h>

#include <GL/gl.h>

#include <algorithm>

SO_ELEMENT_SOURCE(SoLazyElement)

namespace {

// A NULL node gives id 0, the same value init stores for the defaults.
uint32_t
idOf(const SoNode * node)
{
  return node ? node->getNodeId() : 0;
}

// The index clamped into a list of n >= 1 values.
int
clampIndex(int index, size_t n)
{
  // With n = 3, index 7 gives 2 and index -1 gives 0. For n = 0 the result would still be 0, which
  // is why no list may be empty.
  return std::max(0, std::min(index, static_cast<int>(n) - 1));
}

// Alpha is the low byte and runs opposite to transparency: 0xff gives 0, 0x00 gives 1 and 0x80
// gives 1 - 128/255, about 0.498.
float
alphaTransparency(uint32_t rgba)
{
  return 1.0f - static_cast<float>(rgba & 0xff) / 255.0f;
}

} // namespace

void
SoLazyElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoLazyElement, SoElement);
}

// Each list starts with one value, which the clamped look-ups rely on.
void
SoLazyElement::init(SoState *)
{
  diffuse = std::make_shared<std::vector<SbColor>>(1, getDefaultDiffuse());
  transparency = std::make_shared<std::vector<float>>(1, getDefaultTransparency());
  // Agrees with the two lists above without a repack: 0.8 * 255 = 204 = 0xcc for each colour
  // channel, and alpha 0xff is transparency 0.
  packed = std::make_shared<std::vector<uint32_t>>(1, getDefaultPacked());
  packedSet = FALSE;
  transparent = FALSE;
  diffuseNodeId = transpNodeId = 0;
  ambient = getDefaultAmbient();
  emissive = getDefaultEmissive();
  specular = getDefaultSpecular();
  shininess = getDefaultShininess();
  lightModel = getDefaultLightModel();
  colorMaterial = TRUE;
  blending = FALSE;
  blendSFactor = GL_SRC_ALPHA;
  blendDFactor = GL_ONE_MINUS_SRC_ALPHA;
  vertexOrdering = CCW;
  twoSide = culling = flatShading = FALSE;
  glImageId = 0;
}

void
SoLazyElement::push(SoState *)
{
  // Starting from the entry below lets a setter change one component while the others stay
  // inherited.
  copyValues(*static_cast<const SoLazyElement *>(getNextInStack()));
}

// Serves both push and copyMatchInfo, so a member added to the class must be copied here to
// survive either. For the three lists only the shared pointers are copied.
void
SoLazyElement::copyValues(const SoLazyElement & other)
{
  diffuse = other.diffuse;
  transparency = other.transparency;
  packed = other.packed;
  packedSet = other.packedSet;
  transparent = other.transparent;
  diffuseNodeId = other.diffuseNodeId;
  transpNodeId = other.transpNodeId;
  ambient = other.ambient;
  emissive = other.emissive;
  specular = other.specular;
  shininess = other.shininess;
  lightModel = other.lightModel;
  colorMaterial = other.colorMaterial;
  blending = other.blending;
  blendSFactor = other.blendSFactor;
  blendDFactor = other.blendDFactor;
  vertexOrdering = other.vertexOrdering;
  twoSide = other.twoSide;
  culling = other.culling;
  flatShading = other.flatShading;
  glImageId = other.glImageId;
}

// The colour lists are compared through the ids of the nodes that set them, not value by value, so
// the cost does not grow with the number of colours. The single-valued components listed here are
// compared directly.
SbBool
SoLazyElement::matches(const SoElement * element) const
{
  if (!inherited::matches(element)) return FALSE;
  const SoLazyElement * other = static_cast<const SoLazyElement *>(element);
  return other->diffuseNodeId == diffuseNodeId && other->transpNodeId == transpNodeId &&
         other->ambient == ambient && other->emissive == emissive && other->specular == specular &&
         other->shininess == shininess && other->lightModel == lightModel &&
         other->colorMaterial == colorMaterial && other->blending == blending &&
         other->vertexOrdering == vertexOrdering && other->twoSide == twoSide && other->culling == culling &&
         other->flatShading == flatShading;
}

SoElement *
SoLazyElement::copyMatchInfo() const
{
  // Creating by run-time type id gives a subclass an instance of its own class; copyValues then
  // fills in the members declared in SoLazyElement.
  SoLazyElement * copy = static_cast<SoLazyElement *>(getTypeId().createInstance());
  if (copy) copy->copyValues(*this);
  return copy;
}

SoLazyElement *
SoLazyElement::getInstance(SoState * state)
{
  return const_cast<SoLazyElement *>(getReadable(state));
}

SoLazyElement *
SoLazyElement::getWritable(SoState * state)
{
  return static_cast<SoLazyElement *>(getElement(state, classStackIndex));
}

const SoLazyElement *
SoLazyElement::getReadable(SoState * state)
{
  return static_cast<const SoLazyElement *>(getConstElement(state, classStackIndex));
}

// -- colours ---------------------------------------------------------------

void
SoLazyElement::repack(SoColorPacker * packer)
{
  // Packed again every time: a field changed while its container's
  // notification was off keeps the node id, yet must show now.
  transparent = std::any_of(transparency->begin(), transparency->end(), [](float t) { return t > 0.0f; });
  // One packed colour per diffuse colour. A shorter transparency list repeats its last value: with
  // three diffuse colours and transparencies {0, 0.5}, the third colour packs with 0.5.
  auto colors = std::make_shared<std::vector<uint32_t>>(diffuse->size());
  for (size_t i = 0; i < diffuse->size(); ++i)
    (*colors)[i] = (*diffuse)[i].getPackedValue((*transparency)[clampIndex(static_cast<int>(i), transparency->size())]);
  // The pointer is replaced and the old vector left alone, because entries below may still share
  // it.
  packed = colors;
  if (packer) {
    // The ids go along with the colours, so a caller must store its new node id before it calls
    // repack.
    packer->setColors(colors);
    packer->setNodeIds(diffuseNodeId, transpNodeId);
  }
}

void
SoLazyElement::setDiffuse(SoState * state, SoNode * node, int32_t n, const SbColor * colors, SoColorPacker * packer)
{
  SoLazyElement * element = getWritable(state);
  if (!element) return;
  // The values are copied into a new vector, so the caller's array need not outlive the call and
  // entries below keep their own list.
  if (n <= 0 || !colors)
    element->diffuse = std::make_shared<std::vector<SbColor>>(1, getDefaultDiffuse());
  else
    element->diffuse = std::make_shared<std::vector<SbColor>>(colors, colors + n);
  element->diffuseNodeId = idOf(node);
  // The float lists are now the source and the packed list is derived, even if the colours were
  // set packed before.
  element->packedSet = FALSE;
  element->repack(packer);
}

// The counterpart of setDiffuse: the current diffuse colours stay and are packed again with the
// new transparencies. After setPacked, those are the colours taken from the packed words.
void
SoLazyElement::setTransparency(SoState * state, SoNode * node, int32_t n, const float * transparencies,
                               SoColorPacker * packer)
{
  SoLazyElement * element = getWritable(state);
  if (!element) return;
  if (n <= 0 || !transparencies)
    element->transparency = std::make_shared<std::vector<float>>(1, getDefaultTransparency());
  else
    element->transparency = std::make_shared<std::vector<float>>(transparencies, transparencies + n);
  element->transpNodeId = idOf(node);
  element->packedSet = FALSE;
  element->repack(packer);
}

// Works in the opposite direction to repack: the packed words are kept exactly as given and the
// float lists are derived from them, so all three lists end up with n entries. For example,
// 0xff000080 gives red with a transparency of about 0.498.
void
SoLazyElement::setPacked(SoState * state, SoNode * node, int32_t n, const uint32_t * colors, const SbBool)
{
  SoLazyElement * element = getWritable(state);
  if (!element) return;
  // A named local gives colors something to point at; it lives until the words have been copied
  // into the new vector below.
  const uint32_t fallback = getDefaultPacked();
  if (n <= 0 || !colors) {
    n = 1;
    colors = &fallback;
  }
  auto rgb = std::make_shared<std::vector<SbColor>>(static_cast<size_t>(n));
  auto alpha = std::make_shared<std::vector<float>>(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) {
    // Receives the transparency that setPackedValue also hands back; the list takes its value from
    // alphaTransparency instead.
    float ignored;
    (*rgb)[i].setPackedValue(colors[i], ignored);
    (*alpha)[i] = alphaTransparency(colors[i]);
  }
  element->diffuse = rgb;
  element->transparency = alpha;
  element->packed = std::make_shared<std::vector<uint32_t>>(colors, colors + n);
  element->packedSet = TRUE;
  element->transparent = std::any_of(alpha->begin(), alpha->end(), [](float t) { return t > 0.0f; });
  // One node supplies both lists here, so both ids change together.
  element->diffuseNodeId = element->transpNodeId = idOf(node);
}

const SbColor &
SoLazyElement::getDiffuse(SoState * state, int index)
{
  // Static because the function returns a reference, which must stay valid after the call.
  static const SbColor fallback = getDefaultDiffuse();
  const SoLazyElement * element = getReadable(state);
  if (!element) return fallback;
  return (*element->diffuse)[clampIndex(index, element->diffuse->size())];
}

float
SoLazyElement::getTransparency(SoState * state, int index)
{
  const SoLazyElement * element = getReadable(state);
  if (!element) return getDefaultTransparency();
  return (*element->transparency)[clampIndex(index, element->transparency->size())];
}

// The pointer leads into the shared vector, so use it before a colour setter or a pop can release
// that list. The list holds at least one word, but this call does no clamping: the caller must
// keep within getNumPacked.
const uint32_t *
SoLazyElement::getPackedColors(SoState * state)
{
  static const uint32_t fallback = getDefaultPacked();
  const SoLazyElement * element = getReadable(state);
  return element ? element->packed->data() : &fallback;
}

SbBool
SoLazyElement::isTransparent(SoState * state)
{
  const SoLazyElement * element = getReadable(state);
  return element ? element->transparent : FALSE;
}

// -- the other components --------------------------------------------------

// A setter and a getter per single-valued component, through the two
// accessors above.
#define VX_LAZY_SETTER(_name_, _type_, _member_, _expr_)                                           \
  void SoLazyElement::set##_name_(SoState * state, _type_ value)                                   \
  {                                                                                                \
    SoLazyElement * element = getWritable(state);                                                  \
    if (element) element->_member_ = (_expr_);                                                     \
  }
// The cast turns the stored type into the returned one; _default_ is used only when there is no
// element to read.
#define VX_LAZY_GETTER(_name_, _type_, _member_, _default_)                                        \
  _type_ SoLazyElement::get##_name_(SoState * state)                                               \
  {                                                                                                \
    const SoLazyElement * element = getReadable(state);                                            \
    return element ? static_cast<_type_>(element->_member_) : (_default_);                         \
  }

// The expression in the last argument sees the setter's parameter as value. A NULL colour restores
// that component's default, and the two-way choices are normalised: a light model of 5, for
// instance, is stored as PHONG.
VX_LAZY_SETTER(Ambient, const SbColor *, ambient, value ? *value : getDefaultAmbient())
VX_LAZY_SETTER(Emissive, const SbColor *, emissive, value ? *value : getDefaultEmissive())
VX_LAZY_SETTER(Specular, const SbColor *, specular, value ? *value : getDefaultSpecular())
VX_LAZY_SETTER(Shininess, float, shininess, value)
VX_LAZY_SETTER(ColorMaterial, SbBool, colorMaterial, value)
VX_LAZY_SETTER(LightModel, const int32_t, lightModel, value == BASE_COLOR ? BASE_COLOR : PHONG)
VX_LAZY_SETTER(VertexOrdering, VertexOrdering, vertexOrdering, value == CW ? CW : CCW)
VX_LAZY_SETTER(BackfaceCulling, SbBool, culling, value ? TRUE : FALSE)
VX_LAZY_SETTER(TwosideLighting, SbBool, twoSide, value ? TRUE : FALSE)
VX_LAZY_SETTER(ShadeModel, SbBool, flatShading, value ? TRUE : FALSE)
VX_LAZY_SETTER(GLImageId, uint32_t, glImageId, value)

VX_LAZY_GETTER(Ambient, SbColor, ambient, getDefaultAmbient())
VX_LAZY_GETTER(Emissive, SbColor, emissive, getDefaultEmissive())
VX_LAZY_GETTER(Specular, SbColor, specular, getDefaultSpecular())
VX_LAZY_GETTER(Shininess, float, shininess, getDefaultShininess())
VX_LAZY_GETTER(ColorMaterial, SbBool, colorMaterial, TRUE)
VX_LAZY_GETTER(LightModel, int32_t, lightModel, getDefaultLightModel())
VX_LAZY_GETTER(BackfaceCulling, SbBool, culling, FALSE)
VX_LAZY_GETTER(TwoSidedLighting, SbBool, twoSide, FALSE)
VX_LAZY_GETTER(ShadeModel, SbBool, flatShading, FALSE)

#undef VX_LAZY_SETTER
#undef VX_LAZY_GETTER

void
SoLazyElement::enableBlending(SoState * state, int sfactor, int dfactor)
{
  SoLazyElement * element = getWritable(state);
  if (!element) return;
  element->blending = TRUE;
  element->blendSFactor = sfactor;
  element->blendDFactor = dfactor;
}

// The factors stay stored, but getBlending does not report them until enableBlending runs again
// with new ones.
void
SoLazyElement::disableBlending(SoState * state)
{
  SoLazyElement * element = getWritable(state);
  if (element) element->blending = FALSE;
}

SoLazyElement::VertexOrdering
SoLazyElement::getVertexOrdering(SoState * state)
{
  const SoLazyElement * element = getReadable(state);
  // No element reads as CCW, the same ordering that init sets.
  return element && element->vertexOrdering == CW ? CW : CCW;
}

SbBool
SoLazyElement::getBlending(SoState * state, int & sfactor, int & dfactor)
{
  const SoLazyElement * element = getReadable(state);
  if (!element || !element->blending) return FALSE;
  sfactor = element->blendSFactor;
  dfactor = element->blendDFactor;
  return TRUE;
}
