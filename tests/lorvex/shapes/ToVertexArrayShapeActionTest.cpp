/*
 * Converts small scenes and checks what takes the place of triangle shapes, what stays, and that
 * the picture does not change. The EitherReplacement tests run once for each kind of replacement,
 * with convert() and replacementType() reading the same parameter so that action and expectation
 * agree; the plain ToVertexArrayShape tests cover single cases. The usual path is to build a
 * scene, take its picture, convert it, find the new shape by its place among the root's children,
 * look into its arrays and take the picture again.
 */
#include <lorvex/actions/ToVertexArrayShapeAction.h>
#include <lorvex/nodes/VertexArrayShape.h>

#include <Inventor/SoPath.h>
#include <Inventor/VRMLnodes/SoVRMLShape.h>
#include <Inventor/nodes/SoCoordinate3.h>
#include <Inventor/nodes/SoDirectionalLight.h>
#include <Inventor/nodes/SoIndexedFaceSet.h>
#include <Inventor/nodes/SoLineSet.h>
#include <Inventor/nodes/SoMaterial.h>
#include <Inventor/nodes/SoMaterialBinding.h>
#include <Inventor/nodes/SoNormal.h>
#include <Inventor/nodes/SoPackedColor.h>
#include <Inventor/nodes/SoPointSet.h>
#include <Inventor/nodes/SoSwitch.h>
#include <Inventor/nodes/SoVertexProperty.h>

#include "ShapeScene.h"

#include <cmath>
#include <vector>

namespace {

class ToVertexArrayShape : public ShapeScene {
protected:
  // A square of two triangles sharing an edge, lying in z = 0.
  static SoIndexedFaceSet * square()
  {
    SoIndexedFaceSet * faces = new SoIndexedFaceSet;
    SoVertexProperty * property = new SoVertexProperty;
    setValues(property->vertex, std::vector<SbVec3f>{{-4, -4, 0}, {4, -4, 0}, {4, 4, 0}, {-4, 4, 0}});
    faces->vertexProperty = property;
    // Corners 0 and 2 are the shared edge, the diagonal from lower left to upper right. Each -1
    // closes a face, so two triangles take 2 * (3 + 1) = 8 entries.
    setValues(faces->coordIndex, std::vector<int32_t>{0, 1, 2, -1, 0, 2, 3, -1});
    return faces;
  }

