/*
 * Draws, counts, bounds and generates the primitives listed in vertexIndex from arrays held by
 * other nodes. Each traversal resolves those nodes anew into a VertexArrays; apart from the
 * bounding box, it works on the indices as split by parseIndices(), which runs again only after
 * vertexIndex has changed. notify() marks what has to be parsed or uploaded again, and the next
 * traversal that needs it does the work. GLRender() chooses between buffer objects and client
 * memory, then calls setArrays(), draw() and unsetArrays() in that order with the same arguments.
 */
#include <lorvex/nodes/VertexArrayShape.h>

#include <Inventor/SbBox3f.h>
#include <Inventor/SoPrimitiveVertex.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/details/SoFaceDetail.h>
#include <Inventor/details/SoPointDetail.h>
#include <Inventor/elements/SoCacheElement.h>
#include <Inventor/elements/SoGLCacheContextElement.h>
#include <Inventor/elements/SoGLLazyElement.h>
#include <Inventor/errors/SoDebugError.h>
#include <Inventor/misc/SoMaterialBundle.h>
#include <Inventor/misc/SoNotList.h>
#include <Inventor/misc/SoState.h>
#include <Inventor/nodes/SoBaseColor.h>
#include <Inventor/nodes/SoCoordinate3.h>
#include <Inventor/nodes/SoCoordinate4.h>
#include <Inventor/nodes/SoNormal.h>
#include <Inventor/nodes/SoPackedColor.h>
#include <Inventor/nodes/SoTextureCoordinate2.h>
#include <Inventor/nodes/SoTextureCoordinate3.h>
#include <lorvex/misc/ContextBuffers.h>
#include <vx/bytes.h>
#include <vx/env.h>
#include <vx/glglue.h>

#include <GL/glext.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <vector>

namespace {

const int LOWEST_CODE = -10;
const int LINE_LOOP_CODE = -3;
// AUTO draws shapes of more points than this from buffer objects.
const int CLIENT_MEMORY_POINTS = 32;

// The buffer slots of one GL context.
enum Slot { COORD3, COORD4, NORMALS, BASE_COLORS, PACKED_COLORS, TEXCOORD2, TEXCOORD3, INDICES, NUM_SLOTS };
// The uploads a change or a context switch leaves pending.
enum Upload { UPLOAD_COORDS, UPLOAD_NORMALS, UPLOAD_TEXCOORDS, UPLOAD_COLORS, UPLOAD_INDICES, NUM_UPLOADS };

// One primitive of "vertexIndex": its code and its run of the parsed indices.
struct Primitive {
  int code;
  int first;
  int count;
  // The largest index of the run, -1 while the run is empty; it lets drawable() check the whole
  // run with one comparison.
  int highest;
};

GLenum
glMode(int code)
{
  // GL_POINTS to GL_POLYGON are the constants 0 to 9, so code -5 gives 4, GL_TRIANGLES. This holds
  // only for codes -10 to -1, the ones parseIndices() keeps.
  return static_cast<GLenum>(-code - 1);
}

SoShape::TriangleShape
generatedShape(int code)
{
  // Indexed by GL mode. Entry 2, the line loop, shares LINE_STRIP with entry 3.
  static const SoShape::TriangleShape shapes[] = {
      SoShape::POINTS,         SoShape::LINES,        SoShape::LINE_STRIP, SoShape::LINE_STRIP, SoShape::TRIANGLES,
      SoShape::TRIANGLE_STRIP, SoShape::TRIANGLE_FAN, SoShape::QUADS,      SoShape::QUAD_STRIP, SoShape::POLYGON};
  return shapes[-code - 1];
}

// Left-over vertices add nothing: 7 indices give 2 triangles under -5, 2 (one quad) under -8, 5
// under -6, -7 and -10, and 4 under -9, where (7 - 2) / 2 = 2 quads. The clamps keep very short
// runs from counting negative.
int
trianglesOf(int code, int n)
{
  switch (code) {
  case -5: return n / 3;
  case -8: return 2 * (n / 4);
  case -6:
  case -7:
  case -10: return std::max(n - 2, 0);
  case -9: return 2 * std::max((n - 2) / 2, 0);
  default: return 0;
  }
}

// A loop has one segment more than a strip because it closes: 4 indices give 4 lines under -3, 3
// under -4 and 2 under -2. A single index gives none.
int
linesOf(int code, int n)
{
  switch (code) {
  case -2: return n / 2;
  case -3: return n >= 2 ? n : 0;
  case -4: return std::max(n - 1, 0);
  default: return 0;
  }
}

// The node in field when it is of one of the types, else NULL.
template <class Node>
Node *
nodeOf(const SoSFNode & field)
{
  SoNode * node = field.getValue();
  // isOfType() accepts subclasses too. An empty field or a node of another type gives null, which
  // the callers treat as an array not in use.
  return node && node->isOfType(Node::getClassTypeId()) ? static_cast<Node *>(node) : nullptr;
}

// Shared by all shapes: -1 until a constructor has read VEXA_DISABLE_VBO, 0 when buffer objects
// are allowed.
int disableValue = -1;
bool littleEndian = true;

// The property nodes in the shape's fields, resolved for one traversal.
struct VertexArrays {
  // Of each pair (coord3 and coord4, texCoord2 and texCoord3, baseColors and packedColors) at most
  // one is set. The pointers are borrowed from the fields without a reference, so they must not be
  // kept beyond the traversal.
  SoCoordinate3 * coord3 = nullptr;
  SoCoordinate4 * coord4 = nullptr;
  SoNormal * normals = nullptr;
  SoTextureCoordinate2 * texCoord2 = nullptr;
  SoTextureCoordinate3 * texCoord3 = nullptr;
  SoBaseColor * baseColors = nullptr;
  SoPackedColor * packedColors = nullptr;
  int numPoints = 0;
  // The length of the shortest array in use: every index must lie below.
  int limit = 0;

