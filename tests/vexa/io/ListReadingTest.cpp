// Lists of numbers in memory are read in bulk, straight into the field; text
// from a stream is read a character at a time. Both must give the same
// values and the same messages, whatever forms the list mixes.

#include <Inventor/SoDB.h>
#include <Inventor/SoInput.h>

#include "SceneIoSupport.h"
#include "support/DebugErrorCapture.h"
#include "support/TestNodes.h"

#include <gtest/gtest.h>

#include <Inventor/fields/SoMFFloat.h>
#include <Inventor/fields/SoMFVec3d.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

const std::string header = "#Inventor V2.1 ascii\n";

// The list fields of the one SampleNode in, as written on one line, or ""
// when it does not read.
std::string
fieldsRead(SoInput & in)
{
  SoNode * node = nullptr;
  if (!SoDB::read(&in, node) || !node) return "";
  node->ref();
  const auto * sample = static_cast<SampleNode *>(node);
  SbString points, floats, integers;
  sample->points.get(points);
  sample->mf.get(floats);
  sample->mi.get(integers);
  node->unref();
  // One line, whatever the writer's line breaks.
  std::string fields;
  for (const char c : std::string(points.getString()) + " | " + floats.getString() + " | " + integers.getString()) {
    const bool space = c == ' ' || c == '\n';
    if (!space || fields.empty() || fields.back() != ' ') fields += space ? ' ' : c;
  }
  return fields;
}

std::string
readFromMemory(const std::string & text)
{
  SoInput in;
  in.setBuffer(text.data(), text.size());
  return fieldsRead(in);
}

std::string
readFromStream(const std::string & text)
{
  FILE * fp = std::tmpfile();
  if (!fp) return "no temporary file";
  std::fwrite(text.data(), 1, text.size(), fp);
  std::rewind(fp);
  SoInput in;
  in.setFilePointer(fp);
  const std::string fields = fieldsRead(in);
  std::fclose(fp);
  return fields;
}

// n points "i i.5 -i", one a line, separated as separator says.
std::string
manyPoints(int n, const char * separator)
{
  std::string text;
  for (int i = 0; i < n; ++i) text += std::to_string(i) + " " + std::to_string(i) + ".5 -" + std::to_string(i) + separator + "\n";
  return text;
}

std::string
manyIntegers(int n)
{
  std::string text;
  for (int i = 0; i < n; ++i) text += std::to_string(i * 37 - 5000) + " ";
  return text;
}

struct ListCase {
  const char * what;
  std::string body;
  const char * expected;  // what the fields write, or nullptr to compare only
};

class ListReading : public ::testing::TestWithParam<ListCase> {
protected:
  void SetUp() override { initTestNodes(); }
};

