/*
 * Checks that the transformation nodes, together with the callback and info nodes, are registered
 * under their file names and come back unchanged from a file. withFields fills a new node from
 * field text, writeScene turns it into a file's text, readScene reads that back, and sameFields
 * compares the result with the node that was written. A last test reads nodes with omitted or
 * loosely written fields, and then one of an abstract type, which has to be refused.
 */
#include <Inventor/SoDB.h>
#include <Inventor/SoInput.h>
#include <Inventor/fields/SoFieldData.h>
#include <Inventor/nodes/SoCallback.h>
#include <Inventor/nodes/SoInfo.h>
#include <Inventor/nodes/SoMatrixTransform.h>
#include <Inventor/nodes/SoResetTransform.h>
#include <Inventor/nodes/SoRotation.h>
#include <Inventor/nodes/SoRotationXYZ.h>
#include <Inventor/nodes/SoScale.h>
#include <Inventor/nodes/SoTransform.h>
#include <Inventor/nodes/SoTranslation.h>

#include "support/DebugErrorCapture.h"
#include "support/TypeAssertions.h"
#include "vexa/io/SceneIoSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(XformRegistration, TypesCarryTheirNamesAndParents)
{
  // The names are the ones used in files, without the So prefix. The flag is false for
  // Transformation, the abstract base, and true for the types that can be created.
  const RegisteredType rows[] = {
      {"Transformation", "Node", false, SoTransformation::getClassTypeId()},
      {"Transform", "Transformation", true, SoTransform::getClassTypeId()},
      {"Translation", "Transformation", true, SoTranslation::getClassTypeId()},
      {"Rotation", "Transformation", true, SoRotation::getClassTypeId()},
      {"RotationXYZ", "Transformation", true, SoRotationXYZ::getClassTypeId()},
      {"Scale", "Transformation", true, SoScale::getClassTypeId()},
      {"MatrixTransform", "Transformation", true, SoMatrixTransform::getClassTypeId()},
      {"ResetTransform", "Transformation", true, SoResetTransform::getClassTypeId()},
      {"Callback", "Node", true, SoCallback::getClassTypeId()},
      {"Info", "Node", true, SoInfo::getClassTypeId()},
  };
  for (const RegisteredType & row : rows) expectRegistered(row);
}

// Returns the node so that it can be filled inside an array initializer. A fatal assertion would
// need a void function, so bad field text is reported and the node is still returned.
SoNode *
withFields(SoNode * node, const char * fields)
{
  EXPECT_TRUE(node->set(fields)) << fields;
  return node;
}

TEST(XformFiles, EachNodeRoundTripsWithItsFields)
{
  // The values differ from the defaults, so a field lost on the way would fall back and no longer
  // match. The Info text holds a backslash and escaped quotes to exercise the quoting of strings.
  SoNode * nodes[] = {
      withFields(new SoTransform, "translation 1 2.5 -3 rotation 0 1 0 0.75 scaleFactor 2 3 0.25 "
                                  "scaleOrientation 1 0 0 0.125 center -1 0.5 9"),
      withFields(new SoTranslation, "translation 0.1 -7 1e6"),
      withFields(new SoRotation, "rotation 0 0 1 1.5"),
      withFields(new SoRotationXYZ, "axis Z angle -0.3"),
      withFields(new SoScale, "scaleFactor 0.5 0.5 4"),
      withFields(new SoMatrixTransform, "matrix 1 0 0 0 0 2 0 0 0 0 3 0 4 5 6 1"),
      withFields(new SoResetTransform, "whatToReset (TRANSFORM | BBOX)"),
      withFields(new SoInfo, "string \"line one\\nand \\\"two\\\"\""),
  };
  for (SoNode * node : nodes) {
    // Nodes are created without a reference; this one keeps the original until it has been
    // compared and is released at the end of the round.
    node->ref();
    const std::string text = writeScene(node);
    EXPECT_NE(text.find(std::string(node->getTypeId().getName().getString()) + " {"), std::string::npos) << text;
    SoSeparator * root = readScene(text);
    ASSERT_NE(root, nullptr) << text;
    // The reader wraps what stands at the top of the file in a separator, so the node read back is
    // child 0.
    ASSERT_EQ(root->getNumChildren(), 1) << text;
    EXPECT_TRUE(sameFields(root->getChild(0), node)) << text;
    root->unref();
    node->unref();
  }
}

TEST(XformFiles, DefaultsAndLooseInput)
{
  SoSeparator * root = readScene("#Inventor V2.1 ascii\n"
                                 "Info { } ResetTransform { } RotationXYZ { axis 1 } Callback { }\n");
  ASSERT_NE(root, nullptr);
  ASSERT_EQ(root->getNumChildren(), 4);
  EXPECT_STREQ(static_cast<SoInfo *>(root->getChild(0))->string.getValue().getString(), "<Undefined info>");
  EXPECT_EQ(static_cast<SoResetTransform *>(root->getChild(1))->whatToReset.getValue(),
            int(SoResetTransform::TRANSFORM));
  // The axis was given as the number 1, which the enum field takes as Y.
  EXPECT_EQ(static_cast<SoRotationXYZ *>(root->getChild(2))->axis.getValue(), int(SoRotationXYZ::Y));
  EXPECT_TRUE(root->getChild(3)->isOfType(SoCallback::getClassTypeId()));
  root->unref();

  // The abstract base cannot stand in a file.
  DebugErrorCapture errors;
  SoSeparator * abstract = readScene("#Inventor V2.1 ascii\nTransformation { }\n");
  // Checked without leaving the test, so that a root that was read after all is still released
  // below.
  EXPECT_EQ(abstract, nullptr);
  if (abstract) abstract->unref();
  EXPECT_GE(errors.count(), 1);
}

} // namespace
