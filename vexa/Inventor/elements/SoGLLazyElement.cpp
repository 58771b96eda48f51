/*
 * Sends material and drawing state to GL only where it differs from what GL was last given. The
 * base class holds the wanted components, while the record gl holds the sent ones, with valid bits
 * telling which are known. send() runs one function per masked component, and these check the
 * record before calling GL. push() copies the record up and pop() copies it back down, so the top
 * element describes GL at any depth. Code that changes GL directly must call reset(), or later
 * sends may be skipped.
 */
#include <Inventor/elements/SoGLLazyElement.h>

#include <Inventor/misc/SoState.h>

#include <GL/gl.h>

#include <algorithm>

SO_ELEMENT_SOURCE(SoGLLazyElement)

namespace {

void
materialColor(GLenum pname, const SbColor & color)
{
  // GL takes a lit vertex's alpha from the diffuse material, so the fixed 1 here does not affect
  // transparency.
  const GLfloat rgba[4] = {color[0], color[1], color[2], 1.0f};
  glMaterialfv(GL_FRONT_AND_BACK, pname, rgba);
}

void
enableIf(GLenum capability, SbBool on)
{
  if (on)
    glEnable(capability);
  else
    glDisable(capability);
}

} // namespace

void
SoGLLazyElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoGLLazyElement, SoLazyElement);
}

void
SoGLLazyElement::init(SoState * state)
{
  inherited::init(state);
  // GL's state is unknown until the first send.
  gl = GLRecord();
}

void
SoGLLazyElement::push(SoState * state)
{
  inherited::push(state);
  gl = static_cast<const SoGLLazyElement *>(getNextInStack())->gl;
}

void
SoGLLazyElement::pop(SoState *, const SoElement * prevTopElement)
{
  // GL still holds what the deeper element sent, so its record is taken over. With the older
  // record kept here, the next send could skip a component that the popped depth had changed.
  gl = static_cast<const SoGLLazyElement *>(prevTopElement)->gl;
}

SoGLLazyElement *
SoGLLazyElement::getInstance(const SoState * state)
{
  SoLazyElement * element = SoLazyElement::getInstance(const_cast<SoState *>(state));
  if (!element || !element->getTypeId().isDerivedFrom(classTypeId)) return nullptr;
  return static_cast<SoGLLazyElement *>(element);
}

void
SoGLLazyElement::send(const SoState *, uint32_t mask) const
{
  if (mask & LIGHT_MODEL_MASK) sendLightModel();
  // Has to come before diffuse: a colour material change clears the diffuse record, so a diffuse
  // bit in the same mask then sends the colour again.
  if (mask & COLOR_MATERIAL_MASK) sendColorMaterial();
  if (mask & (DIFFUSE_MASK | TRANSPARENCY_MASK)) sendDiffuse();
  if (mask & AMBIENT_MASK) sendAmbient();
  if (mask & EMISSIVE_MASK) sendEmissive();
  if (mask & SPECULAR_MASK) sendSpecular();
  if (mask & SHININESS_MASK) sendShininess();
  if (mask & BLENDING_MASK) sendBlending();
  if (mask & VERTEXORDERING_MASK) sendVertexOrdering();
  if (mask & TWOSIDE_MASK) sendTwoside();
  if (mask & CULLING_MASK) sendCulling();
  if (mask & SHADE_MODEL_MASK) sendShadeModel();
  if (mask & GLIMAGE_MASK) sendGLImage();
}

void
SoGLLazyElement::reset(const SoState *, uint32_t mask) const
{
  // Diffuse colour and transparency travel together in glColor.
  if (mask & (DIFFUSE_MASK | TRANSPARENCY_MASK)) mask |= DIFFUSE_MASK | TRANSPARENCY_MASK;
  // The recorded values stay but no longer count, so the next send goes out even when the value is
  // unchanged.
  gl.valid &= ~mask;
}

void
SoGLLazyElement::sendDiffuseByIndex(int index) const
{
  const int last = getNumPacked() - 1;
  // With three colours, index 7 becomes 2 and -1 becomes 0; packed must hold at least one colour.
  // Nothing is compared, but the colour is recorded, so a later sendDiffuse() knows to restore the
  // first one.
  sendPackedDiffuse((*packed)[std::max(0, std::min(index, last))]);
}

void
SoGLLazyElement::sendAllMaterial(SoState * state)
{
  const SoGLLazyElement * element = getInstance(state);
  if (element) element->send(state, ALL_MASK);
}

void
SoGLLazyElement::sendOnlyDiffuseColor(SoState * state)
{
  const SoGLLazyElement * element = getInstance(state);
  if (element) element->send(state, DIFFUSE_MASK);
}

// A FALSE answer has already set the valid bit, so the caller must go on to store the value and
// bring GL in line; returning early would leave a record that GL does not match.
SbBool
SoGLLazyElement::isCurrent(uint32_t bit, SbBool same) const
{
  if ((gl.valid & bit) && same) return TRUE;
  gl.valid |= bit;
  return FALSE;
}

// -- one function per component --------------------------------------------

void
SoGLLazyElement::sendLightModel() const
{
  if (isCurrent(LIGHT_MODEL_MASK, gl.lightModel == lightModel)) return;
  gl.lightModel = lightModel;
  // Any model but PHONG turns lighting off, and GL then draws with the glColor that
  // sendPackedDiffuse() sends.
  enableIf(GL_LIGHTING, lightModel == PHONG);
}

