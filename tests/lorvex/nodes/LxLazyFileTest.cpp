/*
 * Covers the life of an LxLazyFile: empty with a placeholder box after the scene is read, filled
 * by the first GL render, and left alone after that. The fixture writes small scene files, each a
 * red material followed by a cube, into a temporary directory and views them through an
 * orthographic camera without lighting. Tests add the node, render, and then look at pixels, the
 * child list, or the results of other actions to see whether the file has been read.
 */
#include <lorvex/Lorvex.h>
#include <lorvex/nodes/LxLazyFile.h>

#include <Inventor/SoFullPath.h>
#include <Inventor/SoPickedPoint.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoRayPickAction.h>
#include <Inventor/actions/SoSearchAction.h>
#include <Inventor/misc/SoChildList.h>
#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoLightModel.h>
#include <Inventor/nodes/SoOrthographicCamera.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoTranslation.h>

#include "support/DebugErrorCapture.h"
#include "support/GLSceneTest.h"
#include "support/MathAssertions.h"
#include "support/TempDirectory.h"
#include "vexa/io/SceneIoSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

const GLTestPixel BLACK = {0, 0, 0, 255};

class LazyFile : public GLSceneTest {
protected:
  void SetUp() override
  {
    GLSceneTest::SetUp();
    lorvex_init();
    writeCube("cube.iv", 1.0f);
    root = new SoSeparator;
    root->ref();
    SoOrthographicCamera * camera = new SoOrthographicCamera;
    // The camera shows 4 units over the height of the window, centred on the origin, so a cube of
    // any size used here covers the middle pixel.
    camera->position.setValue(0, 0, 10);
    camera->height = 4.0f;
    root->addChild(camera);
    SoLightModel * model = new SoLightModel;
    model->model = SoLightModel::BASE_COLOR;
    root->addChild(model);
  }
  void TearDown() override { root->unref(); }

  void writeCube(const char * name, float size)
  {
    // The temporary stream closes at the end of the statement, so the file is complete before
    // anything can read it. Its two nodes become two children, with the cube at index 1.
    std::ofstream(dir.file(name)) << "#Inventor V2.1 ascii\nMaterial { diffuseColor 1 0 0 }\nCube { width " << size
                                  << " height " << size << " depth " << size << " }\n";
  }
  LxLazyFile * addLazyFile(const char * name)
  {
    // The node comes from scene text instead of new, so its name is set by the reader, as it is in
    // a scene file.
    const std::string text =
        "#Inventor V2.1 ascii\nLxLazyFile { name \"" + dir.file(name) + "\" }\n";
    SoNode * node = readOneNode(text);
    EXPECT_NE(node, nullptr) << text;
    // A null return leaves root unchanged; callers stop on it with ASSERT_NE before they use the
    // pointer.
    if (!node || !node->isOfType(LxLazyFile::getClassTypeId())) return nullptr;
    root->addChild(node);
    return static_cast<LxLazyFile *>(node);
  }
  static SbBox3f boxOf(SoNode * node, SbVec3f * center = nullptr)
  {
    SoGetBoundingBoxAction bbox(SbViewportRegion(SIZE, SIZE));
    bbox.apply(node);
    if (center) *center = bbox.getCenter();
    return bbox.getBoundingBox();
  }

  TempDirectory dir{"lazyfile"};
  SoSeparator * root = nullptr;
};

TEST_F(LazyFile, ReadingTheSceneLeavesTheNodeEmptyWithAUnitBox)
{
  LxLazyFile * lazy = addLazyFile("cube.iv");
  ASSERT_NE(lazy, nullptr);
  EXPECT_EQ(lazy->getChildren()->getLength(), 0);
  // The odd start value proves that the action's centre really was written, as zero is the
  // expected answer.
  SbVec3f center(9, 9, 9);
  SbBox3f box = boxOf(lazy, &center);
  // A tolerance of 0 is fine because nothing is computed from the file; the box is the fixed unit
  // cube from 0 to 1.
  EXPECT_TRUE(nearVec3(box.getMin(), SbVec3f(0, 0, 0), 0));
  EXPECT_TRUE(nearVec3(box.getMax(), SbVec3f(1, 1, 1), 0));
  EXPECT_TRUE(nearVec3(center, SbVec3f(0, 0, 0), 0));

  // The box follows the current matrix; its centre does not.
  SoSeparator * moved = new SoSeparator;
  moved->ref();
  SoTranslation * shift = new SoTranslation;
  shift->translation.setValue(5, 0, 0);
  moved->addChild(shift);
  moved->addChild(lazy);
  box = boxOf(moved, &center);
  // The shift of 5 moves the corner (0, 0, 0) to (5, 0, 0).
  EXPECT_TRUE(nearVec3(box.getMin(), SbVec3f(5, 0, 0), 0));
  EXPECT_TRUE(nearVec3(center, SbVec3f(0, 0, 0), 0));
  // This deletes the separator, but the lazy node lives on because root still holds it.
  moved->unref();
}

