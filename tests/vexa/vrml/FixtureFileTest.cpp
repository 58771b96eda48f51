/*
 * Runs each fixture file through a full round trip: read, measure, render, write, read back and
 * measure again. The table gives every file its own test, along with whether it draws and how many
 * errors its reading posts. Primitive counts and the bounding box stand for the scene's content,
 * so the two readings can be compared without matching nodes. A second writing must then give the
 * same text as the first.
 */
#include <Inventor/SbViewportRegion.h>
#include <Inventor/SoDB.h>
#include <Inventor/SoInput.h>
#include <Inventor/SoOutput.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoWriteAction.h>
#include <Inventor/nodes/SoDirectionalLight.h>
#include <Inventor/nodes/SoPerspectiveCamera.h>
#include <Inventor/nodes/SoSeparator.h>

#include "support/DebugErrorCapture.h"
#include "support/GLSceneTest.h"
#include "vexa/io/SceneIoSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// The source directory is a macro that expands to a string literal, joined to the rest by the
// compiler.
const std::string fixtureDirectory = LORVEX_SOURCE_DIR "/tests/vexa/fixtures";

// One feature a file: whether it has anything to draw, and the errors its
// reading posts.
struct Fixture {
  const char * file;
  bool draws;
  int errors = 0;
};

// A new row becomes a test of its own. The error count defaults to 0; the file that includes
// itself expects one and must still draw.
const Fixture fixtures[] = {
    {"vrml97-shape-box.wrl", true},
    {"vrml97-group.wrl", true},
    {"vrml97-transform-group.wrl", true},
    {"vrml97-switch.wrl", true},
    {"vrml97-lod.wrl", true},
    {"vrml97-billboard.wrl", true},
    {"vrml97-collision.wrl", true},
    {"vrml97-anchor.wrl", true},
    {"vrml97-inline.wrl", true},
    {"vrml97-sphere.wrl", true},
    {"vrml97-cone.wrl", true},
    {"vrml97-cylinder.wrl", true},
    {"vrml97-indexed-face-set-colors.wrl", true},
    {"vrml97-indexed-line-set.wrl", true},
    {"vrml97-point-set.wrl", true},
    {"vrml97-appearance-material.wrl", true},
    {"vrml97-image-texture.wrl", true},
    {"vrml97-pixel-texture.wrl", true},
    {"vrml97-texture-transform.wrl", true},
    {"vrml97-normals.wrl", true},
    {"vrml97-lights.wrl", true},
    {"vrml97-viewpoint.wrl", true},
    {"vrml97-world-info.wrl", false},
    {"vrml97-interpolators-sensors.wrl", false},
    {"vrml97-text-sound.wrl", true},
    {"vrml97-elevation-grid.wrl", true},
    {"vrml97-extrusion.wrl", true},
    {"vrml97-script.wrl", true},
    {"inventor-units.iv", true},
    {"inventor-indexed-triangle-strip-set.iv", true},
    {"inventor-label.iv", true},
    {"inventor-texture2-transform.iv", true},
    {"vrml1-wwwinline.wrl", true},
    {"vrml1-wwwanchor.wrl", true},
    {"inventor-file-nesting.iv", true},
    {"inventor-file-self.iv", true, 1},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Fixture's namespace;
// failures then show the file name.
void
PrintTo(const Fixture & fixture, std::ostream * out)
{
  *out << fixture.file;
}

struct Measure {
  int triangles = 0;
  int lines = 0;
  int points = 0;
  SbBox3f box;
};

// Counts primitives and takes the bounding box in two separate traversals. The caller keeps its
// reference to root, which both actions need alive.
Measure
measure(SoNode * root)
{
  Measure m;
  SoGetPrimitiveCountAction count;
  count.apply(root);
  m.triangles = count.getTriangleCount();
  m.lines = count.getLineCount();
  m.points = count.getPointCount();
  SoGetBoundingBoxAction box(SbViewportRegion(64, 64));
  box.apply(root);
  m.box = box.getBoundingBox();
  return m;
}

// The top-level nodes written one after the other under the header given.
std::string
writeTopLevel(SoSeparator * root, const SbString & header)
{
  SoOutput out;
  out.setBuffer(std::malloc(64), 64, nullptr);
  out.setHeaderString(header);
  // The children are written one by one because root is the separator that readAll puts around the
  // file's nodes; writing it too would add a level on each round trip.
  for (int i = 0; i < root->getNumChildren(); ++i) {
    SoWriteAction write(&out);
    write.apply(root->getChild(i));
  }
  void * buffer = nullptr;
  size_t size = 0;
  // Asks the output for the buffer and its length, and copies the text out before the memory is
  // freed.
  out.getBuffer(buffer, size);
  std::string text(static_cast<const char *>(buffer), size);
  std::free(buffer);
  return text;
}

// Takes the GL context and rendering from GLSceneTest and the file from the parameter. The fixture
// directory goes on the search path because the tests open bare file names.
class FixtureFiles : public GLSceneTest, public ::testing::WithParamInterface<Fixture> {
protected:
  void SetUp() override
  {
    GLSceneTest::SetUp();
    SoInput::addDirectoryFirst(fixtureDirectory.c_str());
  }
  void TearDown() override { SoInput::removeDirectory(fixtureDirectory.c_str()); }

  // Counts the pixels that are not black after rendering the scene with its own camera and light.
  // The caller must hold a reference to scene: releasing the temporary root drops the one it took
  // as parent, which would otherwise delete the scene.
  int litPixels(SoNode * scene)
  {
    SoSeparator * root = new SoSeparator;
    root->ref();
    SoPerspectiveCamera * camera = new SoPerspectiveCamera;
    root->addChild(camera);
    root->addChild(new SoDirectionalLight);
    root->addChild(scene);
    // Framing comes after the scene is added and before rendering, so fixtures of different sizes
    // all fit the picture.
    camera->viewAll(scene, SbViewportRegion(SIZE, SIZE));
    render(root);
    root->unref();
    int lit = 0;
    // The comparison adds 1 for a pixel with any colour, so (0, 0, 3) counts and (0, 0, 0) does
    // not.
    for (const GLTestPixel & p : gl.pixels()) lit += (p.r | p.g | p.b) != 0;
    return lit;
  }
};

} // namespace

