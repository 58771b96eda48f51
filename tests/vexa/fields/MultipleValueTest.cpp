/*
 * Checks the list operations that fields of many values share, mostly on floats starting as 1, 2,
 * 3, 4. Growing, shrinking, inserting and deleting are compared as plain vectors, and bad indices
 * must change nothing and post one error per call. Strings repeat the key cases for entries that
 * own memory. The last test follows the default flag, which changes of value clear.
 */
#include <Inventor/fields/SoMFFloat.h>
#include <Inventor/fields/SoMFString.h>

#include "support/DebugErrorCapture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<float>
valuesOf(const SoMFFloat & field)
{
  std::vector<float> result;
  for (int i = 0; i < field.getNum(); ++i) result.push_back(field[i]);
  return result;
}

class MultipleValues : public ::testing::Test {
protected:
  void SetUp() override
  {
    const float start[] = {1, 2, 3, 4};
    field.setValues(0, 4, start);
  }
  SoMFFloat field;
};

TEST_F(MultipleValues, SetNumKeepsValuesAndDefaultsNewOnes)
{
  field.setNum(2);
  EXPECT_EQ(valuesOf(field), (std::vector<float>{1, 2}));
  // The values dropped do not come back when the list grows again.
  field.setNum(4);
  EXPECT_EQ(valuesOf(field), (std::vector<float>{1, 2, 0, 0}));
  // The list has four entries, so index 6 makes it seven long, with zeros at 4 and 5.
  field.set1Value(6, 7);
  EXPECT_EQ(valuesOf(field), (std::vector<float>{1, 2, 0, 0, 0, 0, 7}));
  field.setNum(0);
  EXPECT_EQ(field.getNum(), 0);
  EXPECT_EQ(field.getValues(0), nullptr);
}

TEST_F(MultipleValues, DeleteAndInsert)
{
  // A count of -1 deletes to the end, and a count of 9 is cut to what is there. Index 4, just past
  // the last entry, is a valid start: deleting there removes nothing and inserting appends.
  const struct {
    int start;
    int num;
    bool insert;
    std::vector<float> expected;
  } cases[] = {
      {1, 2, false, {1, 4}},       {1, -1, false, {1}},       {0, 9, false, {}},
      {4, -1, false, {1, 2, 3, 4}}, {1, 2, true, {1, 0, 0, 2, 3, 4}}, {4, 1, true, {1, 2, 3, 4, 0}},
      {0, 1, true, {0, 1, 2, 3, 4}},
  };
  for (const auto & c : cases) {
    SCOPED_TRACE(testing::Message() << (c.insert ? "insert " : "delete ") << c.start << "," << c.num);
    // SetUp() writes four values from index 0 but does not shorten the list, so a tail left by an
    // earlier insert would remain without emptying it first.
    field.setNum(0);
    SetUp();
    if (c.insert)
      field.insertSpace(c.start, c.num);
    else
      field.deleteValues(c.start, c.num);
    EXPECT_EQ(valuesOf(field), c.expected);
  }
}

TEST_F(MultipleValues, BadIndicesChangeNothing)
{
  // Ten errors are due: seven from the edits, one from getValues(9) and one from each of the two
  // reads by index, which still return 0.
  DebugErrorCapture errors;
  field.deleteValues(-1);
  field.deleteValues(5, 1);
  field.insertSpace(7, 1);
  field.insertSpace(0, -2);
  field.setNum(-3);
  field.setNum(SoMField::getMaxNumValues() + 1);
  field.set1Value(-1, 9);
  EXPECT_EQ(field.getValues(9), nullptr);
  EXPECT_EQ(valuesOf(field), (std::vector<float>{1, 2, 3, 4}));
  EXPECT_EQ(field[4], 0.0f);
  EXPECT_EQ(field[-1], 0.0f);
  EXPECT_EQ(errors.count(SoDebugError::ERROR), 10);
}

TEST_F(MultipleValues, FindSetValueAndEditing)
{
  EXPECT_EQ(field.find(3), 2);
  EXPECT_EQ(field.find(9), -1);
  // With TRUE a missing value is appended, yet this call still returns -1; the next search finds
  // it at index 4.
  EXPECT_EQ(field.find(9, TRUE), -1);
  EXPECT_EQ(field.find(9), 4);
  field.setValue(5);
  EXPECT_EQ(valuesOf(field), (std::vector<float>{5}));
  float * edit = field.startEditing();
  edit[0] = 6;
  field.finishEditing();
  EXPECT_EQ(field[0], 6.0f);

  SoMFFloat other;
  other = field;
  EXPECT_TRUE(other == field);
  // The copy grows to two entries while the source keeps one, so the two no longer share a value.
  other.set1Value(1, 1);
  EXPECT_TRUE(other != field);
}

TEST(MultipleStrings, NewEntriesAreEmpty)
{
  SoMFString strings;
  strings.set1Value(2, "third");
  ASSERT_EQ(strings.getNum(), 3);
  EXPECT_EQ(strings[0], "");
  EXPECT_EQ(strings[2], "third");
  strings.deleteValues(0, 1);
  EXPECT_EQ(strings[1], "third");
  // "third" is at index 1 when the list shrinks, so it would show again here if the dropped string
  // were not cleared.
  strings.setNum(1);
  strings.setNum(2);
  EXPECT_EQ(strings[1], "");
}

TEST(FieldDefaults, ValueChangesClearTheDefaultFlag)
{
  SoMFFloat multiple;
  EXPECT_TRUE(multiple.isDefault());
  multiple.setNum(1);
  EXPECT_FALSE(multiple.isDefault());
  multiple.setDefault(TRUE);
  EXPECT_TRUE(multiple.isDefault());
  // touch() changes no value and so leaves the flag set, unlike setNum() and a successful set().
  multiple.touch();
  EXPECT_TRUE(multiple.isDefault());
  EXPECT_TRUE(multiple.set("[ 2 ]"));
  EXPECT_FALSE(multiple.isDefault());

  // A failed read leaves the flag as it was.
  multiple.setDefault(TRUE);
  DebugErrorCapture errors;
  EXPECT_FALSE(multiple.set("[ x ]"));
  EXPECT_TRUE(multiple.isDefault());
}

} // namespace
