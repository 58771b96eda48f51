/*
 * Puts a node's image, wrapping, model and blend colour into the traversal state for texture unit
 * 0. Callback and pick actions get the raw pixels through doAction, whereas GL rendering wraps
 * them in an SoGLImage that the node keeps between renders and refills when its key changes. Both
 * routes give way to an override set earlier in the traversal, and both set that override
 * themselves when this node is marked as overriding.
 */
#include <Inventor/nodes/SoTexture2.h>

#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoPickAction.h>
#include <Inventor/elements/SoGLMultiTextureEnabledElement.h>
#include <Inventor/elements/SoGLMultiTextureImageElement.h>
#include <Inventor/elements/SoTextureOverrideElement.h>
#include <Inventor/elements/SoTextureQualityElement.h>
#include <Inventor/errors/SoDebugError.h>
#include <Inventor/misc/SoGLImage.h>

namespace {

// What the owned SoGLImage was last given, so that it is given new data
// only when the pixels or the wrapping changed.
struct ImageKey {
  // Only the address is compared, not the pixels behind it. An edit in place keeps address and
  // size, so editCounter is what tells it apart: the same buffer with the counter gone from 4 to 5
  // makes a different key.
  const unsigned char * bytes = nullptr;
  SbVec2s size{0, 0};
  int numComponents = 0;
  uint32_t editCounter = 0;
  int wrapS = -1;
  int wrapT = -1;

  bool operator==(const ImageKey & other) const
  {
    return bytes == other.bytes && size == other.size && numComponents == other.numComponents &&
           editCounter == other.editCounter && wrapS == other.wrapS && wrapT == other.wrapT;
  }
};

} // namespace

// Per-node state that outlives a traversal. The GL image and its key belong together: key must
// describe what glImage was last given, or a needed refill would be skipped.
class SoTexture2P {
public:
  ~SoTexture2P()
  {
    // Gives up the node's reference instead of deleting, so another holder of the image can keep
    // it. The pointer is null if the node never rendered.
    if (glImage) glImage->unref();
  }

  SoGLImage * glImage = nullptr;
  ImageKey key;
  // Neither flag is reset, so a second bad file name or model on the same node stays silent.
  SbBool warnedFilename = FALSE;
  SbBool warnedModel = FALSE;
};

SO_NODE_SOURCE(SoTexture2)

void
SoTexture2::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoTexture2, SoNode, "Node");
}

SoTexture2::SoTexture2() : pimpl(new SoTexture2P)
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoTexture2);
  SO_NODE_ADD_FIELD(filename, (""));
  SO_NODE_ADD_FIELD(image, (SbVec2s(0, 0), 0, nullptr));
  SO_NODE_ADD_FIELD(wrapS, (REPEAT));
  SO_NODE_ADD_FIELD(wrapT, (REPEAT));
  SO_NODE_ADD_FIELD(model, (MODULATE));
  SO_NODE_ADD_FIELD(blendColor, (0.0f, 0.0f, 0.0f));

  SO_NODE_DEFINE_ENUM_VALUE(Wrap, REPEAT);
  SO_NODE_DEFINE_ENUM_VALUE(Wrap, CLAMP);
  SO_NODE_SET_SF_ENUM_TYPE(wrapS, Wrap);
  SO_NODE_SET_SF_ENUM_TYPE(wrapT, Wrap);

  SO_NODE_DEFINE_ENUM_VALUE(Model, MODULATE);
  SO_NODE_DEFINE_ENUM_VALUE(Model, DECAL);
  SO_NODE_DEFINE_ENUM_VALUE(Model, BLEND);
  SO_NODE_DEFINE_ENUM_VALUE(Model, REPLACE);
  SO_NODE_SET_SF_ENUM_TYPE(model, Model);
}

SoTexture2::~SoTexture2()
{
  delete pimpl;
}

