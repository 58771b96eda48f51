/*
 * Draws, picks, counts and decomposes one run of primitives whose data lives in a vertex property
 * node. Rendering, picking, counting and primitive generation go through usableProperty and stop
 * when it returns null; the binding finders, buffer builders and immediate drawing rely on that
 * and cast the node unchecked. Results worked out on first use (index check, transparency,
 * per-context buffers) are kept in the private object, and notify discards what a change may have
 * made stale. In a buffered draw the vertex buffer is bound before the array pointers are set and
 * unbound after the arrays are disabled.
 */
#include <lorvex/nodes/InterleavedArraysShape.h>

#include <Inventor/SbBox3f.h>
#include <Inventor/SoPickedPoint.h>
#include <Inventor/SoPrimitiveVertex.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoRayPickAction.h>
#include <Inventor/details/SoFaceDetail.h>
#include <Inventor/details/SoLineDetail.h>
#include <Inventor/details/SoPointDetail.h>
#include <Inventor/elements/SoGLCacheContextElement.h>
#include <Inventor/elements/SoGLLazyElement.h>
#include <Inventor/elements/SoGLVertexAttributeElement.h>
#include <Inventor/elements/SoMaterialBindingElement.h>
#include <Inventor/elements/SoNormalBindingElement.h>
#include <Inventor/elements/SoOverrideElement.h>
#include <Inventor/elements/SoShapeHintsElement.h>
#include <Inventor/elements/SoShapeStyleElement.h>
#include <Inventor/errors/SoDebugError.h>
#include <Inventor/misc/SoMaterialBundle.h>
#include <Inventor/misc/SoNotList.h>
#include <Inventor/misc/SoState.h>
#include <Inventor/nodes/SoVertexProperty.h>
#include <lorvex/misc/ContextBuffers.h>
#include <vx/bytes.h>
#include <vx/glglue.h>

#include <GL/glext.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Counts vertices, not indices: with 65535 vertices the highest index is 65534, which fits in 16
// bits.
const int MAX_16BIT_VERTICES = 0xffff;

// Guards the table lookups below, since the type field can hold a number outside the enum.
bool
knownType(int type)
{
  return type >= InterleavedArraysShape::POINTS && type <= InterleavedArraysShape::QUAD_STRIP;
}

void
reportUnknownType(const char * source)
{
  SoDebugError::post(source, "unknown type");
}

GLenum
glMode(int type)
{
  // Indexed by the value of Type, so the entries must stay in the order of that enum. An unknown
  // type gives points.
  static const GLenum modes[] = {GL_POINTS, GL_LINES, GL_TRIANGLES, GL_QUADS, GL_TRIANGLE_STRIP, GL_QUAD_STRIP};
  return knownType(type) ? modes[type] : GL_POINTS;
}

SoShape::TriangleShape
generatedShape(int type)
{
  // The same order rule holds here as in glMode, but an unknown type gives a triangle strip.
  static const SoShape::TriangleShape shapes[] = {SoShape::POINTS, SoShape::LINES,          SoShape::TRIANGLES,
                                                  SoShape::QUADS,  SoShape::TRIANGLE_STRIP, SoShape::QUAD_STRIP};
  return knownType(type) ? shapes[type] : SoShape::TRIANGLE_STRIP;
}

// Both enums start with a "not yet worked out" state, so the scan of colours or indices runs once
// and its answer is reused until notify resets it.
enum Transparency { UNDETERMINED, TRANSPARENT, OPAQUE };
enum IndexCheck { UNCHECKED, INSIDE, OUTSIDE };

// What the vertex property holds for every one of its N vertices.
struct Attributes {
  int numVertices = 0;
  bool normals = false;
  bool colors = false;
  bool texCoords = false;
};

// An array counts only if it reaches the last vertex: with 8 vertices, 6 normals are ignored and
// 10 are accepted with the last two unused. This is what lets the loops read each present array at
// any vertex index without a further test.
Attributes
attributesOf(const SoVertexProperty * property)
{
  Attributes a;
  a.numVertices = property->vertex.getNum();
  a.normals = property->normal.getNum() >= a.numVertices;
  a.colors = property->orderedRGBA.getNum() >= a.numVertices;
  a.texCoords = property->texCoord.getNum() >= a.numVertices;
  return a;
}

} // namespace

