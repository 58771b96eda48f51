#ifndef LORVEX_VIEWPORTREGION_H
#define LORVEX_VIEWPORTREGION_H

#include <Inventor/fields/SoSFBool.h>
#include <Inventor/fields/SoSFColor.h>
#include <Inventor/fields/SoSFVec2f.h>
#include <Inventor/nodes/SoSubNode.h>
#include <lorvex/LorvexBasic.h>

class SbVec2f;
class SbVec2s;
class SbViewportRegion;
class ViewportRegionP;

// Restricts the nodes after it, up to the end of the enclosing separator,
// to a rectangle of the current viewport, given in units of the window or in
// pixels (whichever of each pair was set last). The rectangle is kept inside
// the window by moving its origin, or with "clampSize" by shrinking it, and
// can be mirrored. In GL rendering the rectangle can be cleared first. A
// camera after the node projects into the rectangle; picks and events are
// mapped to it. Every traversal writes the effective origin back into
// "origin" and "pixelOrigin", without notification.
class LORVEX_DLL_API ViewportRegion : public SoNode {
  typedef SoNode inherited;
  SO_NODE_HEADER(ViewportRegion);

public:
  SoSFVec2f origin;
  SoSFVec2f size;
  SoSFVec2f pixelSize;
  SoSFVec2f pixelOrigin;
  SoSFBool clearColorBuffer;
  SoSFBool clearDepthBuffer;
  SoSFColor clearColor;
  // Mirror about the window's vertical and horizontal centre lines.
  SoSFBool flipX;
  SoSFBool flipY;
  // On overflow, shrink the size instead of moving the origin.
  SoSFBool clampSize;

  static void initClass();
  ViewportRegion();

  void notify(SoNotList * list) override;
  void doAction(SoAction * action) override;
  void GLRender(SoGLRenderAction * action) override;
  void callback(SoCallbackAction * action) override;
  void getMatrix(SoGetMatrixAction * action) override;
  void handleEvent(SoHandleEventAction * action) override;
  void pick(SoPickAction * action) override;

protected:
  ~ViewportRegion() override;

private:
  void writeBackOrigin(const SbVec2f & normalised, const SbVec2s & window);
  void clearInside(SoAction * action, const SbViewportRegion & region) const;

  ViewportRegionP * pimpl;
};

#endif
