/*
 * Supplies vertex shapes with their normals and turns a finished SoVertexRuns layout into
 * primitives, GL calls, counts or picks. The bounding box, callback, pick and count actions first
 * apply vertexProperty inside a state push, so that what they read includes its values.
 * getVertexData then prefers normals from the state and otherwise generates them, keeping the
 * result in normalCache for as long as normalKey matches. generateRuns, renderRuns and countRuns
 * walk the same runs and treat each kind, face, polyline or points, in its own way.
 */
#include <Inventor/nodes/SoVertexShape.h>

#include <Inventor/SoPrimitiveVertex.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoRayPickAction.h>
#include <Inventor/details/SoFaceDetail.h>
#include <Inventor/details/SoLineDetail.h>
#include <Inventor/details/SoPointDetail.h>
#include <Inventor/elements/SoCoordinateElement.h>
#include <Inventor/elements/SoCreaseAngleElement.h>
#include <Inventor/elements/SoLazyElement.h>
#include <Inventor/elements/SoMultiTextureEnabledElement.h>
#include <Inventor/elements/SoNormalElement.h>
#include <Inventor/elements/SoShapeHintsElement.h>
#include <Inventor/misc/SoMaterialBundle.h>
#include <Inventor/misc/SoNormalBundle.h>
#include <Inventor/misc/SoNormalCache.h>
#include <Inventor/misc/SoState.h>
#include <Inventor/misc/SoVertexRuns.h>

#include <GL/gl.h>

#include <algorithm>

SO_NODE_ABSTRACT_SOURCE(SoVertexShape)

// What the generated normals were made from.
struct SoVertexShape::NormalKey {
  // Cleared by notify and set once generation was tried, whether or not it produced normals.
  SbBool valid = FALSE;
  // Zero here and in numCoords also stands for a state without a coordinate element.
  uint32_t coordNodeId = 0;
  int32_t numCoords = 0;
  float creaseAngle = 0.0f;
  SbBool clockwise = FALSE;
};

void
SoVertexShape::initClass()
{
  SO_NODE_INTERNAL_INIT_ABSTRACT_CLASS(SoVertexShape, SoShape, "Shape");
}

// Both objects are made before the body runs, because notify uses normalKey without a null check.
SoVertexShape::SoVertexShape() : normalCache(new SoNormalCache), normalKey(new NormalKey)
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoVertexShape);
  SO_NODE_ADD_FIELD(vertexProperty, (nullptr));
}

SoVertexShape::~SoVertexShape()
{
  delete normalKey;
  delete normalCache;
}

void
SoVertexShape::notify(SoNotList * list)
{
  // Only the key is invalidated; the old normals stay in the cache until getVertexData next needs
  // generated ones. Changes in coordinates outside this node are caught by the node id in the key
  // instead.
  normalKey->valid = FALSE;
  inherited::notify(list);
}

SbBool
SoVertexShape::generateDefaultNormals(SoState *, SoNormalBundle *)
{
  return FALSE;
}

SbBool
SoVertexShape::generateDefaultNormals(SoState * state, SoNormalCache * cache)
{
  // Adapts shapes that override only the bundle version; on FALSE the cache is left as it was.
  SoNormalBundle bundle(state);
  if (!generateDefaultNormals(state, &bundle)) return FALSE;
  cache->set(bundle.getNumGeneratedNormals(), bundle.getGeneratedNormals());
  return TRUE;
}

// -- vertexProperty --------------------------------------------------------

SoVertexShape::VertexPropertyScope::VertexPropertyScope(SoVertexShape * shape, SoAction * action)
{
  SoNode * property = shape->vertexProperty.getValue();
  // Without a property or a state, pushed stays null and the destructor pops nothing.
  if (!property || !action->getState()) return;
  pushed = action->getState();
  // The push must come before doAction, or the property's values would outlast this shape.
  pushed->push();
  property->doAction(action);
}

SoVertexShape::VertexPropertyScope::~VertexPropertyScope()
{
  if (pushed) pushed->pop();
}

