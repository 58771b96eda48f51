/*
 * Declares a property node with one enum field, whose value doAction passes to the transparency
 * type element during render, callback, pick and primitive count traversals.
 */
#ifndef VEXA_SOTRANSPARENCYTYPE_H
#define VEXA_SOTRANSPARENCYTYPE_H

#include <Inventor/fields/SoSFEnum.h>
#include <Inventor/nodes/SoSubNode.h>

// How the transparent shapes that follow are drawn, in place of the render action's own type.
class VEXA_DLL_API SoTransparencyType : public SoNode {
  typedef SoNode inherited;
  SO_NODE_HEADER(SoTransparencyType);

public:
  // doAction casts these numbers straight to the element's enum, so both lists must agree, and its
  // range test relies on the first and last entries.
  enum Type {
    SCREEN_DOOR = 0,
    ADD = 1,
    DELAYED_ADD = 2,
    SORTED_OBJECT_ADD = 3,
    BLEND = 4,
    DELAYED_BLEND = 5,
    SORTED_OBJECT_BLEND = 6
  };

  SoSFEnum value;

  static void initClass();
  SoTransparencyType();

  void doAction(SoAction * action) override;
  void GLRender(SoGLRenderAction * action) override;
  void callback(SoCallbackAction * action) override;
  void pick(SoPickAction * action) override;
  void getPrimitiveCount(SoGetPrimitiveCountAction * action) override;

protected:
  ~SoTransparencyType() override;
};

#endif
