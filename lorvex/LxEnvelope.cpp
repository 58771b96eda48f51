/*
 * Turns the shapes of a scene graph into world-space triangle and line meshes, one per distinct
 * material, and gives them back as Inventor or VRML2 nodes or files. An import walks the scene
 * with a callback action: the callback before a shape resets the per-shape state and finds the
 * texture, then the primitive callbacks weld vertices into the mesh that their material key
 * selects. Meshes, textures and bounds add up over repeated imports. Export and conversion split
 * the bounds into a grid and build nodes for each box from those meshes, so they have nothing to
 * show before an import. Reorganizing edits a scene in place and uses none of this state.
 */
#include <lorvex/LxEnvelope.h>

#include <Inventor/SbBSPTree.h>
#include <Inventor/SbBox3f.h>
#include <Inventor/SbHash.h>
#include <Inventor/SbList.h>
#include <Inventor/SbMatrix.h>
#include <Inventor/SbVec4f.h>
#include <Inventor/SoDB.h>
#include <Inventor/SoFullPath.h>
#include <Inventor/SoInput.h>
#include <Inventor/SoOutput.h>
#include <Inventor/SoPrimitiveVertex.h>
#include <Inventor/VRMLnodes/SoVRMLAppearance.h>
#include <Inventor/VRMLnodes/SoVRMLColor.h>
#include <Inventor/VRMLnodes/SoVRMLCoordinate.h>
#include <Inventor/VRMLnodes/SoVRMLGroup.h>
#include <Inventor/VRMLnodes/SoVRMLImageTexture.h>
#include <Inventor/VRMLnodes/SoVRMLIndexedFaceSet.h>
#include <Inventor/VRMLnodes/SoVRMLIndexedLineSet.h>
#include <Inventor/VRMLnodes/SoVRMLMaterial.h>
#include <Inventor/VRMLnodes/SoVRMLNormal.h>
#include <Inventor/VRMLnodes/SoVRMLShape.h>
#include <Inventor/VRMLnodes/SoVRMLTextureCoordinate.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoReorganizeAction.h>
#include <Inventor/actions/SoSearchAction.h>
#include <Inventor/actions/SoWriteAction.h>
#include <Inventor/elements/SoLazyElement.h>
#include <Inventor/nodes/SoCoordinate3.h>
#include <Inventor/nodes/SoCoordinate4.h>
#include <Inventor/nodes/SoIndexedFaceSet.h>
#include <Inventor/nodes/SoIndexedLineSet.h>
#include <Inventor/nodes/SoLOD.h>
#include <Inventor/nodes/SoMaterial.h>
#include <Inventor/nodes/SoMaterialBinding.h>
#include <Inventor/nodes/SoNormal.h>
#include <Inventor/nodes/SoPackedColor.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoShapeHints.h>
#include <Inventor/nodes/SoTexture2.h>
#include <Inventor/nodes/SoTextureCoordinate2.h>
#include <lorvex/misc/PackedMaterialColours.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// The largest subdivision whose box count, 8^subdivision, an int holds.
const int MAX_SUBDIVISION = 10;

// Copies the bit pattern with memcpy, since reading a float through an integer pointer breaks the
// aliasing rules. For example, 1.0f gives 0x3f800000.
uint32_t
bitsOf(float value)
{
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof(bits));
  return bits;
}

// The material key of a mesh. A texture is the string of an SbName, so
// equal names are equal pointers.
struct EnvelopeMaterial {
  SbColor ambient{0.2f, 0.2f, 0.2f};
  SbColor diffuse{0.8f, 0.8f, 0.8f};
  SbColor specular{0.0f, 0.0f, 0.0f};
  SbColor emissive{0.0f, 0.0f, 0.0f};
  float shininess = 0.2f;
  float transparency = 0.0f;
  // Compared and hashed by address, so it must come from an SbName, or be NULL for no texture. A
  // pointer into an ordinary string would split one texture over several meshes.
  const char * texture = nullptr;
  int vertexOrdering = SoShapeHints::UNKNOWN_ORDERING;
  int shapeType = SoShapeHints::UNKNOWN_SHAPE_TYPE;

  bool operator==(const EnvelopeMaterial & o) const
  {
    // Exact comparison without a tolerance: materials that differ in the last bit of a component
    // get separate meshes.
    return ambient == o.ambient && diffuse == o.diffuse && specular == o.specular && emissive == o.emissive &&
           shininess == o.shininess && transparency == o.transparency && texture == o.texture &&
           vertexOrdering == o.vertexOrdering && shapeType == o.shapeType;
  }
  uint32_t hash() const
  {
    uint32_t h = 0;
    // XOR lets equal values cancel: a grey of 0.8, 0.8, 0.8 leaves the bits of one 0.8, and a
    // shininess equal to a grey ambient removes both. Different materials may thus share a hash,
    // and operator== has to tell them apart.
    for (const SbColor * c : {&ambient, &diffuse, &specular, &emissive})
      for (int i = 0; i < 3; ++i) h ^= bitsOf((*c)[i]);
    h ^= bitsOf(shininess) ^ bitsOf(transparency);
    // Both halves of the address are folded in; where pointers have 32 bits the upper half is
    // simply zero.
    const uint64_t pointer = uint64_t(reinterpret_cast<uintptr_t>(texture));
    h ^= uint32_t(pointer) ^ uint32_t(pointer >> 32);
    return h ^ uint32_t(vertexOrdering) ^ uint32_t(shapeType);
  }
};

