/*
 * Exercises SbDict as an insertion-ordered map from integer keys to void pointers. The contents
 * helper turns a dictionary into a vector of pairs through applyToAll, so one comparison checks
 * keys, values and order together. The pointers come from valueOf, which casts small numbers; they
 * are compared but never dereferenced.
 */
#include <support/DebugErrorCapture.h>

#include <Inventor/SbDict.h>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Pairs = std::vector<std::pair<SbDictKeyType, void *>>;

void *
valueOf(uintptr_t n)
{
  return reinterpret_cast<void *>(n);
}

void
collect(SbDictKeyType key, void * value, void * data)
{
  static_cast<Pairs *>(data)->emplace_back(key, value);
}

Pairs
contents(const SbDict & dict)
{
  Pairs pairs;
  dict.applyToAll(collect, &pairs);
  return pairs;
}

// The applyToAll overload without a data argument cannot be handed a vector, so visit appends to
// this global. Clear it before each traversal.
Pairs visited;

void
visit(SbDictKeyType key, void * value)
{
  visited.emplace_back(key, value);
}

} // namespace

TEST(SbDict, EnterReplacesAndKeepsThePlace)
{
  SbDict dict;
  EXPECT_TRUE(dict.enter(30, valueOf(1)));
  EXPECT_TRUE(dict.enter(10, valueOf(2)));
  EXPECT_TRUE(dict.enter(20, valueOf(3)));
  // Key 30 is already present, so enter returns false, yet value 4 replaces 1 and the count stays
  // at 3.
  EXPECT_FALSE(dict.enter(30, valueOf(4)));
  EXPECT_EQ(dict.getNumElements(), 3);

  void * value = valueOf(99);
  EXPECT_TRUE(dict.find(30, value));
  EXPECT_EQ(value, valueOf(4));
  // The marker 99 shows that a failed find leaves its output argument untouched.
  value = valueOf(99);
  EXPECT_FALSE(dict.find(40, value));
  EXPECT_EQ(value, valueOf(99));
  EXPECT_EQ(contents(dict), (Pairs{{30, valueOf(4)}, {10, valueOf(2)}, {20, valueOf(3)}}));
}

TEST(SbDict, RemoveAndReenterMovesToTheEnd)
{
  SbDict dict;
  for (SbDictKeyType key = 1; key <= 4; ++key) dict.enter(key, valueOf(key * 10));
  EXPECT_TRUE(dict.remove(2));
  EXPECT_FALSE(dict.remove(2));
  EXPECT_FALSE(dict.remove(5));
  void * value = nullptr;
  EXPECT_FALSE(dict.find(2, value));
  EXPECT_TRUE(dict.enter(2, valueOf(21)));
  EXPECT_EQ(dict.getNumElements(), 4);
  EXPECT_EQ(contents(dict),
            (Pairs{{1, valueOf(10)}, {3, valueOf(30)}, {4, valueOf(40)}, {2, valueOf(21)}}));

  visited.clear();
  dict.applyToAll(visit);
  EXPECT_EQ(visited, contents(dict));

  SbPList keys, values;
  // makePList appends, so the entry put in beforehand stays at index 0 and the dictionary's keys
  // start at index 1, while its values start at 0.
  keys.append(valueOf(7));
  dict.makePList(keys, values);
  ASSERT_EQ(keys.getLength(), 5);
  ASSERT_EQ(values.getLength(), 4);
  EXPECT_EQ(keys[0], valueOf(7));
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(reinterpret_cast<SbDictKeyType>(keys[i + 1]), contents(dict)[i].first);
    EXPECT_EQ(values[i], contents(dict)[i].second);
  }

  dict.clear();
  EXPECT_EQ(dict.getNumElements(), 0);
  EXPECT_TRUE(contents(dict).empty());
  EXPECT_TRUE(dict.enter(1, valueOf(1)));
}

// Enough keys, pointer-like and removed in a pattern, to make the table grow
// and drop removed entries several times.
TEST(SbDict, ManyKeysKeepOrderThroughGrowthAndRemoval)
{
  SbDict dict(4);
  Pairs expected;
  for (uintptr_t i = 0; i < 5000; ++i) {
    // Multiples of 16 have four zero low bits, so a hash taken from those bits alone would send
    // every key to the same bucket.
    const SbDictKeyType key = 0x10000 + i * 16;
    ASSERT_TRUE(dict.enter(key, valueOf(i)));
    expected.emplace_back(key, valueOf(i));
  }
  Pairs kept;
  for (const auto & pair : expected) {
    // The stored value is the index i, so multiples of three stay: 1667 of the 5000 entries are
    // kept and 3333 removed.
    if (reinterpret_cast<uintptr_t>(pair.second) % 3 != 0)
      ASSERT_TRUE(dict.remove(pair.first));
    else
      kept.push_back(pair);
  }
  EXPECT_EQ(dict.getNumElements(), static_cast<int>(kept.size()));
  EXPECT_EQ(contents(dict), kept);
  for (const auto & pair : expected) {
    void * value = nullptr;
    EXPECT_EQ(dict.find(pair.first, value), reinterpret_cast<uintptr_t>(pair.second) % 3 == 0);
  }
}

TEST(SbDict, CopiesAreIndependent)
{
  SbDict original;
  original.enter(1, valueOf(1));
  SbDict copy(original);
  copy.enter(2, valueOf(2));
  // Each side is changed after the copy, so shared storage would show up as a missing key 1 or an
  // extra element.
  original.remove(1);
  EXPECT_EQ(original.getNumElements(), 0);
  EXPECT_EQ(contents(copy), (Pairs{{1, valueOf(1)}, {2, valueOf(2)}}));
  original = copy;
  EXPECT_EQ(contents(original), contents(copy));
}

TEST(SbDict, NonPositiveSizeHintWarnsAndWorks)
{
  for (int hint : {0, -5}) {
    // Declared before the dictionary because the warning is posted by the SbDict constructor.
    DebugErrorCapture errors;
    SbDict dict(hint);
    ASSERT_EQ(errors.count(), 1u);
    EXPECT_EQ(errors.messages()[0].severity, SoDebugError::WARNING);
    EXPECT_EQ(errors.messages()[0].source, "SbDict::SbDict");
    EXPECT_TRUE(dict.enter(5, valueOf(5)));
    void * value = nullptr;
    EXPECT_TRUE(dict.find(5, value));
  }
}
