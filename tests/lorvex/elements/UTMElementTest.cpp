/*
 * Exercises UTMElement on a live traversal state, since its static setters and getters need one.
 * Each test writes its calls as a function, stateStep wraps that function in a callback node, and
 * traverse applies a callback action to a separator of such nodes, so the steps run in child order
 * on one state. Steps copy what they read into locals of the test, which are compared once the
 * traversal is over.
 */
#include <lorvex/Lorvex.h>
#include <lorvex/elements/UTMElement.h>

#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/misc/SoState.h>
#include <Inventor/nodes/SoCallback.h>
#include <Inventor/nodes/SoSeparator.h>

#include "support/MathAssertions.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// A callback node that runs step on the traversal state of each callback
// action that visits it.
SoCallback *
stateStep(std::function<void(SoState *)> * step)
{
  // The node stores the raw pointer to step, so the function object must outlive the traversal.
  // Tests keep it as a local declared before the call to traverse.
  SoCallback * node = new SoCallback;
  node->setCallback(
      [](void * data, SoAction * action) { (*static_cast<std::function<void(SoState *)> *>(data))(action->getState()); },
      step);
  return node;
}

// Applies a callback action to the nodes in one separator, in order.
void
traverse(std::initializer_list<SoNode *> nodes)
{
  // The root's reference keeps the graph alive during the traversal. The final unref destroys it
  // with every node that nothing else references, so callers must not use those nodes afterwards.
  SoSeparator * root = new SoSeparator;
  root->ref();
  for (SoNode * node : nodes) root->addChild(node);
  SoCallbackAction action;
  action.apply(root);
  root->unref();
}

// Gathers the three output arguments of getReferencePosition into one value that can be stored and
// compared.
struct Reference {
  double x, y, z;
};

Reference
referenceOf(SoState * state)
{
  Reference r{};
  UTMElement::getReferencePosition(state, r.x, r.y, r.z);
  return r;
}

class UTMElementTest : public ::testing::Test {
protected:
  void SetUp() override { Lorvex::init(); }
};

TEST_F(UTMElementTest, OffsetsAreTakenInDoublePrecisionBeforeTheConversion)
{
  // Near 6000000 neighbouring floats are 0.5 apart, so 6000000.1 as a float is 6000000.0. The
  // difference of 0.1 survives only if the subtraction is done in doubles and its result is then
  // converted.
  struct Case {
    double reference[3];
    double position[3];
    SbVec3f offset;
  };
  const Case cases[] = {
      // No camera has set a reference: the position itself, in floats.
      {{0.0, 0.0, 0.0}, {1.5, -2.0, 3.25}, {1.5f, -2.0f, 3.25f}},
      // Each value rounded to a float first would leave 0 here.
      {{6000000.0, 0.0, 0.0}, {6000000.1, 0.0, 0.0}, {0.1f, 0.0f, 0.0f}},
      {{500000.3, 6000000.7, 12.5}, {500010.3, 5999950.7, 2.5}, {10.0f, -50.0f, -10.0f}},
      // The reference itself.
      {{500000.3, 6000000.7, 12.5}, {500000.3, 6000000.7, 12.5}, {0.0f, 0.0f, 0.0f}},
  };
  std::vector<SbVec3f> returned, current;
  std::function<void(SoState *)> step = [&](SoState * state) {
    for (const Case & c : cases) {
      // All cases run on the same state, one after another, so each must set its own reference
      // before its position.
      UTMElement::setReferencePosition(state, c.reference[0], c.reference[1], c.reference[2]);
      returned.push_back(UTMElement::setPosition(state, c.position[0], c.position[1], c.position[2]));
      current.push_back(UTMElement::getCurrentTranslation(state));
    }
  };
  traverse({stateStep(&step)});
  // Shows that the step ran for every case and keeps the indexing below in range.
  ASSERT_EQ(returned.size(), sizeof(cases) / sizeof(cases[0]));
  for (size_t i = 0; i < returned.size(); ++i) {
    EXPECT_TRUE(nearVec3(returned[i], cases[i].offset, 1e-6f)) << "case " << i;
    EXPECT_EQ(current[i], returned[i]) << "case " << i;
  }
  // Exact equality, unlike the tolerance above, pins a single conversion after the double
  // subtraction.
  EXPECT_EQ(returned[1][0], static_cast<float>(6000000.1 - 6000000.0));
}