class InterleavedArraysShapeP {
public:
  // Null until the first buffered draw, and again after each notification.
  ContextBuffers * vertexBuffers = nullptr;
  ContextBuffers * indexBuffers = nullptr;
  // Byte positions inside one vertex record, set by createVBO. They depend on the property alone,
  // so one set serves the buffers of all contexts. The position is at 0, and an offset of 0 for
  // another attribute means that it is absent.
  int normalOffset = 0, colorOffset = 0, texCoordOffset = 0, stride = 12;
  // Records the index width createIndexVBO chose; the draw call must name the same one.
  bool sixteenBit = false;
  Transparency transparency = UNDETERMINED;
  IndexCheck indexCheck = UNCHECKED;

  // Deleting a holder hands its buffers to Vexa's deferred deletion.
  void dropBuffers()
  {
    // Either pointer may be null, and both are cleared afterwards, so this can be called
    // repeatedly and a later draw sees that it must build again.
    delete vertexBuffers;
    delete indexBuffers;
    vertexBuffers = indexBuffers = nullptr;
  }
};

SO_NODE_SOURCE(InterleavedArraysShape)

void
InterleavedArraysShape::initClass()
{
  SO_NODE_INIT_CLASS(InterleavedArraysShape, SoVertexShape, "VertexShape");
}

// The private object is created before the body runs because notify uses it without a null test,
// and the field set-up below must not find it missing.
InterleavedArraysShape::InterleavedArraysShape() : pimpl(new InterleavedArraysShapeP)
{
  SO_NODE_CONSTRUCTOR(InterleavedArraysShape);
  SO_NODE_ADD_FIELD(type, (TRIANGLES));
  SO_NODE_ADD_FIELD(vertexIndex, (0));
  SO_NODE_DEFINE_ENUM_VALUE(Type, POINTS);
  SO_NODE_DEFINE_ENUM_VALUE(Type, LINES);
  SO_NODE_DEFINE_ENUM_VALUE(Type, TRIANGLES);
  SO_NODE_DEFINE_ENUM_VALUE(Type, QUADS);
  SO_NODE_DEFINE_ENUM_VALUE(Type, TRIANGLE_STRIP);
  SO_NODE_DEFINE_ENUM_VALUE(Type, QUAD_STRIP);
  SO_NODE_SET_SF_ENUM_TYPE(type, Type);
  // Adding the field gave it the single value 0, which would be read as an index list naming one
  // vertex. Emptying it selects drawing in vertex order, and marking it default again keeps an
  // untouched field out of written files.
  vertexIndex.setNum(0);
  vertexIndex.setDefault(TRUE);
}

InterleavedArraysShape::~InterleavedArraysShape()
{
  // The holders are plain pointers, so deleting the private object alone would leak them.
  pimpl->dropBuffers();
  delete pimpl;
}

// The entry check for the drawing, picking, counting and generating methods. The index scan runs
// on the first call after a change and its result is kept, which also limits the warning to one
// per change.
SoVertexProperty *
InterleavedArraysShape::usableProperty() const
{
  SoNode * node = vertexProperty.getValue();
  if (!node || !node->isOfType(SoVertexProperty::getClassTypeId())) return nullptr;
  SoVertexProperty * property = static_cast<SoVertexProperty *>(node);
  const int n = property->vertex.getNum();
  if (n == 0) return nullptr;
  if (pimpl->indexCheck == UNCHECKED) {
    const int32_t * indices = vertexIndex.getValues(0);
    const int num = vertexIndex.getNum();
    // With 4 vertices, 0 to 3 pass while 4 and -1 fail, so -1 cannot serve as a separator here. An
    // empty index list passes.
    const bool inside = std::all_of(indices, indices + num, [n](int32_t i) { return i >= 0 && i < n; });
    pimpl->indexCheck = inside ? INSIDE : OUTSIDE;
    if (!inside)
      SoDebugError::postWarning("InterleavedArraysShape::usableProperty",
                                "\"vertexIndex\" names a vertex outside 0...%d; the shape is drawn empty", n - 1);
  }
  return pimpl->indexCheck == INSIDE ? property : nullptr;
}

