/*
 * Builds small VRML graphs and checks them from outside: through child lists and fields, through
 * what actions report, and through the text they are written as. Helpers assemble shapes and
 * collect the triangles a callback action receives, while the writing tests send text through
 * writeScene and readScene and compare it with a second writing. A node starts without references,
 * so a test refs what it builds before applying actions and unrefs it when done. A scene from
 * readScene is released by a single unref, with no ref before it.
 */
#include <Inventor/SbViewportRegion.h>
#include <Inventor/SoPath.h>
#include <Inventor/SoPickedPoint.h>
#include <Inventor/SoPrimitiveVertex.h>
#include <Inventor/VRMLnodes/SoVRMLAppearance.h>
#include <Inventor/VRMLnodes/SoVRMLBillboard.h>
#include <Inventor/VRMLnodes/SoVRMLBox.h>
#include <Inventor/VRMLnodes/SoVRMLColor.h>
#include <Inventor/VRMLnodes/SoVRMLCoordinate.h>
#include <Inventor/VRMLnodes/SoVRMLElevationGrid.h>
#include <Inventor/VRMLnodes/SoVRMLExtrusion.h>
#include <Inventor/VRMLnodes/SoVRMLGroup.h>
#include <Inventor/VRMLnodes/SoVRMLIndexedFaceSet.h>
#include <Inventor/VRMLnodes/SoVRMLLOD.h>
#include <Inventor/VRMLnodes/SoVRMLMaterial.h>
#include <Inventor/VRMLnodes/SoVRMLScript.h>
#include <Inventor/VRMLnodes/SoVRMLShape.h>
#include <Inventor/VRMLnodes/SoVRMLSwitch.h>
#include <Inventor/VRMLnodes/SoVRMLTextureTransform.h>
#include <Inventor/VRMLnodes/SoVRMLTransform.h>
#include <Inventor/VRMLnodes/SoVRMLViewpoint.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetMatrixAction.h>
#include <Inventor/actions/SoRayPickAction.h>
#include <Inventor/actions/SoSearchAction.h>
#include <Inventor/misc/SoChildList.h>
#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoPerspectiveCamera.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoShapeHints.h>
#include <Inventor/sensors/SoFieldSensor.h>

#include "support/DebugErrorCapture.h"
#include "vexa/io/SceneIoSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// Wraps geometry in a shape and returns it unreferenced. Without a material the appearance field
// stays empty, which is what makes the shape unlit; an appearance is created only to carry a
// material.
SoVRMLShape *
shapeOf(SoNode * geometry, SoVRMLMaterial * material = nullptr)
{
  SoVRMLShape * shape = new SoVRMLShape;
  if (material) {
    SoVRMLAppearance * look = new SoVRMLAppearance;
    look->material = material;
    shape->appearance = look;
  }
  shape->geometry = geometry;
  return shape;
}

// Two triangles of the square -1..1 at z = 0, coloured per face.
SoVRMLIndexedFaceSet *
twoColouredTriangles()
{
  SoVRMLIndexedFaceSet * faces = new SoVRMLIndexedFaceSet;
  SoVRMLCoordinate * coord = new SoVRMLCoordinate;
  const SbVec3f points[] = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
  coord->point.setValues(0, 4, points);
  faces->coord = coord;
  // Both faces share the diagonal from point 0 to point 2 and run counterclockwise seen from +z;
  // -1 closes a face.
  const int32_t index[] = {0, 1, 2, -1, 0, 2, 3, -1};
  faces->coordIndex.setValues(0, 8, index);
  SoVRMLColor * color = new SoVRMLColor;
  const SbColor colors[] = {{1, 0, 0}, {0, 0, 1}};
  color->color.setValues(0, 2, colors);
  faces->color = color;
  // Colours now go by face: red for the first, blue for the second. Taken per vertex, two colours
  // would not be enough for four points.
  faces->colorPerVertex = FALSE;
  return faces;
}

// What one triangle callback saw, with the material index taken from the triangle's first vertex
// only.
struct Triangle {
  int materialIndex;
  SbColor diffuse;
  SoLightModel::Model lightModel;
};

