/*
 * Exercises the vx_glglue functions against a real 32 x 32 offscreen context: finding the glue of
 * a context, answering version and extension queries, passing array and buffer calls on to GL, and
 * refusing calls that cannot be served. The fixture makes the context, fetches its glue and sets
 * up a view in which the shared triangle covers known pixels, so a test can tell from two pixels
 * whether a draw took place. A table of entry points lets the refusal tests run the same checks
 * over each function. The switch that hides features and the call recorder outlast a single call,
 * so the fixture resets them after each test.
 */
#include <vx/glglue.h>

#include <support/DebugErrorCapture.h>
#include "support/GLTestContext.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

const GLTestPixel RED = {255, 0, 0, 255};
const GLTestPixel BLACK = {0, 0, 0, 255};

// A triangle over the lower-left half of a 32 x 32 framebuffer.
const GLfloat TRIANGLE[] = {2, 2, 30, 2, 2, 30};
// Bytes, to match the GL_UNSIGNED_BYTE that the draw calls pass as index type.
const GLubyte TRIANGLE_INDICES[] = {0, 1, 2};

// One wrapped function. Messages name their source as "vx_glglue_" followed by name, and
// needsBufferObjects tells which missing feature makes the call refuse: buffer objects if true,
// vertex arrays if false.
struct EntryPoint {
  const char * name;
  bool needsBufferObjects;
  std::function<void(const vx_glglue *)> call;
};

// Every entry point, called with harmless arguments.
std::vector<EntryPoint>
entryPoints()
{
  // Static storage lets the lambdas use the array without capturing it, and keeps it alive after
  // the function has returned.
  static GLuint names[1];
  return {
      {"glGenBuffers", true, [](const vx_glglue * g) { vx_glglue_glGenBuffers(g, 1, names); }},
      {"glBindBuffer", true, [](const vx_glglue * g) { vx_glglue_glBindBuffer(g, GL_ARRAY_BUFFER, 0); }},
      {"glBufferData", true,
       [](const vx_glglue * g) {
         // GL refuses data for buffer 0, so where there are buffer objects the
         // data goes to one of its own.
         GLuint buffer = 0;
         // The callers expect one message from each refused entry. With a null glue or hidden
         // buffer objects this answers no, the calls around glBufferData are skipped, and only
         // glBufferData itself complains.
         if (vx_glglue_has_vertex_buffer_object(g)) {
           vx_glglue_glGenBuffers(g, 1, &buffer);
           vx_glglue_glBindBuffer(g, GL_ARRAY_BUFFER, buffer);
         }
         vx_glglue_glBufferData(g, GL_ARRAY_BUFFER, 0, nullptr, GL_STATIC_DRAW);
         if (buffer) {
           vx_glglue_glBindBuffer(g, GL_ARRAY_BUFFER, 0);
           vx_glglue_glDeleteBuffers(g, 1, &buffer);
         }
       }},
      {"glDeleteBuffers", true, [](const vx_glglue * g) { vx_glglue_glDeleteBuffers(g, 0, names); }},
      {"glVertexPointer", false,
       [](const vx_glglue * g) { vx_glglue_glVertexPointer(g, 2, GL_FLOAT, 0, TRIANGLE); }},
      {"glNormalPointer", false,
       [](const vx_glglue * g) { vx_glglue_glNormalPointer(g, GL_FLOAT, 0, TRIANGLE); }},
      {"glColorPointer", false,
       [](const vx_glglue * g) { vx_glglue_glColorPointer(g, 3, GL_FLOAT, 0, TRIANGLE); }},
      {"glTexCoordPointer", false,
       [](const vx_glglue * g) { vx_glglue_glTexCoordPointer(g, 2, GL_FLOAT, 0, TRIANGLE); }},
      {"glEnableClientState", false,
       [](const vx_glglue * g) { vx_glglue_glEnableClientState(g, GL_NORMAL_ARRAY); }},
      {"glDisableClientState", false,
       [](const vx_glglue * g) { vx_glglue_glDisableClientState(g, GL_NORMAL_ARRAY); }},
      {"glDrawArrays", false, [](const vx_glglue * g) { vx_glglue_glDrawArrays(g, GL_TRIANGLES, 0, 0); }},
      {"glDrawElements", false,
       [](const vx_glglue * g) {
         // A count of 0 draws nothing, so running the whole table leaves the framebuffer as it
         // was.
         vx_glglue_glDrawElements(g, GL_TRIANGLES, 0, GL_UNSIGNED_BYTE, TRIANGLE_INDICES);
       }},
  };
}