void
SoVertexShape::getBoundingBox(SoGetBoundingBoxAction * action)
{
  // The scope needs a name: an unnamed temporary would pop the state before the inherited call
  // runs.
  const VertexPropertyScope scope(this, action);
  inherited::getBoundingBox(action);
}

void
SoVertexShape::callback(SoCallbackAction * action)
{
  const VertexPropertyScope scope(this, action);
  inherited::callback(action);
}

void
SoVertexShape::rayPick(SoRayPickAction * action)
{
  const VertexPropertyScope scope(this, action);
  inherited::rayPick(action);
}

void
SoVertexShape::getPrimitiveCount(SoGetPrimitiveCountAction * action)
{
  const VertexPropertyScope scope(this, action);
  inherited::getPrimitiveCount(action);
}

// -- vertex data -----------------------------------------------------------

SbBool
SoVertexShape::getVertexData(SoState * state, const SoCoordinateElement *& coords, const SbVec3f *& normals,
                             const SbBool needNormals)
{
  int32_t numNormals = 0;
  return getVertexData(state, coords, normals, numNormals, needNormals);
}

SbBool
SoVertexShape::getVertexData(SoState * state, const SoCoordinateElement *& coords, const SbVec3f *& normals,
                             int32_t & numNormals, const SbBool needNormals)
{
  coords = SoCoordinateElement::getInstance(state);
  const SoNormalElement * given = SoNormalElement::getInstance(state);
  normals = nullptr;
  numNormals = 0;
  // An element holding no normals counts as none. FALSE here means that the normals are not
  // generated ones, not that they are lacking.
  if (given && given->getNum() > 0) {
    normals = given->getArrayPtr();
    numNormals = given->getNum();
    return FALSE;
  }
  if (!needNormals) return FALSE;
  if (!normalsMatch(state)) {
    normalCache->set(0, nullptr);
    // The cache is emptied again on failure, so that anything a generator stored before giving up
    // is not used.
    if (!generateDefaultNormals(state, normalCache)) normalCache->set(0, nullptr);
    // Set after a failure too, so a shape that makes no normals is not asked again until the key
    // stops matching.
    normalKey->valid = TRUE;
    normalKey->coordNodeId = coords ? coords->getNodeId() : 0;
    normalKey->numCoords = coords ? coords->getNum() : 0;
    normalKey->creaseAngle = SoCreaseAngleElement::get(state);
    normalKey->clockwise = isClockwise(state);
  }
  // The pointer belongs to the cache and must not be kept across a later regeneration.
  normals = normalCache->getNormals();
  numNormals = normalCache->getNum();
  return normals != nullptr;
}

SbBool
SoVertexShape::normalsMatch(SoState * state) const
{
  const SoCoordinateElement * coords = SoCoordinateElement::getInstance(state);
  // Every input recorded by getVertexData has to agree. If normal generation comes to depend on
  // another state value, it must be added both there and here, or stale normals will be reused.
  return normalKey->valid && normalKey->coordNodeId == (coords ? coords->getNodeId() : 0) &&
         normalKey->numCoords == (coords ? coords->getNum() : 0) &&
         normalKey->creaseAngle == SoCreaseAngleElement::get(state) && normalKey->clockwise == isClockwise(state);
}

SbBool
SoVertexShape::isLit(SoState * state)
{
  return SoLazyElement::getLightModel(state) != SoLazyElement::BASE_COLOR;
}

SbBool
SoVertexShape::isClockwise(SoState * state)
{
  // Any ordering other than CLOCKWISE, including an unknown one, is treated as counterclockwise.
  return SoShapeHintsElement::getVertexOrdering(state) == SoShapeHintsElement::CLOCKWISE;
}

// -- the layout ------------------------------------------------------------

