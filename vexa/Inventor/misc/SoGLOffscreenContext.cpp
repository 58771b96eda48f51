/*
 * Creates a desktop OpenGL context through EGL without a window and gives it a framebuffer object
 * to draw into, whose pixels can be read back to memory. Construction goes from display to
 * configuration, context, first make-current and framebuffer, then puts back what the thread had
 * current. makeCurrent remembers the binding it replaces and releaseCurrent returns to it, while
 * resize and readPixels switch only for the length of the call. Living contexts are listed so that
 * a dying one can be erased from the bindings that others remember. The EGL display and the id
 * counter are shared by all of them.
 */
#include <Inventor/misc/SoGLOffscreenContext.h>

#include <Inventor/errors/SoDebugError.h>
#include <Inventor/misc/SoContextHandler.h>
#include <vx/glglue.h>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

const char * const CONSTRUCTOR = "SoGLOffscreenContext::SoGLOffscreenContext";

// What a thread has current, kept so that it can be made current again.
struct EglBinding {
  // The defaults stand for nothing being current; restoreBinding turns such a binding into a
  // release.
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLSurface draw = EGL_NO_SURFACE;
  EGLSurface read = EGL_NO_SURFACE;
  EGLContext context = EGL_NO_CONTEXT;
};

EglBinding
currentBinding()
{
  EglBinding binding;
  binding.context = eglGetCurrentContext();
  if (binding.context != EGL_NO_CONTEXT) {
    binding.display = eglGetCurrentDisplay();
    binding.draw = eglGetCurrentSurface(EGL_DRAW);
    binding.read = eglGetCurrentSurface(EGL_READ);
  }
  return binding;
}

// Releasing needs some initialised display, and ours is one.
bool
restoreBinding(const EglBinding & binding, EGLDisplay ourDisplay)
{
  if (binding.context == EGL_NO_CONTEXT) {
    return eglMakeCurrent(ourDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT) == EGL_TRUE;
  }
  return eglMakeCurrent(binding.display, binding.draw, binding.read, binding.context) == EGL_TRUE;
}

// Matches whole words in a space-separated list, because strstr alone also finds prefixes. Looking
// for EGL_KHR_create_context in a list holding only EGL_KHR_create_context_no_error hits at first,
// but the next character is an underscore, so the search goes on and fails. A null list has no
// tokens.
bool
hasToken(const char * list, const char * token)
{
  if (!list) return false;
  const size_t length = std::strlen(token);
  for (const char * p = std::strstr(list, token); p; p = std::strstr(p + 1, token)) {
    const bool startsWord = p == list || p[-1] == ' ';
    const bool endsWord = p[length] == ' ' || p[length] == '\0';
    if (startsWord && endsWord) return true;
  }
  return false;
}