TEST_P(FixtureFiles, ReadsDrawsAndComesBackEqual)
{
  const Fixture & fixture = GetParam();
  DebugErrorCapture errors;
  SoInput in;
  ASSERT_TRUE(in.openFile(fixture.file)) << errors.describe();
  // The header is kept so that the scene is written back in the format it was read from.
  const SbString header = in.getHeader();
  SoSeparator * root = SoDB::readAll(&in);
  ASSERT_NE(root, nullptr) << errors.describe();
  root->ref();
  EXPECT_EQ(errors.count(SoDebugError::ERROR), fixture.errors) << errors.describe();
  const Measure read = measure(root);
  if (fixture.draws) {
    EXPECT_GT(read.triangles + read.lines + read.points, 0);
    EXPECT_GT(litPixels(root), 0);
  } else {
    // Fixtures without geometry are not rendered; having no primitives is the whole expectation.
    EXPECT_EQ(read.triangles + read.lines + read.points, 0);
  }

  const std::string text = writeTopLevel(root, header);
  EXPECT_EQ(text.compare(0, header.getLength(), header.getString()), 0) << text;
  SoSeparator * again = readScene(text);
  ASSERT_NE(again, nullptr) << text << errors.describe();
  const Measure back = measure(again);
  EXPECT_EQ(back.triangles, read.triangles) << text;
  EXPECT_EQ(back.lines, read.lines) << text;
  EXPECT_EQ(back.points, read.points) << text;
  EXPECT_EQ(back.box.isEmpty(), read.box.isEmpty());
  // An empty box has no meaningful corners, so only its emptiness is compared. The tolerance
  // allows for rounding when numbers pass through text.
  if (!read.box.isEmpty()) {
    EXPECT_TRUE(back.box.getMin().equals(read.box.getMin(), 1e-5f)) << text;
    EXPECT_TRUE(back.box.getMax().equals(read.box.getMax(), 1e-5f)) << text;
  }
  // What was written once is written the same way again.
  EXPECT_EQ(writeTopLevel(again, header), text);
  again->unref();
  root->unref();
}

// Test names may hold only letters, digits and underscores, so "vrml97-shape-box.wrl" becomes
// "vrml97_shape_box". They must also be unique, so two fixtures may not differ only in extension
// or punctuation.
INSTANTIATE_TEST_SUITE_P(Fixtures, FixtureFiles, ::testing::ValuesIn(fixtures),
                         [](const ::testing::TestParamInfo<Fixture> & info) {
                           std::string name = info.param.file;
                           name = name.substr(0, name.rfind('.'));
                           for (char & c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });
