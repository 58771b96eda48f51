/*
 * Checks how a changed field reports to its container and how the container hands the report on to
 * its auditors. The fixture links two reference-counted containers, with `watcher` auditing
 * `container`, and both record what reaches them in `heard`, which the tests count and inspect.
 * Table-driven changes cover the ways of altering a field, and further tests cover touching,
 * switching notification off, default values and auditors that form a ring. The last test works on
 * the notification lists and their records directly, without sending anything.
 */
#include <Inventor/fields/SoSFTrigger.h>
#include <Inventor/misc/SoNotList.h>

#include "support/TestContainer.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class Notification : public ::testing::Test {
protected:
  void SetUp() override
  {
    container = new TestContainer;
    container->ref();
    watcher = new TestContainer;
    watcher->ref();
    // From here on `watcher` hears what `container` passes on, so a test can look at both ends of
    // one change.
    container->addAuditor(watcher, SoNotRec::CONTAINER);
  }
  void TearDown() override
  {
    // The link is undone with the same type it was made with, and while both containers are still
    // referenced.
    container->removeAuditor(watcher, SoNotRec::CONTAINER);
    watcher->unref();
    container->unref();
  }
  int heard() const { return container->notifications(); }

  TestContainer * container = nullptr;
  TestContainer * watcher = nullptr;
};

TEST_F(Notification, EveryChangeNotifiesOnceWithItsField)
{
  const struct {
    const char * what;
    std::function<void(TestContainer &)> change;
    // The field is found through a function because the table is built without naming a container.
    // The lambdas capture nothing, so they convert to plain function pointers.
    SoField * (*field)(TestContainer &);
  } cases[] = {
      {"setValue", [](TestContainer & c) { c.width.setValue(2); }, [](TestContainer & c) -> SoField * { return &c.width; }},
      {"same value", [](TestContainer & c) { c.width.setValue(c.width.getValue()); },
       [](TestContainer & c) -> SoField * { return &c.width; }},
      {"set text", [](TestContainer & c) { c.count.set("3"); }, [](TestContainer & c) -> SoField * { return &c.count; }},
      {"touch", [](TestContainer & c) { c.flag.touch(); }, [](TestContainer & c) -> SoField * { return &c.flag; }},
      {"set1Value", [](TestContainer & c) { c.values.set1Value(3, 1); },
       [](TestContainer & c) -> SoField * { return &c.values; }},
      {"setNum", [](TestContainer & c) { c.values.setNum(2); }, [](TestContainer & c) -> SoField * { return &c.values; }},
      {"deleteValues", [](TestContainer & c) { c.values.deleteValues(0); },
       [](TestContainer & c) -> SoField * { return &c.values; }},
      {"insertSpace", [](TestContainer & c) { c.values.insertSpace(0, 2); },
       [](TestContainer & c) -> SoField * { return &c.values; }},
      {"editing", [](TestContainer & c) {
         // The two writes need at least two values, which the insertSpace case before this one has
         // made. The cases therefore depend on their order.
         float * v = c.values.startEditing();
         v[0] = 1;
         v[1] = 2;
         c.values.finishEditing();
       },
       [](TestContainer & c) -> SoField * { return &c.values; }},
      {"ignored", [](TestContainer & c) { c.label.setIgnored(TRUE); }, [](TestContainer & c) -> SoField * { return &c.label; }},
  };
  // The cases share this container, so the number of values runs on from one to the next: 4 here,
  // still 4 after set1Value(3, 1), 2 after setNum, 0 after deleteValues(0), 2 after insertSpace.
  container->values.setNum(4);
  for (const auto & c : cases) {
    SCOPED_TRACE(c.what);
    // Clearing both records drops the notifications of setNum(4) and of earlier cases, so a count
    // of 1 belongs to this change alone.
    container->heard.clear();
    watcher->heard.clear();
    c.change(*container);
    ASSERT_EQ(heard(), 1);
    EXPECT_EQ(container->lastField(), c.field(*container));
    // The container passes the change on to its auditors with the field
    // still last.
    ASSERT_EQ(watcher->notifications(), 1);
    EXPECT_EQ(watcher->lastField(), c.field(*container));
    EXPECT_EQ(watcher->heard.back().lastType, SoNotRec::CONTAINER);
  }
}