  bool hasCoords() const { return coord3 || coord4; }
  bool hasColors() const { return baseColors || packedColors; }
  bool hasTexCoords() const { return texCoord2 || texCoord3; }
};

} // namespace

class LxVertexArrayShapeP {
public:
  explicit LxVertexArrayShapeP(LxVertexArrayShape * owner) : owner(owner) { markAllPending(); }

  VertexArrays resolve() const;
  void parseIndices();
  bool drawable(const Primitive & primitive, const VertexArrays & arrays) const
  {
    // One index out of range rules out the whole primitive, since GL would read past the end of an
    // array. With a limit of 8, a highest of 7 passes and 8 does not. Without coordinates the
    // limit is 0, so nothing passes.
    return primitive.count > 0 && primitive.highest < arrays.limit;
  }
  const GLuint * setupContext(uint32_t contextid, const vx_glglue * glue);
  bool uploadBuffers(const vx_glglue * glue, const VertexArrays & arrays);
  void reorderPackedColors(const SoPackedColor * colors);
  bool useBufferObjects(const vx_glglue * glue, const VertexArrays & arrays) const;
  void setArrays(const vx_glglue * glue, const VertexArrays & arrays, const GLuint * names);
  void draw(const vx_glglue * glue, const VertexArrays & arrays, const GLuint * names) const;
  void unsetArrays(const vx_glglue * glue, const VertexArrays & arrays, const GLuint * names) const;
  void generate(SoAction * action, const VertexArrays & arrays);
  void markAllPending() { std::fill(pending, pending + NUM_UPLOADS, true); }

  LxVertexArrayShape * owner;
  bool parseNeeded = true;
  // True when exactly one primitive was parsed; only then are the indices drawn from a buffer
  // object.
  bool single = false;
  bool pending[NUM_UPLOADS];
  // Byte-swapped copy of the packed colours. Empty means it has to be built, so notify() clears it
  // when vertexColor changes.
  std::vector<uint32_t> reorderedColors;
  std::vector<Primitive> primitives;
  std::vector<GLuint> indices;
  ContextBuffers buffers{NUM_SLOTS};
  uint32_t currentContext = 0;
  bool hasCurrent = false;
};

