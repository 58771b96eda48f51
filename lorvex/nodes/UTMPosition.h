#ifndef LORVEX_UTMPOSITION_H
#define LORVEX_UTMPOSITION_H

#include <Inventor/fields/SoSFString.h>
#include <Inventor/fields/SoSFVec3d.h>
#include <Inventor/nodes/SoTransformation.h>
#include <lorvex/LorvexBasic.h>

// Places the nodes after it at a double-precision UTM position: it replaces
// the model matrix by the offset of "utmposition" from UTMElement's
// reference (the eye of the UTMCamera above), taken in double precision,
// then applies the element's global transform and the elevation. Positions
// do not nest: each places its subgraph at its own absolute position. The
// node keeps nothing derived from its fields, so a value written with its
// notification off takes effect at the next traversal.
class LORVEX_DLL_API UTMPosition : public SoTransformation {
  typedef SoTransformation inherited;
  SO_NODE_HEADER(UTMPosition);

public:
  SoSFVec3d utmposition;
  // Inputs only: a change sets the matching component of "utmposition",
  // but "utmposition" never rewrites them.
  SoSFString easting;
  SoSFString northing;
  SoSFString elevation;

  // Enables UTMElement in the actions that UTMCamera, UTMPosition and
  // UTMCoordinate take part in.
  static void initClass();
  UTMPosition();

  void doAction(SoAction * action) override;
  void GLRender(SoGLRenderAction * action) override;
  void getBoundingBox(SoGetBoundingBoxAction * action) override;
  void getMatrix(SoGetMatrixAction * action) override;
  // Events carry no reference: nothing is placed for them.
  void handleEvent(SoHandleEventAction * action) override;

protected:
  ~UTMPosition() override;
  void notify(SoNotList * list) override;
};

#endif