TEST_F(Notification, TouchOfTheContainerHasNoField)
{
  container->touch();
  ASSERT_EQ(heard(), 1);
  EXPECT_EQ(container->lastField(), nullptr);
  ASSERT_EQ(watcher->notifications(), 1);
  EXPECT_EQ(watcher->lastField(), nullptr);
}

TEST_F(Notification, EnableNotifyReturnsThePreviousStateAndSilences)
{
  EXPECT_TRUE(container->width.enableNotify(FALSE));
  EXPECT_FALSE(container->width.isNotifyEnabled());
  container->width.setValue(5);
  EXPECT_EQ(heard(), 0);
  EXPECT_EQ(container->width.getValue(), 5.0f);
  // Switching notification on again does not make up for the missed change: the count is still 0
  // here, and the next setValue brings it to 1.
  EXPECT_FALSE(container->width.enableNotify(TRUE));
  container->width.setValue(6);
  EXPECT_EQ(heard(), 1);

  // The container's own switch silences its fields as well as touch(). Both counts stay at 1, left
  // over from setValue(6).
  EXPECT_TRUE(container->enableNotify(FALSE));
  container->count.setValue(1);
  container->touch();
  EXPECT_EQ(heard(), 1);
  EXPECT_EQ(watcher->notifications(), 1);
  EXPECT_FALSE(container->enableNotify(TRUE));
  container->count.setValue(2);
  EXPECT_EQ(heard(), 2);
}

TEST_F(Notification, ConstructorDefaultsNotifyNobody)
{
  EXPECT_EQ(heard(), 0);
  EXPECT_TRUE(container->width.isDefault());
  EXPECT_TRUE(container->hasDefaultValues());
  container->width.setValue(1);
  EXPECT_FALSE(container->hasDefaultValues());
  container->setToDefaults();
  EXPECT_TRUE(container->hasDefaultValues());
}

TEST_F(Notification, CyclesOfAuditorsEnd)
{
  // container -> watcher -> container: each hears the change once.
  watcher->addAuditor(container, SoNotRec::CONTAINER);
  container->width.setValue(3);
  // The container counts two: the change of its own field and the same change coming back from the
  // watcher. The watcher counts one, so the second arrival is not passed on again.
  EXPECT_EQ(heard(), 2);
  EXPECT_EQ(watcher->notifications(), 1);
  // TearDown only undoes the link that SetUp made, so the link back has to be removed here.
  watcher->removeAuditor(container, SoNotRec::CONTAINER);
}

TEST_F(Notification, ListsCopyRecordsAndStamps)
{
  SoNotList first;
  SoNotList second;
  // Each new list gets a stamp of its own, while a copy keeps the stamp of its source.
  EXPECT_NE(first.getTimeStamp(), second.getTimeStamp());
  SoNotRec rec(container);
  first.append(&rec, &container->width);
  rec.setType(SoNotRec::PARENT);
  SoNotList copy(first);
  EXPECT_EQ(copy.getTimeStamp(), first.getTimeStamp());
  EXPECT_EQ(copy.getFirstRec(), &rec);
  EXPECT_EQ(copy.getLastField(), &container->width);
  SoNotRec next(watcher);
  copy.append(&next);
  // The type goes to the record at the end of the copy, which is `next`, so `rec` keeps PARENT.
  copy.setLastType(SoNotRec::SENSOR);
  EXPECT_EQ(copy.getLastRec()->getPrevious(), &rec);
  // Appending to the copy leaves the end of the first list where it was, although both lists share
  // `rec`.
  EXPECT_EQ(first.getLastRec(), &rec);
  EXPECT_EQ(rec.getType(), SoNotRec::PARENT);
  EXPECT_EQ(next.getType(), SoNotRec::SENSOR);
}

} // namespace
