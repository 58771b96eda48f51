/*
 * Draws a scene with GL, passes events to it and asks the application for a redraw when the scene
 * changes. The state is in SoSceneManagerP, whose node sensor is attached to the scene only while
 * the manager is active and has a render callback. A change triggers the sensor, which calls
 * redraw and through it the callback, where the application can call render. render cancels a
 * redraw still pending.
 */
#include <Inventor/SoSceneManager.h>

#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoHandleEventAction.h>
#include <Inventor/nodes/SoNode.h>
#include <Inventor/sensors/SoNodeSensor.h>

#include <GL/gl.h>

// Members are initialised in the order they stand here, so viewport has to precede the actions
// made from it, and ownRenderAction has to precede renderAction, which starts out equal to it.
class SoSceneManagerP {
public:
  explicit SoSceneManagerP(SoSceneManager * owner);
  ~SoSceneManagerP();

  // Attaches the redraw sensor to the scene while redraws are wanted.
  void updateRedrawSensor();
  void clear(const SbBool clearWindow, const SbBool clearZ) const;
  static void redraw(void * data, SoSensor * sensor);

  SoSceneManager * manager;
  SoNode * scene = nullptr;
  SbViewportRegion viewport;
  SbColor background{0.0f, 0.0f, 0.0f};
  SoGLRenderAction * ownRenderAction;
  SoGLRenderAction * renderAction;
  SoHandleEventAction * eventAction;
  SoSceneManagerRenderCB * renderCallback = nullptr;
  void * renderCallbackData = nullptr;
  SoNodeSensor redrawSensor;
  SbBool active = FALSE;
};

SoSceneManagerP::SoSceneManagerP(SoSceneManager * owner)
    : manager(owner), ownRenderAction(new SoGLRenderAction(viewport)), renderAction(ownRenderAction),
      eventAction(new SoHandleEventAction(viewport)), redrawSensor(&SoSceneManagerP::redraw, this)
{
  redrawSensor.setPriority(SoSceneManager::getDefaultRedrawPriority());
}

// The sensor is silenced first, so that it cannot fire while the rest is taken down. renderAction
// is not deleted, as it may be the caller's.
SoSceneManagerP::~SoSceneManagerP()
{
  redrawSensor.detach();
  redrawSensor.unschedule();
  delete eventAction;
  delete ownRenderAction;
  if (scene) scene->unref();
}

void
SoSceneManagerP::updateRedrawSensor()
{
  // Callers store the new scene, callback or active flag first; when one of the three is missing
  // the sensor ends up detached.
  SoNode * wanted = active && renderCallback ? scene : nullptr;
  if (redrawSensor.getAttachedNode() == wanted) return;
  redrawSensor.detach();
  if (wanted) redrawSensor.attach(wanted);
}

void
SoSceneManagerP::redraw(void * data, SoSensor *)
{
  SoSceneManagerP * p = static_cast<SoSceneManagerP *>(data);
  if (p->renderCallback) p->renderCallback(p->renderCallbackData, p->manager);
}

void
SoSceneManagerP::clear(const SbBool clearWindow, const SbBool clearZ) const
{
  const GLbitfield mask = (clearWindow ? GL_COLOR_BUFFER_BIT : 0) | (clearZ ? GL_DEPTH_BUFFER_BIT : 0);
  if (!mask) return;
  // Only the viewport is cleared: other viewports of the window keep what
  // they show. The scissor state is given back as it was.
  GLint box[4];
  glGetIntegerv(GL_SCISSOR_BOX, box);
  const GLboolean scissoring = glIsEnabled(GL_SCISSOR_TEST);
  const SbVec2s & origin = viewport.getViewportOriginPixels();
  const SbVec2s & size = viewport.getViewportSizePixels();
  // glClear heeds the scissor box but not the viewport, so the box is set to the viewport for the
  // clear.
  glScissor(origin[0], origin[1], size[0], size[1]);
  glEnable(GL_SCISSOR_TEST);
  if (clearWindow) glClearColor(background[0], background[1], background[2], 0.0f);
  glClear(mask);
  glScissor(box[0], box[1], box[2], box[3]);
  if (!scissoring) glDisable(GL_SCISSOR_TEST);
}

// -- the manager -----------------------------------------------------------

SoSceneManager::SoSceneManager() : pimpl(new SoSceneManagerP(this)) {}

SoSceneManager::~SoSceneManager()
{
  delete pimpl;
}

void
SoSceneManager::render(const SbBool clearWindow, const SbBool clearZ)
{
  render(getGLRenderAction(), TRUE, clearWindow, clearZ);
}

