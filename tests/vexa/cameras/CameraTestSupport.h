/*
 * Supplies the nodes and helpers that camera tests build scenes from. FrustumCamera exercises the
 * extension points of SoCamera with an asymmetric view, TestBox gives a scene a known extent, and
 * CameraProbe copies the camera elements out of the traversal state so that they can be checked
 * after the action ends. The two node classes must be registered through
 * registerTestCameraClasses() before one of them is created.
 */
#ifndef VEXA_TESTS_CAMERAS_CAMERATESTSUPPORT_H
#define VEXA_TESTS_CAMERAS_CAMERATESTSUPPORT_H

#include <Inventor/SbBox3f.h>
#include <Inventor/SbViewVolume.h>
#include <Inventor/actions/SoAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/elements/SoFocalDistanceElement.h>
#include <Inventor/elements/SoProjectionMatrixElement.h>
#include <Inventor/elements/SoViewVolumeElement.h>
#include <Inventor/elements/SoViewingMatrixElement.h>
#include <Inventor/elements/SoViewportRegionElement.h>
#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/fields/SoSFVec3f.h>
#include <Inventor/nodes/SoCallback.h>
#include <Inventor/nodes/SoCamera.h>
#include <Inventor/nodes/SoSubNode.h>

#include "support/MathAssertions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

// An extension camera: an off-axis frustum given by the rectangle it shows
// at distance 1 and aspect ratio 1; other aspect ratios stretch the
// rectangle sideways.
class FrustumCamera : public SoCamera {
  typedef SoCamera inherited;
  SO_NODE_HEADER(FrustumCamera);

public:
  // Signed slopes from the view axis: left and bottom are negative when the axis lies inside the
  // view.
  SoSFFloat left;
  SoSFFloat right;
  SoSFFloat bottom;
  SoSFFloat top;

  static void initClass() { SO_NODE_INIT_CLASS(FrustumCamera, SoCamera, "Camera"); }
  FrustumCamera()
  {
    SO_NODE_CONSTRUCTOR(FrustumCamera);
    SO_NODE_ADD_FIELD(left, (-0.5f));
    SO_NODE_ADD_FIELD(right, (1.0f));
    SO_NODE_ADD_FIELD(bottom, (-0.25f));
    SO_NODE_ADD_FIELD(top, (0.5f));
  }

  SbViewVolume getViewVolume(float useAspectRatio = 0.0f) const override
  {
    const float aspect = chooseAspectRatio(useAspectRatio, "FrustumCamera::getViewVolume");
    float nearval, farval;
    getDepths(nearval, farval, "FrustumCamera::getViewVolume");
    // The rectangle is given at distance 1 and grows in proportion to the distance, hence the
    // factor nearval. With the default fields, aspect 1 and a near distance of 2, it spans -1 to 2
    // across and -0.5 to 1 upward.
    return makeViewVolume(SbViewVolume::PERSPECTIVE, left.getValue() * aspect * nearval,
                          right.getValue() * aspect * nearval, bottom.getValue() * nearval, top.getValue() * nearval,
                          nearval, farval);
  }

protected:
  // Protected, so instances live on the heap and are deleted through unref().
  ~FrustumCamera() override = default;

  void viewBoundingBox(const SbBox3f & box, float, float slack) override
  {
    // The side nearest to the view axis limits how large a sphere around the axis can be. The
    // defaults give min(0.5, 1, 0.25, 0.5) = 0.25. The axis must lie strictly inside the view, or
    // the sine below is zero or negative.
    const float halfSlope = std::min({-left.getValue(), right.getValue(), -bottom.getValue(), top.getValue()});
    const float radius = boundingRadius(box);
    // A sphere touches a cone of half angle t when its center is radius / sin(t) away. For a slope
    // of 0.25 the sine is about 0.243, so radius 1 and slack 1 give a distance of about 4.12.
    placeAround(box.getCenter(), radius, slack * radius / std::sin(std::atan(halfSlope)));
  }
};

// A node whose bounding box is the box its two corners span.
class TestBox : public SoNode {
  typedef SoNode inherited;
  SO_NODE_HEADER(TestBox);

public:
  SoSFVec3f min;
  SoSFVec3f max;

  static void initClass() { SO_NODE_INIT_CLASS(TestBox, SoNode, "Node"); }
  TestBox()
  {
    SO_NODE_CONSTRUCTOR(TestBox);
    SO_NODE_ADD_FIELD(min, (-1.0f, -1.0f, -1.0f));
    SO_NODE_ADD_FIELD(max, (1.0f, 1.0f, 1.0f));
  }
  void getBoundingBox(SoGetBoundingBoxAction * action) override
  {
    action->extendBy(SbBox3f(min.getValue(), max.getValue()));
  }
  // Like a shape: a path past it leaves it out.
  SbBool affectsState() const override { return FALSE; }

protected:
  ~TestBox() override = default;
};

// What the camera elements hold when a traversal passes a probe node.
struct CameraProbe {
  // Add this node to the scene behind the camera under test.
  SoCallback * node = new SoCallback;
  int visits = 0;
  SbViewVolume volume;
  SbMatrix viewing;
  SbMatrix projection;
  float focal = 0.0f;
  SbViewportRegion viewport;

  CameraProbe()
  {
    // The probe's own reference keeps the node alive when the scene around it is released.
    node->ref();
    // The node stores this address, which is why the probe can't be copied and must outlive any
    // traversal that still reaches the node.
    node->setCallback(&CameraProbe::record, this);
  }
  ~CameraProbe() { node->unref(); }
  CameraProbe(const CameraProbe &) = delete;
  CameraProbe & operator=(const CameraProbe &) = delete;

  static void record(void * data, SoAction * action)
  {
    CameraProbe * probe = static_cast<CameraProbe *>(data);
    SoState * state = action->getState();
    ++probe->visits;
    // Each visit overwrites the values of the one before, so after several traversals the last one
    // shows.
    probe->volume = SoViewVolumeElement::get(state);
    probe->viewing = SoViewingMatrixElement::get(state);
    probe->projection = SoProjectionMatrixElement::get(state);
    probe->focal = SoFocalDistanceElement::get(state);
    probe->viewport = SoViewportRegionElement::get(state);
  }
};

inline SbVec3f
screenOf(const SbViewVolume & volume, const SbVec3f & point)
{
  SbVec3f screen;
  // Screen coordinates run from 0 to 1 across the view volume, with depth 0 at the near plane and
  // 1 at the far plane.
  volume.projectToScreen(point, screen);
  return screen;
}


// The camera's axes in its parent's space.
inline SbVec3f
axisOf(const SoCamera * camera, const SbVec3f & axis)
{
  SbVec3f result;
  // For example, (0, 0, -1) gives the direction the camera looks in.
  camera->orientation.getValue().multVec(axis, result);
  return result;
}

inline void
registerTestCameraClasses()
{
  FrustumCamera::initClass();
  TestBox::initClass();
}

#endif
