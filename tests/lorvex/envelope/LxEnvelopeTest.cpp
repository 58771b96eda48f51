/*
 * Feeds small scenes to LxEnvelope and inspects what it makes of them, either as a converted node
 * graph or as files written to a temporary directory. Imports add up in an envelope, so tests that
 * need a fresh start create a second one. Results are checked by counting indexed triangles and
 * segments, by searching for node types, and by reading the written text. The scene helpers return
 * nodes that already carry a reference, which the test must release.
 */
#include <lorvex/LxEnvelope.h>
#include <lorvex/Lorvex.h>

#include <Inventor/SoDB.h>
#include <Inventor/SoFullPath.h>
#include <Inventor/SoInput.h>
#include <Inventor/VRMLnodes/SoVRMLCoordinate.h>
#include <Inventor/VRMLnodes/SoVRMLIndexedFaceSet.h>
#include <Inventor/VRMLnodes/SoVRMLNormal.h>
#include <Inventor/VRMLnodes/SoVRMLShape.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoSearchAction.h>
#include <Inventor/nodes/SoCoordinate3.h>
#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoFaceSet.h>
#include <Inventor/nodes/SoGroup.h>
#include <Inventor/nodes/SoIndexedFaceSet.h>
#include <Inventor/nodes/SoIndexedLineSet.h>
#include <Inventor/nodes/SoLOD.h>
#include <Inventor/nodes/SoLineSet.h>
#include <Inventor/nodes/SoMaterial.h>
#include <Inventor/nodes/SoMaterialBinding.h>
#include <Inventor/nodes/SoNormal.h>
#include <Inventor/nodes/SoScale.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoTexture2.h>
#include <Inventor/nodes/SoTranslation.h>

#include "support/TempDirectory.h"
#include "vexa/io/SceneIoSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A file that cannot be opened gives an empty string, so the text checks in the tests then fail.
std::string
contentsOf(const std::string & path)
{
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Triangles (or segments) of all face sets (or line sets) of a type below root.
template <class Shape>
int
countIndexed(SoNode * root, int perPrimitive)
{
  // ALL collects every match instead of the first, and searching all also enters children that a
  // switch or similar node would skip.
  SoSearchAction search;
  search.setType(Shape::getClassTypeId());
  search.setInterest(SoSearchAction::ALL);
  search.setSearchingAll(TRUE);
  search.apply(root);
  int count = 0;
  for (int i = 0; i < search.getPaths().getLength(); ++i) {
    // The cast to SoFullPath makes getTail return the real end of the path, even if it lies among
    // hidden children.
    const Shape * shape = static_cast<const Shape *>(((SoFullPath *) search.getPaths()[i])->getTail());
    // Each primitive takes its corners plus a closing -1. Two triangles are 8 indices, 8 / 4 = 2;
    // two segments are 6 indices, 6 / 3 = 2.
    count += shape->coordIndex.getNum() / (perPrimitive + 1);
  }
  return count;
}

// Gives each test its own envelope and directory. Error output is captured for the whole test, and
// TearDown has to end the capture because only one can be open at a time.
class Envelope : public ::testing::Test {
protected:
  void SetUp() override
  {
    lorvex_init();
    testing::internal::CaptureStderr();
  }
  void TearDown() override { log = testing::internal::GetCapturedStderr(); }

  // A referenced separator holding a face set of the given triangles.
  static SoSeparator * triangles(const std::vector<SbVec3f> & corners)
  {
    // Three corners in a row make one triangle, and corners beyond a multiple of three are not
    // used by the face set. The caller owns the reference taken here.
    SoSeparator * root = new SoSeparator;
    root->ref();
    SoCoordinate3 * coords = new SoCoordinate3;
    coords->point.setValues(0, int(corners.size()), corners.data());
    root->addChild(coords);
    SoFaceSet * faces = new SoFaceSet;
    faces->numVertices.setNum(int(corners.size() / 3));
    for (int i = 0; i < faces->numVertices.getNum(); ++i) faces->numVertices.set1Value(i, 3);
    root->addChild(faces);
    return root;
  }
  SoNode * converted(int subdivision, SbBool vrml2)
  {
    // Passes null through for a failed conversion; otherwise the caller must unref the result.
    SoNode * scene = envelope.getConvertedScene(subdivision, vrml2);
    if (scene) scene->ref();
    return scene;
  }

  LxEnvelope envelope;
  TempDirectory dir{"envelope"};
  std::string log;
};

TEST_F(Envelope, TrianglesOfOneMaterialWeldIntoOneMesh)
{
  // Two triangles of a unit square. They share (0, 0, 0) and (1, 1, 0), so the six corners weld
  // into four points.
  SoSeparator * scene = triangles({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}, {1, 1, 0}, {0, 1, 0}});
  envelope.importScene(scene);
  SoNode * once = converted(0, TRUE);
  ASSERT_NE(once, nullptr);
  EXPECT_EQ(countIndexed<SoVRMLIndexedFaceSet>(once, 3), 2);
  SoSearchAction search;
  search.setType(SoVRMLCoordinate::getClassTypeId());
  search.setSearchingAll(TRUE);
  search.apply(once);
  ASSERT_NE(search.getPath(), nullptr);
  EXPECT_EQ(static_cast<SoVRMLCoordinate *>(((SoFullPath *) search.getPath())->getTail())->point.getNum(), 4);
  once->unref();

  // A second import doubles the triangles, not the welded points.
  envelope.importScene(scene);
  SoNode * twice = converted(0, TRUE);
  EXPECT_EQ(countIndexed<SoVRMLIndexedFaceSet>(twice, 3), 4);
  search.apply(twice);
  EXPECT_EQ(static_cast<SoVRMLCoordinate *>(((SoFullPath *) search.getPath())->getTail())->point.getNum(), 4);
  twice->unref();
  scene->unref();
}

