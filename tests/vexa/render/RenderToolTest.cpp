/*
 * Calls the command-line renderer's entry point, lorvexRender, inside the test process and checks
 * its exit code, its two text streams and the PNG it writes. A test puts scene text into the
 * fixture's temporary directory, runs the tool through runTool, which gathers both streams in
 * memory, and reads the picture back with SoImageWriter::readPNG. The codes expected are 0 for a
 * finished run, 1 when the scene or an output fails, and 2, with the usage text, for a bad command
 * line.
 */
#include <lorvex-render/LorvexRender.h>

#include <Inventor/misc/SoImageWriter.h>

#include "support/DebugErrorCapture.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// What one run of the tool said and answered.
struct ToolRun {
  // Starts at a value no test expects, so a run that was never made cannot pass for a success.
  int code = -1;
  std::string out;
  std::string err;
};

// The stream is closed first because open_memstream brings text and size up to date only on a
// flush or a close. Both come in by reference for the same reason: copies taken at the call would
// hold the values from before the close. The buffer is the caller's to free, so it is copied into
// a string and released here; neither stream nor text may be used afterwards.
std::string
drain(FILE * stream, char *& text, size_t & size)
{
  std::fclose(stream);
  std::string all(text, size);
  std::free(text);
  return all;
}

ToolRun
runTool(const std::vector<std::string> & arguments)
{
  // The program name takes index 0, as in main, so the given arguments start at index 1. The
  // pointers lead into the strings of arguments, which must stay unchanged until lorvexRender
  // returns.
  std::vector<const char *> argv{"lorvex-render"};
  for (const std::string & argument : arguments) argv.push_back(argument.c_str());
  char * outText = nullptr;
  char * errText = nullptr;
  size_t outSize = 0, errSize = 0;
  FILE * out = open_memstream(&outText, &outSize);
  FILE * err = open_memstream(&errText, &errSize);
  ToolRun run;
  run.code = lorvexRender(static_cast<int>(argv.size()), argv.data(), out, err);
  run.out = drain(out, outText, outSize);
  run.err = drain(err, errText, errSize);
  return run;
}

// The colour of a written RGB picture's middle pixel; empty when it
// cannot be read as one.
std::vector<int>
centreOf(const std::string & picture)
{
  std::vector<unsigned char> pixels;
  int width = 0, height = 0, components = 0;
  if (!SoImageWriter::readPNG(picture.c_str(), pixels, width, height, components) || components != 3) return {};
  // For a 32 x 32 RGB picture this is row 16, column 16, at byte (16 * 32 + 16) * 3 = 1584. Even
  // sides have no single middle pixel; this takes the one just past the middle on both axes.
  const unsigned char * centre = &pixels[static_cast<size_t>((height / 2 * width + width / 2) * components)];
  return std::vector<int>(centre, centre + 3);
}

class RenderToolTest : public ::testing::Test {
protected:
  std::string file(const std::string & name) const { return directory.file(name); }
  std::string writeScene(const std::string & name, const std::string & text) const
  {
    const std::string path = file(name);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the tool opens it. A file already there under that name is overwritten.
    std::ofstream(path) << text;
    return path;
  }

  TempDirectory directory{"vexa-tool"};
};

