/*
 * Keeps GL's textures, texture environment and alpha test in step with the image of each unit. set
 * stores the image's description and pointer, binds the unit, then updates the alpha test and the
 * shape style from all units together. pop compares the popped element with the restored one and
 * binds only units that differ. When the state holds the plain element, set passes the pixels to
 * the base class instead.
 */
#include <Inventor/elements/SoGLMultiTextureImageElement.h>

#include <Inventor/elements/SoShapeStyleElement.h>
#include <Inventor/misc/SoGLImage.h>

#include <GL/gl.h>

SO_ELEMENT_SOURCE(SoGLMultiTextureImageElement)

void
SoGLMultiTextureImageElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoGLMultiTextureImageElement, SoMultiTextureImageElement);
}

void
SoGLMultiTextureImageElement::init(SoState * state)
{
  inherited::init(state);
  // The array has no initializer, and the later comparisons and binds read every entry.
  for (SoGLImage *& image : images) image = nullptr;
  enabledAlphaTest = FALSE;
}

void
SoGLMultiTextureImageElement::push(SoState * state)
{
  inherited::push(state);
  const SoGLMultiTextureImageElement * below = static_cast<const SoGLMultiTextureImageElement *>(getNextInStack());
  // Inherits the images already bound, so that a pop finds untouched units equal and skips them.
  for (int unit = 0; unit < SoTextureUnits::MAX_UNITS; ++unit) images[unit] = below->images[unit];
  // What the element below changed is its own to undo.
  enabledAlphaTest = FALSE;
}

void
SoGLMultiTextureImageElement::pop(SoState * state, const SoElement * prevTopElement)
{
  inherited::pop(state, prevTopElement);
  const SoGLMultiTextureImageElement * popped = static_cast<const SoGLMultiTextureImageElement *>(prevTopElement);
  // If an outer level turned the test on, an inner transparent image finds it enabled and leaves
  // its own flag FALSE; popping the inner level then keeps the test on for the outer one.
  if (popped->enabledAlphaTest) {
    glAlphaFunc(static_cast<GLenum>(popped->savedAlphaFunc), popped->savedAlphaRef);
    glDisable(GL_ALPHA_TEST);
  }
  for (int unit = 0; unit < SoTextureUnits::MAX_UNITS; ++unit) {
    const UnitData & was = popped->getUnitData(unit);
    const UnitData & now = getUnitData(unit);
    // Model and blend color are part of the unit's GL texture environment, so a difference in
    // either calls for a new send even with the same image.
    if (popped->images[unit] != images[unit] || was.model != now.model || was.blendColor != now.blendColor)
      bindUnit(state, unit);
  }
}

void
SoGLMultiTextureImageElement::set(SoState * state, SoNode * node, const int unit, SoGLImage * image,
                                  const Model model, const SbColor & blendColor)
{
  const SoElement * current = getInstance(state);
  if (current && !current->getTypeId().isDerivedFrom(getClassTypeId())) {
    // Outside GL rendering the state holds the plain element: keep the
    // image's pixels there.
    setPlain(state, node, unit, image, model, blendColor);
    return;
  }
  SoGLMultiTextureImageElement * element = static_cast<SoGLMultiTextureImageElement *>(
      getWritable(state, node, unit, "SoGLMultiTextureImageElement::set"));
  if (!element) return;
  UnitData & data = element->getUnitData(unit);
  // The pixel fields are taken only from an image that has pixels. Model and blend color below are
  // stored in either case, since bindUnit sends them even without an image.
  if (image && image->getImage()) {
    data.size = image->getSize();
    data.numComponents = image->getNumComponents();
    data.bytes = image->getImage();
    data.wrapS = image->getWrapS() == SoGLImage::CLAMP ? CLAMP : REPEAT;
    data.wrapT = image->getWrapT() == SoGLImage::CLAMP ? CLAMP : REPEAT;
  }
  data.model = model;
  data.blendColor = blendColor;
  // A plain pointer that takes no reference: the image must live as long as it is on the stack,
  // because pop and rebind bind it again. It must be stored before the three calls below, which
  // read it.
  element->images[unit] = image;
  element->bindUnit(state, unit);
  element->updateAlphaTest();
  // Covers all units: an opaque image set on unit 0 still leaves the state transparent while unit
  // 1 has a transparent one.
  updateShapeStyleTransparency(state, element->hasTransparentImage());
}

