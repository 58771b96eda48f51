/*
 * Builds a box-shaped view volume from height and the aspect ratio. Fitting a bounding box changes
 * height as well as the camera's place, since distance does not alter the size of things in a
 * parallel projection.
 */
#include <Inventor/nodes/SoOrthographicCamera.h>

#include <Inventor/SbBox3f.h>
#include <Inventor/errors/SoDebugError.h>

#include <cmath>

SO_NODE_SOURCE(SoOrthographicCamera)

void
SoOrthographicCamera::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoOrthographicCamera, SoCamera, "Camera");
}

SoOrthographicCamera::SoOrthographicCamera()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoOrthographicCamera);
  SO_NODE_ADD_FIELD(height, (2.0f));
}

SoOrthographicCamera::~SoOrthographicCamera() = default;

SbViewVolume
SoOrthographicCamera::getViewVolume(const float useAspectRatio) const
{
  const char * source = "SoOrthographicCamera::getViewVolume";
  const float aspect = chooseAspectRatio(useAspectRatio, source);
  float nearval, farval;
  getDepths(nearval, farval, source);
  float fullHeight = height.getValue();
  // The negated comparison also catches NaN, which fails every ordering test. Only the local value
  // is replaced; the field keeps what the user set.
  if (!(fullHeight > 0.0f) || !std::isfinite(fullHeight)) {
    SoDebugError::postWarning(source, "height %g is not positive; 2 is used", fullHeight);
    fullHeight = 2.0f;
  }
  // The volume is centred on the line of sight: height 2 with aspect 1.5 spans -1.5 to 1.5 across
  // and -1 to 1 upwards.
  const float halfHeight = 0.5f * fullHeight;
  const float halfWidth = halfHeight * aspect;
  return makeViewVolume(SbViewVolume::ORTHOGRAPHIC, -halfWidth, halfWidth, -halfHeight, halfHeight, nearval,
                        farval);
}

void
SoOrthographicCamera::viewBoundingBox(const SbBox3f & box, const float aspect, const float slack)
{
  const float radius = boundingRadius(box);
  // A view narrower than high must fit the sphere into its width.
  const float fit = aspect < 1.0f ? aspect : 1.0f;
  // With radius 3, slack 1 and aspect 0.5 this gives height 12 and so width 6, just the sphere's
  // diameter.
  height.setValue(2.0f * slack * radius / fit);
  placeAround(box.getCenter(), radius, 2.0f * radius);
}

void
SoOrthographicCamera::scaleHeight(const float scaleFactor)
{
  height.setValue(height.getValue() * scaleFactor);
}