// The state's binding wins only while an override is set; otherwise the property's own counts. Any
// binding other than OVERALL, per face included, is treated as per vertex, provided there is a
// colour for every vertex. PER_VERTEX therefore guarantees that orderedRGBA can be read at any
// valid vertex index. Call it only after usableProperty has returned a node.
InterleavedArraysShape::Binding
InterleavedArraysShape::findMaterialBinding(SoState * state) const
{
  const SoVertexProperty * property = static_cast<const SoVertexProperty *>(vertexProperty.getValue());
  const int binding = SoOverrideElement::getMaterialBindingOverride(state)
                          ? int(SoMaterialBindingElement::get(state))
                          : property->materialBinding.getValue();
  const bool enough = property->orderedRGBA.getNum() >= property->vertex.getNum();
  return binding != SoMaterialBindingElement::OVERALL && enough ? PER_VERTEX : OVERALL;
}

// Follows the same rules as findMaterialBinding, with the normals and the normal binding.
InterleavedArraysShape::Binding
InterleavedArraysShape::findNormalBinding(SoState * state) const
{
  const SoVertexProperty * property = static_cast<const SoVertexProperty *>(vertexProperty.getValue());
  const int binding = SoOverrideElement::getNormalBindingOverride(state) ? int(SoNormalBindingElement::get(state))
                                                                         : property->normalBinding.getValue();
  const bool enough = property->normal.getNum() >= property->vertex.getNum();
  return binding != SoNormalBindingElement::OVERALL && enough ? PER_VERTEX : OVERALL;
}

void
InterleavedArraysShape::notify(SoNotList * list)
{
  // Transparency depends on the colours alone, so a change of type or vertexIndex keeps it, while
  // a change that arrives through the property discards it.
  if (list->getLastField() == &vertexProperty) pimpl->transparency = UNDETERMINED;
  // Either the indices or the number of vertices may have changed, so the old verdict cannot be
  // kept. The same goes for the buffers, which the next draw fills again.
  pimpl->indexCheck = UNCHECKED;
  pimpl->dropBuffers();
  inherited::notify(list);
}

// Packs the vertices into records and uploads them for one context. Whatever the property holds in
// full is stored, whether or not the current binding uses it, so a binding override in the state
// can change from draw to draw without a new buffer.
void
InterleavedArraysShape::createVBO(unsigned int contextid)
{
  const SoVertexProperty * property = static_cast<const SoVertexProperty *>(vertexProperty.getValue());
  const Attributes a = attributesOf(property);
  if (!pimpl->vertexBuffers) pimpl->vertexBuffers = new ContextBuffers(1);
  int offset = 12;
  // Hands out the next free bytes of the record. With all attributes the normal is at 12, the
  // colour at 24, the texture coordinate at 28 and the stride is 36; without colours the texture
  // coordinate moves to 24 and the stride is 32.
  auto place = [&offset](bool present, int bytes) {
    if (!present) return 0;
    const int at = offset;
    offset += bytes;
    return at;
  };
  pimpl->normalOffset = place(a.normals, 12);
  pimpl->colorOffset = place(a.colors, 4);
  pimpl->texCoordOffset = place(a.texCoords, 8);
  pimpl->stride = offset;

  // Colours are packed as 0xRRGGBBAA, but GL reads them as four bytes in the order red, green,
  // blue, alpha. A little-endian host stores alpha first, so there the bytes are reversed before
  // the copy.
  const bool swap = vexa_host_get_endianness() != VEXA_HOST_IS_BIGENDIAN;
  std::vector<unsigned char> records(size_t(a.numVertices) * size_t(pimpl->stride));
  for (int i = 0; i < a.numVertices; ++i) {
    unsigned char * record = records.data() + size_t(i) * size_t(pimpl->stride);
    std::memcpy(record, property->vertex[i].getValue(), 12);
    if (a.normals) std::memcpy(record + pimpl->normalOffset, property->normal[i].getValue(), 12);
    if (a.colors) {
      const uint32_t color = swap ? vexa_hton_uint32(property->orderedRGBA[i]) : property->orderedRGBA[i];
      std::memcpy(record + pimpl->colorOffset, &color, 4);
    }
    if (a.texCoords) std::memcpy(record + pimpl->texCoordOffset, property->texCoord[i].getValue(), 8);
  }
  const vx_glglue * glue = vx_glglue_instance(int(contextid));
  const GLuint name = *pimpl->vertexBuffers->names(contextid, glue);
  vx_glglue_glBindBuffer(glue, GL_ARRAY_BUFFER, name);
  // GL copies the data during this call, so the local records may go when the method returns.
  vx_glglue_glBufferData(glue, GL_ARRAY_BUFFER, GLsizeiptr(records.size()), records.data(), GL_STATIC_DRAW);
  vx_glglue_glBindBuffer(glue, GL_ARRAY_BUFFER, 0);
}