// Configurations that allow a pbuffer come first, for displays that cannot
// make a context current without a surface.
EGLConfig
chooseConfig(EGLDisplay display)
{
  // The second pass drops the demand for a pbuffer and accepts any surface type. The sizes are
  // minimums, so the configuration found may have more bits than asked for.
  for (const EGLint surfaceType : {EGLint(EGL_PBUFFER_BIT), EGLint(EGL_DONT_CARE)}) {
    const EGLint attributes[] = {EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8,
                                 EGL_ALPHA_SIZE, 8, EGL_DEPTH_SIZE, 24, EGL_STENCIL_SIZE, 8,
                                 EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_SURFACE_TYPE,
                                 surfaceType, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (eglChooseConfig(display, attributes, &config, 1, &count) == EGL_TRUE && count > 0) {
      return config;
    }
  }
  return nullptr;
}

// What acquireDisplay learned about the display: whether a context can be made current without a
// surface, and whether eglCreateContext takes a profile mask.
struct SharedDisplay {
  EGLDisplay display = EGL_NO_DISPLAY;
  bool surfacelessContexts = false;
  bool profileAttributes = false;
};

EGLDisplay
surfacelessPlatformDisplay()
{
  // Asking with no display gives the client extensions, which can be read before any display is
  // initialised. Where EGL does not support that query the result is null, which hasToken treats
  // as an empty list.
  const char * clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  if (!hasToken(clientExtensions, "EGL_MESA_platform_surfaceless")) return EGL_NO_DISPLAY;
  auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
      eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (!getPlatformDisplay) return EGL_NO_DISPLAY;
  return getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
}

// A missing display and one that fails to initialise give the same answer, so acquireDisplay needs
// just one test before it falls back to the default display.
bool
initializeDisplay(EGLDisplay display, EGLint version[2])
{
  return display != EGL_NO_DISPLAY && eglInitialize(display, &version[0], &version[1]) == EGL_TRUE;
}

// The display is opened once per process and never terminated: every context
// shares it, and terminating it would unload the driver while the driver's
// one-time allocations stay behind.
const SharedDisplay *
acquireDisplay()
{
  static SharedDisplay shared;
  // The display is stored only once it is initialised, so after a failure the next context tries
  // again from the start.
  if (shared.display != EGL_NO_DISPLAY) return &shared;

  EGLint version[2] = {0, 0};
  EGLDisplay display = surfacelessPlatformDisplay();
  if (!initializeDisplay(display, version)) {
    display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (!initializeDisplay(display, version)) {
      SoDebugError::post(CONSTRUCTOR, "cannot open an EGL display (EGL error 0x%04x)",
                         static_cast<unsigned>(eglGetError()));
      return nullptr;
    }
  }
  const char * extensions = eglQueryString(display, EGL_EXTENSIONS);
  shared.display = display;
  shared.surfacelessContexts = hasToken(extensions, "EGL_KHR_surfaceless_context");
  // Profile attributes are core from EGL 1.5: version 1.5 or 2.0 passes by number, while 1.4 needs
  // the extension.
  shared.profileAttributes = (version[0] > 1 || (version[0] == 1 && version[1] >= 5)) ||
                             hasToken(extensions, "EGL_KHR_create_context");
  return &shared;
}

// The framebuffer-object entry points: core from GL 3.0 and in
// GL_ARB_framebuffer_object, suffixed in GL_EXT_framebuffer_object.
struct FramebufferFunctions {
  PFNGLGENFRAMEBUFFERSPROC genFramebuffers = nullptr;
  PFNGLDELETEFRAMEBUFFERSPROC deleteFramebuffers = nullptr;
  PFNGLBINDFRAMEBUFFERPROC bindFramebuffer = nullptr;
  PFNGLCHECKFRAMEBUFFERSTATUSPROC checkFramebufferStatus = nullptr;
  PFNGLGENRENDERBUFFERSPROC genRenderbuffers = nullptr;
  PFNGLDELETERENDERBUFFERSPROC deleteRenderbuffers = nullptr;
  PFNGLBINDRENDERBUFFERPROC bindRenderbuffer = nullptr;
  PFNGLRENDERBUFFERSTORAGEPROC renderbufferStorage = nullptr;
  PFNGLFRAMEBUFFERRENDERBUFFERPROC framebufferRenderbuffer = nullptr;

  bool resolve(const vx_glglue * glue);
};

// Joins base and suffix, as in glGenFramebuffers and EXT to glGenFramebuffersEXT, and stores the
// address in the caller's pointer. The longest name built here has 28 characters, well within the
// buffer.
template <typename Function>
bool
resolveFunction(Function & function, const char * base, const char * suffix)
{
  char name[64];
  std::snprintf(name, sizeof(name), "%s%s", base, suffix);
  function = reinterpret_cast<Function>(eglGetProcAddress(name));
  return function != nullptr;
}

bool
FramebufferFunctions::resolve(const vx_glglue * glue)
{
  const char * suffix = nullptr;
  if (vx_glglue_glversion_matches_at_least(glue, 3, 0, 0) ||
      vx_glglue_has_extension(glue, "GL_ARB_framebuffer_object")) {
    suffix = "";
  } else if (vx_glglue_has_extension(glue, "GL_EXT_framebuffer_object")) {
    suffix = "EXT";
  } else {
    return false;
  }
  // The lookup stands left of && so that it runs even after an earlier one failed; the result is
  // true only if every function was found.
  bool all = resolveFunction(genFramebuffers, "glGenFramebuffers", suffix);
  all = resolveFunction(deleteFramebuffers, "glDeleteFramebuffers", suffix) && all;
  all = resolveFunction(bindFramebuffer, "glBindFramebuffer", suffix) && all;
  all = resolveFunction(checkFramebufferStatus, "glCheckFramebufferStatus", suffix) && all;
  all = resolveFunction(genRenderbuffers, "glGenRenderbuffers", suffix) && all;
  all = resolveFunction(deleteRenderbuffers, "glDeleteRenderbuffers", suffix) && all;
  all = resolveFunction(bindRenderbuffer, "glBindRenderbuffer", suffix) && all;
  all = resolveFunction(renderbufferStorage, "glRenderbufferStorage", suffix) && all;
  all = resolveFunction(framebufferRenderbuffer, "glFramebufferRenderbuffer", suffix) && all;
  return all;
}

// GL keeps several error flags; a bounded loop clears them even from a
// misbehaving driver.
void
clearGLErrors()
{
  for (int i = 0; i < 32 && glGetError() != GL_NO_ERROR; ++i) {
  }
}

GLenum
readFormat(int components)
{
  switch (components) {
  case 1: return GL_LUMINANCE;
  case 2: return GL_LUMINANCE_ALPHA;
  case 3: return GL_RGB;
  default: return GL_RGBA;
  }
}

// Starts at 1, which leaves 0 to SoGLImage::bind, where it stands for a bind without a state.
uint32_t nextCacheContextId = 1;

} // namespace

