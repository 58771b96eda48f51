#ifndef LORVEX_TOOLS_LORVEXRENDER_H
#define LORVEX_TOOLS_LORVEXRENDER_H

#include <cstdio>

class SoSeparator;

// lorvex-render SCENE.iv -o OUT.png [--size WxH] [--background R,G,B]
//
// Reads the scene, shows it through its own first camera or, failing that,
// from its first VRML Viewpoint or else through a perspective camera that
// views all of it, renders it headless and writes the picture as a PNG.
// The summary goes to out, problems and the usage text to err. Answers the
// exit code: 0 done, 1 the scene, the render or the file failed, 2 bad
// arguments. Needs SoDB::init() first; registers the Lorvex classes itself,
// so scenes may hold them.
int lorvexRender(int argc, const char * const argv[], FILE * out, FILE * err);

// Lights a scene that has no light (no SoLight anywhere under root) as a
// viewer's headlight would: puts an SoDirectionalLight at the start of root
// shining the way the first camera looks, or down -z without a camera. Call
// it once root holds the camera and the scene.
void addHeadlight(SoSeparator * root);

#endif
