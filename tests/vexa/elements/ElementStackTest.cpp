/*
 * Tests the element stacks inside SoState, which hold traversal values and restore them on pop. A
 * recording element logs its push and pop calls in a static list, which lets the fixture tests see
 * when the state copies an element. The remaining tests cover type and stack index registration,
 * access to elements a state does not enable, values across push and pop, the order of model
 * matrix operations, and the match information used to compare elements. Apart from the
 * registration test, they build a state with a list of enabled elements and reach the values
 * through static accessors.
 */
#include <Inventor/SbRotation.h>
#include <Inventor/SbVec3f.h>
#include <Inventor/SbViewVolume.h>
#include <Inventor/SbViewportRegion.h>
#include <Inventor/elements/SoComplexityElement.h>
#include <Inventor/elements/SoComplexityTypeElement.h>
#include <Inventor/elements/SoDrawStyleElement.h>
#include <Inventor/elements/SoFocalDistanceElement.h>
#include <Inventor/elements/SoModelMatrixElement.h>
#include <Inventor/elements/SoOverrideElement.h>
#include <Inventor/elements/SoPickStyleElement.h>
#include <Inventor/elements/SoProjectionMatrixElement.h>
#include <Inventor/elements/SoSwitchElement.h>
#include <Inventor/elements/SoViewVolumeElement.h>
#include <Inventor/elements/SoViewingMatrixElement.h>
#include <Inventor/elements/SoViewportRegionElement.h>
#include <Inventor/misc/SoState.h>
#include <Inventor/nodes/SoSeparator.h>

#include "ElementTestSupport.h"
#include "support/DebugErrorCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// Gives each test a new state at depth 0 with RecordingElement enabled, and remembers the first
// element so that later copies can be told apart from it.
class ElementStack : public ::testing::Test {
protected:
  void SetUp() override
  {
    RecordingVariantElement::initClass();
    state = std::make_unique<SoState>(nullptr, enabledList<RecordingElement>());
    // Read before any push, so this is the element at depth 0. The state owns it, and this pointer
    // is only for comparison.
    bottom = state->getConstElement(RecordingElement::getClassStackIndex());
    // The list is static and outlives each state. It is cleared last so that a test sees only the
    // events of its own calls.
    RecordingElement::events.clear();
  }

  // Asks for write access, which puts a copy on the stack if the top element belongs to a
  // shallower depth. top() only reads and leaves the stack alone.
  SoElement * writable() { return state->getElement(RecordingElement::getClassStackIndex()); }
  const SoElement * top() const { return state->getConstElement(RecordingElement::getClassStackIndex()); }

  std::unique_ptr<SoState> state;
  const SoElement * bottom = nullptr;
};

TEST_F(ElementStack, AStateMakesAndInitsOneElementPerEnabledIndex)
{
  ASSERT_NE(bottom, nullptr);
  EXPECT_EQ(bottom->getTypeId(), RecordingElement::getClassTypeId());
  EXPECT_EQ(bottom->getStackIndex(), RecordingElement::getClassStackIndex());
  EXPECT_EQ(bottom->getDepth(), 0);
  EXPECT_EQ(bottom->getNextInStack(), nullptr);
  EXPECT_TRUE(state->isElementEnabled(RecordingElement::getClassStackIndex()));
  // This element is registered but was not put in the enabled list. The two calls after it use
  // indices outside the range, which are answered with false and not treated as an error.
  EXPECT_FALSE(state->isElementEnabled(SoSwitchElement::getClassStackIndex()));
  EXPECT_FALSE(state->isElementEnabled(-1));
  EXPECT_FALSE(state->isElementEnabled(100000));
  EXPECT_FALSE(state->isCacheOpen());
  // At depth 0 the first element itself is written.
  EXPECT_EQ(writable(), bottom);
  EXPECT_TRUE(RecordingElement::events.empty());
}

