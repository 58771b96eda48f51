/*
 * Checks how the vertex shape nodes and SoVertexProperty appear to the type system and in scene
 * files. One test compares the registered types with a table of names, parents and whether they
 * can be instantiated. The other two read nodes from text through SceneHolder and turn them back
 * into text with written(): first empty nodes, to pin down the defaults, then nodes with fields
 * set, to show that a second pass gives the same output.
 */
#include <Inventor/SbString.h>
#include <Inventor/SoOutput.h>
#include <Inventor/SoType.h>
#include <Inventor/actions/SoWriteAction.h>
#include <Inventor/fields/SoField.h>
#include <Inventor/nodes/SoFaceSet.h>
#include <Inventor/nodes/SoIndexedFaceSet.h>
#include <Inventor/nodes/SoIndexedLineSet.h>
#include <Inventor/nodes/SoIndexedShape.h>
#include <Inventor/nodes/SoLineSet.h>
#include <Inventor/nodes/SoMarkerSet.h>
#include <Inventor/nodes/SoNonIndexedShape.h>
#include <Inventor/nodes/SoPointSet.h>
#include <Inventor/nodes/SoQuadMesh.h>
#include <Inventor/nodes/SoTriangleStripSet.h>
#include <Inventor/nodes/SoVertexProperty.h>
#include <Inventor/nodes/SoVertexShape.h>

#include "ShapeTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

// Writes the node into memory and returns the text, header line included, so the result can be
// handed straight to a SceneHolder again.
std::string
written(SoNode * node)
{
  SoOutput out;
  // The block comes from malloc because it is released with free below.
  out.setBuffer(std::malloc(64), 64, nullptr);
  SoWriteAction write(&out);
  write.apply(node);
  void * buffer = nullptr;
  size_t size = 0;
  // The pointer is fetched after writing instead of being kept from the malloc call, so what is
  // read and freed is the block the output ends up with.
  out.getBuffer(buffer, size);
  // The length is passed explicitly, so the copy does not depend on a terminating zero; it has to
  // be made before the block is freed.
  std::string text(static_cast<const char *>(buffer), size);
  std::free(buffer);
  return text;
}

TEST(VertexShapeRegistration, ClassesRegisterUnderTheirNamesAndParents)
{
  struct Case {
    SoType type;
    const char * name;
    // The direct parent, not just any ancestor: MarkerSet therefore names PointSet and not
    // NonIndexedShape.
    SoType parent;
    // False for the abstract bases, which exist as types but cannot be created by name from a
    // file.
    bool concrete;
  };
  const Case cases[] = {
      {SoVertexProperty::getClassTypeId(), "VertexProperty", SoNode::getClassTypeId(), true},
      {SoVertexShape::getClassTypeId(), "VertexShape", SoShape::getClassTypeId(), false},
      {SoNonIndexedShape::getClassTypeId(), "NonIndexedShape", SoVertexShape::getClassTypeId(), false},
      {SoIndexedShape::getClassTypeId(), "IndexedShape", SoVertexShape::getClassTypeId(), false},
      {SoFaceSet::getClassTypeId(), "FaceSet", SoNonIndexedShape::getClassTypeId(), true},
      {SoTriangleStripSet::getClassTypeId(), "TriangleStripSet", SoNonIndexedShape::getClassTypeId(), true},
      {SoQuadMesh::getClassTypeId(), "QuadMesh", SoNonIndexedShape::getClassTypeId(), true},
      {SoLineSet::getClassTypeId(), "LineSet", SoNonIndexedShape::getClassTypeId(), true},
      {SoPointSet::getClassTypeId(), "PointSet", SoNonIndexedShape::getClassTypeId(), true},
      {SoMarkerSet::getClassTypeId(), "MarkerSet", SoPointSet::getClassTypeId(), true},
      {SoIndexedFaceSet::getClassTypeId(), "IndexedFaceSet", SoIndexedShape::getClassTypeId(), true},
      {SoIndexedLineSet::getClassTypeId(), "IndexedLineSet", SoIndexedShape::getClassTypeId(), true},
  };
  for (const Case & c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.type.getName(), SbName(c.name));
    EXPECT_EQ(c.type.getParent(), c.parent);
    // getName() gives the name without the So prefix, while this lookup uses the C++ class name;
    // both must lead to the same type.
    EXPECT_EQ(SoType::fromName((SbString("So") + c.name).getString()), c.type);
    // SbBool is an integer type, so it is compared with TRUE first to give a bool like the
    // expected value.
    EXPECT_EQ(c.type.canCreateInstance() == TRUE, c.concrete);
  }
}

// Every node reads with Open Inventor's defaults, and what it writes
// reads back the same.
struct DefaultCase {
  // Serves both as the text to read and as the type name expected of the resulting node.
  const char * type;
  // A row may leave out fields the node has: QuadMesh does not list vertexProperty, for instance.
  // Only listed fields have their value compared.
  std::vector<std::pair<const char *, const char *>> fields;  // name, value as text
};