TEST_P(ListReading, MemoryAndStreamReadTheSameValues)
{
  const ListCase & c = GetParam();
  const std::string text = header + "SampleNode { " + c.body + " }\n";
  DebugErrorCapture errors;
  const std::string fromMemory = readFromMemory(text);
  const std::string fromStream = readFromStream(text);
  EXPECT_EQ(errors.count(), 0);
  ASSERT_FALSE(fromMemory.empty());
  EXPECT_EQ(fromMemory, fromStream);
  if (c.expected) {
    EXPECT_EQ(fromMemory, c.expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ListReading,
    ::testing::Values(
        ListCase{"commasOptional", "points [ 1 2 3, 4 5 6 7 8 9 ] mf [ 1 2, 3 ]",
                 "[ 1 2 3, 4 5 6, 7 8 9 ] | [ 1, 2, 3 ] | 0"},
        ListCase{"commentInsideAValue", "points [ 1 2 # a note\n 3, 4 5 6 ]", "[ 1 2 3, 4 5 6 ] | 0 | 0"},
        ListCase{"signsExponentsAndTrailingComma", "points [ +1 2 3, -.5 1e2 4, 1e-50 -1e-60 0, ]",
                 "[ 1 2 3, -0.5 100 4, 0 -0 0 ] | 0 | 0"},
        ListCase{"hexAndOctalAmongDecimals", "mi [ 1, 0x10, 010 7 -3 ]", "0 0 0 | 0 | [ 1, 16, 8, 7, -3 ]"},
        ListCase{"crLineEnds", "mf [ 1.5\r\n2.5\r3.5 ]", "0 0 0 | [ 1.5, 2.5, 3.5 ] | 0"},
        ListCase{"bracketlessSingleValues", "points 1 2 3 mf 4 mi 5", "1 2 3 | 4 | 5"},
        ListCase{"longWithCommas", "points [ " + manyPoints(1000, ",") + " ]", nullptr},
        ListCase{"longWithoutCommas", "points [ " + manyPoints(1000, "") + " ] mi [ 1 2 0x3 4 ]", nullptr},
        ListCase{"oddFormsDeepInLongLists",
                 "points [ " + manyPoints(700, "") + " 1 2e-50 # note\n 3 ] mi [ " + manyIntegers(700) + " 0x2A, 077 ]",
                 nullptr}),
    [](const ::testing::TestParamInfo<ListCase> & info) { return std::string(info.param.what); });

TEST_F(ListReading, LongListsGiveEveryValue)
{
  const std::string withCommas = readFromMemory(header + "SampleNode { points [ " + manyPoints(1000, ",") + " ] }");
  const std::string without = readFromMemory(header + "SampleNode { points [ " + manyPoints(1000, "") + " ] }");
  EXPECT_EQ(withCommas, without);
  EXPECT_NE(withCommas.find("999 999.5 -999"), std::string::npos);
  EXPECT_NE(withCommas.find("[ 0 0.5 -0, 1 1.5 -1, 2 2.5 -2,"), std::string::npos);
}

// A fault after many values read in bulk names its own line, from memory
// and from a stream alike.
TEST_F(ListReading, FaultsAfterABulkRunNameTheirLine)
{
  struct FaultCase {
    const char * tail;
    const char * message;
  };
  for (const FaultCase & c : {FaultCase{"1 2 x ]", "line 503"}, FaultCase{"1 2 1e99 ]", "line 503"},
                              FaultCase{"1 2 3", "line 503"}}) {
    SCOPED_TRACE(c.tail);
    const std::string text = header + "SampleNode { points [\n" + manyPoints(500, ",") + c.tail + " }\n";
    for (const bool memory : {true, false}) {
      DebugErrorCapture errors;
      EXPECT_EQ(memory ? readFromMemory(text) : readFromStream(text), "");
      EXPECT_TRUE(errors.contains(c.message)) << (errors.count() ? errors.messages()[0].text : "no message");
    }
  }
}

// Decimal text of every length, with and without fractions and exponents:
// short forms take a quicker road than std::from_chars, long ones the same,
// and every value must come out bit for bit as from_chars makes it.
std::vector<std::string>
decimalTexts()
{
  std::vector<std::string> texts = {
      // Below a point half way between two floats, yet nearest to that point
      // among doubles: rounding the double again to a float goes the wrong way.
      "1.990870177745819", "1.419909656047821", "1.890774428844452",
      // Exactly half way between two floats: ties go to the even one.
      "16777217", "1.00000005960464477539062", "9007199254740993", "0.1", "-0",
      "3.4028235e38", "1e22", "1e23",
      // Exponents written with many digits.
      "7e0000000000000000000000000000000000001", "1.25e-000000000000000000000000000000000000004", "3e-0", "1.5e-236", "123456789012345678901234567890", "0.000000000000000000000001"};
  std::mt19937 random(20270103);
  for (int i = 0; i < 20000; ++i) {
    std::string text = random() % 4 == 0 ? "-" : "";
    const int digits = 1 + static_cast<int>(random() % 20);
    const int point = static_cast<int>(random() % (digits + 2));
    for (int d = 0; d < digits; ++d) {
      if (d == point) text += '.';
      text += static_cast<char>('0' + random() % 10);
    }
    // Exponents that keep every value inside the normal float range.
    if (random() % 3 == 0) text += "e" + std::to_string(static_cast<int>(random() % 33) - 15);
    texts.push_back(text);
  }
  return texts;
}

template <typename T>
T
fromChars(const std::string & text)
{
  T value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

template <typename T>
bool
sameBits(T a, T b)
{
  return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST_F(ListReading, DecimalsReadBitForBitAsFromCharsMakesThem)
{
  const std::vector<std::string> texts = decimalTexts();
  std::string list = "[";
  for (const std::string & text : texts) list += " " + text;
  list += " ]";
  // Three numbers a value for the double vectors.
  std::string tripleList = list;
  for (size_t n = texts.size(); n % 3 != 0; ++n) tripleList.insert(tripleList.size() - 1, "0 ");

  SoMFFloat floats;
  SoMFVec3d vectors;
  ASSERT_TRUE(floats.set(list.c_str()));
  ASSERT_TRUE(vectors.set(tripleList.c_str()));
  ASSERT_EQ(floats.getNum(), static_cast<int>(texts.size()));
  int wrongFloats = 0, wrongDoubles = 0;
  for (size_t i = 0; i < texts.size(); ++i) {
    const float f = floats[static_cast<int>(i)];
    const double d = vectors[static_cast<int>(i / 3)][static_cast<int>(i % 3)];
    if (!sameBits(f, fromChars<float>(texts[i])) && ++wrongFloats <= 5)
      ADD_FAILURE() << texts[i] << " read as the float " << f;
    if (!sameBits(d, fromChars<double>(texts[i])) && ++wrongDoubles <= 5)
      ADD_FAILURE() << texts[i] << " read as the double " << d;
  }
  EXPECT_EQ(wrongFloats, 0);
  EXPECT_EQ(wrongDoubles, 0);
}

} // namespace