namespace {

SoPointDetail
pointDetailOf(const SoVertexCorner & corner)
{
  SoPointDetail detail;
  detail.setCoordinateIndex(corner.coord);
  detail.setNormalIndex(corner.normal);
  detail.setMaterialIndex(corner.material);
  detail.setTextureCoordIndex(corner.texCoord);
  return detail;
}

SoShape::TriangleShape
primitiveKind(SoVertexRuns::Kind kind)
{
  switch (kind) {
  case SoVertexRuns::POLYLINE:
    return SoShape::LINE_STRIP;
  case SoVertexRuns::POINTS:
    return SoShape::POINTS;
  default:
    return SoShape::POLYGON;
  }
}

// Must stay in step with primitiveKind, so that a run is drawn as the same shape that it is picked
// as.
GLenum
glMode(SoVertexRuns::Kind kind)
{
  switch (kind) {
  case SoVertexRuns::POLYLINE:
    return GL_LINE_STRIP;
  case SoVertexRuns::POINTS:
    return GL_POINTS;
  default:
    return GL_POLYGON;
  }
}

// Details of the primitives of one run, moved on as its vertices go by.
struct RunDetails {
  // begin returns pointers to these members, so the object must outlive the shape being generated,
  // and the next run of the same kind overwrites them.
  SoFaceDetail face;
  SoLineDetail line;

  SoDetail * begin(const SoVertexRuns::Run & run, const SoVertexCorner * corners)
  {
    switch (run.kind) {
    case SoVertexRuns::FACE:
      face.setFaceIndex(run.face);
      face.setPartIndex(run.part);
      // The number of points is set first to make room for the setPoint calls below.
      face.setNumPoints(run.count);
      for (int32_t i = 0; i < run.count; ++i) {
        const SoPointDetail point = pointDetailOf(corners[i]);
        face.setPoint(i, &point);
      }
      return &face;
    case SoVertexRuns::POLYLINE:
      // Starts at the run's first segment; advance moves it on from there.
      line.setLineIndex(run.face);
      line.setPartIndex(run.part);
      return &line;
    default:
      return nullptr;
    }
  }
  // After vertex i went by: count the segment it completed.
  void advance(SoVertexRuns::Kind kind, int32_t i)
  {
    // The first vertex completes no segment. With a start of 4 and four vertices, the first two
    // are given under index 4, the third under 5 and the fourth under 6.
    if (kind == SoVertexRuns::POLYLINE && i >= 1) line.incLineIndex();
  }
};

} // namespace

namespace {

// TRUE when the ray may hit the face: a pick only builds the primitives of
// faces one of whose triangles it meets.
SbBool
rayMeetsFace(const SoRayPickAction * pick, const SoVertexRuns & runs, const SoVertexRuns::Run & run,
             std::vector<int> & triangles)
{
  runs.getFaceTriangles(run, triangles);
  const SoVertexCorner * corners = runs.getCorners(run);
  SbVec3f point;
  SbVec3f weights;
  SbBool front = TRUE;
  // Adding 2 to t rather than subtracting it from the unsigned size keeps an empty list from
  // wrapping round to a huge bound.
  for (size_t t = 0; t + 2 < triangles.size(); t += 3)
    if (pick->intersect(runs.getPoint(corners[triangles[t]]), runs.getPoint(corners[triangles[t + 1]]),
                        runs.getPoint(corners[triangles[t + 2]]), point, weights, front))
      return TRUE;
  return FALSE;
}

} // namespace

namespace {

// The faces of a kept layout that the ray meets, in run order: a walk over
// the flat triangle array that skips the blocks whose boxes the ray misses,
// after the box of them all.
void
facesMet(const SoRayPickAction * pick, const SoVertexRuns & runs, std::vector<int32_t> & met)
{
  met.clear();
  if (!pick->intersect(runs.getKeptBox())) return;
  const std::vector<SbVec3f> & points = runs.getKeptTrianglePoints();
  const std::vector<int32_t> & owners = runs.getKeptTriangleRuns();
  const std::vector<SbBox3f> & blocks = runs.getKeptBlockBoxes();
  SbVec3f point;
  SbVec3f weights;
  SbBool front = TRUE;
  for (size_t b = 0; b < blocks.size(); ++b) {
    if (!pick->intersect(blocks[b])) continue;
    // The last block may be partly filled. With blocks of 4 and 10 triangles, block 2 would run
    // from 8 to min(10, 12) = 10.
    const size_t end = std::min(owners.size(), (b + 1) * SoVertexRuns::trianglesPerBlock);
    for (size_t t = b * SoVertexRuns::trianglesPerBlock; t < end; ++t) {
      const int32_t owner = owners[t];
      // Once a face is met its other triangles are skipped, even in the next block. This lists
      // each face once provided that its triangles lie next to one another in the array.
      if (!met.empty() && met.back() == owner) continue;
      if (pick->intersect(points[3 * t], points[3 * t + 1], points[3 * t + 2], point, weights, front))
        met.push_back(owner);
    }
  }
}

} // namespace

