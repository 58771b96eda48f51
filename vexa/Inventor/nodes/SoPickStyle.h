/*
 * Declares a property node with a single enumerated field, which the callback and pick actions
 * carry into the state through doAction.
 */
#ifndef VEXA_SOPICKSTYLE_H
#define VEXA_SOPICKSTYLE_H

#include <Inventor/fields/SoSFEnum.h>
#include <Inventor/nodes/SoSubNode.h>

// Says how the shapes that follow take part in picking.
class VEXA_DLL_API SoPickStyle : public SoNode {
  typedef SoNode inherited;
  SO_NODE_HEADER(SoPickStyle);

public:
  // doAction casts these numbers to SoPickStyleElement::Style, so the two must agree, and SHAPE
  // and UNPICKABLE must stay the ends of the range.
  enum Style { SHAPE = 0, BOUNDING_BOX = 1, UNPICKABLE = 2 };

  SoSFEnum style;

  static void initClass();
  SoPickStyle();

  void doAction(SoAction * action) override;
  void callback(SoCallbackAction * action) override;
  void pick(SoPickAction * action) override;

protected:
  ~SoPickStyle() override;
};

#endif