VertexArrays
LxVertexArrayShapeP::resolve() const
{
  VertexArrays a;
  a.coord3 = nodeOf<SoCoordinate3>(owner->vertexCoord);
  a.coord4 = a.coord3 ? nullptr : nodeOf<SoCoordinate4>(owner->vertexCoord);
  a.normals = nodeOf<SoNormal>(owner->vertexNormal);
  a.texCoord2 = nodeOf<SoTextureCoordinate2>(owner->vertexTexCoord);
  a.texCoord3 = a.texCoord2 ? nullptr : nodeOf<SoTextureCoordinate3>(owner->vertexTexCoord);
  a.baseColors = nodeOf<SoBaseColor>(owner->vertexColor);
  a.packedColors = a.baseColors ? nullptr : nodeOf<SoPackedColor>(owner->vertexColor);
  a.numPoints = a.coord3 ? a.coord3->point.getNum() : (a.coord4 ? a.coord4->point.getNum() : 0);
  // One index addresses all the arrays, so the shortest bounds them: 10 points with 8 normals give
  // a limit of 8, and a primitive naming vertex 8 is left out. A normal, colour or texture node
  // without values brings the limit to 0.
  a.limit = a.numPoints;
  if (a.normals) a.limit = std::min(a.limit, a.normals->vector.getNum());
  if (a.texCoord2) a.limit = std::min(a.limit, a.texCoord2->point.getNum());
  if (a.texCoord3) a.limit = std::min(a.limit, a.texCoord3->point.getNum());
  if (a.baseColors) a.limit = std::min(a.limit, a.baseColors->rgb.getNum());
  if (a.packedColors) a.limit = std::min(a.limit, a.packedColors->orderedRGBA.getNum());
  return a;
}

// Values before the first code, and the runs of codes below -10, belong
// to no primitive: they are dropped with one warning.
void
LxVertexArrayShapeP::parseIndices()
{
  parseNeeded = false;
  primitives.clear();
  indices.clear();
  bool inPrimitive = false;
  bool dropped = false;
  const int32_t * values = owner->vertexIndex.getValues(0);
  const int num = owner->vertexIndex.getNum();
  // The values -5, 0, 1, 2, -2, 3, 4 give the primitives {-5, first 0, count 3, highest 2} and
  // {-2, first 3, count 2, highest 4} over the indices 0, 1, 2, 3, 4.
  for (int k = 0; k < num; ++k) {
    const int32_t value = values[k];
    if (value < 0) {
      // A code below LOWEST_CODE also ends the current primitive, so the values after it are not
      // added to the one before.
      inPrimitive = value >= LOWEST_CODE;
      if (inPrimitive) primitives.push_back({value, static_cast<int>(indices.size()), 0, -1});
      dropped = dropped || !inPrimitive;
    } else if (inPrimitive) {
      Primitive & primitive = primitives.back();
      indices.push_back(static_cast<GLuint>(value));
      ++primitive.count;
      primitive.highest = std::max(primitive.highest, static_cast<int>(value));
    } else {
      dropped = true;
    }
  }
  single = primitives.size() == 1;
  if (dropped)
    SoDebugError::postWarning("LxVertexArrayShapeP::parseIndices",
                              "\"vertexIndex\" holds values outside a primitive (before the first code or after a "
                              "code below %d); they are ignored",
                              LOWEST_CODE);
}

bool
LxVertexArrayShapeP::useBufferObjects(const vx_glglue * glue, const VertexArrays & arrays) const
{
  const int mode = owner->renderAsVertexBufferObject.getValue();
  // The threshold looks at the points of the coordinate node, not at the number of indices, so
  // three indices into 33 points still use buffers under AUTO.
  return disableValue == 0 && mode != LxVertexArrayShape::OFF && vx_glglue_has_vertex_buffer_object(glue) &&
         (mode == LxVertexArrayShape::ON || arrays.numPoints > CLIENT_MEMORY_POINTS);
}

// A context other than the last one gets the shape's current data before
// anything is drawn from its buffers.
const GLuint *
LxVertexArrayShapeP::setupContext(uint32_t contextid, const vx_glglue * glue)
{
  // The pending flags are shared by all contexts, and an upload in one clears them for the others.
  // Coming back to an earlier context therefore sends everything again: drawing in contexts 1, 2
  // and 1 uploads three times.
  if (!hasCurrent || contextid != currentContext || !buffers.has(contextid)) {
    currentContext = contextid;
    hasCurrent = true;
    markAllPending();
  }
  return buffers.names(contextid, glue);
}

void
LxVertexArrayShapeP::reorderPackedColors(const SoPackedColor * colors)
{
  const int num = colors->orderedRGBA.getNum();
  const uint32_t * values = colors->orderedRGBA.getValues(0);
  reorderedColors.resize(static_cast<size_t>(num));
  // Red is the high byte of each value. On a little-endian host 0x11223344 lies in memory as 44 33
  // 22 11; the swap makes it 11 22 33 44, the order in which GL reads the components.
  for (int i = 0; i < num; ++i) reorderedColors[static_cast<size_t>(i)] = vexa_hton_uint32(values[i]);
}

