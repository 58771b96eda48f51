/*
 * Checks what SoReorganizeAction does to a scene graph: vertex shapes are replaced in place by
 * indexed sets that carry their own SoVertexProperty, while solids and point sets are left alone.
 * The tests build small graphs with the helper functions, apply the action to a node, a path or a
 * path list, and then inspect the types and field sizes of the children. One test also compares
 * pictures from before and after, having removed the nodes that the new shapes should no longer
 * need.
 */
#include <Inventor/SoPath.h>
#include <Inventor/SoPathList.h>
#include <Inventor/actions/SoReorganizeAction.h>
#include <Inventor/nodes/SoCone.h>
#include <Inventor/nodes/SoCoordinate3.h>
#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoCylinder.h>
#include <Inventor/nodes/SoFaceSet.h>
#include <Inventor/nodes/SoGroup.h>
#include <Inventor/nodes/SoIndexedFaceSet.h>
#include <Inventor/nodes/SoIndexedLineSet.h>
#include <Inventor/nodes/SoLightModel.h>
#include <Inventor/nodes/SoLineSet.h>
#include <Inventor/nodes/SoMaterialBinding.h>
#include <Inventor/nodes/SoNormal.h>
#include <Inventor/nodes/SoPointSet.h>
#include <Inventor/nodes/SoSphere.h>
#include <Inventor/nodes/SoVertexProperty.h>

#include "SceneTestSupport.h"

#include <functional>
#include <vector>