// The triangles a callback action gets from the VRML geometry under root.
std::vector<Triangle>
collectTriangles(SoNode * root)
{
  // Registering for the geometry base type lets one callback serve boxes and face sets alike.
  // Triangles are kept in the order the action generates them.
  std::vector<Triangle> triangles;
  SoCallbackAction action;
  action.addTriangleCallback(
      SoVRMLGeometry::getClassTypeId(),
      [](void * data, SoCallbackAction * a, const SoPrimitiveVertex * v, const SoPrimitiveVertex *,
         const SoPrimitiveVertex *) {
        SbColor ambient, diffuse, specular, emission;
        float shininess, transparency;
        // The vertex's material index selects the entry to read, so with colours per face each
        // triangle reports its own diffuse colour.
        a->getMaterial(ambient, diffuse, specular, emission, shininess, transparency, v->getMaterialIndex());
        static_cast<std::vector<Triangle> *>(data)->push_back({v->getMaterialIndex(), diffuse, a->getLightModel()});
      },
      &triangles);
  action.apply(root);
  return triangles;
}

} // namespace

// Every grouping node keeps its children and its children field equal,
// and its children are ordinary ones: a plain search finds them.
TEST(VrmlGrouping, ChildListAndFieldStayEqual)
{
  // Pairs a group with the field that mirrors its children, since that field is called children,
  // choice or level depending on the node.
  struct Case {
    SoVRMLParent * group;
    SoMFNode * field;
  };
  SoVRMLGroup * group = new SoVRMLGroup;
  SoVRMLTransform * transform = new SoVRMLTransform;
  SoVRMLSwitch * choice = new SoVRMLSwitch;
  SoVRMLLOD * lod = new SoVRMLLOD;
  // A switch passes actions only to its chosen child. With nothing chosen, the search below would
  // not find the child.
  choice->whichChoice = 0;
  const Case cases[] = {{group, &group->children},
                        {transform, &transform->children},
                        {choice, &choice->choice},
                        {lod, &lod->level}};
  for (const Case & c : cases) {
    SCOPED_TRACE(c.group->getTypeId().getName().getString());
    c.group->ref();
    SoCube * cube = new SoCube;
    // First direction: a change made through the child list must show in the field.
    c.group->addChild(cube);
    ASSERT_EQ(c.field->getNum(), 1);
    EXPECT_EQ((*c.field)[0], cube);

    SoVRMLBox * box = new SoVRMLBox;
    // Second direction: writing one past the field's end grows it to two, and the child list has
    // to follow.
    c.field->set1Value(1, box);
    ASSERT_EQ(c.group->getNumChildren(), 2);
    EXPECT_EQ(c.group->getChild(1), box);
    c.group->replaceChild(0, new SoSeparator);
    EXPECT_TRUE((*c.field)[0]->isOfType(SoSeparator::getClassTypeId()));

    SoSearchAction search;
    search.setNode(c.group->getChild(0));
    search.apply(c.group);
    ASSERT_NE(search.getPath(), nullptr);
    // Length 2 is the group and its child. A path's public length stops before hidden children, so
    // this also shows that the child is an ordinary one.
    EXPECT_EQ(search.getPath()->getLength(), 2);

    c.group->removeAllChildren();
    EXPECT_EQ(c.field->getNum(), 0);
    c.group->unref();
  }
}

TEST(VrmlGrouping, ACopyHoldsCopiedChildrenInBothItsListAndItsField)
{
  SoVRMLGroup * group = new SoVRMLGroup;
  group->ref();
  SoVRMLShape * shape = shapeOf(new SoVRMLBox);
  // The same shape goes in twice, to see whether the copy keeps it shared.
  group->addChild(shape);
  group->addChild(shape);
  SoVRMLGroup * copy = static_cast<SoVRMLGroup *>(group->copy());
  copy->ref();
  ASSERT_EQ(copy->getNumChildren(), 2);
  EXPECT_NE(copy->getChild(0), shape);
  // Two entries for one shape must become two entries for one copied shape, not two separate
  // copies.
  EXPECT_EQ(copy->getChild(0), copy->getChild(1));
  ASSERT_EQ(copy->children.getNum(), 2);
  // The field has to name the copied child as well; otherwise it would still lead back to the
  // original graph.
  EXPECT_EQ(copy->children[0], copy->getChild(0));
  copy->unref();
  group->unref();
}

