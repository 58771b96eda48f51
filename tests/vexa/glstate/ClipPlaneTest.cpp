/*
 * Checks clipping planes at three levels: what GL has enabled during a render, what the state
 * element stores, and which pixels survive. The tests build small scene graphs in which a probe
 * node records the state at its place in the traversal, and they compare the records once the
 * traversal is over. Traversal order therefore matters: a plane affects the nodes after it until
 * the enclosing separator pops. Each root is referenced before its graph is used and released at
 * the end.
 */
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/elements/SoClipPlaneElement.h>
#include <Inventor/elements/SoGLClipPlaneElement.h>
#include <Inventor/nodes/SoClipPlane.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoTranslation.h>

#include "support/DebugErrorCapture.h"
#include "support/GLSceneTest.h"

#include <array>
#include <vector>

namespace {

// The plane keeps the points whose dot product with the normal is at least the distance: normal
// (1, 0, 0) with distance 1 keeps x >= 1. The node is returned without a reference, so the caller
// is expected to hand it to a parent.
SoClipPlane *
clipPlane(const SbVec3f & normal, float distance)
{
  SoClipPlane * node = new SoClipPlane;
  node->plane.setValue(SbPlane(normal, distance));
  return node;
}

SoTranslation *
translation(const SbVec3f & by)
{
  SoTranslation * node = new SoTranslation;
  node->translation.setValue(by);
  return node;
}

class ClipPlanes : public GLSceneTest {};

TEST_F(ClipPlanes, EnabledInGLWithTheModelviewUntilTheSeparatorPops)
{
  // GL keeps the plane in eye space: with the camera at z = 10 and the
  // object moved by (2, 0, 0), the object plane x >= 1 is eye x >= 3.
  std::vector<std::array<GLboolean, 2>> enabled;
  // Both vectors get one entry per probe visit, so equal indices describe the same moment.
  std::vector<std::array<GLdouble, 4>> equations;
  Probe probe([&](SoAction *) {
    enabled.push_back({glIsEnabled(GL_CLIP_PLANE0), glIsEnabled(GL_CLIP_PLANE1)});
    std::array<GLdouble, 4> equation{};
    // GL transforms a plane into eye space when it is set, so the result does not depend on the
    // modelview matrix at the time of this query.
    glGetClipPlane(GL_CLIP_PLANE0, equation.data());
    equations.push_back(equation);
  });
  SoSeparator * root = new SoSeparator;
  root->ref();
  root->addChild(cameraAt(10.0f));
  SoSeparator * inner = new SoSeparator;
  inner->addChild(translation(SbVec3f(2, 0, 0)));
  inner->addChild(clipPlane(SbVec3f(1, 0, 0), 1.0f));
  // The same probe node is added five times. Its visits come after the first plane, after the
  // plane that is off, inside the deeper separator, after that one pops, and after the inner one
  // pops.
  inner->addChild(probe.node);
  SoClipPlane * off = clipPlane(SbVec3f(0, 1, 0), 0.0f);
  off->on = FALSE;
  inner->addChild(off);
  inner->addChild(probe.node);
  SoSeparator * deeper = new SoSeparator;
  // One plane is active already, so this one is expected to take the second GL plane.
  deeper->addChild(clipPlane(SbVec3f(0, 1, 0), 0.0f));
  deeper->addChild(probe.node);
  inner->addChild(deeper);
  inner->addChild(probe.node);
  root->addChild(inner);
  root->addChild(probe.node);

  render(root);
  ASSERT_EQ(enabled.size(), 5u);
  const std::array<GLboolean, 2> first = {GL_TRUE, GL_FALSE};
  const std::array<GLboolean, 2> both = {GL_TRUE, GL_TRUE};
  const std::array<GLboolean, 2> none = {GL_FALSE, GL_FALSE};
  EXPECT_EQ(enabled[0], first);
  EXPECT_EQ(enabled[1], first) << "a plane that is off adds nothing";
  EXPECT_EQ(enabled[2], both);
  EXPECT_EQ(enabled[3], first) << "the inner pop disables only its plane";
  EXPECT_EQ(enabled[4], none);
  EXPECT_NEAR(equations[0][0], 1.0, 1e-5);
  EXPECT_NEAR(equations[0][1], 0.0, 1e-5);
  EXPECT_NEAR(equations[0][2], 0.0, 1e-5);
  // GL keeps points where ax + by + cz + d >= 0, so eye x >= 3 is stored as (1, 0, 0, -3).
  EXPECT_NEAR(equations[0][3], -3.0, 1e-5);
  root->unref();
}

TEST_F(ClipPlanes, ElementKeepsObjectAndWorldPlanes)
{
  // The outer vector has one entry per traversal. Each pair holds a plane in object space first
  // and in world space second.
  std::vector<std::vector<std::pair<SbPlane, SbPlane>>> seen;
  Probe probe([&](SoAction * action) {
    const SoClipPlaneElement * element = SoClipPlaneElement::getInstance(action->getState());
    // A failed ASSERT here leaves just the callback, not the test; the missing entry then shows up
    // in the size check after the traversals.
    ASSERT_NE(element, nullptr);
    std::vector<std::pair<SbPlane, SbPlane>> planes;
    for (int i = 0; i < element->getNum(); ++i) planes.emplace_back(element->get(i, FALSE), element->get(i));
    seen.push_back(planes);
  });
  SoSeparator * root = new SoSeparator;
  root->ref();
  root->addChild(clipPlane(SbVec3f(0, 0, 1), 0.0f));
  root->addChild(translation(SbVec3f(0, 3, 0)));
  root->addChild(clipPlane(SbVec3f(0, 1, 0), 1.0f));
  root->addChild(probe.node);

  // The callback action keeps the element without GL; the GL render the same.
  SoCallbackAction callback;
  callback.apply(root);
  render(root);
  ASSERT_EQ(seen.size(), 2u);
  for (const auto & planes : seen) {
    ASSERT_EQ(planes.size(), 2u);
    EXPECT_EQ(planes[0].first, SbPlane(SbVec3f(0, 0, 1), 0.0f));
    EXPECT_EQ(planes[0].second, SbPlane(SbVec3f(0, 0, 1), 0.0f));
    EXPECT_EQ(planes[1].first, SbPlane(SbVec3f(0, 1, 0), 1.0f));
    // The translation by 3 in y comes before this plane, so y >= 1 in object space is y >= 4 in
    // the world. The first plane was set before the translation and is the same in both spaces.
    EXPECT_NEAR(planes[1].second.getDistanceFromOrigin(), 4.0f, 1e-5f);
    EXPECT_NEAR(planes[1].second.getNormal()[1], 1.0f, 1e-5f);
  }
  root->unref();
}

TEST_F(ClipPlanes, PlanesBeyondTheGLLimitAreIgnoredWithOneWarning)
{
  // The limit depends on the GL implementation, so the test asks for it and builds three planes
  // more than that.
  const int limit = SoGLClipPlaneElement::getMaxGLPlanes();
  ASSERT_GT(limit, 0);
  std::vector<GLboolean> enabled;
  int count = 0;
  Probe probe([&](SoAction * action) {
    for (int i = 0; i < limit; ++i) enabled.push_back(glIsEnabled(GLenum(GL_CLIP_PLANE0 + i)));
    count = SoClipPlaneElement::getInstance(action->getState())->getNum();
  });
  SoSeparator * root = new SoSeparator;
  root->ref();
  for (int i = 0; i < limit + 3; ++i) root->addChild(clipPlane(SbVec3f(1, 0, 0), -100.0f - i));
  root->addChild(probe.node);
  DebugErrorCapture errors;
  render(root);
  EXPECT_TRUE(errors.onlyFrom("SoGLClipPlaneElement::add")) << errors.describe();
  // The element still counts the planes that GL has no room for.
  EXPECT_EQ(count, limit + 3);
  EXPECT_EQ(enabled, std::vector<GLboolean>(size_t(limit), GL_TRUE));
  root->unref();
}

} // namespace

namespace {

TEST_F(ClipPlanes, ClipAwayTheSideTheNormalPointsFrom)
{
  // The plane x >= 0.5 in the space of a square moved left by 0.5: only
  // the right half of the moved square, right of the world origin, stays.
  SoSeparator * root = new SoSeparator;
  root->ref();
  root->addChild(cameraAt(3.0f));
  root->addChild(translation(SbVec3f(-0.5f, 0, 0)));
  root->addChild(clipPlane(SbVec3f(1, 0, 0), 0.5f));
  SoCallback * square = new SoCallback;
  square->setCallback(&drawWhiteSquare, nullptr);
  root->addChild(square);
  render(root);
  const GLTestPixel white = {255, 255, 255, 255};
  const GLTestPixel black = {0, 0, 0, 255};
  // The cut runs through the middle of the image, so the samples sit four pixels to either side,
  // clear of the edge itself.
  EXPECT_EQ(gl.pixel(SIZE / 2 + 4, SIZE / 2), white);
  EXPECT_EQ(gl.pixel(SIZE / 2 - 4, SIZE / 2), black);
  root->unref();
}

} // namespace
