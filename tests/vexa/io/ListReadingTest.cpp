// Lists of numbers in memory are read in bulk, straight into the field; text
// from a stream is read a character at a time. Both must give the same
// values and the same messages, whatever forms the list mixes.

#include <Inventor/SoDB.h>
#include <Inventor/SoInput.h>

#include "SceneIoSupport.h"
#include "support/DebugErrorCapture.h"
#include "support/TestNodes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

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

} // namespace