TEST_F(ElementStack, CopiesOnlyWhenWrittenAtANewDepth)
{
  // Pushing twice before writing leaves depth 1 without a copy of its own. The copy made at depth
  // 2 therefore links straight to the element at depth 0.
  state->push();
  state->push();
  EXPECT_EQ(state->getDepth(), 2);
  // Reading never copies.
  EXPECT_EQ(top(), bottom);
  // Returns the top element without making a copy, even though the depth has changed.
  EXPECT_EQ(state->getElementNoPush(RecordingElement::getClassStackIndex()), bottom);
  EXPECT_TRUE(RecordingElement::events.empty());

  SoElement * copy = writable();
  ASSERT_NE(copy, bottom);
  EXPECT_EQ(copy->getDepth(), 2);
  EXPECT_EQ(copy->getNextInStack(), bottom);
  EXPECT_EQ(copy->getTypeId(), RecordingElement::getClassTypeId());
  // Stops the test here if nothing was logged, since the next lines index into the list.
  ASSERT_EQ(RecordingElement::events.size(), 1u);
  EXPECT_TRUE(RecordingElement::events[0].isPush);
  EXPECT_EQ(RecordingElement::events[0].element, copy);
  // A second write at the same depth reuses the copy.
  EXPECT_EQ(writable(), copy);
  EXPECT_EQ(RecordingElement::events.size(), 1u);

  // The depth that wrote nothing pops nothing; the one that did hands the
  // popped element to the one below.
  RecordingElement::events.clear();
  state->pop();
  ASSERT_EQ(RecordingElement::events.size(), 1u);
  EXPECT_FALSE(RecordingElement::events[0].isPush);
  EXPECT_EQ(RecordingElement::events[0].element, bottom);
  // The popped element is compared by address only and is not read after the pop.
  EXPECT_EQ(RecordingElement::events[0].previousTop, copy);
  EXPECT_EQ(top(), bottom);
  state->pop();
  EXPECT_EQ(RecordingElement::events.size(), 1u);
  EXPECT_EQ(state->getDepth(), 0);
}

TEST_F(ElementStack, PopRestoresValuesAndTheNextCopyStartsFromBelow)
{
  RecordingElement::set(state.get(), 3);
  state->push();
  RecordingElement::set(state.get(), 5);
  EXPECT_EQ(RecordingElement::get(state.get()), 5);
  state->pop();
  EXPECT_EQ(RecordingElement::get(state.get()), 3);

  // A copy made at the same depth again starts from the value below, not
  // from the one the popped copy held.
  state->push();
  // Write access alone makes the copy here, with no value set. The 3 read next must therefore have
  // been taken from the element below, and not left over from the popped 5.
  EXPECT_EQ(static_cast<const RecordingElement *>(writable())->getDepth(), 1);
  EXPECT_EQ(RecordingElement::get(state.get()), 3);
  state->pop();
}

TEST_F(ElementStack, PopAtDepthZeroIsReportedAndHarmless)
{
  DebugErrorCapture errors;
  state->pop();
  EXPECT_TRUE(errors.onlyFrom("SoState::pop")) << errors.describe();
  EXPECT_EQ(state->getDepth(), 0);
  EXPECT_EQ(top(), bottom);
}

