#include <Inventor/SoPath.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/elements/SoGLCacheContextElement.h>
#include <Inventor/nodes/SoAnnotation.h>
#include <Inventor/nodes/SoCallback.h>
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

// The cube under orthoCamera(4), its front face (pixels 16 to 47 both
// ways) holding a 2 x 2 texture: red, green at the bottom, blue, white at
// the top. The texture is sampled nearest, so the quarters show pure texels.
void
addTexturedCube(SoGroup * scene)
{
  static const unsigned char texels[] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};
  scene->addChild(orthoCamera(4.0f));
  scene->addChild(baseColor());
  // The texture is multiplied with the material colour, so unlit white lets the texels through
  // unchanged.
  scene->addChild(material({SbColor(1, 1, 1)}));
  SoComplexity * complexity = new SoComplexity;
  // The low quality is what selects nearest sampling. Smoother filtering would mix neighbouring
  // texels.
  complexity->textureQuality = 0.1f;
  scene->addChild(complexity);
  SoTexture2 * texture = new SoTexture2;
  texture->image.setValue(SbVec2s(2, 2), 3, texels);
  scene->addChild(texture);
  scene->addChild(new SoCube);
}

// Where the texels of addTexturedCube show in a picture of SIZE pixels.
struct Quarter {
  int x, y;
  Rgb colour;
};
// The face's quarters meet at pixel 32, so 22 and 41 lie well inside them and an edge that is off
// by a pixel does no harm.
const Quarter QUARTERS[] = {
    {22, 22, {255, 0, 0}}, {41, 22, {0, 255, 0}}, {22, 41, {0, 0, 255}}, {41, 41, {255, 255, 255}}};

class SceneRender : public SceneTest {
protected:
  // The smallest rectangle holding every pixel that is not background, as
  // left, bottom, right, top (inclusive); all -1 when there is none.
  std::vector<int> coveredRectangle() const
  {
    // Starts inside out, so the first covered pixel sets all four sides. If none is found the
    // right side stays -1, which the check after the loops relies on.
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
  // Red is 0.04 + 0.8 / sqrt(3) = 0.50, or 128 of 255; green comes to 69 and blue to 40. Unlit red
  // would be 204.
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
    // One pixel of slack, because the edges fall exactly on pixel borders and rounding may go
    // either way.
    for (size_t i = 0; i < 4; ++i)
      EXPECT_NEAR(rect[i], c.rect[i], 1) << "side " << i << " of the " << c.width << " x " << c.height << " box";
    EXPECT_TRUE(nearRgb(pixel((c.rect[0] + c.rect[2]) / 2, (c.rect[1] + c.rect[3]) / 2), Rgb{255, 255, 0}));
    scene->unref();
  }
}

TEST_F(SceneRender, TexturedCubeFaceShowsTheFourTexelsWhereTheyBelong)
{
  addTexturedCube(root);
  render(root);
  for (const Quarter & q : QUARTERS) EXPECT_TRUE(nearRgb(pixel(q.x, q.y), q.colour)) << q.x << ", " << q.y;
  EXPECT_TRUE(nearRgb(pixel(8, 8), background()));
}

TEST_F(SceneRender, TransparentShapeBlendsOverAnOpaqueOne)
{
  // Under the delayed and sorted types the transparent box may come first:
  // it waits until the opaque one behind it is drawn. Drawn then without
  // depth writes, its back shows through its front: red over red over blue.
  const struct {
    SoGLRenderAction::TransparencyType type;
    bool transparentFirst;
    Rgb centreColor;
  } cases[] = {
      {SoGLRenderAction::BLEND, false, Rgb{128, 0, 128}},
      {SoGLRenderAction::DELAYED_BLEND, true, Rgb{192, 0, 64}},
      {SoGLRenderAction::SORTED_OBJECT_BLEND, true, Rgb{192, 0, 64}},
  };
  for (const auto & c : cases) {
    SoSeparator * scene = new SoSeparator;
    scene->ref();
    scene->addChild(orthoCamera(4.0f));
    scene->addChild(baseColor());
    SoSeparator * opaque = new SoSeparator;
    opaque->addChild(material({SbColor(0, 0, 1)}));
    opaque->addChild(translation(0.0f, 0.0f, -1.5f));
    opaque->addChild(box(3.0f, 3.0f, 0.5f));
    SoSeparator * glass = new SoSeparator;
    SoMaterial * half = material({SbColor(1, 0, 0)});
    half->transparency = 0.5f;
    glass->addChild(half);
    glass->addChild(box(1.0f, 1.0f, 0.5f));
    scene->addChild(c.transparentFirst ? glass : opaque);
    scene->addChild(c.transparentFirst ? opaque : glass);
    renderer.getGLRenderAction()->setTransparencyType(c.type);
    render(scene);

    EXPECT_TRUE(nearRgb(centre(), c.centreColor, 4)) << "type " << c.type;
    EXPECT_TRUE(nearRgb(pixel(SIZE / 2 + 16, SIZE / 2), Rgb{0, 0, 255})) << "type " << c.type;
    scene->unref();
  }
}

