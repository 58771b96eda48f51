/*
 * Tests the catalog that tells a container which fields it has and under what names, and the
 * reading and writing of fields through it. The first tests build catalogs by hand, one of them
 * for fields on the heap and another for enum values. The rest use a TestContainer to read name
 * and value pairs, ignored flags and connection sources from text, and to write back the fields
 * that are not at their default.
 */
#include <Inventor/SoInput.h>
#include <Inventor/SoOutput.h>
#include <Inventor/fields/SoFieldData.h>

#include "support/DebugErrorCapture.h"
#include "support/TestContainer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// A container whose fields live on the heap, described by a catalog of its
// own.
class HeapContainer : public SoFieldContainer {
public:
  // Each field is given its container and then entered in this instance's own catalog, so two
  // instances have separate catalogs that describe fields at unrelated addresses.
  HeapContainer()
  {
    for (const char * name : {"alpha", "beta"}) {
      fields.emplace_back(new SoSFFloat);
      fields.back()->setContainer(this);
      catalog.addField(this, name, fields.back().get());
    }
    // Registering a name again has no effect: alpha still finds the first field, and the number of
    // fields stays at two.
    catalog.addField(this, "alpha", fields[1].get());
  }
  // No type is registered for this class, so it reports that of its base.
  SoType getTypeId() const override { return SoFieldContainer::getClassTypeId(); }
  const SoFieldData * getFieldData() const override { return &catalog; }
  SoSFFloat & field(int i) { return *static_cast<SoSFFloat *>(fields[static_cast<size_t>(i)].get()); }

private:
  std::vector<std::unique_ptr<SoField>> fields;
  SoFieldData catalog;
};

TEST(FieldData, HeapFieldsThroughAPerInstanceCatalog)
{
  HeapContainer * a = new HeapContainer;
  HeapContainer * b = new HeapContainer;
  a->ref();
  b->ref();
  EXPECT_EQ(a->getFieldData()->getNumFields(), 2);
  EXPECT_EQ(a->getField("alpha"), &a->field(0));
  EXPECT_EQ(a->getField("beta"), &a->field(1));
  EXPECT_EQ(a->getField("gamma"), nullptr);
  SbName name;
  EXPECT_TRUE(a->getFieldName(&a->field(1), name));
  EXPECT_EQ(name, SbName("beta"));
  EXPECT_TRUE(a->set("alpha 1.5 beta 2"));
  EXPECT_EQ(a->field(1).getValue(), 2.0f);
  // The two containers have different catalogs, so the values must be matched field by field and
  // not through addresses shared by both.
  b->copyFieldValues(a);
  EXPECT_EQ(b->field(0).getValue(), 1.5f);
  EXPECT_TRUE(b->fieldsAreEqual(a));
  b->unref();
  a->unref();
}

TEST(FieldData, EnumValuesAreIdempotentInRegistrationOrder)
{
  SoFieldData data;
  data.addEnumValue("Style", "PLAIN", 0);
  data.addEnumValue("Style", "BOLD", 4);
  // PLAIN already exists, so the 9 is dropped: two values remain, and PLAIN keeps 0.
  data.addEnumValue("Style", "PLAIN", 9);
  int num = -1;
  const int * values = nullptr;
  const SbName * names = nullptr;
  data.getEnumData("Style", num, values, names);
  ASSERT_EQ(num, 2);
  EXPECT_EQ(values[0], 0);
  EXPECT_EQ(values[1], 4);
  EXPECT_EQ(names[1], SbName("BOLD"));
  SoFieldData copy(data);
  // After the earlier query the outputs still hold 2 and a pointer into the other catalog. An
  // unknown enum must overwrite them with 0 and null.
  copy.getEnumData("Other", num, values, names);
  EXPECT_EQ(num, 0);
  EXPECT_EQ(values, nullptr);
}

class FieldFiles : public ::testing::Test {
protected:
  void SetUp() override
  {
    container = new TestContainer;
    container->ref();
  }
  void TearDown() override
  {
    // The connection callbacks are set for all fields, not for one container, so they are removed
    // here to keep one test's lambdas out of the next.
    SoField::setConnectionIO(nullptr, nullptr);
    container->unref();
  }
  // Reads fields from the text into the container and hands back in next the first character left
  // over, or a null character at the end of input, which shows where reading stopped.
  SbBool read(const char * text, char & next)
  {
    SoInput in;
    in.setBuffer(text, std::strlen(text));
    SbBool notBuiltIn;
    const SbBool ok = container->getFieldData()->read(&in, container, FALSE, notBuiltIn);
    if (!in.read(next)) next = '\0';
    return ok;
  }
  TestContainer * container = nullptr;
};

