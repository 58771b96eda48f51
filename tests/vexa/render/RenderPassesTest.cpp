/*
 * Renders small scenes offscreen and checks in which pass and order SoGLRenderAction reaches their
 * nodes, and what handleTransparency answers and sets up in GL. The tests hang callback nodes
 * under root; during a render these note the pass, read from the action's flags, in a log or
 * string that is compared with the expected sequence afterwards. The main pass meets the nodes
 * first and can put paths aside, which are applied again later as transparent or delayed paths. A
 * callback can therefore run several times in one render, even beside the path being applied, so
 * many check the pass or path code before they act.
 */
#include "RenderTestSupport.h"

#include <Inventor/SbBox3f.h>
#include <Inventor/SbRotation.h>
#include <Inventor/SoPath.h>
#include <Inventor/SoPathList.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/elements/SoModelMatrixElement.h>
#include <Inventor/nodes/SoMaterial.h>
#include <Inventor/nodes/SoPerspectiveCamera.h>
#include <Inventor/nodes/SoTranslation.h>

#include "support/DebugErrorCapture.h"

#include <GL/gl.h>

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace {

class RenderPassesTest : public RenderTest {
protected:
  // "m", "t" or "d": the main, transparent-paths or delayed-paths pass.
  static std::string passOf(const SoGLRenderAction * action)
  {
    if (action->isRenderingTranspPaths()) return "t";
    return action->isRenderingDelayedPaths() ? "d" : "m";
  }

  static SoPath * pathTo(SoNode * head, std::initializer_list<int> indices)
  {
    // The indices are child numbers from head downwards: {2, 1} is the second child of head's
    // third child. Those children must already be in place. The path is returned without a
    // reference, so whoever keeps it takes one, as an SoPathList does for its paths.
    SoPath * path = new SoPath(head);
    for (const int index : indices) path->append(index);
    return path;
  }

  // Records "<pass><name>" when a GL render reaches it on or below a path.
  SoCallback * recorder(const std::string & name)
  {
    return onRender([this, name](SoGLRenderAction * action) {
      // When a path is applied, nodes to the left of it that affect the state are visited too,
      // with the code OFF_PATH. Those visits are left out, or a recorder beside the path would
      // seem to be drawn with it.
      if (action->getCurPathCode() != SoAction::OFF_PATH) log.push_back(passOf(action) + name);
    });
  }

  // Filled in the order of the visits and not emptied between renders, so a test that renders
  // twice clears it.
  std::vector<std::string> log;
};

TEST_F(RenderPassesTest, DelayedPathsAreDrawnAfterTheMainPassInTheOrderAdded)
{
  SoSeparator * x = new SoSeparator;
  x->addChild(new SoTranslation);
  static_cast<SoTranslation *>(x->getChild(0))->translation.setValue(0.0f, 5.0f, 0.0f);
  x->addChild(recorder("x"));
  SoSeparator * y = new SoSeparator;
  SbVec3f yTranslation;
  y->addChild(onRender([this, &yTranslation](SoGLRenderAction * action) {
    log.push_back(passOf(action) + "y");
    const SbMatrix & model = SoModelMatrixElement::get(action->getState());
    // Inventor multiplies row vectors, so the translation is in the fourth row. Each visit
    // overwrites the value; what remains after the render comes from the delayed pass.
    yTranslation.setValue(model[3][0], model[3][1], model[3][2]);
  }));
  SoTranslation * shift = new SoTranslation;
  shift->translation.setValue(1.0f, 0.0f, 0.0f);

  SoPath * toY = nullptr;
  int heldDuringRender = 0;
  root->addChild(onRender([&](SoGLRenderAction * action) {
    // As root's first child this node is visited again, off the path, while the delayed paths are
    // drawn. It must add nothing then, since that pass drops added paths with a warning.
    if (action->isRenderingDelayedPaths()) return;
    action->addDelayedPath(toY);
    // Root's children are this node, shift, x, y and z, so {2, 1} is the recorder in x, and toY,
    // {3, 0}, the callback in y. They are added against their order in the scene, so dy before dx
    // shows that the order of adding decides.
    action->addDelayedPath(pathTo(root, {2, 1}));
    heldDuringRender = toY->getRefCount();
  }));
  root->addChild(shift);
  root->addChild(x);
  root->addChild(y);
  root->addChild(recorder("z"));
  // The path can be built only now that y hangs under root; the callback holds toY by reference
  // and finds it at render time. The reference taken here keeps the path alive once the action
  // lets go of it, so its count can still be read after the render.
  toY = pathTo(root, {3, 0});
  toY->ref();

  SoOffscreenRenderer renderer(SbViewportRegion(2, 2));
  ASSERT_TRUE(renderer.render(root));
  EXPECT_EQ(log, (std::vector<std::string>{"mx", "my", "mz", "dy", "dx"}));
  // On its path, y sees the translation left of it but not the one inside x.
  EXPECT_EQ(yTranslation, SbVec3f(1.0f, 0.0f, 0.0f));
  // One reference is the test's, the other the action's, held from the adding until the path has
  // been drawn.
  EXPECT_EQ(heldDuringRender, 2);
  EXPECT_EQ(toY->getRefCount(), 1);
  toY->unref();
}

TEST_F(RenderPassesTest, APathListDrawsTheDelayedPathsAfterAllItsHeads)
{
  root->addChild(onRender([this](SoGLRenderAction * action) {
    // This node lies left of the path {1}, so the main pass visits it off the path. It adds a path
    // to the same recorder the list leads to, which is why mine is expected twice, as mmine and
    // dmine.
    if (!action->isRenderingDelayedPaths()) action->addDelayedPath(pathTo(root, {1}));
  }));
  root->addChild(recorder("mine"));
  SoSeparator * other = new SoSeparator;
  other->ref();
  other->addChild(recorder("other"));
  SoPathList list;
  list.append(pathTo(root, {1}));
  list.append(pathTo(other, {0}));

  SoOffscreenRenderer renderer(SbViewportRegion(2, 2));
  // The action is applied directly here and not through render, so a GL context has to be made
  // current first.
  ASSERT_TRUE(renderer.makeCurrent());
  renderer.getGLRenderAction()->apply(list);
  EXPECT_EQ(log, (std::vector<std::string>{"mmine", "mother", "dmine"}));
  other->unref();
}

TEST_F(RenderPassesTest, PathsAddedWhileDelayedPathsAreDrawnAreDropped)
{
  SoSeparator * overlay = new SoSeparator;
  overlay->addChild(onRender([this](SoGLRenderAction * action) {
    log.push_back(passOf(action) + "overlay");
    if (action->isRenderingDelayedPaths()) {
      // This path leads to the recorder late: were it accepted, dlate would turn up in the log.
      action->addDelayedPath(pathTo(root, {1}));
    } else {
      // A copy is added because the action goes on changing its current path as it traverses.
      action->addDelayedPath(action->getCurPath()->copy());
    }
  }));
  root->addChild(overlay);
  root->addChild(recorder("late"));

  DebugErrorCapture errors;
  SoOffscreenRenderer renderer(SbViewportRegion(2, 2));
  ASSERT_TRUE(renderer.render(root));
  EXPECT_EQ(log, (std::vector<std::string>{"moverlay", "mlate", "doverlay"}));
  EXPECT_TRUE(errors.onlyFrom("SoGLRenderAction::addDelayedPath")) << errors.describe();
  EXPECT_EQ(errors.count(SoDebugError::WARNING), 1);

  // Nothing is left over for the next render.
  log.clear();
  ASSERT_TRUE(renderer.render(root));
  EXPECT_EQ(log, (std::vector<std::string>{"moverlay", "mlate", "doverlay"}));
}

// "<pass><node>:<answer><gl>" for each handleTransparency call, gl being
// what GL does afterwards: '-' nothing, 'b' blends, 'a' adds, 's' stipples.
std::string
glMode()
{
  // Stippling is looked at first, so it wins if blending is enabled as well. A blend function
  // other than the two known ones gives "?", which no expected string contains, so the comparison
  // fails.
  if (glIsEnabled(GL_POLYGON_STIPPLE)) return "s";
  if (!glIsEnabled(GL_BLEND)) return "-";
  GLint source = 0, destination = 0;
  glGetIntegerv(GL_BLEND_SRC, &source);
  glGetIntegerv(GL_BLEND_DST, &destination);
  if (source != GL_SRC_ALPHA) return "?";
  return destination == GL_ONE ? "a" : destination == GL_ONE_MINUS_SRC_ALPHA ? "b" : "?";
}

TEST_F(RenderPassesTest, HandleTransparencyAnswersForEachTypeInEachPass)
{
  // An answer of 1 tells the node not to draw now. For DELAYED_BLEND, mT:1- puts T aside in the
  // main pass, tO:1- keeps the opaque node from being drawn again beside T's path, and tT:0b draws
  // T blended. D, first asked in the delayed pass, is drawn at once: dD:0b. Types that put nothing
  // aside have no t entries.
  const struct {
    SoGLRenderAction::TransparencyType type;
    const char * calls;
  } cases[] = {
      {SoGLRenderAction::SCREEN_DOOR, "mO:0- mT:0s dO:0- dD:0s"},
      {SoGLRenderAction::ADD, "mO:0- mT:0a dO:0- dD:0a"},
      {SoGLRenderAction::DELAYED_ADD, "mO:0- mT:1- tO:1- tT:0a dO:0- dD:0a"},
      {SoGLRenderAction::SORTED_OBJECT_ADD, "mO:0- mT:1- tO:1- tT:0a dO:0- dD:0a"},
      {SoGLRenderAction::BLEND, "mO:0- mT:0b dO:0- dD:0b"},
      {SoGLRenderAction::DELAYED_BLEND, "mO:0- mT:1- tO:1- tT:0b dO:0- dD:0b"},
      {SoGLRenderAction::SORTED_OBJECT_BLEND, "mO:0- mT:1- tO:1- tT:0b dO:0- dD:0b"},
      {SoGLRenderAction::SORTED_OBJECT_SORTED_TRIANGLE_ADD, "mO:0- mT:1- tO:1- tT:0a dO:0- dD:0a"},
      {SoGLRenderAction::SORTED_OBJECT_SORTED_TRIANGLE_BLEND, "mO:0- mT:1- tO:1- tT:0b dO:0- dD:0b"},
      {SoGLRenderAction::NONE, "mO:0- mT:0- dO:0- dD:0-"},
      {SoGLRenderAction::SORTED_LAYERS_BLEND, "mO:0- mT:1- tO:1- tT:0b dO:0- dD:0b"},
  };
  std::ostringstream calls;
  enum Asked { ALSO_OFF_PATH, ON_PATH, IN_DELAYED_PASS };
  auto probe = [this, &calls](const char * name, SbBool transparent, Asked asked) {
    return onRender([&calls, name, transparent, asked](SoGLRenderAction * action) {
      // Both returns come before handleTransparency, as asking has effects of its own: D asked in
      // the main pass could be put aside there. T lies left of the delayed path to D, so without
      // the path check it would add a dT entry.
      if (asked != ALSO_OFF_PATH && action->getCurPathCode() == SoAction::OFF_PATH) return;
      if (asked == IN_DELAYED_PASS && !action->isRenderingDelayedPaths()) return;
      // The answer is fetched in a statement of its own, so that glMode reads the GL state after
      // the call has changed it.
      const SbBool answer = action->handleTransparency(transparent);
      calls << " " << passOf(action) << name << ":" << (answer ? 1 : 0) << glMode();
    });
  };
  // The opaque probe is asked beside the paths too, where it affects the state.
  root->addChild(probe("O", FALSE, ALSO_OFF_PATH));
  root->addChild(probe("T", TRUE, ON_PATH));
  root->addChild(onRender([](SoGLRenderAction * action) {
    // Index 3 is probe D, added to root below; the path is built only during the render, when D is
    // in place.
    if (!action->isRenderingTranspPaths() && !action->isRenderingDelayedPaths())
      action->addDelayedPath(pathTo(action->getCurPath()->getHead(), {3}));
  }));
  root->addChild(probe("D", TRUE, IN_DELAYED_PASS));

  for (const auto & c : cases) {
    SCOPED_TRACE(c.type);
    SoOffscreenRenderer renderer(SbViewportRegion(2, 2));
    renderer.getGLRenderAction()->setTransparencyType(c.type);
    EXPECT_EQ(renderer.getGLRenderAction()->getTransparencyType(), c.type);
    calls.str("");
    ASSERT_TRUE(renderer.render(root));
    // Entries start with a space, so the first character is dropped.
    EXPECT_EQ(calls.str().substr(1), c.calls);
    EXPECT_FALSE(renderer.getGLRenderAction()->isRenderingTranspBackfaces());
  }
}

TEST_F(RenderPassesTest, TransparencyTypesBlendDelayOrStipple)
{
  // Opaque blue everywhere, then half-transparent red everywhere, then
  // opaque green on the left: a delayed red lands on the green.
  const struct {
    SoGLRenderAction::TransparencyType type;
    // Half of 255 is 127.5, so red at alpha 0.5 gives about 128. Blended over blue that is {128,
    // 0, 128}, while adding keeps the blue whole: {128, 0, 255}. On the left, green drawn last
    // covers the red, unless the red was delayed and blends with the green to {128, 128, 0}.
    std::vector<int> left, right;
  } cases[] = {
      {SoGLRenderAction::BLEND, {0, 255, 0}, {128, 0, 128}},
      {SoGLRenderAction::DELAYED_BLEND, {128, 128, 0}, {128, 0, 128}},
      {SoGLRenderAction::SORTED_OBJECT_BLEND, {128, 128, 0}, {128, 0, 128}},
      {SoGLRenderAction::ADD, {0, 255, 0}, {128, 0, 255}},
      {SoGLRenderAction::DELAYED_ADD, {128, 255, 0}, {128, 0, 255}},
      {SoGLRenderAction::NONE, {0, 255, 0}, {255, 0, 0}},
  };
  auto shape = [this](const NdcRect & rect, const SbColor & color, float alpha) {
    return onRender([rect, color, alpha](SoGLRenderAction * action) {
      // The same callback serves both passes: a true answer skips the quad now, and a delayed one
      // is drawn when its path is applied. Opaque quads left of that path also get a true answer
      // then, so the blue does not paint over the picture.
      if (!action->handleTransparency(alpha < 1.0f)) drawQuad(rect, color, alpha);
    });
  };
  root->addChild(shape(NdcRect{-1.0f, -1.0f, 1.0f, 1.0f}, SbColor(0.0f, 0.0f, 1.0f), 1.0f));
  root->addChild(shape(NdcRect{-1.0f, -1.0f, 1.0f, 1.0f}, SbColor(1.0f, 0.0f, 0.0f), 0.5f));
  root->addChild(shape(NdcRect{-1.0f, -1.0f, 0.0f, 1.0f}, SbColor(0.0f, 1.0f, 0.0f), 1.0f));
  for (const auto & c : cases) {
    SCOPED_TRACE(c.type);
    SoOffscreenRenderer renderer(SbViewportRegion(4, 2));
    renderer.getGLRenderAction()->setTransparencyType(c.type);
    ASSERT_TRUE(renderer.render(root));
    // The green ends at x = 0, between columns 1 and 2 of the four, so column 0 shows it and
    // column 3 does not.
    EXPECT_PRED2(nearPixel, pixelAt(renderer, 0, 0, 3), c.left);
    EXPECT_PRED2(nearPixel, pixelAt(renderer, 3, 1, 3), c.right);
  }

  // A screen door lets every other pixel of what is behind through.
  SoOffscreenRenderer renderer(SbViewportRegion(4, 2));
  renderer.getGLRenderAction()->setTransparencyType(SoGLRenderAction::SCREEN_DOOR);
  ASSERT_TRUE(renderer.render(root));
  const std::vector<int> red{255, 0, 0}, blue{0, 0, 255};
  // Columns 2 and 3 lie outside the green. The checks ask for alternation and leave open which
  // pixel is red: if (2, 0) is red, (3, 0) must be blue, and the other way round.
  EXPECT_EQ(pixelAt(renderer, 2, 0, 3) == red, pixelAt(renderer, 3, 0, 3) == blue);
  EXPECT_NE(pixelAt(renderer, 2, 0, 3), pixelAt(renderer, 3, 0, 3));
  EXPECT_NE(pixelAt(renderer, 2, 0, 3), pixelAt(renderer, 2, 1, 3));
  for (const auto & pixel : {pixelAt(renderer, 2, 0, 3), pixelAt(renderer, 3, 0, 3), pixelAt(renderer, 2, 1, 3)})
    EXPECT_TRUE(pixel == red || pixel == blue);
}

// Transparent probes at z positions, each recording its name in the
// transparent-paths pass; the box a probe gives sits at boxZ from its origin.
struct Placed {
  const char * name;
  float z;
  float boxZ;
};

TEST_F(RenderPassesTest, TransparentPathsAreDrawnInOrderOrBackToFront)
{
  const Placed placed[] = {{"near", -1.0f, 0.0f}, {"far", -5.0f, 0.0f}, {"middle", -3.0f, 0.0f}};
  // The box of near is centred at -1 - 10 = -11, beyond far at -5, so sorting by box centre draws
  // near first although its origin is the closest.
  const Placed boxed[] = {{"near", -1.0f, -10.0f}, {"far", -5.0f, 0.0f}, {"middle", -3.0f, 0.0f}};
  const struct {
    const char * label;
    SoGLRenderAction::TransparencyType type;
    const Placed * probes;
    bool withBoxes;
    bool turnedCamera;
    std::vector<std::string> order;
  } cases[] = {
      {"delayed keeps the order met", SoGLRenderAction::DELAYED_BLEND, placed, false, false,
       {"near", "far", "middle"}},
      {"sorted by origin", SoGLRenderAction::SORTED_OBJECT_BLEND, placed, false, false, {"far", "middle", "near"}},
      {"sorted by box centre", SoGLRenderAction::SORTED_OBJECT_ADD, boxed, true, false,
       {"near", "far", "middle"}},
      {"sorted through the camera", SoGLRenderAction::SORTED_OBJECT_BLEND, placed, false, true,
       {"near", "middle", "far"}},
  };
  for (const auto & c : cases) {
    SCOPED_TRACE(c.label);
    root->removeAllChildren();
    log.clear();
    if (c.turnedCamera) {
      // Behind all of them, looking down +z: the nearest is the farthest.
      SoPerspectiveCamera * camera = new SoPerspectiveCamera;
      // From z = -10 the distances are 9 for near, 7 for middle and 5 for far, which reverses the
      // order seen without this camera.
      camera->position.setValue(0.0f, 0.0f, -10.0f);
      camera->orientation.setValue(SbRotation(SbVec3f(0.0f, 1.0f, 0.0f), static_cast<float>(M_PI)));
      root->addChild(camera);
    }
    for (int i = 0; i < 3; ++i) {
      const Placed probe = c.probes[i];
      const bool withBox = c.withBoxes;
      SoSeparator * part = new SoSeparator;
      SoTranslation * at = new SoTranslation;
      at->translation.setValue(0.0f, 0.0f, probe.z);
      part->addChild(at);
      // callback is used rather than onRender, because onRender passes on GL renders only and the
      // bounding box action has to get through as well. The probe is captured by value, as the
      // render runs after this loop step has ended.
      part->addChild(callback([this, probe, withBox](SoAction * action) {
        if (withBox && action->isOfType(SoGetBoundingBoxAction::getClassTypeId()))
          static_cast<SoGetBoundingBoxAction *>(action)->extendBy(
              SbBox3f(-1.0f, -1.0f, probe.boxZ - 1.0f, 1.0f, 1.0f, probe.boxZ + 1.0f));
        if (!action->isOfType(SoGLRenderAction::getClassTypeId())) return;
        SoGLRenderAction * render = static_cast<SoGLRenderAction *>(action);
        // handleTransparency has to stand first in the condition: its call in the main pass is
        // what puts the path aside, and testing the pass first would skip it.
        if (!render->handleTransparency(TRUE) && render->isRenderingTranspPaths()) log.push_back(probe.name);
      }));
      root->addChild(part);
    }
    SoOffscreenRenderer renderer(SbViewportRegion(2, 2));
    renderer.getGLRenderAction()->setTransparencyType(c.type);
    ASSERT_TRUE(renderer.render(root));
    EXPECT_EQ(log, c.order);
  }
}

TEST_F(RenderPassesTest, APathThroughOneAlreadyPutAsideIsNotPutAsideAgain)
{
  // Asking twice in one visit puts one path aside; the same probe reached
  // through a second parent is another path.
  SoCallback * probe = onRender([this](SoGLRenderAction * action) {
    const SbBool first = action->handleTransparency(TRUE);
    const SbBool second = action->handleTransparency(TRUE);
    // Only a visit where both questions allow drawing is logged. Index 0 of a path is its head, so
    // index 1 tells which of root's children the probe was reached through. A path put aside twice
    // would log its line twice.
    if (action->isRenderingTranspPaths() && !first && !second) {
      std::ostringstream where;
      where << action->getCurPath()->getIndex(1);
      log.push_back("under " + where.str());
    }
  });
  SoSeparator * one = new SoSeparator;
  one->addChild(probe);
  SoSeparator * two = new SoSeparator;
  two->addChild(probe);
  root->addChild(one);
  root->addChild(two);

  SoOffscreenRenderer renderer(SbViewportRegion(2, 2));
  renderer.getGLRenderAction()->setTransparencyType(SoGLRenderAction::DELAYED_BLEND);
  ASSERT_TRUE(renderer.render(root));
  EXPECT_EQ(log, (std::vector<std::string>{"under 0", "under 1"}));
}

} // namespace

