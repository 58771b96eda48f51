#ifndef LORVEX_LXCOORDINATESYSTEM_H
#define LORVEX_LXCOORDINATESYSTEM_H

#include <Inventor/fields/SoSFVec3f.h>
#include <Inventor/nodes/SoTransformation.h>
#include <lorvex/LorvexBasic.h>

// Maps the local x, y and z axes of the nodes after it onto three vectors,
// with the origin unchanged: x, y and z of a point become the weights of
// "xAxis", "yAxis" and "zAxis". The vectors need be neither unit length nor
// orthogonal, so the node can rotate, scale, mirror and shear.
class LORVEX_DLL_API LxCoordinateSystem : public SoTransformation {
  typedef SoTransformation inherited;
  SO_NODE_HEADER(LxCoordinateSystem);

public:
  SoSFVec3f xAxis;
  SoSFVec3f yAxis;
  SoSFVec3f zAxis;

  static void initClass();
  LxCoordinateSystem();

  // The other traversals that keep a model matrix come here too.
  void doAction(SoAction * action) override;
  void getMatrix(SoGetMatrixAction * action) override;

protected:
  ~LxCoordinateSystem() override;

private:
  void calcMatrix(SbMatrix & matrix) const;
};

#endif