namespace {

// A model value no name stands for (a file may hold any integer) textures
// as MODULATE, warning once per node.
SoMultiTextureImageElement::Model
modelOf(const SoSFEnum & field, SbBool & warned)
{
  const int value = field.getValue();
  switch (value) {
  case SoTexture2::MODULATE:
  case SoTexture2::DECAL:
  case SoTexture2::BLEND:
  // The cast keeps the number, so the two Model enums must use the same values.
  case SoTexture2::REPLACE: return static_cast<SoMultiTextureImageElement::Model>(value);
  default: break;
  }
  if (!warned) {
    warned = TRUE;
    SoDebugError::postWarning("SoTexture2::model", "model %d is no texture model; MODULATE is used", value);
  }
  return SoMultiTextureImageElement::MODULATE;
}

SoMultiTextureImageElement::Wrap
wrapOf(const SoSFEnum & field)
{
  // Any value other than CLAMP repeats, without a warning.
  return field.getValue() == SoTexture2::CLAMP ? SoMultiTextureImageElement::CLAMP
                                               : SoMultiTextureImageElement::REPEAT;
}

// An image file is never decoded; say so once per node, when it draws.
void
warnUndecodedFile(const SoSFString & filename, SbBool & warned)
{
  // An empty name returns without setting the flag, so a name given later still gets its warning.
  if (warned || filename.getValue().getLength() == 0) return;
  warned = TRUE;
  SoDebugError::postWarning("SoTexture2::GLRender", "image files are not read; \"%s\" draws untextured",
                            filename.getValue().getString());
}

} // namespace

void
SoTexture2::doAction(SoAction * action)
{
  SoState * state = action->getState();
  if (SoTextureOverrideElement::getImageOverride(state)) return;
  SbVec2s size;
  int numComponents = 0;
  const unsigned char * bytes = image.getValue(size, numComponents);
  SoMultiTextureImageElement::set(state, this, 0, size, numComponents, bytes, wrapOf(wrapS), wrapOf(wrapT),
                                  modelOf(model, pimpl->warnedModel), blendColor.getValue());
  // Pixels alone decide here; the texture quality that GLRender also looks at plays no part.
  SoMultiTextureEnabledElement::set(state, this, 0, bytes != nullptr);
  // Later texture nodes see the flag and return at their first test, so this node's image stays in
  // force for them.
  if (isOverride()) SoTextureOverrideElement::setImageOverride(state, TRUE);
}

void
SoTexture2::GLRender(SoGLRenderAction * action)
{
  SoState * state = action->getState();
  if (SoTextureOverrideElement::getImageOverride(state)) return;

  SbVec2s size;
  int numComponents = 0;
  const unsigned char * bytes = image.getValue(size, numComponents);
  // A node with both pixels and a file name draws its pixels, so there is nothing to warn about.
  if (!bytes) warnUndecodedFile(filename, pimpl->warnedFilename);

  ImageKey key;
  key.bytes = bytes;
  key.size = size;
  key.numComponents = numComponents;
  // Read on each render rather than relying on notification, which may be off while the pixels
  // change.
  key.editCounter = image.getEditCounter();
  key.wrapS = wrapOf(wrapS);
  key.wrapT = wrapOf(wrapT);
  // Created at the first render, so nodes that are only picked or searched never hold a GL image.
  if (!pimpl->glImage) pimpl->glImage = new SoGLImage;
  if (!(key == pimpl->key)) {
    // The casts carry the element's wrap numbers over to SoGLImage, so both enums must number
    // REPEAT and CLAMP alike.
    pimpl->glImage->setData(bytes, size, numComponents, static_cast<SoGLImage::Wrap>(key.wrapS),
                            static_cast<SoGLImage::Wrap>(key.wrapT), SoTextureQualityElement::get(state));
    pimpl->key = key;
  }

  // Quality 0 switches texturing off.
  const SbBool textured = bytes && SoTextureQualityElement::get(state) > 0.0f;
  // With no pixels or quality 0 the element gets a null image and the unit is disabled below. The
  // two must change together, or shapes would texture with no image.
  SoGLMultiTextureImageElement::set(state, this, 0, textured ? pimpl->glImage : nullptr, modelOf(model, pimpl->warnedModel),
                                    blendColor.getValue());
  SoGLMultiTextureEnabledElement::set(state, this, 0, textured);
  if (isOverride()) SoTextureOverrideElement::setImageOverride(state, TRUE);
}

void
SoTexture2::callback(SoCallbackAction * action)
{
  // Takes the plain route, so no GL image is made outside rendering.
  doAction(action);
}

void
SoTexture2::pick(SoPickAction * action)
{
  doAction(action);
}
