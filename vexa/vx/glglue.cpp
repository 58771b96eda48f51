/*
 * Finds out what a GL context offers, once per context id, and routes buffer object and vertex
 * array calls through the function pointers found. vx_glglue_instance() builds a glue from the
 * version and extension strings and keeps it in a registry until the context's clean-up call. Each
 * GL wrapper describes its call in a vx_glglue_call, shows that to the test recorder, checks that
 * the glue can serve it, and then calls GL or drops the call with a message. The test switches are
 * shared by all glues and are read at call time, not when a glue is built.
 */
#include <vx/glglue.h>

#include <Inventor/errors/SoDebugError.h>

#include <EGL/egl.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>

// What is known about one context. It is filled in by makeGlue() and handed out as const; a
// pointer stays NULL when its feature was not resolved.
struct vx_glglue {
  int contextid = 0;
  int version[3] = {0, 0, 0};
  std::set<std::string> extensions;

  PFNGLGENBUFFERSPROC genBuffers = nullptr;
  PFNGLBINDBUFFERPROC bindBuffer = nullptr;
  PFNGLBUFFERDATAPROC bufferData = nullptr;
  PFNGLDELETEBUFFERSPROC deleteBuffers = nullptr;

  // GL 1.1 has no pointer typedefs of its own.
  decltype(&::glVertexPointer) vertexPointer = nullptr;
  decltype(&::glNormalPointer) normalPointer = nullptr;
  decltype(&::glColorPointer) colorPointer = nullptr;
  decltype(&::glTexCoordPointer) texCoordPointer = nullptr;
  decltype(&::glEnableClientState) enableClientState = nullptr;
  decltype(&::glDisableClientState) disableClientState = nullptr;
  decltype(&::glDrawArrays) drawArrays = nullptr;
  decltype(&::glDrawElements) drawElements = nullptr;

  // Each flag is true only when the whole group of functions above was found, so the wrappers test
  // one flag instead of single pointers.
  bool hasVertexArray = false;
  bool hasBufferObject = false;
};

namespace {

// Overrides for tests. They hide features without changing any glue, so clearing them brings the
// real abilities back.
struct TestSwitches {
  bool noVertexArrays = false;
  bool noBufferObjects = false;
  vx_glglue_recorder_cb * recorder = nullptr;
  void * recorderData = nullptr;
};

TestSwitches testSwitches;

// Owns the glues by context id. Each sits behind its own pointer, so adding or erasing other
// contexts does not move one that a caller holds.
std::map<int, std::unique_ptr<vx_glglue>> &
glueRegistry()
{
  static std::map<int, std::unique_ptr<vx_glglue>> registry;
  return registry;
}

// Reads "major.minor[.release]" from the front of a GL_VERSION string such as
// "4.5 (Compatibility Profile) Mesa 22.3.6"; the vendor part is ignored.
void
parseVersion(const char * text, int version[3])
{
  const char * p = text;
  for (int part = 0; part < 3; ++part) {
    int value = 0;
    bool digits = false;
    while (*p >= '0' && *p <= '9') {
      // Stops accumulating once the value has six digits, so a long run of digits cannot overflow
      // the int; the remaining digits are still skipped.
      if (value < 100000) value = value * 10 + (*p - '0');
      digits = true;
      ++p;
    }
    // Parts not read keep the caller's value, 0 in a new glue: "4.5 (Compatibility" gives 4, 5, 0,
    // since the space after the 5 ends the parse.
    if (!digits) return;
    version[part] = value;
    if (*p != '.') return;
    ++p;
  }
}

// Splits the space-separated list into whole names, so that a later lookup cannot match a name
// that is merely the beginning of a longer one.
void
addExtensionTokens(const char * text, std::set<std::string> & extensions)
{
  const char * p = text;
  while (*p) {
    while (*p == ' ') ++p;
    const char * start = p;
    while (*p && *p != ' ') ++p;
    // Trailing spaces leave an empty token at the end of the text, which is dropped here.
    if (p > start) extensions.emplace(start, p);
  }
}

// A core profile has no GL_EXTENSIONS string; its list comes one by one.
void
readExtensions(std::set<std::string> & extensions)
{
  const GLubyte * all = glGetString(GL_EXTENSIONS);
  if (all) {
    addExtensionTokens(reinterpret_cast<const char *>(all), extensions);
    return;
  }
  auto getStringi = reinterpret_cast<PFNGLGETSTRINGIPROC>(eglGetProcAddress("glGetStringi"));
  if (!getStringi) return;
  // Stays 0 if the query fails, and the loop then reads nothing.
  GLint count = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &count);
  for (GLint i = 0; i < count; ++i) {
    const GLubyte * name = getStringi(GL_EXTENSIONS, static_cast<GLuint>(i));
    if (name) extensions.emplace(reinterpret_cast<const char *>(name));
  }
}

