#include <lorvex/nodes/LxTrack.h>

#include <Inventor/SbBox3f.h>
#include <Inventor/SbRotation.h>
#include <Inventor/SoPickedPoint.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/nodes/SoBaseColor.h>

#include "ShapeScene.h"
#include "support/MathAssertions.h"
#include "vexa/io/SceneIoSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// A track of the positions (2i - 5, 0, 0) at the given seconds.
LxTrack *
trackAt(const std::vector<double> & seconds)
{
  LxTrack * track = new LxTrack;
  track->deleteValues();
  for (size_t i = 0; i < seconds.size(); ++i) track->append(SbVec3d(2.0 * i - 5.0, 0, 0), SbTime(seconds[i]));
  return track;
}

class TrackTest : public ShapeScene {
protected:
  // The x range of the track's box: the visible positions.
  std::pair<float, float> visibleX(SoNode * root)
  {
    const SbBox3f box = boxOf(root);
    if (box.isEmpty()) return {NAN, NAN};
    return {box.getMin()[0], box.getMax()[0]};
  }
};

// The visible part starts at the youngest position at least trackLength
// older than the newest; positions are 2 apart from x = -5.
TEST_F(TrackTest, StartIndexFollowsAppendAndTrackLength)
{
  struct Case {
    const char * name;
    std::vector<double> seconds;
    float trackLength;
    int start;
  };
  const Case cases[] = {
      {"ages 30, 20, 10, 0 within 22 but the oldest", {0, 10, 20, 30}, 22.0f, 0},
      {"age 25 is the youngest that old", {0, 10, 20, 35}, 22.0f, 1},
      {"exactly trackLength old", {0, 10, 20, 30}, 10.0f, 2},
      {"all younger", {0, 1, 2, 3}, 100.0f, 0},
      {"one position", {7}, 22.0f, 0},
  };
  for (const Case & c : cases) {
    SCOPED_TRACE(c.name);
    LxTrack * track = new LxTrack;
    track->trackLength = c.trackLength;
    drainDelayQueue();
    track->deleteValues();
    for (size_t i = 0; i < c.seconds.size(); ++i) track->append(SbVec3d(2.0 * i - 5.0, 0, 0), SbTime(c.seconds[i]));
    SoSeparator * root = scene({track});
    EXPECT_FLOAT_EQ(visibleX(root).first, 2.0f * c.start - 5.0f);
    EXPECT_FLOAT_EQ(visibleX(root).second, 2.0f * (c.seconds.size() - 1) - 5.0f);
    root->unref();
  }
}

TEST_F(TrackTest, TrackLengthMovesTheStartWhenTheSensorQueueRuns)
{
  LxTrack * track = trackAt({0, 10, 20, 30});
  SoSeparator * root = scene({track});
  EXPECT_FLOAT_EQ(visibleX(root).first, -5.0f);
  track->trackLength = 15.0f;
  EXPECT_FLOAT_EQ(visibleX(root).first, -5.0f) << "before the queue runs";
  drainDelayQueue();
  EXPECT_FLOAT_EQ(visibleX(root).first, -3.0f);

  // Fields set directly leave the start where it was.
  track->timeStamps.set1Value(3, SbTime(100.0));
  EXPECT_FLOAT_EQ(visibleX(root).first, -3.0f);
  root->unref();
}

TEST_F(TrackTest, NewTrackHoldsTheOriginAtItsConstructionTime)
{
  const SbTime before = SbTime::getTimeOfDay();
  LxTrack * track = new LxTrack;
  ASSERT_EQ(track->track.getNum(), 1);
  ASSERT_EQ(track->timeStamps.getNum(), 1);
  EXPECT_EQ(track->track[0], SbVec3d(0, 0, 0));
  EXPECT_GE(track->timeStamps[0], before);
  track->lineInterval = 1;
  track->append(SbVec3d(8, 0, 0), track->timeStamps[0] + SbTime(5.0));
  SoSeparator * root = scene({track});
  EXPECT_EQ(visibleX(root), std::make_pair(0.0f, 8.0f));
  const std::vector<FeedbackPrimitive> drawn = feedback(root);
  EXPECT_EQ(countOf(drawn, FeedbackPrimitive::LINE), 1);
  EXPECT_EQ(countOf(drawn, FeedbackPrimitive::POINT), 2);

  track->deleteValues();
  EXPECT_EQ(track->track.getNum(), 0);
  EXPECT_EQ(track->timeStamps.getNum(), 0);
  EXPECT_TRUE(feedback(root).empty());
  track->append(SbVec3d(3, 0, 0), SbTime(1.0));
  EXPECT_EQ(visibleX(root), std::make_pair(3.0f, 3.0f));
  root->unref();
}

