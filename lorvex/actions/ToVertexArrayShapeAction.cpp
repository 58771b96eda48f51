#include <lorvex/actions/ToVertexArrayShapeAction.h>

#include <Inventor/SbHash.h>
#include <Inventor/SbVec2f.h>
#include <Inventor/SbVec2s.h>
#include <Inventor/SbVec3f.h>
#include <Inventor/SbViewportRegion.h>
#include <Inventor/SoPath.h>
#include <Inventor/SoPathList.h>
#include <Inventor/SoPrimitiveVertex.h>
#include <Inventor/VRMLnodes/SoVRMLShape.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoSearchAction.h>
#include <Inventor/elements/SoMultiTextureImageElement.h>
#include <Inventor/errors/SoDebugError.h>
#include <Inventor/misc/SoState.h>
#include <Inventor/nodes/SoCoordinate3.h>
#include <Inventor/nodes/SoGroup.h>
#include <Inventor/nodes/SoIndexedFaceSet.h>
#include <Inventor/nodes/SoNormal.h>
#include <Inventor/nodes/SoPackedColor.h>
#include <Inventor/nodes/SoTextureCoordinate2.h>
#include <Inventor/nodes/SoVertexProperty.h>
#include <Inventor/nodes/SoVertexShape.h>
#include <lorvex/misc/PackedMaterialColours.h>
#include <lorvex/nodes/VertexArrayShape.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

const unsigned int TABLE_BUCKETS = 256;

// A shared vertex: equal only when every float is bitwise equal.
struct VertexKey {
  float point[3];
  float normal[3];
  float texCoord[2];
  uint32_t color;

  uint32_t hash() const
  {
    unsigned char bytes[36];
    std::memcpy(bytes, this, sizeof(bytes));
    uint32_t h = 0;
    for (int w = 0; w < 9; ++w)
      h ^= uint32_t(bytes[4 * w]) | uint32_t(bytes[4 * w + 1]) << 8 | uint32_t(bytes[4 * w + 2]) << 16 |
           uint32_t(bytes[4 * w + 3]) << 24;
    return h;
  }
  bool operator==(const VertexKey & other) const { return std::memcmp(this, &other, sizeof(VertexKey)) == 0; }
};

static_assert(sizeof(VertexKey) == 36, "a vertex key is nine 32-bit words");

// The node k places above the end of the whole chain, hidden children
// included (0 is the tail).
SoNode *
fullNodeFromTail(const SoPath * path, int k)
{
  return path->getNode(path->getFullLength() - 1 - k);
}

} // namespace

class LxToVertexArrayShapeActionP {
public:
  LxToVertexArrayShapeActionP() : callbackAction(SbViewportRegion(640, 480))
  {
    callbackAction.addTriangleCallback(SoShape::getClassTypeId(), &LxToVertexArrayShapeActionP::triangleCB, this);
    callbackAction.addPreCallback(SoVertexShape::getClassTypeId(), &LxToVertexArrayShapeActionP::preShapeCB, this);
  }
  ~LxToVertexArrayShapeActionP() { delete table; }

  void reset();
  void convert(SoPath * path);
  static SoCallbackAction::Response preShapeCB(void * data, SoCallbackAction * action, const SoNode * node);
  static void triangleCB(void * data, SoCallbackAction * action, const SoPrimitiveVertex * v1,
                         const SoPrimitiveVertex * v2, const SoPrimitiveVertex * v3);
  void readMaterial(SoState * state);
  void addVertex(const SoPrimitiveVertex * vertex);
  SoNode * replaceWithIndexedFaceSet() const;
  SoNode * replaceWithVertexArrayShape() const;
  static bool canSplice(const SoPath * path);
  static void splice(SoPath * path, SoNode * replacement);

  SbHash<int, VertexKey> * table = new SbHash<int, VertexKey>(TABLE_BUCKETS);
  SoCallbackAction callbackAction;
  SoSearchAction searchAction;
  std::vector<SbVec3f> points;
  std::vector<SbVec2f> texCoords;
  std::vector<SbVec3f> normals;
  std::vector<uint32_t> colors;
  std::vector<int32_t> indices;

  // The material of the shape being converted.
  PackedMaterialColours material;
  uint32_t firstColor = 0;
  bool perVertexColor = false;
  bool hasTexture = false;
  // The shape at the tail of the path being converted, once the callback
  // traversal has reached it.
  const SoNode * reached = nullptr;
  bool materialRead = false;

