/*
 * Keeps a perspective camera and the bound VRML viewpoint equal in both directions, and switches
 * between viewpoints. setSceneGraph collects the viewpoints with one set_bind sensor each; a
 * firing sensor leads through set_bind_cb and moveInStack to bindTopOfStack, which hands a fresh
 * path to setViewpoint. From then on the path sensor runs updateCamera, and the sensors on the
 * camera fields run updateViewpoint. Each of these two detaches the other's sensors while it
 * writes, since otherwise a change would echo back. nodelist and set_bind_sensorlist are paired by
 * index, with the viewpoint to bind at index 0.
 */
#include <lorvex/nodes/ViewpointWrapper.h>

#include <Inventor/SbBox3f.h>
#include <Inventor/SbTime.h>
#include <Inventor/SbViewportRegion.h>
#include <Inventor/SoPath.h>
#include <Inventor/VRMLnodes/SoVRMLViewpoint.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetMatrixAction.h>
#include <Inventor/fields/SoSFBool.h>
#include <Inventor/fields/SoSFTime.h>
#include <Inventor/sensors/SoFieldSensor.h>
#include <Inventor/sensors/SoPathSensor.h>

#include <algorithm>
#include <cassert>

SO_NODE_SOURCE(LxViewpointWrapper)

namespace {

// The rotation part of a matrix that may also scale.
SbRotation
rotationOf(const SbMatrix & matrix)
{
  // A camera orientation cannot hold scale, so the matrix is split up and everything but the
  // rotation is dropped.
  SbVec3f translation, scale;
  SbRotation rotation, scaleOrientation;
  matrix.getTransform(translation, rotation, scale, scaleOrientation);
  return rotation;
}

// The rotation of R · M: first the rotation, then the matrix.
SbRotation
rotationThrough(const SbRotation & rotation, const SbMatrix & matrix)
{
  SbMatrix combined;
  rotation.getValue(combined);
  combined.multRight(matrix);
  return rotationOf(combined);
}

} // namespace

void
LxViewpointWrapper::initClass()
{
  SO_NODE_INIT_CLASS(LxViewpointWrapper, SoPerspectiveCamera, "PerspectiveCamera");
}

LxViewpointWrapper::LxViewpointWrapper()
  : scene(nullptr), vppath(nullptr), positionsensor(new SoFieldSensor(fieldsensor_cb, this)),
    orientationsensor(new SoFieldSensor(fieldsensor_cb, this)),
    heightanglesensor(new SoFieldSensor(fieldsensor_cb, this)), pathsensor(new SoPathSensor(pathsensor_cb, this)),
    matrixaction(new SoGetMatrixAction(SbViewportRegion(100, 100)))
{
  SO_NODE_CONSTRUCTOR(LxViewpointWrapper);
  attachFieldSensors();
}

// Sends no binding events: the scene may be going away too.
LxViewpointWrapper::~LxViewpointWrapper()
{
  pathsensor->detach();
  delete pathsensor;
  if (vppath) vppath->unref();
  detachFieldSensors();
  delete positionsensor;
  delete orientationsensor;
  delete heightanglesensor;
  truncateLists();
  delete matrixaction;
  if (scene) scene->unref();
}

SbBool
LxViewpointWrapper::hasViewpoints(SoNode * root)
{
  if (!root) return FALSE;
  SoSearchAction search;
  search.setType(SoVRMLViewpoint::getClassTypeId());
  search.setInterest(SoSearchAction::ALL);
  search.apply(root);
  return search.getPaths().getLength() > 0;
}

