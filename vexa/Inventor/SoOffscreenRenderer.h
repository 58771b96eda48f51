#ifndef VEXA_SOOFFSCREENRENDERER_H
#define VEXA_SOOFFSCREENRENDERER_H

#include <Inventor/SbBasic.h>
#include <Inventor/SbColor.h>
#include <Inventor/SbVec2s.h>
#include <Inventor/SbViewportRegion.h>

#include <cstdio>

class SoGLRenderAction;
class SoNode;
class SoOffscreenRendererP;
class SoPath;

// Renders a scene into memory instead of a window. Each renderer has a GL
// context of its own, sized to the window of its viewport region, with a
// cache-context id no other context in the process shares. A render makes
// that context current, clears it to the background colour (alpha 0),
// applies the render action in the renderer's viewport and reads the pixels
// back. Unless the renderer's context was current already, the context
// that was current before is current again afterwards.
class VEXA_DLL_API SoOffscreenRenderer {
public:
  enum Components { LUMINANCE = 1, LUMINANCE_TRANSPARENCY = 2, RGB = 3, RGB_TRANSPARENCY = 4 };

  explicit SoOffscreenRenderer(const SbViewportRegion & viewportRegion);
  // Renders with action (not owned), in the action's viewport region.
  explicit SoOffscreenRenderer(SoGLRenderAction * action);
  ~SoOffscreenRenderer();

  SoOffscreenRenderer(const SoOffscreenRenderer &) = delete;
  SoOffscreenRenderer & operator=(const SoOffscreenRenderer &) = delete;

  static float getScreenPixelsPerInch();
  // The largest image a renderer can make; (0, 0) when there is no GL.
  static SbVec2s getMaximumResolution();

  void setComponents(const Components components);
  Components getComponents() const;
  void setViewportRegion(const SbViewportRegion & region);
  const SbViewportRegion & getViewportRegion() const;
  void setBackgroundColor(const SbColor & color);
  const SbColor & getBackgroundColor() const;
  // NULL goes back to the renderer's own action. The action is not owned;
  // its viewport region and cache context are restored after each render.
  void setGLRenderAction(SoGLRenderAction * action);
  SoGLRenderAction * getGLRenderAction() const;

  SbBool render(SoNode * scene);
  SbBool render(SoPath * scene);

  // The last rendered image, bottom row first, tightly packed with the
  // components set at that render (luminance is weighted 0.299, 0.587,
  // 0.114). NULL before the first successful render.
  unsigned char * getBuffer() const;

  SbBool writeToRGB(FILE * file) const;
  SbBool writeToRGB(const char * fileName) const;
  SbBool writeToPNG(const char * fileName) const;

  // Vexa extension: makes the renderer's context current (made or resized
  // to the viewport's window as needed), for callers that query GL.
  SbBool makeCurrent();

private:
  SoOffscreenRendererP * pimpl;
};

#endif