TEST(ElementRegistration, StackIndicesNamesAndRepeats)
{
  RecordingVariantElement::initClass();
  // Abstract bases own no stack index.
  for (const int index : {SoElement::getClassStackIndex(), SoInt32Element::getClassStackIndex(),
                          SoFloatElement::getClassStackIndex(), SoAccumulatedElement::getClassStackIndex(),
                          SoReplacedElement::getClassStackIndex()})
    EXPECT_LT(index, 0);
  // Concrete classes under abstract ones have their own; a variant of a
  // concrete class shares its parent's.
  EXPECT_GE(RecordingElement::getClassStackIndex(), 0);
  EXPECT_NE(RecordingElement::getClassStackIndex(), SoSwitchElement::getClassStackIndex());
  EXPECT_EQ(RecordingVariantElement::getClassStackIndex(), RecordingElement::getClassStackIndex());
  // The lookup from index back to type gives the class that introduced the index, even though the
  // variant uses the same one.
  EXPECT_EQ(SoElement::getIdFromStackIndex(RecordingElement::getClassStackIndex()),
            RecordingElement::getClassTypeId());
  EXPECT_TRUE(SoElement::getIdFromStackIndex(-1).isBad());

  // Vexa's own elements drop "So"; extension elements keep their names.
  EXPECT_EQ(SoType::fromName("ModelMatrixElement"), SoModelMatrixElement::getClassTypeId());
  // The parent is an abstract class without a stack index, which does not stop it from having a
  // type in the hierarchy.
  EXPECT_EQ(SoModelMatrixElement::getClassTypeId().getParent(), SoAccumulatedElement::getClassTypeId());
  EXPECT_EQ(SoType::fromName("SoReplacedElement"), SoReplacedElement::getClassTypeId());
  EXPECT_EQ(SoType::fromName("RecordingVariantElement"), RecordingVariantElement::getClassTypeId());
  EXPECT_FALSE(SoType::fromName("Element").isBad());
  // Abstract classes have a registered type but no way to make an instance of it.
  EXPECT_FALSE(SoElement::getClassTypeId().canCreateInstance());
  EXPECT_FALSE(SoReplacedElement::getClassTypeId().canCreateInstance());

  // The factory stamps type and index on the instance.
  std::unique_ptr<SoElement> made(static_cast<SoElement *>(RecordingVariantElement::getClassTypeId().createInstance()));
  // The two values come from different classes: the type is the variant's own, while the stack
  // index is the one it shares with its parent.
  EXPECT_EQ(made->getTypeId(), RecordingVariantElement::getClassTypeId());
  EXPECT_EQ(made->getStackIndex(), RecordingElement::getClassStackIndex());

  // Both counts are taken once everything is registered, so any growth after the repeated calls
  // would mean a class was entered twice. The capture below also requires the repeats to be
  // silent.
  const int types = SoType::getNumTypes();
  const int indices = SoElement::getNumStackIndices();
  DebugErrorCapture errors;
  SoElement::initElements();
  RecordingVariantElement::initClass();
  EXPECT_EQ(SoType::getNumTypes(), types);
  EXPECT_EQ(SoElement::getNumStackIndices(), indices);
  EXPECT_EQ(errors.count(), 0) << errors.describe();
}