TEST(VrmlGrouping, TransformMovesItsChildrenAndTheMatrixAlongAPath)
{
  SoVRMLTransform * transform = new SoVRMLTransform;
  transform->ref();
  transform->translation.setValue(1.0f, 2.0f, 3.0f);
  transform->scale.setValue(2.0f, 2.0f, 2.0f);
  SoVRMLShape * shape = shapeOf(new SoVRMLBox);
  transform->addChild(shape);

  SoGetBoundingBoxAction box(SbViewportRegion(64, 64));
  box.apply(transform);
  // Scaling comes first, then translation: the box -1..1 becomes -2..2, and moving it by (1, 2, 3)
  // gives -1..3, 0..4 and 1..5.
  EXPECT_TRUE(box.getBoundingBox().getMin().equals(SbVec3f(-1.0f, 0.0f, 1.0f), 1e-5f));
  EXPECT_TRUE(box.getBoundingBox().getMax().equals(SbVec3f(3.0f, 4.0f, 5.0f), 1e-5f));

  SoPath * path = new SoPath(transform);
  path->ref();
  path->append(shape);
  SoGetMatrixAction matrix(SbViewportRegion(64, 64));
  matrix.apply(path);
  SbVec3f moved;
  // The same order for a single point: (1, 0, 0) doubles to (2, 0, 0) and moves to (3, 2, 3).
  matrix.getMatrix().multVecMatrix(SbVec3f(1.0f, 0.0f, 0.0f), moved);
  EXPECT_TRUE(moved.equals(SbVec3f(3.0f, 2.0f, 3.0f), 1e-5f));
  path->unref();
  transform->unref();
}

TEST(VrmlGrouping, BillboardTurnsItsFrontToTheViewer)
{
  struct Case {
    SbVec3f axis;
    SbVec3f eye;
    SbVec3f front;  // where local +z ends up
  };
  // A zero axis lets the billboard turn freely, so with the eye straight above, its front points
  // up along +y.
  const Case cases[] = {
      {{0, 1, 0}, {10, 0, 0}, {1, 0, 0}},
      {{0, 1, 0}, {0, 5, 10}, {0, 0, 1}},  // only about y: height does not tilt it
      {{0, 0, 0}, {0, 10, 0}, {0, 1, 0}},
  };
  for (const Case & c : cases) {
    SoSeparator * root = new SoSeparator;
    root->ref();
    SoPerspectiveCamera * camera = new SoPerspectiveCamera;
    camera->position = c.eye;
    // The up vector is -z because in the last case the camera looks straight down y, where an up
    // vector along y would be parallel to the view.
    camera->pointAt(SbVec3f(0, 0, 0), SbVec3f(0, 0, -1));
    // The camera must come before the billboard, which needs the view already in the traversal
    // state to know where the viewer is.
    root->addChild(camera);
    SoVRMLBillboard * billboard = new SoVRMLBillboard;
    billboard->axisOfRotation = c.axis;
    SoCube * cube = new SoCube;
    billboard->addChild(cube);
    root->addChild(billboard);

    SbMatrix model;
    SoCallbackAction action(SbViewportRegion(64, 64));
    action.addPreCallback(
        SoCube::getClassTypeId(),
        [](void * data, SoCallbackAction * a, const SoNode *) {
          *static_cast<SbMatrix *>(data) = a->getModelMatrix();
          return SoCallbackAction::CONTINUE;
        },
        &model);
    action.apply(root);
    SbVec3f front;
    // A direction is transformed without translation, so only the billboard's turn counts.
    model.multDirMatrix(SbVec3f(0, 0, 1), front);
    EXPECT_TRUE(front.equals(c.front, 1e-4f)) << front[0] << " " << front[1] << " " << front[2];
    root->unref();
  }
}