// Owns the context and borrows its glue. Tests start with the context current, a black
// framebuffer, red as the drawing colour and one unit to a pixel.
class GLGlue : public ::testing::Test {
protected:
  GLGlue() : gl(32, 32) {}

  void SetUp() override
  {
    // The order matters: a glue can only be made while its context is current, and the GL calls
    // below need that context too.
    ASSERT_TRUE(gl.isValid());
    glue = vx_glglue_instance(contextId());
    ASSERT_NE(glue, nullptr);
    glMatrixMode(GL_PROJECTION);
    // Maps the 32 x 32 framebuffer one to one, so the triangle's coordinates can be read as
    // pixels.
    glOrtho(0, 32, 0, 32, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor3f(1, 0, 0);
  }

  // Runs even when a failed ASSERT has left a test early, so neither hidden features nor a
  // recorder pointing at a dead local vector reach the next test.
  void TearDown() override { vx_glglue_reset_for_tests(); }

  int contextId() { return static_cast<int>(gl.context().getCacheContextId()); }

  // The slanted edge lies on x + y = 32. Pixel (6, 6) sums to 12 and is inside, (28, 28) sums to
  // 56 and is outside, so a fill of the whole framebuffer fails as well as an empty one. The error
  // check also catches errors left by earlier GL calls.
  void expectTriangleDrawn(const std::string & how)
  {
    EXPECT_EQ(gl.pixel(6, 6), RED) << how;
    EXPECT_EQ(gl.pixel(28, 28), BLACK) << how;
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << how;
  }

  GLTestContext gl;
  const vx_glglue * glue = nullptr;
};

} // namespace

TEST_F(GLGlue, InstanceIsResolvedOncePerContext)
{
  EXPECT_EQ(vx_glglue_instance(contextId()), glue);
  EXPECT_TRUE(vx_glglue_has_vertex_array(glue));
  EXPECT_TRUE(vx_glglue_has_vertex_buffer_object(glue));

  // A second context must get a glue of its own, and has to be current while that glue is made.
  SoGLOffscreenContext other(4, 4);
  ASSERT_TRUE(other.makeCurrent());
  const vx_glglue * otherGlue = vx_glglue_instance(static_cast<int>(other.getCacheContextId()));
  EXPECT_NE(otherGlue, nullptr);
  EXPECT_NE(otherGlue, glue);
  other.releaseCurrent();

  // With no context current a known glue is still found, a new one cannot be made.
  gl.context().releaseCurrent();
  DebugErrorCapture messages;
  EXPECT_EQ(vx_glglue_instance(contextId()), glue);
  EXPECT_EQ(messages.count(), 0u);
  // A newly allocated id has no glue yet, so the look-up would have to make one, which fails with
  // one message while no context is current.
  const int unknown = static_cast<int>(SoGLOffscreenContext::allocateCacheContextId());
  EXPECT_EQ(vx_glglue_instance(unknown), nullptr);
  ASSERT_EQ(messages.count(), 1u);
  EXPECT_EQ(messages.messages()[0].source, "vx_glglue_instance");

  messages.clear();
  // Once forgotten, the id that was found without a context a moment ago fails like an unknown
  // one.
  vx_glglue_context_destruction_cleanup(contextId());
  EXPECT_EQ(vx_glglue_instance(contextId()), nullptr) << "the forgotten glue is made anew";
  EXPECT_EQ(messages.count(), 1u);
  ASSERT_TRUE(gl.context().makeCurrent());
  // The cleanup gave up the glue that the member pointed to, so the member is replaced before
  // anything else can use it.
  glue = vx_glglue_instance(contextId());
  EXPECT_NE(glue, nullptr);
}

