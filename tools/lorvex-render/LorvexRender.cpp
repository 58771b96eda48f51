#include "LorvexRender.h"

#include "InstanceCount.h"

#include <Inventor/SbColor.h>
#include <Inventor/SbViewportRegion.h>
#include <Inventor/SoDB.h>
#include <Inventor/SoInput.h>
#include <Inventor/SoOffscreenRenderer.h>
#include <Inventor/SoPath.h>
#include <Inventor/actions/SoGetMatrixAction.h>
#include <Inventor/actions/SoSearchAction.h>
#include <Inventor/errors/SoDebugError.h>
#include <Inventor/nodes/SoCamera.h>
#include <Inventor/nodes/SoDirectionalLight.h>
#include <Inventor/nodes/SoLight.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/sensors/SoSensorManager.h>
#include <lorvex/Lorvex.h>
#include <lorvex/nodekits/LxCameraControlKit.h>
#include <lorvex/nodes/ViewpointWrapper.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const char * const TOOL = "lorvex-render";
// Bounds the memory a render takes: a side of 8192 is 256 MiB of colour.
const int MAX_SIDE = 8192;
// Bounds the time a render takes: a small file that uses a group twice in
// each of 40 nested groups stands for 2^40 node instances, which every
// search and traversal would visit.
const unsigned long long DEFAULT_MAX_INSTANCES = 100000000ULL;

struct Options {
  const char * scene = nullptr;
  const char * output = nullptr;
  int width = 640;
  int height = 480;
  SbColor background{0.0f, 0.0f, 0.0f};
  unsigned long long maxInstances = DEFAULT_MAX_INSTANCES;
  bool help = false;
};

void
printUsage(FILE * to)
{
  std::fprintf(to,
               "usage: %s SCENE.iv -o OUT.png [--size WxH] [--background R,G,B] [--max-instances N]\n"
               "  -o OUT.png           the PNG file to write\n"
               "  --size WxH           the picture's size in pixels, 1 to %d a side (default 640x480)\n"
               "  --background R,G,B   the background colour, channels 0 to 1 in decimal (default 0,0,0)\n"
               "  --max-instances N    refuse scenes of more than N node instances, a node used\n"
               "                       several times counting at each use (default %llu)\n",
               TOOL, MAX_SIDE, DEFAULT_MAX_INSTANCES);
}

// A whole decimal integer in 1..MAX_SIDE, ending at stop.
bool
parseSide(const char * text, const char * stop, int & side)
{
  // A missing side, as in "x480" or "640x", gives an empty range and ends here.
  if (text == stop || *text < '0' || *text > '9') return false;
  long value = 0;
  for (const char * c = text; c != stop; ++c) {
    if (*c < '0' || *c > '9') return false;
    value = value * 10 + (*c - '0');
    // Checked after each digit so that a long number cannot overflow: value is at most 8192 before
    // the next step, so it never passes 81929.
    if (value > MAX_SIDE) return false;
  }
  side = static_cast<int>(value);
  // Only zero, written "0" or "000", is still to be refused here.
  return side >= 1;
}

bool
parseSize(const char * text, Options & options)
{
  // Splits at the first x. In "640x480x2" the height text is "480x2", which fails at its x.
  const char * x = std::strchr(text, 'x');
  return x && parseSide(text, x, options.width) && parseSide(x + 1, x + std::strlen(x), options.height);
}

// Decimal digits with at most one point: strtod alone would also take hex,
// exponents, "inf" and "nan".
bool
isDecimal(const char * text, const char * stop)
{
  int digits = 0, points = 0;
  for (const char * c = text; c != stop; ++c) {
    if (*c >= '0' && *c <= '9') ++digits;
    else if (*c == '.') ++points;
    else return false;
  }
  return digits > 0 && points <= 1;
}

bool
parseChannel(const char * text, const char * stop, float & channel)
{
  if (!isDecimal(text, stop)) return false;
  char * end = nullptr;
  errno = 0;
  const double value = std::strtod(text, &end);
  if (end != stop || errno != 0 || !(value >= 0.0 && value <= 1.0)) return false;
  channel = static_cast<float>(value);
  return true;
}