// An axis-aligned cell of the box grid, with its place in the grid.
struct GridBox {
  SbVec3f min, size;
  int cell[3];
  int cellsPerAxis;

  SbVec3f max() const { return min + size; }
  // Every point lands in one box: the last box on an axis takes what lies
  // at or past its lower corner, and an axis of no extent is one cell.
  bool holds(const SbVec3f & p) const
  {
    for (int a = 0; a < 3; ++a) {
      // A flat axis gives cells of size zero that all start at the same place. Only cell 0 may
      // claim points there, or each triangle would be exported once per cell.
      if (size[a] == 0.0f) {
        if (cell[a] != 0) return false;
        continue;
      }
      // The lower bound counts as inside and the upper as outside, and the outermost cells are
      // open to the outside. With two cells of size 5 starting at 0, a point at 5 goes to cell 1,
      // one at -0.1 to cell 0 and one at 12 to cell 1.
      if (cell[a] > 0 && p[a] < min[a]) return false;
      // Written as a negated less-than so that a NaN coordinate fails here in all cells but the
      // last, which takes it.
      if (cell[a] < cellsPerAxis - 1 && !(p[a] < min[a] + size[a])) return false;
    }
    return true;
  }
};

// One mesh per distinct material: welded points, normals, texture
// coordinates and colours, three indices of each per triangle and two
// point indices per line segment.
struct EnvelopeMesh {
  explicit EnvelopeMesh(const EnvelopeMaterial & key) : material(key) {}

  int numTriangles() const { return coordIndices.getLength() / 3; }
  int numSegments() const { return lineIndices.getLength() / 2; }
  bool hasTexture() const { return material.texture != nullptr; }
  EnvelopeMesh * extract(const GridBox & box) const;

  EnvelopeMaterial material;
  bool perVertexColours = false;
  // The trees weld: addPoint returns the index of an equal point that is already stored, else that
  // of the new one. Triangles and line segments share the points tree.
  SbBSPTree points{64, 4};
  SbBSPTree normals{64, 4};
  SbBSPTree texCoords{64, 4};
  SbBSPTree colours{64, 4};
  // The corners of triangle t are entries 3t to 3t+2, and the normal, texture coordinate and
  // colour lists use the same positions. Whoever appends to one has to append to the others that
  // the mesh uses, or the corners no longer match.
  SbList<int> coordIndices;
  SbList<int> normalIndices;
  SbList<int> texCoordIndices;
  SbList<int> colourIndices;
  SbList<int> lineIndices;
};

// The triangles and segments whose first point lies in the box; NULL for a
// mesh without either.
EnvelopeMesh *
EnvelopeMesh::extract(const GridBox & box) const
{
  if (numTriangles() == 0 && numSegments() == 0) return nullptr;
  // The caller owns the part and deletes it. A mesh with geometry, but none in this box, yields an
  // empty part and not NULL.
  EnvelopeMesh * part = new EnvelopeMesh(material);
  part->perVertexColours = perVertexColours;
  for (int t = 0; t < numTriangles(); ++t) {
    // The first corner alone decides, so triangles are never cut and may reach out of their box.
    if (!box.holds(points.getPoint(coordIndices[3 * t]))) continue;
    for (int v = 3 * t; v < 3 * t + 3; ++v) {
      // Points are welded again into the part's own trees, which renumbers them: corners 40, 41
      // and 57 of the first triangle taken become 0, 1 and 2 if they are distinct. The part
      // therefore carries no points that it doesn't use.
      part->coordIndices.append(part->points.addPoint(points.getPoint(coordIndices[v])));
      part->normalIndices.append(part->normals.addPoint(normals.getPoint(normalIndices[v])));
      // Colours and texture coordinates are copied only where the builders will read them;
      // otherwise these lists stay empty in the part.
      if (perVertexColours) part->colourIndices.append(part->colours.addPoint(colours.getPoint(colourIndices[v])));
      if (hasTexture()) part->texCoordIndices.append(part->texCoords.addPoint(texCoords.getPoint(texCoordIndices[v])));
    }
  }
  for (int s = 0; s < numSegments(); ++s) {
    if (!box.holds(points.getPoint(lineIndices[2 * s]))) continue;
    for (int v = 2 * s; v < 2 * s + 2; ++v) part->lineIndices.append(part->points.addPoint(points.getPoint(lineIndices[v])));
  }
  return part;
}

// setValues can lengthen a field but never shortens it, so setNum follows to drop surplus values,
// such as the default point of a new node when the tree holds fewer.
template <class Field>
void
setPoints(Field & field, const SbBSPTree & tree)
{
  field.setValues(0, tree.numPoints(), tree.getPointsArrayPtr());
  field.setNum(tree.numPoints());
}

// The tree stores texture coordinates as 3D points; the third component is dropped here. Editing
// in place notifies once, at finishEditing, and not once per value.
void
setXY(SoMFVec2f & field, const SbBSPTree & tree)
{
  field.setNum(tree.numPoints());
  SbVec2f * values = field.startEditing();
  for (int i = 0; i < tree.numPoints(); ++i) values[i].setValue(tree.getPoint(i)[0], tree.getPoint(i)[1]);
  field.finishEditing();
}