  bool useIndexedFaceSet = true;
};

void
LxToVertexArrayShapeActionP::reset()
{
  points.clear();
  texCoords.clear();
  normals.clear();
  colors.clear();
  indices.clear();
  delete table;
  table = new SbHash<int, VertexKey>(TABLE_BUCKETS);
  reached = nullptr;
  materialRead = false;
}

SoCallbackAction::Response
LxToVertexArrayShapeActionP::preShapeCB(void * data, SoCallbackAction *, const SoNode * node)
{
  LxToVertexArrayShapeActionP * p = static_cast<LxToVertexArrayShapeActionP *>(data);
  p->reached = node;
  p->materialRead = false;
  return SoCallbackAction::CONTINUE;
}

// Read at the shape's first triangle rather than before the shape: a
// vertex shape sets the colours of its own vertex property only once its
// traversal has begun.
void
LxToVertexArrayShapeActionP::readMaterial(SoState * state)
{
  material.read(state);
  perVertexColor = false;
  firstColor = material.colour(0);
  SbVec2s size;
  int components = 0;
  hasTexture = SoMultiTextureImageElement::getImage(state, size, components) != nullptr;
  materialRead = true;
}

void
LxToVertexArrayShapeActionP::addVertex(const SoPrimitiveVertex * vertex)
{
  SbVec4f t = vertex->getTextureCoords();
  if (t[3] != 0.0f && t[3] != 1.0f) {
    t[0] /= t[3];
    t[1] /= t[3];
  }
  const uint32_t color = material.colour(vertex->getMaterialIndex());
  if (color != firstColor) perVertexColor = true;
  VertexKey key;
  const SbVec3f & point = vertex->getPoint();
  const SbVec3f & normal = vertex->getNormal();
  std::memcpy(key.point, point.getValue(), sizeof(key.point));
  std::memcpy(key.normal, normal.getValue(), sizeof(key.normal));
  key.texCoord[0] = t[0];
  key.texCoord[1] = t[1];
  key.color = color;
  int index;
  if (!table->get(key, index)) {
    index = static_cast<int>(points.size());
    points.push_back(point);
    normals.push_back(normal);
    texCoords.emplace_back(t[0], t[1]);
    colors.push_back(color);
    table->put(key, index);
  }
  indices.push_back(index);
}

void
LxToVertexArrayShapeActionP::triangleCB(void * data, SoCallbackAction * action, const SoPrimitiveVertex * v1,
                                        const SoPrimitiveVertex * v2, const SoPrimitiveVertex * v3)
{
  LxToVertexArrayShapeActionP * p = static_cast<LxToVertexArrayShapeActionP *>(data);
  if (!p->materialRead) p->readMaterial(action->getState());
  for (const SoPrimitiveVertex * vertex : {v1, v2, v3}) p->addVertex(vertex);
}

SoNode *
LxToVertexArrayShapeActionP::replaceWithIndexedFaceSet() const
{
  SoIndexedFaceSet * faceSet = new SoIndexedFaceSet;
  SoVertexProperty * property = new SoVertexProperty;
  faceSet->vertexProperty = property;
  property->normalBinding = SoVertexProperty::PER_VERTEX_INDEXED;
  const int num = static_cast<int>(points.size());
  property->vertex.setValues(0, num, points.data());
  property->normal.setValues(0, num, normals.data());
  if (hasTexture) property->texCoord.setValues(0, num, texCoords.data());
  property->materialBinding = SoVertexProperty::OVERALL;
  if (perVertexColor) {
    property->orderedRGBA.setValues(0, num, colors.data());
    property->materialBinding = SoVertexProperty::PER_VERTEX_INDEXED;
  } else {
    property->orderedRGBA.setValue(colors.front());
  }
  faceSet->materialIndex.setNum(0);
  faceSet->normalIndex.setNum(0);
  faceSet->textureCoordIndex.setNum(0);
  const int triangles = static_cast<int>(indices.size()) / 3;
  faceSet->coordIndex.setNum(4 * triangles);
  int32_t * coordIndex = faceSet->coordIndex.startEditing();
  for (int t = 0; t < triangles; ++t) {
    for (int k = 0; k < 3; ++k) coordIndex[4 * t + k] = indices[size_t(3 * t + k)];
    coordIndex[4 * t + 3] = -1;
  }
  faceSet->coordIndex.finishEditing();
  return faceSet;
}