// Uploads the index list for one context. The width follows the number of vertices, not the number
// of indices: 6 indices over 4 vertices take 12 bytes, and over 70000 vertices 24.
void
InterleavedArraysShape::createIndexVBO(unsigned int contextid)
{
  const SoVertexProperty * property = static_cast<const SoVertexProperty *>(vertexProperty.getValue());
  pimpl->sixteenBit = property->vertex.getNum() <= MAX_16BIT_VERTICES;
  if (!pimpl->indexBuffers) pimpl->indexBuffers = new ContextBuffers(1);
  const int num = vertexIndex.getNum();
  const int32_t * indices = vertexIndex.getValues(0);
  // Declared outside the branch because data may point into it until the upload below.
  std::vector<uint16_t> shortIndices;
  const void * data = indices;
  size_t bytes = 4u * size_t(num);
  if (pimpl->sixteenBit) {
    // Narrowing loses nothing: usableProperty has already confined each index to the vertices, and
    // there are at most 65535 of them.
    shortIndices.assign(indices, indices + num);
    data = shortIndices.data();
    bytes = 2u * size_t(num);
  }
  const vx_glglue * glue = vx_glglue_instance(int(contextid));
  const GLuint name = *pimpl->indexBuffers->names(contextid, glue);
  vx_glglue_glBindBuffer(glue, GL_ELEMENT_ARRAY_BUFFER, name);
  vx_glglue_glBufferData(glue, GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(bytes), data, GL_STATIC_DRAW);
  vx_glglue_glBindBuffer(glue, GL_ELEMENT_ARRAY_BUFFER, 0);
}

namespace {

// While a buffer is bound, GL takes the pointer argument of the array calls as a byte offset into
// that buffer; this makes such a pointer.
const GLvoid *
offset(int bytes)
{
  return reinterpret_cast<const GLvoid *>(static_cast<uintptr_t>(bytes));
}

} // namespace

// The vertex buffer must be bound to GL_ARRAY_BUFFER when this is called, because each pointer
// call ties its array to the buffer bound at that moment. The flags may only name attributes that
// createVBO stored; GLRender ensures this, since its flags need a value for every vertex too.
void
InterleavedArraysShape::enableArrays(SoGLRenderAction * action, int normals, int colors, int texCoords)
{
  const vx_glglue * glue = vx_glglue_instance(int(action->getCacheContext()));
  const GLsizei stride = pimpl->stride;
  if (colors) {
    vx_glglue_glColorPointer(glue, 4, GL_UNSIGNED_BYTE, stride, offset(pimpl->colorOffset));
    vx_glglue_glEnableClientState(glue, GL_COLOR_ARRAY);
  }
  if (texCoords) {
    vx_glglue_glTexCoordPointer(glue, 2, GL_FLOAT, stride, offset(pimpl->texCoordOffset));
    vx_glglue_glEnableClientState(glue, GL_TEXTURE_COORD_ARRAY);
  }
  if (normals) {
    vx_glglue_glNormalPointer(glue, GL_FLOAT, stride, offset(pimpl->normalOffset));
    vx_glglue_glEnableClientState(glue, GL_NORMAL_ARRAY);
  }
  vx_glglue_glVertexPointer(glue, 3, GL_FLOAT, stride, offset(0));
  vx_glglue_glEnableClientState(glue, GL_VERTEX_ARRAY);
  if (const SoGLVertexAttributeElement * attributes = SoGLVertexAttributeElement::getInstance(action->getState()))
    attributes->enableVBO(action);
}

