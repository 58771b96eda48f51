#ifndef VEXA_SOANNOTATION_H
#define VEXA_SOANNOTATION_H

#include <Inventor/nodes/SoSeparator.h>

// A separator drawn on top of everything else: in the main pass of a GL
// render it only hands its path to the action as a delayed path; when the
// action draws the delayed paths it draws its children with the depth test
// off. Other actions treat it as a separator.
class VEXA_DLL_API SoAnnotation : public SoSeparator {
  typedef SoSeparator inherited;
  SO_NODE_HEADER(SoAnnotation);

public:
  static void initClass();
  SoAnnotation();

  void GLRender(SoGLRenderAction * action) override;

protected:
  ~SoAnnotation() override;
};

#endif