SoNode *
LxToVertexArrayShapeActionP::replaceWithVertexArrayShape() const
{
  LxVertexArrayShape * shape = new LxVertexArrayShape;
  const int num = static_cast<int>(points.size());
  if (hasTexture) {
    SoTextureCoordinate2 * texture = new SoTextureCoordinate2;
    texture->point.setValues(0, num, texCoords.data());
    shape->vertexTexCoord = texture;
  }
  if (perVertexColor) {
    SoPackedColor * packedColors = new SoPackedColor;
    packedColors->orderedRGBA.setValues(0, num, colors.data());
    shape->vertexColor = packedColors;
  }
  SoCoordinate3 * coords = new SoCoordinate3;
  coords->point.setValues(0, num, points.data());
  shape->vertexCoord = coords;
  SoNormal * normalNode = new SoNormal;
  normalNode->vector.setValues(0, num, normals.data());
  shape->vertexNormal = normalNode;
  shape->vertexIndex.setNum(static_cast<int>(indices.size()) + 1);
  int32_t * values = shape->vertexIndex.startEditing();
  values[0] = -5;
  std::copy(indices.begin(), indices.end(), values + 1);
  shape->vertexIndex.finishEditing();
  return shape;
}

bool
LxToVertexArrayShapeActionP::canSplice(const SoPath * path)
{
  if (path->getFullLength() < 2) return false;
  const SoNode * parent = fullNodeFromTail(path, 1);
  return parent->isOfType(SoGroup::getClassTypeId()) || parent->isOfType(SoVRMLShape::getClassTypeId());
}

void
LxToVertexArrayShapeActionP::splice(SoPath * path, SoNode * replacement)
{
  SoNode * parent = fullNodeFromTail(path, 1);
  const int index = path->getIndex(path->getFullLength() - 1);
  path->pop();
  if (parent->isOfType(SoGroup::getClassTypeId()))
    static_cast<SoGroup *>(parent)->replaceChild(index, replacement);
  else
    static_cast<SoVRMLShape *>(parent)->geometry = replacement;
  path->push(index);
}

// Nothing is built for a shape that has no place to go, that the callback
// traversal did not reach, or that made no triangles: it stays as it is.
void
LxToVertexArrayShapeActionP::convert(SoPath * path)
{
  const SoNode * shape = path->getFullLength() ? fullNodeFromTail(path, 0) : nullptr;
  if (!shape || !shape->isOfType(SoVertexShape::getClassTypeId()) || !canSplice(path)) return;
  reset();
  callbackAction.apply(path);
  if (reached != shape || indices.empty()) return;
  SoNode * replacement = useIndexedFaceSet ? replaceWithIndexedFaceSet() : replaceWithVertexArrayShape();
  replacement->ref();
  splice(path, replacement);
  replacement->unref();
}

SO_ACTION_SOURCE(LxToVertexArrayShapeAction)

void
LxToVertexArrayShapeAction::initClass()
{
  SO_ACTION_INIT_CLASS(LxToVertexArrayShapeAction, SoAction);
}

LxToVertexArrayShapeAction::LxToVertexArrayShapeAction() : pimpl(new LxToVertexArrayShapeActionP)
{
  SO_ACTION_CONSTRUCTOR(LxToVertexArrayShapeAction);
}

LxToVertexArrayShapeAction::~LxToVertexArrayShapeAction()
{
  delete pimpl;
}

void
LxToVertexArrayShapeAction::useIndexedFaceSet(SbBool on)
{
  pimpl->useIndexedFaceSet = on != FALSE;
}

void
LxToVertexArrayShapeAction::apply(SoNode * root)
{
  SoSearchAction & search = pimpl->searchAction;
  search.setType(SoVertexShape::getClassTypeId(), TRUE);
  search.setSearchingAll(TRUE);
  search.setInterest(SoSearchAction::ALL);
  search.apply(root);
  SoPathList & paths = search.getPaths();
  for (int i = 0; i < paths.getLength(); ++i) apply(paths[i]);
  search.reset();
}

void
LxToVertexArrayShapeAction::apply(SoPath * path)
{
  pimpl->convert(path);
}

void
LxToVertexArrayShapeAction::apply(const SoPathList & paths, SbBool)
{
  for (int i = 0; i < paths.getLength(); ++i) apply(paths[i]);
}

void
LxToVertexArrayShapeAction::beginTraversal(SoNode *)
{
  SoDebugError::post("LxToVertexArrayShapeAction::beginTraversal", "should never get here");
}
