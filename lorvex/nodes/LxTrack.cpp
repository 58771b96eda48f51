#include <lorvex/nodes/LxTrack.h>

#include <lorvex/misc/UnlitDrawing.h>

#include <Inventor/SbBox3f.h>
#include <Inventor/SbRotation.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/misc/SoMaterialBundle.h>
#include <Inventor/sensors/SoFieldSensor.h>

#include <GL/gl.h>

#include <algorithm>

class LxTrackP {
public:
  explicit LxTrackP(LxTrack * owner) : owner(owner), trackLengthSensor(&LxTrackP::trackLengthChanged, this)
  {
    trackLengthSensor.attach(&owner->trackLength);
  }

  void updateStartIndex();
  void drawPoints(int count, int interval) const;
  void drawLines(int count, int interval) const;
  void drawTicks(int count, int interval) const;

  LxTrack * owner;
  // The first visible position.
  int32_t startIndex = 0;
  SoFieldSensor trackLengthSensor;

private:
  static void trackLengthChanged(void * data, SoSensor *) { static_cast<LxTrackP *>(data)->updateStartIndex(); }
};

// The youngest position at least trackLength older than the newest one;
// the first, when none is that old.
void
LxTrackP::updateStartIndex()
{
  const SoMFTime & stamps = owner->timeStamps;
  const double length = owner->trackLength.getValue();
  startIndex = 0;
  if (stamps.getNum() == 0) return;
  const SbTime newest = stamps[stamps.getNum() - 1];
  for (int i = stamps.getNum() - 1; i >= 0; --i) {
    if ((newest - stamps[i]).getValue() >= length) {
      startIndex = i;
      return;
    }
  }
}

void
LxTrackP::drawPoints(int count, int interval) const
{
  glBegin(GL_POINTS);
  for (int i = startIndex; i < count; i += interval) glVertex3dv(owner->track[i].getValue());
  glEnd();
}

void
LxTrackP::drawLines(int count, int interval) const
{
  glBegin(GL_LINES);
  for (int i = startIndex + 1; i < count; i += interval) {
    glVertex3dv(owner->track[i - 1].getValue());
    glVertex3dv(owner->track[i].getValue());
  }
  glEnd();
}

// An arrowhead at each position, pointing the way the object went: its
// arms are the way back to the previous position, turned by +-pi/8 about
// the Z axis.
void
LxTrackP::drawTicks(int count, int interval) const
{
  const SbRotation turn(SbVec3f(0.0f, 0.0f, 1.0f), 0.39269909f);
  const SbRotation back = turn.inverse();
  const float size = owner->tickSize.getValue();
  for (int i = startIndex + 1; i < count; i += interval) {
    const SbVec3f tip(owner->track[i]);
    SbVec3f arm = SbVec3f(owner->track[i - 1]) - tip;
    arm.normalize();
    arm *= size;
    SbVec3f left, right;
    turn.multVec(arm, left);
    back.multVec(arm, right);
    glBegin(GL_LINE_STRIP);
    glVertex3fv((tip + left).getValue());
    glVertex3fv(tip.getValue());
    glVertex3fv((tip + right).getValue());
    glEnd();
  }
}

SO_NODE_SOURCE(LxTrack)

void
LxTrack::initClass()
{
  SO_NODE_INIT_CLASS(LxTrack, SoShape, "Shape");
}

LxTrack::LxTrack()
{
  SO_NODE_CONSTRUCTOR(LxTrack);
  SO_NODE_ADD_FIELD(track, (SbVec3d(0.0, 0.0, 0.0)));
  SO_NODE_ADD_FIELD(timeStamps, (SbTime::getTimeOfDay()));
  SO_NODE_ADD_FIELD(trackLength, (22.0f));
  SO_NODE_ADD_FIELD(pointInterval, (1));
  SO_NODE_ADD_FIELD(lineInterval, (0));
  SO_NODE_ADD_FIELD(tickInterval, (0));
  SO_NODE_ADD_FIELD(tickSize, (1.0f));
  // Each track's first stamp is its own construction time, no class-wide
  // default: written out, so that a track read back keeps it.
  timeStamps.setDefault(FALSE);
  pimpl = new LxTrackP(this);
}

LxTrack::~LxTrack()
{
  delete pimpl;
}

void
LxTrack::append(const SbVec3d & position, const SbTime & timestamp)
{
  // Unpaired values at the end of the longer field (a file can hold the
  // fields so) would misalign every later pair: they are dropped.
  const int paired = std::min(track.getNum(), timeStamps.getNum());
  if (timeStamps.getNum() > paired) timeStamps.setNum(paired);
  if (track.getNum() > paired) track.setNum(paired);
  timeStamps.set1Value(paired, timestamp);
  track.set1Value(paired, position);
  pimpl->updateStartIndex();
}

void
LxTrack::deleteValues()
{
  track.deleteValues(0);
  timeStamps.deleteValues(0);
}

void
LxTrack::GLRender(SoGLRenderAction * action)
{
  if (!shouldGLRender(action) || trackLength.getValue() == 0.0f) return;
  SoMaterialBundle bundle(action);
  bundle.sendFirst();
  UnlitDrawing unlit;
  const int count = track.getNum();
  if (pointInterval.getValue() != 0) pimpl->drawPoints(count, pointInterval.getValue());
  if (lineInterval.getValue() != 0) pimpl->drawLines(count, lineInterval.getValue());
  if (tickInterval.getValue() != 0) pimpl->drawTicks(count, tickInterval.getValue());
}

void
LxTrack::computeBBox(SoAction *, SbBox3f & box, SbVec3f & center)
{
  box.makeEmpty();
  for (int i = std::max(0, pimpl->startIndex); i < track.getNum(); ++i) box.extendBy(SbVec3f(track[i]));
  if (!box.isEmpty()) center = box.getCenter();
}

void
LxTrack::generatePrimitives(SoAction *)
{
}