  std::vector<GLTestPixel> picture(SoNode * root)
  {
    // The pixels are returned by value, so a picture taken before a conversion can be held against
    // one taken after it.
    render(root);
    return gl.pixels();
  }
};

// Both kinds of replacement, by the choice given to the action.
class EitherReplacement : public ToVertexArrayShape, public ::testing::WithParamInterface<bool> {
protected:
  void convert(SoNode * root)
  {
    LxToVertexArrayShapeAction action;
    action.useIndexedFaceSet(GetParam());
    action.apply(root);
  }
  SoType replacementType() const
  {
    return GetParam() ? SoIndexedFaceSet::getClassTypeId() : LxVertexArrayShape::getClassTypeId();
  }
};

TEST_P(EitherReplacement, SharedCornersAreStoredOnceAndTheSceneLooksTheSame)
{
  SoMaterial * material = new SoMaterial;
  material->diffuseColor.setValue(0.0f, 0.0f, 1.0f);
  SoIndexedFaceSet * original = square();
  SoSeparator * root = scene({material, original});
  const std::vector<GLTestPixel> before = picture(root);
  convert(root);
  // The shape was added last and its replacement takes the same place, so counting from the end
  // finds it whatever scene() puts in front.
  SoNode * replaced = root->getChild(root->getNumChildren() - 1);
  // The scene held the original, which may be gone by now, so only its address is compared.
  ASSERT_NE(replaced, original);
  ASSERT_EQ(replaced->getTypeId(), replacementType());
  if (GetParam()) {
    SoIndexedFaceSet * faces = static_cast<SoIndexedFaceSet *>(replaced);
    const SoVertexProperty * property = static_cast<SoVertexProperty *>(faces->vertexProperty.getValue());
    // The six corners of two triangles come down to the square's four vertices; the index list
    // still names all six, plus two end marks.
    EXPECT_EQ(property->vertex.getNum(), 4);
    EXPECT_EQ(faces->coordIndex.getNum(), 8);
    EXPECT_EQ(property->materialBinding.getValue(), int(SoVertexProperty::OVERALL));
    ASSERT_EQ(property->orderedRGBA.getNum(), 1);
    // Packed colours run red, green, blue, alpha from the high byte down, so this is the
    // material's blue, fully opaque.
    EXPECT_EQ(property->orderedRGBA[0], 0x0000ffffu);
  } else {
    LxVertexArrayShape * shape = static_cast<LxVertexArrayShape *>(replaced);
    EXPECT_EQ(static_cast<SoCoordinate3 *>(shape->vertexCoord.getValue())->point.getNum(), 4);
    // Six triangle corners and one leading entry, which is negative and so cannot be a vertex
    // index.
    EXPECT_EQ(shape->vertexIndex.getNum(), 7);
    EXPECT_EQ(shape->vertexIndex[0], -5);
    // A single colour needs no array per vertex: the material node is still in the scene ahead of
    // the shape.
    EXPECT_EQ(shape->vertexColor.getValue(), nullptr);
  }
  EXPECT_EQ(picture(root), before);
  root->unref();
}

TEST_P(EitherReplacement, VertexColoursAreKeptPerVertex)
{
  SoIndexedFaceSet * faces = square();
  SoVertexProperty * property = static_cast<SoVertexProperty *>(faces->vertexProperty.getValue());
  setValues(property->orderedRGBA, std::vector<uint32_t>{0xff0000ffu, 0x00ff00ffu});
  // The first triangle is red and the second green. A vertex shared across that border can no
  // longer be stored once, as it would have to hold both colours.
  property->materialBinding = SoVertexProperty::PER_FACE;
  SoSeparator * root = scene({faces});
  const std::vector<GLTestPixel> before = picture(root);
  convert(root);
  SoNode * replaced = root->getChild(root->getNumChildren() - 1);
  ASSERT_EQ(replaced->getTypeId(), replacementType());
  if (GetParam()) {
    const SoVertexProperty * converted =
        static_cast<SoVertexProperty *>(static_cast<SoIndexedFaceSet *>(replaced)->vertexProperty.getValue());
    EXPECT_EQ(converted->materialBinding.getValue(), int(SoVertexProperty::PER_VERTEX_INDEXED));
    // The two corners on the shared edge carry a colour each way.
    EXPECT_EQ(converted->vertex.getNum(), 6);
    // Corners 0 and 2 count twice and corners 1 and 3 once, 2 * 2 + 2 = 6, with one colour stored
    // for each.
    EXPECT_EQ(converted->orderedRGBA.getNum(), 6);
  } else {
    const SoNode * colors = static_cast<LxVertexArrayShape *>(replaced)->vertexColor.getValue();
    ASSERT_TRUE(colors);
    EXPECT_TRUE(colors->isOfType(SoPackedColor::getClassTypeId()));
  }
  EXPECT_EQ(picture(root), before);
  root->unref();
}

TEST_P(EitherReplacement, LinesPointsAndUnreachedShapesStayInPlace)
{
  SoLineSet * lines = new SoLineSet;
  SoVertexProperty * lineVertices = new SoVertexProperty;
  setValues(lineVertices->vertex, std::vector<SbVec3f>{{-8, 6, 0}, {8, 6, 0}});
  lines->vertexProperty = lineVertices;
  SoPointSet * points = new SoPointSet;
  SoVertexProperty * pointVertices = new SoVertexProperty;
  setValues(pointVertices->vertex, std::vector<SbVec3f>{{-6, -7, 0}, {6, -7, 0}});
  points->vertexProperty = pointVertices;
  SoSwitch * hidden = new SoSwitch;
  // A new switch has no child chosen, so an ordinary traversal passes over the square beneath it.
  hidden->addChild(square());
  SoSeparator * root = scene({lines, points, hidden});
  const std::vector<GLTestPixel> before = picture(root);
  convert(root);
  // Lines, points and the switch are the last three children in that order, hence the offsets 3
  // and 2.
  EXPECT_EQ(root->getChild(root->getNumChildren() - 3), lines);
  EXPECT_EQ(root->getChild(root->getNumChildren() - 2), points);
  EXPECT_EQ(lineVertices->vertex.getNum(), 2);
  EXPECT_EQ(picture(root), before);
  // A face set that no traversal reaches stays itself, or is converted
  // with its triangles; it never loses them.
  hidden->whichChild = 0;
  render(root);
  EXPECT_NE(pixelAt(0.0f, 0.0f), BLACK);
  root->unref();
}

TEST_P(EitherReplacement, AShapeInsideAVRMLShapeBecomesItsGeometry)
{
  SoVRMLShape * vrml = new SoVRMLShape;
  SoIndexedFaceSet * original = square();
  // Here the shape sits in a field and not in a child list, so the replacement has to be written
  // back to geometry.
  vrml->geometry = original;
  SoSeparator * root = scene({vrml});
  convert(root);
  ASSERT_TRUE(vrml->geometry.getValue());
  EXPECT_EQ(vrml->geometry.getValue()->getTypeId(), replacementType());
  EXPECT_NE(vrml->geometry.getValue(), original);
  render(root);
  EXPECT_NE(pixelAt(0.0f, 0.0f), BLACK);
  root->unref();
}

// Bool() runs each test with false and then true; the names make a failure tell which replacement
// it was.
INSTANTIATE_TEST_SUITE_P(Replacements, EitherReplacement, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> & info) {
                           return std::string(info.param ? "IndexedFaceSet" : "VertexArrayShape");
                         });