// The tree stores red, green and blue as the x, y and z of a point, which lets colours be welded
// like positions.
void
setColours(SoMFColor & field, const SbBSPTree & tree)
{
  field.setNum(tree.numPoints());
  SbColor * values = field.startEditing();
  for (int i = 0; i < tree.numPoints(); ++i) values[i] = SbColor(tree.getPoint(i).getValue());
  field.finishEditing();
}

// Groups of `size` indices, each followed by -1.
void
setIndices(SoMFInt32 & field, const SbList<int> & indices, int size)
{
  // Integer division counts the groups, and each gets one extra slot. Six indices in groups of 3
  // make 6 / 3 * 4 = 8 values: a b c -1 d e f -1. The list length has to be a multiple of size.
  field.setNum(indices.getLength() / size * (size + 1));
  int32_t * values = field.startEditing();
  int out = 0;
  for (int i = 0; i < indices.getLength(); ++i) {
    values[out++] = indices[i];
    if (i % size == size - 1) values[out++] = -1;
  }
  field.finishEditing();
}

// Returns an unreferenced node for the caller to add or ref. Child order matters: a shape sees
// only the property nodes that come before it in the separator, so the face set and the line set
// are added after theirs.
SoSeparator *
buildVRML1Mesh(const EnvelopeMesh & mesh)
{
  SoSeparator * root = new SoSeparator;
  const EnvelopeMaterial & key = mesh.material;
  SoMaterial * material = new SoMaterial;
  material->ambientColor = key.ambient;
  material->diffuseColor = key.diffuse;
  material->specularColor = key.specular;
  material->emissiveColor = key.emissive;
  material->shininess = key.shininess;
  material->transparency = key.transparency;
  root->addChild(material);
  SoCoordinate3 * coords = new SoCoordinate3;
  setPoints(coords->point, mesh.points);
  root->addChild(coords);
  if (mesh.numTriangles() > 0) {
    SoShapeHints * hints = new SoShapeHints;
    hints->vertexOrdering = key.vertexOrdering;
    hints->shapeType = key.shapeType;
    hints->faceType = SoShapeHints::CONVEX;
    hints->creaseAngle = 0.5f;
    root->addChild(hints);
    SoIndexedFaceSet * faces = new SoIndexedFaceSet;
    // The single diffuse colour set above is replaced by the mesh's colour table, and
    // materialIndex picks an entry per corner. Without the binding the indices would have no
    // effect.
    if (mesh.perVertexColours) {
      SoMaterialBinding * binding = new SoMaterialBinding;
      binding->value = SoMaterialBinding::PER_VERTEX_INDEXED;
      root->addChild(binding);
      setColours(material->diffuseColor, mesh.colours);
      setIndices(faces->materialIndex, mesh.colourIndices, 3);
    }
    SoNormal * normals = new SoNormal;
    setPoints(normals->vector, mesh.normals);
    root->addChild(normals);
    if (mesh.hasTexture()) {
      SoTextureCoordinate2 * texCoords = new SoTextureCoordinate2;
      setXY(texCoords->point, mesh.texCoords);
      root->addChild(texCoords);
      setIndices(faces->textureCoordIndex, mesh.texCoordIndices, 3);
    }
    setIndices(faces->coordIndex, mesh.coordIndices, 3);
    setIndices(faces->normalIndex, mesh.normalIndices, 3);
    root->addChild(faces);
    std::fprintf(stderr, "mesh triangles: %d\n", mesh.numTriangles());
  }
  if (mesh.numSegments() > 0) {
    SoIndexedLineSet * lines = new SoIndexedLineSet;
    setIndices(lines->coordIndex, mesh.lineIndices, 2);
    root->addChild(lines);
    std::fprintf(stderr, "mesh lines: %d\n", mesh.numSegments());
  }
  return root;
}

