/*
 * Draws bitmap text nodes between two readings of the GL state and checks that the second reading
 * equals the first. The setter, the first reader, the text and the second reader are siblings
 * traversed in that order, so a difference can come only from the material or the text.
 */
#include <lorvex/nodes/LxShadowText2.h>
#include <lorvex/nodes/SoText2Set.h>

#include <Inventor/nodes/SoCallback.h>

#include "BitmapTextScene.h"
#include "support/ScreenGLState.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class BitmapTextGLStateTest : public BitmapTextScene {};

struct Maker {
  const char * name;
  // Makes a fresh node for each scene, since the scene is released at the end of its round.
  std::function<SoNode *()> make;
};

const std::vector<Maker> &
bitmapTexts()
{
  static const std::vector<Maker> makers = {
      {"LxShadowText2",
       [] {
         LxShadowText2 * node = new LxShadowText2;
         node->string = "Ag";
         return static_cast<SoNode *>(node);
       }},
      {"SoText2Set",
       [] {
         SoText2Set * node = new SoText2Set;
         node->string = "Ag";
         return static_cast<SoNode *>(node);
       }},
      {"SoText2Set outlined",
       [] {
         SoText2Set * node = new SoText2Set;
         node->string = "Ag";
         node->renderOutline = TRUE;
         return static_cast<SoNode *>(node);
       }},
  };
  return makers;
}

} // namespace

// The text changes the depth function and the unpack alignment for its
// glyphs and must give back whatever was current, not a fixed value: the
// depth-buffer element skips calls it believes redundant.
TEST_F(BitmapTextGLStateTest, GivesBackDepthFunctionUnpackAlignmentAndMatrices)
{
  for (const Maker & maker : bitmapTexts())
    for (GLenum depthFunction : {GLenum(GL_GREATER), GLenum(GL_LEQUAL)})
      for (GLint alignment : {2, 8}) {
        ScreenGLState before, after;
        SoSeparator * root = scene({setDepthAndUnpack(depthFunction, alignment), readScreenGLState(&before),
                                    redMaterial(), maker.make(), readScreenGLState(&after)});
        renderColours(root);
        // These two checks show that the setter's values were current just before the text was
        // reached; without them the comparison could pass on default state.
        EXPECT_EQ(before.depthFunction, GLint(depthFunction)) << maker.name;
        EXPECT_EQ(before.unpackAlignment, alignment) << maker.name;
        EXPECT_TRUE(after == before) << maker.name << ": " << after.describe();
        root->unref();
      }
}