void
SoSceneManager::render(SoGLRenderAction * action, const SbBool initMatrices, const SbBool clearWindow,
                       const SbBool clearZ)
{
  if (!action) return;
  // A redraw asked for before is done by this one.
  pimpl->redrawSensor.unschedule();
  // The action may be the caller's and hold another region, so it is given the manager's at each
  // render.
  action->setViewportRegion(pimpl->viewport);
  const SbVec2s & origin = pimpl->viewport.getViewportOriginPixels();
  const SbVec2s & size = pimpl->viewport.getViewportSizePixels();
  glViewport(origin[0], origin[1], size[0], size[1]);
  if (initMatrices) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
  }
  pimpl->clear(clearWindow, clearZ);
  // Without a scene the viewport is still set and the requested buffers are cleared.
  if (pimpl->scene) action->apply(pimpl->scene);
}

SbBool
SoSceneManager::processEvent(const SoEvent * const event)
{
  if (!pimpl->scene || !event) return FALSE;
  SoHandleEventAction * action = pimpl->eventAction;
  action->setEvent(event);
  action->apply(pimpl->scene);
  return action->isHandled();
}

void
SoSceneManager::setSceneGraph(SoNode * const sceneroot)
{
  if (sceneroot == pimpl->scene) return;
  // Referenced before the old scene is released, since the new root may be a node that only the
  // old scene holds.
  if (sceneroot) sceneroot->ref();
  // The sensor lets go of the old scene before it may go.
  pimpl->redrawSensor.detach();
  if (pimpl->scene) pimpl->scene->unref();
  pimpl->scene = sceneroot;
  pimpl->updateRedrawSensor();
  scheduleRedraw();
}

SoNode *
SoSceneManager::getSceneGraph() const
{
  return pimpl->scene;
}

void
SoSceneManager::setViewportRegion(const SbViewportRegion & newRegion)
{
  // Goes to the actions in use; an own render action that was set aside gets it when
  // setGLRenderAction brings it back. No redraw is scheduled here.
  pimpl->viewport = newRegion;
  pimpl->renderAction->setViewportRegion(newRegion);
  pimpl->eventAction->setViewportRegion(newRegion);
}

const SbViewportRegion &
SoSceneManager::getViewportRegion() const
{
  return pimpl->viewport;
}

void
SoSceneManager::setBackgroundColor(const SbColor & color)
{
  pimpl->background = color;
  scheduleRedraw();
}

const SbColor &
SoSceneManager::getBackgroundColor() const
{
  return pimpl->background;
}

// The manager does not delete the action given, so the caller has to keep it alive while it is
// set. NULL brings back the manager's own.
void
SoSceneManager::setGLRenderAction(SoGLRenderAction * const action)
{
  pimpl->renderAction = action ? action : pimpl->ownRenderAction;
  pimpl->renderAction->setViewportRegion(pimpl->viewport);
}

SoGLRenderAction *
SoSceneManager::getGLRenderAction() const
{
  return pimpl->renderAction;
}

void
SoSceneManager::setRenderCallback(SoSceneManagerRenderCB * f, void * const userData)
{
  pimpl->renderCallback = f;
  pimpl->renderCallbackData = userData;
  if (!f) pimpl->redrawSensor.unschedule();
  pimpl->updateRedrawSensor();
}

SbBool
SoSceneManager::isAutoRedraw() const
{
  // Looks at the callback alone, so it is TRUE for an inactive manager too.
  return pimpl->renderCallback != nullptr;
}

void
SoSceneManager::scheduleRedraw()
{
  // A request made while inactive or without a callback is dropped, not kept for later.
  if (pimpl->active && pimpl->renderCallback) pimpl->redrawSensor.schedule();
}

void
SoSceneManager::setRedrawPriority(const uint32_t priority)
{
  pimpl->redrawSensor.setPriority(priority);
}

uint32_t
SoSceneManager::getRedrawPriority() const
{
  return pimpl->redrawSensor.getPriority();
}

uint32_t
SoSceneManager::getDefaultRedrawPriority()
{
  return 10000;
}

void
SoSceneManager::activate()
{
  // Watches the scene from now on but schedules nothing for changes made before.
  pimpl->active = TRUE;
  pimpl->updateRedrawSensor();
}

void
SoSceneManager::deactivate()
{
  // Cleared first because updateRedrawSensor reads it to decide on detaching.
  pimpl->active = FALSE;
  pimpl->redrawSensor.unschedule();
  pimpl->updateRedrawSensor();
}
