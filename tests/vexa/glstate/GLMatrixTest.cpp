/*
 * Checks that the matrices and viewport held by GL agree with the traversal state's elements at
 * chosen points of a render. Probe nodes placed between cameras, transforms and separators take a
 * sample at each visit, and the assertions run after the render. A sample's index is its probe's
 * position in traversal order, so adding or moving a probe shifts the indices the assertions use.
 * Comparisons inside a sample are made during the visit, while GL and the state still hold the
 * values in question.
 */
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/elements/SoModelMatrixElement.h>
#include <Inventor/elements/SoProjectionMatrixElement.h>
#include <Inventor/elements/SoViewingMatrixElement.h>
#include <Inventor/elements/SoViewportRegionElement.h>
#include <Inventor/nodes/SoResetTransform.h>
#include <Inventor/nodes/SoRotation.h>
#include <Inventor/nodes/SoScale.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoTransformSeparator.h>
#include <Inventor/nodes/SoTranslation.h>

#include "support/GLSceneTest.h"

#include <vector>

namespace {

// What GL and the elements held at one probe visit.
struct MatrixSample {
  // Kept as a matrix, not just a verdict, so that tests can compare the model matrix between
  // visits.
  SbMatrix model;
  // True when GL's model-view matrix equals the model element times the viewing element.
  bool modelViewMatches = false;
  bool projectionMatches = false;
  GLint matrixMode = 0;
};

class GLMatrices : public GLSceneTest {
protected:
  Probe probe{[this](SoAction * action) { sample(action); }};
  std::vector<MatrixSample> samples;

