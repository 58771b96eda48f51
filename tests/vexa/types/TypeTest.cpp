/*
 * Exercises the run-time type registry: finding types by name, walking up to parents and down to
 * derived types, registering and removing types, and creating instances. The registry is shared by
 * the whole process, so type counts are compared with one taken at the start of the test, and the
 * test that registers a type removes it again.
 */
#include <Inventor/SoTypeList.h>
#include <Inventor/engines/SoEngine.h>
#include <Inventor/fields/SoField.h>
#include <Inventor/fields/SoMField.h>
#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/fields/SoSField.h>
#include <Inventor/fields/SoFieldContainer.h>

#include "support/DebugErrorCapture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Initialised before main(), long before the registry exists.
const SoType staticType = SoType::badType();

TEST(SoType, BadTypeNeedsNoRegistry)
{
  EXPECT_TRUE(staticType.isBad());
  EXPECT_TRUE(SoType().isBad());
  EXPECT_EQ(staticType, SoType::badType());
  EXPECT_TRUE(staticType.getParent().isBad());
  // A bad type does not even derive from itself, unlike a registered type.
  EXPECT_FALSE(staticType.isDerivedFrom(SoType::badType()));
  EXPECT_FALSE(staticType.canCreateInstance());
  EXPECT_EQ(staticType.createInstance(), nullptr);
}

TEST(SoType, FromNameWithAndWithoutPrefix)
{
  // The "So" prefix is optional on look-up. "So" alone and the empty string leave no name to find,
  // and unknown names give the bad type instead of failing.
  const struct {
    const char * name;
    SoType expected;
  } cases[] = {
      {"SFFloat", SoSFFloat::getClassTypeId()},
      {"SoSFFloat", SoSFFloat::getClassTypeId()},
      {"Engine", SoEngine::getClassTypeId()},
      {"SoEngine", SoEngine::getClassTypeId()},
      {"FieldContainer", SoFieldContainer::getClassTypeId()},
      {"Field", SoField::getClassTypeId()},
      {"NodeStalk", SoType::badType()},
      {"SoNodeStalk", SoType::badType()},
      {"So", SoType::badType()},
      {"", SoType::badType()},
  };
  for (const auto & c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SoType::fromName(c.name), c.expected);
  }
  // The registered name is the one without the prefix.
  EXPECT_EQ(SoSFFloat::getClassTypeId().getName(), SbName("SFFloat"));
}

TEST(SoType, ParentsAndDerivation)
{
  const SoType sf = SoSFFloat::getClassTypeId();
  EXPECT_EQ(sf.getParent(), SoSField::getClassTypeId());
  EXPECT_EQ(sf.getParent().getParent(), SoField::getClassTypeId());
  EXPECT_TRUE(sf.isDerivedFrom(SoField::getClassTypeId()));
  // Derivation includes the type itself, so a test against a class also accepts that very class.
  EXPECT_TRUE(sf.isDerivedFrom(sf));
  EXPECT_FALSE(sf.isDerivedFrom(SoMField::getClassTypeId()));
  EXPECT_FALSE(SoField::getClassTypeId().isDerivedFrom(sf));
  EXPECT_TRUE(SoEngine::getClassTypeId().isDerivedFrom(SoBase::getClassTypeId()));
}