TEST_F(UTMElementTest, ANewReferenceResetsTheTranslationAndKeepsTheGlobalTransform)
{
  SbMatrix scale;
  scale.setScale(SbVec3f(1.0f, 1.0f, 2.0f));
  SbVec3f translation;
  SbMatrix global;
  Reference reference{};
  std::function<void(SoState *)> step = [&](SoState * state) {
    UTMElement::setGlobalTransform(state, scale);
    // Leaves a translation other than zero, so the zero read below must come from the new
    // reference.
    UTMElement::setPosition(state, 5.0, 6.0, 7.0);
    UTMElement::setReferencePosition(state, 100.0, 200.0, 300.0);
    translation = UTMElement::getCurrentTranslation(state);
    global = UTMElement::getGlobalTransform(state);
    reference = referenceOf(state);
  };
  traverse({stateStep(&step)});
  EXPECT_EQ(translation, SbVec3f(0.0f, 0.0f, 0.0f));
  EXPECT_EQ(global, scale);
  EXPECT_EQ(reference.x, 100.0);
  EXPECT_EQ(reference.y, 200.0);
  EXPECT_EQ(reference.z, 300.0);
}

TEST_F(UTMElementTest, ValuesSetInsideASeparatorAreGoneAfterIt)
{
  SbMatrix scale;
  scale.setScale(3.0f);
  struct Seen {
    Reference reference;
    SbVec3f translation;
    SbMatrix global;
  };
  std::vector<Seen> seen;
  std::function<void(SoState *)> record = [&](SoState * state) {
    seen.push_back({referenceOf(state), UTMElement::getCurrentTranslation(state), UTMElement::getGlobalTransform(state)});
  };
  // The offset is 6000001 - 6000000 = 1 along x, which is what the second record must find again.
  std::function<void(SoState *)> outer = [](SoState * state) {
    UTMElement::setReferencePosition(state, 6000000.0, 500000.0, 10.0);
    UTMElement::setPosition(state, 6000001.0, 500000.0, 10.0);
  };
  // Overrides all three values inside the separator; here the offset is 11 - 1 = 10 along x.
  std::function<void(SoState *)> inner = [&](SoState * state) {
    UTMElement::setReferencePosition(state, 1.0, 2.0, 3.0);
    UTMElement::setPosition(state, 11.0, 2.0, 3.0);
    UTMElement::setGlobalTransform(state, scale);
  };
  // A separator pushes the state before its children and pops it afterwards. The same record step
  // therefore runs once within the inner values and once after they are popped.
  SoSeparator * inside = new SoSeparator;
  inside->addChild(stateStep(&inner));
  inside->addChild(stateStep(&record));
  traverse({stateStep(&outer), inside, stateStep(&record)});

  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].reference.x, 1.0);
  EXPECT_EQ(seen[0].translation, SbVec3f(10.0f, 0.0f, 0.0f));
  EXPECT_EQ(seen[0].global, scale);
  EXPECT_EQ(seen[1].reference.x, 6000000.0);
  EXPECT_EQ(seen[1].reference.y, 500000.0);
  EXPECT_EQ(seen[1].reference.z, 10.0);
  EXPECT_EQ(seen[1].translation, SbVec3f(1.0f, 0.0f, 0.0f));
  // The outer step sets no global transform, so the default identity must return here.
  EXPECT_EQ(seen[1].global, SbMatrix::identity());
}

// Render caches never become invalid through the element: the nodes that
// set it keep the caches from holding them instead.
TEST_F(UTMElementTest, ElementsWithDifferentReferencesStillMatch)
{
  // Starts as FALSE because a failed ASSERT inside the step leaves just the lambda; the check
  // after the traversal then fails too.
  SbBool matched = FALSE;
  std::function<void(SoState *)> step = [&](SoState * state) {
    UTMElement::setReferencePosition(state, 1.0, 2.0, 3.0);
    const SoElement * top = SoElement::getConstElement(state, UTMElement::getClassStackIndex());
    ASSERT_NE(top, nullptr);
    // The caller owns the copy. It is taken while the reference is (1, 2, 3), so it differs from
    // the element once the reference changes below.
    std::unique_ptr<SoElement> copy(top->copyMatchInfo());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getTypeId(), UTMElement::getClassTypeId());
    UTMElement::setReferencePosition(state, 6000000.0, 0.0, 0.0);
    // The second set happens at the same state depth and changes the element in place, so top
    // still points to the current one.
    matched = top->matches(copy.get());
  };
  traverse({stateStep(&step)});
  EXPECT_TRUE(matched);
}

} // namespace