// Builds up to two shapes, as a VRML2 shape holds one geometry; both use the same appearance and
// coordinate node. The group comes back unreferenced, and texture may be NULL.
SoVRMLGroup *
buildVRML2Mesh(const EnvelopeMesh & mesh, SoVRMLImageTexture * texture)
{
  SoVRMLGroup * group = new SoVRMLGroup;
  const EnvelopeMaterial & key = mesh.material;
  SoVRMLAppearance * appearance = new SoVRMLAppearance;
  SoVRMLMaterial * material = new SoVRMLMaterial;
  // The key's ambient colour is not carried over, since the VRML2 material has a single ambient
  // intensity instead of a colour.
  material->diffuseColor = key.diffuse;
  material->emissiveColor = key.emissive;
  material->specularColor = key.specular;
  material->shininess = key.shininess;
  material->transparency = key.transparency;
  appearance->material = material;
  if (texture) appearance->texture = texture;
  SoVRMLCoordinate * coords = new SoVRMLCoordinate;
  setPoints(coords->point, mesh.points);

  if (mesh.numTriangles() > 0) {
    SoVRMLIndexedFaceSet * faces = new SoVRMLIndexedFaceSet;
    faces->coord = coords;
    faces->creaseAngle = 0.5f;
    faces->convex = TRUE;
    // VRML2 has no unknown state: an unknown ordering is written as counterclockwise, and anything
    // not known to be solid as not solid, so its faces show from both sides.
    faces->ccw = key.vertexOrdering != SoShapeHints::CLOCKWISE;
    faces->solid = key.shapeType == SoShapeHints::SOLID;
    faces->colorPerVertex = mesh.perVertexColours;
    if (mesh.perVertexColours) {
      SoVRMLColor * colours = new SoVRMLColor;
      setColours(colours->color, mesh.colours);
      faces->color = colours;
      setIndices(faces->colorIndex, mesh.colourIndices, 3);
    }
    SoVRMLNormal * normals = new SoVRMLNormal;
    setPoints(normals->vector, mesh.normals);
    faces->normal = normals;
    faces->normalPerVertex = TRUE;
    if (mesh.hasTexture()) {
      SoVRMLTextureCoordinate * texCoords = new SoVRMLTextureCoordinate;
      setXY(texCoords->point, mesh.texCoords);
      faces->texCoord = texCoords;
      setIndices(faces->texCoordIndex, mesh.texCoordIndices, 3);
    }
    setIndices(faces->coordIndex, mesh.coordIndices, 3);
    setIndices(faces->normalIndex, mesh.normalIndices, 3);
    SoVRMLShape * shape = new SoVRMLShape;
    shape->appearance = appearance;
    shape->geometry = faces;
    group->addChild(shape);
    std::fprintf(stderr, "mesh triangles: %d\n", mesh.numTriangles());
  }
  if (mesh.numSegments() > 0) {
    SoVRMLIndexedLineSet * lines = new SoVRMLIndexedLineSet;
    lines->coord = coords;
    setIndices(lines->coordIndex, mesh.lineIndices, 2);
    SoVRMLShape * shape = new SoVRMLShape;
    shape->appearance = appearance;
    shape->geometry = lines;
    group->addChild(shape);
    std::fprintf(stderr, "mesh lines: %d\n", mesh.numSegments());
  }
  // Nodes no mesh took are freed.
  appearance->ref();
  // After ref and unref the count is back at what the shapes hold. It reaches zero, which deletes
  // the node, only when neither shape was built.
  appearance->unref();
  coords->ref();
  coords->unref();
  return group;
}

// n-dot-m * M^-T carries normals; a singular matrix carries them as directions.
SbVec3f
transformNormal(const SbMatrix & model, const SbVec3f & normal)
{
  SbVec3f result;
  // A matrix that flattens space has no inverse. Otherwise the inverse transpose keeps normals
  // perpendicular under uneven scaling: with a scale of (2, 1, 1) the normal (1, 1, 0) becomes
  // (0.5, 1, 0) before it is normalized, while the plain matrix would give (2, 1, 0).
  if (model.det3() == 0.0f)
    model.multDirMatrix(normal, result);
  else
    model.inverse().transpose().multDirMatrix(normal, result);
  result.normalize();
  return result;
}

} // namespace

// Holds what the imports gathered plus the state of the shape being walked. The callbacks are
// static because the action takes plain function pointers; they get the object back through their
// data argument.
class LxEnvelopeP {
public:
  ~LxEnvelopeP();

  void importScene(SoNode * root);
  int exportGeometry(const char * fileName, int subdivision, SbBool vrml2);
  SoNode * getConvertedScene(int subdivision, SbBool vrml2);

private:
  static SoCallbackAction::Response preShapeCB(void * data, SoCallbackAction * action, const SoNode * node);
  static void triangleCB(void * data, SoCallbackAction * action, const SoPrimitiveVertex * v1,
                         const SoPrimitiveVertex * v2, const SoPrimitiveVertex * v3);
  static void lineSegmentCB(void * data, SoCallbackAction * action, const SoPrimitiveVertex * v1,
                            const SoPrimitiveVertex * v2);

  void clearLODRanges(SoNode * root);
  void findTexture(SoCallbackAction * action);
  void addTexture(const char * texture);
  void updateMaterialCache(SoState * state);
  uint32_t packedColour(int materialIndex) const;
  EnvelopeMaterial keyOf(SoCallbackAction * action, bool triangles) const;
  EnvelopeMesh * meshOf(const EnvelopeMaterial & key);
  std::vector<GridBox> splitBounds(int subdivision) const;
  SoGroup * buildBox(const GridBox & box, int numBoxes, SbBool vrml2) const;

  // The union of the bounding boxes of the imported scenes; the export grid is laid over it.
  SbBox3f bounds;
  // Only an index into meshes, which owns the objects and keeps them in the order in which their
  // materials were first met. That order is also the order of output.
  SbHash<EnvelopeMesh *, EnvelopeMaterial> meshTable{256};
  std::vector<EnvelopeMesh *> meshes;
  // The distinct texture names, with NULL first for the untextured meshes. A mesh whose texture is
  // missing from this list would never be written.
  std::vector<const char *> textures;
  // This and currentTexture describe the shape whose primitives are arriving; preShapeCB sets them
  // anew for the next one.
  const SoVRMLIndexedFaceSet * currentFaceSet = nullptr;
  const char * currentTexture = nullptr;
  SoSearchAction * textureSearch = nullptr;