// A triangle in the plane x = y stretched along x keeps a normal at right
// angles to its stretched edges.
TEST_F(Envelope, NormalsStayPerpendicularUnderNonUniformScales)
{
  SoSeparator * scene = new SoSeparator;
  scene->ref();
  SoScale * scale = new SoScale;
  scale->scaleFactor.setValue(2, 1, 1);
  scene->addChild(scale);
  // The stretch moves b to (2, 1, 0). Scaling the old normal (1, -1, 0) like a point would give
  // (2, -1, 0), whose dot product with that edge is 3. The correct direction is (1, -2, 0), which
  // gives 0.
  const SbVec3f a(0, 0, 0), b(1, 1, 0), c(0, 0, 1);
  SoSeparator * shape = triangles({a, b, c});
  scene->addChild(shape);
  envelope.importScene(scene);
  SoNode * result = converted(0, TRUE);
  SoSearchAction search;
  search.setType(SoVRMLNormal::getClassTypeId());
  search.setSearchingAll(TRUE);
  search.apply(result);
  ASSERT_NE(search.getPath(), nullptr);
  const SoMFVec3f & normals = static_cast<SoVRMLNormal *>(((SoFullPath *) search.getPath())->getTail())->vector;
  // A flat triangle needs one normal, shared by its three corners.
  ASSERT_EQ(normals.getNum(), 1);
  const SbVec3f edge1 = SbVec3f(2, 1, 0) - SbVec3f(0, 0, 0), edge2 = SbVec3f(0, 0, 1);
  EXPECT_LT(std::fabs(normals[0].dot(edge1)), 1e-6f);
  EXPECT_LT(std::fabs(normals[0].dot(edge2)), 1e-6f);
  EXPECT_NEAR(normals[0].length(), 1.0f, 1e-6f);
  result->unref();
  // The helper's reference is separate from the one the parent holds, so both the shape and the
  // scene are released.
  shape->unref();
  scene->unref();
}

// Every triangle and segment lands in exactly one box, also for a flat
// scene and far from the origin.
TEST_F(Envelope, BoxesShareOutEveryTriangleAndSegment)
{
  // At 6e6 neighbouring floats are 0.5 apart. The whole-number corners stay exact there, but small
  // margins around a box would be lost to rounding.
  for (float offset : {0.0f, 6e6f}) {
    // A new envelope for each offset, as the triangles of the first round would otherwise be
    // counted again.
    LxEnvelope flat;
    const SbVec3f o(offset, offset, 0);
    SoSeparator * scene = triangles({o + SbVec3f(-5, 0, 0), o + SbVec3f(-4, 0, 0), o + SbVec3f(-4, 1, 0),
                                     o + SbVec3f(4, 0, 0), o + SbVec3f(5, 0, 0), o + SbVec3f(5, 1, 0)});
    flat.importScene(scene);
    SoNode * boxes = flat.getConvertedScene(1, FALSE);
    boxes->ref();
    // Subdivision 1 halves each of the three axes, giving 2 * 2 * 2 = 8 boxes. Boxes without
    // triangles are children too.
    EXPECT_EQ(static_cast<SoGroup *>(boxes)->getNumChildren(), 8);
    // The sum over all boxes must equal the input: less means a lost triangle, more means one
    // placed in two boxes.
    EXPECT_EQ(countIndexed<SoIndexedFaceSet>(boxes, 3), 2) << offset;
    boxes->unref();
    scene->unref();
  }

  SoSeparator * lines = new SoSeparator;
  lines->ref();
  SoCoordinate3 * coords = new SoCoordinate3;
  // The segments lie at opposite ends of the scene's bounds. The second touches the upper limit,
  // where a box test that excludes its upper edge would drop it.
  const SbVec3f points[4] = {{0, 0, 0}, {0.5f, 0.5f, 0.5f}, {10, 10, 10}, {9.5f, 9.5f, 9.5f}};
  coords->point.setValues(0, 4, points);
  lines->addChild(coords);
  SoLineSet * set = new SoLineSet;
  set->numVertices.setValues(0, 2, std::vector<int32_t>{2, 2}.data());
  lines->addChild(set);
  envelope.importScene(lines);
  SoNode * boxes = converted(1, FALSE);
  EXPECT_EQ(countIndexed<SoIndexedLineSet>(boxes, 2), 2);
  boxes->unref();
  lines->unref();
}

