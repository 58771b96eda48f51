#ifndef LORVEX_LXDEPTHBUFFER_H
#define LORVEX_LXDEPTHBUFFER_H

#include <Inventor/fields/SoSFBool.h>
#include <Inventor/fields/SoSFEnum.h>
#include <Inventor/nodes/SoSubNode.h>
#include <lorvex/LorvexBasic.h>
#include <lorvex/elements/GLDepthBufferElement.h>

// Sets depth testing and its comparison for the nodes that follow it in GL
// rendering, until the enclosing separator restores the outer state; can
// also clear the depth buffer, so that what follows draws over what came
// before. Other actions pass it by.
class LORVEX_DLL_API LxDepthBuffer : public SoNode {
  typedef SoNode inherited;
  SO_NODE_HEADER(LxDepthBuffer);

public:
  enum Func {
    NEVER = GLDepthBufferElement::NEVER,
    ALWAYS = GLDepthBufferElement::ALWAYS,
    LESS = GLDepthBufferElement::LESS,
    LEQUAL = GLDepthBufferElement::LEQUAL,
    EQUAL = GLDepthBufferElement::EQUAL,
    GEQUAL = GLDepthBufferElement::GEQUAL,
    GREATER = GLDepthBufferElement::GREATER,
    NOTEQUAL = GLDepthBufferElement::NOTEQUAL
  };

  SoSFEnum func;
  SoSFBool enable;
  // Clears the depth buffer at every GL render traversal while TRUE.
  SoSFBool clearNow;

  // Registers GLDepthBufferElement too, and enables it in GL rendering.
  static void initClass();
  LxDepthBuffer();

  void GLRender(SoGLRenderAction * action) override;

protected:
  ~LxDepthBuffer() override;

private:
  GLDepthBufferElement::Func functionToSet(SoState * state) const;
};

#endif
