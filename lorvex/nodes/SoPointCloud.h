#ifndef LORVEX_SOPOINTCLOUD_H
#define LORVEX_SOPOINTCLOUD_H

#include <Inventor/fields/SoSFEnum.h>
#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/fields/SoSFInt32.h>
#include <Inventor/nodes/SoNonIndexedShape.h>
#include <lorvex/LorvexBasic.h>

class SoPointCloudP;

// A point set for large clouds: points whose depth in front of the eye is
// at most "detailDistance" are drawn as small solids of size "itemSize" (a
// screen-facing diamond, an axis-aligned cube or a sphere), the others as
// GL points. Cubes and spheres are lit, diamonds are not; GL lighting and
// face culling are left as they were found.
class LORVEX_DLL_API SoPointCloud : public SoNonIndexedShape {
  typedef SoNonIndexedShape inherited;
  SO_NODE_HEADER(SoPointCloud);

public:
  enum Shape { BILLBOARD_DIAMOND = 0, CUBE = 1, SPHERE = 2 };
  // Kept in files; every mode draws by distance.
  enum Mode { ALWAYS_POINTS = 0, DISTANCE_BASED = 1, ALWAYS_SHAPE = 2 };

  // Negative: every coordinate from "startIndex" on.
  SoSFInt32 numPoints;
  SoSFFloat detailDistance;
  // The diagonal of a diamond, the edge of a cube, the diameter of a sphere.
  SoSFFloat itemSize;
  SoSFEnum mode;
  SoSFEnum shape;

  static void initClass();
  SoPointCloud();

  void GLRender(SoGLRenderAction * action) override;
  void getPrimitiveCount(SoGetPrimitiveCountAction * action) override;
  SbBool generateDefaultNormals(SoState * state, SoNormalCache * cache) override;
  SbBool generateDefaultNormals(SoState * state, SoNormalBundle * bundle) override;

protected:
  ~SoPointCloud() override;
  void computeBBox(SoAction * action, SbBox3f & box, SbVec3f & center) override;
  void generatePrimitives(SoAction * action) override;

private:
  SbBool findMaterialBinding(SoState * state) const;
  // The first coordinate and the number of points, kept inside the
  // numCoords coordinates there are.
  void pointRange(int32_t numCoords, int32_t & first, int32_t & count) const;

  SoPointCloudP * pimpl;
};

#endif