// Every element reached through its static accessors in a state that does
// not enable it: setters do nothing, getters answer the default.
TEST(ElementNotEnabled, SettersDoNothingAndGettersAnswerTheDefault)
{
  // RecordingElement is the only element enabled in this state, so the stack index in each case
  // below has no element behind it.
  RecordingElement::initClass();
  SoState state(nullptr, enabledList<RecordingElement>());
  state.push();
  // Pairs a setter with a check of the matching getter. These are std::function members because
  // some of the lambdas capture the matrix below, which a plain function pointer could not hold.
  struct Case {
    const char * name;
    int stackIndex;
    std::function<void(SoState *)> set;
    std::function<bool(SoState *)> showsDefault;
  };
  // Built by a lambda called on the spot so that it can be const. It is not the identity, so a
  // matrix setter that took effect would be visible.
  const SbMatrix moved = [] {
    SbMatrix m;
    m.setTranslate(SbVec3f(1, 2, 3));
    return m;
  }();
  // The values set differ from the expected defaults, for instance 2 against -1 for the switch and
  // 0.9 against 0.5 for complexity. A setter that did write something would make its case fail.
  const Case cases[] = {
      {"switch", SoSwitchElement::getClassStackIndex(), [](SoState * s) { SoSwitchElement::set(s, 2); },
       [](SoState * s) { return SoSwitchElement::get(s) == -1; }},
      {"complexity", SoComplexityElement::getClassStackIndex(),
       [](SoState * s) { SoComplexityElement::set(s, 0.9f); },
       [](SoState * s) { return SoComplexityElement::get(s) == 0.5f; }},
      {"complexity type", SoComplexityTypeElement::getClassStackIndex(),
       [](SoState * s) { SoComplexityTypeElement::set(s, SoComplexityTypeElement::SCREEN_SPACE); },
       [](SoState * s) { return SoComplexityTypeElement::get(s) == SoComplexityTypeElement::OBJECT_SPACE; }},
      {"draw style", SoDrawStyleElement::getClassStackIndex(),
       [](SoState * s) { SoDrawStyleElement::set(s, SoDrawStyleElement::LINES); },
       [](SoState * s) { return SoDrawStyleElement::get(s) == SoDrawStyleElement::FILLED; }},
      {"pick style", SoPickStyleElement::getClassStackIndex(),
       [](SoState * s) { SoPickStyleElement::set(s, SoPickStyleElement::UNPICKABLE); },
       [](SoState * s) { return SoPickStyleElement::get(s) == SoPickStyleElement::SHAPE; }},
      {"focal distance", SoFocalDistanceElement::getClassStackIndex(),
       [](SoState * s) { SoFocalDistanceElement::set(s, 12.0f); },
       [](SoState * s) { return SoFocalDistanceElement::get(s) == 5.0f; }},
      {"model matrix", SoModelMatrixElement::getClassStackIndex(),
       [&](SoState * s) { SoModelMatrixElement::mult(s, nullptr, moved); },
       [](SoState * s) { return SoModelMatrixElement::get(s) == SbMatrix::identity(); }},
      {"viewing matrix", SoViewingMatrixElement::getClassStackIndex(),
       [&](SoState * s) { SoViewingMatrixElement::set(s, nullptr, moved); },
       [](SoState * s) { return SoViewingMatrixElement::get(s) == SbMatrix::identity(); }},
      {"projection matrix", SoProjectionMatrixElement::getClassStackIndex(),
       [&](SoState * s) { SoProjectionMatrixElement::set(s, nullptr, moved); },
       [](SoState * s) { return SoProjectionMatrixElement::get(s) == SbMatrix::identity(); }},
      {"view volume", SoViewVolumeElement::getClassStackIndex(),
       [](SoState * s) {
         // Only the projection type is compared afterwards, against that of a default-built
         // volume.
         SbViewVolume volume;
         volume.perspective(1.0f, 2.0f, 1.0f, 100.0f);
         SoViewVolumeElement::set(s, nullptr, volume);
       },
       [](SoState * s) { return SoViewVolumeElement::get(s).getProjectionType() == SbViewVolume().getProjectionType(); }},
      {"viewport", SoViewportRegionElement::getClassStackIndex(),
       [](SoState * s) { SoViewportRegionElement::set(s, SbViewportRegion(64, 32)); },
       [](SoState * s) { return SoViewportRegionElement::get(s) == SbViewportRegion(); }},
      {"override", SoOverrideElement::getClassStackIndex(),
       [](SoState * s) { SoOverrideElement::setDrawStyleOverride(s, nullptr, TRUE); },
       [](SoState * s) { return !SoOverrideElement::getDrawStyleOverride(s) && SoOverrideElement::getFlags(s) == 0; }},
  };
  // Spans the whole loop, because using an element that is not enabled is permitted and must not
  // report anything.
  DebugErrorCapture errors;
  for (const Case & c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(state.getElement(c.stackIndex), nullptr);
    EXPECT_EQ(state.getConstElement(c.stackIndex), nullptr);
    c.set(&state);
    EXPECT_TRUE(c.showsDefault(&state));
  }
  EXPECT_EQ(errors.count(), 0) << errors.describe();
  // A NULL state is a mistake of the caller, reported once per call.
  EXPECT_EQ(SoSwitchElement::get(nullptr), -1);
  // The capture was still empty before the null call, so whatever it holds now came from that
  // call.
  EXPECT_TRUE(errors.onlyFrom("SoElement::getConstElement")) << errors.describe();
}

