/*
 * Runs a timed motion along a spline. Setting "on" reaches activate through inputChanged, which
 * loads the spline from the inputs and lets the clock notify; each clock change then goes to tick,
 * which updates the elapsed time and detects the end of a run. The evaluation turns that elapsed
 * time into a spline parameter and writes the outputs that are enabled. Between runs both the
 * clock notification and the motion outputs are off.
 */
#include <lorvex/engines/CubicSplineEngine.h>

#include <Inventor/SoDB.h>
#include <Inventor/misc/SoCallbackList.h>
#include <lorvex/misc/SbCubicSpline.h>

#include <cmath>
#include <vector>

// Holds the state of the current run. The duration, basis and control points are taken over at
// activation, so changing those inputs during a run has no effect until the next one; "loop",
// "offset" and the orientation keys are also read from the fields while running.
class CubicSplineEngineP {
public:
  explicit CubicSplineEngineP(CubicSplineEngine * owner) : owner(owner), spline(256) {}

  void setBasis();
  void regenerateKeyTimes();
  void setSplinePoints();
  void tick(const double clock);
  void endRun();
  float splineParameter() const;
  SbRotation orientationAt(const float t) const;
  void enableMotionOutputs(const SbBool onOff);

  CubicSplineEngine * owner;
  SbCubicSpline spline;
  std::vector<SbVec3f> points;
  // Seconds since startTime as of the last tick; evaluate derives its parameter from this, not
  // from the clock.
  double elapsed = 0.0;
  double startTime = 0.0;
  double duration = 1.0;
  SoCallbackList evaluateCallbacks;
  // TRUE until the first tick after an activation, which then sets startTime.
  SbBool restart = TRUE;
  SbBool linear = FALSE;
  CubicSplineVerifyCB * verify = nullptr;
};

SO_ENGINE_SOURCE(CubicSplineEngine)

void
CubicSplineEngine::initClass()
{
  SO_ENGINE_INIT_CLASS(CubicSplineEngine, SoEngine, "Engine");
}

CubicSplineEngine::CubicSplineEngine() : pimpl(new CubicSplineEngineP(this))
{
  SO_ENGINE_CONSTRUCTOR(CubicSplineEngine);
  SO_ENGINE_ADD_INPUT(timeIn, (SbTime::zero()));
  SO_ENGINE_ADD_INPUT(controlpoint, (0.0f, 0.0f, 0.0f));
  SO_ENGINE_ADD_INPUT(basisMatrix, (SbMatrix::identity()));
  SO_ENGINE_ADD_INPUT(duration, (1.0f));
  SO_ENGINE_ADD_INPUT(on, (FALSE));
  SO_ENGINE_ADD_INPUT(loop, (FALSE));
  SO_ENGINE_ADD_INPUT(type, (BEZIER));
  SO_ENGINE_ADD_INPUT(orientation, (SbRotation::identity()));
  SO_ENGINE_ADD_INPUT(orientationTime, (0.0f));
  SO_ENGINE_ADD_INPUT(offset, (0.0, 0.0, 0.0));

  SO_ENGINE_DEFINE_ENUM_VALUE(Type, BEZIER);
  SO_ENGINE_DEFINE_ENUM_VALUE(Type, B_SPLINE);
  SO_ENGINE_DEFINE_ENUM_VALUE(Type, CATMULL_ROM);
  SO_ENGINE_SET_SF_ENUM_TYPE(type, Type);

  SO_ENGINE_ADD_OUTPUT(pointOut, SoSFVec3d);
  SO_ENGINE_ADD_OUTPUT(tangentOut, SoSFVec3f);
  SO_ENGINE_ADD_OUTPUT(orientationOut, SoSFRotation);
  SO_ENGINE_ADD_OUTPUT(syncOut, SoSFTrigger);

  pointOut.enable(FALSE);
  tangentOut.enable(FALSE);
  orientationOut.enable(FALSE);
  syncOut.enable(FALSE);
  // Switched off before the connection is made, so the running clock causes no ticks until
  // activate switches it on.
  timeIn.enableNotify(FALSE);
  timeIn.connectFrom(SoDB::getGlobalField("realTime"));
}

CubicSplineEngine::~CubicSplineEngine()
{
  delete pimpl;
}

void
CubicSplineEngine::addEvaluateCallback(CubicSplineEngineCB * callback, void * userData)
{
  pimpl->evaluateCallbacks.addCallback(reinterpret_cast<SoCallbackListCB *>(callback), userData);
}