class SoGLOffscreenContextP {
public:
  // Registered before create runs, so contexts that fail are listed too; the destructor takes them
  // out again through forgetAsPrevious.
  explicit SoGLOffscreenContextP(uint32_t id) : cacheContextId(id) { live().push_back(this); }
  ~SoGLOffscreenContextP();

  bool create(int width, int height);
  bool bind();
  // The first test matters for a context that was never created: with nothing current, EGL also
  // reports EGL_NO_CONTEXT and the two would compare equal.
  bool isCurrent() const { return context != EGL_NO_CONTEXT && eglGetCurrentContext() == context; }
  bool checkSize(int width, int height, const char * source) const;
  bool allocateStorage(int width, int height, const char * source);
  void forgetAsPrevious();

  static std::vector<SoGLOffscreenContextP *> & live()
  {
    static std::vector<SoGLOffscreenContextP *> contexts;
    return contexts;
  }

  const uint32_t cacheContextId;
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLContext context = EGL_NO_CONTEXT;
  // Stays EGL_NO_SURFACE when the context can be current without one; every later eglMakeCurrent
  // passes it on as it is.
  EGLSurface surface = EGL_NO_SURFACE;
  FramebufferFunctions fbo;
  GLuint framebuffer = 0;
  GLuint colorBuffer = 0;
  GLuint depthStencilBuffer = 0;
  // Zero until createFramebuffer asks GL, and until then checkSize rejects every size.
  GLint maxSize = 0;
  int width = 0;
  int height = 0;
  bool valid = false;
  // Written by makeCurrent, emptied by releaseCurrent, and emptied by forgetAsPrevious when the
  // context it names is destroyed.
  EglBinding previous;

private:
  bool createContext(const SharedDisplay & shared);
  bool makeFirstCurrent(const SharedDisplay & shared, EGLConfig config);
  bool checkCompatibilityProfile(const vx_glglue * glue);
  bool createFramebuffer(int width, int height);
  void deleteFramebuffer();
};