// Info draws nothing, so both scenes give a picture of background alone, and the summary is what
// tells whether the file brought its own camera. The unequal sides, 12 x 7, would show up a swap
// of width and height.
TEST_F(RenderToolTest, RendersASceneToAPNGOfTheSizeAndBackgroundAsked)
{
  const struct {
    const char * scene;
    bool cameraAdded;
  } cases[] = {
      {"#Inventor V2.1 ascii\nSeparator { Translation { translation 1 0 0 } Info { } }\n", true},
      {"#Inventor V2.1 ascii\nSeparator { PerspectiveCamera { position 0 0 5 } Info { } }\n", false},
  };
  for (const auto & c : cases) {
    SCOPED_TRACE(c.scene);
    const std::string scene = writeScene("scene.iv", c.scene);
    const std::string picture = file("picture.png");
    // Both cases use the same path, so a picture left by the first could hide that the second run
    // wrote none.
    std::filesystem::remove(picture);
    const ToolRun run = runTool({scene, "-o", picture, "--size", "12x7", "--background", "0,0.5,1"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "lorvex-render: " + scene + " rendered to " + picture + " (12 x 7" +
                           (c.cameraAdded ? ", camera added" : "") + ")\n");

    std::vector<unsigned char> pixels;
    int width = 0, height = 0, components = 0;
    ASSERT_TRUE(SoImageWriter::readPNG(picture.c_str(), pixels, width, height, components));
    EXPECT_EQ(width, 12);
    EXPECT_EQ(height, 7);
    ASSERT_EQ(components, 3);
    // Each background component is scaled to a byte: 0 gives 0, 1 gives 255, and 0.5 gives 127.5,
    // rounded up to 128.
    EXPECT_EQ((std::vector<int>(pixels.begin(), pixels.begin() + 3)), (std::vector<int>{0, 128, 255}));
  }
}

TEST_F(RenderToolTest, ReadsScenesWithTheLibraryNodes)
{
  const std::string scene = std::string(LORVEX_SOURCE_DIR) + "/examples/depth-marker.iv";
  const std::string picture = file("marker.png");
  const ToolRun run = runTool({scene, "-o", picture, "--size", "64x64"});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_NE(run.out.find("camera added"), std::string::npos) << run.out;

  // The red marker inside the cube shows in the middle of the picture.
  const std::vector<int> centre = centreOf(picture);
  // centreOf answers an empty vector when the picture cannot be read, so the size is asserted
  // before any component is indexed.
  ASSERT_EQ(centre.size(), 3u);
  // Red is compared with the other components rather than with a fixed value, so the brightness of
  // the marker does not matter: a red of 200 passes with green at 99 but not at 100.
  EXPECT_GT(centre[0], 2 * centre[1]) << centre[0] << " " << centre[1] << " " << centre[2];
  EXPECT_GT(centre[0], 2 * centre[2]) << centre[0] << " " << centre[1] << " " << centre[2];
}

// The scene is shown through a camera control kit, which takes over the
// scene's camera and fits its clipping planes: a cube the file's own far
// plane would cut away is drawn.
TEST_F(RenderToolTest, TheScenesCameraGetsClippingPlanesThatFitTheScene)
{
  // The camera at z = 5 looks down -z, and the default cube's front face is at z = 1, 4 units
  // away, beyond the file's far distance of 1. The material is black but for its red emission, so
  // the red needs no light.
  const std::string scene =
      writeScene("clipped.iv", "#Inventor V2.1 ascii\nSeparator { PerspectiveCamera { position 0 0 5 nearDistance 0.1 "
                               "farDistance 1 } Material { diffuseColor 0 0 0 emissiveColor 1 0 0 } Cube { } }\n");
  const std::string picture = file("clipped.png");
  const ToolRun run = runTool({scene, "-o", picture, "--size", "32x32"});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out.find("camera added"), std::string::npos) << run.out;

  const std::vector<int> centre = centreOf(picture);
  ASSERT_EQ(centre.size(), 3u);
  EXPECT_EQ(centre[0], 255);
  EXPECT_LT(centre[1], 64);
  EXPECT_LT(centre[2], 64);
}

// A VRML97 file is seen from its first Viewpoint, placed and turned by the
// transformations above it: here it is carried to the green box and turned
// to face it, while the second viewpoint and a view of the whole scene would
// both put the red box in the middle.
TEST_F(RenderToolTest, AVRMLSceneIsSeenFromItsFirstViewpoint)
{
  // The half turn about y makes the first viewpoint, at (10, 0, -5), look along +z at the green
  // box around (10, 0, 0). The second, at (0, 0, 5), looks along -z at the red box around the
  // origin. If the rotation were lost, the first would look away from both boxes.
  const std::string scene = writeScene(
      "viewpoints.wrl",
      "#VRML V2.0 utf8\n"
      "Transform { translation 10 0 -5 rotation 0 1 0 3.14159265 children Viewpoint { position 0 0 0 } }\n"
      "Viewpoint { position 0 0 5 }\n"
      "Shape { appearance Appearance { material Material { diffuseColor 0 0 0 emissiveColor 1 0 0 } }"
      " geometry Box { } }\n"
      "Transform { translation 10 0 0 children Shape { appearance Appearance { material Material {"
      " diffuseColor 0 0 0 emissiveColor 0 1 0 } } geometry Box { } } }\n");
  const std::string picture = file("viewpoints.png");
  const ToolRun run = runTool({scene, "-o", picture, "--size", "32x32"});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_NE(run.out.find(", first viewpoint bound)"), std::string::npos) << run.out;

  // The boxes only emit light and reflect none, so the green can be compared exactly.
  EXPECT_EQ(centreOf(picture), (std::vector<int>{0, 255, 0}));
}