namespace {

// A node that does not claim transparency itself is transparent when the
// state says so: "m"/"t" for the pass, 1 when skipped, + or - for blending.
TEST_F(RenderPassesTest, TheStateMakesANodeTransparent)
{
  const struct {
    const char * label;
    const char * material;
    SoGLRenderAction::TransparencyType type;
    std::vector<std::string> expected;
  } cases[] = {
      {"transparent material, delayed", "transparency 0.5", SoGLRenderAction::DELAYED_BLEND, {"m1", "t0+"}},
      {"transparent material, in place", "transparency 0.5", SoGLRenderAction::BLEND, {"m0+"}},
      {"opaque material, delayed", "transparency 0", SoGLRenderAction::DELAYED_BLEND, {"m0-"}},
      {"type NONE draws it as opaque", "transparency 0.5", SoGLRenderAction::NONE, {"m0-"}},
  };
  for (const auto & c : cases) {
    SCOPED_TRACE(c.label);
    root->removeAllChildren();
    std::vector<std::string> seen;
    SoMaterial * material = new SoMaterial;
    ASSERT_TRUE(material->set(c.material));
    // The material stands left of the probe, so it is applied again when the probe's path is drawn
    // in the transparent pass.
    root->addChild(material);
    root->addChild(onRender([&seen](SoGLRenderAction * action) {
      const SbBool skipped = action->handleTransparency(FALSE);
      const std::string pass = action->isRenderingTranspPaths() ? "t" : "m";
      // A skipped visit gets no sign, since nothing would be drawn with the GL state at that
      // point: a delayed node gives m1 and then t0+.
      seen.push_back(pass + (skipped ? "1" : "0") + (skipped ? "" : glIsEnabled(GL_BLEND) ? "+" : "-"));
    }));
    SoOffscreenRenderer renderer(SbViewportRegion(2, 2));
    renderer.getGLRenderAction()->setTransparencyType(c.type);
    ASSERT_TRUE(renderer.render(root));
    EXPECT_EQ(seen, c.expected);
  }
}

} // namespace