namespace {

// Makes a context current for one operation and puts back what was current.
class TemporarilyCurrent {
public:
  // The initialisers depend on the order in which the members are declared: switched reads saved,
  // so saved must come first. The previous field is left alone, so a surrounding makeCurrent and
  // releaseCurrent pair still returns to the right place.
  explicit TemporarilyCurrent(SoGLOffscreenContextP & c)
      : target(c), saved(currentBinding()), switched(saved.context != c.context)
  {
    ok = switched ? target.bind() : true;
    // The context may be current with another framebuffer bound, and resize and readPixels must
    // act on its own.
    if (ok && !switched) target.fbo.bindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  }
  ~TemporarilyCurrent()
  {
    if (switched) restoreBinding(saved, target.display);
  }
  TemporarilyCurrent(const TemporarilyCurrent &) = delete;
  TemporarilyCurrent & operator=(const TemporarilyCurrent &) = delete;

  bool ok = false;

private:
  SoGLOffscreenContextP & target;
  const EglBinding saved;
  const bool switched;
};

} // namespace

bool
SoGLOffscreenContextP::create(int w, int h)
{
  // Only the lower bound can be checked here; the upper one needs GL and is tested by checkSize
  // once the context is current.
  if (w <= 0 || h <= 0) {
    SoDebugError::post(CONSTRUCTOR, "invalid size %d x %d; no context created", w, h);
    return false;
  }
  const SharedDisplay * shared = acquireDisplay();
  if (!shared) return false;
  display = shared->display;
  const EglBinding saved = currentBinding();
  const bool created = createContext(*shared) && createFramebuffer(w, h);
  // Runs on failure as well, so construction never changes what the thread has current as far as
  // EGL can restore it. Whatever was created before a failure stays in the fields for the
  // destructor to release.
  restoreBinding(saved, display);
  return created;
}

bool
SoGLOffscreenContextP::createContext(const SharedDisplay & shared)
{
  // EGL creates contexts for the API bound to the thread, which is OpenGL ES by default, so this
  // must come before eglCreateContext.
  if (eglBindAPI(EGL_OPENGL_API) != EGL_TRUE) {
    SoDebugError::post(CONSTRUCTOR, "the EGL display offers no desktop OpenGL (EGL error 0x%04x)",
                       static_cast<unsigned>(eglGetError()));
    return false;
  }
  EGLConfig config = chooseConfig(display);
  if (!config) {
    SoDebugError::post(CONSTRUCTOR, "no EGL configuration for desktop OpenGL with RGBA8, "
                                    "depth 24 and stencil 8");
    return false;
  }
  const EGLint compatibility[] = {EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                  EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT, EGL_NONE};
  if (shared.profileAttributes) {
    context = eglCreateContext(display, config, EGL_NO_CONTEXT, compatibility);
  }
  // Second try without attributes, for displays that do not take a profile mask or refused it. The
  // profile is then the driver's choice, which is why checkCompatibilityProfile looks at it
  // afterwards.
  if (context == EGL_NO_CONTEXT) context = eglCreateContext(display, config, EGL_NO_CONTEXT, nullptr);
  if (context == EGL_NO_CONTEXT) {
    SoDebugError::post(CONSTRUCTOR, "cannot create an OpenGL context (EGL error 0x%04x)",
                       static_cast<unsigned>(eglGetError()));
    return false;
  }
  return makeFirstCurrent(shared, config);
}

// A context draws into its framebuffer object, so a surface is needed only
// where the display cannot make a context current without one.
bool
SoGLOffscreenContextP::makeFirstCurrent(const SharedDisplay & shared, EGLConfig config)
{
  // An advertised extension is not enough: if the call itself fails, the pbuffer below is still
  // tried.
  if (shared.surfacelessContexts &&
      eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context) == EGL_TRUE) {
    return true;
  }
  const EGLint pbufferAttributes[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
  surface = eglCreatePbufferSurface(display, config, pbufferAttributes);
  if (surface != EGL_NO_SURFACE && eglMakeCurrent(display, surface, surface, context) == EGL_TRUE) {
    return true;
  }
  SoDebugError::post(CONSTRUCTOR, "cannot make the OpenGL context current (EGL error 0x%04x)",
                     static_cast<unsigned>(eglGetError()));
  return false;
}