  // The colours of the current shape, read when its first primitive arrives, so that shapes
  // without primitives cost nothing. first is the colour of material index 0, against which the
  // vertices are compared.
  struct MaterialCache {
    bool stale = true;
    PackedMaterialColours colours;
    uint32_t first = 0;
  } cache;
};

LxEnvelopeP::~LxEnvelopeP()
{
  for (EnvelopeMesh * mesh : meshes) delete mesh;
  delete textureSearch;
}

void
LxEnvelopeP::importScene(SoNode * root)
{
  // The NULL entry has to go in before a texture is found, because buildBox writes in list order
  // and a texture node would also affect untextured meshes that came after it.
  if (textures.empty()) textures.push_back(nullptr);
  if (!textureSearch) textureSearch = new SoSearchAction;
  // The viewport size matters only to shapes whose extent depends on the screen.
  SoGetBoundingBoxAction bbox(SbViewportRegion(640, 480));
  bbox.apply(root);
  bounds.extendBy(bbox.getBoundingBox());
  // Has to come before the callback traversal. It changes the caller's scene, and the ranges are
  // not put back afterwards.
  clearLODRanges(root);
  std::fprintf(stderr, "About to extract all triangles...");
  SoCallbackAction action;
  action.addPreCallback(SoShape::getClassTypeId(), &LxEnvelopeP::preShapeCB, this);
  action.addTriangleCallback(SoShape::getClassTypeId(), &LxEnvelopeP::triangleCB, this);
  action.addLineSegmentCallback(SoShape::getClassTypeId(), &LxEnvelopeP::lineSegmentCB, this);
  action.apply(root);
  std::fprintf(stderr, "done\n");
}

void
LxEnvelopeP::clearLODRanges(SoNode * root)
{
  SoSearchAction search;
  search.setType(SoLOD::getClassTypeId());
  search.setInterest(SoSearchAction::ALL);
  // Also searches children that a normal traversal skips, such as those a switch has turned off.
  search.setSearchingAll(TRUE);
  search.apply(root);
  const SoPathList & paths = search.getPaths();
  std::fprintf(stderr, "found %d SoLOD nodes\n", paths.getLength());
  // Without ranges an SoLOD picks its first child at any distance, by convention the most detailed
  // one. A node reached by several paths is just cleared again.
  for (int i = 0; i < paths.getLength(); ++i)
    static_cast<SoLOD *>(static_cast<SoFullPath *>(paths[i])->getTail())->range.setNum(0);
}

SoCallbackAction::Response
LxEnvelopeP::preShapeCB(void * data, SoCallbackAction * action, const SoNode * node)
{
  LxEnvelopeP * p = static_cast<LxEnvelopeP *>(data);
  // Nodes between two shapes may have changed the material, so colours read for the last shape
  // can't be reused.
  p->cache.stale = true;
  p->currentFaceSet = node->isOfType(SoVRMLIndexedFaceSet::getClassTypeId())
                          ? static_cast<const SoVRMLIndexedFaceSet *>(node)
                          : nullptr;
  p->currentTexture = nullptr;
  p->findTexture(action);
  // CONTINUE lets the shape go on to generate its primitives; PRUNE would skip them.
  return SoCallbackAction::CONTINUE;
}

// The texture of the nearest VRML shape on the path, else of the last
// texture node that applies.
void
LxEnvelopeP::findTexture(SoCallbackAction * action)
{
  // A copy, because the action's current path changes as it traverses. The ref keeps the copy
  // alive through both searches.
  SoPath * path = action->getCurPath()->copy();
  path->ref();
  textureSearch->setInterest(SoSearchAction::LAST);
  textureSearch->setSearchingAll(FALSE);
  textureSearch->setType(SoVRMLShape::getClassTypeId());
  textureSearch->apply(path);
  SoPath * found = textureSearch->getPath();
  if (!found) {
    // reset also restores the search criteria to their defaults, which is why the interest is set
    // again.
    textureSearch->reset();
    textureSearch->setInterest(SoSearchAction::LAST);
    textureSearch->setType(SoTexture2::getClassTypeId());
    textureSearch->apply(path);
    found = textureSearch->getPath();
  }
  SbString name;
  if (found) {
    const SoNode * tail = static_cast<SoFullPath *>(found)->getTail();
    // A VRML shape on the path settles the matter: if it has no image texture, name stays empty
    // and the shape counts as untextured, with no fallback to an SoTexture2.
    if (tail->isOfType(SoVRMLShape::getClassTypeId())) {
      const SoNode * appearance = static_cast<const SoVRMLShape *>(tail)->appearance.getValue();
      const SoNode * texture =
          appearance && appearance->isOfType(SoVRMLAppearance::getClassTypeId())
              ? static_cast<const SoVRMLAppearance *>(appearance)->texture.getValue()
              : nullptr;
      if (texture && texture->isOfType(SoVRMLImageTexture::getClassTypeId())) {
        const SoMFString & url = static_cast<const SoVRMLImageTexture *>(texture)->url;
        if (url.getNum() > 0) name = url[0];
      }
    } else {
      name = static_cast<const SoTexture2 *>(tail)->filename.getValue();
    }
    if (name.getLength() > 0) {
      // SbName keeps one permanent copy of each string. The pointer thus outlives name and the
      // scene, and equal file names give the same pointer, as the key comparison and addTexture
      // need.
      currentTexture = SbName(name.getString()).getString();
      std::fprintf(stderr, "name: %s\n", currentTexture);
    }
  } else {
    std::fprintf(stderr, "no texture found\n");
  }
  path->unref();
  // Drops the found path, which would otherwise keep references to scene nodes after the import.
  textureSearch->reset();
  if (currentTexture) addTexture(currentTexture);
}

