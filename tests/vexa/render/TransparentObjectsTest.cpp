#include "RenderTestSupport.h"

#include <Inventor/nodes/SoCoordinate3.h>
#include <Inventor/nodes/SoFaceSet.h>
#include <Inventor/nodes/SoLightModel.h>
#include <Inventor/nodes/SoMaterial.h>

#include "support/TestScenes.h"

#include <GL/gl.h>

namespace {

// A flat quad over x left..right and y -1..1 at depth z, in its material.
SoSeparator *
quadAt(float left, float right, float z, const SbColor & color, float transparency)
{
  SoSeparator * quad = new SoSeparator;
  SoMaterial * material = new SoMaterial;
  material->diffuseColor = color;
  material->transparency = transparency;
  quad->addChild(material);
  SoCoordinate3 * coords = new SoCoordinate3;
  const SbVec3f corners[] = {{left, -1, z}, {right, -1, z}, {right, 1, z}, {left, 1, z}};
  coords->point.setValues(0, 4, corners);
  quad->addChild(coords);
  quad->addChild(new SoFaceSet);
  return quad;
}

// A referenced scene of unlit nodes under the test camera.
SoSeparator *
unlitScene(std::initializer_list<SoNode *> nodes)
{
  SoLightModel * model = new SoLightModel;
  model->model = SoLightModel::BASE_COLOR;
  SoSeparator * root = orthographicScene({model});
  for (SoNode * node : nodes) root->addChild(node);
  return root;
}

TEST(TransparentObjects, PutAsideObjectsHideNoneOfEachOtherWhateverTheirOrder)
{
  // Half-transparent red at z = 0 and blue at z = -1 everywhere, an opaque
  // green at z = 1 over the left half: transparent objects are drawn after
  // the opaque ones, meet their depths, and leave none of their own.
  const struct {
    SoGLRenderAction::TransparencyType type;
    bool nearFirst;
    std::vector<int> right;
  } cases[] = {
      {SoGLRenderAction::DELAYED_ADD, true, {128, 0, 128}},
      {SoGLRenderAction::DELAYED_ADD, false, {128, 0, 128}},
      {SoGLRenderAction::SORTED_OBJECT_BLEND, true, {128, 0, 64}},
      {SoGLRenderAction::SORTED_OBJECT_BLEND, false, {128, 0, 64}},
      {SoGLRenderAction::SORTED_OBJECT_ADD, true, {128, 0, 128}},
      // Delayed blending keeps the order met: blue over red, or red over blue.
      {SoGLRenderAction::DELAYED_BLEND, true, {64, 0, 128}},
      {SoGLRenderAction::DELAYED_BLEND, false, {128, 0, 64}},
  };
  for (const auto & c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << (c.nearFirst ? " near first" : " far first"));
    SoSeparator * nearQuad = quadAt(-1, 1, 0, SbColor(1, 0, 0), 0.5f);
    SoSeparator * farQuad = quadAt(-1, 1, -1, SbColor(0, 0, 1), 0.5f);
    SoSeparator * root = unlitScene({c.nearFirst ? nearQuad : farQuad, c.nearFirst ? farQuad : nearQuad,
                                     quadAt(-1, 0, 1, SbColor(0, 1, 0), 0.0f)});
    SoOffscreenRenderer renderer(SbViewportRegion(8, 8));
    renderer.getGLRenderAction()->setTransparencyType(c.type);
    ASSERT_TRUE(renderer.render(root));
    EXPECT_PRED2(nearPixel, pixelAt(renderer, 6, 4, 3), c.right);
    EXPECT_PRED2(nearPixel, pixelAt(renderer, 1, 4, 3), (std::vector<int>{0, 255, 0}));
    renderer.makeCurrent();
    GLboolean depthWrites = GL_FALSE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
    EXPECT_EQ(depthWrites, GL_TRUE);
    root->unref();
  }
}

TEST(TransparentObjects, AScreenDoorDrawsAShareOfPixelsThatFollowsTheTransparency)
{
  // Red over black: every 8 x 8 block of pixels gets the same share, so
  // the share is spread over the object rather than gathered in one place.
  const struct {
    float transparency;
    int drawnPerBlock;
  } cases[] = {{0.0f, 64}, {0.25f, 48}, {0.5f, 32}, {0.75f, 16}, {0.9f, 6}};
  for (const auto & c : cases) {
    SCOPED_TRACE(c.transparency);
    SoSeparator * root = unlitScene({quadAt(-1, 1, 0, SbColor(1, 0, 0), c.transparency)});
    SoOffscreenRenderer renderer(SbViewportRegion(32, 32));
    renderer.getGLRenderAction()->setTransparencyType(SoGLRenderAction::SCREEN_DOOR);
    ASSERT_TRUE(renderer.render(root));
    for (int block = 0; block < 16; ++block) {
      int drawn = 0;
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
          const std::vector<int> pixel = pixelAt(renderer, block % 4 * 8 + x, block / 4 * 8 + y, 3);
          if (pixel == std::vector<int>{255, 0, 0}) {
            ++drawn;
          } else {
            EXPECT_EQ(pixel, (std::vector<int>{0, 0, 0}));
          }
        }
      EXPECT_EQ(drawn, c.drawnPerBlock) << "block " << block;
    }
    root->unref();
  }
}

} // namespace