bool
SoGLOffscreenContextP::checkCompatibilityProfile(const vx_glglue * glue)
{
  // Profiles exist from GL 3.2 on, so an older context has no mask to query and passes.
  if (!vx_glglue_glversion_matches_at_least(glue, 3, 2, 0)) return true;
  GLint profile = 0;
  glGetIntegerv(GL_CONTEXT_PROFILE_MASK, &profile);
  if (profile & GL_CONTEXT_CORE_PROFILE_BIT) {
    SoDebugError::post(CONSTRUCTOR, "the driver gave a core-profile context; Vexa needs the "
                                    "compatibility profile");
    return false;
  }
  return true;
}

bool
SoGLOffscreenContextP::createFramebuffer(int w, int h)
{
  // From here on GL itself is called, so the context must already be current, as createContext
  // leaves it.
  const vx_glglue * glue = vx_glglue_instance(static_cast<int>(cacheContextId));
  if (!glue || !checkCompatibilityProfile(glue)) return false;
  if (!fbo.resolve(glue)) {
    SoDebugError::post(CONSTRUCTOR, "the OpenGL context has no framebuffer objects");
    return false;
  }
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxSize);
  if (!checkSize(w, h, CONSTRUCTOR)) return false;

  fbo.genFramebuffers(1, &framebuffer);
  fbo.genRenderbuffers(1, &colorBuffer);
  fbo.genRenderbuffers(1, &depthStencilBuffer);
  fbo.bindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  if (!allocateStorage(w, h, CONSTRUCTOR)) return false;
  // One packed buffer serves both depth and stencil, so it is attached twice. The attachments are
  // made only here: allocateStorage later redefines the storage of the same renderbuffers, which
  // stay attached through a resize.
  fbo.framebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer);
  fbo.framebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                              depthStencilBuffer);
  fbo.framebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              depthStencilBuffer);
  glDrawBuffer(GL_COLOR_ATTACHMENT0);
  glReadBuffer(GL_COLOR_ATTACHMENT0);
  const GLenum status = fbo.checkFramebufferStatus(GL_FRAMEBUFFER);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    SoDebugError::post(CONSTRUCTOR, "the framebuffer object is incomplete (status 0x%04x)",
                       static_cast<unsigned>(status));
    return false;
  }
  return true;
}

bool
SoGLOffscreenContextP::checkSize(int w, int h, const char * source) const
{
  if (w <= 0 || h <= 0 || w > maxSize || h > maxSize) {
    SoDebugError::post(source, "invalid size %d x %d (each side must be 1 to %d pixels)", w, h,
                       static_cast<int>(maxSize));
    return false;
  }
  return true;
}

// Needs the context current and its framebuffer bound.
bool
SoGLOffscreenContextP::allocateStorage(int w, int h, const char * source)
{
  // Old errors are cleared first so that the check below speaks only of these calls. One check
  // covers both buffers, because GL keeps an error until it is read.
  clearGLErrors();
  fbo.bindRenderbuffer(GL_RENDERBUFFER, colorBuffer);
  fbo.renderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
  fbo.bindRenderbuffer(GL_RENDERBUFFER, depthStencilBuffer);
  fbo.renderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
  fbo.bindRenderbuffer(GL_RENDERBUFFER, 0);
  const GLenum error = glGetError();
  if (error != GL_NO_ERROR) {
    SoDebugError::post(source, "cannot allocate a %d x %d framebuffer (GL error 0x%04x)", w, h,
                       static_cast<unsigned>(error));
    return false;
  }
  // Changed only on success, so the getters report the size of the last storage that was allocated
  // in full. The viewport follows so that drawing covers the new area.
  width = w;
  height = h;
  glViewport(0, 0, w, h);
  return true;
}

