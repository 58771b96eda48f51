/*
 * Turns face runs into indexed triangles and draws them with glDrawElements. build walks the
 * triangles' corners and lets vertexFor merge equal ones, filling arrays that run parallel to
 * points or stay empty. draw compares those sizes to see which attributes exist, has bindBuffers
 * upload the arrays if they changed, points GL at buffers or memory, and undoes its client state
 * and bindings afterwards. A build must come before a draw; without one there are no indices and
 * nothing is drawn.
 */
#include <Inventor/misc/SoVertexArrayCache.h>

#include <Inventor/elements/SoCoordinateElement.h>
#include <Inventor/elements/SoGLCacheContextElement.h>
#include <Inventor/elements/SoLazyElement.h>
#include <Inventor/misc/SoVertexRuns.h>
#include <vx/glglue.h>

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cstring>

namespace {

// Packed 0xRRGGBBAA as the bytes R, G, B, A.
uint32_t
toBytes(uint32_t packed)
{
  // Going through a byte array makes the memory order the same on little- and big-endian machines,
  // as GL_UNSIGNED_BYTE colours are read byte by byte: 0xFF800040 is stored as FF 80 00 40.
  const unsigned char bytes[4] = {static_cast<unsigned char>(packed >> 24), static_cast<unsigned char>(packed >> 16),
                                  static_cast<unsigned char>(packed >> 8), static_cast<unsigned char>(packed)};
  uint32_t value = 0;
  std::memcpy(&value, bytes, sizeof(value));
  return value;
}

enum { POINTS, NORMALS, COLORS, TEXCOORDS, INDICES, NUM_BUFFERS };

// Buffer names to delete in their context, handed to the cache context.
struct DoomedBuffers {
  GLuint names[NUM_BUFFERS];

  // Takes ownership of closure and frees it even when there are no buffer objects to delete.
  static void remove(void * closure, uint32_t context)
  {
    DoomedBuffers * doomed = static_cast<DoomedBuffers *>(closure);
    const vx_glglue * glue = vx_glglue_instance(static_cast<int>(context));
    if (vx_glglue_has_vertex_buffer_object(glue)) vx_glglue_glDeleteBuffers(glue, NUM_BUFFERS, doomed->names);
    delete doomed;
  }
};

template <class Value>
void
upload(const vx_glglue * glue, GLenum target, GLuint name, const std::vector<Value> & values)
{
  vx_glglue_glBindBuffer(glue, target, name);
  vx_glglue_glBufferData(glue, target, static_cast<GLsizeiptr>(values.size() * sizeof(Value)),
                         values.empty() ? nullptr : values.data(), GL_STATIC_DRAW);
}

} // namespace

// The buffer objects of one context and whether they hold the last build.
struct SoVertexArrayCache::Buffers {
  uint32_t context = 0;
  const vx_glglue * glue = nullptr;
  GLuint names[NUM_BUFFERS] = {0, 0, 0, 0, 0};
  SbBool current = FALSE;
};

SoVertexArrayCache::SoVertexArrayCache() : buffers(nullptr) {}

SoVertexArrayCache::~SoVertexArrayCache()
{
  releaseBuffers();
}

void
SoVertexArrayCache::releaseBuffers()
{
  if (!buffers) return;
  DoomedBuffers * doomed = new DoomedBuffers;
  // The names are copied because the deletion callback may run after this object, and even the
  // cache, is gone.
  std::copy(buffers->names, buffers->names + NUM_BUFFERS, doomed->names);
  SoGLCacheContextElement::scheduleDeleteCallback(buffers->context, &DoomedBuffers::remove, doomed);
  delete buffers;
  buffers = nullptr;
}

uint32_t
SoVertexArrayCache::vertexFor(int32_t coord, const SbVec3f & point, const SbVec3f * normal, const uint32_t * color,
                              const SbVec4f * texCoord)
{
  // Walks the vertices already made for this coordinate, newest first. If coordinate 5 has
  // vertices 2 and 9, firstOfCoord[5] is 9, next[9] is 2 and next[2] is -1; a corner matching
  // neither becomes the new head.
  int32_t v = firstOfCoord[static_cast<size_t>(coord)];
  for (; v >= 0; v = next[static_cast<size_t>(v)]) {
    const size_t i = static_cast<size_t>(v);
    // An attribute passed as null is neither compared nor stored. A build has to pass the same set
    // for all its corners, or the arrays would no longer share an index.
    if ((!normal || normals[i] == *normal) && (!color || colors[i] == *color) &&
        (!texCoord || texCoords[i] == *texCoord))
      return static_cast<uint32_t>(v);
  }
  v = static_cast<int32_t>(points.size());
  points.push_back(point);
  if (normal) normals.push_back(*normal);
  if (color) colors.push_back(*color);
  if (texCoord) texCoords.push_back(*texCoord);
  next.push_back(firstOfCoord[static_cast<size_t>(coord)]);
  firstOfCoord[static_cast<size_t>(coord)] = v;
  return static_cast<uint32_t>(v);
}