void
LxEnvelopeP::addTexture(const char * texture)
{
  for (const char * known : textures)
    if (known == texture) return;
  textures.push_back(texture);
}

void
LxEnvelopeP::updateMaterialCache(SoState * state)
{
  cache.colours.read(state);
  // packedColour reads the cached colours, so they have to be refreshed first.
  cache.first = packedColour(0);
  cache.stale = false;
}

uint32_t
LxEnvelopeP::packedColour(int index) const
{
  return cache.colours.colour(index);
}

// Line segments keep the unknown ordering and shape type, so they never
// share a mesh with triangles that know theirs.
EnvelopeMaterial
LxEnvelopeP::keyOf(SoCallbackAction * action, bool triangles) const
{
  EnvelopeMaterial key;
  // Only material index 0 goes into the key. Further materials of the same shape don't split the
  // mesh but end up as colours per vertex.
  action->getMaterial(key.ambient, key.diffuse, key.specular, key.emissive, key.shininess, key.transparency, 0);
  key.texture = currentTexture;
  if (!triangles) return key;
  key.vertexOrdering = action->getVertexOrdering();
  key.shapeType = action->getShapeType();
  // For a VRML2 face set the node's own ccw and solid fields replace the values from the traversal
  // state.
  if (currentFaceSet) {
    key.vertexOrdering = currentFaceSet->ccw.getValue() ? SoShapeHints::COUNTERCLOCKWISE : SoShapeHints::CLOCKWISE;
    key.shapeType = currentFaceSet->solid.getValue() ? SoShapeHints::SOLID : SoShapeHints::UNKNOWN_SHAPE_TYPE;
  }
  return key;
}

// Finds the mesh for the key or creates an empty one. The object is entered both in the vector,
// which owns it, and in the table; the destructor frees it only through the vector.
EnvelopeMesh *
LxEnvelopeP::meshOf(const EnvelopeMaterial & key)
{
  EnvelopeMesh * mesh = nullptr;
  if (meshTable.get(key, mesh)) return mesh;
  mesh = new EnvelopeMesh(key);
  meshes.push_back(mesh);
  meshTable.put(key, mesh);
  return mesh;
}

void
LxEnvelopeP::triangleCB(void * data, SoCallbackAction * action, const SoPrimitiveVertex * v1,
                        const SoPrimitiveVertex * v2, const SoPrimitiveVertex * v3)
{
  LxEnvelopeP * p = static_cast<LxEnvelopeP *>(data);
  if (p->cache.stale) p->updateMaterialCache(action->getState());
  EnvelopeMesh * mesh = p->meshOf(p->keyOf(action, true));
  const SbMatrix & model = action->getModelMatrix();
  const SbMatrix & texture = action->getTextureMatrix();
  for (const SoPrimitiveVertex * v : {v1, v2, v3}) {
    SbVec3f point;
    // Points are stored in world space, so shapes under different transforms can share one mesh.
    model.multVecMatrix(v->getPoint(), point);
    SbVec4f tc4;
    texture.multVecMatrix(v->getTextureCoords(), tc4);
    SbVec3f tc;
    // Divides by the fourth component: (2, 4, 0, 2) becomes (1, 2, 0).
    tc4.getReal(tc);
    mesh->coordIndices.append(mesh->points.addPoint(point));
    mesh->normalIndices.append(mesh->normals.addPoint(transformNormal(model, v->getNormal())));
    mesh->texCoordIndices.append(mesh->texCoords.addPoint(tc));
    const uint32_t packed = p->packedColour(v->getMaterialIndex());
    // One differing vertex switches the whole mesh to colours per vertex. That works even for
    // triangles added earlier, because their colours are recorded below whether or not the flag is
    // set.
    if (packed != p->cache.first) mesh->perVertexColours = true;
    SbColor colour;
    float ignored;
    // The alpha part is discarded, as the mesh takes its transparency from the key.
    colour.setPackedValue(packed, ignored);
    mesh->colourIndices.append(mesh->colours.addPoint(SbVec3f(colour.getValue())));
  }
}

// Segments record positions only; normals, texture coordinates and vertex colours are not kept for
// lines.
void
LxEnvelopeP::lineSegmentCB(void * data, SoCallbackAction * action, const SoPrimitiveVertex * v1,
                           const SoPrimitiveVertex * v2)
{
  LxEnvelopeP * p = static_cast<LxEnvelopeP *>(data);
  if (p->cache.stale) p->updateMaterialCache(action->getState());
  EnvelopeMesh * mesh = p->meshOf(p->keyOf(action, false));
  const SbMatrix & model = action->getModelMatrix();
  for (const SoPrimitiveVertex * v : {v1, v2}) {
    SbVec3f point;
    model.multVecMatrix(v->getPoint(), point);
    mesh->lineIndices.append(mesh->points.addPoint(point));
  }
}