TEST(VertexShapeFiles, NodesReadWithTheirDefaults)
{
  const DefaultCase cases[] = {
      {"VertexProperty",
       {{"vertex", "[ ]"}, {"normal", "[ ]"}, {"texCoord", "[ ]"}, {"texCoord3", "[ ]"},
        {"orderedRGBA", "[ ]"}, {"normalBinding", "PER_VERTEX_INDEXED"}, {"materialBinding", "OVERALL"}}},
      {"FaceSet", {{"vertexProperty", "NULL"}, {"startIndex", "0"}, {"numVertices", "-1"}}},
      {"TriangleStripSet", {{"startIndex", "0"}, {"numVertices", "-1"}}},
      {"QuadMesh", {{"startIndex", "0"}, {"verticesPerColumn", "1"}, {"verticesPerRow", "1"}}},
      {"LineSet", {{"startIndex", "0"}, {"numVertices", "-1"}}},
      {"PointSet", {{"startIndex", "0"}, {"numPoints", "-1"}}},
      {"MarkerSet", {{"startIndex", "0"}, {"numPoints", "-1"}, {"markerIndex", "0"}}},
      {"IndexedFaceSet",
       {{"vertexProperty", "NULL"}, {"coordIndex", "0"}, {"materialIndex", "-1"}, {"normalIndex", "-1"},
        {"textureCoordIndex", "-1"}}},
      {"IndexedLineSet", {{"coordIndex", "0"}, {"materialIndex", "-1"}, {"normalIndex", "-1"},
                          {"textureCoordIndex", "-1"}}},
  };
  for (const DefaultCase & c : cases) {
    SCOPED_TRACE(c.type);
    SceneHolder scene(std::string(c.type) + " { }");
    ASSERT_NE(scene.get(), nullptr);
    // The holder's root is a group around what was read, so the node under test is its single
    // child.
    ASSERT_EQ(scene.get()->getNumChildren(), 1);
    SoNode * node = scene.get()->getChild(0);
    EXPECT_EQ(node->getTypeId().getName(), SbName(c.type));
    for (const auto & field : c.fields) {
      SoField * f = node->getField(field.first);
      // Stops the whole test, since the field is dereferenced next; the remaining types are then
      // not checked.
      ASSERT_NE(f, nullptr) << field.first;
      SbString value;
      f->get(value);
      // The text must match exactly: an empty multiple-value field reads as "[ ]", and one holding
      // a single value reads without brackets, as in "-1" for numVertices.
      EXPECT_EQ(std::string(value.getString()), field.second) << field.first;
    }
    // Fields at their default are left out, so a node read from empty braces must come back with
    // empty braces. A field wrongly regarded as changed would show up between them.
    EXPECT_EQ(written(node), std::string("#Inventor V2.1 ascii\n\n") + c.type + " {\n}\n");
  }
}

TEST(VertexShapeFiles, FieldValuesRoundTrip)
{
  // Fields named in the loop at the end must be given values other than their defaults here. With
  // "startIndex 0", for example, the name would be in the text but not in the output, and the
  // comparison would fail.
  const char * texts[] = {
      "VertexProperty { vertex [ 0 0 0, 1 0 0 ] normal 0 0 1 texCoord 0.5 0.5 texCoord3 1 2 3"
      " normalBinding PER_FACE orderedRGBA 0xff0000ff materialBinding PER_VERTEX_INDEXED }",
      "FaceSet { vertexProperty VertexProperty { vertex 1 2 3 } startIndex 2 numVertices [ 3, 4 ] }",
      "TriangleStripSet { numVertices [ 5, -1 ] }",
      "QuadMesh { startIndex 1 verticesPerColumn 4 verticesPerRow 3 }",
      "LineSet { numVertices 2 }",
      "PointSet { startIndex 3 numPoints 7 }",
      "MarkerSet { numPoints 2 markerIndex [ 21, -1 ] }",
      "IndexedFaceSet { coordIndex [ 0, 1, 2, -1 ] materialIndex [ 1 ] normalIndex [ 0, 0, 0, -1 ]"
      " textureCoordIndex [ 2, 1, 0, -1 ] }",
      "IndexedLineSet { coordIndex [ 3, 4 ] materialIndex 2 }",
  };
  for (const char * text : texts) {
    SCOPED_TRACE(text);
    SceneHolder first(text);
    ASSERT_NE(first.get(), nullptr);
    const std::string once = written(first.get()->getChild(0));
    SceneHolder second(once);
    ASSERT_NE(second.get(), nullptr);
    // Output is compared with output, because the writer's line breaks and spacing differ from the
    // text above. A field dropped by the first read would be absent from both, which is why the
    // names are also checked against the original text.
    EXPECT_EQ(written(second.get()->getChild(0)), once);
    // Every field given is written, none of the defaults.
    std::string given = text;
    // Each name must be in both texts or in neither: for the PointSet text, numPoints is in both
    // and markerIndex in neither. The search matches substrings, so a short name such as normal
    // would also be found inside normalBinding.
    for (const char * name : {"startIndex", "numVertices", "numPoints", "markerIndex", "materialIndex",
                              "normalBinding", "materialBinding", "verticesPerRow", "textureCoordIndex"})
      EXPECT_EQ(once.find(name) != std::string::npos, given.find(name) != std::string::npos) << name;
  }
}

} // namespace
