#ifndef VEXA_SODRAGGER_H
#define VEXA_SODRAGGER_H

#include <Inventor/SbMatrix.h>
#include <Inventor/SbVec2f.h>
#include <Inventor/SbVec2s.h>
#include <Inventor/SbVec3f.h>
#include <Inventor/SbViewVolume.h>
#include <Inventor/SbViewportRegion.h>
#include <Inventor/draggers/SoSubDragger.h>
#include <Inventor/fields/SoSFBool.h>
#include <Inventor/nodekits/SoInteractionKit.h>

class SoDragger;
class SoDraggerP;
class SoEvent;
class SoHandleEventAction;
class SoPickedPoint;

typedef void SoDraggerCB(void * data, SoDragger * dragger);

// The base of the kits a user drags. A button-1 press on geometry whose
// innermost dragger is this one starts a drag: the dragger grabs the
// events, and every pointer motion until the button-1 release runs its
// motion callbacks, which set the motion matrix. The "motionMatrix" part
// applies that matrix to the dragger's geometry.
//
// Everything a drag computes with (the local space, the view volume, the
// viewport, the starting points) is fixed at the press, because the
// events of a drag reach the grabbing dragger without a traversal.
class VEXA_DLL_API SoDragger : public SoInteractionKit {
  typedef SoInteractionKit inherited;
  SO_DRAGGER_ABSTRACT_HEADER(SoDragger);

  SO_DRAGGER_CATALOG_ENTRY_HEADER(motionMatrix);

public:
  enum ProjectorFrontSetting { FRONT, BACK, USE_PICK };

  SoSFBool isActive;

  static void initClass();

  // Each list runs in registration order.
  void addStartCallback(SoDraggerCB * func, void * data = nullptr);
  void removeStartCallback(SoDraggerCB * func, void * data = nullptr);
  void addMotionCallback(SoDraggerCB * func, void * data = nullptr);
  void removeMotionCallback(SoDraggerCB * func, void * data = nullptr);
  void addFinishCallback(SoDraggerCB * func, void * data = nullptr);
  void removeFinishCallback(SoDraggerCB * func, void * data = nullptr);
  void addValueChangedCallback(SoDraggerCB * func, void * data = nullptr);
  void removeValueChangedCallback(SoDraggerCB * func, void * data = nullptr);
  // Answers the previous state.
  SbBool enableValueChangedCallbacks(SbBool newVal);

  // Stores a matrix that differs from the current one and then runs the
  // value-changed callbacks; an equal matrix changes nothing.
  void setMotionMatrix(const SbMatrix & newMatrix);
  const SbMatrix & getMotionMatrix();
  // The motion matrix at the press of the current (or last) drag.
  const SbMatrix & getStartMotionMatrix() const;

  // The picked point of the press, in local and in world space.
  SbVec3f getLocalStartingPoint() const;
  SbVec3f getWorldStartingPoint() const;

  // Of the press traversal during a drag, else of the last traversal.
  const SbViewVolume & getViewVolume() const;
  const SbViewportRegion & getViewportRegion() const;
  // Local space is the geometry's space under the start motion matrix.
  SbMatrix getLocalToWorldMatrix() const;
  SbMatrix getWorldToLocalMatrix() const;

  // The current event's position, in pixels, and normalised to the viewport
  // at the pixel's centre, as picks are made.
  SbVec2s getLocaterPosition() const;
  SbVec2s getStartLocaterPosition() const;
  SbVec2f getNormalizedLocaterPosition() const;
  // The event being handled, the path of the press and the action; NULL
  // outside a drag.
  const SoEvent * getEvent() const;
  const SoPath * getPickPath() const;
  SoHandleEventAction * getHandleEventAction() const;

  void setFrontOnProjector(ProjectorFrontSetting newVal);
  ProjectorFrontSetting getFrontOnProjector() const;

  // Pixels the pointer must move from the press before motion begins.
  void setMinGesture(int pixels);
  int getMinGesture() const;
  // TRUE once the pointer has moved the minimum gesture during this drag.
  SbBool isAdequateConstraintMotion() const;

  // m becomes T(t)·m, T(-c)·S(s)·T(c)·m or T(-c)·R(r)·T(c)·m (row vectors:
  // the new part applies first). A conversion matrix first takes t, s, r
  // and c into the space m acts in.
  static SbMatrix appendTranslation(const SbMatrix & m, const SbVec3f & t,
                                    const SbMatrix * conversion = nullptr);
  static SbMatrix appendScale(const SbMatrix & m, const SbVec3f & s, const SbVec3f & c,
                              const SbMatrix * conversion = nullptr);
  static SbMatrix appendRotation(const SbMatrix & m, const SbRotation & r, const SbVec3f & c,
                                 const SbMatrix * conversion = nullptr);

  void handleEvent(SoHandleEventAction * action) override;
  void grabEventsSetup() override;
  void grabEventsCleanup() override;

  // Copies the settings too (minimum gesture, projector side), never the
  // callbacks or a drag in progress.
  void copyContents(const SoFieldContainer * from, SbBool copyConnections) override;
  SbBool setUpConnections(SbBool onOff, SbBool doItAlways = FALSE) override;

protected:
  SoDragger();
  ~SoDragger() override;

  // The value-changed callbacks (unless disabled).
  void valueChanged();

private:
  friend class SoDraggerP;
  SoDraggerP * pimpl;
};

#endif
