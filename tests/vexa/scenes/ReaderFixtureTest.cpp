// The hand-written files of tests/vexa/fixtures that show one reader feature
// each: every one reads (with the message it must give), draws its geometry,
// and comes back from a write and a read with the same primitives and box.

#include <Inventor/SbBox3f.h>
#include <Inventor/SoDB.h>
#include <Inventor/SoInput.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/nodes/SoPerspectiveCamera.h>

#include "SceneTestSupport.h"
#include "support/DebugErrorCapture.h"
#include "vexa/io/SceneIoSupport.h"

#include <string>

namespace {

struct Fixture {
  const char * file;
  // A text every message read from the file holds together, or NULL when
  // it reads without any; NULL scene when the file does not read at all.
  const char * message;
  bool reads;
};

const Fixture fixtures[] = {
    {"inventor1-shape-hints.iv", nullptr, true},
    {"commaless-lists.iv", nullptr, true},
    {"instance-suffix-names.iv", nullptr, true},
    {"cr-line-ends.iv", nullptr, true},
    {"unknown-node-with-fields.iv", nullptr, true},
    {"stray-closing-brace.iv", "line 6", true},
    {"vrml97-route.wrl", "ROUTE", true},
    {"vrml97-proto.wrl", "PROTO is not read", false},
};

std::string
fixturePath(const char * file)
{
  return std::string(LORVEX_SOURCE_DIR) + "/tests/vexa/fixtures/" + file;
}

struct Measure {
  int triangles, lines, points;
  SbBox3f box;
};

Measure
measure(SoNode * scene, const SbViewportRegion & viewport)
{
  SoGetPrimitiveCountAction count;
  count.apply(scene);
  SoGetBoundingBoxAction bound(viewport);
  bound.apply(scene);
  return Measure{count.getTriangleCount(), count.getLineCount(), count.getPointCount(), bound.getBoundingBox()};
}

class ReaderFixture : public SceneTest {};

TEST_F(ReaderFixture, EachFileReadsDrawsAndRoundTrips)
{
  for (const Fixture & f : fixtures) {
    SCOPED_TRACE(f.file);
    DebugErrorCapture capture;
    SoInput in;
    ASSERT_TRUE(in.openFile(fixturePath(f.file).c_str()));
    SoSeparator * scene = SoDB::readAll(&in);
    if (f.message) {
      ASSERT_EQ(capture.count(), 1) << capture.describe();
      EXPECT_TRUE(capture.contains(f.message)) << capture.describe();
    } else {
      EXPECT_EQ(capture.count(), 0) << capture.describe();
    }
    if (!f.reads) {
      EXPECT_EQ(scene, nullptr);
      continue;
    }
    ASSERT_NE(scene, nullptr);
    scene->ref();

    const Measure read = measure(scene, viewport());
    EXPECT_GT(read.triangles, 0);
    ASSERT_FALSE(read.box.isEmpty());
    const std::string written = writeScene(scene);
    SoSeparator * again = readScene(written);
    ASSERT_NE(again, nullptr) << written;
    const Measure back = measure(again, viewport());
    EXPECT_EQ(back.triangles, read.triangles) << written;
    EXPECT_EQ(back.lines, read.lines);
    EXPECT_EQ(back.points, read.points);
    EXPECT_EQ(back.box.getMin(), read.box.getMin()) << written;
    EXPECT_EQ(back.box.getMax(), read.box.getMax()) << written;
    again->unref();

    SoPerspectiveCamera * camera = new SoPerspectiveCamera;
    root->removeAllChildren();
    root->addChild(camera);
    root->addChild(scene);
    camera->viewAll(scene, viewport());
    render(root);
    EXPECT_FALSE(nearRgb(centre(), background())) << "nothing drawn in the middle";
    scene->unref();
  }
}

} // namespace
