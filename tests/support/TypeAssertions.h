#ifndef LORVEX_TESTS_TYPEASSERTIONS_H
#define LORVEX_TESTS_TYPEASSERTIONS_H

#include <Inventor/SoType.h>

#include <gtest/gtest.h>

#include <string>

// One row of a registration table: a class registered under its name without
// "So", found with and without the prefix, under its parent, with a factory
// only when concrete; when classType is given, it is that type.
struct RegisteredType {
  const char * name;
  const char * parent;
  bool concrete;
  SoType classType = SoType::badType();
};

inline void
expectRegistered(const RegisteredType & row)
{
  const SoType type = SoType::fromName(row.name);
  ASSERT_FALSE(type.isBad()) << row.name;
  EXPECT_STREQ(type.getName().getString(), row.name);
  EXPECT_EQ(type.getParent().getName(), SbName(row.parent)) << row.name;
  EXPECT_EQ(bool(type.canCreateInstance()), row.concrete) << row.name;
  EXPECT_EQ(SoType::fromName((std::string("So") + row.name).c_str()), type) << row.name;
  if (!row.classType.isBad()) {
    EXPECT_EQ(row.classType, type) << row.name;
  }
}

#endif