bool
parseBackground(const char * text, Options & options)
{
  // Two commas are required. A third stays in the last piece, where "0,1" stops the number short
  // of its end and fails.
  const char * first = std::strchr(text, ',');
  const char * second = first ? std::strchr(first + 1, ',') : nullptr;
  if (!second) return false;
  // Gathered here first, so a bad channel leaves the background as it was.
  float rgb[3];
  const bool ok = parseChannel(text, first, rgb[0]) && parseChannel(first + 1, second, rgb[1]) &&
                  parseChannel(second + 1, second + std::strlen(second), rgb[2]);
  if (ok) options.background.setValue(rgb[0], rgb[1], rgb[2]);
  return ok;
}

bool
parseCount(const char * text, unsigned long long & count)
{
  const char * stop = text + std::strlen(text);
  if (text == stop) return false;
  unsigned long long value = 0;
  for (const char * c = text; c != stop; ++c) {
    if (*c < '0' || *c > '9' || value > (~0ULL - 9) / 10) return false;
    value = value * 10 + static_cast<unsigned long long>(*c - '0');
  }
  count = value;
  return value >= 1;
}

// TRUE when both names lead to one existing file.
bool
sameFile(const char * a, const char * b)
{
  struct stat first, second;
  return ::stat(a, &first) == 0 && ::stat(b, &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

// Posts what is wrong to err; the caller adds the usage text.
bool
parseOption(const char * option, const char * value, Options & options, FILE * err)
{
  if (!value) {
    std::fprintf(err, "%s: %s needs a value\n", TOOL, option);
    return false;
  }
  if (std::strcmp(option, "-o") == 0) {
    options.output = value;
  } else if (std::strcmp(option, "--max-instances") == 0) {
    if (!parseCount(value, options.maxInstances)) {
      std::fprintf(err, "%s: bad instance limit \"%s\": expected a whole number from 1\n", TOOL, value);
      return false;
    }
  } else if (std::strcmp(option, "--size") == 0) {
    if (!parseSize(value, options)) {
      std::fprintf(err, "%s: bad size \"%s\": expected WxH, each 1 to %d\n", TOOL, value, MAX_SIDE);
      return false;
    }
  } else if (!parseBackground(value, options)) {
    std::fprintf(err, "%s: bad background \"%s\": expected R,G,B, each 0 to 1\n", TOOL, value);
    return false;
  }
  return true;
}

bool
parseArguments(int argc, const char * const argv[], Options & options, FILE * err)
{
  for (int i = 1; i < argc; ++i) {
    const char * argument = argv[i];
    if (std::strcmp(argument, "-h") == 0 || std::strcmp(argument, "--help") == 0) {
      options.help = true;
      return true;
    }
    const bool takesValue = std::strcmp(argument, "-o") == 0 || std::strcmp(argument, "--size") == 0 ||
                            std::strcmp(argument, "--background") == 0 ||
                            std::strcmp(argument, "--max-instances") == 0;
    if (takesValue) {
      if (!parseOption(argument, i + 1 < argc ? argv[i + 1] : nullptr, options, err)) return false;
      ++i;
    } else if (argument[0] == '-' && argument[1] != '\0') {
      std::fprintf(err, "%s: unknown option %s\n", TOOL, argument);
      return false;
    } else if (options.scene) {
      std::fprintf(err, "%s: more than one scene given (%s and %s)\n", TOOL, options.scene, argument);
      return false;
    } else {
      options.scene = argument;
    }
  }
  if (!options.scene || !options.output) {
    std::fprintf(err, "%s: %s\n", TOOL, options.scene ? "no output file given (-o OUT.png)" : "no scene given");
    return false;
  }
  if (sameFile(options.scene, options.output)) {
    std::fprintf(err, "%s: -o %s names the scene file itself, which would be overwritten\n", TOOL, options.output);
    return false;
  }
  return true;
}

// Holds the reader's messages while a scene is read: the first error tells
// what went wrong, with its line; warnings are passed on.
class ReadMessages {
public:
  explicit ReadMessages(FILE * to)
      : err(to), previous(SoDebugError::getHandlerCallback()), previousData(SoDebugError::getHandlerData())
  {
    SoDebugError::setHandlerCallback(&ReadMessages::collect, this);
  }
  ~ReadMessages() { SoDebugError::setHandlerCallback(previous, previousData); }
  ReadMessages(const ReadMessages &) = delete;
  ReadMessages & operator=(const ReadMessages &) = delete;

  const std::string & firstError() const { return first; }

private:
  static void collect(const SoError * error, void * data)
  {
    ReadMessages * self = static_cast<ReadMessages *>(data);
    const SoDebugError * message = static_cast<const SoDebugError *>(error);
    if (message->getSeverity() != SoDebugError::ERROR) {
      std::fprintf(self->err, "%s: warning: %s\n", TOOL, message->getMessage().getString());
    } else if (self->first.empty()) {
      self->first = message->getMessage().getString();
    }
  }

  FILE * err;
  SoErrorCB * previous;
  void * previousData;
  std::string first;
};

bool
withinInstanceLimit(SoNode * scene, const Options & options, FILE * err)
{
  if (countInstances(scene, options.maxInstances) <= options.maxInstances) return true;
  std::fprintf(err,
               "%s: %s has more than %llu node instances (a node used several times counts at each use); "
               "--max-instances sets the limit\n",
               TOOL, options.scene, options.maxInstances);
  return false;
}

// Only regular files are read: a directory, a device such as /dev/zero or a
// pipe would block the reader or feed it without end.
bool
isReadableFile(const char * fileName, FILE * err)
{
  struct stat st;
  if (::stat(fileName, &st) != 0) {
    std::fprintf(err, "%s: cannot open %s: %s\n", TOOL, fileName, std::strerror(errno));
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    std::fprintf(err, "%s: %s is not a regular file (a directory, device or pipe); only files are read\n", TOOL,
                 fileName);
    return false;
  }
  return true;
}

// The scene, referenced, or NULL with what went wrong told. A read error
// after some complete top-level nodes keeps them, with a warning.
SoSeparator *
readScene(const char * fileName, FILE * err)
{
  if (!isReadableFile(fileName, err)) return nullptr;
  ReadMessages messages(err);
  SoInput in;
  if (!in.openFile(fileName, TRUE)) {
    std::fprintf(err, "%s: %s\n", TOOL,
                 messages.firstError().empty() ? "cannot read the scene" : messages.firstError().c_str());
    return nullptr;
  }
  char first;
  if (!in.read(first)) {
    std::fprintf(err, "%s: %s holds no scene\n", TOOL, fileName);
    return nullptr;
  }
  in.putBack(first);
  SoSeparator * scene = SoDB::readAll(&in);
  if (!scene) {
    std::fprintf(err, "%s: %s could not be read: %s\n", TOOL, fileName,
                 messages.firstError().empty() ? "malformed" : messages.firstError().c_str());
    return nullptr;
  }
  scene->ref();
  if (!messages.firstError().empty())
    std::fprintf(err, "%s: warning: reading stopped early: %s\n", TOOL, messages.firstError().c_str());
  return scene;
}

// The path to the first node of type under root, or NULL; it lives as
// long as search.
SoPath *
firstPathTo(SoNode * root, const SoType type, SoSearchAction & search)
{
  // Derived types match too, so a search for SoCamera finds a perspective camera.
  search.setType(type);
  search.setInterest(SoSearchAction::FIRST);
  search.apply(root);
  return search.getPath();
}

bool
firstPathTo(SoNode * root, const SoType type)
{
  SoSearchAction search;
  return firstPathTo(root, type, search) != nullptr;
}

// Where the first camera under root looks in world space: its orientation
// turns -z, the transformations above it turn that further.
SbVec3f
viewDirection(SoNode * root)
{
  SoSearchAction search;
  SoPath * path = firstPathTo(root, SoCamera::getClassTypeId(), search);
  const SbVec3f ahead(0.0f, 0.0f, -1.0f);
  if (!path) return ahead;
  SbVec3f turned, direction;
  // The cast holds because the search matched SoCamera, and the found node is the tail of the
  // path.
  static_cast<SoCamera *>(path->getTail())->orientation.getValue().multVec(ahead, turned);
  SoGetMatrixAction matrix(SbViewportRegion(1, 1));
  matrix.apply(path);
  // Transforms a direction, so translations have no effect; scaling can change its length, hence
  // the normalize. A camera turned 90 degrees about +y, with only a translation above it, gives
  // (-1, 0, 0).
  matrix.getMatrix().multDirMatrix(turned, direction);
  direction.normalize();
  return direction;
}

int
renderToFile(SoSeparator * root, const SbViewportRegion & viewport, const Options & options, FILE * err)
{
  SoOffscreenRenderer renderer(viewport);
  renderer.setComponents(SoOffscreenRenderer::RGB);
  renderer.setBackgroundColor(options.background);
  if (!renderer.render(root)) {
    std::fprintf(err, "%s: rendering %s failed\n", TOOL, options.scene);
    return 1;
  }
  if (!renderer.writeToPNG(options.output)) {
    std::fprintf(err, "%s: cannot write %s\n", TOOL, options.output);
    return 1;
  }
  return 0;
}

// A summary that cannot be written (standard output closed or full) fails
// the run.
int
finishOutput(int code, FILE * out, FILE * err)
{
  if (std::fflush(out) == 0 && !std::ferror(out)) return code;
  std::fprintf(err, "%s: cannot write to the output: %s\n", TOOL, std::strerror(errno));
  return code == 0 ? 1 : code;
}

// Kits build or rebuild their contents when the delay queue next runs after
// a change, reading a file among them, as a viewer runs it before it
// draws. A pass runs what waited when it began, so the passes are bounded.
void
runDelayQueue()
{
  SoSensorManager * sensors = SoDB::getSensorManager();
  for (int pass = 0; pass < 10 && sensors->isDelaySensorPending(); ++pass) sensors->processDelayQueue(FALSE);
}

// Where the picture is taken from.
enum class View { SCENE_CAMERA, VIEWPOINT, VIEW_ALL };

// A VRML97 scene is seen from its first Viewpoint, as a VRML browser shows
// it: a viewpoint-following camera binds it, so the transformations above
// the viewpoint place and turn the camera. An Inventor camera in the scene
// takes precedence; the kit has taken it over already.
bool
bindFirstViewpoint(LxCameraControlKit * kit, SoSeparator * scene)
{
  if (!LxViewpointWrapper::hasViewpoints(scene)) return false;
  LxViewpointWrapper * camera = new LxViewpointWrapper;
  kit->setPart("camera", camera);
  camera->setSceneGraph(scene);
  return true;
}

// The scene is shown as a viewer shows it: through a camera control kit,
// which takes over the scene's first camera or follows its first VRML
// viewpoint or, without either, views it all, and fits the clipping planes
// to it. Its headlight is on only when the scene brings no light of its own.
LxCameraControlKit *
viewThroughKit(SoSeparator * scene, const SbViewportRegion & viewport, View & view)
{
  LxCameraControlKit * kit = new LxCameraControlKit;
  const bool hasCamera = firstPathTo(scene, SoCamera::getClassTypeId());
  kit->headlight = !firstPathTo(scene, SoLight::getClassTypeId());
  kit->setPart("scene", scene);
  if (hasCamera) {
    view = View::SCENE_CAMERA;
  } else if (bindFirstViewpoint(kit, scene)) {
    view = View::VIEWPOINT;
  } else {
    view = View::VIEW_ALL;
    kit->viewAll(viewport);
  }
  runDelayQueue();
  return kit;
}

const char *
describe(View view)
{
  switch (view) {
  case View::VIEWPOINT: return ", first viewpoint bound";
  case View::VIEW_ALL: return ", camera added";
  default: return "";
  }
}

} // namespace

void
addHeadlight(SoSeparator * root)
{
  // One light of any kind, even deep in the scene, is enough to leave root unchanged.
  if (firstPathTo(root, SoLight::getClassTypeId())) return;
  SoDirectionalLight * light = new SoDirectionalLight;
  light->direction = viewDirection(root);
  // Index 0 puts the light before the scene, as lights reach only what is traversed after them.
  root->insertChild(light, 0);
}

int
lorvexRender(int argc, const char * const argv[], FILE * out, FILE * err)
{
  // Does nothing when the host has registered the library already.
  Lorvex::init();
  Options options;
  if (!parseArguments(argc, argv, options, err)) {
    printUsage(err);
    return 2;
  }
  if (options.help) {
    printUsage(out);
    return finishOutput(0, out, err);
  }
  SoSeparator * scene = readScene(options.scene, err);
  if (!scene) return 1;
  if (!withinInstanceLimit(scene, options, err)) {
    scene->unref();
    return 1;
  }
  runDelayQueue();

  const SbViewportRegion viewport(static_cast<short>(options.width), static_cast<short>(options.height));
  SoSeparator * root = new SoSeparator;
  root->ref();
  View view = View::VIEW_ALL;
  root->addChild(viewThroughKit(scene, viewport, view));

  const int code = renderToFile(root, viewport, options, err);
  if (code == 0)
    std::fprintf(out, "%s: %s rendered to %s (%d x %d%s)\n", TOOL, options.scene, options.output, options.width,
                 options.height, describe(view));
  root->unref();
  scene->unref();
  return finishOutput(code, out, err);
}