TEST_F(RenderToolTest, DefaultsAndHelp)
{
  const std::string scene = writeScene("scene.iv", "#Inventor V2.1 ascii\nSeparator { }\n");
  const std::string picture = file("default.png");
  const ToolRun run = runTool({scene, "-o", picture});
  ASSERT_EQ(run.code, 0) << run.err;
  std::vector<unsigned char> pixels;
  int width = 0, height = 0, components = 0;
  ASSERT_TRUE(SoImageWriter::readPNG(picture.c_str(), pixels, width, height, components));
  EXPECT_EQ(width, 640);
  EXPECT_EQ(height, 480);
  EXPECT_EQ(pixels[0], 0);

  const ToolRun help = runTool({"--help"});
  EXPECT_EQ(help.code, 0);
  // rfind with position 0 can match only at the very start, so the help must begin with this text.
  // Help goes to the output stream with code 0, while usage shown after a bad command line goes to
  // the error stream.
  EXPECT_EQ(help.out.rfind("usage: lorvex-render SCENE.iv -o OUT.png", 0), 0u) << help.out;
}

TEST_F(RenderToolTest, FailsWithAClearMessageAndWritesNothing)
{
  const std::string good = writeScene("good.iv", "#Inventor V2.1 ascii\nSeparator { }\n");
  const std::string malformed = writeScene("malformed.iv", "#Inventor V2.1 ascii\nSeparator { Bogus { \n");
  const std::string badHeader = writeScene("badheader.iv", "#Inventor V9.0 braille\nSeparator { }\n");
  const std::string headless = writeScene("headless.iv", "just some text\n");
  const std::string binary = writeScene("binary.iv", "#Inventor V2.1 binary\n\x01\x02");
  const std::string empty = writeScene("empty.iv", "");
  const std::string headerOnly = writeScene("header.iv", "#Inventor V2.1 ascii\n\n");
  // Opening a FIFO to read normally blocks until something opens it to write, and nothing here
  // does. A tool that opened the path before checking its kind could hang the test instead of
  // failing it.
  const std::string fifo = file("fifo.iv");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // A group used twice at each of 12 levels, l_i standing for 2^(i+1) - 1
  // instances: with the 13 top-level nodes and their separator, 16370.
  std::string doubling = "#Inventor V2.1 ascii\nDEF l0 Info { }\n";
  for (int i = 1; i <= 12; ++i)
    doubling += "DEF l" + std::to_string(i) + " Group { USE l" + std::to_string(i - 1) + " USE l" +
                std::to_string(i - 1) + " }\n";
  // l1 counts itself and two l0, so 3, and l12 counts 8191. The 13 nodes add up to 16369 and the
  // separator makes 16370, so the table's limit of 16369 is too low by exactly one.
  const std::string bomb = writeScene("bomb.iv", doubling);
  const std::string picture = file("out.png");
  // Code 1 marks a scene or output file that fails, code 2 a command line that is refused. The
  // backgrounds with 0x1, 1e0 and nan are numbers to strtod, so these rows hold the tool to a
  // narrower form.
  const struct {
    std::vector<std::string> arguments;
    int code;
    const char * message;
  } cases[] = {
      {{file("missing.iv"), "-o", picture}, 1, "cannot open"},
      {{malformed, "-o", picture}, 1, "could not be read: unknown type \"Bogus\" line 2"},
      {{badHeader, "-o", picture}, 1, "has no valid header"},
      {{headless, "-o", picture}, 1, "unknown type \"just\" line 1"},
      {{binary, "-o", picture}, 1, "binary Inventor files are not read"},
      {{empty, "-o", picture}, 1, "holds no scene"},
      {{headerOnly, "-o", picture}, 1, "holds no scene"},
      {{directory.path(), "-o", picture}, 1, "is not a regular file"},
      {{fifo, "-o", picture}, 1, "is not a regular file"},
      {{"/dev/zero", "-o", picture}, 1, "is not a regular file"},
      {{bomb, "-o", picture, "--max-instances", "16369"}, 1, "more than 16369 node instances"},
      {{good, "-o", good}, 2, "names the scene file itself"},
      {{good, "-o", picture, "--max-instances", "0"}, 2, "bad instance limit"},
      {{good, "-o", picture, "--background", "0x1,0,0"}, 2, "bad background"},
      {{good, "-o", picture, "--background", "1e0,0,0"}, 2, "bad background"},
      {{good, "-o", picture, "--background", "nan,0,0"}, 2, "bad background"},
      {{good, "-o", file("no/such/dir/out.png")}, 1, "cannot write"},
      {{good}, 2, "no output file given"},
      {{"-o", picture}, 2, "no scene given"},
      {{good, "-o"}, 2, "-o needs a value"},
      {{good, "-o", picture, "--size", "0x10"}, 2, "bad size"},
      {{good, "-o", picture, "--size", "10"}, 2, "bad size"},
      {{good, "-o", picture, "--size", "10x9000"}, 2, "bad size"},
      {{good, "-o", picture, "--size", "10x10x"}, 2, "bad size"},
      {{good, "-o", picture, "--background", "1,0"}, 2, "bad background"},
      {{good, "-o", picture, "--background", "1,0,2"}, 2, "bad background"},
      {{good, "-o", picture, "--background", "1,0,x"}, 2, "bad background"},
      {{good, "-o", picture, "--fast"}, 2, "unknown option --fast"},
      {{good, good, "-o", picture}, 2, "more than one scene"},
  };
  for (const auto & c : cases) {
    SCOPED_TRACE(c.message);
    DebugErrorCapture errors;
    const ToolRun run = runTool(c.arguments);
    EXPECT_EQ(run.code, c.code);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    // Comparing the two conditions checks both directions: usage must appear with code 2 and must
    // not appear with code 1.
    EXPECT_EQ(run.err.find("usage:") != std::string::npos, c.code == 2) << run.err;
    EXPECT_EQ(run.out, "");
    // The rows share this path, so a picture written by one would also fail the rows after it. The
    // run that succeeds therefore has to come after the loop.
    EXPECT_FALSE(std::filesystem::exists(picture));
  }
  // The scene file is left as it was, and the limit can be raised.
  std::ifstream kept(good);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "#Inventor V2.1 ascii\nSeparator { }\n");
  EXPECT_EQ(runTool({bomb, "-o", picture, "--max-instances", "16370"}).code, 0);
}