namespace {

void
sendBuffer(const vx_glglue * glue, GLenum target, GLuint name, size_t bytes, const void * data)
{
  vx_glglue_glBindBuffer(glue, target, name);
  vx_glglue_glBufferData(glue, target, static_cast<GLsizeiptr>(bytes), data, GL_STATIC_DRAW);
}

// Points at the packed colours as GL must read them: bytes red, green,
// blue, alpha in memory.
const void *
packedColorData(LxVertexArrayShapeP * p, const SoPackedColor * colors)
{
  // Big-endian values already lie in the right order and are used in place. Otherwise the copy is
  // made on first use, and the pointer holds until reorderedColors changes.
  if (!littleEndian) return colors->orderedRGBA.getValues(0);
  if (p->reorderedColors.empty()) p->reorderPackedColors(colors);
  return p->reorderedColors.data();
}

} // namespace

bool
LxVertexArrayShapeP::uploadBuffers(const vx_glglue * glue, const VertexArrays & a)
{
  const GLuint * names = buffers.names(currentContext, glue);
  bool sent = false;
  auto send = [&](Slot slot, size_t bytes, const void * data) {
    sendBuffer(glue, slot == INDICES ? GL_ELEMENT_ARRAY_BUFFER : GL_ARRAY_BUFFER, names[slot], bytes, data);
    sent = true;
  };
  // The flag is cleared even when the field holds no usable node, as there is nothing to send;
  // setting the field later raises it again through notify().
  if (pending[UPLOAD_COORDS]) {
    // Sizes are in bytes, with 4 per float: 100 points of three floats send 1200.
    if (a.coord3) send(COORD3, 12u * size_t(a.numPoints), a.coord3->point.getValues(0));
    if (a.coord4) send(COORD4, 16u * size_t(a.numPoints), a.coord4->point.getValues(0));
    pending[UPLOAD_COORDS] = false;
  }
  if (pending[UPLOAD_NORMALS]) {
    if (a.normals) send(NORMALS, 12u * size_t(a.normals->vector.getNum()), a.normals->vector.getValues(0));
    pending[UPLOAD_NORMALS] = false;
  }
  if (pending[UPLOAD_TEXCOORDS]) {
    if (a.texCoord2) send(TEXCOORD2, 8u * size_t(a.texCoord2->point.getNum()), a.texCoord2->point.getValues(0));
    if (a.texCoord3) send(TEXCOORD3, 12u * size_t(a.texCoord3->point.getNum()), a.texCoord3->point.getValues(0));
    pending[UPLOAD_TEXCOORDS] = false;
  }
  if (pending[UPLOAD_COLORS]) {
    if (a.baseColors) send(BASE_COLORS, 12u * size_t(a.baseColors->rgb.getNum()), a.baseColors->rgb.getValues(0));
    if (a.packedColors)
      send(PACKED_COLORS, 4u * size_t(a.packedColors->orderedRGBA.getNum()), packedColorData(this, a.packedColors));
    pending[UPLOAD_COLORS] = false;
  }
  if (pending[UPLOAD_INDICES] && single) {
    const Primitive & only = primitives.front();
    send(INDICES, 4u * size_t(only.count), indices.data() + only.first);
    pending[UPLOAD_INDICES] = false;
  }
  // If a buffer stayed bound, GL would read later client-memory pointers as offsets into it.
  vx_glglue_glBindBuffer(glue, GL_ARRAY_BUFFER, 0);
  vx_glglue_glBindBuffer(glue, GL_ELEMENT_ARRAY_BUFFER, 0);
  return sent;
}