TEST_F(ToVertexArrayShape, ALoneRootShapeHasNoPlaceToGoAndStays)
{
  SoIndexedFaceSet * lone = square();
  // The test holds the only reference, and there is no parent in which a replacement could be put.
  lone->ref();
  LxToVertexArrayShapeAction action;
  action.apply(lone);
  EXPECT_EQ(lone->coordIndex.getNum(), 8);
  // Still 1 while the action exists, so the action holds no reference to the shape after apply.
  EXPECT_EQ(lone->getRefCount(), 1);
  lone->unref();
}

TEST_F(ToVertexArrayShape, APathToAGroupConvertsNothing)
{
  SoSeparator * group = new SoSeparator;
  SoDirectionalLight * light = new SoDirectionalLight;
  SoIndexedFaceSet * faces = square();
  group->addChild(light);
  group->addChild(faces);
  SoSeparator * root = scene({group});
  SoPath * path = new SoPath(root);
  path->ref();
  // The path ends at the group, not at a shape. Neither the group nor the children below it may be
  // swapped, and the light must keep its place at index 0.
  path->append(group);
  LxToVertexArrayShapeAction action;
  action.apply(path);
  ASSERT_EQ(root->getChild(root->getNumChildren() - 1), group);
  ASSERT_EQ(group->getNumChildren(), 2);
  EXPECT_EQ(group->getChild(0), light);
  EXPECT_EQ(group->getChild(1), faces);
  path->unref();
  root->unref();
}

TEST_F(ToVertexArrayShape, MaterialsWithoutColoursGiveTheDefaultColour)
{
  SoMaterial * empty = new SoMaterial;
  // With colours and transparencies both empty there is not even a last value to fall back on when
  // faces ask for theirs.
  empty->diffuseColor.setNum(0);
  empty->transparency.setNum(0);
  SoMaterialBinding * binding = new SoMaterialBinding;
  binding->value = SoMaterialBinding::PER_FACE;
  SoIndexedFaceSet * faces = new SoIndexedFaceSet;
  SoCoordinate3 * coords = new SoCoordinate3;
  setValues(coords->point, std::vector<SbVec3f>{{-4, -4, 0}, {4, -4, 0}, {4, 4, 0}, {-4, 4, 0}});
  setValues(faces->coordIndex, std::vector<int32_t>{0, 1, 2, -1, 0, 2, 3, -1});
  SoSeparator * root = scene({empty, binding, coords, faces});
  LxToVertexArrayShapeAction action;
  action.apply(root);
  SoNode * replaced = root->getChild(root->getNumChildren() - 1);
  // The action was left at its default choice, which is the indexed face set.
  ASSERT_TRUE(replaced->isOfType(SoIndexedFaceSet::getClassTypeId()));
  const SoVertexProperty * property =
      static_cast<SoVertexProperty *>(static_cast<SoIndexedFaceSet *>(replaced)->vertexProperty.getValue());
  ASSERT_GE(property->orderedRGBA.getNum(), 1);
  // The low byte is alpha: whatever colour is filled in must be opaque.
  for (int i = 0; i < property->orderedRGBA.getNum(); ++i) EXPECT_EQ(property->orderedRGBA[i] & 0xffu, 0xffu);
  // The number of normals is left open, and with none the loop checks nothing; those that are
  // stored must be finite.
  for (int i = 0; i < property->normal.getNum(); ++i)
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(std::isfinite(property->normal[i][k]));
  root->unref();
}

TEST_F(ToVertexArrayShape, AMaterialIndexBeyondTheColoursTakesTheLast)
{
  SoMaterial * material = new SoMaterial;
  setValues(material->diffuseColor, std::vector<SbColor>{{1, 0, 0}, {0, 1, 0}});
  SoMaterialBinding * binding = new SoMaterialBinding;
  binding->value = SoMaterialBinding::PER_FACE_INDEXED;
  SoIndexedFaceSet * faces = square();
  // Without the vertex property from square() the shape takes its coordinates, like its material
  // and binding, from the nodes before it.
  faces->vertexProperty = nullptr;
  SoCoordinate3 * coords = new SoCoordinate3;
  setValues(coords->point, std::vector<SbVec3f>{{-4, -4, 0}, {4, -4, 0}, {4, 4, 0}, {-4, 4, 0}});
  // The first face takes colour 0, red. The second asks for colour 7 where only 0 and 1 exist, and
  // gets colour 1, green.
  setValues(faces->materialIndex, std::vector<int32_t>{0, 7});
  SoSeparator * root = scene({material, binding, coords, faces});
  LxToVertexArrayShapeAction action;
  action.useIndexedFaceSet(FALSE);
  action.apply(root);
  LxVertexArrayShape * shape = static_cast<LxVertexArrayShape *>(root->getChild(root->getNumChildren() - 1));
  ASSERT_TRUE(shape->isOfType(LxVertexArrayShape::getClassTypeId()));
  render(root);
  // (2, -2) lies below the diagonal, in the first triangle, and (-2, 2) above it, in the second.
  EXPECT_EQ(pixelAt(2.0f, -2.0f), (GLTestPixel{255, 0, 0, 255}));
  EXPECT_EQ(pixelAt(-2.0f, 2.0f), (GLTestPixel{0, 255, 0, 255}));
  root->unref();
}

} // namespace
