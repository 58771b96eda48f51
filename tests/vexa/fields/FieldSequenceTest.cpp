/*
 * Reads and writes a whole container of fields of different kinds as one text, to check that a
 * value whose text has no closing mark does not swallow the next field's name. Each test gets two
 * equal containers from make(), which builds the fields by type name and enters them in a catalog
 * owned by that container. Text goes into the first container, is compared in its written form,
 * and is then read into the second for comparison. SetUp takes one reference on each container and
 * TearDown gives it back.
 */
#include <Inventor/fields/SoFieldContainer.h>
#include <Inventor/fields/SoFieldData.h>
#include <Inventor/fields/SoSFImage.h>
#include <Inventor/fields/SoSFVec3d.h>

#include "FieldTestSupport.h"
#include "support/DebugErrorCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// A container with one field of each given type, made by type name, so that
// values of many kinds stand next to each other as in a file.
class MixedContainer : public SoFieldContainer {
public:
  explicit MixedContainer(const std::vector<std::pair<const char *, const char *>> & namesAndTypes)
  {
    for (const auto & [name, type] : namesAndTypes) {
      // The container must be set and the catalog entry made while the field already has its final
      // address, so the field is stored first and then used through fields.back().
      fields.push_back(makeField(type));
      fields.back()->setContainer(this);
      catalog.addField(this, name, fields.back().get());
    }
  }
  SoType getTypeId() const override { return SoFieldContainer::getClassTypeId(); }
  const SoFieldData * getFieldData() const override { return &catalog; }

private:
  // Each field is a heap object of its own, so its address stays put when the vector grows. The
  // catalog belongs to the object and not to the class because these addresses differ from one
  // container to the next.
  std::vector<std::unique_ptr<SoField>> fields;
  SoFieldData catalog;
};

class FieldSequence : public ::testing::Test {
protected:
  void SetUp() override
  {
    container = make();
    copy = make();
  }
  void TearDown() override
  {
    copy->unref();
    container->unref();
  }
  static MixedContainer * make()
  {
    MixedContainer * made = new MixedContainer({{"image", "SFImage"},
                                                {"parts", "SFBitMask"},
                                                {"names", "MFName"},
                                                {"position", "SFVec3d"},
                                                {"label", "SFName"},
                                                {"spin", "MFRotation"},
                                                {"when", "SFTime"},
                                                {"flags", "MFBool"}});
    // The reference taken here is the one TearDown releases; unref() then deletes the container,
    // so a test must not delete it.
    made->ref();
    return made;
  }
  std::string fieldText(const char * name) const { return textOf(*container->getField(name)); }
  MixedContainer * container = nullptr;
  MixedContainer * copy = nullptr;
};

// Each value ends exactly where its text does, so the next field name is
// found; what is written reads back into an equal container.
TEST_F(FieldSequence, ValuesEndWhereTheirTextEnds)
{
  DebugErrorCapture errors;
  // The image has no end mark: 3 x 3 tells the reader to take nine pixels and to treat "parts" as
  // a name. The mask ( 1 | 2 ) combines to 3, written as 0x3.
  ASSERT_TRUE(container->set("image 3 3 1 0x1 0x2 0x3 0x4 0x5 0x6 0x7 0x8 0x9 parts ( 1 | 2 ) names [ a, b ]"
                             " position 500000.125 6000000.25 10.5 label x_1 spin 0 1 0 1 when 2.5"
                             " flags [ TRUE, 0 ]"))
      << errors.describe();
  EXPECT_EQ(fieldText("parts"), "0x3");
  EXPECT_EQ(fieldText("label"), "x_1");
  EXPECT_EQ(fieldText("spin"), "0 1 0 1");
  // The second coordinate shows that doubles are kept: near 6000000 floats are 0.5 apart, so .25
  // would be lost.
  EXPECT_EQ(static_cast<SoSFVec3d *>(container->getField("position"))->getValue(),
            SbVec3d(500000.125, 6000000.25, 10.5));

  SbString written;
  container->get(written);
  EXPECT_EQ(written, "image 3 3 1 0x1 0x2 0x3 0x4 0x5 0x6 0x7 0x8\n    0x9\n"
                     "parts 0x3\n"
                     "names [ a,\n    b ]\n"
                     "position 500000.125 6000000.25 10.5\n"
                     "label x_1\n"
                     "spin 0 1 0 1\n"
                     "when 2.5\n"
                     "flags [ TRUE, FALSE ]\n");
  ASSERT_TRUE(copy->set(written.getString())) << errors.describe();
  EXPECT_TRUE(copy->fieldsAreEqual(container));
  EXPECT_EQ(errors.count(), 0) << errors.describe();
}

TEST_F(FieldSequence, AnImageShortOfPixelsFailsTheRead)
{
  DebugErrorCapture errors;
  // Four pixels are due but the third word is "parts", so the read stops at pixel 3. The image was
  // empty before, and the two pixels already read must not be stored.
  EXPECT_FALSE(container->set("image 2 2 3 0xff 0xff parts 1"));
  EXPECT_TRUE(errors.contains("pixel 3 of 4")) << errors.describe();
  EXPECT_TRUE(errors.contains("SoField::read")) << errors.describe();
  SbVec2s size;
  int nc;
  EXPECT_EQ(static_cast<SoSFImage *>(container->getField("image"))->getValue(size, nc), nullptr);
}

} // namespace
