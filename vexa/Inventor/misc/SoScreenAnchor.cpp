/*
 * Projects the object-space origin to a pixel and a depth once, in the constructor, and answers
 * later calls from that snapshot. Drawing uses the pixel directly through setRasterPosition().
 * Boxes and picks go the other way through toObject(), which sends a line through a pixel, meets
 * it with the plane through the origin and returns to object space.
 */
#include <Inventor/misc/SoScreenAnchor.h>

#include <Inventor/SbLine.h>
#include <Inventor/SbPlane.h>
#include <Inventor/SbVec4f.h>
#include <Inventor/actions/SoRayPickAction.h>
#include <Inventor/elements/SoModelMatrixElement.h>
#include <Inventor/elements/SoViewVolumeElement.h>
#include <Inventor/elements/SoViewportRegionElement.h>

#include <GL/gl.h>

#include <cmath>

SoScreenAnchor::SoScreenAnchor(SoState * state)
    : model(SoModelMatrixElement::get(state)), modelInverse(model.inverse()),
      viewVolume(SoViewVolumeElement::get(state)), viewport(SoViewportRegionElement::get(state))
{
  model.multVecMatrix(SbVec3f(0.0f, 0.0f, 0.0f), world);
  SbVec4f clip;
  viewVolume.getMatrix().multVecMatrix(SbVec4f(world[0], world[1], world[2], 1.0f), clip);
  const float w = clip[3];
  // Written as a negated test so that NaN fails too. Returning here leaves projectable and visible
  // at their FALSE defaults.
  if (!(w > 0.0f) || !std::isfinite(w)) return;
  const SbVec2s & size = viewport.getViewportSizePixels();
  // clip / w runs from -1 to 1 across the view: 0.5 on a viewport 800 pixels wide gives 0.5 * 1.5
  // * 800 = 600.
  pixel.setValue(0.5f * (clip[0] / w + 1.0f) * size[0], 0.5f * (clip[1] / w + 1.0f) * size[1]);
  depth = 0.5f * (clip[2] / w + 1.0f);
  projectable = std::isfinite(pixel[0]) && std::isfinite(pixel[1]) && std::isfinite(depth);
  visible = projectable && depth >= 0.0f && depth <= 1.0f;
}

void
SoScreenAnchor::setRasterPosition(const SbVec2f & offset) const
{
  // The viewport's lower left corner is always inside the view; a move of
  // the raster position from there is never clipped.
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  // With both matrices at identity this is a position in -1..1, so the depth is mapped back: 0.75
  // becomes 0.5.
  glRasterPos3f(-1.0f, -1.0f, 2.0f * depth - 1.0f);
  // An empty bitmap draws nothing but still moves the raster position by the last two distances.
  glBitmap(0, 0, 0.0f, 0.0f, pixel[0] + offset[0], pixel[1] + offset[1], nullptr);
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
}

void
SoScreenAnchor::beginPixelTransfer()
{
  // Saved on GL's client attribute stack, so each call needs its matching endPixelTransfer().
  glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
  glPixelStorei(GL_UNPACK_LSB_FIRST, GL_FALSE);
  glPixelStorei(GL_UNPACK_SWAP_BYTES, GL_FALSE);
}

void
SoScreenAnchor::endPixelTransfer()
{
  glPopClientAttrib();
}

SbVec3f
SoScreenAnchor::toObject(const SbVec2f & offset) const
{
  const SbVec2s & size = viewport.getViewportSizePixels();
  const SbVec2f normalized((pixel[0] + offset[0]) / size[0], (pixel[1] + offset[1]) / size[1]);
  SbLine line;
  viewVolume.projectPointToLine(normalized, line);
  const SbPlane facing(viewVolume.getProjectionDirection(), world);
  SbVec3f onPlane = world;
  facing.intersect(line, onPlane);
  SbVec3f object;
  modelInverse.multVecMatrix(onPlane, object);
  return object;
}

SbBox3f
SoScreenAnchor::toObjectBox(const SbBox2f & pixels) const
{
  SbBox3f box;
  if (!projectable || pixels.isEmpty()) return box;
  const SbVec2f & lo = pixels.getMin();
  const SbVec2f & hi = pixels.getMax();
  // Two opposite corners would not do: under a rotated model matrix the rectangle lies tilted in
  // object space, and the other two can reach further.
  box.extendBy(toObject(lo));
  box.extendBy(toObject(SbVec2f(hi[0], lo[1])));
  box.extendBy(toObject(hi));
  box.extendBy(toObject(SbVec2f(lo[0], hi[1])));
  return box;
}

SbBool
SoScreenAnchor::intersect(SoRayPickAction * action, const SbBox2f & pixels, SbVec3f & point) const
{
  if (!projectable || pixels.isEmpty()) return FALSE;
  const SbVec2f & lo = pixels.getMin();
  const SbVec2f & hi = pixels.getMax();
  const SbVec3f corners[4] = {toObject(lo), toObject(SbVec2f(hi[0], lo[1])), toObject(hi),
                              toObject(SbVec2f(lo[0], hi[1]))};
  // The quad is tested as two triangles sharing the diagonal from corner 0 to corner 2: (0, 1, 2),
  // then (0, 2, 3).
  for (int half = 0; half < 2; ++half) {
    SbVec3f weights;
    SbBool front = TRUE;
    if (action->intersect(corners[0], corners[half + 1], corners[half + 2], point, weights, front)) return TRUE;
  }
  return FALSE;
}
