/*
 * Wraps the GL and traversal state needed to draw with the current texture font. The constructor
 * takes the font from the element, pushes the state and sets the font's atlas as the texture of
 * unit 0; the destructor's pop undoes this. Between them, begin, renderString and end may be
 * repeated for as many runs as needed, with the lighting and culling state sent at the first
 * begin. The metric calls pass straight through to the font and need no begin.
 */
#include <lorvex/nodes/LxTextureFontBundle.h>

#include <Inventor/SbColor.h>
#include <Inventor/SoPath.h>
#include <Inventor/actions/SoAction.h>
#include <Inventor/elements/SoGLLazyElement.h>
#include <Inventor/elements/SoGLMultiTextureCoordinateElement.h>
#include <Inventor/elements/SoGLMultiTextureImageElement.h>
#include <Inventor/elements/SoLightModelElement.h>
#include <Inventor/elements/SoMultiTextureEnabledElement.h>
#include <Inventor/elements/SoTextureQualityElement.h>
#include <Inventor/misc/SoState.h>

#include <GL/gl.h>

#include <cassert>

namespace {

// Low enough that the atlas is sampled nearest, so glyph pixels stay sharp.
const float textureQuality = 0.3f;

// Gives NULL when there is neither a node nor a current path.
SoNode *
nodeOrPathTail(SoAction * action, SoNode * node)
{
  if (node) return node;
  const SoPath * path = action->getCurPath();
  return path ? path->getTail() : nullptr;
}

} // namespace

LxTextureFontBundle::LxTextureFontBundle(SoAction * action, SoNode * givennode)
    : state(action->getState()), node(nodeOrPathTail(action, givennode)), begun(false),
      font(LxTextureFontElement::get(state))
{
  assert(font && "LxTextureFont::initClass() has not run");
  // Comes before the element settings, so that they belong to the level the destructor pops.
  state->push();
  SoTextureQualityElement::set(state, node, textureQuality);
  // MODULATE multiplies the texels by the current colour, which is how the material sent by the
  // caller colours the text.
  SoGLMultiTextureImageElement::set(state, node, 0, font->getGLImage(), SoGLMultiTextureImageElement::MODULATE,
                                    SbColor(1.0f, 1.0f, 1.0f));
  SoMultiTextureEnabledElement::set(state, node, 0, TRUE);
}

LxTextureFontBundle::~LxTextureFontBundle()
{
  // Matches the single push in the constructor, so the bundle must go out of scope before any
  // state level that encloses it is popped.
  state->pop();
}

void
LxTextureFontBundle::begin() const
{
  // Has to happen before glBegin, since GL allows no such state changes inside a run of quads.
  if (!begun) sendDrawingState();
  glBegin(GL_QUADS);
}

// The font draws its quads clockwise on screen, so culling is switched off
// with the vertex ordering: solid shape hints before the text must not
// cull it.
void
LxTextureFontBundle::sendDrawingState() const
{
  SoLazyElement::setVertexOrdering(state, SoLazyElement::CCW);
  SoLazyElement::setBackfaceCulling(state, FALSE);
  // Turns off generated texture coordinates, which would override those the font gives with
  // glTexCoord2f.
  SoGLMultiTextureCoordinateElement::setTexGen(state, node, 0, nullptr, nullptr);
  SoLightModelElement::set(state, SoLightModelElement::BASE_COLOR);
  // The lazy element can hold settings back, so the ones changed above are forced out to GL here.
  SoGLLazyElement * lazy = SoGLLazyElement::getInstance(state);
  if (lazy)
    lazy->send(state, SoLazyElement::LIGHT_MODEL_MASK | SoLazyElement::VERTEXORDERING_MASK |
                          SoLazyElement::CULLING_MASK);
  begun = true;
}

void
LxTextureFontBundle::renderString(const SbString & string, const SbVec3f & pos) const
{
  // FALSE because begin() has already opened the quads, and glBegin calls can't nest.
  font->renderString(string, pos, false);
}

void
LxTextureFontBundle::end() const
{
  glEnd();
}

int
LxTextureFontBundle::getAscent() const
{
  return font->getAscent();
}

int
LxTextureFontBundle::getDescent() const
{
  return font->getDescent();
}

int
LxTextureFontBundle::getLeading() const
{
  return font->getLeading();
}

int
LxTextureFontBundle::height() const
{
  return font->height();
}

int
LxTextureFontBundle::stringWidth(const SbString & string) const
{
  return font->stringWidth(string);
}