// Six positions, -5 to 5 along x, the first two older than trackLength
// allows but the youngest of them: visible from position 1 on.
TEST_F(TrackTest, DrawsPointsLinesAndTicksAtTheirIntervals)
{
  struct Case {
    const char * name;
    unsigned short points, lines, ticks;
    int pointCount, lineCount;
    // Positions drawn as points, and line pieces by their end position.
    std::vector<int> pointAt, lineTo;
  };
  const Case cases[] = {
      {"every point", 1, 0, 0, 5, 0, {1, 2, 3, 4, 5}, {}},
      {"every other point", 2, 0, 0, 3, 0, {1, 3, 5}, {}},
      {"every line piece", 0, 1, 0, 0, 4, {}, {2, 3, 4, 5}},
      {"dashed", 0, 2, 0, 0, 2, {}, {2, 4}},
      {"every third tick", 0, 0, 3, 0, 4, {}, {}},
      {"nothing", 0, 0, 0, 0, 0, {}, {}},
  };
  for (const Case & c : cases) {
    SCOPED_TRACE(c.name);
    LxTrack * track = trackAt({0, 10, 20, 30, 40, 50});
    track->trackLength = 35.0f;
    drainDelayQueue();
    track->pointInterval = c.points;
    track->lineInterval = c.lines;
    track->tickInterval = c.ticks;
    SoBaseColor * color = new SoBaseColor;
    color->rgb.setValue(0.0f, 1.0f, 0.0f);
    SoSeparator * root = scene({color, track});
    const std::vector<FeedbackPrimitive> drawn = feedback(root);
    EXPECT_EQ(countOf(drawn, FeedbackPrimitive::POINT), c.pointCount);
    EXPECT_EQ(countOf(drawn, FeedbackPrimitive::LINE), c.lineCount);
    for (int i : c.pointAt) EXPECT_TRUE(hasVertexNear(drawn, SbVec3f(2.0f * i - 5.0f, 0, 0))) << "point " << i;
    for (int i : c.lineTo) {
      bool found = false;
      for (const FeedbackPrimitive & p : drawn)
        if (p.kind == FeedbackPrimitive::LINE && std::fabs(p.vertices[1].position[0] - (2.0f * i - 5.0f)) < 1e-3f &&
            std::fabs(p.vertices[0].position[0] - (2.0f * i - 7.0f)) < 1e-3f)
          found = true;
      EXPECT_TRUE(found) << "line piece to " << i;
    }
    for (const FeedbackPrimitive & p : drawn)
      for (const FeedbackVertex & v : p.vertices) EXPECT_EQ(v.color, SbVec4f(0, 1, 0, 1));
    root->unref();
  }
}

// An arrowhead at the position, its arms tickSize long, pointing the way
// the track went.
TEST_F(TrackTest, TicksAreArrowheadsInTheDirectionOfTravel)
{
  LxTrack * track = new LxTrack;
  track->deleteValues();
  track->append(SbVec3d(-4, -4, 0), SbTime(0.0));
  track->append(SbVec3d(0, 0, 0), SbTime(1.0));
  track->pointInterval = 0;
  track->tickInterval = 1;
  track->tickSize = 2.0f;
  SoSeparator * root = scene({track});
  const std::vector<FeedbackPrimitive> drawn = feedback(root);
  ASSERT_EQ(countOf(drawn, FeedbackPrimitive::LINE), 2);
  const SbVec3f back(-std::sqrt(2.0f), -std::sqrt(2.0f), 0.0f);
  for (float angle : {0.39269909f, -0.39269909f}) {
    SbVec3f arm;
    SbRotation(SbVec3f(0, 0, 1), angle).multVec(back, arm);
    EXPECT_TRUE(hasVertexNear(drawn, arm)) << angle;
  }
  EXPECT_TRUE(hasVertexNear(drawn, SbVec3f(0, 0, 0)));
  root->unref();
}