TEST_F(Envelope, ExportsOneFileOrOneFilePerBox)
{
  SoSeparator * scene = triangles({{0, 0, 0}, {1, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 2, 2}, {3, 3, 3}});
  envelope.importScene(scene);
  const std::string whole = dir.file("whole.wrl");
  EXPECT_EQ(envelope.exportGeometry(whole.c_str(), 0, TRUE), 1);
  const std::string text = contentsOf(whole);
  EXPECT_EQ(text.rfind("#VRML V2.0 utf8", 0), 0u) << text;
  // A second export to the same name must replace the file and give the same text, not append to
  // it.
  EXPECT_EQ(envelope.exportGeometry(whole.c_str(), 0, TRUE), 1);
  EXPECT_EQ(contentsOf(whole), text);

  // The written file reads back with the same triangles.
  SoInput in;
  ASSERT_TRUE(in.openFile(whole.c_str()));
  SoSeparator * back = SoDB::readAll(&in);
  ASSERT_NE(back, nullptr);
  back->ref();
  // Counts the triangles with the toolkit's own action, so the check does not depend on the
  // envelope's index layout.
  SoGetPrimitiveCountAction count;
  count.apply(back);
  EXPECT_EQ(count.getTriangleCount(), 2);
  back->unref();

  // With a subdivision the name serves as a prefix: each box is written to the prefix, an
  // underscore, its number and ".wrl". Nothing is written under the bare name.
  const std::string split = dir.file("split");
  EXPECT_EQ(envelope.exportGeometry(split.c_str(), 1, FALSE), 1);
  for (int box = 0; box < 8; ++box) {
    const std::string name = split + "_" + std::to_string(box) + ".wrl";
    EXPECT_TRUE(std::filesystem::exists(name)) << name;
    EXPECT_EQ(contentsOf(name).rfind("#VRML V1.0 ascii", 0), 0u);
  }
  EXPECT_FALSE(std::filesystem::exists(split));
  scene->unref();
}

TEST_F(Envelope, BadSubdivisionsAndPathsWriteNothing)
{
  SoSeparator * scene = triangles({{0, 0, 0}, {1, 0, 0}, {1, 1, 1}});
  envelope.importScene(scene);
  for (int subdivision : {-1, 11}) {
    EXPECT_EQ(envelope.exportGeometry(dir.file("bad").c_str(), subdivision, TRUE), -1);
    EXPECT_EQ(envelope.getConvertedScene(subdivision, TRUE), nullptr);
  }
  // Checked before the next export, so that it covers the refused subdivisions alone.
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
  // The directory "missing" is not created, so the file cannot be opened and the export reports
  // -1.
  EXPECT_EQ(envelope.exportGeometry((dir.file("missing") + "/x.wrl").c_str(), 0, TRUE), -1);
  scene->unref();
}