void
SoGLMultiTextureImageElement::setPlain(SoState * state, SoNode * node, const int unit, SoGLImage * image,
                                       const Model model, const SbColor & blendColor)
{
  // A NULL image is passed on as size 0 by 0, no components, no bytes and REPEAT wrapping.
  SbVec2s size(0, 0);
  int numComponents = 0;
  Wrap wrapS = REPEAT, wrapT = REPEAT;
  if (image) {
    size = image->getSize();
    numComponents = image->getNumComponents();
    wrapS = image->getWrapS() == SoGLImage::CLAMP ? CLAMP : REPEAT;
    wrapT = image->getWrapT() == SoGLImage::CLAMP ? CLAMP : REPEAT;
  }
  inherited::set(state, node, unit, size, numComponents, image ? image->getImage() : nullptr, wrapS, wrapT, model,
                 blendColor);
}

SoGLImage *
SoGLMultiTextureImageElement::get(SoState * state, const int unit)
{
  // An index outside 0 to MAX_UNITS - 1 gives NULL instead of reading past the array.
  if (unit < 0 || unit >= SoTextureUnits::MAX_UNITS) return nullptr;
  const SoElement * element = getInstance(state);
  if (!element || !element->getTypeId().isDerivedFrom(getClassTypeId())) return nullptr;
  return static_cast<const SoGLMultiTextureImageElement *>(element)->images[unit];
}

void
SoGLMultiTextureImageElement::rebind(SoState * state)
{
  const SoElement * element = getInstance(state);
  if (!element || !element->getTypeId().isDerivedFrom(getClassTypeId())) return;
  const SoGLMultiTextureImageElement * glElement = static_cast<const SoGLMultiTextureImageElement *>(element);
  // Units without an image are skipped, so whatever is bound there stays.
  for (int unit = 0; unit < SoTextureUnits::MAX_UNITS; ++unit)
    if (glElement->images[unit]) glElement->bindUnit(state, unit);
}

void
SoGLMultiTextureImageElement::updateShapeStyleTransparency(SoState * state, SbBool transparent)
{
  SoShapeStyleElement::setTransparentTexture(state, transparent);
}

void
SoGLMultiTextureImageElement::bindUnit(SoState * state, const int unit) const
{
  if (!SoTextureUnits::selectGL(unit)) return;
  if (images[unit]) {
    // The image binds to the active unit, hence the selection before it; the environment calls
    // below rely on the same selection.
    images[unit]->bind(state);
  } else {
    glBindTexture(GL_TEXTURE_2D, 0);
  }
  const UnitData & data = getUnitData(unit);
  // The model goes to GL unconverted, so Model's values have to equal GL's environment mode
  // constants.
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, data.model);
  const float color[4] = {data.blendColor[0], data.blendColor[1], data.blendColor[2], 1.0f};
  glTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, color);
  SoTextureUnits::restoreGL();
}

SbBool
SoGLMultiTextureImageElement::hasTransparentImage() const
{
  for (const SoGLImage * image : images)
    if (image && image->hasTransparency()) return TRUE;
  return FALSE;
}

void
SoGLMultiTextureImageElement::updateAlphaTest()
{
  const SbBool wanted = hasTransparentImage();
  // The test is taken over only if it is off in GL; one that is already on keeps its function,
  // whoever enabled it.
  if (wanted && !enabledAlphaTest && !glIsEnabled(GL_ALPHA_TEST)) {
    GLint func = GL_ALWAYS;
    GLfloat ref = 0.0f;
    // Read before glAlphaFunc below replaces them; pop or the branch below puts them back.
    glGetIntegerv(GL_ALPHA_TEST_FUNC, &func);
    glGetFloatv(GL_ALPHA_TEST_REF, &ref);
    savedAlphaFunc = func;
    savedAlphaRef = ref;
    glEnable(GL_ALPHA_TEST);
    // Drops fragments with alpha 0 only; one with alpha 0.01 still passes and can be blended.
    glAlphaFunc(GL_GREATER, 0.0f);
    enabledAlphaTest = TRUE;
  } else if (!wanted && enabledAlphaTest) {
    // The last transparent image has gone at this level. Clearing the flag keeps pop from undoing
    // the test a second time.
    glAlphaFunc(static_cast<GLenum>(savedAlphaFunc), savedAlphaRef);
    glDisable(GL_ALPHA_TEST);
    enabledAlphaTest = FALSE;
  }
}