// Takes the same flags as the matching enableArrays call. An array left enabled would be read by
// later draws of other shapes.
void
InterleavedArraysShape::disableArrays(SoGLRenderAction * action, int normals, int colors, int texCoords)
{
  const vx_glglue * glue = vx_glglue_instance(int(action->getCacheContext()));
  if (colors) vx_glglue_glDisableClientState(glue, GL_COLOR_ARRAY);
  if (texCoords) vx_glglue_glDisableClientState(glue, GL_TEXTURE_COORD_ARRAY);
  if (normals) vx_glglue_glDisableClientState(glue, GL_NORMAL_ARRAY);
  vx_glglue_glDisableClientState(glue, GL_VERTEX_ARRAY);
  if (const SoGLVertexAttributeElement * attributes = SoGLVertexAttributeElement::getInstance(action->getState()))
    attributes->disableVBO(action);
}

// Used where the context lacks vertex arrays or buffer objects. It reads the property directly and
// needs none of the offsets or buffers.
void
InterleavedArraysShape::drawImmediate(SoState * state)
{
  const SoVertexProperty * property = static_cast<const SoVertexProperty *>(vertexProperty.getValue());
  const Attributes a = attributesOf(property);
  const bool colors = findMaterialBinding(state) == PER_VERTEX;
  const bool normals = findNormalBinding(state) == PER_VERTEX;
  const int num = vertexIndex.getNum() ? vertexIndex.getNum() : a.numVertices;
  glBegin(glMode(type.getValue()));
  for (int k = 0; k < num; ++k) {
    const int i = vertexIndex.getNum() ? vertexIndex[k] : k;
    if (colors) {
      const uint32_t c = property->orderedRGBA[i];
      // Shifts take the colour apart by value, so no byte swap is needed here: 0xff800040 gives
      // 255, 128, 0, 64 on any host.
      glColor4ub(GLubyte(c >> 24), GLubyte(c >> 16), GLubyte(c >> 8), GLubyte(c));
    }
    if (a.texCoords) glTexCoord2fv(property->texCoord[i].getValue());
    if (normals) glNormal3fv(property->normal[i].getValue());
    // The position goes last because glVertex emits the vertex with the colour, texture coordinate
    // and normal current at that time.
    glVertex3fv(property->vertex[i].getValue());
  }
  glEnd();
}

