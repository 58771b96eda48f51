/*
 * Exercises SbHash with keys that are hashed and compared in different ways: strings, names,
 * addresses, integers and user types with a member or free hash function. The contents helper
 * copies a table into a vector of pairs in traversal order, so comparisons also check that entries
 * keep insertion order. The random test runs the same operations on a table and on a plain vector
 * and requires both to agree.
 */
#include <Inventor/SbHash.h>

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

template <class Type, class Key>
std::vector<std::pair<Key, Type>>
contents(const SbHash<Type, Key> & hash)
{
  std::vector<std::pair<Key, Type>> pairs;
  // The lambda captures nothing so that it can convert to a plain function pointer; the vector
  // reaches it through the closure argument instead.
  hash.applyToAll(
      [](const Key & key, const Type & obj, void * closure) {
        static_cast<std::vector<std::pair<Key, Type>> *>(closure)->emplace_back(key, obj);
      },
      &pairs);
  return pairs;
}

// Every key lands in one bucket, so lookups rely on == alone.
struct Colliding {
  int id;
  uint32_t hash() const { return 7; }
  bool operator==(const Colliding & other) const { return id == other.id; }
};

} // namespace

// A key type that names its hash through a free function, found beside it.
struct Cell {
  int row, column;
  bool operator==(const Cell & other) const { return row == other.row && column == other.column; }
};

// Argument-dependent lookup finds this function from inside the SbHash template because it lives
// in Cell's namespace. Cells {1, 2} and {2, 1} hash to 33 and 63.
uint32_t
SbHashFunc(const Cell & cell)
{
  return static_cast<uint32_t>(cell.row * 31 + cell.column);
}

TEST(SbHash, StringKeysCompareByText)
{
  SbHash<int, SbString> hash;
  EXPECT_TRUE(hash.put(SbString("camera"), 1));
  EXPECT_TRUE(hash.put(SbString("scene"), 2));
  EXPECT_TRUE(hash.put(SbString(""), 3));
  // Assembled in two steps so that an equal key comes from a separately built string; put must
  // then find the existing entry and replace 1 with 10.
  SbString built("cam");
  built += "era";
  EXPECT_FALSE(hash.put(built, 10));
  EXPECT_EQ(hash.getNumElements(), 3u);

  int value = -1;
  EXPECT_TRUE(hash.get(SbString("camera"), value));
  EXPECT_EQ(value, 10);
  EXPECT_TRUE(hash.get(SbString(""), value));
  EXPECT_EQ(value, 3);
  // Resetting to -1 makes it visible that a miss, here caused by the capital letter, does not
  // write the output.
  value = -1;
  EXPECT_FALSE(hash.get(SbString("Camera"), value));
  EXPECT_EQ(value, -1);

  SbList<SbString> keys;
  hash.makeKeyList(keys);
  ASSERT_EQ(keys.getLength(), 3);
  EXPECT_EQ(keys[0], "camera");
  EXPECT_EQ(keys[1], "scene");
  EXPECT_EQ(keys[2], "");

  SbHash<const char *, SbName> names;
  EXPECT_TRUE(names.put(SbName("Separator"), "group"));
  const char * kind = nullptr;
  EXPECT_TRUE(names.get(SbName(SbString("Sep") + "arator"), kind));
  EXPECT_STREQ(kind, "group");
}

TEST(SbHash, PointerKeysCompareByAddress)
{
  int objects[4] = {};
  SbHash<int, const int *> hash(4);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(hash.put(&objects[i], i));
  EXPECT_TRUE(hash.remove(&objects[1]));
  EXPECT_FALSE(hash.remove(&objects[1]));
  EXPECT_TRUE(hash.put(&objects[1], 11));
  // Holds 0 like every element of objects, so a table that compared the pointed-to values would
  // find it.
  const int other = 0;
  int value = -1;
  EXPECT_FALSE(hash.get(&other, value));
  EXPECT_EQ(contents(hash), (std::vector<std::pair<const int *, int>>{
                                {&objects[0], 0}, {&objects[2], 2}, {&objects[3], 3}, {&objects[1], 11}}));
}