// A summary that cannot be written fails the run, though the picture is made.
TEST_F(RenderToolTest, AnOutputThatCannotBeWrittenFailsTheRun)
{
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  const std::string scene = writeScene("scene.iv", "#Inventor V2.1 ascii\nSeparator { Info { } }\n");
  const std::string picture = file("picture.png");
  // runTool cannot serve here, since it gives the tool a memory stream for its output.
  const std::vector<const char *> argv{"lorvex-render", scene.c_str(), "-o", picture.c_str()};
  FILE * full = std::fopen("/dev/full", "w");
  ASSERT_NE(full, nullptr);
  char * errText = nullptr;
  size_t errSize = 0;
  FILE * err = open_memstream(&errText, &errSize);
  // A short summary may sit in the stdio buffer, so the failure may show only at a flush. The code
  // is taken before full is closed, so the tool itself has to flush and check to answer 1.
  const int code = lorvexRender(static_cast<int>(argv.size()), argv.data(), full, err);
  std::fclose(full);
  const std::string message = drain(err, errText, errSize);
  EXPECT_EQ(code, 1);
  EXPECT_NE(message.find("cannot write to the output"), std::string::npos) << message;
  EXPECT_TRUE(std::filesystem::exists(picture));
}

} // namespace

namespace {

// A kit that builds its contents from the delay queue draws them: the tool
// runs the queue after reading, as a viewer does before drawing.
TEST_F(RenderToolTest, RunsTheDelayQueueBeforeRendering)
{
  // The triangle lies in the plane y = 0, edge-on to the camera, and its normal points along +y,
  // across the view. A length of 1.5 in a view 4 units high is about 12 of the 32 pixel rows. The
  // scene text sets no red, so red pixels can only come from what the kit builds.
  const std::string scene = writeScene(
      "normals.iv", "#Inventor V2.1 ascii\nSeparator {\n"
                    "  OrthographicCamera { position 0 0 5 height 4 }\n"
                    "  LightModel { model BASE_COLOR }\n"
                    "  LxNormalsKit {\n"
                    "    scene Separator { Coordinate3 { point [ -1 0 1, 1 0 1, 0 0 -1 ] } FaceSet { } }\n"
                    "    length 1.5\n"
                    "  }\n}\n");
  const std::string picture = file("normals.png");
  const ToolRun run = runTool({scene, "-o", picture, "--size", "32x32"});
  ASSERT_EQ(run.code, 0) << run.err;
  std::vector<unsigned char> pixels;
  int width = 0, height = 0, components = 0;
  ASSERT_TRUE(SoImageWriter::readPNG(picture.c_str(), pixels, width, height, components));
  int red = 0;
  for (size_t i = 0; i + 2 < pixels.size(); i += static_cast<size_t>(components))
    if (pixels[i] > 200 && pixels[i + 1] < 50 && pixels[i + 2] < 50) ++red;
  EXPECT_GT(red, 0);
}

} // namespace