TEST(SoType, CreateAndRemove)
{
  const int before = SoType::getNumTypes();
  // The null pointer stands where a creation function would go, so the type is registered but
  // cannot make instances. The 7 is user data that must come back unchanged.
  const SoType type =
      SoType::createType(SoFieldContainer::getClassTypeId(), "TypeTestThing", nullptr, 7);
  ASSERT_FALSE(type.isBad());
  EXPECT_EQ(SoType::getNumTypes(), before + 1);
  EXPECT_EQ(SoType::fromName("TypeTestThing"), type);
  EXPECT_EQ(type.getData(), 7);
  EXPECT_FALSE(type.canCreateInstance());
  EXPECT_EQ(type.createInstance(), nullptr);

  {
    DebugErrorCapture errors;
    // The names are one already registered, one with a space and an empty one. Each call returns
    // the bad type and reports one error.
    EXPECT_TRUE(SoType::createType(SoType::badType(), "TypeTestThing").isBad());
    EXPECT_TRUE(SoType::createType(SoType::badType(), "bad name").isBad());
    EXPECT_TRUE(SoType::createType(SoType::badType(), "").isBad());
    EXPECT_EQ(errors.count(SoDebugError::ERROR), 3);
  }

  EXPECT_TRUE(SoType::removeType("TypeTestThing"));
  // A second removal finds nothing and says so through its result.
  EXPECT_FALSE(SoType::removeType("TypeTestThing"));
  EXPECT_TRUE(SoType::fromName("TypeTestThing").isBad());
  EXPECT_EQ(SoType::getNumTypes(), before);
  // The name is free again.
  const SoType again = SoType::createType(SoFieldContainer::getClassTypeId(), "TypeTestThing");
  EXPECT_FALSE(again.isBad());
  // The new type differs from the removed one despite the equal name, so an SoType value kept from
  // before does not match it.
  EXPECT_NE(again, type);
  // Leaves the registry as the test found it.
  SoType::removeType("TypeTestThing");
}

TEST(SoType, AllDerivedFromListsTheSubtree)
{
  SoTypeList list;
  const int found = SoType::getAllDerivedFrom(SoMField::getClassTypeId(), list);
  EXPECT_EQ(found, list.getLength());
  // The starting type is part of its own subtree. find gives a negative index for a type that is
  // not in the list.
  EXPECT_GE(list.find(SoMField::getClassTypeId()), 0);
  EXPECT_GE(list.find(SoType::fromName("MFFloat")), 0);
  EXPECT_GE(list.find(SoType::fromName("MFString")), 0);
  EXPECT_LT(list.find(SoType::fromName("SFFloat")), 0);
  for (int i = 0; i < list.getLength(); ++i) EXPECT_TRUE(list[i].isDerivedFrom(SoMField::getClassTypeId()));
  SoTypeList none;
  // The bad type has no subtree, so nothing is found rather than all types.
  EXPECT_EQ(SoType::getAllDerivedFrom(SoType::badType(), none), 0);
}

TEST(SoType, FieldTypesCreateInstancesAbstractOnesDoNot)
{
  const char * concrete[] = {"SFBool", "SFEnum",  "SFFloat", "SFInt32",  "SFString", "SFTrigger",
                             "MFEnum", "MFFloat", "MFInt32", "MFString"};
  for (const char * name : concrete) {
    SCOPED_TRACE(name);
    const SoType type = SoType::fromName(name);
    ASSERT_TRUE(type.canCreateInstance());
    // Fields are not reference counted, so the unique_ptr owns the instance and deletes it
    // directly.
    std::unique_ptr<SoField> field(static_cast<SoField *>(type.createInstance()));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->getTypeId(), type);
    EXPECT_TRUE(field->isOfType(SoField::getClassTypeId()));
  }
  // Abstract types are registered like the others, so the look-up succeeds and only creation is
  // refused.
  const char * abstract[] = {"Base", "FieldContainer", "Field", "SField", "MField", "Engine"};
  for (const char * name : abstract) {
    SCOPED_TRACE(name);
    const SoType type = SoType::fromName(name);
    ASSERT_FALSE(type.isBad());
    EXPECT_FALSE(type.canCreateInstance());
    EXPECT_EQ(type.createInstance(), nullptr);
  }
}

// Calling the init functions again must neither register new types nor change the type a class
// already has, so earlier SoType values stay valid.
TEST(SoType, RepeatedInitClassIsANoOp)
{
  const int before = SoType::getNumTypes();
  const SoType sf = SoSFFloat::getClassTypeId();
  SoSFFloat::initClass();
  SoField::initClasses();
  SoEngine::initClass();
  EXPECT_EQ(SoSFFloat::getClassTypeId(), sf);
  EXPECT_EQ(SoType::getNumTypes(), before);
}

} // namespace
