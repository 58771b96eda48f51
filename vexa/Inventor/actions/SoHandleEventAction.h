#ifndef VEXA_SOHANDLEEVENTACTION_H
#define VEXA_SOHANDLEEVENTACTION_H

#include <Inventor/SbViewportRegion.h>
#include <Inventor/actions/SoAction.h>
#include <Inventor/actions/SoSubAction.h>

// Hands an event to the nodes of a scene graph until one handles it.
//
// Still to come with events: the event, grabbing and the pick the event's
// position makes.
class VEXA_DLL_API SoHandleEventAction : public SoAction {
  typedef SoAction inherited;
  SO_ACTION_HEADER(SoHandleEventAction);

public:
  static void initClass();
  explicit SoHandleEventAction(const SbViewportRegion & viewportRegion);
  ~SoHandleEventAction() override;

  void setViewportRegion(const SbViewportRegion & newRegion) { viewportRegion = newRegion; }
  const SbViewportRegion & getViewportRegion() const { return viewportRegion; }

  // A node that handled the event says so; the traversal then ends. Each
  // apply starts unhandled.
  void setHandled();
  SbBool isHandled() const { return handled; }

protected:
  // Sets the viewport element from the action's region, then traverses.
  void beginTraversal(SoNode * node) override;

private:
  SbViewportRegion viewportRegion;
  SbBool handled = FALSE;
};

#endif