TEST_F(GLGlue, AnswersVersionAndExtensionQueries)
{
  GLint major = 0, minor = 0;
  glGetIntegerv(GL_MAJOR_VERSION, &major);
  glGetIntegerv(GL_MINOR_VERSION, &minor);
  // The table below needs this: 1.5 must count as reached, and major - 1 must still be a real
  // version.
  ASSERT_GE(major, 2);
  struct Case {
    int major, minor, release;
    int expected;
  };
  // The parts are compared in order, major first. On a 4.6 context 3.9.9 is reached although 9
  // exceeds 6, while 4.7.0 and 5.0.0 are not.
  const Case versions[] = {{1, 1, 0, 1},         {1, 5, 0, 1},         {major, minor, 0, 1},
                           {major - 1, 9, 9, 1}, {major, minor + 1, 0, 0}, {major + 1, 0, 0, 0}};
  for (const Case & c : versions) {
    EXPECT_EQ(vx_glglue_glversion_matches_at_least(glue, c.major, c.minor, c.release), c.expected)
        << c.major << "." << c.minor << "." << c.release << " against " << major << "." << minor;
  }

  // Whole names only: a prefix of a listed extension is not one.
  EXPECT_TRUE(vx_glglue_has_extension(glue, "GL_ARB_vertex_buffer_object"));
  EXPECT_FALSE(vx_glglue_has_extension(glue, "GL_ARB_vertex_buffer"));
  EXPECT_FALSE(vx_glglue_has_extension(glue, "GL_VEXA_no_such_extension"));
  EXPECT_FALSE(vx_glglue_has_extension(glue, ""));
  EXPECT_FALSE(vx_glglue_has_extension(glue, nullptr));

  // A null glue answers no to these queries, even for version 1.0.0, and the glBufferData entry
  // above relies on that.
  EXPECT_FALSE(vx_glglue_has_extension(nullptr, "GL_ARB_vertex_buffer_object"));
  EXPECT_FALSE(vx_glglue_glversion_matches_at_least(nullptr, 1, 0, 0));
  EXPECT_FALSE(vx_glglue_has_vertex_array(nullptr));
  EXPECT_FALSE(vx_glglue_has_vertex_buffer_object(nullptr));
}

