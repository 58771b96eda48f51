/*
 * Checks culling first on a bare traversal state and then in real renders. The element tests build
 * an SoState without an action, add planes directly or through a view volume, and ask whether a
 * box lies outside. The render tests place a box under a separator and count how often a probe
 * beside it is visited, so a count of 0 means the separator skipped its children. In both parts
 * the model matrix decides where an object-space box ends up.
 */
#include <Inventor/SbViewVolume.h>
#include <Inventor/elements/SoCullElement.h>
#include <Inventor/elements/SoModelMatrixElement.h>
#include <Inventor/misc/SoState.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoTranslation.h>

#include "vexa/elements/ElementTestSupport.h"
#include "support/GLSceneTest.h"

namespace {

struct CullCase {
  const char * name;
  SbBox3f box;
  SbVec3f modelTranslation;
  // TRUE means the box passes through the model matrix before the test; FALSE means it is already
  // in world space.
  SbBool isObjectSpace;
  // The expected answer once the plane has been added; without planes the answer is FALSE for each
  // case.
  SbBool culled;
};

// The half-space x >= 0, with the object moved by a translation where a
// case asks for it.
TEST(CullElement, CullsOnlyWhatLiesWhollyOutsideAPlane)
{
  // A box is culled when even its farthest point along the normal is behind the plane. The
  // touching box reaches x = 0, exactly on the plane, and stays. The box from 1 to 2 moved by -5
  // spans -4 to -3 and goes.
  const CullCase cases[] = {
      {"inside", SbBox3f(1, -1, -1, 2, 1, 1), SbVec3f(0, 0, 0), TRUE, FALSE},
      {"outside", SbBox3f(-3, -1, -1, -2, 1, 1), SbVec3f(0, 0, 0), TRUE, TRUE},
      {"straddling", SbBox3f(-1, -1, -1, 1, 1, 1), SbVec3f(0, 0, 0), TRUE, FALSE},
      {"touching the plane", SbBox3f(-1, 0, 0, 0, 1, 1), SbVec3f(0, 0, 0), TRUE, FALSE},
      {"one point outside", SbBox3f(-1, 2, 3, -1, 2, 3), SbVec3f(0, 0, 0), TRUE, TRUE},
      {"one point inside", SbBox3f(1, 2, 3, 1, 2, 3), SbVec3f(0, 0, 0), TRUE, FALSE},
      {"empty", SbBox3f(), SbVec3f(0, 0, 0), TRUE, FALSE},
      {"moved outside by the model matrix", SbBox3f(1, -1, -1, 2, 1, 1), SbVec3f(-5, 0, 0), TRUE, TRUE},
      {"moved inside by the model matrix", SbBox3f(-3, -1, -1, -2, 1, 1), SbVec3f(5, 0, 0), TRUE, FALSE},
      {"world space ignores the model matrix", SbBox3f(1, -1, -1, 2, 1, 1), SbVec3f(-5, 0, 0), FALSE, FALSE},
  };
  for (const CullCase & c : cases) {
    // A new state for each case keeps planes and translations from piling up.
    SoState state(nullptr, enabledList<SoCullElement, SoModelMatrixElement>());
    SoModelMatrixElement::translateBy(&state, nullptr, c.modelTranslation);
    EXPECT_FALSE(SoCullElement::cullTest(&state, c.box, c.isObjectSpace)) << c.name << " without planes";
    // The plane counts as world space although a translation is already in the state. If it moved
    // along with the object, the translation could not change any answer.
    SoCullElement::addPlane(&state, SbPlane(SbVec3f(1, 0, 0), 0.0f));
    EXPECT_EQ(SoCullElement::cullTest(&state, c.box, c.isObjectSpace), c.culled) << c.name;
    EXPECT_EQ(SoCullElement::cullBox(&state, c.box, c.isObjectSpace), c.culled) << c.name;
    // Testing changes nothing.
    EXPECT_EQ(SoCullElement::cullTest(&state, c.box, c.isObjectSpace), c.culled) << c.name << " again";
  }
}

TEST(CullElement, ViewVolumePlanesAreReplacedByALaterVolumeAndPoppedWithTheState)
{
  SoState state(nullptr, enabledList<SoCullElement, SoModelMatrixElement>());
  SbViewVolume near;
  // Depths 1 to 10 cover z from -1 to -10, so the close box at -5 to -4 is inside and the distant
  // one at -55 to -54 is not. The far volume covers -50 to -60 and reverses both answers.
  near.ortho(-1, 1, -1, 1, 1, 10); // the camera at the origin looking down -z
  SbViewVolume far;
  far.ortho(-1, 1, -1, 1, 50, 60);
  const SbBox3f close(-0.5f, -0.5f, -5, 0.5f, 0.5f, -4);
  const SbBox3f distant(-0.5f, -0.5f, -55, 0.5f, 0.5f, -54);

  SoCullElement::setViewVolume(&state, near);
  EXPECT_FALSE(SoCullElement::cullTest(&state, close));
  EXPECT_TRUE(SoCullElement::cullTest(&state, distant));
  state.push();
  SoCullElement::setViewVolume(&state, far);
  const SoCullElement * top =
      static_cast<const SoCullElement *>(state.getConstElement(SoCullElement::getClassStackIndex()));
  // Six planes, not twelve: the second volume replaces the first. If the near planes remained, the
  // distant box would still be culled below.
  EXPECT_EQ(top->getNumPlanes(), 6);
  EXPECT_TRUE(SoCullElement::cullTest(&state, close));
  EXPECT_FALSE(SoCullElement::cullTest(&state, distant));
  state.pop();
  EXPECT_FALSE(SoCullElement::cullTest(&state, close));
  EXPECT_TRUE(SoCullElement::cullTest(&state, distant));
}

TEST(CullElement, AbsentElementCullsNothing)
{
  SoState state(nullptr, enabledList<SoModelMatrixElement>());
  // The element is not enabled in this state, so adding a plane has to be harmless. The box tested
  // next lies wholly behind that plane and would be culled if it had been stored.
  SoCullElement::addPlane(&state, SbPlane(SbVec3f(1, 0, 0), 0.0f));
  EXPECT_FALSE(SoCullElement::cullTest(&state, SbBox3f(-3, -1, -1, -2, 1, 1)));
}

class RenderCulling : public GLSceneTest {};

TEST_F(RenderCulling, SeparatorOutsideTheViewDrawsNothingOnlyWhenCullingIsOn)
{
  struct Case {
    const char * name;
    SbVec3f where;
    int culling;
    int glVisits;
  };
  const Case cases[] = {
      {"outside, ON", SbVec3f(100, 0, 0), SoSeparator::ON, 0},
      {"behind the camera, ON", SbVec3f(0, 0, 20), SoSeparator::ON, 0},
      {"in view, ON", SbVec3f(0, 0, 0), SoSeparator::ON, 1},
      {"outside, AUTO", SbVec3f(100, 0, 0), SoSeparator::AUTO, 1},
      {"outside, OFF", SbVec3f(100, 0, 0), SoSeparator::OFF, 1},
  };
  for (const Case & c : cases) {
    // Declared inside the loop so that visits count from 0 for each case.
    Probe probe;
    SoSeparator * root = new SoSeparator;
    root->ref();
    root->addChild(cameraAt(10.0f));
    SoSeparator * culled = new SoSeparator;
    culled->renderCulling = c.culling;
    SoTranslation * move = new SoTranslation;
    move->translation.setValue(c.where);
    // The translation sits inside the separator, so its bounds must include the move: by 100 in x,
    // the box spans 99 to 101.
    culled->addChild(move);
    CullBox * box = new CullBox;
    box->box.setBounds(-1, -1, -1, 1, 1, 1);
    culled->addChild(box);
    culled->addChild(probe.node);
    root->addChild(culled);
    render(root);
    EXPECT_EQ(probe.glVisits, c.glVisits) << c.name;
    root->unref();
  }
}

TEST_F(RenderCulling, SeparatorUnderATransformIsCulledWhereTheTransformPutsIt)
{
  Probe probe;
  SoSeparator * root = new SoSeparator;
  root->ref();
  root->addChild(cameraAt(10.0f));
  SoTranslation * away = new SoTranslation;
  away->translation.setValue(0, 100, 0);
  // This translation stands outside the separator, whose own box stays around its local origin.
  // Culling gives the right answer only if it applies the model matrix inherited from above.
  root->addChild(away);
  SoSeparator * culled = new SoSeparator;
  culled->renderCulling = SoSeparator::ON;
  CullBox * box = new CullBox;
  box->box.setBounds(-1, -1, -1, 1, 1, 1);
  culled->addChild(box);
  culled->addChild(probe.node);
  root->addChild(culled);
  render(root);
  EXPECT_EQ(probe.glVisits, 0);
  // The same graph is rendered again with the box back in view. A culling result kept from the
  // first render would leave the count at 0.
  away->translation.setValue(0, 0, 0);
  render(root);
  EXPECT_EQ(probe.glVisits, 1);
  root->unref();
}

} // namespace