// Both the function and the user data must be those given to addEvaluateCallback for the entry to
// be found.
void
CubicSplineEngine::removeEvaluateCallback(CubicSplineEngineCB * callback, void * userData)
{
  pimpl->evaluateCallbacks.removeCallback(reinterpret_cast<SoCallbackListCB *>(callback), userData);
}

void
CubicSplineEngine::clearEvaluateCallbacks()
{
  pimpl->evaluateCallbacks.clearCallbacks();
}

void
CubicSplineEngine::setVerifyCallback(CubicSplineVerifyCB * callback)
{
  pimpl->verify = callback;
}

void
CubicSplineEngine::setLinear(const SbBool flag)
{
  pimpl->linear = flag;
}

void
CubicSplineEngine::inputChanged(SoField * which)
{
  if (which == &on)
    activate(on.getValue());
  else if (which == &timeIn)
    pimpl->tick(timeIn.getValue().getValue());
}

void
CubicSplineEngine::activate(const SbBool onOff)
{
  if (!onOff) {
    timeIn.enableNotify(FALSE);
    pimpl->enableMotionOutputs(FALSE);
    return;
  }
  // The spline and key times are prepared before the clock and outputs are enabled, so no
  // evaluation of the new run sees the previous path.
  pimpl->setBasis();
  pimpl->duration = duration.getValue();
  pimpl->spline.setLoop(loop.getValue());
  pimpl->regenerateKeyTimes();
  pimpl->setSplinePoints();
  pimpl->startTime = timeIn.getValue().getValue();
  pimpl->elapsed = 0.0;
  timeIn.enableNotify(TRUE);
  pimpl->enableMotionOutputs(TRUE);
  // Makes the first tick replace the start time read above, so the motion begins at parameter 0
  // however long that tick takes to arrive.
  pimpl->restart = TRUE;
}

// The trigger output is enabled only to fire: enabling an output tells its
// slaves that it has a value for them, which for a trigger is the firing.
void
CubicSplineEngine::fireSync()
{
  syncOut.enable(TRUE);
  syncOut.enable(FALSE);
}

void
CubicSplineEngine::evaluate()
{
  const float t = pimpl->splineParameter();
  if (pointOut.isEnabled()) {
    const SbVec3f p = pimpl->spline.getPoint(t);
    const SbVec3d & origin = offset.getValue();
    // The spline works in floats near its own origin; the offset is added in double precision so
    // that large coordinates keep their small steps. The verify callback therefore sees the final
    // position, offset included.
    SbVec3d point(origin[0] + double(p[0]), origin[1] + double(p[1]), origin[2] + double(p[2]));
    if (pimpl->verify) pimpl->verify(point);
    SO_ENGINE_OUTPUT(pointOut, SoSFVec3d, setValue(point));
  }
  if (tangentOut.isEnabled()) {
    const SbVec3f tangent = pimpl->spline.getTangent(t);
    SO_ENGINE_OUTPUT(tangentOut, SoSFVec3f, setValue(tangent));
  }
  if (orientationOut.isEnabled()) {
    const SbRotation rotation = pimpl->orientationAt(t);
    SO_ENGINE_OUTPUT(orientationOut, SoSFRotation, setValue(rotation));
  }
  // Comes last, so callbacks find the connected fields already written.
  pimpl->evaluateCallbacks.invokeCallbacks(this);
}

void
CubicSplineEngineP::setBasis()
{
  // Values 0 to 2 select a named basis and 3 the matrix input; with any other value the spline
  // keeps the basis it had.
  const int basis = owner->type.getValue();
  if (basis >= SbCubicSpline::CATMULL_ROM && basis <= SbCubicSpline::BEZIER)
    spline.setBasisMatrix(static_cast<SbCubicSpline::Type>(basis));
  else if (basis == 3)
    spline.setBasisMatrix(owner->basisMatrix.getValue());
}

