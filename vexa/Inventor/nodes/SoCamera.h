#ifndef VEXA_SOCAMERA_H
#define VEXA_SOCAMERA_H

#include <Inventor/SbViewVolume.h>
#include <Inventor/SbViewportRegion.h>
#include <Inventor/fields/SoSFEnum.h>
#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/fields/SoSFRotation.h>
#include <Inventor/fields/SoSFVec3f.h>
#include <Inventor/nodes/SoNode.h>
#include <Inventor/nodes/SoSubNode.h>

class SbBox3f;
class SoPath;
class SoState;

// The base of the cameras. A camera sits at position, turned by orientation
// from looking down -z with +y up, and sees from nearDistance to
// farDistance. Traversal places the camera's frame under the model matrix in
// force at the camera and sets the view volume, viewing, projection,
// focal-distance and cull elements for what follows.
//
// Subclasses say what the camera sees through getViewVolume (built with
// makeViewVolume, which adds the frame and the stereo eye) and how it frames
// a box through viewBoundingBox.
class VEXA_DLL_API SoCamera : public SoNode {
  typedef SoNode inherited;
  SO_NODE_ABSTRACT_HEADER(SoCamera);

public:
  enum ViewportMapping {
    CROP_VIEWPORT_FILL_FRAME = 0,
    CROP_VIEWPORT_LINE_FRAME = 1,
    CROP_VIEWPORT_NO_FRAME = 2,
    ADJUST_CAMERA = 3,
    LEAVE_ALONE = 4
  };
  enum StereoMode { MONOSCOPIC = 0, LEFT_VIEW = 1, RIGHT_VIEW = 2 };

  SoSFEnum viewportMapping;
  SoSFVec3f position;
  SoSFRotation orientation;
  SoSFFloat aspectRatio;
  SoSFFloat nearDistance;
  SoSFFloat farDistance;
  SoSFFloat focalDistance;

  static void initClass();

  // The volume in world space, ignoring any model matrix; an aspect ratio of
  // 0 means the camera's own.
  virtual SbViewVolume getViewVolume(float useAspectRatio = 0.0f) const = 0;

  // Moves the camera back along its view axis until the bounding sphere of
  // what the node or path holds fits the view, with the focal distance at
  // the sphere's centre and the near and far planes around the sphere.
  // slack > 1 leaves room around the sphere. Nothing changes for an empty box.
  void viewAll(SoNode * sceneRoot, const SbViewportRegion & viewport, float slack = 1.0f);
  void viewAll(SoPath * path, const SbViewportRegion & viewport, float slack = 1.0f);

  // Turns the camera so that it looks at target, its up as near to up as the
  // view direction allows; position stays.
  void pointAt(const SbVec3f & target);
  void pointAt(const SbVec3f & target, const SbVec3f & up);
  // Scales what the camera sees across (a height angle or a height) by
  // scaleFactor; a camera with no such measure stays as it is.
  virtual void scaleHeight(float scaleFactor);
  // The part of region the camera draws into: the whole region, or for
  // the cropping mappings its largest centred part of the camera's shape.
  SbViewportRegion getViewportBounds(const SbViewportRegion & region) const;

  // In LEFT_VIEW and RIGHT_VIEW the eye moves by -adjustment/2 and
  // +adjustment/2 along the camera's x axis, and the frusta of both eyes meet
  // at the focal distance times the balance.
  void setStereoMode(StereoMode mode);
  StereoMode getStereoMode() const { return stereoMode; }
  void setStereoAdjustment(float adjustment);
  float getStereoAdjustment() const { return stereoAdjustment; }
  void setBalanceAdjustment(float balance);
  float getBalanceAdjustment() const { return balanceAdjustment; }

  void doAction(SoAction * action) override;
  void GLRender(SoGLRenderAction * action) override;
  void callback(SoCallbackAction * action) override;
  void getBoundingBox(SoGetBoundingBoxAction * action) override;
  void handleEvent(SoHandleEventAction * action) override;
  void pick(SoPickAction * action) override;
  // Sets the view volume, then has the action aim its ray through it.
  void rayPick(SoRayPickAction * action) override;
  void getPrimitiveCount(SoGetPrimitiveCountAction * action) override;
  void audioRender(SoAudioRenderAction * action) override;

protected:
  SoCamera();
  ~SoCamera() override;

  // Places the camera so that the bounding sphere of box (never empty here)
  // fills the view whose width-to-height ratio is aspect, with the given
  // slack.
  virtual void viewBoundingBox(const SbBox3f & box, float aspect, float slack) = 0;
  // The radius of the sphere around box; a single point gets 1, so that
  // there is still a view around it.
  static float boundingRadius(const SbBox3f & box);

  // nearDistance and farDistance, repaired with a warning from source when
  // they make no volume (near not positive, far not beyond near).
  void getDepths(float & nearval, float & farval, const char * source) const;
  // A volume from a near rectangle in camera space (left..right,
  // bottom..top at nearval), moved to the stereo eye and into the camera's frame.
  SbViewVolume makeViewVolume(SbViewVolume::ProjectionType type, float left, float right, float bottom,
                              float top, float nearval, float farval) const;
  // useAspectRatio, or the camera's own for 0; a negative or zero result
  // is replaced by 1 with a warning from source.
  float chooseAspectRatio(float useAspectRatio, const char * source) const;
  // Sets position, focal, near and far distances for a camera distance
  // from the sphere's centre along the view axis.
  void placeAround(const SbVec3f & centre, float radius, float distance);
  // The camera's +z (back) axis in its parent's space.
  SbVec3f backAxis() const;

private:
  void viewBox(const SbBox3f & box, const SbViewportRegion & viewport, float slack, const char * source);
  // viewportMapping, or ADJUST_CAMERA with a warning for a value without a name.
  ViewportMapping usableMapping() const;
  // The aspect ratio traversal builds the volume with, after cropping the
  // viewport where the mapping asks for it.
  float traversalAspect(SoState * state, ViewportMapping mapping);
  static SbBool crops(ViewportMapping mapping);
  // The largest centred part of viewport with the given aspect ratio.
  static SbViewportRegion cropViewport(const SbViewportRegion & viewport, float aspect);
  float eyeOffset() const;
  // The grey frame of the cropping mappings: FILL_FRAME fills what lies
  // outside the cropped viewport, LINE_FRAME outlines it.
  static void drawFrame(const SbViewportRegion & whole, const SbViewportRegion & cropped, SbBool fill);
  // Rotation by orientation, then translation to position.
  SbMatrix cameraFrame() const;

  StereoMode stereoMode;
  float stereoAdjustment;
  float balanceAdjustment;
};

#endif