// Looks the function up by name and casts it to the type of the pointer passed in. EGL may return
// a non-NULL address for a function the context does not support, so callers check the version or
// extension first.
template <typename Function>
void
resolve(Function & function, const char * name)
{
  function = reinterpret_cast<Function>(eglGetProcAddress(name));
}

// Compares part by part, and the first difference decides: 3.0.0 passes for 1.5.0 on the major
// number alone, while 1.4.9 fails on the minor. Equal versions pass.
bool
versionAtLeast(const vx_glglue & glue, int major, int minor, int release)
{
  const int wanted[3] = {major, minor, release};
  for (int i = 0; i < 3; ++i) {
    if (glue.version[i] != wanted[i]) return glue.version[i] > wanted[i];
  }
  return true;
}

// Buffer objects are core from GL 1.5 and otherwise come as the ARB extension
// under suffixed names with the same signatures.
void
resolveBufferObjects(vx_glglue & glue)
{
  const char * suffix = nullptr;
  if (versionAtLeast(glue, 1, 5, 0)) {
    suffix = "";
  } else if (glue.extensions.count("GL_ARB_vertex_buffer_object")) {
    suffix = "ARB";
  } else {
    // Neither source offers buffer objects: the pointers stay NULL and the flag false.
    return;
  }
  const std::string s(suffix);
  resolve(glue.genBuffers, ("glGenBuffers" + s).c_str());
  resolve(glue.bindBuffer, ("glBindBuffer" + s).c_str());
  resolve(glue.bufferData, ("glBufferData" + s).c_str());
  resolve(glue.deleteBuffers, ("glDeleteBuffers" + s).c_str());
  // One missing function disables the whole group, because the wrappers call the pointers without
  // checking them one by one.
  glue.hasBufferObject =
      glue.genBuffers && glue.bindBuffer && glue.bufferData && glue.deleteBuffers;
}

void
resolveVertexArrays(vx_glglue & glue)
{
  // A version string that does not start with a number parses as 0.0.0 and ends here too.
  if (!versionAtLeast(glue, 1, 1, 0)) return;
  resolve(glue.vertexPointer, "glVertexPointer");
  resolve(glue.normalPointer, "glNormalPointer");
  resolve(glue.colorPointer, "glColorPointer");
  resolve(glue.texCoordPointer, "glTexCoordPointer");
  resolve(glue.enableClientState, "glEnableClientState");
  resolve(glue.disableClientState, "glDisableClientState");
  resolve(glue.drawArrays, "glDrawArrays");
  resolve(glue.drawElements, "glDrawElements");
  glue.hasVertexArray = glue.vertexPointer && glue.normalPointer && glue.colorPointer &&
                        glue.texCoordPointer && glue.enableClientState &&
                        glue.disableClientState && glue.drawArrays && glue.drawElements;
}

// Version and extensions must be read before the resolve steps, which choose function names by
// them. The context has to be current throughout, since the extension list is asked of GL.
std::unique_ptr<vx_glglue>
makeGlue(int contextid, const char * versionText)
{
  auto glue = std::make_unique<vx_glglue>();
  glue->contextid = contextid;
  parseVersion(versionText, glue->version);
  readExtensions(glue->extensions);
  resolveBufferObjects(*glue);
  resolveVertexArrays(*glue);
  return glue;
}

// The one test behind both the public query and the wrappers, so a feature hidden by a test switch
// is reported missing and refused alike. A NULL glue counts as having nothing.
bool
vertexArraysUsable(const vx_glglue * glue)
{
  return glue && glue->hasVertexArray && !testSwitches.noVertexArrays;
}

bool
bufferObjectsUsable(const vx_glglue * glue)
{
  return glue && glue->hasBufferObject && !testSwitches.noBufferObjects;
}

enum Feature { BUFFER_OBJECTS, VERTEX_ARRAYS };

// Turns the GL name into the wrapper's own name, so messages point at the function the caller
// used.
std::string
sourceOf(const vx_glglue_call & call)
{
  return std::string("vx_glglue_") + call.name;
}

// The record lives no longer than the wrapper's call, so a recorder that wants to keep it has to
// copy it.
void
record(const vx_glglue_call & call)
{
  if (testSwitches.recorder) testSwitches.recorder(testSwitches.recorderData, &call);
}

// Whether the glue can serve the call; posts why not.
bool
serves(const vx_glglue * glue, const vx_glglue_call & call, Feature feature)
{
  // Tested before the feature, since a NULL glue would otherwise be reported as a missing feature
  // and its context id read below.
  if (!glue) {
    SoDebugError::post(sourceOf(call).c_str(),
                       "no glue given (no GL context was current for vx_glglue_instance)");
    return false;
  }
  const bool buffers = feature == BUFFER_OBJECTS;
  if (!(buffers ? bufferObjectsUsable(glue) : vertexArraysUsable(glue))) {
    SoDebugError::postWarning(sourceOf(call).c_str(),
                              "%s not available in GL context %d; call ignored",
                              buffers ? "buffer objects" : "vertex arrays", glue->contextid);
    return false;
  }
  return true;
}

