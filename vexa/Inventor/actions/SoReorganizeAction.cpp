#include <Inventor/actions/SoReorganizeAction.h>

#include <Inventor/SbColor.h>
#include <Inventor/SbVec2f.h>
#include <Inventor/SbVec3f.h>
#include <Inventor/SoPath.h>
#include <Inventor/SoPrimitiveVertex.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoSearchAction.h>
#include <Inventor/elements/SoNormalElement.h>
#include <Inventor/nodes/SoGroup.h>
#include <Inventor/nodes/SoIndexedFaceSet.h>
#include <Inventor/nodes/SoIndexedLineSet.h>
#include <Inventor/nodes/SoVertexProperty.h>
#include <Inventor/nodes/SoVertexShape.h>

#include <cstring>
#include <map>
#include <vector>

SO_ACTION_SOURCE(SoReorganizeAction)

class SoReorganizeActionP {
public:
  SoSimplifier * simplifier = nullptr;
  SbBool normals = TRUE;
  SbBool strips = TRUE;
};

namespace {

// One vertex of a rebuilt shape: what its vertex property keeps of it.
struct VertexKey {
  float values[8];  // point, normal, texture coordinates
  uint32_t color;

  // Byte order: total and deterministic, NaNs and signed zeros included.
  bool operator<(const VertexKey & other) const { return std::memcmp(this, &other, sizeof(VertexKey)) < 0; }
};

// The primitives of one shape as its replacement holds them: the vertex
// lists, and coordIndex with -1 after each triangle or segment.
class ShapeRecord {
public:
  SoNode * shape = nullptr;
  std::vector<SbVec3f> points;
  std::vector<SbVec3f> normals;
  std::vector<SbVec2f> textureCoords;
  std::vector<uint32_t> colors;
  std::vector<int32_t> triangleIndex;
  std::vector<int32_t> lineIndex;
  // Lines are lit only where the state gave them normals.
  SbBool lineNormalsGiven = FALSE;

  void addPrimitive(SoCallbackAction * action, std::vector<int32_t> & index,
                    std::initializer_list<const SoPrimitiveVertex *> vertices)
  {
    for (const SoPrimitiveVertex * v : vertices) index.push_back(indexOf(action, v));
    index.push_back(-1);
  }

  // TRUE when the vertices do not all have one colour.
  SbBool hasVaryingColors() const
  {
    for (const uint32_t color : colors)
      if (color != colors.front()) return TRUE;
    return FALSE;
  }

private:
  int32_t indexOf(SoCallbackAction * action, const SoPrimitiveVertex * v)
  {
    VertexKey key;
    std::memset(&key, 0, sizeof(key));
    const SbVec3f & point = v->getPoint();
    const SbVec3f & normal = v->getNormal();
    const SbVec2f texture = textureCoordsOf(v);
    const float values[8] = {point[0], point[1], point[2], normal[0], normal[1], normal[2], texture[0], texture[1]};
    std::memcpy(key.values, values, sizeof(values));
    key.color = colorOf(action, v->getMaterialIndex());

    const auto found = known.find(key);
    if (found != known.end()) return found->second;
    const int32_t index = static_cast<int32_t>(points.size());
    points.push_back(point);
    normals.push_back(normal);
    textureCoords.push_back(texture);
    colors.push_back(key.color);
    known.emplace(key, index);
    return index;
  }

  static SbVec2f textureCoordsOf(const SoPrimitiveVertex * v)
  {
    const SbVec4f & coords = v->getTextureCoords();
    const float q = coords[3] != 0.0f ? coords[3] : 1.0f;
    return SbVec2f(coords[0] / q, coords[1] / q);
  }

  static uint32_t colorOf(SoCallbackAction * action, const int materialIndex)
  {
    SbColor ambient, diffuse, specular, emission;
    float shininess = 0.0f, transparency = 0.0f;
    action->getMaterial(ambient, diffuse, specular, emission, shininess, transparency, materialIndex);
    return diffuse.getPackedValue(transparency);
  }

