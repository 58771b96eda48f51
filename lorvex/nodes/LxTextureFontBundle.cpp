/*
 * Wraps one pushed state level around text drawing: the constructor pushes and sets the font
 * texture, the first begin() sends the remaining state to GL, and the destructor pops. Bundles on
 * one state therefore have to end in reverse order of creation, and the metric calls read the font
 * fetched at construction.
 */
#include <lorvex/nodes/LxTextureFontBundle.h>

#include <lorvex/misc/screenText.h>

#include <Inventor/SoPath.h>
#include <Inventor/actions/SoAction.h>
#include <Inventor/elements/SoGLLazyElement.h>
#include <Inventor/misc/SoState.h>

#include <GL/gl.h>

#include <cassert>

namespace {

SoNode *
nodeOrPathTail(SoAction * action, SoNode * node)
{
  if (node) return node;
  const SoPath * path = action->getCurPath();
  return path ? path->getTail() : nullptr;
}

} // namespace

// The font is looked up through state, so state has to stay declared before font in the class.
// Pushing before the texture is set keeps that change from reaching later nodes.
LxTextureFontBundle::LxTextureFontBundle(SoAction * action, SoNode * givennode)
    : state(action->getState()), node(nodeOrPathTail(action, givennode)), begun(false),
      font(LxTextureFontElement::get(state))
{
  assert(font && "LxTextureFont::initClass() has not run");
  state->push();
  screenText::setFontTexture(state, node, font);
}

LxTextureFontBundle::~LxTextureFontBundle()
{
  state->pop();
}

void
LxTextureFontBundle::begin() const
{
  // State has to reach GL before glBegin(), which allows no such changes until glEnd().
  if (!begun) sendDrawingState();
  glBegin(GL_QUADS);
}

void
LxTextureFontBundle::sendDrawingState() const
{
  screenText::setQuadState(state, node);
  SoGLLazyElement * lazy = SoGLLazyElement::getInstance(state);
  if (lazy)
    lazy->send(state, SoLazyElement::LIGHT_MODEL_MASK | SoLazyElement::VERTEXORDERING_MASK |
                          SoLazyElement::CULLING_MASK);
  begun = true;
}

void
LxTextureFontBundle::renderString(const SbString & string, const SbVec3f & pos) const
{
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