// Records before checking, so a recorder also sees calls that are then refused, even those made
// without a glue.
bool
admit(const vx_glglue * glue, const vx_glglue_call & call, Feature feature)
{
  record(call);
  return serves(glue, call, feature);
}

// GL would write or read n names through a NULL array.
bool
admitNameList(const vx_glglue * glue, const vx_glglue_call & call, const void * names)
{
  record(call);
  if (call.count < 0) {
    SoDebugError::post(sourceOf(call).c_str(), "negative buffer count %d", int(call.count));
    return false;
  }
  // A count of 0 with a NULL array is let through, as no name is read or written then.
  if (call.count > 0 && !names) {
    SoDebugError::post(sourceOf(call).c_str(), "NULL buffer name array for %d buffers",
                       int(call.count));
    return false;
  }
  return serves(glue, call, BUFFER_OBJECTS);
}

vx_glglue_call
callOf(const char * name)
{
  // Zeroes every field, so those that a particular call does not use read as 0 in the recorder.
  vx_glglue_call call = {};
  call.name = name;
  return call;
}

vx_glglue_call
targetCall(const char * name, GLenum target)
{
  vx_glglue_call call = callOf(name);
  call.target = target;
  return call;
}

vx_glglue_call
pointerCall(const char * name, GLint size, GLenum type, GLsizei stride)
{
  vx_glglue_call call = callOf(name);
  call.size = size;
  call.type = type;
  call.stride = stride;
  return call;
}

vx_glglue_call
drawCall(const char * name, GLenum mode, GLsizei count)
{
  vx_glglue_call call = callOf(name);
  // The drawing mode shares the target field with buffer targets and client state arrays; the
  // call's name tells which is meant.
  call.target = mode;
  call.count = count;
  return call;
}

} // namespace

