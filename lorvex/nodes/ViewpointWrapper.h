#ifndef LORVEX_VIEWPOINTWRAPPER_H
#define LORVEX_VIEWPOINTWRAPPER_H

#include <Inventor/SoNodeList.h>
#include <Inventor/actions/SoSearchAction.h>
#include <Inventor/SbList.h>
#include <Inventor/nodes/SoPerspectiveCamera.h>
#include <lorvex/LorvexBasic.h>

class SoFieldSensor;
class SoGetMatrixAction;
class SoPath;
class SoPathSensor;
class SoSensor;
class SoVRMLViewpoint;

// A perspective camera that follows the bound VRML viewpoint of a scene and
// writes its own moves back into it. All viewpoints of the scene form a
// binding stack whose top is bound; their "set_bind" inputs reorder it and
// their "isBound" and "bindTime" outputs report it. Position, orientation
// and field of view are mirrored through the transformations on the path
// from the scene root to the bound viewpoint.
class LORVEX_DLL_API LxViewpointWrapper : public SoPerspectiveCamera {
  typedef SoPerspectiveCamera inherited;
  SO_NODE_HEADER(LxViewpointWrapper);

public:
  static void initClass();
  LxViewpointWrapper();

  // The root is referenced while set; NULL unbinds and forgets the scene.
  void setSceneGraph(SoNode * root);
  static SbBool hasViewpoints(SoNode * root);

protected:
  ~LxViewpointWrapper() override;

private:
  void setViewpoint(SoPath * path);
  void bindTopOfStack();
  void updateCamera();
  void updateViewpoint();
  void sendBindEvents(SoNode * node, const SbBool onoff);
  void attachFieldSensors();
  void detachFieldSensors();
  void attachSetBindSensors();
  void detachSetBindSensors();
  void truncateLists();
  void moveInStack(const int from, const int to);
  void setFocalDistanceToScene();
  // The bound viewpoint, or NULL when the path's tail is no longer one.
  SoVRMLViewpoint * boundViewpoint() const;

  static void fieldsensor_cb(void * data, SoSensor * sensor);
  static void pathsensor_cb(void * data, SoSensor * sensor);
  static void set_bind_cb(void * data, SoSensor * sensor);

  SoNodeList nodelist;
  SbList<SoFieldSensor *> set_bind_sensorlist;
  SoNode * scene;
  SoPath * vppath;
  SoSearchAction searchaction;
  SoFieldSensor * positionsensor;
  SoFieldSensor * orientationsensor;
  SoFieldSensor * heightanglesensor;
  SoPathSensor * pathsensor;
  SoGetMatrixAction * matrixaction;
};

#endif
