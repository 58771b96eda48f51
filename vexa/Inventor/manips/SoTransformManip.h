#ifndef VEXA_SOTRANSFORMMANIP_H
#define VEXA_SOTRANSFORMMANIP_H

#include <Inventor/nodes/SoTransform.h>
#include <Inventor/sensors/SoFieldSensor.h>

class SoChildList;
class SoDragger;
class SoFullPath;
class SoPath;

// A transform that the user drags: its dragger, a hidden child, shows
// where the transform puts later nodes, and dragging it changes the
// transform. Fields and dragger follow each other at once, each direction
// quiet while the other writes. Written as a plain transform, without the
// dragger.
class VEXA_DLL_API SoTransformManip : public SoTransform {
  typedef SoTransform inherited;
  SO_NODE_HEADER(SoTransformManip);

public:
  static void initClass();
  // Starts with a drag-point dragger.
  SoTransformManip();

  SoDragger * getDragger() const;
  // Takes the dragger over (NULL: none) and sets its motion matrix from
  // the fields.
  void setDragger(SoDragger * newDragger);
  SoChildList * getChildren() const override;

  // Putting a manip in a transform's place and back.
  SbBool replaceNode(SoPath * path);
  SbBool replaceManip(SoPath * path, SoTransform * newOne) const;

  void GLRender(SoGLRenderAction * action) override;
  void callback(SoCallbackAction * action) override;
  void getBoundingBox(SoGetBoundingBoxAction * action) override;
  void handleEvent(SoHandleEventAction * action) override;
  void pick(SoPickAction * action) override;
  void getPrimitiveCount(SoGetPrimitiveCountAction * action) override;
  void getMatrix(SoGetMatrixAction * action) override;
  void search(SoSearchAction * action) override;

protected:
  ~SoTransformManip() override;

  static void valueChangedCB(void * data, SoDragger * dragger);
  static void fieldSensorCB(void * data, SoSensor * sensor);

private:
  void traverseDragger(SoAction * action);
  void fieldsFromDragger();
  void draggerFromFields();

  SoChildList * children;
  SoFieldSensor * sensors[5];
  SbBool writingFields;
  SbBool writingDragger;
};

#endif