bool
SoGLOffscreenContextP::bind()
{
  if (eglMakeCurrent(display, surface, surface, context) != EGL_TRUE) {
    SoDebugError::post("SoGLOffscreenContext::makeCurrent", "eglMakeCurrent failed (EGL error 0x%04x)",
                       static_cast<unsigned>(eglGetError()));
    return false;
  }
  // The framebuffer binding is part of the context and may have been changed since the last use,
  // so making the context current is not enough.
  fbo.bindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  return true;
}

void
SoGLOffscreenContextP::deleteFramebuffer()
{
  // The pointer is null when creation stopped before the functions were looked up, and then there
  // are no objects. If it stopped later, at the size check, the names are still 0, which GL
  // ignores on deletion.
  if (!fbo.deleteFramebuffers) return;
  fbo.bindFramebuffer(GL_FRAMEBUFFER, 0);
  fbo.deleteFramebuffers(1, &framebuffer);
  fbo.deleteRenderbuffers(1, &colorBuffer);
  fbo.deleteRenderbuffers(1, &depthStencilBuffer);
}

// A context that remembers this one as its predecessor must not try to make
// it current again once it is gone.
void
SoGLOffscreenContextP::forgetAsPrevious()
{
  auto & contexts = live();
  contexts.erase(std::remove(contexts.begin(), contexts.end(), this), contexts.end());
  if (context == EGL_NO_CONTEXT) return;
  for (SoGLOffscreenContextP * other : contexts) {
    // Suppose B was made current over A and A is then destroyed: B now remembers nothing, and its
    // releaseCurrent leaves no context current.
    if (other->previous.context == context) other->previous = EglBinding();
  }
}

SoGLOffscreenContextP::~SoGLOffscreenContextP()
{
  if (context != EGL_NO_CONTEXT) {
    // If the dying context is current the thread goes back to its predecessor; otherwise it keeps
    // what it has now. This must be read before the call below changes what is current.
    const EglBinding restoreTo = isCurrent() ? previous : currentBinding();
    if (eglMakeCurrent(display, surface, surface, context) == EGL_TRUE) {
      // Whoever keeps GL objects in this context deletes them now, while
      // it is still current.
      SoContextHandler::destructingContext(cacheContextId);
      deleteFramebuffer();
    }
    // The switch away comes before eglDestroyContext, because EGL puts off destroying a context
    // for as long as it is current.
    restoreBinding(restoreTo, display);
    eglDestroyContext(display, context);
  }
  if (surface != EGL_NO_SURFACE) eglDestroySurface(display, surface);
  vx_glglue_context_destruction_cleanup(static_cast<int>(cacheContextId));
  forgetAsPrevious();
}

SoGLOffscreenContext::SoGLOffscreenContext(int width, int height)
    : pimpl(new SoGLOffscreenContextP(allocateCacheContextId()))
{
  // A failure does not throw: the object exists with valid false, and makeCurrent, resize and
  // readPixels then answer FALSE.
  pimpl->valid = pimpl->create(width, height);
}

SoGLOffscreenContext::~SoGLOffscreenContext()
{
  delete pimpl;
}

SbBool
SoGLOffscreenContext::isValid() const
{
  return pimpl->valid;
}

SbBool
SoGLOffscreenContext::makeCurrent()
{
  if (!pimpl->valid) return FALSE;
  // Leaves the remembered binding alone, since otherwise the context would become its own
  // predecessor. Repeated calls therefore do not nest: a single releaseCurrent undoes them.
  if (pimpl->isCurrent()) {
    pimpl->fbo.bindFramebuffer(GL_FRAMEBUFFER, pimpl->framebuffer);
    return TRUE;
  }
  // Read before the switch but stored only if it succeeds, so a failed call keeps the older
  // memory.
  const EglBinding before = currentBinding();
  if (!pimpl->bind()) return FALSE;
  pimpl->previous = before;
  return TRUE;
}