// 2^subdivision boxes along each axis over the bounds, a little larger
// than them, numbered with x fastest and z slowest.
std::vector<GridBox>
LxEnvelopeP::splitBounds(int subdivision) const
{
  const int n = 1 << subdivision;
  const SbVec3f min = bounds.getMin();
  // The small enlargement keeps the upper bounds inside the grid. For bounds from 0 to 10 and
  // subdivision 1, n is 2 and d is 10 * 1.0001 / 2 = 5.0005, so the boxes start at 0 and 5.0005
  // and end at 10.001.
  const SbVec3f d = (bounds.getMax() - min) * 1.0001f * (1.0f / float(n));
  std::vector<GridBox> boxes;
  boxes.reserve(size_t(n) * size_t(n) * size_t(n));
  // Box (i, j, k) gets the number i + n*j + n*n*k, which becomes its file suffix or child index:
  // with n = 2, box (1, 0, 1) is number 5.
  for (int k = 0; k < n; ++k)
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i) {
        GridBox box;
        box.min = SbVec3f(min[0] + d[0] * float(i), min[1] + d[1] * float(j), min[2] + d[2] * float(k));
        box.size = d;
        box.cell[0] = i;
        box.cell[1] = j;
        box.cell[2] = k;
        box.cellsPerAxis = n;
        boxes.push_back(box);
      }
  return boxes;
}

// Untextured meshes first, then those of each texture after its node.
SoGroup *
LxEnvelopeP::buildBox(const GridBox & box, int numBoxes, SbBool vrml2) const
{
  SoGroup * root = vrml2 ? static_cast<SoGroup *>(new SoVRMLGroup) : new SoSeparator;
  for (const char * texture : textures) {
    SoVRMLImageTexture * image = nullptr;
    if (texture && vrml2) {
      image = new SoVRMLImageTexture;
      // Held during the loop, since several meshes may share the image and none may take it. The
      // unref below then frees it if it went unused.
      image->ref();
      image->url.setValue(texture);
    } else if (texture) {
      SoTexture2 * texture2 = new SoTexture2;
      // Stays in effect for the meshes added after it, until the next texture node replaces it.
      texture2->filename.setValue(texture);
      root->addChild(texture2);
    }
    for (const EnvelopeMesh * mesh : meshes) {
      if (mesh->material.texture != texture) continue;
      // A single box takes the meshes as they are, without a copy or a box test. Only extracted
      // parts are deleted below; deleting the original would break later exports.
      const EnvelopeMesh * part = numBoxes == 1 ? mesh : mesh->extract(box);
      if (!part) continue;
      root->addChild(vrml2 ? static_cast<SoNode *>(buildVRML2Mesh(*part, image)) : buildVRML1Mesh(*part));
      if (part != mesh) delete part;
    }
    if (image) image->unref();
  }
  return root;
}

int
LxEnvelopeP::exportGeometry(const char * fileName, int subdivision, SbBool vrml2)
{
  // Checked before the value is used as a shift count. At the limit of 10 there are 2^30 boxes,
  // which still fits the int conversions below.
  if (subdivision < 0 || subdivision > MAX_SUBDIVISION) return -1;
  std::fprintf(stderr, "About to write envelope(s)\n");
  const std::vector<GridBox> boxes = splitBounds(subdivision);
  for (size_t b = 0; b < boxes.size(); ++b) {
    const SbVec3f lo = boxes[b].min, hi = boxes[b].max();
    std::fprintf(stderr, "bbox: %g %g %g, %g %g %g\n", lo[0], lo[1], lo[2], hi[0], hi[1], hi[2]);
    SoGroup * root = buildBox(boxes[b], int(boxes.size()), vrml2);
    root->ref();
    SbString name(fileName);
    // Only a split export gets a suffix: "out" with subdivision 1 gives out_0.wrl to out_7.wrl,
    // while a single box is written to the given name unchanged.
    if (boxes.size() > 1) name += SbString().sprintf("_%d.wrl", int(b));
    SoOutput out;
    // The first file that can't be opened ends the export with -1; files of earlier boxes stay on
    // disk.
    if (!out.openFile(name.getString())) {
      std::fprintf(stderr, "Unable to open output file: %s\n", fileName);
      root->unref();
      return -1;
    }
    out.setHeaderString(vrml2 ? "#VRML V2.0 utf8" : "#VRML V1.0 ascii");
    SoWriteAction write(&out);
    write.apply(root);
    out.closeFile();
    root->unref();
  }
  return 1;
}

// Returns an unreferenced group with one child per box, in box order, or NULL for a subdivision
// out of range. The caller has to ref it.
SoNode *
LxEnvelopeP::getConvertedScene(int subdivision, SbBool vrml2)
{
  if (subdivision < 0 || subdivision > MAX_SUBDIVISION) return nullptr;
  const std::vector<GridBox> boxes = splitBounds(subdivision);
  SoGroup * result = vrml2 ? static_cast<SoGroup *>(new SoVRMLGroup) : new SoSeparator;
  for (const GridBox & box : boxes) {
    const SbVec3f lo = box.min, hi = box.max();
    std::fprintf(stderr, "bbox: %g %g %g, %g %g %g\n", lo[0], lo[1], lo[2], hi[0], hi[1], hi[2]);
    result->addChild(buildBox(box, int(boxes.size()), vrml2));
  }
  return result;
}

