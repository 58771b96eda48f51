/*
 * Checks when an SoCallback node calls its function and what that function can do. The fixture
 * places one callback node three times in a scene, and recordType stores the type of the calling
 * action in calls. The tests apply actions to the scene, write it or copy it, and then look at the
 * entries. A separate test puts a callback between two matrix probes to show that its change to
 * the traversal state reaches what comes after it.
 */
#include <Inventor/SoPath.h>
#include <Inventor/SoOutput.h>
#include <Inventor/actions/SoAudioRenderAction.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetMatrixAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoHandleEventAction.h>
#include <Inventor/actions/SoRayPickAction.h>
#include <Inventor/actions/SoSearchAction.h>
#include <Inventor/actions/SoWriteAction.h>
#include <Inventor/nodes/SoCallback.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoTranslation.h>

#include "XformsTestSupport.h"

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// data has to be the vector of types that was handed to setCallback together with this function.
void
recordType(void * data, SoAction * action)
{
  static_cast<std::vector<SoType> *>(data)->push_back(action->getTypeId());
}

// root ─ cb, sep ─ cb, cb: one callback node met three times.
class CallbackVisits : public ::testing::Test {
protected:
  void SetUp() override
  {
    callbackNode = new SoCallback;
    // The node keeps the address of a fixture member, which outlives the scene because TearDown
    // releases the root first.
    callbackNode->setCallback(&recordType, &calls);
    SoSeparator * sep = new SoSeparator;
    sep->addChild(callbackNode);
    root = new SoGroup;
    root->addChild(callbackNode);
    root->addChild(sep);
    root->addChild(callbackNode);
    // This one reference holds the whole scene; callbackNode is kept alive by its parents and ends
    // with them.
    root->ref();
  }
  void TearDown() override { root->unref(); }

  SoCallback * callbackNode = nullptr;
  SoGroup * root = nullptr;
  std::vector<SoType> calls;
};

// A factory rather than an action, so that each round of the test starts with a fresh one.
struct ActionCase {
  const char * name;
  std::function<std::unique_ptr<SoAction>()> make;
};

// The lambdas below can use it without a capture because it has static storage.
const SbViewportRegion viewport(100, 100);

const ActionCase everyTraversingAction[] = {
    {"GLRender", [] { return std::make_unique<SoGLRenderAction>(viewport); }},
    {"Callback", [] { return std::make_unique<SoCallbackAction>(viewport); }},
    {"GetBoundingBox", [] { return std::make_unique<SoGetBoundingBoxAction>(viewport); }},
    {"HandleEvent", [] { return std::make_unique<SoHandleEventAction>(viewport); }},
    {"RayPick", [] { return std::make_unique<SoRayPickAction>(viewport); }},
    {"GetPrimitiveCount", [] { return std::make_unique<SoGetPrimitiveCountAction>(viewport); }},
    {"AudioRender", [] { return std::make_unique<SoAudioRenderAction>(); }},
    {"Search",
     [] {
       auto search = std::make_unique<SoSearchAction>();
       // A name that matches nothing keeps the search going to the end of the scene. A search that
       // finds its node may stop there, with fewer than three calls.
       search->setName("nothingHasThisName");
       return search;
     }},
};

TEST_F(CallbackVisits, EveryTraversingActionCallsOncePerVisit)
{
  for (const ActionCase & c : everyTraversingAction) {
    calls.clear();
    std::unique_ptr<SoAction> action = c.make();
    action->apply(root);
    EXPECT_EQ(calls.size(), 3u) << c.name;
    for (const SoType & type : calls) EXPECT_EQ(type, action->getTypeId()) << c.name;
  }
}

TEST_F(CallbackVisits, GetMatrixCallsOnThePathAndOnTheNodeItself)
{
  SoGetMatrixAction action(viewport);
  // Beside the path the separator is skipped; the first visit and the tail remain.
  SoPath * path = new SoPath(root);
  // A new path has no references; holding one keeps it alive through apply until the unref below.
  path->ref();
  path->append(2);
  action.apply(path);
  EXPECT_EQ(calls.size(), 2u);
  path->unref();

  calls.clear();
  // Applied to the node alone, the action has no chain to follow and calls just once.
  action.apply(callbackNode);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0], SoGetMatrixAction::getClassTypeId());
}

TEST_F(CallbackVisits, WritingDoesNotCallAndNoFunctionMeansNoCall)
{
  SoOutput out;
  // The memory comes from malloc because the test gives back the pointer from getBuffer with free.
  out.setBuffer(std::malloc(64), 64, nullptr);
  SoWriteAction write(&out);
  write.apply(root);
  void * buffer = nullptr;
  size_t size = 0;
  out.getBuffer(buffer, size);
  // The size from getBuffer bounds the string, so the text needs no terminator.
  EXPECT_NE(std::string(static_cast<const char *>(buffer), size).find("Callback"), std::string::npos);
  std::free(buffer);
  // The text shows that the node was written, and the empty list that its function was not run for
  // it.
  EXPECT_TRUE(calls.empty());

  callbackNode->setCallback(nullptr, nullptr);
  SoCallbackAction action;
  action.apply(root);
  EXPECT_TRUE(calls.empty());
}

TEST_F(CallbackVisits, ACopyCallsTheSameFunction)
{
  SoNode * copy = root->copy();
  copy->ref();
  SoCallbackAction action;
  action.apply(copy);
  // The records of the copy land in the same vector, so the user data went along with the
  // function, and the copied scene still meets the node three times.
  EXPECT_EQ(calls.size(), 3u);
  copy->unref();
}

// The callback sees the state of its place: the transformations before it,
// and may change that state for what follows.
TEST(CallbackState, TheFunctionReadsAndChangesTheModelMatrix)
{
  MatrixProbe before, after;
  SoCallback * mover = new SoCallback;
  mover->setCallback(
      [](void *, SoAction * action) {
        // Working on the action's state adds the move to the current model matrix and leaves the
        // fields of the nodes alone.
        SoModelMatrixElement::translateBy(action->getState(), nullptr, SbVec3f(0, 10, 0));
      },
      nullptr);
  SoTranslation * move = new SoTranslation;
  move->translation.setValue(1, 0, 0);
  SoGroup * root = new SoGroup;
  root->ref();
  root->addChild(move);
  root->addChild(before.node);
  root->addChild(mover);
  root->addChild(after.node);
  SoCallbackAction action;
  action.apply(root);
  ASSERT_EQ(before.seen.size(), 1u);
  ASSERT_EQ(after.seen.size(), 1u);
  EXPECT_TRUE(nearVec3(mapped(before.seen[0], SbVec3f(0, 0, 0)), SbVec3f(1, 0, 0)));
  // The second probe sees both moves, (1,0,0) from the node and (0,10,0) from the function; the
  // first saw just the node's.
  EXPECT_TRUE(nearVec3(mapped(after.seen[0], SbVec3f(0, 0, 0)), SbVec3f(1, 10, 0)));
  root->unref();
}

} // namespace