void
LxViewpointWrapper::setSceneGraph(SoNode * root)
{
  // The old sensors and binding go while the old scene is still referenced, so its viewpoint gets
  // its unbind events before the scene can disappear.
  truncateLists();
  setViewpoint(nullptr);
  // The new root first: it may be the one held, and held only here.
  if (root) root->ref();
  if (scene) scene->unref();
  scene = root;
  if (!root) return;

  searchaction.setType(SoVRMLViewpoint::getClassTypeId());
  searchaction.setInterest(SoSearchAction::ALL);
  searchaction.apply(root);
  const SoPathList & paths = searchaction.getPaths();
  for (int i = 0; i < paths.getLength(); ++i) {
    SoNode * tail = paths[i]->getTail();
    if (!tail->isOfType(SoVRMLViewpoint::getClassTypeId())) continue;
    // A viewpoint reached along several paths is entered once per path.
    nodelist.append(tail);
    set_bind_sensorlist.append(new SoFieldSensor(set_bind_cb, this));
  }
  attachSetBindSensors();
  // The sensors have to be attached by now: this change is what sets off set_bind_cb, which binds
  // the first viewpoint.
  if (nodelist.getLength() > 0) static_cast<SoVRMLViewpoint *>(nodelist[0])->set_bind = TRUE;
  searchaction.reset();
}

void
LxViewpointWrapper::set_bind_cb(void * data, SoSensor * sensor)
{
  LxViewpointWrapper * self = static_cast<LxViewpointWrapper *>(data);
  const int index = self->set_bind_sensorlist.find(static_cast<SoFieldSensor *>(sensor));
  if (index < 0) return;
  SoVRMLViewpoint * viewpoint = static_cast<SoVRMLViewpoint *>(self->nodelist[index]);
  viewpoint->ref();
  // With a stack of A, B, C, a TRUE on C gives C, A, B and binds C; a FALSE on C then gives A, B,
  // C again and binds A. A TRUE on the viewpoint already bound and a FALSE further down the stack
  // change nothing.
  if (viewpoint->set_bind.getValue()) {
    if (!self->vppath || self->vppath->getTail() != viewpoint) {
      self->moveInStack(index, 0);
      self->bindTopOfStack();
    }
  } else if (index == 0) {
    self->moveInStack(0, self->nodelist.getLength() - 1);
    self->bindTopOfStack();
  }
  viewpoint->unrefNoDelete();
}

// Each set_bind sensor moves along with its viewpoint.
void
LxViewpointWrapper::moveInStack(const int from, const int to)
{
  if (from == to) return;
  SoNode * node = nodelist[from];
  SoFieldSensor * sensor = set_bind_sensorlist[from];
  // Removal drops the list's reference, so one is held across the move. The index "to" applies
  // after the removal, which makes length - 1 the end of the list.
  node->ref();
  nodelist.remove(from);
  nodelist.insert(node, to);
  node->unrefNoDelete();
  set_bind_sensorlist.remove(from);
  set_bind_sensorlist.insert(sensor, to);
}

void
LxViewpointWrapper::bindTopOfStack()
{
  if (nodelist.getLength() == 0 || !scene) return;
  searchaction.setNode(nodelist[0]);
  searchaction.setInterest(SoSearchAction::FIRST);
  searchaction.apply(scene);
  // The path belongs to the action until setViewpoint references it, so the reset has to come
  // after. If the viewpoint is no longer found in the scene, the earlier binding stays.
  if (SoPath * path = searchaction.getPath()) setViewpoint(path);
  searchaction.reset();
}

void
LxViewpointWrapper::setViewpoint(SoPath * path)
{
  if (vppath) {
    sendBindEvents(vppath->getTail(), FALSE);
    // The sensor lets go of the path before the path may go.
    pathsensor->detach();
    vppath->unref();
  }
  vppath = path;
  if (!path) return;
  path->ref();
  pathsensor->attach(path);
  // The camera is moved before isBound goes TRUE, and the focal distance comes last because it is
  // measured from the new camera position.
  updateCamera();
  sendBindEvents(path->getTail(), TRUE);
  setFocalDistanceToScene();
}

void
LxViewpointWrapper::setFocalDistanceToScene()
{
  SoGetBoundingBoxAction boxaction(SbViewportRegion(640, 480));
  boxaction.apply(vppath->getHead());
  const SbBox3f box = boxaction.getBoundingBox();
  // A scene of viewpoints only has no centre to focus on.
  if (box.isEmpty()) return;
  const float distance = (position.getValue() - box.getCenter()).length();
  // A camera at the centre of the box would give a distance of 0, so at least 0.1 is kept.
  focalDistance = std::max(distance, 0.1f);
}