// With more than one orientation and a key time count that does not match
// the control points, the key times follow the control polygon: each point
// gets its share of the polygon's length. A polygon of no length puts every
// key at 0.
void
CubicSplineEngineP::regenerateKeyTimes()
{
  const int n = owner->controlpoint.getNum();
  // Key times whose count matches the control points are kept as given. Otherwise they are
  // overwritten in the input field itself: points spaced 1 and then 3 apart accumulate 0, 1, 4 and
  // get the times 0, 0.25, 1.
  if (owner->orientationTime.getNum() == n || owner->orientation.getNum() < 2) return;
  const SbVec3f * p = owner->controlpoint.getValues(0);
  std::vector<float> cumulative(n, 0.0f);
  float total = 0.0f;
  for (int i = 1; i < n; ++i) {
    total += (p[i] - p[i - 1]).length();
    cumulative[i] = total;
  }
  owner->orientationTime.setNum(n);
  float * times = owner->orientationTime.startEditing();
  for (int i = 0; i < n; ++i) {
    const float share = total > 0.0f ? cumulative[i] / total : 0.0f;
    times[i] = share < 0.0f ? 0.0f : (share > 1.0f ? 1.0f : share);
  }
  if (n > 0) times[0] = 0.0f;
  owner->orientationTime.finishEditing();
}

// A looping path ends where it began: the first point closes it.
void
CubicSplineEngineP::setSplinePoints()
{
  const int n = owner->controlpoint.getNum();
  const SbVec3f * p = owner->controlpoint.getValues(0);
  points.assign(p, p + n);
  if (owner->loop.getValue() && n > 0) points.push_back(p[0]);
  spline.setControlPoints(points.data(), int(points.size()));
}

// A duration of zero or less makes every tick the end of a run.
void
CubicSplineEngineP::tick(const double clock)
{
  if (restart) {
    startTime = clock;
    restart = FALSE;
  }
  elapsed = clock - startTime;
  // A tick exactly at the duration still belongs to the run; the end is handled at the first tick
  // beyond it.
  if (elapsed <= duration && duration > 0.0) return;

  owner->fireSync();
  if (owner->loop.getValue()) {
    if (duration > 0.0) {
      // Whole runs are skipped at once, keeping the remainder so that the loop does not drift.
      // With a duration of 2 and 5 seconds elapsed, runs is 2, startTime moves on by 4 and elapsed
      // becomes 1; syncOut has fired once, not twice.
      const double runs = std::floor(elapsed / duration);
      startTime += runs * duration;
      elapsed -= runs * duration;
    } else {
      startTime = clock;
    }
    return;
  }
  endRun();
}

void
CubicSplineEngineP::endRun()
{
  // Ticks rarely land on the end, so elapsed is set back to it and the end point written directly.
  // This must precede disabling the outputs, because evaluate skips disabled ones. Setting "on"
  // also runs activate(FALSE) through inputChanged.
  elapsed = duration;
  owner->evaluate();
  owner->timeIn.enableNotify(FALSE);
  owner->on = FALSE;
  enableMotionOutputs(FALSE);
}

float
CubicSplineEngineP::splineParameter() const
{
  const float a = duration > 0.0 ? float(elapsed / duration) : 1.0f;
  if (linear) return a;
  // Half a cosine wave gives zero speed at both ends: a quarter of the time yields about 0.146,
  // half of it 0.5, all of it 1.
  return (1.0f - float(std::cos(double(a) * 3.141592653589793))) * 0.5f;
}

// The slerp between the keys around t; fewer orientations than key times
// repeat the last orientation.
SbRotation
CubicSplineEngineP::orientationAt(const float t) const
{
  const SoMFFloat & keyTimes = owner->orientationTime;
  const SoMFRotation & keys = owner->orientation;
  const int numKeys = keys.getNum();
  if (numKeys == 0) return SbRotation::identity();
  const int numTimes = keyTimes.getNum();
  if (numTimes < 2) return keys[0];
  // Finds the last interval starting before t, stopping at the final pair so that k + 1 stays a
  // valid index. For times 0, 0.25, 1 and t = 0.4, k is 1 and the fraction 0.15 / 0.75 = 0.2. Two
  // keys at the same time give a span of 0 and the earlier key.
  int k = 0;
  while (k + 1 < numTimes - 1 && keyTimes[k + 1] < t) ++k;
  const float span = keyTimes[k + 1] - keyTimes[k];
  float fraction = span != 0.0f ? (t - keyTimes[k]) / span : 0.0f;
  fraction = fraction < 0.0f ? 0.0f : (fraction > 1.0f ? 1.0f : fraction);
  const int last = numKeys - 1;
  return SbRotation::slerp(keys[k < last ? k : last], keys[k + 1 < last ? k + 1 : last], fraction);
}

void
CubicSplineEngineP::enableMotionOutputs(const SbBool onOff)
{
  owner->pointOut.enable(onOff);
  owner->tangentOut.enable(onOff);
  // One orientation gives nothing to interpolate, so the output stays off and connected fields
  // keep their value.
  owner->orientationOut.enable(onOff && owner->orientation.getNum() > 1);
}
