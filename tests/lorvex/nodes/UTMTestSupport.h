#ifndef LORVEX_TESTS_LORVEX_NODES_UTMTESTSUPPORT_H
#define LORVEX_TESTS_LORVEX_NODES_UTMTESTSUPPORT_H

#include <lorvex/nodes/UTMCamera.h>
#include <lorvex/nodes/UTMPosition.h>

#include <Inventor/SbBox3f.h>
#include <Inventor/SbViewportRegion.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/nodes/SoSeparator.h>

#include <initializer_list>

// A referenced separator holding the nodes in order.
inline SoSeparator *
groupOf(std::initializer_list<SoNode *> nodes)
{
  SoSeparator * root = new SoSeparator;
  root->ref();
  for (SoNode * node : nodes) root->addChild(node);
  return root;
}

// Looks down -z from (x, y, z), seeing from 1 to 100 units ahead.
inline UTMCamera *
utmCameraAt(double x, double y, double z)
{
  UTMCamera * camera = new UTMCamera;
  camera->utmposition.setValue(x, y, z);
  // The eye is at "utmposition" plus "position", whose default is (0, 0, 1).
  camera->position.setValue(0.0f, 0.0f, 0.0f);
  camera->nearDistance = 1.0f;
  camera->farDistance = 100.0f;
  return camera;
}

inline UTMPosition *
utmPositionAt(double x, double y, double z)
{
  UTMPosition * position = new UTMPosition;
  position->utmposition.setValue(x, y, z);
  return position;
}

inline SbBox3f
boundingBoxOf(SoNode * root)
{
  SoGetBoundingBoxAction action(SbViewportRegion(64, 64));
  action.apply(root);
  return action.getBoundingBox();
}

#endif
