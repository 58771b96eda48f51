#ifndef LORVEX_BENCH_LABELSCENES_H
#define LORVEX_BENCH_LABELSCENES_H

#include <Inventor/SbString.h>
#include <Inventor/SbVec3f.h>
#include <Inventor/SbViewportRegion.h>
#include <Inventor/nodes/SoGroup.h>
#include <Inventor/nodes/SoOrthographicCamera.h>
#include <Inventor/nodes/SoSeparator.h>

// What the label benchmarks share: 10,000 labels "L0" to "L9999" on a
// square grid of 100 a row, seen whole by an orthographic camera.
const int labelCount = 10000;
const int labelsPerRow = 100;

inline SbVec3f
labelPosition(int i)
{
  return SbVec3f(float(i % labelsPerRow) / labelsPerRow, float(i / labelsPerRow) / labelsPerRow, 0.0f);
}

inline SbString
labelText(int i)
{
  SbString s("L");
  s += SbString(i);
  return s;
}

// A referenced root with a camera that views all of group.
inline SoSeparator *
makeScene(SoGroup * group, const SbViewportRegion & viewport)
{
  SoSeparator * root = new SoSeparator;
  root->ref();
  SoOrthographicCamera * camera = new SoOrthographicCamera;
  root->addChild(camera);
  root->addChild(group);
  camera->viewAll(root, viewport);
  return root;
}

#endif