// The same accessors in a state that enables the elements: the value set at
// a depth shows until the pop, then the one below shows again.
TEST(ElementValues, SetShowsUntilPop)
{
  SoState state(nullptr, enabledList<SoSwitchElement, SoComplexityElement, SoDrawStyleElement, SoOverrideElement,
                                      SoViewportRegionElement, SoFocalDistanceElement>());
  EXPECT_EQ(SoComplexityElement::get(&state), SoComplexityElement::getDefault());
  EXPECT_EQ(SoFocalDistanceElement::get(&state), 5.0f);
  // The values are set one level up so that the pop has something to undo. Set at depth 0, they
  // would overwrite the bottom elements and stay.
  state.push();
  SoSwitchElement::set(&state, 2);
  SoComplexityElement::set(&state, 0.25f);
  SoDrawStyleElement::set(&state, SoDrawStyleElement::POINTS);
  SoOverrideElement::setComplexityOverride(&state, nullptr, TRUE);
  // Switched on and off again while the complexity flag is set. Clearing one flag must leave the
  // other alone, so COMPLEXITY is the only bit expected in the flags below.
  SoOverrideElement::setPickStyleOverride(&state, nullptr, TRUE);
  SoOverrideElement::setPickStyleOverride(&state, nullptr, FALSE);
  SoViewportRegionElement::set(&state, SbViewportRegion(64, 32));
  EXPECT_EQ(SoSwitchElement::get(&state), 2);
  EXPECT_EQ(SoComplexityElement::get(&state), 0.25f);
  EXPECT_EQ(SoDrawStyleElement::get(&state), SoDrawStyleElement::POINTS);
  EXPECT_TRUE(SoOverrideElement::getComplexityOverride(&state));
  EXPECT_FALSE(SoOverrideElement::getPickStyleOverride(&state));
  EXPECT_EQ(SoOverrideElement::getFlags(&state), uint32_t(SoOverrideElement::COMPLEXITY));
  EXPECT_EQ(SoViewportRegionElement::get(&state).getWindowSize(), SbVec2s(64, 32));
  state.pop();
  // No set was made at depth 0, so what shows again after the pop are the defaults.
  EXPECT_EQ(SoSwitchElement::get(&state), -1);
  EXPECT_EQ(SoComplexityElement::get(&state), 0.5f);
  EXPECT_EQ(SoDrawStyleElement::get(&state), SoDrawStyleElement::FILLED);
  EXPECT_FALSE(SoOverrideElement::getComplexityOverride(&state));
  EXPECT_EQ(SoViewportRegionElement::get(&state), SbViewportRegion());
}