TEST(SbHash, KeysWithOwnHashes)
{
  SbHash<int, Colliding> colliding;
  for (int id = 0; id < 50; ++id) EXPECT_TRUE(colliding.put(Colliding{id}, id * 2));
  // Taking one entry out of the shared bucket must leave the other 49 reachable.
  EXPECT_TRUE(colliding.remove(Colliding{25}));
  for (int id = 0; id < 50; ++id) {
    int value = -1;
    EXPECT_EQ(colliding.get(Colliding{id}, value), id != 25) << id;
    if (id != 25) {
      EXPECT_EQ(value, id * 2);
    }
  }

  SbHash<std::string, Cell> cells;
  EXPECT_TRUE(cells.put(Cell{1, 2}, "b1"));
  EXPECT_TRUE(cells.put(Cell{2, 1}, "a2"));
  EXPECT_FALSE(cells.put(Cell{1, 2}, "B1"));
  std::string text;
  EXPECT_TRUE(cells.get(Cell{1, 2}, text));
  EXPECT_EQ(text, "B1");
}

TEST(SbHash, IntegerHashesUseAllBits)
{
  // Both numbers have the same low 32 bits, all zero, so cutting the key down to uint32_t before
  // hashing would make the hashes equal.
  EXPECT_NE(SbHashFunc(uint64_t{1} << 40), SbHashFunc(uint64_t{0}));
  SbHash<int, uint64_t> wide;
  EXPECT_TRUE(wide.put(uint64_t{1} << 40, 1));
  EXPECT_TRUE(wide.put(uint64_t{1} << 41, 2));
  int value = 0;
  EXPECT_TRUE(wide.get(uint64_t{1} << 41, value));
  EXPECT_EQ(value, 2);
}

// Random operations against an ordered reference: contents, count and order
// must agree after every kind of change, through growth and clean-ups.
TEST(SbHash, AgreesWithReferenceUnderRandomChanges)
{
  // The fixed seed yields the same sequence on each run, so a failing step can be reproduced.
  std::mt19937 random(1234);
  SbHash<int, int> hash(16);
  std::vector<std::pair<int, int>> reference;
  // Gives the key's index in the reference, or -1. Keys are appended only when absent, so there is
  // at most one match.
  auto position = [&](int key) {
    for (size_t i = 0; i < reference.size(); ++i)
      if (reference[i].first == key) return static_cast<int>(i);
    return -1;
  };
  for (int step = 0; step < 20000; ++step) {
    const int key = static_cast<int>(random() % 600);
    const int action = static_cast<int>(random() % 10);
    const int at = position(key);
    // Actions 0 to 5 put, 6 to 8 remove, and 9 clears, but only on steps divisible by 997, which
    // lets the table fill up between clears.
    if (action < 6) {
      EXPECT_EQ(hash.put(key, step), at < 0);
      // A new key goes to the end, while a replaced value keeps its place; the final comparison
      // depends on this order.
      if (at < 0)
        reference.emplace_back(key, step);
      else
        reference[static_cast<size_t>(at)].second = step;
    } else if (action < 9) {
      EXPECT_EQ(hash.remove(key), at >= 0);
      if (at >= 0) reference.erase(reference.begin() + at);
    } else if (step % 997 == 0) {
      hash.clear();
      reference.clear();
    }
    ASSERT_EQ(hash.getNumElements(), reference.size()) << "step " << step;
  }
  EXPECT_EQ(contents(hash), reference);
  for (const auto & pair : reference) {
    int value = -1;
    EXPECT_TRUE(hash.get(pair.first, value));
    EXPECT_EQ(value, pair.second);
  }
}

TEST(SbHash, CopiesAreIndependent)
{
  SbHash<int, int> original;
  original.put(1, 1);
  SbHash<int, int> copy(original);
  copy.put(2, 2);
  original.remove(1);
  EXPECT_EQ(original.getNumElements(), 0u);
  EXPECT_EQ(contents(copy), (std::vector<std::pair<int, int>>{{1, 1}, {2, 2}}));
}
