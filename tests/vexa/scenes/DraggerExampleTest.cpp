#include <Inventor/SoDB.h>
#include <Inventor/SoInput.h>

#include "SceneTestSupport.h"

#include <cmath>
#include <string>

namespace {

const std::string EXAMPLE = std::string(LORVEX_SOURCE_DIR) + "/examples/draggers.iv";

// Pixel of world point (x, y, 0) seen by the example's camera: 6 units
// away, 45 degrees high, in a square picture.
int
pixelAt(float world)
{
  const float halfHeight = 6.0f * std::tan(float(M_PI) / 8.0f);
  return int((world / halfHeight + 1.0f) * 0.5f * SceneTest::SIZE);
}

class DraggerExample : public SceneTest {};

TEST_F(DraggerExample, ShowsTheDraggedBarAndTheManipulatedCube)
{
  SoSeparator * scene = readExampleScene("draggers.iv");
  ASSERT_NE(scene, nullptr) << EXAMPLE;
  root->addChild(scene);
  scene->unref();
  render(root);

  // The bar, moved half a unit to the right, is light grey.
  const Rgb bar = pixel(pixelAt(1.2f), pixelAt(1.2f));
  EXPECT_GT(bar.r, 120) << bar;
  EXPECT_TRUE(nearRgb(bar, Rgb{bar.r, bar.r, bar.r}, 8)) << bar;
  // Where it stood before the drag there is nothing.
  EXPECT_TRUE(nearRgb(pixel(pixelAt(-0.9f), pixelAt(1.2f)), background()));
  // The cube, carried right and down by the manipulator, is blue.
  const Rgb cube = pixel(pixelAt(0.8f), pixelAt(-0.6f));
  EXPECT_GT(cube.b, cube.r + 20) << cube;
}

} // namespace
