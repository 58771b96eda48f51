/*
 * Draws, picks, measures and counts triangle strips by turning them into the triangles of a
 * private SoIndexedFaceSet. An entry point pushes the state, has prepare() bring the face set's
 * index lists and the two bindings up to date, calls on the face set and pops, so the changed
 * bindings end with the shape. prepare() works from a layout of coordIndex positions, which is
 * kept between traversals and rebuilt when the node's id has changed.
 */
#include <Inventor/nodes/SoIndexedTriangleStripSet.h>

#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoRayPickAction.h>
#include <Inventor/elements/SoMaterialBindingElement.h>
#include <Inventor/elements/SoNormalBindingElement.h>
#include <Inventor/misc/SoState.h>
#include <Inventor/nodes/SoIndexedFaceSet.h>

SO_NODE_SOURCE(SoIndexedTriangleStripSet)

namespace {

typedef SoMaterialBindingElement Binding;

// Sets list to values (with the -1 after each triangle where the face set
// wants one), notifying only when they differ.
void
assign(SoMFInt32 & list, const std::vector<int32_t> & values)
{
  // A write notifies the face set, and SoNode::notify() gives a notified node a new id, so equal
  // values must leave the list alone for anything kept under the old id to stay valid.
  if (list.getNum() == static_cast<int>(values.size()) &&
      std::equal(values.begin(), values.end(), list.getValues(0)))
    return;
  // Emptying the list first drops the tail of a longer old one, which setValues() would leave
  // standing.
  list.setNum(0);
  if (!values.empty()) list.setValues(0, static_cast<int>(values.size()), values.data());
}

// The face set's binding for a strip set binding: per part (strip) values
// become per face values indexed by the triangles' strips.
int
faceSetBinding(int binding)
{
  // Normal bindings pass through here as well, so both binding elements have to number their
  // values alike.
  switch (binding) {
  case Binding::PER_PART:
  case Binding::PER_PART_INDEXED:
  case Binding::PER_FACE:
  case Binding::PER_FACE_INDEXED:
    return Binding::PER_FACE_INDEXED;
  case Binding::PER_VERTEX:
  case Binding::PER_VERTEX_INDEXED:
    return Binding::PER_VERTEX_INDEXED;
  default:
    return binding;
  }
}

} // namespace

void
SoIndexedTriangleStripSet::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoIndexedTriangleStripSet, SoIndexedShape, "IndexedShape");
}

SoIndexedTriangleStripSet::SoIndexedTriangleStripSet() : faces(new SoIndexedFaceSet)
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoIndexedTriangleStripSet);
  faces->ref();
  faces->setPrimitiveOwner(this);
  faces->vertexProperty.connectFrom(&vertexProperty);
}

SoIndexedTriangleStripSet::~SoIndexedTriangleStripSet()
{
  faces->unref();
}

void
SoIndexedTriangleStripSet::layOutStrips()
{
  // For coordIndex 4 5 6 7 -1 the corners are the positions 0 1 2 and 2 1 3, both of strip 0, and
  // the vertex numbers are 0 1 2 3, with an unused 0 for the -1.
  layout = Layout();
  const int num = coordIndex.getNum();
  int32_t start = 0;
  int32_t vertex = 0;
  int32_t strip = 0;
  layout.vertexNumbers.assign(static_cast<size_t>(num), 0);
  // Running to num itself ends a last strip that has no -1.
  for (int32_t i = 0; i <= num; ++i) {
    if (i < num && coordIndex[i] >= 0) {
      layout.vertexNumbers[static_cast<size_t>(i)] = vertex++;
      continue;
    }
    for (int32_t k = start + 2; k < i; ++k) {
      const SbBool odd = ((k - start) % 2) == 1;
      layout.corners.insert(layout.corners.end(), {odd ? k - 1 : k - 2, odd ? k - 2 : k - 1, k});
      layout.strips.push_back(strip);
    }
    // A strip of one or two vertices gives no triangle but still takes a strip number; two -1s in
    // a row take none.
    if (i > start) ++strip;
    start = i + 1;
  }
}