TEST_F(GLGlue, DrawsFromClientArraysAndBufferObjects)
{
  // One combination of where the vertices and the indices come from. indexBuffer matters only
  // together with elements, as glDrawArrays reads no indices.
  struct Way {
    const char * name;
    bool vertexBuffer;
    bool indexBuffer;
    bool elements;
  };
  const Way ways[] = {{"client arrays", false, false, false},
                      {"client elements", false, false, true},
                      {"vertex buffer", true, false, false},
                      {"vertex buffer with client indices", true, false, true},
                      {"vertex and index buffers", true, true, true}};
  for (const Way & way : ways) {
    // Without a clear in each round, the triangle of the previous way would let a way that draws
    // nothing pass.
    glClear(GL_COLOR_BUFFER_BIT);
    GLuint buffers[2] = {0, 0};
    vx_glglue_glGenBuffers(glue, 2, buffers);
    ASSERT_NE(buffers[0], 0u);
    ASSERT_NE(buffers[1], buffers[0]);
    const GLvoid * vertices = TRIANGLE;
    if (way.vertexBuffer) {
      vx_glglue_glBindBuffer(glue, GL_ARRAY_BUFFER, buffers[0]);
      vx_glglue_glBufferData(glue, GL_ARRAY_BUFFER, sizeof(TRIANGLE), TRIANGLE, GL_STATIC_DRAW);
      // While a buffer is bound to GL_ARRAY_BUFFER, GL takes the pointer as a byte offset into it,
      // so null means its first byte.
      vertices = nullptr;
    }
    const GLvoid * indices = TRIANGLE_INDICES;
    if (way.indexBuffer) {
      vx_glglue_glBindBuffer(glue, GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
      vx_glglue_glBufferData(glue, GL_ELEMENT_ARRAY_BUFFER, sizeof(TRIANGLE_INDICES),
                             TRIANGLE_INDICES, GL_STATIC_DRAW);
      // The same holds for indices with a bound element buffer: null is offset 0, not a missing
      // array.
      indices = nullptr;
    }
    vx_glglue_glVertexPointer(glue, 2, GL_FLOAT, 0, vertices);
    vx_glglue_glEnableClientState(glue, GL_VERTEX_ARRAY);
    if (way.elements) {
      vx_glglue_glDrawElements(glue, GL_TRIANGLES, 3, GL_UNSIGNED_BYTE, indices);
    } else {
      vx_glglue_glDrawArrays(glue, GL_TRIANGLES, 0, 3);
    }
    vx_glglue_glDisableClientState(glue, GL_VERTEX_ARRAY);
    // Client pointers are plain addresses only while no buffer is bound, so the bindings go back
    // to 0 before the next way runs.
    vx_glglue_glBindBuffer(glue, GL_ARRAY_BUFFER, 0);
    vx_glglue_glBindBuffer(glue, GL_ELEMENT_ARRAY_BUFFER, 0);
    vx_glglue_glDeleteBuffers(glue, 2, buffers);
    expectTriangleDrawn(way.name);
    EXPECT_FALSE(glIsEnabled(GL_VERTEX_ARRAY)) << way.name;
  }
}

TEST_F(GLGlue, ArrayPointersReachGL)
{
  // Nothing is drawn in this test, so only addresses within the array matter, not its contents or
  // whether the strides fit.
  static const GLfloat data[16] = {};
  const vx_glglue * g = glue;
  // What set passes for one array and the GL queries that read it back. A sizeQuery of 0 marks an
  // array without a size: normals have three components by definition.
  struct Array {
    GLenum array;
    std::function<void()> set;
    GLenum sizeQuery, typeQuery, strideQuery, pointerQuery;
    GLint size;
    GLenum type;
    GLsizei stride;
  };
  const Array arrays[] = {
      {GL_VERTEX_ARRAY, [g] { vx_glglue_glVertexPointer(g, 3, GL_SHORT, 12, data + 1); },
       GL_VERTEX_ARRAY_SIZE, GL_VERTEX_ARRAY_TYPE, GL_VERTEX_ARRAY_STRIDE, GL_VERTEX_ARRAY_POINTER,
       3, GL_SHORT, 12},
      {GL_NORMAL_ARRAY, [g] { vx_glglue_glNormalPointer(g, GL_BYTE, 8, data + 2); }, 0,
       GL_NORMAL_ARRAY_TYPE, GL_NORMAL_ARRAY_STRIDE, GL_NORMAL_ARRAY_POINTER, 0, GL_BYTE, 8},
      {GL_COLOR_ARRAY, [g] { vx_glglue_glColorPointer(g, 4, GL_UNSIGNED_BYTE, 16, data + 3); },
       GL_COLOR_ARRAY_SIZE, GL_COLOR_ARRAY_TYPE, GL_COLOR_ARRAY_STRIDE, GL_COLOR_ARRAY_POINTER, 4,
       GL_UNSIGNED_BYTE, 16},
      {GL_TEXTURE_COORD_ARRAY,
       [g] { vx_glglue_glTexCoordPointer(g, 1, GL_DOUBLE, 24, data + 4); },
       GL_TEXTURE_COORD_ARRAY_SIZE, GL_TEXTURE_COORD_ARRAY_TYPE, GL_TEXTURE_COORD_ARRAY_STRIDE,
       GL_TEXTURE_COORD_ARRAY_POINTER, 1, GL_DOUBLE, 24},
  };
  for (size_t i = 0; i < sizeof(arrays) / sizeof(arrays[0]); ++i) {
    const Array & a = arrays[i];
    a.set();
    vx_glglue_glEnableClientState(glue, a.array);
    EXPECT_TRUE(glIsEnabled(a.array)) << "array " << i;
    GLint value = 0;
    if (a.sizeQuery) {
      glGetIntegerv(a.sizeQuery, &value);
      EXPECT_EQ(value, a.size) << "array " << i;
    }
    glGetIntegerv(a.typeQuery, &value);
    EXPECT_EQ(GLenum(value), a.type) << "array " << i;
    glGetIntegerv(a.strideQuery, &value);
    EXPECT_EQ(value, a.stride) << "array " << i;
    GLvoid * pointer = nullptr;
    glGetPointerv(a.pointerQuery, &pointer);
    // Row i of the table passes data + 1 + i, for instance data + 3 for the colours at i = 2. The
    // rows must keep that order, and the distinct addresses show up a pointer that reached the
    // wrong array.
    EXPECT_EQ(pointer, static_cast<const void *>(data + 1 + i)) << "array " << i;
    vx_glglue_glDisableClientState(glue, a.array);
    EXPECT_FALSE(glIsEnabled(a.array)) << "array " << i;
  }
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// Hides each feature alone and then both, and checks that refusals follow the hidden feature, with
// the glue from SetUp seeing the changes without being fetched again.
TEST_F(GLGlue, TestSwitchHidesFeaturesUntilReset)
{
  struct Case {
    int noVertexArrays, noBufferObjects;
  };
  const Case cases[] = {{1, 0}, {0, 1}, {1, 1}};
  for (const Case & c : cases) {
    SCOPED_TRACE(testing::Message() << "missing vertex arrays " << c.noVertexArrays
                                    << ", buffer objects " << c.noBufferObjects);
    vx_glglue_set_missing_for_tests(c.noVertexArrays, c.noBufferObjects);
    EXPECT_EQ(vx_glglue_has_vertex_array(glue), !c.noVertexArrays);
    EXPECT_EQ(vx_glglue_has_vertex_buffer_object(glue), !c.noBufferObjects);

    DebugErrorCapture messages;
    for (const EntryPoint & entry : entryPoints()) {
      // With only buffer objects missing, {0, 1}, glBindBuffer is refused and glDrawArrays is not;
      // {1, 0} turns that round.
      const bool refused = entry.needsBufferObjects ? c.noBufferObjects : c.noVertexArrays;
      messages.clear();
      entry.call(glue);
      if (refused) {
        // An ASSERT, because the next lines read the first message and there must be one.
        ASSERT_EQ(messages.count(), 1u) << entry.name << ": " << messages.describe();
        EXPECT_EQ(messages.messages()[0].severity, SoDebugError::WARNING);
        EXPECT_EQ(messages.messages()[0].source, std::string("vx_glglue_") + entry.name);
      } else {
        EXPECT_EQ(messages.count(), 0u) << entry.name << ": " << messages.describe();
      }
    }
    // Filled with 7 beforehand, so that zeros prove the refused call cleared the names and did not
    // just leave them alone.
    GLuint names[2] = {7, 7};
    vx_glglue_glGenBuffers(glue, 2, names);
    if (c.noBufferObjects) {
      EXPECT_EQ(names[0], 0u);
      EXPECT_EQ(names[1], 0u);
    } else {
      vx_glglue_glDeleteBuffers(glue, 2, names);
    }

    // Drawing through refused vertex arrays leaves the framebuffer alone.
    glClear(GL_COLOR_BUFFER_BIT);
    vx_glglue_glVertexPointer(glue, 2, GL_FLOAT, 0, TRIANGLE);
    vx_glglue_glEnableClientState(glue, GL_VERTEX_ARRAY);
    vx_glglue_glDrawArrays(glue, GL_TRIANGLES, 0, 3);
    vx_glglue_glDisableClientState(glue, GL_VERTEX_ARRAY);
    // The vertices come from client memory, so missing buffer objects do not stop this draw; only
    // missing vertex arrays do.
    EXPECT_EQ(gl.pixel(6, 6), c.noVertexArrays ? BLACK : RED);

    // The switch holds for glues made while it is on.
    SoGLOffscreenContext other(4, 4);
    ASSERT_TRUE(other.makeCurrent());
    const vx_glglue * late = vx_glglue_instance(static_cast<int>(other.getCacheContextId()));
    EXPECT_EQ(vx_glglue_has_vertex_array(late), !c.noVertexArrays);
    EXPECT_EQ(vx_glglue_has_vertex_buffer_object(late), !c.noBufferObjects);
    other.releaseCurrent();

    vx_glglue_reset_for_tests();
    EXPECT_TRUE(vx_glglue_has_vertex_array(glue));
    EXPECT_TRUE(vx_glglue_has_vertex_buffer_object(glue));
  }
  // Has the same effect as hiding both features by the switch. It is left on here, and TearDown
  // undoes it.
  vx_glglue_test_force(1, 1);
  EXPECT_FALSE(vx_glglue_has_vertex_array(glue));
  EXPECT_FALSE(vx_glglue_has_vertex_buffer_object(glue));
}

TEST_F(GLGlue, RecorderSeesEveryCall)
{
  std::vector<vx_glglue_call> calls;
  // The recorder gets back the data pointer given along with it. The calls are copied into the
  // vector, to be compared once the drawing is done.
  vx_glglue_test_set_recorder(
      [](void * data, const vx_glglue_call * call) {
        static_cast<std::vector<vx_glglue_call> *>(data)->push_back(*call);
      },
      &calls);
  GLuint buffer = 0;
  vx_glglue_glGenBuffers(glue, 1, &buffer);
  vx_glglue_glBindBuffer(glue, GL_ARRAY_BUFFER, buffer);
  vx_glglue_glBufferData(glue, GL_ARRAY_BUFFER, sizeof(TRIANGLE), TRIANGLE, GL_DYNAMIC_DRAW);
  // The stride of 8 is two floats of 4 bytes, the same layout as 0 would give, but it leaves a
  // value for the record to show. Null is the start of the bound buffer.
  vx_glglue_glVertexPointer(glue, 2, GL_FLOAT, 8, nullptr);
  vx_glglue_glEnableClientState(glue, GL_VERTEX_ARRAY);
  vx_glglue_glDrawElements(glue, GL_TRIANGLES, 3, GL_UNSIGNED_BYTE, TRIANGLE_INDICES);
  vx_glglue_glDisableClientState(glue, GL_VERTEX_ARRAY);
  vx_glglue_glBindBuffer(glue, GL_ARRAY_BUFFER, 0);
  vx_glglue_glDeleteBuffers(glue, 1, &buffer);
  // Recording must not replace the calls: the triangle still has to appear.
  expectTriangleDrawn("recorded drawing");

  ASSERT_EQ(calls.size(), 9u);
  const char * names[] = {"glGenBuffers",         "glBindBuffer",        "glBufferData",
                          "glVertexPointer",      "glEnableClientState", "glDrawElements",
                          "glDisableClientState", "glBindBuffer",        "glDeleteBuffers"};
  for (size_t i = 0; i < calls.size(); ++i) EXPECT_STREQ(calls[i].name, names[i]) << i;
  // Only the fields that belong to a call are compared. The target field serves several purposes:
  // the buffer target for buffer calls, the array for client states and the primitive type for
  // draws.
  EXPECT_EQ(calls[0].count, 1);
  EXPECT_EQ(calls[1].target, GLenum(GL_ARRAY_BUFFER));
  EXPECT_EQ(calls[1].buffer, buffer);
  EXPECT_EQ(calls[2].target, GLenum(GL_ARRAY_BUFFER));
  EXPECT_EQ(calls[2].bytes, GLsizeiptr(sizeof(TRIANGLE)));
  EXPECT_EQ(calls[2].usage, GLenum(GL_DYNAMIC_DRAW));
  EXPECT_EQ(calls[3].size, 2);
  EXPECT_EQ(calls[3].type, GLenum(GL_FLOAT));
  EXPECT_EQ(calls[3].stride, 8);
  EXPECT_EQ(calls[4].target, GLenum(GL_VERTEX_ARRAY));
  EXPECT_EQ(calls[5].target, GLenum(GL_TRIANGLES));
  EXPECT_EQ(calls[5].count, 3);
  EXPECT_EQ(calls[5].type, GLenum(GL_UNSIGNED_BYTE));
  EXPECT_EQ(calls[7].buffer, 0u);

  // Refused calls are seen too; a reset stops the recording.
  calls.clear();
  vx_glglue_set_missing_for_tests(1, 0);
  // Takes up the warning that the refused draw posts, which is of no interest here.
  DebugErrorCapture quiet;
  // First and count differ, so a record that swapped them would fail.
  vx_glglue_glDrawArrays(glue, GL_LINES, 4, 2);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].target, GLenum(GL_LINES));
  EXPECT_EQ(calls[0].first, 4);
  EXPECT_EQ(calls[0].count, 2);
  vx_glglue_reset_for_tests();
  vx_glglue_glEnableClientState(glue, GL_VERTEX_ARRAY);
  vx_glglue_glDisableClientState(glue, GL_VERTEX_ARRAY);
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(GLGlue, RefusesCallsThatWouldCrash)
{
  DebugErrorCapture messages;
  for (const EntryPoint & entry : entryPoints()) {
    messages.clear();
    // A null glue is reported as an ERROR, where a hidden feature gives a WARNING, and again with
    // one message from the function called.
    entry.call(nullptr);
    ASSERT_EQ(messages.count(), 1u) << entry.name << ": " << messages.describe();
    EXPECT_EQ(messages.messages()[0].severity, SoDebugError::ERROR);
    EXPECT_EQ(messages.messages()[0].source, std::string("vx_glglue_") + entry.name);
  }

  // A call with a valid glue but an argument it must refuse, and the source its message has to
  // name.
  struct Bad {
    const char * source;
    std::function<void()> call;
  };
  const Bad bad[] = {
      {"vx_glglue_glGenBuffers", [this] { vx_glglue_glGenBuffers(glue, 2, nullptr); }},
      {"vx_glglue_glGenBuffers", [this] {
         // The address is a usable one, which leaves the negative count as the only reason to
         // refuse.
         GLuint n;
         vx_glglue_glGenBuffers(glue, -1, &n);
       }},
      {"vx_glglue_glDeleteBuffers", [this] { vx_glglue_glDeleteBuffers(glue, 3, nullptr); }},
      {"vx_glglue_glDrawElements",
       [this] { vx_glglue_glDrawElements(glue, GL_TRIANGLES, 3, GL_UNSIGNED_BYTE, nullptr); }},
  };
  // With a valid vertex array enabled, the null indices are all that is wrong with the draw. No
  // element buffer is bound, so GL would read them from address 0.
  vx_glglue_glVertexPointer(glue, 2, GL_FLOAT, 0, TRIANGLE);
  vx_glglue_glEnableClientState(glue, GL_VERTEX_ARRAY);
  for (const Bad & b : bad) {
    messages.clear();
    b.call();
    ASSERT_EQ(messages.count(), 1u) << b.source << ": " << messages.describe();
    EXPECT_EQ(messages.messages()[0].source, b.source);
  }
  vx_glglue_glDisableClientState(glue, GL_VERTEX_ARRAY);
  EXPECT_EQ(gl.pixel(6, 6), BLACK) << "the refused draw drew nothing";
  // A negative count passed on to GL would have left GL_INVALID_VALUE here, so this shows that the
  // refused calls stopped before GL.
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}