void
LxVertexArrayShapeP::setArrays(const vx_glglue * glue, const VertexArrays & a, const GLuint * names)
{
  // From a buffer object the pointer is an offset (0); otherwise the node's
  // values themselves.
  auto source = [&](Slot slot, const void * data) -> const void * {
    // This runs while the arguments are evaluated, before the gl...Pointer call itself, so the
    // slot's buffer is already bound when GL records it for that array.
    if (!names) return data;
    vx_glglue_glBindBuffer(glue, GL_ARRAY_BUFFER, names[slot]);
    return nullptr;
  };
  // Needs coord3 or coord4 to be set, as the else branch relies on it; GLRender() returns earlier
  // when there are no coordinates.
  if (a.coord3)
    vx_glglue_glVertexPointer(glue, 3, GL_FLOAT, 0, source(COORD3, a.coord3->point.getValues(0)));
  else
    vx_glglue_glVertexPointer(glue, 4, GL_FLOAT, 0, source(COORD4, a.coord4->point.getValues(0)));
  vx_glglue_glEnableClientState(glue, GL_VERTEX_ARRAY);
  if (a.normals) {
    vx_glglue_glNormalPointer(glue, GL_FLOAT, 0, source(NORMALS, a.normals->vector.getValues(0)));
    vx_glglue_glEnableClientState(glue, GL_NORMAL_ARRAY);
  }
  if (a.baseColors)
    vx_glglue_glColorPointer(glue, 3, GL_FLOAT, 0, source(BASE_COLORS, a.baseColors->rgb.getValues(0)));
  if (a.packedColors)
    vx_glglue_glColorPointer(glue, 4, GL_UNSIGNED_BYTE, 0,
                             source(PACKED_COLORS, names ? nullptr : packedColorData(this, a.packedColors)));
  if (a.hasColors()) vx_glglue_glEnableClientState(glue, GL_COLOR_ARRAY);
  if (a.texCoord2)
    vx_glglue_glTexCoordPointer(glue, 2, GL_FLOAT, 0, source(TEXCOORD2, a.texCoord2->point.getValues(0)));
  if (a.texCoord3)
    vx_glglue_glTexCoordPointer(glue, 3, GL_FLOAT, 0, source(TEXCOORD3, a.texCoord3->point.getValues(0)));
  if (a.hasTexCoords()) vx_glglue_glEnableClientState(glue, GL_TEXTURE_COORD_ARRAY);
  // With several primitives the index binding must be 0, because draw() then passes addresses in
  // client memory.
  if (names) vx_glglue_glBindBuffer(glue, GL_ELEMENT_ARRAY_BUFFER, single ? names[INDICES] : 0);
}

void
LxVertexArrayShapeP::draw(const vx_glglue * glue, const VertexArrays & a, const GLuint * names) const
{
  // The null pointer means offset 0 of the index buffer, which holds just this primitive's
  // indices. Being the only primitive does not make it drawable, so it is tested here as well.
  if (names && single) {
    const Primitive & only = primitives.front();
    if (drawable(only, a)) vx_glglue_glDrawElements(glue, glMode(only.code), only.count, GL_UNSIGNED_INT, nullptr);
    return;
  }
  for (const Primitive & primitive : primitives)
    if (drawable(primitive, a))
      vx_glglue_glDrawElements(glue, glMode(primitive.code), primitive.count, GL_UNSIGNED_INT,
                               indices.data() + primitive.first);
}

void
LxVertexArrayShapeP::unsetArrays(const vx_glglue * glue, const VertexArrays & a, const GLuint * names) const
{
  if (names) {
    vx_glglue_glBindBuffer(glue, GL_ARRAY_BUFFER, 0);
    vx_glglue_glBindBuffer(glue, GL_ELEMENT_ARRAY_BUFFER, 0);
  }
  // Disables what setArrays() enabled, so it needs the same arrays. One left enabled would also be
  // read by the draw calls of later shapes.
  vx_glglue_glDisableClientState(glue, GL_VERTEX_ARRAY);
  if (a.normals) vx_glglue_glDisableClientState(glue, GL_NORMAL_ARRAY);
  if (a.hasColors()) vx_glglue_glDisableClientState(glue, GL_COLOR_ARRAY);
  if (a.hasTexCoords()) vx_glglue_glDisableClientState(glue, GL_TEXTURE_COORD_ARRAY);
}

