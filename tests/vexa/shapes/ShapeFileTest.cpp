/*
 * Checks how the solid shape nodes appear to the type system and in scene files: their registered
 * names and parents, their defaults, and the text forms of their fields. The file tests go through
 * readScene and writeScene, so parsing and writing are tested together, and the node that comes
 * back is compared with the one that went out. Scenes returned by readScene are released with
 * unref once they have been examined.
 */
#include <Inventor/fields/SoFieldData.h>
#include <Inventor/nodes/SoCone.h>
#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoCylinder.h>
#include <Inventor/nodes/SoSphere.h>

#include "support/DebugErrorCapture.h"
#include "vexa/io/SceneIoSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The expected names lack the prefix, yet a lookup with the prefix has to find the same type, so
// both spellings lead to one entry.
TEST(ShapeTypes, RegisterUnderTheShapeBaseWithoutTheirPrefix)
{
  const struct {
    SoType type;
    const char * name;
    SoType parent;
    bool creatable;
  } cases[] = {
      {SoShape::getClassTypeId(), "Shape", SoNode::getClassTypeId(), false},
      {SoCube::getClassTypeId(), "Cube", SoShape::getClassTypeId(), true},
      {SoSphere::getClassTypeId(), "Sphere", SoShape::getClassTypeId(), true},
      {SoCylinder::getClassTypeId(), "Cylinder", SoShape::getClassTypeId(), true},
      {SoCone::getClassTypeId(), "Cone", SoShape::getClassTypeId(), true},
  };
  for (const auto & c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.type.getName(), SbName(c.name));
    EXPECT_EQ(c.type.getParent(), c.parent);
    EXPECT_EQ(SoType::fromName((SbString("So") + c.name).getString()), c.type);
    // The shape base can be looked up by name like the others, but no instance can be made from
    // it.
    EXPECT_EQ(bool(c.type.canCreateInstance()), c.creatable);
  }
  SoNode * cube = new SoCube;
  cube->ref();
  // A shape draws but leaves the traversal state as it was for the nodes that follow it.
  EXPECT_FALSE(cube->affectsState());
  cube->unref();
}

// The values differ from the defaults on purpose. Defaults are left out when writing, so a field
// holding its default would come back equal even if it had never been written.
TEST(ShapeFiles, EachShapeRoundTripsWithItsFields)
{
  struct Case {
    SoNode * node;
    const char * fields;
    // Chosen to show the written form where it differs from the input: the parts mask is read as
    // (SIDES | BOTTOM) and written with spaces inside the parentheses, while a single flag gets no
    // parentheses.
    const char * written;  // a piece of the text that must appear
  } cases[] = {
      {new SoCube, "width 3 height 0.5 depth 7", "Cube {"},
      {new SoSphere, "radius 2.5", "Sphere {"},
      {new SoCylinder, "parts (SIDES | BOTTOM) radius 0.25 height 4", "parts ( SIDES | BOTTOM )"},
      {new SoCone, "parts BOTTOM bottomRadius 3 height 0.5", "parts BOTTOM"},
  };
  for (const Case & c : cases) {
    // The reference is needed before writing, since an action applied to a node without one could
    // delete it when it finishes.
    c.node->ref();
    ASSERT_TRUE(c.node->set(c.fields)) << c.fields;
    const std::string text = writeScene(c.node);
    EXPECT_NE(text.find(c.written), std::string::npos) << text;
    SoSeparator * root = readScene(text);
    ASSERT_NE(root, nullptr) << text;
    // The scene is read under a separator, so the shape is its first and only child.
    ASSERT_EQ(root->getNumChildren(), 1) << text;
    const SoNode * read = root->getChild(0);
    // Has to hold before the fields are compared, because the field data of the original node is
    // also used to reach into the one read back.
    ASSERT_EQ(read->getTypeId(), c.node->getTypeId()) << text;
    const SoFieldData * data = c.node->getFieldData();
    for (int i = 0; i < data->getNumFields(); ++i)
      EXPECT_TRUE(data->getField(c.node, i)->isSame(*data->getField(read, i)))
          << data->getFieldName(i).getString() << " in\n" << text;
    root->unref();
    c.node->unref();
  }
}

// The children are addressed by position: 0 to 3 are the shapes with nothing set, 4 to 6 the ones
// that name parts.
TEST(ShapeFiles, DefaultsAndPartNames)
{
  SoSeparator * root = readScene("#Inventor V2.1 ascii\n"
                                 "Cube { } Sphere { } Cylinder { } Cone { }\n"
                                 "Cylinder { parts ALL } Cylinder { parts TOP } Cone { parts (SIDES | BOTTOM) }\n");
  ASSERT_NE(root, nullptr);
  ASSERT_EQ(root->getNumChildren(), 7);
  const SoCube * cube = static_cast<SoCube *>(root->getChild(0));
  EXPECT_EQ(cube->width.getValue(), 2.0f);
  EXPECT_EQ(cube->height.getValue(), 2.0f);
  EXPECT_EQ(cube->depth.getValue(), 2.0f);
  EXPECT_EQ(static_cast<SoSphere *>(root->getChild(1))->radius.getValue(), 1.0f);
  const SoCylinder * cylinder = static_cast<SoCylinder *>(root->getChild(2));
  EXPECT_EQ(cylinder->radius.getValue(), 1.0f);
  EXPECT_EQ(cylinder->height.getValue(), 2.0f);
  EXPECT_EQ(cylinder->parts.getValue(), int(SoCylinder::ALL));
  const SoCone * cone = static_cast<SoCone *>(root->getChild(3));
  EXPECT_EQ(cone->bottomRadius.getValue(), 1.0f);
  EXPECT_EQ(cone->height.getValue(), 2.0f);
  EXPECT_EQ(cone->parts.getValue(), int(SoCone::ALL));
  // Plain numbers pin the values of the flags themselves: ALL is 7 for a cylinder, TOP is 2, and a
  // cone's SIDES | BOTTOM is 3. Comparing with the enum names would not notice if they were
  // renumbered.
  EXPECT_EQ(static_cast<SoCylinder *>(root->getChild(4))->parts.getValue(), 7);
  EXPECT_EQ(static_cast<SoCylinder *>(root->getChild(5))->parts.getValue(), 2);
  EXPECT_EQ(static_cast<SoCone *>(root->getChild(6))->parts.getValue(), 3);

  // Defaults are not written.
  const std::string text = writeScene(root->getChild(0));
  // The cube came from an empty pair of braces, so its width of 2 is still the default.
  EXPECT_EQ(text.find("width"), std::string::npos) << text;
  root->unref();

  // The shape base is abstract.
  DebugErrorCapture errors;
  SoSeparator * abstract = readScene("#Inventor V2.1 ascii\nShape { }\n");
  EXPECT_EQ(abstract, nullptr);
  // The expectation above does not end the test, so a scene that was returned after all is still
  // released here.
  if (abstract) abstract->unref();
  EXPECT_GE(errors.count(), 1);
}

} // namespace