  std::map<VertexKey, int32_t> known;
};

void
recordTriangle(void * data, SoCallbackAction * action, const SoPrimitiveVertex * v1, const SoPrimitiveVertex * v2,
               const SoPrimitiveVertex * v3)
{
  ShapeRecord * record = static_cast<ShapeRecord *>(data);
  if (action->getCurPathTail() != record->shape) return;
  record->addPrimitive(action, record->triangleIndex, {v1, v2, v3});
}

void
recordLineSegment(void * data, SoCallbackAction * action, const SoPrimitiveVertex * v1, const SoPrimitiveVertex * v2)
{
  ShapeRecord * record = static_cast<ShapeRecord *>(data);
  if (action->getCurPathTail() != record->shape) return;
  const SoNormalElement * normals = SoNormalElement::getInstance(action->getState());
  if (normals && normals->getNum() > 0) record->lineNormalsGiven = TRUE;
  record->addPrimitive(action, record->lineIndex, {v1, v2});
}

// The primitives of the shape at the tail of path, in the state the path
// gives it.
void
recordShape(SoPath * path, ShapeRecord & record)
{
  record.shape = path->getTail();
  SoCallbackAction callbacks;
  callbacks.addTriangleCallback(record.shape->getTypeId(), &recordTriangle, &record);
  callbacks.addLineSegmentCallback(record.shape->getTypeId(), &recordLineSegment, &record);
  callbacks.apply(path);
}

// The node that takes the recorded shape's place: an SoIndexedFaceSet of
// the triangles, else an SoIndexedLineSet of the segments, whose vertex
// property holds the vertices with their normals (for lines only when they
// were given some) and texture coordinates, and their colours per vertex
// when they vary (one colour overall otherwise). NULL for shapes of points
// only, which stay.
SoNode *
makeReplacement(const ShapeRecord & record)
{
  const SbBool triangles = !record.triangleIndex.empty();
  if (!triangles && record.lineIndex.empty()) return nullptr;

  SoVertexProperty * property = new SoVertexProperty;
  const int count = static_cast<int>(record.points.size());
  property->vertex.setValues(0, count, record.points.data());
  if (triangles || record.lineNormalsGiven) {
    property->normal.setValues(0, count, record.normals.data());
    property->normalBinding = SoVertexProperty::PER_VERTEX_INDEXED;
  }
  property->texCoord.setValues(0, count, record.textureCoords.data());
  if (record.hasVaryingColors()) {
    property->orderedRGBA.setValues(0, count, record.colors.data());
    property->materialBinding = SoVertexProperty::PER_VERTEX_INDEXED;
  } else {
    property->orderedRGBA.setValue(record.colors.front());
    property->materialBinding = SoVertexProperty::OVERALL;
  }

  SoIndexedShape * shape = triangles ? static_cast<SoIndexedShape *>(new SoIndexedFaceSet)
                                     : static_cast<SoIndexedShape *>(new SoIndexedLineSet);
  const std::vector<int32_t> & index = triangles ? record.triangleIndex : record.lineIndex;
  shape->coordIndex.setValues(0, static_cast<int>(index.size()), index.data());
  shape->vertexProperty = property;
  return shape;
}

void
replaceShape(SoPath * path)
{
  if (path->getLength() < 2) return;
  SoNode * parent = path->getNodeFromTail(1);
  if (!parent->isOfType(SoGroup::getClassTypeId())) return;

  ShapeRecord record;
  recordShape(path, record);
  SoNode * replacement = makeReplacement(record);
  if (!replacement) return;
  static_cast<SoGroup *>(parent)->replaceChild(path->getIndexFromTail(0), replacement);
}

} // namespace

void
SoReorganizeAction::initClass()
{
  SO_ACTION_INTERNAL_INIT_CLASS(SoReorganizeAction, SoSimplifyAction);
}

SoReorganizeAction::SoReorganizeAction(SoSimplifier * simplifier) : pimpl(new SoReorganizeActionP)
{
  SO_ACTION_CONSTRUCTOR(SoReorganizeAction);
  pimpl->simplifier = simplifier;
}

SoReorganizeAction::~SoReorganizeAction()
{
  delete pimpl;
}

void
SoReorganizeAction::generateNormals(const SbBool onOff)
{
  pimpl->normals = onOff;
}

SbBool
SoReorganizeAction::areNormalGenerated() const
{
  return pimpl->normals;
}

void
SoReorganizeAction::generateTriangleStrips(const SbBool onOff)
{
  pimpl->strips = onOff;
}

SbBool
SoReorganizeAction::areTriangleStripGenerated() const
{
  return pimpl->strips;
}

void
SoReorganizeAction::setSimplifier(SoSimplifier * simplifier)
{
  pimpl->simplifier = simplifier;
}

SoSimplifier *
SoReorganizeAction::getSimplifier() const
{
  return pimpl->simplifier;
}

void
SoReorganizeAction::beginTraversal(SoNode * node)
{
  SoSearchAction search;
  search.setType(SoVertexShape::getClassTypeId());
  search.setInterest(SoSearchAction::ALL);
  switch (getWhatAppliedTo()) {
  case PATH:
    search.apply(getPathAppliedTo());
    break;
  case PATH_LIST:
    search.apply(*getPathListAppliedTo());
    break;
  default:
    search.apply(node);
    break;
  }
  // The found paths hold the shapes while they are replaced.
  SoPathList found(search.getPaths());
  for (int i = 0; i < found.getLength(); ++i) replaceShape(found[i]);
}