void
SoVertexShape::generateRuns(SoAction * action, const SoVertexRuns & runs)
{
  const SoRayPickAction * pick = action->isOfType(SoRayPickAction::getClassTypeId())
                                     ? static_cast<const SoRayPickAction *>(action)
                                     : nullptr;
  RunDetails details;
  SoPrimitiveVertex vertex;
  SoPointDetail point;
  std::vector<int> triangles;
  // One vertex and one point detail serve all corners, refilled each time. Point and normal are
  // set before the texture coordinate, which is worked out from both.
  auto give = [&](const SoVertexCorner & corner) {
    point = pointDetailOf(corner);
    vertex.setPoint(runs.getPoint(corner));
    vertex.setNormal(runs.getNormal(corner));
    vertex.setTextureCoords(runs.getTexCoord(corner, vertex.getPoint(), vertex.getNormal()));
    vertex.setMaterialIndex(corner.material);
    vertex.setDetail(&point);
    shapeVertex(&vertex);
  };
  auto generate = [&](const SoVertexRuns::Run & run) {
    const SoVertexCorner * corners = runs.getCorners(run);
    SoDetail * detail = details.begin(run, corners);
    // Faces of more than three corners are split when the layout may hold concave ones. The detail
    // still describes the whole face: five corners split into three triangles give nine vertices,
    // all under one face detail.
    if (run.kind == SoVertexRuns::FACE && runs.concaveFaces && run.count > 3) {
      runs.getFaceTriangles(run, triangles);
      beginShape(action, TRIANGLES, detail);
      for (const int corner : triangles) give(corners[corner]);
      endShape();
      return;
    }
    beginShape(action, primitiveKind(run.kind), detail);
    for (int32_t i = 0; i < run.count; ++i) {
      give(corners[i]);
      // Comes after the vertex was given, so that the vertex ending a segment still carries that
      // segment's index.
      details.advance(run.kind, i);
    }
    endShape();
  };
  if (pick && runs.hasKeptTriangles()) {
    // Kept layouts hold faces only.
    std::vector<int32_t> met;
    facesMet(pick, runs, met);
    // These are positions in the run list, not face indices.
    for (const int32_t r : met) generate(runs.getRuns()[static_cast<size_t>(r)]);
    return;
  }
  for (const SoVertexRuns::Run & run : runs.getRuns()) {
    // Only faces are tested beforehand; lines and points are passed on untested. The triangles
    // vector is just scratch space that generate fills again.
    if (pick && run.kind == SoVertexRuns::FACE && !rayMeetsFace(pick, runs, run, triangles)) continue;
    generate(run);
  }
}

namespace {

// GL state a vertex shape changes outside the elements, restored at the end.
class RunsGLState {
public:
  // The GL setting is read before the body can turn lighting off, so the destructor knows what to
  // put back.
  explicit RunsGLState(SbBool unlit) : lightingWas(glIsEnabled(GL_LIGHTING)), unlit(unlit)
  {
    if (unlit) glDisable(GL_LIGHTING);
  }
  ~RunsGLState()
  {
    // Lighting that was already off stays off.
    if (unlit && lightingWas) glEnable(GL_LIGHTING);
  }
  // A copy would run the restoring destructor a second time.
  RunsGLState(const RunsGLState &) = delete;
  RunsGLState & operator=(const RunsGLState &) = delete;

private:
  GLboolean lightingWas;
  SbBool unlit;
};

} // namespace