void
SoGLLazyElement::sendColorMaterial() const
{
  if (isCurrent(COLOR_MATERIAL_MASK, gl.colorMaterial == colorMaterial)) return;
  gl.colorMaterial = colorMaterial;
  // The mode goes before the enable: GL starts out tracking both ambient and diffuse, so enabling
  // first would let the current colour overwrite the ambient material too.
  if (colorMaterial) glColorMaterial(GL_FRONT_AND_BACK, GL_DIFFUSE);
  enableIf(GL_COLOR_MATERIAL, colorMaterial);
  // Switching colour material changes what glColor feeds.
  gl.valid &= ~(DIFFUSE_MASK | TRANSPARENCY_MASK);
}

void
SoGLLazyElement::sendDiffuse() const
{
  const uint32_t first = (*packed)[0];
  // Testing the diffuse bit alone is enough, because it is set and cleared together with the
  // transparency bit. sendPackedDiffuse() does the recording, so isCurrent() is not needed.
  if ((gl.valid & DIFFUSE_MASK) && gl.diffuse == first) return;
  sendPackedDiffuse(first);
}

void
SoGLLazyElement::sendPackedDiffuse(uint32_t rgba) const
{
  // Red sits in the top byte and alpha in the lowest: 0xFF800040 gives 255, 128, 0 and alpha 64.
  const GLubyte r = GLubyte(rgba >> 24), g = GLubyte(rgba >> 16), b = GLubyte(rgba >> 8), a = GLubyte(rgba);
  glColor4ub(r, g, b, a);
  // Without colour material the lit colour comes from the material itself.
  if (!colorMaterial) {
    const GLfloat color[4] = {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, color);
  }
  gl.diffuse = rgba;
  gl.valid |= DIFFUSE_MASK | TRANSPARENCY_MASK;
}

void
SoGLLazyElement::sendAmbient() const
{
  if (isCurrent(AMBIENT_MASK, gl.ambient == ambient)) return;
  gl.ambient = ambient;
  materialColor(GL_AMBIENT, ambient);
}

void
SoGLLazyElement::sendEmissive() const
{
  if (isCurrent(EMISSIVE_MASK, gl.emissive == emissive)) return;
  gl.emissive = emissive;
  materialColor(GL_EMISSION, emissive);
}

void
SoGLLazyElement::sendSpecular() const
{
  if (isCurrent(SPECULAR_MASK, gl.specular == specular)) return;
  gl.specular = specular;
  materialColor(GL_SPECULAR, specular);
}

void
SoGLLazyElement::sendShininess() const
{
  if (isCurrent(SHININESS_MASK, gl.shininess == shininess)) return;
  // The record keeps the unclamped value: 1.5 is sent as 128 but compares equal to 1.5 next time.
  gl.shininess = shininess;
  // GL takes 0..128; a value out of 0..1 from a file would raise a GL error.
  glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, std::max(0.0f, std::min(shininess, 1.0f)) * 128.0f);
}

void
SoGLLazyElement::sendBlending() const
{
  // While blending is off the factors do not matter, so a change in them alone sends nothing.
  const SbBool same = gl.blending == blending &&
                      (!blending || (gl.blendSFactor == blendSFactor && gl.blendDFactor == blendDFactor));
  if (isCurrent(BLENDING_MASK, same)) return;
  gl.blending = blending;
  // With blending off the factors are recorded without reaching GL. That does no harm, as turning
  // blending on makes gl.blending differ and so runs glBlendFunc.
  gl.blendSFactor = blendSFactor;
  gl.blendDFactor = blendDFactor;
  if (blending) glBlendFunc(GLenum(blendSFactor), GLenum(blendDFactor));
  enableIf(GL_BLEND, blending);
}

void
SoGLLazyElement::sendVertexOrdering() const
{
  if (isCurrent(VERTEXORDERING_MASK, gl.vertexOrdering == vertexOrdering)) return;
  gl.vertexOrdering = vertexOrdering;
  // Any value but CW counts as counterclockwise. This also settles which faces are the back ones
  // that sendCulling() drops.
  glFrontFace(vertexOrdering == CW ? GL_CW : GL_CCW);
}

void
SoGLLazyElement::sendTwoside() const
{
  if (isCurrent(TWOSIDE_MASK, gl.twoSide == twoSide)) return;
  gl.twoSide = twoSide;
  glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, twoSide ? GL_TRUE : GL_FALSE);
}

void
SoGLLazyElement::sendCulling() const
{
  if (isCurrent(CULLING_MASK, gl.culling == culling)) return;
  gl.culling = culling;
  if (culling) glCullFace(GL_BACK);
  enableIf(GL_CULL_FACE, culling);
}

void
SoGLLazyElement::sendShadeModel() const
{
  if (isCurrent(SHADE_MODEL_MASK, gl.flatShading == flatShading)) return;
  gl.flatShading = flatShading;
  glShadeModel(flatShading ? GL_FLAT : GL_SMOOTH);
}

void
SoGLLazyElement::sendGLImage() const
{
  // Binding belongs to the texture image element; the record only follows
  // the id so that a send after a pop knows whether it changed.
  if (isCurrent(GLIMAGE_MASK, gl.glImageId == glImageId)) return;
  gl.glImageId = glImageId;
}