void
SoVertexArrayCache::build(const SoVertexRuns & runs, SoState * state, SbBool withNormals, SbBool withTexture)
{
  points.clear();
  normals.clear();
  colors.clear();
  texCoords.clear();
  indices.clear();
  // The buffer names are kept; the next draw only refills them.
  if (buffers) buffers->current = FALSE;
  const SoCoordinateElement * coords = SoCoordinateElement::getInstance(state);
  firstOfCoord.assign(static_cast<size_t>(coords ? coords->getNum() : 0), -1);
  const SoLazyElement * lazy = SoLazyElement::getInstance(state);
  const uint32_t * packed = lazy ? lazy->getPackedPointer() : nullptr;
  const int32_t numPacked = lazy ? lazy->getNumPacked() : 0;
  // Without varying materials no colours are stored, and GL's current colour applies to the whole
  // draw.
  const SbBool withColors = runs.materialsVary && packed && numPacked > 0;
  withNormals = withNormals && runs.hasNormals();
  std::vector<int> triangles;
  for (const SoVertexRuns::Run & run : runs.getRuns()) {
    runs.getFaceTriangles(run, triangles);
    const SoVertexCorner * corners = runs.getCorners(run);
    for (const int c : triangles) {
      const SoVertexCorner & corner = corners[c];
      const SbVec3f & point = runs.getPoint(corner);
      const SbVec3f & normal = runs.getNormal(corner);
      // A material outside the packed colours is clamped: with 10 colours, -1 takes 0 and 12 takes
      // 9.
      const uint32_t color = withColors ? toBytes(packed[std::max(0, std::min(corner.material, numPacked - 1))]) : 0u;
      const SbVec4f texCoord = withTexture ? runs.getTexCoord(corner, point, normal) : SbVec4f();
      indices.push_back(vertexFor(corner.coord, point, withNormals ? &normal : nullptr, withColors ? &color : nullptr,
                                  withTexture ? &texCoord : nullptr));
    }
  }
  // Swapping with an empty vector gives back the memory, which clear would keep.
  std::vector<int32_t>().swap(firstOfCoord);
  std::vector<int32_t>().swap(next);
}

SbBool
SoVertexArrayCache::bindBuffers(SoState * state)
{
  const uint32_t context = SoGLCacheContextElement::get(state);
  const vx_glglue * glue = vx_glglue_instance(static_cast<int>(context));
  if (!vx_glglue_has_vertex_buffer_object(glue)) {
    releaseBuffers();
    return FALSE;
  }
  // Buffers are kept for one context at a time; drawing in another schedules the old ones for
  // deletion and uploads everything again.
  if (buffers && buffers->context != context) releaseBuffers();
  if (!buffers) {
    buffers = new Buffers;
    buffers->context = context;
    buffers->glue = glue;
    vx_glglue_glGenBuffers(glue, NUM_BUFFERS, buffers->names);
  }
  if (!buffers->current) {
    upload(glue, GL_ARRAY_BUFFER, buffers->names[POINTS], points);
    upload(glue, GL_ARRAY_BUFFER, buffers->names[NORMALS], normals);
    upload(glue, GL_ARRAY_BUFFER, buffers->names[COLORS], colors);
    upload(glue, GL_ARRAY_BUFFER, buffers->names[TEXCOORDS], texCoords);
    upload(glue, GL_ELEMENT_ARRAY_BUFFER, buffers->names[INDICES], indices);
    buffers->current = TRUE;
  }
  // Needed on draws that skip the upload, since glDrawElements reads the indices from this
  // binding.
  vx_glglue_glBindBuffer(glue, GL_ELEMENT_ARRAY_BUFFER, buffers->names[INDICES]);
  return TRUE;
}

void
SoVertexArrayCache::setPointers(SbBool withNormals, SbBool withColors, SbBool withTexture, SbBool fromBuffers) const
{
  // From a buffer a pointer is an offset: 0.
  auto bind = [&](int which, const void * memory) -> const void * {
    // GL ties a pointer to the buffer bound when the pointer call is made, so bind runs as its
    // argument, just before it.
    if (!fromBuffers) return memory;
    vx_glglue_glBindBuffer(buffers->glue, GL_ARRAY_BUFFER, buffers->names[which]);
    return nullptr;
  };
  glEnableClientState(GL_VERTEX_ARRAY);
  glVertexPointer(3, GL_FLOAT, 0, bind(POINTS, points.data()));
  if (withNormals) {
    glEnableClientState(GL_NORMAL_ARRAY);
    glNormalPointer(GL_FLOAT, 0, bind(NORMALS, normals.data()));
  }
  if (withColors) {
    glEnableClientState(GL_COLOR_ARRAY);
    glColorPointer(4, GL_UNSIGNED_BYTE, 0, bind(COLORS, colors.data()));
  }
  if (withTexture) {
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glTexCoordPointer(4, GL_FLOAT, 0, bind(TEXCOORDS, texCoords.data()));
  }
}

void
SoVertexArrayCache::draw(SoState * state, SbBool lit, SbBool textured)
{
  if (indices.empty()) return;
  // Indices exist here, so points is not empty, and an attribute left out of the build has size 0
  // and fails the test.
  const SbBool withNormals = lit && normals.size() == points.size();
  const SbBool withColors = colors.size() == points.size();
  const SbBool withTexture = textured && texCoords.size() == points.size();
  const SbBool fromBuffers = bindBuffers(state);
  setPointers(withNormals, withColors, withTexture, fromBuffers);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT,
                 fromBuffers ? nullptr : indices.data());
  if (withTexture) glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  if (withColors) glDisableClientState(GL_COLOR_ARRAY);
  if (withNormals) glDisableClientState(GL_NORMAL_ARRAY);
  glDisableClientState(GL_VERTEX_ARRAY);
  if (fromBuffers) {
    // With a buffer still bound, later GL code passing memory addresses would have them read as
    // offsets.
    vx_glglue_glBindBuffer(buffers->glue, GL_ARRAY_BUFFER, 0);
    vx_glglue_glBindBuffer(buffers->glue, GL_ELEMENT_ARRAY_BUFFER, 0);
  }
}