std::vector<int32_t>
SoIndexedTriangleStripSet::indicesFor(const int binding, const SoMFInt32 & list) const
{
  const SoMFInt32 & given = indicesOr(list);
  const SbBool own = &given != &coordIndex;
  const auto at = [&given](int32_t i) { return i < given.getNum() ? given[i] : 0; };
  std::vector<int32_t> indices;
  const size_t triangles = layout.strips.size();
  for (size_t t = 0; t < triangles; ++t) {
    switch (binding) {
    case Binding::PER_PART:
      indices.push_back(layout.strips[t]);
      break;
    case Binding::PER_PART_INDEXED:
      indices.push_back(at(layout.strips[t]));
      break;
    case Binding::PER_FACE:
      indices.push_back(static_cast<int32_t>(t));
      break;
    case Binding::PER_FACE_INDEXED:
      indices.push_back(at(static_cast<int32_t>(t)));
      break;
    case Binding::PER_VERTEX:
    case Binding::PER_VERTEX_INDEXED:
      for (int c = 0; c < 3; ++c) {
        const int32_t position = layout.corners[3 * t + static_cast<size_t>(c)];
        // A list of the shape's own is read at the corner's position, parallel to coordIndex;
        // otherwise the coordinate index itself serves. PER_VERTEX counts vertices without the
        // -1s: in 4 5 6 -1 7 8 9 position 4 has number 3.
        const SbBool byVertexNumber = binding == Binding::PER_VERTEX;
        indices.push_back(byVertexNumber ? layout.vertexNumbers[static_cast<size_t>(position)]
                                         : own ? at(position) : coordIndex[position]);
      }
      indices.push_back(-1);
      break;
    default:
      // Other bindings need no indices: the first triangle ends the loop with an empty list.
      return indices;
    }
  }
  return indices;
}

void
SoIndexedTriangleStripSet::prepare(SoState * state)
{
  // laidOutId starts at 0 and ids at 1, so the first call lays out.
  if (laidOutId != getNodeId()) {
    layOutStrips();
    std::vector<int32_t> corners;
    for (size_t t = 0; t < layout.strips.size(); ++t) {
      for (int c = 0; c < 3; ++c) corners.push_back(coordIndex[layout.corners[3 * t + static_cast<size_t>(c)]]);
      corners.push_back(-1);
    }
    assign(faces->coordIndex, corners);
    laidOutId = getNodeId();
  }
  // The bindings belong to the state, not to this node, so their lists are worked out at each
  // traversal; they are read here before the calls below replace them.
  const int materials = SoMaterialBindingElement::get(state);
  const int normals = SoNormalBindingElement::get(state);
  assign(faces->materialIndex, indicesFor(materials, materialIndex));
  assign(faces->normalIndex, indicesFor(normals, normalIndex));
  assign(faces->textureCoordIndex, indicesFor(Binding::PER_VERTEX_INDEXED, textureCoordIndex));
  SoMaterialBindingElement::set(state, this, static_cast<Binding::Binding>(faceSetBinding(materials)));
  SoNormalBindingElement::set(state, this, static_cast<SoNormalBindingElement::Binding>(faceSetBinding(normals)));
}

template <class Action>
void
SoIndexedTriangleStripSet::run(Action * action, void (SoShape::*method)(Action *))
{
  // A call through a pointer to a virtual method still picks the override, so the face set's own
  // version runs.
  SoState * state = action->getState();
  state->push();
  prepare(state);
  (static_cast<SoShape *>(faces)->*method)(action);
  state->pop();
}

void
SoIndexedTriangleStripSet::GLRender(SoGLRenderAction * action)
{
  run(action, &SoShape::GLRender);
}

void
SoIndexedTriangleStripSet::callback(SoCallbackAction * action)
{
  run(action, &SoShape::callback);
}

void
SoIndexedTriangleStripSet::rayPick(SoRayPickAction * action)
{
  run(action, &SoShape::rayPick);
}

void
SoIndexedTriangleStripSet::getBoundingBox(SoGetBoundingBoxAction * action)
{
  run(action, &SoShape::getBoundingBox);
}

void
SoIndexedTriangleStripSet::getPrimitiveCount(SoGetPrimitiveCountAction * action)
{
  run(action, &SoShape::getPrimitiveCount);
}

void
SoIndexedTriangleStripSet::generatePrimitives(SoAction * action)
{
  SoState * state = action->getState();
  state->push();
  prepare(state);
  generatePrimitivesOf(faces, action);
  state->pop();
}

void
SoIndexedTriangleStripSet::computeBBox(SoAction * action, SbBox3f & box, SbVec3f & center)
{
  SoState * state = action->getState();
  state->push();
  prepare(state);
  computeBBoxOf(faces, action, box, center);
  state->pop();
}