TEST(VrmlShape, MaterialOrUnlitWhiteReachTheTriangles)
{
  // There is no appearance here, so the shape is drawn in base colour.
  SoVRMLShape * plain = shapeOf(twoColouredTriangles());
  plain->ref();
  const std::vector<Triangle> unlit = collectTriangles(plain);
  ASSERT_EQ(unlit.size(), 2u);
  EXPECT_EQ(unlit[0].lightModel, SoLightModel::BASE_COLOR);
  // The colours replace the diffuse colour, one a face.
  EXPECT_EQ(unlit[0].materialIndex, 0);
  EXPECT_EQ(unlit[1].materialIndex, 1);
  EXPECT_EQ(unlit[0].diffuse, SbColor(1, 0, 0));
  EXPECT_EQ(unlit[1].diffuse, SbColor(0, 0, 1));
  plain->unref();

  SoVRMLMaterial * material = new SoVRMLMaterial;
  material->diffuseColor.setValue(0.5f, 1.0f, 0.0f);
  // VRML gives ambient as a factor of diffuse: 0.5 * (0.5, 1, 0) = (0.25, 0.5, 0), the value
  // expected below.
  material->ambientIntensity = 0.5f;
  SoSeparator * root = new SoSeparator;
  root->ref();
  root->addChild(shapeOf(new SoVRMLBox, material));
  SoCallbackAction action;
  SbColor ambient, diffuse;
  // Starts at the opposite of the expected model, so a callback that never runs makes the test
  // fail.
  SoLightModel::Model model = SoLightModel::BASE_COLOR;
  // Pointers to the locals above, passed as the callback's single data argument. Each triangle
  // overwrites them, so the last one's values remain.
  struct Seen {
    SbColor * ambient;
    SbColor * diffuse;
    SoLightModel::Model * model;
  } seen{&ambient, &diffuse, &model};
  action.addTriangleCallback(
      SoVRMLBox::getClassTypeId(),
      [](void * data, SoCallbackAction * a, const SoPrimitiveVertex *, const SoPrimitiveVertex *,
         const SoPrimitiveVertex *) {
        Seen * s = static_cast<Seen *>(data);
        SbColor specular, emission;
        float shininess, transparency;
        a->getMaterial(*s->ambient, *s->diffuse, specular, emission, shininess, transparency);
        *s->model = a->getLightModel();
      },
      &seen);
  action.apply(root);
  EXPECT_EQ(model, SoLightModel::PHONG);
  EXPECT_EQ(diffuse, SbColor(0.5f, 1.0f, 0.0f));
  EXPECT_TRUE(ambient.equals(SbColor(0.25f, 0.5f, 0.0f), 1e-6f));
  root->unref();
}

TEST(VrmlShape, AppearanceAndGeometryAreHiddenChildrenThatPicksGoThrough)
{
  SoSeparator * root = new SoSeparator;
  root->ref();
  SoVRMLShape * shape = shapeOf(new SoVRMLBox, new SoVRMLMaterial);
  root->addChild(shape);
  // The two hidden children are the appearance and the geometry, in that order.
  ASSERT_EQ(shape->getChildren()->getLength(), 2);
  SoVRMLBox * bigger = new SoVRMLBox;
  bigger->size.setValue(4.0f, 4.0f, 4.0f);
  // Assigning the field must swap the child in the same slot rather than add a third.
  shape->geometry = bigger;
  EXPECT_EQ((*shape->getChildren())[1], bigger);

  SoRayPickAction pick(SbViewportRegion(64, 64));
  // The ray comes down the z axis from 10 and meets the larger box at z = 2. The replaced box
  // would have been hit at z = 1.
  pick.setRay(SbVec3f(0, 0, 10), SbVec3f(0, 0, -1));
  pick.apply(root);
  const SoPickedPoint * point = pick.getPickedPoint();
  ASSERT_NE(point, nullptr);
  EXPECT_NEAR(point->getPoint()[2], 2.0f, 1e-5f);
  // The visible path ends at the shape, because its geometry is hidden; the full path below goes
  // on to the box itself.
  EXPECT_EQ(point->getPath()->getTail(), shape);
  const SoPath * full = point->getPath();
  EXPECT_EQ(full->getNode(full->getFullLength() - 1), bigger);
  root->unref();
}

TEST(VrmlShape, TextureTransformSetsTheTextureMatrix)
{
  SoVRMLTextureTransform * transform = new SoVRMLTextureTransform;
  transform->translation.setValue(0.5f, 0.0f);
  transform->scale.setValue(2.0f, 2.0f);
  SoVRMLAppearance * look = new SoVRMLAppearance;
  look->textureTransform = transform;
  SoVRMLShape * shape = shapeOf(new SoVRMLBox);
  // shapeOf was given no material and made no appearance, so the one carrying the texture
  // transform is set here.
  shape->appearance = look;
  shape->ref();
  SbMatrix texture;
  SoCallbackAction action;
  action.addPreCallback(
      SoVRMLBox::getClassTypeId(),
      [](void * data, SoCallbackAction * a, const SoNode *) {
        *static_cast<SbMatrix *>(data) = a->getTextureMatrix();
        return SoCallbackAction::CONTINUE;
      },
      &texture);
  action.apply(shape);
  // Translated first, then scaled: (0, 0) goes to (1, 0).
  SbVec3f moved;
  texture.multVecMatrix(SbVec3f(0, 0, 0), moved);
  // (0.5, 0) doubled is (1, 0). With the scale applied first the result would be (0.5, 0).
  EXPECT_TRUE(moved.equals(SbVec3f(1.0f, 0.0f, 0.0f), 1e-6f));
  shape->unref();
}