  // Builds the expected model-view from the two elements, compares both GL matrices with the
  // state, and stores the outcome. It needs a current GL context, so it belongs in a render
  // traversal.
  void sample(SoAction * action)
  {
    SoState * state = action->getState();
    MatrixSample s;
    s.model = SoModelMatrixElement::get(state);
    SbMatrix modelView = s.model;
    // Inventor multiplies row vectors from the left, so a point meets the model matrix first and
    // the viewing matrix second. Multiplying on the right gives that order; the reverse would fail
    // as soon as a rotation is involved.
    modelView.multRight(SoViewingMatrixElement::get(state));
    glGetIntegerv(GL_MATRIX_MODE, &s.matrixMode);
    s.modelViewMatches = nearMatrix(glMatrix(GL_MODELVIEW_MATRIX), modelView);
    s.projectionMatches = nearMatrix(glMatrix(GL_PROJECTION_MATRIX), SoProjectionMatrixElement::get(state));
    samples.push_back(s);
  }
};

// The new node has a reference count of zero; the group it is added to takes the reference that
// keeps it alive.
SoNode *
translation(float x, float y, float z)
{
  SoTranslation * node = new SoTranslation;
  node->translation.setValue(x, y, z);
  return node;
}

// Leaves GL in the projection mode with a scrambled projection, as a
// careless node might; the next matrix change must repair what matters.
void
scrambleMatrixMode(void *, SoAction *)
{
  // Matrix calls made after this act on the projection stack until the mode is set again. Visit 8
  // follows a translation placed after this callback, so that translation has to select the
  // model-view mode before it loads its matrix.
  glMatrixMode(GL_PROJECTION);
}

TEST_F(GLMatrices, FollowTheElementsThroughCamerasTransformsSeparatorsAndPops)
{
  SoSeparator * root = new SoSeparator;
  root->ref();
  root->addChild(probe.node); // 0: before any camera
  SoPerspectiveCamera * camera = cameraAt(8.0f);
  // Two pure translations give the same product in either order. Turning the camera makes the
  // order of model and viewing matrix matter at visit 2.
  camera->orientation.setValue(SbRotation(SbVec3f(0, 1, 0), 0.3f));
  root->addChild(camera);
  root->addChild(probe.node); // 1: after the camera
  root->addChild(translation(1, 2, 3));
  root->addChild(probe.node); // 2: after a translation
  SoSeparator * inner = new SoSeparator;
  SoRotation * rotation = new SoRotation;
  rotation->rotation.setValue(SbRotation(SbVec3f(1, 0, 0), 0.5f));
  inner->addChild(rotation);
  inner->addChild(probe.node); // 3: inside a separator, rotated
  // A camera met under a rotation changes viewing and projection while the model matrix is not
  // identity, so GL's model-view must combine both.
  SoPerspectiveCamera * second = cameraAt(20.0f);
  inner->addChild(second);
  inner->addChild(probe.node); // 4: a second camera under the rotation
  root->addChild(inner);
  root->addChild(probe.node); // 5: after the separator's pop
  // Unlike a separator, this group restores the transformation and leaves other state changes in
  // force.
  SoTransformSeparator * keep = new SoTransformSeparator;
  SoScale * scale = new SoScale;
  scale->scaleFactor.setValue(2, 3, 4);
  keep->addChild(scale);
  keep->addChild(probe.node); // 6: scaled inside the transform separator
  root->addChild(keep);
  root->addChild(probe.node); // 7: after the transform separator
  SoCallback * careless = new SoCallback;
  careless->setCallback(&scrambleMatrixMode, nullptr);
  root->addChild(careless);
  root->addChild(translation(0, 1, 0));
  root->addChild(probe.node); // 8: after a careless node and a translation

  render(root);
  // One sample for each place the probe was added; the fixed indices below depend on it.
  ASSERT_EQ(samples.size(), 9u);
  for (size_t i = 0; i < samples.size(); ++i) {
    EXPECT_TRUE(samples[i].modelViewMatches) << "visit " << i;
    EXPECT_TRUE(samples[i].projectionMatches) << "visit " << i;
    EXPECT_EQ(samples[i].matrixMode, GL_MODELVIEW) << "visit " << i;
  }
  // The pops restored the model matrix the separators saved.
  EXPECT_TRUE(nearMatrix(samples[5].model, samples[2].model));
  EXPECT_TRUE(nearMatrix(samples[7].model, samples[5].model));
  // Shows that the scale did take effect at visit 6; otherwise the equality of visits 7 and 5
  // would prove nothing.
  EXPECT_FALSE(nearMatrix(samples[6].model, samples[5].model));
  root->unref();
}

TEST_F(GLMatrices, AResetTransformLeavesTheViewingMatrixAloneInGL)
{
  SoSeparator * root = new SoSeparator;
  root->ref();
  root->addChild(cameraAt(8.0f));
  root->addChild(translation(1, 2, 3));
  root->addChild(new SoResetTransform);
  root->addChild(probe.node);
  render(root);
  ASSERT_EQ(samples.size(), 1u);
  EXPECT_TRUE(nearMatrix(samples[0].model, SbMatrix::identity()));
  // With the model matrix back at identity, identity times viewing is the viewing matrix alone. A
  // reset that also cleared the camera's part in GL would fail here.
  EXPECT_TRUE(samples[0].modelViewMatches);
  root->unref();
}

TEST_F(GLMatrices, TransformSeparatorKeepsOtherStateButNotTheMatrix)
{
  // A camera inside a transform separator stays in force after it, while
  // the translation beside it does not.
  SoSeparator * root = new SoSeparator;
  root->ref();
  SoTransformSeparator * keep = new SoTransformSeparator;
  keep->addChild(translation(5, 0, 0));
  keep->addChild(cameraAt(12.0f));
  root->addChild(keep);
  root->addChild(probe.node);
  std::vector<SbMatrix> viewing;
  // A second probe is needed because a MatrixSample does not keep the viewing matrix itself.
  Probe viewingProbe(
      [&viewing](SoAction * action) { viewing.push_back(SoViewingMatrixElement::get(action->getState())); });
  root->addChild(viewingProbe.node);

  render(root);
  ASSERT_EQ(samples.size(), 1u);
  // The translation by 5 has been undone by the group's pop.
  EXPECT_TRUE(nearMatrix(samples[0].model, SbMatrix::identity()));
  EXPECT_TRUE(samples[0].modelViewMatches);
  ASSERT_EQ(viewing.size(), 1u);
  // The camera at distance 12 gives a viewing matrix other than identity, so finding one here
  // shows that it outlived the group.
  EXPECT_FALSE(nearMatrix(viewing[0], SbMatrix::identity()));
  root->unref();
}

TEST_F(GLMatrices, ViewportFollowsTheElementAndPopsRestoreIt)
{
  // Each entry pairs the element's region with GL's own x, y, width and height at the same visit.
  std::vector<std::pair<SbViewportRegion, std::vector<GLint>>> seen;
  Probe viewportProbe([&seen](SoAction * action) {
    std::vector<GLint> gl(4);
    glGetIntegerv(GL_VIEWPORT, gl.data());
    seen.emplace_back(SoViewportRegionElement::get(action->getState()), gl);
  });
  SoSeparator * root = new SoSeparator;
  root->ref();
  root->addChild(viewportProbe.node);
  SoSeparator * inner = new SoSeparator;
  SoPerspectiveCamera * camera = cameraAt(5.0f);
  camera->viewportMapping = SoCamera::CROP_VIEWPORT_NO_FRAME;
  // An aspect ratio of 2 in a square window keeps the full width and half the height. Centred, the
  // lower edge lies at (SIZE - SIZE / 2) / 2 = SIZE / 4, the origin expected in cropped.
  camera->aspectRatio = 2.0f;
  inner->addChild(camera);
  inner->addChild(viewportProbe.node);
  root->addChild(inner);
  root->addChild(viewportProbe.node);

  render(root, SbViewportRegion(SIZE, SIZE));
  ASSERT_EQ(seen.size(), 3u);
  const std::vector<GLint> full = {0, 0, SIZE, SIZE};
  const std::vector<GLint> cropped = {0, SIZE / 4, SIZE, SIZE / 2};
  EXPECT_EQ(seen[0].second, full);
  EXPECT_EQ(seen[1].second, cropped);
  EXPECT_EQ(seen[2].second, full);
  for (const auto & s : seen) {
    const SbVec2s origin = s.first.getViewportOriginPixels();
    const SbVec2s size = s.first.getViewportSizePixels();
    // The extra parentheses keep the macro from splitting its argument at the commas inside the
    // braces.
    EXPECT_EQ(s.second, (std::vector<GLint>{origin[0], origin[1], size[0], size[1]}));
  }
  root->unref();
}

} // namespace