TEST_F(TrackTest, ZeroTrackLengthHidesTheTrackButKeepsItsBox)
{
  LxTrack * track = trackAt({0, 1, 2});
  track->trackLength = 0.0f;
  drainDelayQueue();
  track->lineInterval = 1;
  SoSeparator * root = scene({track});
  EXPECT_TRUE(feedback(root).empty());
  render(root);
  EXPECT_EQ(litPixels(), 0);
  // Nothing is younger than 0 s: the newest position alone is visible.
  EXPECT_EQ(visibleX(root), std::make_pair(-1.0f, -1.0f));
  root->unref();
}

// The track generates no primitives: picks and counts pass it by.
TEST_F(TrackTest, IsNeverPickedNorCounted)
{
  LxTrack * track = trackAt({0, 1, 2});
  track->lineInterval = 1;
  SoSeparator * root = scene({track});
  EXPECT_EQ(pickAt(root, -3.0f, 0.0f), nullptr);
  EXPECT_EQ(pickAt(root, -5.0f, 0.0f), nullptr);
  SoGetPrimitiveCountAction count(viewport());
  count.apply(root);
  EXPECT_EQ(count.getLineCount() + count.getPointCount() + count.getTriangleCount(), 0);
  root->unref();
}

// A file can hold more positions than stamps or the other way round:
// append drops the unpaired values first, so that the pairs stay aligned.
TEST_F(TrackTest, AppendToFieldsOfDifferentLengthsKeepsThePairsAligned)
{
  struct Case {
    const char * text;
    std::vector<double> xs, stamps;
  };
  const Case cases[] = {
      {"LxTrack { track [0 0 0, 1 1 1, 2 2 2] timeStamps [0, 1] }", {0, 1, 3}, {0, 1, 2}},
      {"LxTrack { track [0 0 0] timeStamps [0, 1, 5] }", {0, 3}, {0, 2}},
      {"LxTrack { track [] timeStamps [4] }", {3}, {2}},
  };
  for (const Case & c : cases) {
    SCOPED_TRACE(c.text);
    SoNode * node = readOneNode(std::string(c.text));
    ASSERT_TRUE(node && node->isOfType(LxTrack::getClassTypeId()));
    node->ref();
    LxTrack * track = static_cast<LxTrack *>(node);
    track->append(SbVec3d(3, 3, 3), SbTime(2.0));
    ASSERT_EQ(track->track.getNum(), static_cast<int>(c.xs.size()));
    ASSERT_EQ(track->timeStamps.getNum(), static_cast<int>(c.stamps.size()));
    for (size_t i = 0; i < c.xs.size(); ++i) {
      EXPECT_EQ(track->track[static_cast<int>(i)][0], c.xs[i]);
      EXPECT_EQ(track->timeStamps[static_cast<int>(i)].getValue(), c.stamps[i]);
    }
    node->unref();
  }
}

// UTM positions of six million keep their centimetres through the fields
// and a file: their differences are exact.
TEST_F(TrackTest, KeepsDoublePrecisionPositionsExactThroughAFile)
{
  const SbVec3d start(6000000.25, 5000000.125, 10.0625);
  const SbVec3d step(0.01, -0.02, 0.005);
  LxTrack * track = new LxTrack;
  track->ref();
  track->deleteValues();
  for (int i = 0; i < 4; ++i) track->append(start + step * i, SbTime(1000.0 + i));
  SoNode * back = readOneNode(writeScene(track));
  ASSERT_TRUE(back && back->isOfType(LxTrack::getClassTypeId()));
  back->ref();
  const LxTrack * copy = static_cast<const LxTrack *>(back);
  ASSERT_EQ(copy->track.getNum(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(copy->track[i], track->track[i]) << i;
    EXPECT_EQ(copy->timeStamps[i], track->timeStamps[i]) << i;
    if (i > 0) {
      EXPECT_EQ(copy->track[i] - copy->track[i - 1], track->track[i] - track->track[i - 1]);
    }
  }
  // A new track's construction stamp survives the file too.
  LxTrack * fresh = new LxTrack;
  fresh->ref();
  SoNode * freshBack = readOneNode(writeScene(fresh));
  ASSERT_TRUE(freshBack);
  freshBack->ref();
  EXPECT_EQ(static_cast<LxTrack *>(freshBack)->timeStamps[0], fresh->timeStamps[0]);
  freshBack->unref();
  fresh->unref();
  back->unref();
  track->unref();
}

} // namespace