TEST(VrmlWriting, Vrml97HeaderWritesVrmlNamesWithoutEvents)
{
  SoVRMLGroup * group = new SoVRMLGroup;
  group->ref();
  SoVRMLViewpoint * viewpoint = new SoVRMLViewpoint;
  // Gives the event a value other than its default, so its absence from the text cannot be
  // explained by defaults being skipped.
  viewpoint->set_bind = TRUE;
  viewpoint->position.setValue(1.0f, 2.0f, 3.0f);
  group->addChild(viewpoint);
  SoVRMLMaterial * material = new SoVRMLMaterial;
  material->diffuseColor.setValue(1.0f, 0.0f, 0.0f);
  // Both shapes get the same material node, which the writer has to recognise as shared.
  group->addChild(shapeOf(twoColouredTriangles(), material));
  group->addChild(shapeOf(new SoVRMLBox, material));

  DebugErrorCapture errors;
  const std::string text = writeScene(group, "#VRML V2.0 utf8");
  EXPECT_EQ(errors.count(), 0) << errors.describe();
  // rfind from position 0 can match only at the start, so this asks whether the text begins with
  // the header.
  EXPECT_EQ(text.rfind("#VRML V2.0 utf8\n", 0), 0u) << text;
  // Searching from index 4 steps past the VRML in the header itself; no node name may carry it.
  EXPECT_EQ(text.find("VRML", 4), std::string::npos) << text;
  EXPECT_NE(text.find("Group {"), std::string::npos) << text;
  EXPECT_NE(text.find("IndexedFaceSet {"), std::string::npos) << text;
  EXPECT_EQ(text.find("set_bind"), std::string::npos) << text;
  // The shared material is written once and used again.
  EXPECT_NE(text.find("USE"), std::string::npos) << text;

  SoSeparator * back = readScene(text);
  ASSERT_NE(back, nullptr) << text;
  // Reading wraps the file's contents in a separator, so the group is its only child.
  ASSERT_EQ(back->getNumChildren(), 1);
  SoNode * readGroup = back->getChild(0);
  ASSERT_TRUE(readGroup->isOfType(SoVRMLGroup::getClassTypeId()));
  // Writing what was read must give identical text, which covers values, sharing and node order
  // together.
  EXPECT_EQ(writeScene(readGroup, "#VRML V2.0 utf8"), text);
  // The cast relies on the type check above and on the viewpoint having been added first.
  SoVRMLViewpoint * readViewpoint = static_cast<SoVRMLViewpoint *>(static_cast<SoGroup *>(readGroup)->getChild(0));
  EXPECT_EQ(readViewpoint->position.getValue(), SbVec3f(1.0f, 2.0f, 3.0f));
  // The kind of each field belongs to the node and must be there after reading too: set_bind takes
  // events in, isBound sends them out, position does both.
  EXPECT_EQ(readViewpoint->set_bind.getFieldType(), SoField::EVENTIN_FIELD);
  EXPECT_EQ(readViewpoint->isBound.getFieldType(), SoField::EVENTOUT_FIELD);
  EXPECT_EQ(readViewpoint->position.getFieldType(), SoField::EXPOSED_FIELD);
  back->unref();

  // Under an Inventor header the registered names travel and read back.
  const std::string inventor = writeScene(group);
  EXPECT_NE(inventor.find("VRMLGroup {"), std::string::npos) << inventor;
  SoSeparator * again = readScene(inventor);
  ASSERT_NE(again, nullptr) << inventor;
  // Going through the Inventor form must lose nothing: written as VRML again, the scene gives the
  // first text.
  EXPECT_EQ(writeScene(again->getChild(0), "#VRML V2.0 utf8"), text);
  again->unref();
  group->unref();
}

