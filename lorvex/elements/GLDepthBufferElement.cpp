/*
 * Keeps the depth test switch and comparison as a pair on the traversal state's stack and mirrors
 * the top pair into GL. A change through set() goes out at once, a push copies the pair without
 * touching GL, and a pop sends the outer pair if it differs. All of this relies on the top element
 * describing what GL holds, so depth calls made elsewhere would make the skipped updates wrong.
 */
#include <lorvex/elements/GLDepthBufferElement.h>

#include <GL/gl.h>

SO_ELEMENT_SOURCE(GLDepthBufferElement)

void
GLDepthBufferElement::initClass()
{
  SO_ELEMENT_INIT_CLASS(GLDepthBufferElement, SoElement);
}

void
GLDepthBufferElement::set(SoState * state, const Func func, const SbBool enable)
{
  // Asking for a writable element may push a new one for the current depth. push() has then copied
  // the outer pair, so the test below compares with what is in force.
  GLDepthBufferElement * element = static_cast<GLDepthBufferElement *>(getElement(state, classStackIndex));
  if (!element) return;
  // Any nonzero value becomes TRUE, so that equal settings also compare equal.
  const SbBool on = enable ? TRUE : FALSE;
  if (element->function == func && element->enable == on) return;
  element->enable = on;
  element->function = func;
  element->updategl();
}

void
GLDepthBufferElement::get(SoState * state, Func & func, SbBool & enable)
{
  const GLDepthBufferElement * element =
      static_cast<const GLDepthBufferElement *>(getConstElement(state, classStackIndex));
  // The fallback is the same pair that init() starts with.
  func = element ? element->function : LEQUAL;
  enable = element ? element->enable : TRUE;
}

void
GLDepthBufferElement::init(SoState * state)
{
  inherited::init(state);
  enable = TRUE;
  function = LEQUAL;
  // Sent without a comparison, because what GL holds at the start of a traversal is unknown.
  updategl();
}

void
GLDepthBufferElement::push(SoState * state)
{
  inherited::push(state);
  const GLDepthBufferElement * below = static_cast<const GLDepthBufferElement *>(getNextInStack());
  enable = below->enable;
  function = below->function;
  // Whether the later pop sends anything depends on the outer pair, so an open cache has to record
  // that pair as a dependency.
  below->capture(state);
}

// GL still holds the popped element's pair; it is sent again only when the
// outer one differs.
void
GLDepthBufferElement::pop(SoState * state, const SoElement * prevTopElement)
{
  inherited::pop(state, prevTopElement);
  const GLDepthBufferElement * popped = static_cast<const GLDepthBufferElement *>(prevTopElement);
  if (popped->enable != enable || popped->function != function) updategl();
}

SbBool
GLDepthBufferElement::matches(const SoElement * element) const
{
  if (!inherited::matches(element)) return FALSE;
  const GLDepthBufferElement * other = static_cast<const GLDepthBufferElement *>(element);
  // Both halves count, even with testing off: a cache built under LESS isn't reused under LEQUAL.
  return other->function == function && other->enable == enable;
}

SoElement *
GLDepthBufferElement::copyMatchInfo() const
{
  GLDepthBufferElement * copy = static_cast<GLDepthBufferElement *>(inherited::copyMatchInfo());
  if (!copy) return nullptr;
  copy->enable = enable;
  copy->function = function;
  return copy;
}

// With depth testing off the comparison is not sent, so GL keeps the one it
// had.
void
GLDepthBufferElement::updategl() const
{
  // Indexed by Func, so the order must follow that enum: LEQUAL is 3 and picks GL_LEQUAL.
  static const GLenum COMPARISONS[] = {GL_NEVER,  GL_ALWAYS, GL_LESS,    GL_LEQUAL,
                                       GL_EQUAL,  GL_GEQUAL, GL_GREATER, GL_NOTEQUAL};
  if (!enable) {
    glDisable(GL_DEPTH_TEST);
    return;
  }
  glEnable(GL_DEPTH_TEST);
  // A value outside the table leaves GL's comparison as it was.
  const int index = static_cast<int>(function);
  if (index >= 0 && index < static_cast<int>(sizeof(COMPARISONS) / sizeof(COMPARISONS[0])))
    glDepthFunc(COMPARISONS[index]);
}
