/*
 * Reads the example scene lit-cube.iv and checks it in two ways: by counting its nodes by type,
 * and by rendering it through a camera added here and looking at two pixels. Each test releases
 * the reference it gets from readExampleScene.
 */
#include <Inventor/SoDB.h>
#include <Inventor/SoInput.h>
#include <Inventor/actions/SoSearchAction.h>
#include <Inventor/nodes/SoCone.h>
#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoLight.h>
#include <Inventor/nodes/SoMaterial.h>
#include <Inventor/nodes/SoPerspectiveCamera.h>
#include <Inventor/nodes/SoSphere.h>
#include <Inventor/nodes/SoTransform.h>

#include "SceneTestSupport.h"

#include <string>

namespace {

const std::string EXAMPLE = std::string(LORVEX_SOURCE_DIR) + "/examples/lit-cube.iv";

// ALL is needed because a search stops at its first match by default. Paths are counted, not
// nodes, so a shared node counts once for each place it appears. Derived types match too, which
// lets SoLight stand for any kind of light.
int
countOf(SoNode * scene, const SoType type)
{
  SoSearchAction search;
  search.setType(type);
  search.setInterest(SoSearchAction::ALL);
  search.apply(scene);
  return search.getPaths().getLength();
}

class ExampleScene : public SceneTest {};

TEST_F(ExampleScene, LitCubeReadsAsACubeASphereAndAConeWithMaterialsTransformsAndALight)
{
  SoSeparator * scene = readExampleScene("lit-cube.iv");
  ASSERT_NE(scene, nullptr) << EXAMPLE;
  EXPECT_EQ(countOf(scene, SoCube::getClassTypeId()), 1);
  EXPECT_EQ(countOf(scene, SoSphere::getClassTypeId()), 1);
  EXPECT_EQ(countOf(scene, SoCone::getClassTypeId()), 1);
  EXPECT_EQ(countOf(scene, SoMaterial::getClassTypeId()), 3);
  EXPECT_EQ(countOf(scene, SoTransform::getClassTypeId()), 3);
  EXPECT_EQ(countOf(scene, SoLight::getClassTypeId()), 1);
  EXPECT_EQ(countOf(scene, SoCamera::getClassTypeId()), 0) << "the viewer brings the camera";
  scene->unref();
}

TEST_F(ExampleScene, LitCubeViewedAllShowsTheLitCubeInTheMiddle)
{
  SoSeparator * scene = readExampleScene("lit-cube.iv");
  ASSERT_NE(scene, nullptr) << EXAMPLE;
  SoPerspectiveCamera * camera = new SoPerspectiveCamera;
  root->addChild(camera);
  root->addChild(scene);
  // By now root holds its own reference, so this release does not delete the scene.
  scene->unref();
  camera->viewAll(root, viewport());
  render(root);

  const Rgb middle = centre();
  EXPECT_GT(middle.r, middle.g + 30) << middle << ": the red cube";
  EXPECT_GT(middle.r, middle.b + 30) << middle;
  EXPECT_TRUE(nearRgb(pixel(0, SIZE - 1), background()));
}

} // namespace
