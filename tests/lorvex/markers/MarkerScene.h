#ifndef LORVEX_TESTS_MARKERS_MARKERSCENE_H
#define LORVEX_TESTS_MARKERS_MARKERSCENE_H

#include <Inventor/SbViewportRegion.h>
#include <Inventor/nodes/SoSeparator.h>

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

class SoCallback;

typedef std::set<std::pair<int, int>> PixelSet;

// Scenes of screen-space shapes rendered offscreen over black through an
// orthographic camera at (0, 0, 5), 2 units high and looking down -z. The
// library is initialised.
class MarkerScene : public ::testing::Test {
protected:
  void SetUp() override;

  // A referenced separator holding the camera, then the nodes.
  static SoSeparator * scene(std::initializer_list<SoNode *> nodes);

  // Renders root and answers the pixels whose red, green or blue exceed
  // half, by channel; x and y from the lower left.
  struct Channels {
    PixelSet red, green, blue, any;
  };
  Channels render(SoNode * root, const SbViewportRegion & viewport);
};

// The pixels a one-bit bitmap of glBitmap layout with rows of rowbytes
// bytes inks with its lower-left corner at (x, y).
PixelSet bitmapInk(const unsigned char * rows, int width, int height, int rowbytes, int x, int y);

// Describes a pixel set as rows of '#' and '.', the top row first.
std::string picture(const PixelSet & pixels);

// GL state that screen-space shapes must give back as they found it.
struct ScreenGLState {
  GLint unpackAlignment = 0;
  GLint depthFunction = 0;
  GLint matrixMode = 0;
  GLint projectionDepth = 0;
  GLint modelviewDepth = 0;
  bool operator==(const ScreenGLState & other) const;
};
// A callback that sets the unpack alignment at GL rendering, and one that
// stores the state it finds into where.
SoCallback * setUnpackAlignment(GLint alignment);
SoCallback * readScreenGLState(ScreenGLState * where);

#endif
