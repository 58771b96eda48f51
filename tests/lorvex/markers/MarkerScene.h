#ifndef LORVEX_TESTS_MARKERS_MARKERSCENE_H
#define LORVEX_TESTS_MARKERS_MARKERSCENE_H

#include <Inventor/SbViewportRegion.h>
#include <Inventor/nodes/SoSeparator.h>

#include <gtest/gtest.h>

#include "support/PixelSets.h"
#include "support/ScreenGLState.h"

#include <initializer_list>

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

#endif