void
InterleavedArraysShape::GLRender(SoGLRenderAction * action)
{
  const VertexPropertyScope scope(this, action);
  SoVertexProperty * property = usableProperty();
  if (!property) return;
  SoState * state = action->getState();
  if (!knownType(type.getValue())) reportUnknownType("InterleavedArraysShape::GLRender");
  const bool colors = findMaterialBinding(state) == PER_VERTEX;
  // Per-vertex colours can be transparent without the material being so. A single alpha below 255
  // is enough: 0xff000080 ends in 0x80 and makes the whole shape transparent. All colours are
  // scanned, even those of vertices that vertexIndex does not name.
  if (colors && pimpl->transparency == UNDETERMINED) {
    const uint32_t * values = property->orderedRGBA.getValues(0);
    const bool seeThrough = std::any_of(values, values + property->orderedRGBA.getNum(),
                                        [](uint32_t c) { return (c & 0xffu) != 0xffu; });
    pimpl->transparency = seeThrough ? TRANSPARENT : OPAQUE;
  }
  const bool transparent = colors && pimpl->transparency == TRANSPARENT;
  // The flag must be set before shouldGLRender, which takes transparency into account when it
  // decides whether to draw now. The push keeps the flag from reaching the nodes that follow.
  if (transparent) {
    state->push();
    SoShapeStyleElement::setTransparentMaterial(state, TRUE);
  }
  if (shouldGLRender(action)) {
    SoMaterialBundle bundle(action);
    // Sends the current material first, so that it holds for overall colouring and supplies the
    // properties that the vertex colours do not replace.
    bundle.sendFirst();
    const uint32_t contextid = action->getCacheContext();
    const vx_glglue * glue = vx_glglue_instance(int(contextid));
    if (vx_glglue_has_vertex_array(glue) && vx_glglue_has_vertex_buffer_object(glue)) {
      const bool normals = findNormalBinding(state) == PER_VERTEX;
      const bool texCoords = attributesOf(property).texCoords;
      // Buffers belong to a context, so a shape shown in a second context uploads its data there
      // at the first draw, even if the first context already has its own.
      if (!pimpl->vertexBuffers || !pimpl->vertexBuffers->has(contextid)) createVBO(contextid);
      vx_glglue_glBindBuffer(glue, GL_ARRAY_BUFFER, *pimpl->vertexBuffers->names(contextid, glue));
      enableArrays(action, normals, colors, texCoords);
      if (vertexIndex.getNum()) {
        if (!pimpl->indexBuffers || !pimpl->indexBuffers->has(contextid)) createIndexVBO(contextid);
        vx_glglue_glBindBuffer(glue, GL_ELEMENT_ARRAY_BUFFER, *pimpl->indexBuffers->names(contextid, glue));
        // With an index buffer bound, the null pointer means offset 0 in that buffer. The type
        // passed must match the width createIndexVBO wrote.
        vx_glglue_glDrawElements(glue, glMode(type.getValue()), vertexIndex.getNum(),
                                 pimpl->sixteenBit ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT, nullptr);
        // Left bound, the buffer would make later indexed draws from client memory take their
        // pointers as offsets into it.
        vx_glglue_glBindBuffer(glue, GL_ELEMENT_ARRAY_BUFFER, 0);
      } else {
        vx_glglue_glDrawArrays(glue, glMode(type.getValue()), 0, property->vertex.getNum());
      }
      disableArrays(action, normals, colors, texCoords);
      vx_glglue_glBindBuffer(glue, GL_ARRAY_BUFFER, 0);
      // Compiling these calls into a display list would copy the vertices out of the buffers, so
      // automatic caching is declined for this path.
      SoGLCacheContextElement::shouldAutoCache(state, SoGLCacheContextElement::DONT_AUTO_CACHE);
    } else {
      drawImmediate(state);
    }
    // GL's colour is the last vertex colour now, not the material's.
    if (colors) SoGLLazyElement::getInstance(state)->reset(state, SoLazyElement::DIFFUSE_MASK);
  }
  // Stands outside the shouldGLRender block so that the push is undone even when nothing was
  // drawn.
  if (transparent) state->pop();
}

// Tells whether the vertex at position p, counted from 0, completes a primitive. Triangles
// complete at 2, 5, 8; a triangle strip at 2 and every position after it; a quad strip at 3, 5, 7,
// so 8 vertices make 3 quads.
SbBool
InterleavedArraysShape::shouldIncrementFaceIndex(Type primitive, int p) const
{
  switch (primitive) {
  case POINTS: return TRUE;
  case LINES: return p % 2 == 1;
  case TRIANGLES: return p % 3 == 2;
  case QUADS: return p % 4 == 3;
  case TRIANGLE_STRIP: return p >= 2;
  case QUAD_STRIP: return p >= 3 && p % 2 == 1;
  }
  reportUnknownType("InterleavedArraysShape::shouldIncrementFaceIndex");
  return FALSE;
}

