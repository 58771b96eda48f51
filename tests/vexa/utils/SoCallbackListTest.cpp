/*
 * Checks the order in which SoCallbackList runs its callbacks and what happens when a callback
 * changes, re-enters or deletes the list. Each entry registers the static function record with a
 * Recorder as user data; record logs "name:data" into calls and then runs the recorder's optional
 * action. The invoke helper empties the log, runs the list and returns the log, so a test compares
 * whole call sequences.
 */
#include <support/DebugErrorCapture.h>

#include <Inventor/misc/SoCallbackList.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each callback records its name and the data it was called with; what else
// it does to the list is set per test through the action member.
// The state is public so that the callbacks, which run outside the test
// body, can reach it.
class CallbackListTest : public ::testing::Test {
public:
  struct Recorder {
    CallbackListTest * test;
    std::string name;
    void (*action)(Recorder & self, void * callbackdata) = nullptr;
  };

  static void
  record(void * userdata, void * callbackdata)
  {
    Recorder & self = *static_cast<Recorder *>(userdata);
    // The log entry is written before the action runs, so nested calls appear after the callback
    // that caused them. Callback data must be a C string here.
    self.test->calls.push_back(self.name + ":" + static_cast<const char *>(callbackdata));
    if (self.action) self.action(self, callbackdata);
  }

  // The address of the returned element is what tests register as user data, so it has to stay
  // valid while the list holds it.
  Recorder & recorder(const std::string & name)
  {
    recorders.push_back(Recorder{this, name});
    return recorders.back();
  }

  std::vector<std::string>
  invoke(const char * data = "x")
  {
    calls.clear();
    list->invokeCallbacks(const_cast<char *>(data));
    return calls;
  }

  // Reserving keeps push_back from moving the elements, which would leave the list with dangling
  // user data. A test that needs more than 16 recorders must raise this number.
  void SetUp() override { recorders.reserve(16); }
  void TearDown() override { delete list; }

  SoCallbackList * list = new SoCallbackList;
  std::vector<Recorder> recorders;
  std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

} // namespace

TEST_F(CallbackListTest, InvokesInOrderWithBothData)
{
  list->addCallback(record, &recorder("a"));
  list->addCallback(record, &recorder("b"));
  // Registering the same function and data twice gives two entries, and both run.
  list->addCallback(record, &recorders[0]);
  EXPECT_EQ(list->getNumCallbacks(), 3);
  EXPECT_EQ(invoke("go"), (Calls{"a:go", "b:go", "a:go"}));
}

TEST_F(CallbackListTest, RemoveTakesTheEntryWithThatFunctionAndData)
{
  Recorder & a = recorder("a");
  Recorder & b = recorder("b");
  list->addCallback(record, &a);
  list->addCallback(record, &b);
  list->addCallback(record, &a);
  list->removeCallback(record, &b);
  EXPECT_EQ(invoke(), (Calls{"a:x", "a:x"}));
  // Two equal entries are present, and one call removes just one of them.
  list->removeCallback(record, &a);
  EXPECT_EQ(invoke(), (Calls{"a:x"}));

  // A different function with the same data, or absent entries, change nothing.
  list->removeCallback([](void *, void *) {}, &a);
  list->removeCallback(record, &b);
  list->removeCallback(record, nullptr);
  EXPECT_EQ(list->getNumCallbacks(), 1);
  list->clearCallbacks();
  EXPECT_EQ(list->getNumCallbacks(), 0);
  EXPECT_TRUE(invoke().empty());
}

TEST_F(CallbackListTest, ChangesWhileRunning)
{
  // In each case "b" performs the action; first and second are the logs of two successive runs. A
  // removed callback that has not run yet is skipped, while an added one waits for the next run.
  // In "adds one" the second run adds yet another "a", which again is not called in that run.
  const struct {
    const char * what;
    void (*action)(Recorder &, void *);
    Calls first;
    Calls second;
  } cases[] = {
      {"removes itself",
       [](Recorder & self, void *) { self.test->list->removeCallback(record, &self); },
       {"a:x", "b:x", "c:x"}, {"a:x", "c:x"}},
      {"removes the next one",
       [](Recorder & self, void *) { self.test->list->removeCallback(record, &self.test->recorders[2]); },
       {"a:x", "b:x"}, {"a:x", "b:x"}},
      {"adds one",
       [](Recorder & self, void *) { self.test->list->addCallback(record, &self.test->recorders[0]); },
       {"a:x", "b:x", "c:x"}, {"a:x", "b:x", "c:x", "a:x"}},
      {"clears the list",
       [](Recorder & self, void *) { self.test->list->clearCallbacks(); },
       {"a:x", "b:x"}, {}},
      {"invokes the list again",
       [](Recorder & self, void * data) {
         // Acts only on the outer run. "b" removes itself first, so the inner run calls "a" and
         // "c", and then the outer run resumes with "c".
         if (std::string(static_cast<const char *>(data)) == "x") {
           self.test->list->removeCallback(record, &self);
           self.test->list->invokeCallbacks(const_cast<char *>("inner"));
         }
       },
       {"a:x", "b:x", "a:inner", "c:inner", "c:x"}, {"a:x", "c:x"}},
  };
  for (const auto & c : cases) {
    SCOPED_TRACE(c.what);
    list->clearCallbacks();
    // Clearing a vector keeps its capacity, so the space reserved in SetUp still covers the next
    // three recorders.
    recorders.clear();
    list->addCallback(record, &recorder("a"));
    list->addCallback(record, &recorder("b"));
    list->addCallback(record, &recorder("c"));
    recorders[1].action = c.action;
    EXPECT_EQ(invoke(), c.first);
    EXPECT_EQ(invoke(), c.second);
  }
}

TEST_F(CallbackListTest, CallbackMayDestroyTheList)
{
  list->addCallback(record, &recorder("a"));
  list->addCallback(record, &recorder("b"));
  list->addCallback(record, &recorder("c"));
  // The remaining callback "c" must not run once the list is gone. Setting the pointer to null
  // keeps TearDown from deleting the list twice.
  recorders[1].action = [](Recorder & self, void *) {
    delete self.test->list;
    self.test->list = nullptr;
  };
  calls.clear();
  list->invokeCallbacks(const_cast<char *>("x"));
  EXPECT_EQ(calls, (Calls{"a:x", "b:x"}));
}

TEST_F(CallbackListTest, NullFunctionIsRefused)
{
  DebugErrorCapture errors;
  list->addCallback(nullptr, &recorder("a"));
  EXPECT_EQ(list->getNumCallbacks(), 0);
  ASSERT_EQ(errors.count(), 1u);
  EXPECT_EQ(errors.messages()[0].source, "SoCallbackList::addCallback");
}