TEST(ModelMatrixElement, TransformationsPremultiplyAndPushMatrixRestores)
{
  SoState state(nullptr, enabledList<SoModelMatrixElement>());
  // Starts out as the opposite of the expected answer, so the check fails if the getter leaves it
  // untouched.
  SbBool isIdentity = FALSE;
  EXPECT_EQ(SoModelMatrixElement::get(&state, isIdentity), SbMatrix::identity());
  EXPECT_TRUE(isIdentity);

  // Translate, then scale: the scale is applied to points first.
  SoModelMatrixElement::translateBy(&state, nullptr, SbVec3f(10, 0, 0));
  SoModelMatrixElement::scaleBy(&state, nullptr, SbVec3f(2, 2, 2));
  SbVec3f point;
  // The scale turns (1, 0, 0) into (2, 0, 0), and the translation then moves it to (12, 0, 0).
  // Applied the other way round, the result would be (22, 0, 0).
  SoModelMatrixElement::get(&state, isIdentity).multVecMatrix(SbVec3f(1, 0, 0), point);
  EXPECT_FALSE(isIdentity);
  EXPECT_EQ(point, SbVec3f(12, 0, 0));

  SbMatrix rotation;
  // The angle is half of pi, a quarter turn about the z axis.
  rotation.setRotate(SbRotation(SbVec3f(0, 0, 1), 1.5707964f));
  // Kept so that the expected product can be worked out separately. The new matrix goes on the
  // left of the old one, the side that acts on points first.
  const SbMatrix before = SoModelMatrixElement::get(&state);
  SoModelMatrixElement::mult(&state, nullptr, rotation);
  EXPECT_EQ(SoModelMatrixElement::get(&state), rotation * before);

  // The caller holds the saved matrix and has to hand it back to popMatrix(), which undoes the
  // rotation made in between.
  const SbMatrix saved = SoModelMatrixElement::pushMatrix(&state);
  SoModelMatrixElement::rotateBy(&state, nullptr, SbRotation(SbVec3f(1, 0, 0), 1.0f));
  SoModelMatrixElement::popMatrix(&state, saved);
  EXPECT_EQ(SoModelMatrixElement::get(&state), saved);

  SbMatrix any;
  any.setScale(3.0f);
  // set() replaces what has been accumulated so far and does not multiply with it.
  SoModelMatrixElement::set(&state, nullptr, any);
  EXPECT_EQ(SoModelMatrixElement::get(&state), any);
  SoModelMatrixElement::makeIdentity(&state, nullptr);
  EXPECT_EQ(SoModelMatrixElement::get(&state, isIdentity), SbMatrix::identity());
  EXPECT_TRUE(isIdentity);
}

TEST(ElementMatching, ReplacedElementsMatchByNodeAndAccumulatedOnesByTheirNodes)
{
  SoState state(nullptr, enabledList<SoViewingMatrixElement, SoModelMatrixElement>());
  // Separators serve here simply as two nodes with different ids, and no scene is traversed. Each
  // needs a reference to stay alive until the test releases it.
  SoNode * camera = new SoSeparator;
  SoNode * transform = new SoSeparator;
  camera->ref();
  transform->ref();
  const int viewing = SoViewingMatrixElement::getClassStackIndex();
  const int model = SoModelMatrixElement::getClassStackIndex();

  SoViewingMatrixElement::set(&state, camera, SbMatrix::identity());
  // The caller owns the match information. It is a snapshot, so it can be compared with the
  // element after that has changed.
  std::unique_ptr<SoElement> viewingInfo(state.getConstElement(viewing)->copyMatchInfo());
  EXPECT_EQ(static_cast<const SoReplacedElement *>(state.getConstElement(viewing))->getNodeId(),
            camera->getNodeId());
  EXPECT_TRUE(state.getConstElement(viewing)->matches(viewingInfo.get()));
  // The matrix is the identity both times. Only the node differs, and that alone must break the
  // match.
  SoViewingMatrixElement::set(&state, transform, SbMatrix::identity());
  EXPECT_FALSE(state.getConstElement(viewing)->matches(viewingInfo.get()));

  SoModelMatrixElement::translateBy(&state, transform, SbVec3f(1, 0, 0));
  std::unique_ptr<SoElement> modelInfo(state.getConstElement(model)->copyMatchInfo());
  EXPECT_TRUE(state.getConstElement(model)->matches(modelInfo.get()));
  // The same translation coming from another node adds a second id. The snapshot, taken with one
  // id, no longer matches.
  SoModelMatrixElement::translateBy(&state, camera, SbVec3f(1, 0, 0));
  EXPECT_FALSE(state.getConstElement(model)->matches(modelInfo.get()));
  EXPECT_EQ(static_cast<const SoAccumulatedElement *>(state.getConstElement(model))->getNumNodeIds(), 2);
  // Making the matrix the identity discards the collected ids and starts again with the given
  // node, so the count drops from 2 to 1.
  SoModelMatrixElement::makeIdentity(&state, camera);
  EXPECT_EQ(static_cast<const SoAccumulatedElement *>(state.getConstElement(model))->getNumNodeIds(), 1);

  camera->unref();
  transform->unref();
}

} // namespace
