/*
 * Checks reference counting, the dictionary of object names and the list that references its
 * items. A static counter in TestContainer shows when an object is deleted. New objects start at
 * count 0, so a test takes a reference first and ends with the unref that deletes the object.
 */
#include <Inventor/SoBaseList.h>
#include <Inventor/misc/SoBase.h>

#include "support/DebugErrorCapture.h"
#include "support/TestContainer.h"

#include <gtest/gtest.h>

namespace {

TEST(SoBase, ReferenceCountingDeletesAtZero)
{
  // The counter is shared by all tests in the program, so only the difference from this value
  // means anything.
  const int destroyedBefore = TestContainer::destroyed;
  TestContainer * container = new TestContainer;
  EXPECT_EQ(container->getRefCount(), 0);
  container->ref();
  container->ref();
  EXPECT_EQ(container->getRefCount(), 2);
  container->unrefNoDelete();
  EXPECT_EQ(container->getRefCount(), 1);
  container->unref();
  EXPECT_EQ(TestContainer::destroyed, destroyedBefore + 1);

  // unrefNoDelete leaves an unreferenced object alive.
  TestContainer * kept = new TestContainer;
  kept->ref();
  kept->unrefNoDelete();
  EXPECT_EQ(TestContainer::destroyed, destroyedBefore + 1);
  {
    DebugErrorCapture errors;
    kept->unrefNoDelete();
    EXPECT_EQ(errors.count(SoDebugError::ERROR), 1);
  }
  // The refused call left the count at 0: this ref makes it 1, and the unref brings it back to 0
  // and deletes.
  kept->ref();
  kept->unref();
  EXPECT_EQ(TestContainer::destroyed, destroyedBefore + 2);
}

TEST(SoBase, UnrefOfAnUnreferencedObjectIsAnError)
{
  TestContainer * container = new TestContainer;
  DebugErrorCapture errors;
  container->unref();
  EXPECT_EQ(errors.count(SoDebugError::ERROR), 1);
  EXPECT_TRUE(errors.contains("SoBase::unref"));
  // The refused unref did not delete the object, so a proper pair has to.
  container->ref();
  container->unref();
}

TEST(SoBase, NamesAndLookUp)
{
  TestContainer * first = new TestContainer;
  TestContainer * second = new TestContainer;
  first->ref();
  second->ref();
  first->setName("Shared");
  second->setName("Shared");
  EXPECT_EQ(first->getName(), SbName("Shared"));

  // The latest holder of a name wins; the list keeps naming order.
  EXPECT_EQ(SoBase::getNamedBase("Shared", TestContainer::getClassTypeId()), second);
  EXPECT_EQ(SoBase::getNamedBase("Shared", SoBase::getClassTypeId()), second);
  // The name exists, but its holders are not fields, so the type filter rejects them.
  EXPECT_EQ(SoBase::getNamedBase("Shared", SoField::getClassTypeId()), nullptr);
  EXPECT_EQ(SoBase::getNamedBase("Nobody", SoBase::getClassTypeId()), nullptr);
  {
    // The list references both objects. Its scope ends here so that the later unref calls really
    // delete them.
    SoBaseList list;
    EXPECT_EQ(SoBase::getNamedBases("Shared", list, SoFieldContainer::getClassTypeId()), 2);
    ASSERT_EQ(list.getLength(), 2);
    EXPECT_EQ(list[0], first);
    EXPECT_EQ(list[1], second);
  }

  // Renaming and clearing take the old name away.
  second->setName("Other");
  EXPECT_EQ(SoBase::getNamedBase("Shared", SoBase::getClassTypeId()), first);
  first->setName("");
  EXPECT_EQ(first->getName(), SbName(""));
  EXPECT_EQ(SoBase::getNamedBase("Shared", SoBase::getClassTypeId()), nullptr);

  // A destroyed object leaves the dictionary.
  second->unref();
  EXPECT_EQ(SoBase::getNamedBase("Other", SoBase::getClassTypeId()), nullptr);
  first->unref();
}

TEST(SoBase, BadCharactersInNamesAreReplaced)
{
  const struct {
    const char * given;
    const char * kept;
  } cases[] = {
      {"a b", "a_b"},
      {"1st", "_1st"},
      {"dot.ted", "dot_ted"},
      {"plain_Name2", "plain_Name2"},
  };
  TestContainer * container = new TestContainer;
  container->ref();
  for (const auto & c : cases) {
    SCOPED_TRACE(c.given);
    DebugErrorCapture errors;
    container->setName(c.given);
    EXPECT_EQ(container->getName(), SbName(c.kept));
    // A warning is due only if the name had to change. A leading digit is kept behind an added
    // underscore, as in "_1st".
    EXPECT_EQ(errors.count(SoDebugError::WARNING), SbName(c.given) == SbName(c.kept) ? 0 : 1);
  }
  container->unref();
}

TEST(SoBaseList, ReferencesWhatItHoldsUnlessTold)
{
  TestContainer * a = new TestContainer;
  TestContainer * b = new TestContainer;
  a->ref();
  b->ref();
  {
    SoBaseList list;
    list.append(a);
    list.append(b);
    list.insert(a, 0);
    // One reference of its own plus two list entries. Removing one gives 2, and replacing the
    // other with b gives 1 for a and 3 for b.
    EXPECT_EQ(a->getRefCount(), 3);
    list.remove(0);
    EXPECT_EQ(a->getRefCount(), 2);
    list.set(0, b);
    EXPECT_EQ(a->getRefCount(), 1);
    EXPECT_EQ(b->getRefCount(), 3);
    SoBaseList copy(list);
    // The copy holds b twice more. Both lists release their entries at the end of the block, back
    // to 1.
    EXPECT_EQ(b->getRefCount(), 5);
    DebugErrorCapture errors;
    list.remove(7);
    EXPECT_EQ(list.get(-1), nullptr);
    EXPECT_EQ(errors.count(SoDebugError::ERROR), 2);
  }
  EXPECT_EQ(b->getRefCount(), 1);
  {
    SoBaseList plain;
    // Must come before append, so that the entry is added without a reference.
    plain.addReferences(FALSE);
    plain.append(a);
    EXPECT_EQ(a->getRefCount(), 1);
  }
  EXPECT_EQ(a->getRefCount(), 1);
  a->unref();
  b->unref();
}

} // namespace