void
LxViewpointWrapper::sendBindEvents(SoNode * node, const SbBool onoff)
{
  SoSFBool * isBound = dynamic_cast<SoSFBool *>(node->getField("isBound"));
  SoSFTime * bindTime = dynamic_cast<SoSFTime *>(node->getField("bindTime"));
  // A node lacking either field is passed over; dynamic_cast turns a null pointer into null.
  if (!isBound || !bindTime) return;
  isBound->setValue(onoff);
  bindTime->setValue(SbTime::getTimeOfDay());
}

SoVRMLViewpoint *
LxViewpointWrapper::boundViewpoint() const
{
  if (!vppath) return nullptr;
  SoNode * tail = vppath->getTail();
  if (!tail || !tail->isOfType(SoVRMLViewpoint::getClassTypeId())) return nullptr;
  return static_cast<SoVRMLViewpoint *>(tail);
}

void
LxViewpointWrapper::updateCamera()
{
  SoVRMLViewpoint * viewpoint = boundViewpoint();
  if (!viewpoint) return;
  detachFieldSensors();
  // Under a translation of (10, 0, 0), a viewpoint at (0, 0, 5) puts the camera at (10, 0, 5).
  // updateViewpoint goes back through the inverse, so a camera moved to (10, 0, 3) stores (0, 0,
  // 3).
  matrixaction->apply(vppath);
  const SbMatrix & toRoot = matrixaction->getMatrix();
  SbVec3f place;
  toRoot.multVecMatrix(viewpoint->position.getValue(), place);
  position = place;
  orientation = rotationThrough(viewpoint->orientation.getValue(), toRoot);
  heightAngle = viewpoint->fieldOfView.getValue();
  attachFieldSensors();
}

void
LxViewpointWrapper::updateViewpoint()
{
  SoVRMLViewpoint * viewpoint = boundViewpoint();
  if (!viewpoint) return;
  pathsensor->detach();
  matrixaction->apply(vppath);
  const SbMatrix & fromRoot = matrixaction->getInverse();
  SbVec3f place;
  fromRoot.multVecMatrix(position.getValue(), place);
  viewpoint->position = place;
  viewpoint->orientation = rotationThrough(orientation.getValue(), fromRoot);
  viewpoint->fieldOfView = heightAngle.getValue();
  pathsensor->attach(vppath);
}

void
LxViewpointWrapper::attachFieldSensors()
{
  positionsensor->attach(&position);
  orientationsensor->attach(&orientation);
  heightanglesensor->attach(&heightAngle);
}

void
LxViewpointWrapper::detachFieldSensors()
{
  positionsensor->detach();
  orientationsensor->detach();
  heightanglesensor->detach();
}

void
LxViewpointWrapper::attachSetBindSensors()
{
  assert(this->nodelist.getLength() == this->set_bind_sensorlist.getLength());
  for (int i = 0; i < nodelist.getLength(); ++i)
    set_bind_sensorlist[i]->attach(&static_cast<SoVRMLViewpoint *>(nodelist[i])->set_bind);
}

void
LxViewpointWrapper::detachSetBindSensors()
{
  for (int i = 0; i < set_bind_sensorlist.getLength(); ++i) set_bind_sensorlist[i]->detach();
}

void
LxViewpointWrapper::truncateLists()
{
  // The sensors leave their fields before the node list lets go of the nodes that own them, and
  // both lists are emptied together to keep the index pairing.
  detachSetBindSensors();
  nodelist.truncate(0);
  for (int i = 0; i < set_bind_sensorlist.getLength(); ++i) delete set_bind_sensorlist[i];
  set_bind_sensorlist.truncate(0);
}

void
LxViewpointWrapper::fieldsensor_cb(void * data, SoSensor *)
{
  static_cast<LxViewpointWrapper *>(data)->updateViewpoint();
}

void
LxViewpointWrapper::pathsensor_cb(void * data, SoSensor *)
{
  static_cast<LxViewpointWrapper *>(data)->updateCamera();
}