TEST_F(SceneRender, AnnotationIsDrawnOverTheSceneEvenWhenBehindIt)
{
  root->addChild(orthoCamera(4.0f));
  root->addChild(baseColor());
  SoAnnotation * annotation = new SoAnnotation;
  annotation->addChild(material({SbColor(0, 1, 0)}));
  // This puts the annotation between z = -2.25 and -1.75, while the red box reaches from -0.25 to
  // 0.25. It also comes earlier in the scene, so neither depth nor order would let it win.
  annotation->addChild(translation(0.0f, 0.0f, -2.0f));
  annotation->addChild(box(1.0f, 1.0f, 0.5f));
  root->addChild(annotation);
  root->addChild(material({SbColor(1, 0, 0)}));
  root->addChild(box(3.0f, 3.0f, 0.5f));
  render(root);

  EXPECT_TRUE(nearRgb(centre(), Rgb{0, 255, 0})) << "the annotation behind the red box";
  EXPECT_TRUE(nearRgb(pixel(SIZE / 2 + 16, SIZE / 2), Rgb{255, 0, 0}));
}

TEST_F(SceneRender, DelayedPathIsDrawnAfterTheScene)
{
  // The overlay's box lies exactly on the red one: drawn later it wins the
  // equal depths, drawn in scene order it would lose them.
  SoSeparator * overlay = new SoSeparator;
  overlay->ref();
  overlay->addChild(orthoCamera(4.0f));
  overlay->addChild(baseColor());
  overlay->addChild(material({SbColor(0, 1, 0)}));
  overlay->addChild(box(1.0f, 1.0f, 1.0f));
  SoPath * path = new SoPath(overlay);
  // Child 3 is the green box. The overlay is not under root, so it brings its own camera, light
  // model and colour, which the path picks up on its way to the box.
  path->append(3);
  path->ref();

  root->addChild(orthoCamera(4.0f));
  root->addChild(baseColor());
  root->addChild(onRender([path](SoGLRenderAction * action) {
    // Delayed paths are drawn in a pass of their own; the check keeps the step from adding the
    // path again during that pass.
    if (!action->isRenderingDelayedPaths()) action->addDelayedPath(path);
  }));
  root->addChild(material({SbColor(1, 0, 0)}));
  root->addChild(box(3.0f, 3.0f, 1.0f));
  render(root);

  EXPECT_TRUE(nearRgb(centre(), Rgb{0, 255, 0}));
  EXPECT_TRUE(nearRgb(pixel(SIZE / 2 + 16, SIZE / 2), Rgb{255, 0, 0}));
  // Released only after rendering, because the callback holds the bare pointer.
  path->unref();
  overlay->unref();
}

TEST_F(SceneRender, TwoRenderersWithTheirOwnCacheContextsBothDrawTheSameTexturedScene)
{
  addTexturedCube(root);

  std::vector<uint32_t> contexts;
  // Placed first in the scene, so a render notes its cache context before it reaches the texture.
  root->insertChild(onRender([&contexts](SoGLRenderAction * action) {
    contexts.push_back(SoGLCacheContextElement::get(action->getState()));
  }), 0);

  SoOffscreenRenderer small(SbViewportRegion(32, 32));
  // pixelOf steps three bytes a pixel, so this renderer must be set to RGB as well.
  small.setComponents(SoOffscreenRenderer::RGB);
  // In turns, so that each context meets a texture the other made first.
  for (int turn = 0; turn < 2; ++turn) {
    ASSERT_TRUE(renderer.render(root));
    ASSERT_TRUE(small.render(root));
    for (const Quarter & q : QUARTERS) {
      EXPECT_TRUE(nearRgb(pixel(q.x, q.y), q.colour)) << "large, turn " << turn;
      // Half the size halves the positions: 22 and 41 become 11 and 20, on either side of the
      // face's middle at 16.
      EXPECT_TRUE(nearRgb(pixelOf(small, q.x / 2, q.y / 2), q.colour)) << "small, turn " << turn;
    }
  }
  // Two turns of two renders, noted as large, small, large, small. The renderers must differ from
  // each other, and each must keep its context from one turn to the next.
  ASSERT_EQ(contexts.size(), 4u);
  EXPECT_NE(contexts[0], contexts[1]);
  EXPECT_EQ(contexts[2], contexts[0]);
  EXPECT_EQ(contexts[3], contexts[1]);
}

} // namespace