TEST_F(FieldFiles, ReadsPairsUpToTheFirstNonField)
{
  char next;
  ASSERT_TRUE(read("width 2 label \"x\" values [ 1, 2 ] } rest", next));
  EXPECT_EQ(next, '}');
  EXPECT_EQ(container->width.getValue(), 2.0f);
  EXPECT_EQ(container->values.getNum(), 2);
  // Cube is not a field, so reading ends there with success. The next character is C, so the whole
  // word is still in the input for the caller.
  ASSERT_TRUE(read("count 3 Cube { }", next));
  EXPECT_EQ(next, 'C');
  EXPECT_EQ(container->count.getValue(), 3);

  DebugErrorCapture errors;
  // Unlike the read above, set takes the text as nothing but fields. An unknown name, a missing
  // value and a leftover brace are each refused with one error.
  EXPECT_FALSE(container->set("width 2 bogus 3"));
  EXPECT_FALSE(container->set("width"));
  EXPECT_FALSE(container->set("width 1 }"));
  EXPECT_EQ(errors.count(SoDebugError::ERROR), 3);
}

TEST_F(FieldFiles, IgnoredFlagsAndConnections)
{
  char next;
  // The tilde marks the field before it as ignored. It may follow a value, as for width, or stand
  // alone, as for count, which then stays at its default.
  ASSERT_TRUE(read("width 4 ~ count ~ flag TRUE", next));
  EXPECT_TRUE(container->width.isIgnored());
  EXPECT_EQ(container->width.getValue(), 4.0f);
  EXPECT_TRUE(container->count.isIgnored());
  EXPECT_TRUE(container->count.isDefault());
  EXPECT_FALSE(container->flag.isIgnored());

  {
    DebugErrorCapture errors;
    // No connection callbacks are installed yet, so an equals sign after a field name cannot be
    // handled and fails with an error.
    EXPECT_FALSE(read("width = USE a . b", next));
    EXPECT_EQ(errors.count(SoDebugError::ERROR), 1);
  }

  // The callbacks are plain function pointers, so the lambda can capture nothing. A static list
  // can be used without capture, but it outlives the test and has to be cleared first.
  static std::vector<std::string> sources;
  sources.clear();
  SoField::setConnectionIO(
      [](SoField *, SoInput * in) -> SbBool {
        SbName source;
        if (!in->read(source, TRUE)) return FALSE;
        sources.push_back(source.getString());
        return TRUE;
      },
      [](const SoField *, SoOutput * out) { out->write(" = master"); });
  // A source may follow a value, an ignored flag or the bare field name; the reader callback runs
  // once for each, in text order.
  ASSERT_TRUE(read("width 5 = first count ~ = second label = third", next));
  EXPECT_EQ(sources, (std::vector<std::string>{"first", "second", "third"}));
  EXPECT_EQ(container->width.getValue(), 5.0f);
}

TEST_F(FieldFiles, WritesWhatIsNotDefault)
{
  SbString text;
  container->get(text);
  EXPECT_EQ(text, "");
  container->width.setValue(2);
  // count is still at its default value, so only its name and the ignored mark are written.
  container->count.setIgnored(TRUE);
  container->style.setValue(TestContainer::ITALIC);
  // Setting index 1 of an empty list also creates index 0, which is written as an empty string.
  container->names.set1Value(1, "b");
  container->get(text);
  EXPECT_EQ(text, "width 2\ncount ~\nstyle ITALIC\nnames [ \"\",\n    \"b\" ]\n");

  // What is written reads back into a fresh container.
  TestContainer * copy = new TestContainer;
  copy->ref();
  EXPECT_TRUE(copy->set(text.getString()));
  EXPECT_TRUE(copy->fieldsAreEqual(container));
  EXPECT_TRUE(copy->count.isIgnored());
  copy->unref();
}

} // namespace
