#ifndef LORVEX_SCENEMANAGER_H
#define LORVEX_SCENEMANAGER_H

#include <Inventor/SbColor.h>
#include <Inventor/SoSceneManager.h>
#include <lorvex/LorvexBasic.h>

class SoCamera;
class LxSceneManagerP;

// A scene manager that can draw its scene in one of several render modes
// and in anaglyph stereo. The modes change the traversal state only, with
// override flags set in the name of a private node, so the scene graph
// itself is never edited and the application's own draw styles lose to the
// mode for as long as it is set.
class LORVEX_DLL_API LxSceneManager : public SoSceneManager {
  typedef SoSceneManager inherited;

public:
  enum RenderMode { AS_IS = 0, WIREFRAME = 1, POINTS = 2, WIREFRAME_OVERLAY = 3, HIDDEN_LINE = 4, BOUNDING_BOX = 5 };
  // QUAD_BUFFER and the two interleaved kinds are not drawn yet; until
  // they are, they draw as MONO.
  enum StereoMode {
    MONO = 0,
    RED_CYAN = 1,
    RED_BLUE = 2,
    QUAD_BUFFER = 3,
    INTERLEAVED_ROWS = 4,
    INTERLEAVED_COLUMNS = 5
  };

  LxSceneManager();
  ~LxSceneManager() override;

  void render(const SbBool clearWindow = TRUE, const SbBool clearZ = TRUE) override;
  void render(SoGLRenderAction * action, const SbBool initMatrices = TRUE, const SbBool clearWindow = TRUE,
              const SbBool clearZ = TRUE) override;

  // The camera is referenced while set; without one the stereo views use
  // the first camera of the scene.
  void setCamera(SoCamera * camera);
  SoCamera * getCamera() const;

  void setRenderMode(const RenderMode mode);
  RenderMode getRenderMode() const;
  void setStereoMode(const StereoMode mode);
  StereoMode getStereoMode() const;
  void setStereoOffset(const float offset);
  float getStereoOffset() const;
  void setTexturesEnabled(const SbBool onoff);
  SbBool isTexturesEnabled() const;
  void setWireframeOverlayColor(const SbColor & color);
  const SbColor & getWireframeOverlayColor() const;

private:
  LxSceneManager(const LxSceneManager &) = delete;
  LxSceneManager & operator=(const LxSceneManager &) = delete;

  void touch();
  void renderSingle(SoGLRenderAction * action, SbBool initMatrices, SbBool clearWindow, SbBool clearZ);
  void setModeElements(SoGLRenderAction * action, SbBool initMatrices, SbBool clearWindow, SbBool clearZ);
  void renderStereo(SoGLRenderAction * action, SbBool initMatrices);
  void clearBuffers(SbBool color, SbBool depth);

  LxSceneManagerP * pimpl;
};

#endif
