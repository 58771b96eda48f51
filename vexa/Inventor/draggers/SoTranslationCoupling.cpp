/*
 * Copies translations between a dragger's field and its motion matrix, and turns pointer motion
 * into matrices. A write to the field reaches matrixFromField through the sensor, once connect has
 * attached it; a matrix change comes back through fieldFromMatrix, which the dragger's
 * value-changed callback calls. The two static builders make the default shapes.
 */
#include <Inventor/draggers/SoTranslationCoupling.h>

#include <Inventor/SbColor.h>
#include <Inventor/draggers/SoDragger.h>
#include <Inventor/fields/SoMFVec3f.h>
#include <Inventor/nodes/SoBaseColor.h>
#include <Inventor/nodes/SoCoordinate3.h>
#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoLineSet.h>
#include <Inventor/nodes/SoPickStyle.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/projectors/SbProjector.h>

SoTranslationCoupling::SoTranslationCoupling(SoDragger * owner, SoSFVec3f * field)
    : dragger(owner), translation(field), sensor(&SoTranslationCoupling::fieldChangedCB, this)
{
  // Priority 0 makes the sensor fire at once on a write, not later from the delay queue.
  sensor.setPriority(0);
}

void
SoTranslationCoupling::fieldFromMatrix()
{
  const SbMatrix & motion = dragger->getMotionMatrix();
  const SbVec3f row(motion[3][0], motion[3][1], motion[3][2]);
  const SbBool attached = sensor.getAttachedField() != nullptr;
  // Left attached, the sensor would answer the write below by calling matrixFromField again.
  sensor.detach();
  // One notification per change, even when the row is unchanged.
  *translation = row;
  if (attached) sensor.attach(translation);
}

void
SoTranslationCoupling::matrixFromField()
{
  SbMatrix motion = dragger->getMotionMatrix();
  const SbVec3f & t = translation->getValue();
  // Only the translation row changes; rotation and scale stay as they are.
  for (int i = 0; i < 3; ++i) motion[3][i] = t[i];
  dragger->setMotionMatrix(motion);
}

void
SoTranslationCoupling::translateBy(SbProjector & projector)
{
  projector.setViewVolume(dragger->getViewVolume());
  projector.setWorkingSpace(dragger->getLocalToWorldMatrix());
  const SbVec3f projected = projector.project(dragger->getNormalizedLocaterPosition());
  const SbVec3f moved = projected - dragger->getLocalStartingPoint();
  // Built on the start matrix, so steps replace each other: moves of 1 and then 2 from the press
  // end at 2, not 3.
  dragger->setMotionMatrix(SoDragger::appendTranslation(dragger->getStartMotionMatrix(), moved));
}

void
SoTranslationCoupling::connect(SbBool onOff)
{
  if (onOff) {
    // Takes in a value that was written while the sensor was detached.
    matrixFromField();
    if (!sensor.getAttachedField()) sensor.attach(translation);
  } else {
    sensor.detach();
  }
}

void
SoTranslationCoupling::fieldChangedCB(void * data, SoSensor *)
{
  static_cast<SoTranslationCoupling *>(data)->matrixFromField();
}

SoSeparator *
SoTranslationCoupling::box(const SbColor & colour, float width, float height, float depth)
{
  SoSeparator * root = new SoSeparator;
  SoBaseColor * base = new SoBaseColor;
  base->rgb = colour;
  SoCube * cube = new SoCube;
  cube->width = width;
  cube->height = height;
  cube->depth = depth;
  root->addChild(base);
  root->addChild(cube);
  return root;
}

SoSeparator *
SoTranslationCoupling::axisLine(const SbColor & colour, float length)
{
  SoSeparator * root = new SoSeparator;
  SoPickStyle * style = new SoPickStyle;
  style->style = SoPickStyle::UNPICKABLE;
  SoBaseColor * base = new SoBaseColor;
  base->rgb = colour;
  SoCoordinate3 * coords = new SoCoordinate3;
  coords->point.set1Value(0, SbVec3f(-length, 0.0f, 0.0f));
  coords->point.set1Value(1, SbVec3f(length, 0.0f, 0.0f));
  SoLineSet * line = new SoLineSet;
  line->numVertices = 2;
  // The style goes first because it affects the nodes after it; a pick on the line could otherwise
  // start a drag.
  root->addChild(style);
  root->addChild(base);
  root->addChild(coords);
  root->addChild(line);
  return root;
}