TEST(VrmlWriting, ForeignNodesInAVrml97FileAreToldOncePerWrite)
{
  SoVRMLGroup * group = new SoVRMLGroup;
  group->ref();
  group->addChild(new SoCube);
  group->addChild(new SoSeparator);
  // The capture has to exist before writing starts in order to count the warning.
  DebugErrorCapture errors;
  const std::string text = writeScene(group, "#VRML V2.0 utf8");
  // Two foreign nodes, yet one warning: it is counted per write, not per node. Both nodes are
  // outside VRML97, but the cube is still written.
  EXPECT_EQ(errors.count(SoDebugError::WARNING), 1) << errors.describe();
  EXPECT_NE(text.find("Cube {"), std::string::npos) << text;
  group->unref();
}

TEST(VrmlWriting, Vrml1HeaderWritesInventorNodesThatReadBack)
{
  SoSeparator * root = new SoSeparator;
  root->ref();
  root->addChild(new SoShapeHints);
  SoCube * cube = new SoCube;
  cube->width = 3.0f;
  root->addChild(cube);
  const std::string text = writeScene(root, "#VRML V1.0 ascii");
  EXPECT_EQ(text.rfind("#VRML V1.0 ascii\n", 0), 0u) << text;
  EXPECT_NE(text.find("Separator {"), std::string::npos) << text;
  // VRML 1.0's crease angle defaults to 0.5, so Inventor's 0 is written.
  EXPECT_NE(text.find("creaseAngle 0"), std::string::npos) << text;
  SoSeparator * back = readScene(text);
  ASSERT_NE(back, nullptr) << text;
  // A second round gives the same text, so the explicit crease angle of 0 was read as 0 and not
  // replaced by the format's default.
  EXPECT_EQ(writeScene(back, "#VRML V1.0 ascii"), text);
  back->unref();
  root->unref();
}

// The generated solids close up with every face turned outwards: the
// default extrusion is the box -1..1 x 0..1 x -1..1, a grid a height field.
TEST(VrmlGeometry, GeneratedSurfacesFaceOutwards)
{
  SoVRMLExtrusion * extrusion = new SoVRMLExtrusion;
  SoVRMLElevationGrid * grid = new SoVRMLElevationGrid;
  grid->xDimension = 2;
  grid->zDimension = 3;
  // Heights run along x first, one row per z step: 0 0, then 1 1, then 0 0. That is a ridge at z =
  // 1 with a slope on either side.
  const float heights[] = {0, 0, 1, 1, 0, 0};
  grid->height.setValues(0, 6, heights);
  struct Case {
    SoNode * geometry;
    int triangles;
    SbBox3f box;
    SbVec3f inside;  // every face looks away from it
  };
  // The extrusion has four sides and two caps, six squares of two triangles each: 12. The grid has
  // 1 x 2 cells, so 4. The grid's reference point lies far below it, so facing away means facing
  // up.
  const Case cases[] = {
      {extrusion, 12, SbBox3f(-1, 0, -1, 1, 1, 1), SbVec3f(0, 0.5f, 0)},
      {grid, 4, SbBox3f(0, 0, 0, 1, 1, 2), SbVec3f(0.5f, -10, 1)},
  };
  for (const Case & c : cases) {
    SCOPED_TRACE(c.geometry->getTypeId().getName().getString());
    SoVRMLShape * shape = shapeOf(c.geometry);
    shape->ref();
    struct Seen {
      SbVec3f inside;
      int triangles = 0;
      int inward = 0;
    } seen;
    // The counters start at zero by their initialisers; only the reference point differs between
    // cases.
    seen.inside = c.inside;
    SoCallbackAction action;
    action.addTriangleCallback(
        SoVRMLGeometry::getClassTypeId(),
        [](void * data, SoCallbackAction *, const SoPrimitiveVertex * a, const SoPrimitiveVertex * b,
           const SoPrimitiveVertex * v) {
          Seen * s = static_cast<Seen *>(data);
          const SbVec3f normal = (b->getPoint() - a->getPoint()).cross(v->getPoint() - a->getPoint());
          const SbVec3f centre = (a->getPoint() + b->getPoint() + v->getPoint()) / 3.0f;
          ++s->triangles;
          // The normal is left at its computed length, since only the sign matters. A triangle
          // without area has a zero normal and counts as inward too, so degenerate faces fail the
          // test.
          if (normal.dot(centre - s->inside) <= 0.0f) ++s->inward;
        },
        &seen);
    action.apply(shape);
    EXPECT_EQ(seen.triangles, c.triangles);
    EXPECT_EQ(seen.inward, 0);
    SoGetBoundingBoxAction box(SbViewportRegion(64, 64));
    box.apply(shape);
    EXPECT_TRUE(box.getBoundingBox().getMin().equals(c.box.getMin(), 1e-5f));
    EXPECT_TRUE(box.getBoundingBox().getMax().equals(c.box.getMax(), 1e-5f));
    shape->unref();
  }
}