TEST_F(LazyFile, TheFirstRenderReadsAndDrawsTheFileInTheSameFrame)
{
  LxLazyFile * lazy = addLazyFile("cube.iv");
  ASSERT_NE(lazy, nullptr);
  render(root);
  EXPECT_EQ(gl.pixel(SIZE / 2, SIZE / 2), GLTestPixel({255, 0, 0, 255}));
  ASSERT_EQ(lazy->getChildren()->getLength(), 2);
  SoNode * cube = (*lazy->getChildren())[1];

  // The file now describes a smaller cube. Finding the same node after another render shows that
  // the contents were not read again.
  writeCube("cube.iv", 0.1f);
  render(root);
  EXPECT_EQ((*lazy->getChildren())[1], cube);

  // Loaded: the other traversals see the contents.
  const SbBox3f box = boxOf(lazy);
  EXPECT_TRUE(nearVec3(box.getMin(), SbVec3f(-0.5f, -0.5f, -0.5f), 1e-6f));
  SoSearchAction search;
  search.setType(SoCube::getClassTypeId());
  search.setSearchingAll(TRUE);
  search.apply(root);
  ASSERT_NE(search.getPath(), nullptr);
  // The cast is needed because the file node hides its children from a plain SoPath.
  EXPECT_EQ(((SoFullPath *) search.getPath())->getTail(), cube);
  SoRayPickAction pick(SbViewportRegion(SIZE, SIZE));
  pick.setPoint(SbVec2s(SIZE / 2, SIZE / 2));
  pick.apply(root);
  EXPECT_NE(pick.getPickedPoint(), nullptr);
}

TEST_F(LazyFile, TheNameAtTheFirstRenderIsTheOneRead)
{
  writeCube("small.iv", 0.2f);
  LxLazyFile * lazy = addLazyFile("cube.iv");
  ASSERT_NE(lazy, nullptr);
  // Changing the name before any render just replaces the value; the empty child list shows that
  // nothing was read.
  lazy->name = dir.file("small.iv").c_str();
  EXPECT_EQ(lazy->getChildren()->getLength(), 0);
  render(root);
  EXPECT_EQ(gl.pixel(SIZE / 2, SIZE / 2), GLTestPixel({255, 0, 0, 255}));
  // At 16 pixels to the unit, the 0.2 cube reaches 1.6 pixels from the centre, so a pixel 8 to the
  // right stays background.
  EXPECT_EQ(gl.pixel(SIZE / 2 + 8, SIZE / 2), BLACK);

  lazy->name = dir.file("cube.iv").c_str();
  EXPECT_EQ(lazy->getChildren()->getLength(), 2);
  render(root);
  EXPECT_EQ(gl.pixel(SIZE / 2 + 8, SIZE / 2), BLACK);
}

TEST_F(LazyFile, AMissingFileIsTriedAgainAtEveryRender)
{
  DebugErrorCapture errors;
  LxLazyFile * lazy = addLazyFile("later.iv");
  ASSERT_NE(lazy, nullptr);
  for (int i = 0; i < 3; ++i) {
    render(root);
    EXPECT_EQ(gl.pixel(SIZE / 2, SIZE / 2), BLACK);
  }
  // Three renders failed but a single error was posted, so repeated attempts do not flood the log.
  EXPECT_EQ(errors.count(SoDebugError::ERROR), 1) << errors.describe();
  // Once the file exists, the next render picks it up with no change to the node, which shows that
  // an earlier failure is not final.
  writeCube("later.iv", 1.0f);
  render(root);
  EXPECT_EQ(gl.pixel(SIZE / 2, SIZE / 2), GLTestPixel({255, 0, 0, 255}));
}

} // namespace