// VRML 1.0 textures are Inventor texture nodes naming the file.
TEST_F(Envelope, TexturesKeyTheMeshesAndAreWrittenPerFormat)
{
  SoSeparator * scene = triangles({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
  SoTexture2 * texture = new SoTexture2;
  // No image of this name is created; the name itself has to reach the output.
  texture->filename = "rock.png";
  // Goes in at index 0 because a property node affects the siblings after it, and the face set is
  // the last child.
  scene->insertChild(texture, 0);
  envelope.importScene(scene);
  const std::string v1 = dir.file("textured1.wrl");
  ASSERT_EQ(envelope.exportGeometry(v1.c_str(), 0, FALSE), 1);
  const std::string text1 = contentsOf(v1);
  EXPECT_NE(text1.find("Texture2"), std::string::npos) << text1;
  EXPECT_NE(text1.find("rock.png"), std::string::npos) << text1;
  EXPECT_EQ(text1.find("ImageTexture"), std::string::npos) << text1;
  const std::string v2 = dir.file("textured2.wrl");
  ASSERT_EQ(envelope.exportGeometry(v2.c_str(), 0, TRUE), 1);
  const std::string text2 = contentsOf(v2);
  EXPECT_NE(text2.find("ImageTexture"), std::string::npos) << text2;
  EXPECT_NE(text2.find("rock.png"), std::string::npos) << text2;
  scene->unref();
}

// Empty material lists give the default colour; per-face colours make
// the mesh keep a colour per vertex.
TEST_F(Envelope, ColoursFromEmptyAndPerFaceMaterials)
{
  SoSeparator * scene = triangles({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 0, 0}, {3, 1, 0}});
  SoMaterial * empty = new SoMaterial;
  // Emptied lists leave no first colour or transparency to read, so the import has to fall back to
  // defaults.
  empty->diffuseColor.setNum(0);
  empty->transparency.setNum(0);
  scene->insertChild(empty, 0);
  envelope.importScene(scene);
  SoNode * plain = converted(0, FALSE);
  EXPECT_EQ(countIndexed<SoIndexedFaceSet>(plain, 3), 2);
  SoSearchAction search;
  search.setType(SoMaterialBinding::getClassTypeId());
  search.setSearchingAll(TRUE);
  search.apply(plain);
  // With a single colour for the whole mesh no binding node is written, and the search finds no
  // path.
  EXPECT_EQ(search.getPath(), nullptr);
  plain->unref();

  // The fixture's envelope already holds these triangles with the default colour, so the coloured
  // import needs its own.
  LxEnvelope coloured;
  SoMaterial * two = new SoMaterial;
  const SbColor colours[2] = {{1, 0, 0}, {0, 0, 1}};
  two->diffuseColor.setValues(0, 2, colours);
  SoMaterialBinding * perFace = new SoMaterialBinding;
  perFace->value = SoMaterialBinding::PER_FACE;
  // The scene held the sole reference to the empty material, so that pointer must not be used
  // after this call.
  scene->replaceChild(empty, two);
  scene->insertChild(perFace, 1);
  coloured.importScene(scene);
  SoNode * result = coloured.getConvertedScene(0, FALSE);
  result->ref();
  search.apply(result);
  ASSERT_NE(search.getPath(), nullptr);
  SoSearchAction faces;
  faces.setType(SoIndexedFaceSet::getClassTypeId());
  faces.setSearchingAll(TRUE);
  faces.apply(result);
  const SoIndexedFaceSet * set = static_cast<SoIndexedFaceSet *>(((SoFullPath *) faces.getPath())->getTail());
  // The material indices run parallel to the coordinate indices, including the -1 that closes each
  // face, so both lists have the same length.
  EXPECT_EQ(set->materialIndex.getNum(), set->coordIndex.getNum());
  result->unref();
  scene->unref();
}

TEST_F(Envelope, ImportClearsLODRangesAndReadsFiles)
{
  SoSeparator * scene = new SoSeparator;
  scene->ref();
  SoLOD * lod = new SoLOD;
  lod->range.setValue(10.0f);
  lod->addChild(new SoCube);
  scene->addChild(lod);
  envelope.importScene(scene);
  // Read through the test's own pointer: the import edits the scene it is given, not a copy.
  EXPECT_EQ(lod->range.getNum(), 0);
  scene->unref();

  EXPECT_EQ(envelope.importFile(dir.file("none.iv").c_str()), 0);
  // The temporary stream is closed at the end of this statement, so the text is on disk before the
  // import opens the file.
  std::ofstream(dir.file("cube.iv")) << "#Inventor V2.1 ascii\nCube { }\n";
  EXPECT_EQ(envelope.importFile(dir.file("cube.iv").c_str()), 1);
}

TEST_F(Envelope, StrippingRemovesEachFoundNodeFromItsGroup)
{
  // Coordinate nodes stand on both sides of the cube. Removing the first moves the others down,
  // the second from index 2 to 1, so indices noted before a removal would point to the wrong
  // child.
  SoGroup * group = new SoGroup;
  group->ref();
  group->addChild(new SoCoordinate3);
  SoCube * cube = new SoCube;
  group->addChild(cube);
  group->addChild(new SoCoordinate3);
  group->addChild(new SoNormal);
  envelope.reorganizeScene(group, TRUE);
  ASSERT_EQ(group->getNumChildren(), 1);
  EXPECT_FALSE(group->getChild(0)->isOfType(SoCoordinate3::getClassTypeId()));
  EXPECT_FALSE(group->getChild(0)->isOfType(SoNormal::getClassTypeId()));
  group->unref();
}

} // namespace