void
SoVertexShape::renderRuns(SoGLRenderAction * action, const SoVertexRuns & runs)
{
  SoState * state = action->getState();
  SoMaterialBundle materials(action);
  materials.sendFirst();
  const SbBool colorOnly = materials.isColorOnly();
  // Normals are left out when the material bundle needs colours only.
  const SbBool sendNormals = runs.hasNormals() && !colorOnly;
  const SbBool textured = SoMultiTextureEnabledElement::get(state, 0);
  // Without normals GL would light every vertex with whatever normal was last current, so lighting
  // is turned off for this shape.
  const RunsGLState glState(!runs.hasNormals() && !colorOnly);

  std::vector<int> triangles;
  auto send = [&](const SoVertexCorner & corner) {
    const SbVec3f & point = runs.getPoint(corner);
    const SbVec3f & normal = runs.getNormal(corner);
    // The TRUE says that this happens between glBegin and glEnd.
    if (runs.materialsVary) materials.send(corner.material, TRUE);
    if (sendNormals) glNormal3fv(normal.getValue());
    if (textured) glTexCoord4fv(runs.getTexCoord(corner, point, normal).getValue());
    // Must come last: glVertex takes the colour, normal and texture coordinate current at that
    // moment.
    glVertex3fv(point.getValue());
  };
  for (const SoVertexRuns::Run & run : runs.getRuns()) {
    const SoVertexCorner * corners = runs.getCorners(run);
    // GL_POLYGON is only defined for convex faces, so those that may be concave are sent as
    // triangles. A triangle is always convex and needs no split.
    if (run.kind == SoVertexRuns::FACE && runs.concaveFaces && run.count > 3) {
      runs.getFaceTriangles(run, triangles);
      glBegin(GL_TRIANGLES);
      for (const int corner : triangles) send(corners[corner]);
      glEnd();
      continue;
    }
    glBegin(glMode(run.kind));
    for (int32_t i = 0; i < run.count; ++i) send(corners[i]);
    glEnd();
  }
  // Colours sent by index leave GL's current colour behind the element's back.
  if (runs.materialsVary) materials.forceSend(0);
}

void
SoVertexShape::countRuns(SoGetPrimitiveCountAction * action, const SoVertexRuns & runs)
{
  for (const SoVertexRuns::Run & run : runs.getRuns()) {
    switch (run.kind) {
    case SoVertexRuns::FACE:
      // Counts the triangles a face splits into, so five corners add 3. The guard keeps runs of
      // fewer than three corners from adding zero or a negative number.
      if (run.count >= 3) action->addNumTriangles(run.count - 2);
      break;
    case SoVertexRuns::POLYLINE:
      // Four vertices make three segments; a single vertex makes none.
      if (run.count >= 2) action->addNumLines(run.count - 1);
      break;
    case SoVertexRuns::POINTS:
      action->addNumPoints(run.count);
      break;
    }
  }
}

void
SoVertexShape::boundCoordinates(const SoCoordinateElement * coords, const int32_t * indices, int num, int first,
                                SbBox3f & box, SbVec3f & center)
{
  // Set first, so that missing coordinates or no usable index leave an empty box and a centre at
  // the origin.
  box.makeEmpty();
  center.setValue(0.0f, 0.0f, 0.0f);
  if (!coords) return;
  const int32_t numCoords = coords->getNum();
  SbVec3f sum(0.0f, 0.0f, 0.0f);
  int used = 0;
  for (int i = 0; i < num; ++i) {
    // Without indices the range is consecutive: first 4 and num 3 read coordinates 4, 5 and 6.
    const int32_t index = indices ? indices[i] : first + i;
    if (index < 0 || index >= numCoords) continue;
    const SbVec3f & point = coords->get3(index);
    box.extendBy(point);
    // A coordinate named twice weighs twice in the centre but does not change the box. For x
    // values 0, 0 and 3 the centre is at 1, while the middle of the box is at 1.5.
    sum += point;
    ++used;
  }
  // Divides by the points actually used, not by num, which also counts the skipped indices.
  if (used > 0) center = sum / static_cast<float>(used);
}
