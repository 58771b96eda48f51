#ifndef LORVEX_TESTS_TESTSCENES_H
#define LORVEX_TESTS_TESTSCENES_H

#include <Inventor/nodes/SoOrthographicCamera.h>
#include <Inventor/nodes/SoSeparator.h>

#include <initializer_list>

// A referenced separator holding an orthographic camera at (0, 0, 5), 2 units
// high and looking down -z, followed by nodes: object-space (±1, ±1) fills
// a square viewport.
inline SoSeparator *
orthographicScene(std::initializer_list<SoNode *> nodes)
{
  SoSeparator * root = new SoSeparator;
  root->ref();
  SoOrthographicCamera * camera = new SoOrthographicCamera;
  camera->position.setValue(0.0f, 0.0f, 5.0f);
  camera->height = 2.0f;
  root->addChild(camera);
  for (SoNode * node : nodes) root->addChild(node);
  return root;
}

#endif
