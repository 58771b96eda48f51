/*
 * During GL rendering the node hands its fields to GLDepthBufferElement, which talks to GL and
 * restores the outer pair on pop. Only the depth clear is issued directly here, and no pop undoes
 * it.
 */
#include <lorvex/nodes/LxDepthBuffer.h>

#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/misc/SoPropertyValue.h>

#include <GL/gl.h>

SO_NODE_SOURCE(LxDepthBuffer)

void
LxDepthBuffer::initClass()
{
  // The element needs its type and stack index before SO_ENABLE can refer to it.
  GLDepthBufferElement::initClass();
  SO_NODE_INIT_CLASS(LxDepthBuffer, SoNode, "Node");
  SO_ENABLE(SoGLRenderAction, GLDepthBufferElement);
}

LxDepthBuffer::LxDepthBuffer()
{
  SO_NODE_CONSTRUCTOR(LxDepthBuffer);
  // A node left at its defaults switches the comparison from the traversal's initial LEQUAL to
  // LESS.
  SO_NODE_ADD_FIELD(func, (LESS));
  SO_NODE_ADD_FIELD(enable, (TRUE));
  SO_NODE_ADD_FIELD(clearNow, (FALSE));

  // These names let files spell the value of func as a word.
  SO_NODE_DEFINE_ENUM_VALUE(Func, NEVER);
  SO_NODE_DEFINE_ENUM_VALUE(Func, ALWAYS);
  SO_NODE_DEFINE_ENUM_VALUE(Func, LESS);
  SO_NODE_DEFINE_ENUM_VALUE(Func, LEQUAL);
  SO_NODE_DEFINE_ENUM_VALUE(Func, EQUAL);
  SO_NODE_DEFINE_ENUM_VALUE(Func, GEQUAL);
  SO_NODE_DEFINE_ENUM_VALUE(Func, GREATER);
  SO_NODE_DEFINE_ENUM_VALUE(Func, NOTEQUAL);
  SO_NODE_SET_SF_ENUM_TYPE(func, Func);
}

LxDepthBuffer::~LxDepthBuffer() = default;

void
LxDepthBuffer::GLRender(SoGLRenderAction * action)
{
  SoState * state = action->getState();
  GLDepthBufferElement::set(state, functionToSet(state), enable.getValue());
  if (clearNow.getValue()) glClear(GL_DEPTH_BUFFER_BIT);
}

// A file may hold any integer for "func": a value that names no comparison
// keeps the current one, while "enable" still applies.
GLDepthBufferElement::Func
LxDepthBuffer::functionToSet(SoState * state) const
{
  // The cast holds because each Func value is defined from the element's own enumerator.
  if (SoPropertyValue::isInRange(func, NEVER, NOTEQUAL, "LxDepthBuffer::GLRender", "func", "depth function"))
    return static_cast<GLDepthBufferElement::Func>(func.getValue());
  // With func at 12 inside a LEQUAL scope, LEQUAL is returned and set again.
  GLDepthBufferElement::Func current;
  SbBool on;
  GLDepthBufferElement::get(state, current, on);
  return current;
}