void
LxVertexArrayShapeP::generate(SoAction * action, const VertexArrays & a)
{
  SoState * state = action->getState();
  // The push keeps the colour node's materials local to this shape; the material indices set below
  // refer to them.
  state->push();
  if (a.baseColors) a.baseColors->doAction(action);
  if (a.packedColors) a.packedColors->doAction(action);
  SoPointDetail pointDetail;
  SoFaceDetail faceDetail;
  SoPrimitiveVertex vertex;
  vertex.setDetail(&pointDetail);
  vertex.setMaterialIndex(0);
  if (!a.normals) vertex.setNormal(SbVec3f(0.0f, 0.0f, 1.0f));
  for (const Primitive & primitive : primitives) {
    if (!drawable(primitive, a)) continue;
    if (primitive.code == LINE_LOOP_CODE)
      SoDebugError::postWarning("LxVertexArrayShape::generatePrimitives",
                                "line loops are not supported yet; generated as a line strip");
    owner->beginShape(action, generatedShape(primitive.code), &faceDetail);
    for (int k = 0; k < primitive.count; ++k) {
      const int i = static_cast<int>(indices[static_cast<size_t>(primitive.first + k)]);
      if (a.hasColors()) {
        vertex.setMaterialIndex(i);
        pointDetail.setMaterialIndex(i);
      }
      if (a.normals) vertex.setNormal(a.normals->vector[i]);
      pointDetail.setNormalIndex(i);
      pointDetail.setTextureCoordIndex(i);
      pointDetail.setCoordinateIndex(i);
      if (a.texCoord2) {
        const SbVec2f & t = a.texCoord2->point[i];
        vertex.setTextureCoords(SbVec4f(t[0], t[1], 0.0f, 1.0f));
      }
      if (a.texCoord3) {
        const SbVec3f & t = a.texCoord3->point[i];
        vertex.setTextureCoords(SbVec4f(t[0], t[1], t[2], 1.0f));
      }
      if (a.coord3) {
        vertex.setPoint(a.coord3->point[i]);
      } else {
        SbVec3f p;
        // Divides by the fourth component: (2, 4, 6, 2) becomes (1, 2, 3).
        a.coord4->point[i].getReal(p);
        vertex.setPoint(p);
      }
      owner->shapeVertex(&vertex);
    }
    owner->endShape();
  }
  state->pop();
}

SO_NODE_SOURCE(LxVertexArrayShape)

void
LxVertexArrayShape::initClass()
{
  SO_NODE_INIT_CLASS(LxVertexArrayShape, SoShape, "Shape");
  littleEndian = vexa_host_get_endianness() == VEXA_HOST_IS_LITTLEENDIAN;
}

// The private part is created before the fields are set up, because notify() writes through pimpl.
LxVertexArrayShape::LxVertexArrayShape() : pimpl(new LxVertexArrayShapeP(this))
{
  SO_NODE_CONSTRUCTOR(LxVertexArrayShape);
  SO_NODE_ADD_FIELD(vertexIndex, (0));
  SO_NODE_ADD_FIELD(vertexCoord, (nullptr));
  SO_NODE_ADD_FIELD(vertexNormal, (nullptr));
  SO_NODE_ADD_FIELD(vertexTexCoord, (nullptr));
  SO_NODE_ADD_FIELD(vertexColor, (nullptr));
  SO_NODE_ADD_FIELD(renderAsVertexBufferObject, (AUTO));
  SO_NODE_DEFINE_ENUM_VALUE(RenderAsVertexBufferObjects, ON);
  SO_NODE_DEFINE_ENUM_VALUE(RenderAsVertexBufferObjects, OFF);
  SO_NODE_DEFINE_ENUM_VALUE(RenderAsVertexBufferObjects, AUTO);
  SO_NODE_SET_SF_ENUM_TYPE(renderAsVertexBufferObject, RenderAsVertexBufferObjects);
  // Adding the field gave it one value, 0, but the list has to start empty. Marking it default
  // again keeps an untouched field from being written out.
  vertexIndex.setNum(0);
  vertexIndex.setDefault(TRUE);
  if (disableValue < 0) {
    // atoi() turns text that does not begin with a number into 0, which leaves buffer objects
    // allowed.
    const char * text = vexa_getenv("VEXA_DISABLE_VBO");
    disableValue = text ? std::atoi(text) : 0;
  }
}

LxVertexArrayShape::~LxVertexArrayShape()
{
  delete pimpl;
}