extern "C" {

// The first call for an id needs that context to be current. Later calls return the stored glue
// without touching GL, whatever context is current then.
const vx_glglue *
vx_glglue_instance(int contextid)
{
  auto & registry = glueRegistry();
  const auto found = registry.find(contextid);
  if (found != registry.end()) return found->second.get();

  const GLubyte * version = glGetString(GL_VERSION);
  if (!version) {
    SoDebugError::post("vx_glglue_instance",
                       "no GL context is current; cannot resolve the glue of context %d",
                       contextid);
    // Nothing is stored on failure, so a later call with a current context can still succeed.
    return nullptr;
  }
  auto glue = makeGlue(contextid, reinterpret_cast<const char *>(version));
  // Taken before the move below, which leaves the local pointer empty.
  const vx_glglue * result = glue.get();
  registry.emplace(contextid, std::move(glue));
  return result;
}

// Frees the glue, so pointers obtained for this id must not be used afterwards. Without this, a
// new context reusing the id would get the old one's functions and version. An unknown id is
// ignored.
void
vx_glglue_context_destruction_cleanup(int contextid)
{
  glueRegistry().erase(contextid);
}

int
vx_glglue_glversion_matches_at_least(const vx_glglue * glue, int major, int minor, int release)
{
  return glue && versionAtLeast(*glue, major, minor, release);
}

int
vx_glglue_has_extension(const vx_glglue * glue, const char * name)
{
  return glue && name && glue->extensions.count(name) > 0;
}

int
vx_glglue_has_vertex_array(const vx_glglue * glue)
{
  return vertexArraysUsable(glue);
}

int
vx_glglue_has_vertex_buffer_object(const vx_glglue * glue)
{
  return bufferObjectsUsable(glue);
}

void
vx_glglue_glGenBuffers(const vx_glglue * glue, GLsizei n, GLuint * buffers)
{
  vx_glglue_call call = callOf("glGenBuffers");
  call.count = n;
  if (admitNameList(glue, call, buffers)) {
    glue->genBuffers(n, buffers);
  } else if (n > 0 && buffers) {
    // A refused call still fills the array, so the caller does not go on with uninitialised names;
    // GL never generates 0 as a buffer name.
    std::fill(buffers, buffers + n, 0u);
  }
}

void
vx_glglue_glBindBuffer(const vx_glglue * glue, GLenum target, GLuint buffer)
{
  vx_glglue_call call = targetCall("glBindBuffer", target);
  call.buffer = buffer;
  if (admit(glue, call, BUFFER_OBJECTS)) glue->bindBuffer(target, buffer);
}

void
vx_glglue_glBufferData(const vx_glglue * glue, GLenum target, GLsizeiptr size,
                       const GLvoid * data, GLenum usage)
{
  vx_glglue_call call = targetCall("glBufferData", target);
  call.usage = usage;
  // The record carries the size but not the data pointer.
  call.bytes = size;
  if (admit(glue, call, BUFFER_OBJECTS)) glue->bufferData(target, size, data, usage);
}

void
vx_glglue_glDeleteBuffers(const vx_glglue * glue, GLsizei n, const GLuint * buffers)
{
  vx_glglue_call call = callOf("glDeleteBuffers");
  call.count = n;
  if (admitNameList(glue, call, buffers)) glue->deleteBuffers(n, buffers);
}

void
vx_glglue_glVertexPointer(const vx_glglue * glue, GLint size, GLenum type, GLsizei stride,
                          const GLvoid * pointer)
{
  if (admit(glue, pointerCall("glVertexPointer", size, type, stride), VERTEX_ARRAYS)) {
    glue->vertexPointer(size, type, stride, pointer);
  }
}

void
vx_glglue_glNormalPointer(const vx_glglue * glue, GLenum type, GLsizei stride,
                          const GLvoid * pointer)
{
  // Normals always have three components, so GL takes no size and the record shows 0.
  if (admit(glue, pointerCall("glNormalPointer", 0, type, stride), VERTEX_ARRAYS)) {
    glue->normalPointer(type, stride, pointer);
  }
}

void
vx_glglue_glColorPointer(const vx_glglue * glue, GLint size, GLenum type, GLsizei stride,
                         const GLvoid * pointer)
{
  if (admit(glue, pointerCall("glColorPointer", size, type, stride), VERTEX_ARRAYS)) {
    glue->colorPointer(size, type, stride, pointer);
  }
}

void
vx_glglue_glTexCoordPointer(const vx_glglue * glue, GLint size, GLenum type, GLsizei stride,
                            const GLvoid * pointer)
{
  if (admit(glue, pointerCall("glTexCoordPointer", size, type, stride), VERTEX_ARRAYS)) {
    glue->texCoordPointer(size, type, stride, pointer);
  }
}

void
vx_glglue_glEnableClientState(const vx_glglue * glue, GLenum array)
{
  if (admit(glue, targetCall("glEnableClientState", array), VERTEX_ARRAYS)) {
    glue->enableClientState(array);
  }
}

void
vx_glglue_glDisableClientState(const vx_glglue * glue, GLenum array)
{
  if (admit(glue, targetCall("glDisableClientState", array), VERTEX_ARRAYS)) {
    glue->disableClientState(array);
  }
}

void
vx_glglue_glDrawArrays(const vx_glglue * glue, GLenum mode, GLint first, GLsizei count)
{
  vx_glglue_call call = drawCall("glDrawArrays", mode, count);
  call.first = first;
  if (admit(glue, call, VERTEX_ARRAYS)) glue->drawArrays(mode, first, count);
}

void
vx_glglue_glDrawElements(const vx_glglue * glue, GLenum mode, GLsizei count, GLenum type,
                         const GLvoid * indices)
{
  vx_glglue_call call = drawCall("glDrawElements", mode, count);
  call.type = type;
  // Comes before the index check, which may query GL and needs a glue that serves the call.
  if (!admit(glue, call, VERTEX_ARRAYS)) return;
  // NULL indices are an offset into the bound element buffer; without one GL
  // would read from address 0.
  if (!indices && count > 0) {
    GLint elementBuffer = 0;
    // Skipped when buffer objects are unavailable or hidden by a test switch; the binding then
    // counts as 0 and the draw is refused.
    if (bufferObjectsUsable(glue)) glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &elementBuffer);
    if (elementBuffer == 0) {
      SoDebugError::post("vx_glglue_glDrawElements",
                         "NULL index pointer and no element buffer bound; nothing drawn");
      return;
    }
  }
  glue->drawElements(mode, count, type, indices);
}

// Takes effect at once for glues that already exist as well, because the switches are consulted on
// each call.
void
vx_glglue_set_missing_for_tests(int noVertexArrays, int noBufferObjects)
{
  testSwitches.noVertexArrays = noVertexArrays != 0;
  testSwitches.noBufferObjects = noBufferObjects != 0;
}

void
vx_glglue_test_force(int noVertexArrays, int noBufferObjects)
{
  vx_glglue_set_missing_for_tests(noVertexArrays, noBufferObjects);
}

void
vx_glglue_test_set_recorder(vx_glglue_recorder_cb * fn, void * data)
{
  testSwitches.recorder = fn;
  testSwitches.recorderData = fn ? data : nullptr;
}

void
vx_glglue_reset_for_tests(void)
{
  // Removes the recorder along with both switches; the stored glues are kept.
  testSwitches = TestSwitches();
}

} // extern "C"