// Feeds the vertices one by one to the shape machinery, which callback actions use and which
// rayPick falls back on for types it does not pick itself. One vertex object and one point detail
// are reused throughout, so each pass must overwrite whatever varies by vertex.
void
InterleavedArraysShape::generatePrimitives(SoAction * action)
{
  const SoVertexProperty * property = usableProperty();
  if (!property) return;
  SoState * state = action->getState();
  const Attributes a = attributesOf(property);
  const bool colors = findMaterialBinding(state) == PER_VERTEX;
  const bool normals = findNormalBinding(state) == PER_VERTEX;
  const int primitive = type.getValue();
  if (!knownType(primitive)) reportUnknownType("InterleavedArraysShape::generatePrimitives");

  SoPointDetail pointDetail;
  SoFaceDetail faceDetail;
  SoLineDetail lineDetail;
  SoPrimitiveVertex vertex;
  vertex.setDetail(&pointDetail);
  // Without per-vertex normals, all vertices carry this fixed one.
  if (!normals) vertex.setNormal(SbVec3f(0.0f, 0.0f, 1.0f));
  // Points need no detail for the primitive, as the point detail attached to each vertex already
  // describes them.
  SoDetail * detail = primitive == POINTS ? nullptr : (primitive == LINES ? static_cast<SoDetail *>(&lineDetail)
                                                                          : static_cast<SoDetail *>(&faceDetail));
  beginShape(action, generatedShape(primitive), detail);
  const int num = vertexIndex.getNum() ? vertexIndex.getNum() : a.numVertices;
  for (int p = 0; p < num; ++p) {
    const int i = vertexIndex.getNum() ? vertexIndex[p] : p;
    if (normals) {
      pointDetail.setNormalIndex(i);
      vertex.setNormal(property->normal[i]);
    }
    if (colors) {
      vertex.setMaterialIndex(i);
      pointDetail.setMaterialIndex(i);
    }
    if (a.texCoords) {
      pointDetail.setTextureCoordIndex(i);
      vertex.setTextureCoords(property->texCoord[i]);
    }
    pointDetail.setCoordinateIndex(i);
    vertex.setPoint(property->vertex[i]);
    shapeVertex(&vertex);
    // The counters advance after shapeVertex, so that the vertex completing a primitive still goes
    // out with that primitive's index. Both advance, but only the one given to beginShape is seen.
    if (knownType(primitive) && shouldIncrementFaceIndex(Type(primitive), p)) {
      faceDetail.incFaceIndex();
      lineDetail.incLineIndex();
    }
  }
  endShape();
}

// Returns null for a miss, for a hit outside the clipping planes, or when the action does not
// accept the intersection. The weights are the hit's barycentric coordinates and are of use only
// with a non-null result.
SoPickedPoint *
InterleavedArraysShape::tryPickTriangle(SoRayPickAction * action, const SbVec3f * vertices, int a, int b, int c,
                                        SbVec3f & weights)
{
  SbVec3f point;
  SbBool front;
  if (!action->intersect(vertices[a], vertices[b], vertices[c], point, weights, front)) return nullptr;
  if (!action->isBetweenPlanes(point)) return nullptr;
  // The front test assumes counterclockwise corners, so clockwise ordering turns its answer round.
  if (SoShapeHintsElement::getVertexOrdering(action->getState()) == SoShapeHintsElement::CLOCKWISE) front = !front;
  return action->addIntersection(point, front);
}

