#include <Inventor/nodes/SoAnnotation.h>
#include <Inventor/nodes/SoComplexity.h>
#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoDirectionalLight.h>
#include <Inventor/nodes/SoLightModel.h>
#include <Inventor/nodes/SoPerspectiveCamera.h>
#include <Inventor/nodes/SoRotation.h>
#include <Inventor/nodes/SoTexture2.h>
#include <Inventor/nodes/SoTranslation.h>

#include "SceneTestSupport.h"

#include <algorithm>
#include <cmath>

namespace {

SoLightModel *
baseColor()
{
  SoLightModel * model = new SoLightModel;
  model->model = SoLightModel::BASE_COLOR;
  return model;
}

SoCube *
box(float width, float height, float depth)
{
  SoCube * cube = new SoCube;
  cube->width = width;
  cube->height = height;
  cube->depth = depth;
  return cube;
}

SoTranslation *
translation(float x, float y, float z)
{
  SoTranslation * node = new SoTranslation;
  node->translation.setValue(x, y, z);
  return node;
}

class SceneRender : public SceneTest {
protected:
  // The smallest rectangle holding every pixel that is not background, as
  // left, bottom, right, top (inclusive); all -1 when there is none.
  std::vector<int> coveredRectangle() const
  {
    std::vector<int> rect = {SIZE, SIZE, -1, -1};
    for (int y = 0; y < SIZE; ++y)
      for (int x = 0; x < SIZE; ++x) {
        if (nearRgb(pixel(x, y), background())) continue;
        rect = {std::min(rect[0], x), std::min(rect[1], y), std::max(rect[2], x), std::max(rect[3], y)};
      }
    if (rect[2] < 0) return {-1, -1, -1, -1};
    return rect;
  }
};

TEST_F(SceneRender, LitCubeSeenFromViewAllIsShadedInItsColourOnTheBackground)
{
  const SbColor diffuse(0.8f, 0.4f, 0.2f);
  SoPerspectiveCamera * camera = new SoPerspectiveCamera;
  root->addChild(camera);
  SoDirectionalLight * light = new SoDirectionalLight;
  light->direction.setValue(-1.0f, -1.0f, -1.0f);
  root->addChild(light);
  root->addChild(material({diffuse}));
  root->addChild(new SoCube);
  camera->viewAll(root, viewport());
  render(root);

  // The front face takes the light at cos = 1/sqrt(3), plus the default
  // ambient material (0.2) under the default global ambient (0.2).
  const Rgb middle = centre();
  const SbColor ambient(0.04f, 0.04f, 0.04f);
  EXPECT_TRUE(nearRgb(middle, rgbOf(ambient + diffuse / std::sqrt(3.0f))));
  EXPECT_LT(middle.r, rgbOf(diffuse).r - 20) << middle << ": darker than unlit";
  EXPECT_GT(middle.b, 20) << middle << ": not black";
  for (const auto & corner : {std::make_pair(0, 0), {SIZE - 1, 0}, {0, SIZE - 1}, {SIZE - 1, SIZE - 1}})
    EXPECT_TRUE(nearRgb(pixel(corner.first, corner.second), background()))
        << "corner " << corner.first << ", " << corner.second;
}

TEST_F(SceneRender, OrthographicCubeCoversItsRectangleWithinAPixel)
{
  // Height 4 over 64 pixels: 16 pixels a unit, the origin at the centre.
  const struct {
    float width, height, x, y;
    std::vector<int> rect;
  } cases[] = {
      {2.0f, 1.0f, 0.0f, 0.0f, {16, 24, 47, 39}},
      {1.0f, 2.5f, 0.5f, -0.25f, {32, 8, 47, 47}},
      {0.25f, 0.25f, -1.5f, 1.5f, {6, 54, 9, 57}},
  };
  for (const auto & c : cases) {
    SoSeparator * scene = new SoSeparator;
    scene->ref();
    scene->addChild(orthoCamera(4.0f));
    scene->addChild(baseColor());
    scene->addChild(material({SbColor(1, 1, 0)}));
    scene->addChild(translation(c.x, c.y, 0.0f));
    scene->addChild(box(c.width, c.height, 1.0f));
    render(scene);
    const std::vector<int> rect = coveredRectangle();
    for (size_t i = 0; i < 4; ++i)
      EXPECT_NEAR(rect[i], c.rect[i], 1) << "side " << i << " of the " << c.width << " x " << c.height << " box";
    EXPECT_TRUE(nearRgb(pixel((c.rect[0] + c.rect[2]) / 2, (c.rect[1] + c.rect[3]) / 2), Rgb{255, 255, 0}));
    scene->unref();
  }
}

TEST_F(SceneRender, TexturedCubeFaceShowsTheFourTexelsWhereTheyBelong)
{
  // Row 0 is the bottom of the face: red, green; then blue, white.
  const unsigned char texels[] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};
  root->addChild(orthoCamera(4.0f));
  root->addChild(baseColor());
  root->addChild(material({SbColor(1, 1, 1)}));
  SoComplexity * complexity = new SoComplexity;
  complexity->textureQuality = 0.1f;  // nearest texel: no blending at the quarter points
  root->addChild(complexity);
  SoTexture2 * texture = new SoTexture2;
  texture->image.setValue(SbVec2s(2, 2), 3, texels);
  root->addChild(texture);
  root->addChild(new SoCube);
  render(root);

  // The front face spans pixels 16 to 47 both ways.
  EXPECT_TRUE(nearRgb(pixel(22, 22), Rgb{255, 0, 0}));
  EXPECT_TRUE(nearRgb(pixel(41, 22), Rgb{0, 255, 0}));
  EXPECT_TRUE(nearRgb(pixel(22, 41), Rgb{0, 0, 255}));
  EXPECT_TRUE(nearRgb(pixel(41, 41), Rgb{255, 255, 255}));
  EXPECT_TRUE(nearRgb(pixel(8, 8), background()));
}

} // namespace
