#ifndef VEXA_SOSCENEMANAGER_H
#define VEXA_SOSCENEMANAGER_H

#include <Inventor/SbColor.h>
#include <Inventor/SbViewportRegion.h>

class SoEvent;
class SoGLRenderAction;
class SoNode;
class SoSceneManager;
class SoSceneManagerP;

typedef void SoSceneManagerRenderCB(void * userData, SoSceneManager * mgr);

// Renders a scene graph into the caller's current GL context and hands it
// the host's events, in one viewport. While active, with a render callback
// set, it asks the host to redraw (through the callback) after the scene
// changes: a node sensor on the scene, at the redraw priority, so that a
// burst of changes costs one redraw.
class VEXA_DLL_API SoSceneManager {
public:
  SoSceneManager();
  virtual ~SoSceneManager();

  // Renders with the manager's GL render action, through the virtual
  // render below.
  virtual void render(const SbBool clearWindow = TRUE, const SbBool clearZ = TRUE);
  // Sets the action's viewport to the manager's, clears the viewport's
  // colour (to the background colour, alpha 0) and depth as asked, loads
  // identity matrices when asked, and applies the action to the scene. The
  // caller makes a GL context current and may hold the action's state open.
  virtual void render(SoGLRenderAction * action, const SbBool initMatrices = TRUE,
                      const SbBool clearWindow = TRUE, const SbBool clearZ = TRUE);
  // Applies the manager's event action, kept for the manager's life so that
  // grabs last from one event to the next; TRUE when a node handled it.
  virtual SbBool processEvent(const SoEvent * const event);

  // The scene is referenced while set.
  virtual void setSceneGraph(SoNode * const sceneroot);
  virtual SoNode * getSceneGraph() const;

  // Used by both actions.
  void setViewportRegion(const SbViewportRegion & newRegion);
  const SbViewportRegion & getViewportRegion() const;

  void setBackgroundColor(const SbColor & color);
  const SbColor & getBackgroundColor() const;

  // The action is the caller's; NULL goes back to the manager's own.
  void setGLRenderAction(SoGLRenderAction * const action);
  SoGLRenderAction * getGLRenderAction() const;

  // With NULL the manager asks for no redraws.
  void setRenderCallback(SoSceneManagerRenderCB * f, void * const userData = nullptr);
  SbBool isAutoRedraw() const;
  // Asks for one redraw at the redraw priority, when active with a callback.
  void scheduleRedraw();
  // 0 redraws at once, inside the change.
  void setRedrawPriority(const uint32_t priority);
  uint32_t getRedrawPriority() const;
  static uint32_t getDefaultRedrawPriority();

  // Redraws are asked for only while active; a new manager is inactive.
  void activate();
  void deactivate();

private:
  SoSceneManager(const SoSceneManager &) = delete;
  SoSceneManager & operator=(const SoSceneManager &) = delete;

  SoSceneManagerP * pimpl;
};

#endif
