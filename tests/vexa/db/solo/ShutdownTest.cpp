/*
 * Checks that the scene database can be shut down and started again within one process. The
 * clean-up functions each append a number to one shared vector, so the order in which
 * SoDB::finish() ran them can be read afterwards. Two helpers describe the running and the emptied
 * registry, and the tests call them on either side of finish(). The first test expects the
 * database to be running when it begins.
 */
#include <Inventor/SoDB.h>
#include <Inventor/engines/SoEngine.h>
#include <Inventor/fields/SoField.h>
#include <Inventor/fields/SoSFFloat.h>
#include <vx/atexit.h>

#include "support/TestContainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Never cleared, so a function that ran twice would show up as an extra entry.
std::vector<int> ran;

void staticFirst() { ran.push_back(11); }
void staticSecond() { ran.push_back(12); }
void userFirst() { ran.push_back(1); }
void userSecond() { ran.push_back(2); }

void
expectRegistered()
{
  EXPECT_TRUE(SoDB::isInitialized());
  EXPECT_FALSE(SoSFFloat::getClassTypeId().isBad());
  EXPECT_EQ(SoType::fromName("SoSFFloat"), SoSFFloat::getClassTypeId());
  EXPECT_FALSE(SoEngine::getClassTypeId().isBad());
  std::unique_ptr<SoField> field(static_cast<SoField *>(SoType::fromName("MFFloat").createInstance()));
  ASSERT_NE(field, nullptr);
  EXPECT_TRUE(field->set("[ 1, 2 ]"));
}

void
expectEmpty()
{
  EXPECT_FALSE(SoDB::isInitialized());
  EXPECT_TRUE(SoSFFloat::getClassTypeId().isBad());
  EXPECT_TRUE(SoField::getClassTypeId().isBad());
  EXPECT_TRUE(SoEngine::getClassTypeId().isBad());
  EXPECT_TRUE(SoBase::getClassTypeId().isBad());
  EXPECT_TRUE(TestContainer::getClassTypeId().isBad());
  EXPECT_TRUE(SoType::fromName("SFFloat").isBad());
  EXPECT_EQ(SoType::getNumTypes(), 0);
}

TEST(Shutdown, FinishRunsAtExitFunctionsInReverseOrderThenEmptiesTheRegistry)
{
  expectRegistered();
  EXPECT_STREQ(SoDB::getVersion(), "Vexa 4.0.0");
  TestContainer::initClass();
  // Static clean-ups run after the others, whatever the order they came in.
  vx_vexa_atexit_static_internal(&staticFirst);
  vx_vexa_atexit(&userFirst);
  vx_vexa_atexit_static_internal(&staticSecond);
  vx_vexa_atexit(&userSecond);

  SoDB::finish();
  // They were registered as 11, 1, 12, 2. The ordinary ones run first, newest first (2, 1), and
  // then the static ones, newest first (12, 11).
  EXPECT_EQ(ran, (std::vector<int>{2, 1, 12, 11}));
  expectEmpty();
  // A second finish has nothing left to do.
  SoDB::finish();
  EXPECT_EQ(ran.size(), 4u);
}

TEST(Shutdown, InitAndFinishTwiceStartOverCleanly)
{
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    SoDB::init();
    // A repeated init() must not call for a second finish(): the single one below still has to
    // empty everything.
    SoDB::init();
    expectRegistered();
    // finish() also forgets this type, so each round registers it again.
    TestContainer::initClass();
    TestContainer * container = new TestContainer;
    container->ref();
    EXPECT_TRUE(container->set("width 2 names [ \"a\" ]"));
    EXPECT_EQ(container->width.getValue(), 2.0f);
    container->unref();
    SoDB::finish();
    expectEmpty();
  }
  // The test program's own shutdown expects Vexa to be running.
  SoDB::init();
}

} // namespace