TEST(VrmlWriting, Vrml1ShapeHintsWithoutACreaseAngleReadHalfARadian)
{
  struct Case {
    const char * text;
    float creaseAngle;
  };
  // The default depends on the header: the same empty node reads 0.5 under VRML 1.0 and 0 under
  // Inventor, and an explicit value overrides it.
  const Case cases[] = {
      {"#VRML V1.0 ascii\nShapeHints { }", 0.5f},
      {"#VRML V1.0 ascii\nShapeHints { creaseAngle 0.25 }", 0.25f},
      {"#Inventor V2.1 ascii\nShapeHints { }", 0.0f},
  };
  for (const Case & c : cases) {
    SCOPED_TRACE(c.text);
    SoSeparator * root = readScene(c.text);
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->getNumChildren(), 1);
    EXPECT_FLOAT_EQ(static_cast<SoShapeHints *>(root->getChild(0))->creaseAngle.getValue(), c.creaseAngle);
    root->unref();
  }
}

TEST(VrmlWriting, ScriptKeepsItsDeclaredInterface)
{
  // The declarations mix events and fields, and their order matters: index 1 below is count.
  const std::string text = "#VRML V2.0 utf8\n"
                           "Script { eventIn SFFloat set_fraction field SFInt32 count 3 "
                           "exposedField MFString names [ \"a\", \"b\" ] eventOut SFBool done }";
  SoSeparator * root = readScene(text);
  ASSERT_NE(root, nullptr);
  ASSERT_EQ(root->getNumChildren(), 1);
  SoVRMLScript * script = static_cast<SoVRMLScript *>(root->getChild(0));
  ASSERT_EQ(script->getNumDeclarations(), 4);
  EXPECT_EQ(script->getDeclaredName(1), "count");
  SbString value;
  // Reads the value as text, which works without knowing the declared field's type.
  script->getDeclaredField(1)->get(value);
  EXPECT_EQ(value, "3");
  const std::string written = writeScene(script, "#VRML V2.0 utf8");
  // The newline straight after an event's name shows that events are written without a value,
  // while the field keeps its 3.
  for (const char * line : {"eventIn SFFloat set_fraction\n", "field SFInt32 count 3\n", "eventOut SFBool done\n"})
    EXPECT_NE(written.find(line), std::string::npos) << written;
  SoSeparator * again = readScene(written);
  ASSERT_NE(again, nullptr) << written;
  EXPECT_EQ(writeScene(again->getChild(0), "#VRML V2.0 utf8"), written);
  again->unref();
  // A copy keeps the interface too.
  SoNode * copy = script->copy();
  copy->ref();
  // Comparing the text checks declared names, types and values at once.
  EXPECT_EQ(writeScene(copy, "#VRML V2.0 utf8"), written);
  copy->unref();
  root->unref();
}

// Binding the same viewpoint twice is two events: each write notifies, and
// the value is there to read.
TEST(VrmlViewpoint, EveryBindNotifiesAndStays)
{
  SoVRMLViewpoint * viewpoint = new SoVRMLViewpoint;
  viewpoint->ref();
  int heard = 0;
  SoFieldSensor sensor([](void * data, SoSensor *) { ++*static_cast<int *>(data); }, &heard);
  // Priority 0 makes the sensor fire within the write itself. A queued sensor would merge both
  // writes into one later call, and the count could not tell them apart.
  sensor.setPriority(0);
  sensor.attach(&viewpoint->set_bind);
  viewpoint->set_bind = TRUE;
  // The value does not change here, but the write must notify all the same.
  viewpoint->set_bind = TRUE;
  EXPECT_EQ(heard, 2);
  EXPECT_TRUE(viewpoint->set_bind.getValue());
  SoField * bindTime = viewpoint->getField("bindTime");
  ASSERT_NE(bindTime, nullptr);
  EXPECT_EQ(bindTime->getFieldType(), SoField::EVENTOUT_FIELD);
  // The sensor lets go of the field before the viewpoint that owns it is released.
  sensor.detach();
  viewpoint->unref();
}