namespace {

// Every node under node, depth first, with its reference count.
void
collect(SoNode * node, std::vector<std::pair<SoNode *, int>> & nodes)
{
  // The pointer shows whether a node was replaced, the count whether a reference was leaked or
  // dropped. A node shared by two groups is listed twice.
  nodes.emplace_back(node, node->getRefCount());
  if (!node->isOfType(SoGroup::getClassTypeId())) return;
  SoGroup * group = static_cast<SoGroup *>(node);
  for (int i = 0; i < group->getNumChildren(); ++i) collect(group->getChild(i), nodes);
}

SoCoordinate3 *
coordinates(std::initializer_list<SbVec3f> points)
{
  SoCoordinate3 * node = new SoCoordinate3;
  // The field copies the points, so the caller's temporary list may end with the call.
  node->point.setValues(0, static_cast<int>(points.size()), points.begin());
  return node;
}

SoFaceSet *
faceSet(int vertices)
{
  SoFaceSet * faces = new SoFaceSet;
  faces->numVertices.setValue(vertices);
  return faces;
}

SoLineSet *
lineSet(int start, int vertices)
{
  SoLineSet * line = new SoLineSet;
  // The line starts at this index in the current coordinates, which lets it share a coordinate
  // node with another shape.
  line->startIndex = start;
  line->numVertices.setValue(vertices);
  return line;
}

SoMaterialBinding *
perVertex()
{
  SoMaterialBinding * binding = new SoMaterialBinding;
  binding->value = SoMaterialBinding::PER_VERTEX;
  return binding;
}

const SoVertexProperty *
vertexPropertyOf(const SoNode * shape)
{
  // The cast is unchecked: shape must be an SoVertexShape, so the tests assert its exact type
  // before calling this. An empty field gives nullptr.
  const SoNode * held = static_cast<const SoVertexShape *>(shape)->vertexProperty.getValue();
  return held && held->isOfType(SoVertexProperty::getClassTypeId()) ? static_cast<const SoVertexProperty *>(held)
                                                                      : nullptr;
}

// Removes every node of one of the types from the groups under group.
void
removeNodes(SoGroup * group, std::initializer_list<SoType> types)
{
  // Backwards, because removing a child shifts the later ones down; going forwards would skip the
  // child after each removed one.
  for (int i = group->getNumChildren() - 1; i >= 0; --i) {
    SoNode * child = group->getChild(i);
    bool remove = false;
    for (const SoType & type : types) remove = remove || child->isOfType(type);
    if (remove)
      group->removeChild(i);
    else if (child->isOfType(SoGroup::getClassTypeId()))
      removeNodes(static_cast<SoGroup *>(child), types);
  }
}

class Reorganize : public SceneTest {
protected:
  std::vector<Rgb> picture(SoNode * scene)
  {
    // The pixels are copied out, since the next render overwrites the renderer's buffer. They are
    // stored row by row from the bottom, so pixel (x, y) is at y * SIZE + x.
    render(scene);
    std::vector<Rgb> pixels;
    for (int y = 0; y < SIZE; ++y)
      for (int x = 0; x < SIZE; ++x) pixels.push_back(pixel(x, y));
    return pixels;
  }
};

TEST_F(Reorganize, VertexShapesBecomeIndexedSetsThatNeedNoCoordinateOrMaterialNodes)
{
  // A square of four coloured corners and, above it, a segment.
  root->addChild(orthoCamera(4.0f));
  SoLightModel * model = new SoLightModel;
  model->model = SoLightModel::BASE_COLOR;
  root->addChild(model);
  root->addChild(coordinates({SbVec3f(-1, -1, 0), SbVec3f(1, -1, 0), SbVec3f(1, 1, 0), SbVec3f(-1, 1, 0),
                              SbVec3f(-1.5f, 1.5f, 0), SbVec3f(1.5f, 1.5f, 0)}));
  root->addChild(material({SbColor(1, 0, 0), SbColor(0, 1, 0), SbColor(0, 0, 1), SbColor(1, 1, 0)}));
  root->addChild(perVertex());
  root->addChild(faceSet(4));
  // Points 0 to 3 are the square's corners, so the segment begins at point 4.
  root->addChild(lineSet(4, 2));
  // And below the square a triangle of one colour.
  SoSeparator * below = new SoSeparator;
  below->addChild(material({SbColor(1, 0, 1)}));
  below->addChild(coordinates({SbVec3f(-1, -1.8f, 0), SbVec3f(1, -1.8f, 0), SbVec3f(0, -1.2f, 0)}));
  below->addChild(faceSet(3));
  root->addChild(below);
  const std::vector<Rgb> before = picture(root);
  // At 16 pixels a unit, row 6 lies at about y = -1.6, inside the triangle, which reaches from
  // -1.8 to -1.2. These two checks keep the later comparison from passing on two empty pictures.
  ASSERT_TRUE(nearRgb(before[SIZE * 6 + SIZE / 2], Rgb{255, 0, 255})) << "the triangle is drawn";
  ASSERT_FALSE(nearRgb(before[SIZE * SIZE / 2 + SIZE / 2], background(), 10)) << "the square is drawn";

  SoReorganizeAction action;
  action.apply(root);

  SoNode * faces = root->getChild(5);
  ASSERT_EQ(faces->getTypeId(), SoIndexedFaceSet::getClassTypeId());
  const SoVertexProperty * property = vertexPropertyOf(faces);
  ASSERT_NE(property, nullptr);
  EXPECT_EQ(property->vertex.getNum(), 4) << "the two triangles share two corners";
  EXPECT_EQ(property->normal.getNum(), 4);
  EXPECT_EQ(property->orderedRGBA.getNum(), 4);
  EXPECT_EQ(property->materialBinding.getValue(), SoVertexProperty::PER_VERTEX_INDEXED);
  // Two triangles, each with three indices and a closing -1.
  EXPECT_EQ(static_cast<SoIndexedFaceSet *>(faces)->coordIndex.getNum(), 8);

  SoNode * line = root->getChild(6);
  ASSERT_EQ(line->getTypeId(), SoIndexedLineSet::getClassTypeId());
  ASSERT_NE(vertexPropertyOf(line), nullptr);
  // Just the segment's own two points are taken over, not all six of the coordinate node.
  EXPECT_EQ(vertexPropertyOf(line)->vertex.getNum(), 2);
  // Two indices and the closing -1.
  EXPECT_EQ(static_cast<SoIndexedLineSet *>(line)->coordIndex.getNum(), 3);

  // With these nodes gone, the second picture can get its points and colours just from the vertex
  // properties.
  removeNodes(root, {SoCoordinate3::getClassTypeId(), SoMaterial::getClassTypeId(),
                     SoMaterialBinding::getClassTypeId()});
  // Of eight children, the camera, the light model, the two shapes and the separator below remain.
  ASSERT_EQ(root->getNumChildren(), 5);
  ASSERT_EQ(below->getNumChildren(), 1);
  EXPECT_EQ(below->getChild(0)->getTypeId(), SoIndexedFaceSet::getClassTypeId());
  const std::vector<Rgb> after = picture(root);
  // The message turns the index back into a position: 416 is column 32, row 6.
  for (size_t i = 0; i < before.size(); ++i)
    ASSERT_TRUE(nearRgb(after[i], before[i], 2)) << "pixel " << i % SIZE << ", " << i / SIZE;
}

TEST_F(Reorganize, OneColourIsBoundOverallAndLinesKeepNormalsOnlyWhenGiven)
{
  // The scenes share three points and differ in what build adds. Faces get a normal for each
  // vertex even when none is given, whereas lines get normals only if the scene has some. A single
  // colour is stored once and bound OVERALL; three colours bound per vertex are all kept.
  const struct {
    const char * name;
    std::function<void(SoGroup *)> build;
    SoType type;
    int normals;
    int colours;
    int materialBinding;
  } cases[] = {
      {"faces of one colour", [](SoGroup * scene) { scene->addChild(faceSet(3)); },
       SoIndexedFaceSet::getClassTypeId(), 3, 1, SoVertexProperty::OVERALL},
      {"lines without normals", [](SoGroup * scene) { scene->addChild(lineSet(0, 3)); },
       SoIndexedLineSet::getClassTypeId(), 0, 1, SoVertexProperty::OVERALL},
      {"lines with normals",
       [](SoGroup * scene) {
         SoNormal * normals = new SoNormal;
         // One vector is given, yet three normals are expected in the result, one for each vertex
         // of the line.
         normals->vector.setValue(SbVec3f(0, 0, 1));
         scene->addChild(normals);
         scene->addChild(lineSet(0, 3));
       },
       SoIndexedLineSet::getClassTypeId(), 3, 1, SoVertexProperty::OVERALL},
      {"lines of varying colour",
       [](SoGroup * scene) {
         scene->addChild(material({SbColor(1, 0, 0), SbColor(0, 1, 0), SbColor(0, 0, 1)}));
         scene->addChild(perVertex());
         scene->addChild(lineSet(0, 3));
       },
       SoIndexedLineSet::getClassTypeId(), 0, 3, SoVertexProperty::PER_VERTEX_INDEXED},
  };
  for (const auto & c : cases) {
    SoSeparator * scene = new SoSeparator;
    scene->ref();
    scene->addChild(coordinates({SbVec3f(0, 0, 0), SbVec3f(1, 0, 0), SbVec3f(0, 1, 0)}));
    c.build(scene);
    SoReorganizeAction action;
    action.apply(scene);
    // The builders add different numbers of nodes, but the shape comes last in all of them.
    const SoNode * shape = scene->getChild(scene->getNumChildren() - 1);
    ASSERT_EQ(shape->getTypeId(), c.type) << c.name;
    const SoVertexProperty * property = vertexPropertyOf(shape);
    ASSERT_NE(property, nullptr) << c.name;
    EXPECT_EQ(property->normal.getNum(), c.normals) << c.name;
    EXPECT_EQ(property->orderedRGBA.getNum(), c.colours) << c.name;
    EXPECT_EQ(property->materialBinding.getValue(), c.materialBinding) << c.name;
    scene->unref();
  }
}

TEST_F(Reorganize, OnlyShapesBelowTheAppliedPathAreReplaced)
{
  root->addChild(coordinates({SbVec3f(0, 0, 0), SbVec3f(1, 0, 0), SbVec3f(0, 1, 0)}));
  SoSeparator * first = new SoSeparator;
  first->addChild(faceSet(3));
  root->addChild(first);
  SoSeparator * second = new SoSeparator;
  second->addChild(faceSet(3));
  root->addChild(second);
  SoPath * path = new SoPath(root);
  // Child 1 of the root is first. The coordinates are child 0, outside the part below the path,
  // yet the shape under first needs them, so the action must still pick up what comes before the
  // path's end.
  path->append(1);
  path->ref();

  SoReorganizeAction action;
  action.apply(path);
  EXPECT_EQ(first->getChild(0)->getTypeId(), SoIndexedFaceSet::getClassTypeId());
  // second holds the same kind of shape under the same coordinates, so being off the path is all
  // that spares it.
  EXPECT_EQ(second->getChild(0)->getTypeId(), SoFaceSet::getClassTypeId());
  path->unref();
}

TEST_F(Reorganize, SolidsAndPointSetsStayAsTheyAre)
{
  root->addChild(new SoMaterial);
  root->addChild(new SoCube);
  SoGroup * group = new SoGroup;
  group->addChild(new SoSphere);
  group->addChild(new SoCylinder);
  root->addChild(group);
  root->addChild(new SoCone);
  root->addChild(coordinates({SbVec3f(0, 0, 0)}));
  root->addChild(new SoPointSet);
  // Made before the counts are taken and released after the last comparison, so references the
  // path holds on its nodes are the same in both lists. Child 2 is the group with the sphere and
  // the cylinder.
  SoPath * toGroup = new SoPath(root);
  toGroup->append(2);
  toGroup->ref();

  std::vector<std::pair<SoNode *, int>> before;
  collect(root, before);
  // The three ways to apply the action: to a node, to a path and to a list of paths.
  const std::vector<std::function<void(SoReorganizeAction &)>> applications = {
      [this](SoReorganizeAction & action) { action.apply(root); },
      [toGroup](SoReorganizeAction & action) { action.apply(toGroup); },
      [toGroup](SoReorganizeAction & action) {
        SoPathList list;
        list.append(toGroup);
        action.apply(list);
      },
  };
  for (size_t i = 0; i < applications.size(); ++i) {
    SoReorganizeAction action;
    applications[i](action);
    std::vector<std::pair<SoNode *, int>> after;
    collect(root, after);
    // One scene serves all the applications, because none of them may change it. A change made by
    // one would also show up in the rounds after it.
    EXPECT_EQ(after, before) << "application " << i;
  }
  toGroup->unref();
}

} // namespace