LxEnvelope::LxEnvelope() : pimpl(new LxEnvelopeP)
{
}

LxEnvelope::~LxEnvelope()
{
  delete pimpl;
}

int
LxEnvelope::importFile(const char * fileName)
{
  SoInput in;
  if (!in.openFile(fileName, FALSE)) return 0;
  SoSeparator * scene = SoDB::readAll(&in);
  if (!scene) return 0;
  // readAll returns the scene unreferenced. It can be released after the import, because the
  // meshes hold copies of the geometry and the texture names are permanent.
  scene->ref();
  importScene(scene);
  scene->unref();
  return 1;
}

void
LxEnvelope::importScene(SoNode * root)
{
  if (root) pimpl->importScene(root);
}

int
LxEnvelope::exportGeometry(const char * fileName, int subdivision, SbBool vrml2)
{
  return pimpl->exportGeometry(fileName, subdivision, vrml2);
}

SoNode *
LxEnvelope::getConvertedScene(int subdivision, SbBool vrml2)
{
  return pimpl->getConvertedScene(subdivision, vrml2);
}

namespace {

// Removes every node of a type from the groups that hold it, by pointer:
// paths to shared nodes or to nodes found twice remove each once.
// Every path to a node of the type, kit parts included.
const SoPathList &
findAll(SoSearchAction & search, SoNode * root, SoType type)
{
  // The returned list belongs to the search action and lasts only until its next apply, reset or
  // destruction, so callers keep the action alive while they read it.
  search.setType(type);
  search.setInterest(SoSearchAction::ALL);
  search.setSearchingAll(TRUE);
  search.apply(root);
  return search.getPaths();
}

void
stripNodes(SoNode * root, SoType type)
{
  SoSearchAction search;
  const SoPathList & paths = findAll(search, root, type);
  // The pairs are gathered before anything is removed, because removing children would alter the
  // paths still being read.
  std::vector<std::pair<SoGroup *, SoNode *>> found;
  for (int i = 0; i < paths.getLength(); ++i) {
    const SoFullPath * path = static_cast<const SoFullPath *>(paths[i]);
    // A path of length 1 is the root itself, which has no parent to remove it from.
    if (path->getFullLength() < 2) continue;
    SoNode * parent = path->getNodeFromTail(1);
    if (!parent->isOfType(SoGroup::getClassTypeId())) continue;
    // Both are held until their turn, since an earlier removal may drop the last other reference
    // to either of them.
    parent->ref();
    path->getTail()->ref();
    found.emplace_back(static_cast<SoGroup *>(parent), path->getTail());
  }
  for (auto & [parent, node] : found) {
    // Looked up afresh, as earlier removals shift the indices. When a shared parent was reached by
    // two paths, the second lookup gives -1 and is skipped.
    const int index = parent->findChild(node);
    if (index >= 0) parent->removeChild(index);
    node->unref();
    parent->unref();
  }
}

// A node reached by several paths appears several times. The pointers are not referenced, so the
// caller must not remove nodes while using the list.
std::vector<SoNode *>
allOfType(SoNode * root, SoType type)
{
  SoSearchAction search;
  const SoPathList & paths = findAll(search, root, type);
  std::vector<SoNode *> nodes;
  for (int i = 0; i < paths.getLength(); ++i) nodes.push_back(static_cast<SoFullPath *>(paths[i])->getTail());
  return nodes;
}

} // namespace

// With strip set, the listed property nodes go from whatever group holds them. It therefore suits
// scenes whose reorganized shapes no longer read coordinates or normals from nodes before them.
void
LxEnvelope::reorganizeScene(SoNode * root, SbBool strip)
{
  if (!root) return;
  std::fprintf(stderr, "Reorganizing\n");
  SoReorganizeAction reorganize;
  reorganize.apply(root);
  std::fprintf(stderr, "done\n");
  if (!strip) return;
  std::fprintf(stderr, "stripping old nodes from scene graph\n");
  for (SoType type : {SoCoordinate3::getClassTypeId(), SoCoordinate4::getClassTypeId(), SoNormal::getClassTypeId(),
                      SoTextureCoordinate2::getClassTypeId()})
    stripNodes(root, type);
  for (SoNode * node : allOfType(root, SoMaterial::getClassTypeId())) {
    SoMaterial * material = static_cast<SoMaterial *>(node);
    // Keeps the first value only and leaves fields with one or no value alone, so handling the
    // same node twice does no harm.
    if (material->diffuseColor.getNum() > 1) material->diffuseColor.setNum(1);
    if (material->transparency.getNum() > 1) material->transparency.setNum(1);
  }
  for (SoNode * node : allOfType(root, SoPackedColor::getClassTypeId())) {
    SoPackedColor * colour = static_cast<SoPackedColor *>(node);
    if (colour->orderedRGBA.getNum() > 1) colour->orderedRGBA.setNum(1);
  }
}