void
LxVertexArrayShape::notify(SoNotList * list)
{
  // A change inside a held node arrives through the field that holds it, so editing the normals
  // raises only the upload of normals. The list is passed on in every case, so that the scene
  // above hears of the change.
  const SoField * field = list->getLastField();
  if (field == &vertexIndex) {
    pimpl->parseNeeded = true;
    pimpl->pending[UPLOAD_INDICES] = true;
  } else if (field == &vertexCoord) {
    pimpl->pending[UPLOAD_COORDS] = true;
  } else if (field == &vertexNormal) {
    pimpl->pending[UPLOAD_NORMALS] = true;
  } else if (field == &vertexTexCoord) {
    pimpl->pending[UPLOAD_TEXCOORDS] = true;
  } else if (field == &vertexColor) {
    pimpl->pending[UPLOAD_COLORS] = true;
    pimpl->reorderedColors.clear();
  }
  inherited::notify(list);
}

void
LxVertexArrayShape::GLRender(SoGLRenderAction * action)
{
  if (!shouldGLRender(action)) return;
  SoState * state = action->getState();
  const uint32_t contextid = SoGLCacheContextElement::get(state);
  const vx_glglue * glue = vx_glglue_instance(static_cast<int>(contextid));
  if (!vx_glglue_has_vertex_array(glue)) return;
  const VertexArrays arrays = pimpl->resolve();
  if (!arrays.hasCoords()) return;
  if (pimpl->parseNeeded) pimpl->parseIndices();

  SoMaterialBundle bundle(action);
  bundle.sendFirst();
  const GLuint * names = nullptr;
  if (pimpl->useBufferObjects(glue, arrays)) {
    names = pimpl->setupContext(contextid, glue);
    // Buffer uploads are not compiled into display lists, so a render cache being built around
    // this traversal is given up. Once nothing is left to send, this no longer happens.
    if (pimpl->uploadBuffers(glue, arrays)) SoCacheElement::invalidate(state);
  }
  pimpl->setArrays(glue, arrays, names);
  pimpl->draw(glue, arrays, names);
  pimpl->unsetArrays(glue, arrays, names);
  // GL's colour is the last vertex colour now, not the material's.
  if (arrays.hasColors()) SoGLLazyElement::getInstance(state)->reset(state, SoLazyElement::DIFFUSE_MASK);
  SoGLCacheContextElement::shouldAutoCache(state, SoGLCacheContextElement::DONT_AUTO_CACHE);
}

void
LxVertexArrayShape::getPrimitiveCount(SoGetPrimitiveCountAction * action)
{
  if (!shouldPrimitiveCount(action)) return;
  if (pimpl->parseNeeded) pimpl->parseIndices();
  const VertexArrays arrays = pimpl->resolve();
  int triangles = 0, lines = 0, points = 0;
  for (const Primitive & primitive : pimpl->primitives) {
    if (!pimpl->drawable(primitive, arrays)) continue;
    triangles += trianglesOf(primitive.code, primitive.count);
    lines += linesOf(primitive.code, primitive.count);
    if (primitive.code == -1) points += primitive.count;
  }
  if (triangles) action->addNumTriangles(triangles);
  if (lines) action->addNumLines(lines);
  if (points) action->addNumPoints(points);
}

void
LxVertexArrayShape::computeBBox(SoAction *, SbBox3f & box, SbVec3f & center)
{
  const VertexArrays arrays = pimpl->resolve();
  if (!vertexCoord.getValue() || vertexIndex.getNum() == 0) return;
  center.setValue(0.0f, 0.0f, 0.0f);
  if (!arrays.hasCoords()) return;
  int counted = 0;
  // Reads vertexIndex directly, so no parse is needed; the codes are negative and drop out in the
  // range test below.
  const int32_t * values = vertexIndex.getValues(0);
  for (int k = 0; k < vertexIndex.getNum(); ++k) {
    const int32_t v = values[k];
    if (v < 0 || v >= arrays.numPoints) continue;
    SbVec3f p;
    if (arrays.coord3)
      p = arrays.coord3->point[v];
    else
      arrays.coord4->point[v].getReal(p);
    box.extendBy(p);
    // The center is the mean over the indices, not over distinct points: indices 0, 0, 1 with x
    // values 0 and 3 give (0 + 0 + 3) / 3 = 1.
    center += p;
    ++counted;
  }
  // Without an index in range there is nothing to divide by, and the center stays at the origin.
  if (counted) center /= static_cast<float>(counted);
}

void
LxVertexArrayShape::generatePrimitives(SoAction * action)
{
  if (pimpl->parseNeeded) pimpl->parseIndices();
  const VertexArrays arrays = pimpl->resolve();
  if (!arrays.hasCoords()) return;
  pimpl->generate(action, arrays);
}