void
SoGLOffscreenContext::releaseCurrent()
{
  // Does nothing when another context was made current on top. After A.makeCurrent and
  // B.makeCurrent, A.releaseCurrent has no effect, while B.releaseCurrent returns to A.
  if (!pimpl->isCurrent()) return;
  const EglBinding previous = pimpl->previous;
  pimpl->previous = EglBinding();
  if (!restoreBinding(previous, pimpl->display)) {
    SoDebugError::postWarning("SoGLOffscreenContext::releaseCurrent",
                              "cannot make the previous context current (EGL error 0x%04x); "
                              "no context is current now",
                              static_cast<unsigned>(eglGetError()));
    // A failed eglMakeCurrent leaves this context current, so it is released explicitly.
    restoreBinding(EglBinding(), pimpl->display);
  }
}

SbBool
SoGLOffscreenContext::isCurrent() const
{
  return pimpl->isCurrent();
}

SbBool
SoGLOffscreenContext::resize(int width, int height)
{
  if (!pimpl->valid) return FALSE;
  if (!pimpl->checkSize(width, height, "SoGLOffscreenContext::resize")) return FALSE;
  // An unchanged size returns without touching GL, so the picture survives; a real change leaves
  // the contents undefined.
  if (width == pimpl->width && height == pimpl->height) return TRUE;
  TemporarilyCurrent current(*pimpl);
  if (!current.ok) return FALSE;
  const int oldWidth = pimpl->width;
  const int oldHeight = pimpl->height;
  if (pimpl->allocateStorage(width, height, "SoGLOffscreenContext::resize")) return TRUE;
  // The failed attempt may already have replaced one of the buffers, so both are allocated again
  // at the old size. The old picture is not recovered.
  pimpl->allocateStorage(oldWidth, oldHeight, "SoGLOffscreenContext::resize");
  return FALSE;
}

int
SoGLOffscreenContext::getWidth() const
{
  return pimpl->width;
}

int
SoGLOffscreenContext::getHeight() const
{
  return pimpl->height;
}

// dst must hold width * height * components bytes. GL writes the bottom row first.
SbBool
SoGLOffscreenContext::readPixels(unsigned char * dst, int components) const
{
  if (!pimpl->valid) return FALSE;
  if (!dst) {
    SoDebugError::post("SoGLOffscreenContext::readPixels", "NULL destination");
    return FALSE;
  }
  if (components < 1 || components > 4) {
    SoDebugError::post("SoGLOffscreenContext::readPixels",
                       "invalid component count %d (1 to 4)", components);
    return FALSE;
  }
  TemporarilyCurrent current(*pimpl);
  if (!current.ok) return FALSE;
  // The caller's pixel-store settings would change the layout of dst.
  glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
  // With an alignment of 1 rows follow each other without padding: 5 x 2 pixels of 3 components
  // fill 2 * 15 = 30 bytes, where an alignment of 4 would start the second row at byte 16.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glPixelStorei(GL_PACK_ROW_LENGTH, 0);
  glPixelStorei(GL_PACK_SKIP_ROWS, 0);
  glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
  glPixelStorei(GL_PACK_SWAP_BYTES, GL_FALSE);
  glPixelStorei(GL_PACK_LSB_FIRST, GL_FALSE);
  glReadPixels(0, 0, pimpl->width, pimpl->height, readFormat(components), GL_UNSIGNED_BYTE, dst);
  // The attribute stack belongs to the context, so this must happen before the destructor of
  // current switches back at the return.
  glPopClientAttrib();
  return TRUE;
}

uint32_t
SoGLOffscreenContext::getCacheContextId() const
{
  return pimpl->cacheContextId;
}

uint32_t
SoGLOffscreenContext::allocateCacheContextId()
{
  // Ids are not handed back when a context is destroyed, so a later context does not take over the
  // id of one that just died.
  return nextCacheContextId++;
}