// Tests the faces directly, k vertices at a time, where k is 3 or 4. Call it only after
// usableProperty has returned a node.
void
InterleavedArraysShape::pickFaces(SoRayPickAction * action, int k)
{
  const SoVertexProperty * property = static_cast<const SoVertexProperty *>(vertexProperty.getValue());
  SoState * state = action->getState();
  const Attributes attributes = attributesOf(property);
  const bool colors = findMaterialBinding(state) == PER_VERTEX;
  const bool normals = findNormalBinding(state) == PER_VERTEX;
  const SbVec3f * vertices = property->vertex.getValues(0);
  const int num = vertexIndex.getNum() ? vertexIndex.getNum() : attributes.numVertices;
  auto indexAt = [&](int p) { return vertexIndex.getNum() ? int(vertexIndex[p]) : p; };
  // Brings the ray into the shape's own coordinates; the tests below use the vertices
  // untransformed.
  action->setObjectSpace();
  // An incomplete face at the end is skipped: 7 vertices with k = 3 give the faces starting at 0
  // and 3, and the seventh is ignored.
  for (int j = 0; j + k <= num; j += k) {
    int corner[3] = {indexAt(j), indexAt(j + 1), indexAt(j + 2)};
    SbVec3f w;
    SoPickedPoint * picked = tryPickTriangle(action, vertices, corner[0], corner[1], corner[2], w);
    // A quad is tested as the triangles (0, 1, 2) and (0, 2, 3). The corners are replaced for the
    // second test so that the weights are later applied to the triangle that was hit.
    if (!picked && k == 4) {
      corner[1] = indexAt(j + 2);
      corner[2] = indexAt(j + 3);
      picked = tryPickTriangle(action, vertices, corner[0], corner[1], corner[2], w);
    }
    if (!picked) continue;
    SoFaceDetail * face = new SoFaceDetail;
    // Both halves of a quad report the same face, and the detail lists all k vertices, not just
    // the three of the triangle hit.
    face->setFaceIndex(j / k);
    face->setNumPoints(k);
    for (int v = 0; v < k; ++v) {
      SoPointDetail point;
      const int i = indexAt(j + v);
      point.setCoordinateIndex(i);
      if (normals) point.setNormalIndex(i);
      if (colors) point.setMaterialIndex(i);
      if (attributes.texCoords) point.setTextureCoordIndex(i);
      face->setPoint(v, &point);
    }
    // The picked point takes over the detail and deletes it, so it must come from the heap and
    // must not be freed here.
    picked->setDetail(face, this);
    if (normals) {
      SbVec3f n = property->normal[corner[0]] * w[0] + property->normal[corner[1]] * w[1] +
                  property->normal[corner[2]] * w[2];
      // A weighted sum of unit vectors is usually shorter than 1: halves of (1, 0, 0) and (0, 1,
      // 0) give a length of about 0.71.
      n.normalize();
      picked->setObjectNormal(n);
    }
    if (attributes.texCoords) {
      const SbVec2f t = property->texCoord[corner[0]] * w[0] + property->texCoord[corner[1]] * w[1] +
                        property->texCoord[corner[2]] * w[2];
      picked->setObjectTextureCoords(SbVec4f(t[0], t[1], 0.0f, 1.0f));
      const int heaviest = w[0] >= w[1] && w[0] >= w[2] ? 0 : (w[1] >= w[2] ? 1 : 2);
      picked->setMaterialIndex(corner[heaviest]);
    }
  }
}

void
InterleavedArraysShape::rayPick(SoRayPickAction * action)
{
  const VertexPropertyScope scope(this, action);
  if (!shouldRayPick(action) || !usableProperty()) return;
  const int primitive = type.getValue();
  if (primitive == TRIANGLES || primitive == QUADS)
    pickFaces(action, primitive == TRIANGLES ? 3 : 4);
  else
    SoShape::rayPick(action);
}

// Counts from the number of indices, or of vertices when there are none, without generating
// anything. Integer division drops incomplete primitives: 10 vertices as quads make 2 quads,
// counted as 4 triangles. For strips, the lower bound of 0 keeps a single vertex from counting as
// -1.
void
InterleavedArraysShape::getPrimitiveCount(SoGetPrimitiveCountAction * action)
{
  const SoVertexProperty * property = usableProperty();
  if (!shouldPrimitiveCount(action) || !property) return;
  const int n = vertexIndex.getNum() ? vertexIndex.getNum() : property->vertex.getNum();
  switch (type.getValue()) {
  case POINTS: action->addNumPoints(n); break;
  case LINES: action->addNumLines(n / 2); break;
  case TRIANGLES: action->addNumTriangles(n / 3); break;
  case QUADS: action->addNumTriangles(2 * (n / 4)); break;
  case TRIANGLE_STRIP:
  case QUAD_STRIP: action->addNumTriangles(std::max(n - 2, 0)); break;
  default: reportUnknownType("InterleavedArraysShape::getPrimitiveCount");
  }
}

// Every vertex of the property counts, named by vertexIndex or not, so the box may be larger than
// what is drawn. With no vertices the box stays empty and center is left as the caller passed it.
void
InterleavedArraysShape::computeBBox(SoAction *, SbBox3f & box, SbVec3f & center)
{
  box.makeEmpty();
  SoNode * node = vertexProperty.getValue();
  if (!node || !node->isOfType(SoVertexProperty::getClassTypeId())) return;
  const SoVertexProperty * property = static_cast<const SoVertexProperty *>(node);
  for (int i = 0; i < property->vertex.getNum(); ++i) box.extendBy(property->vertex[i]);
  if (!box.isEmpty()) center = box.getCenter();
}
