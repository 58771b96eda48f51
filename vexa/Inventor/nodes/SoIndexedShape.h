#ifndef VEXA_SOINDEXEDSHAPE_H
#define VEXA_SOINDEXEDSHAPE_H

#include <Inventor/fields/SoMFInt32.h>
#include <Inventor/misc/SoVertexRuns.h>
#include <Inventor/nodes/SoVertexShape.h>

class SoVertexBinding;

// The base of vertex shapes that name their coordinates by index, -1
// ending a face or polyline. The indexed bindings read materialIndex and
// normalIndex (per face or part: one index per face; per vertex: lists
// parallel to coordIndex, -1s included); an empty list or [-1] means
// coordIndex serves. textureCoordIndex works the same way, unless the
// texture-coordinate binding is PER_VERTEX: then vertices take the texture
// coordinates in order.
class VEXA_DLL_API SoIndexedShape : public SoVertexShape {
  typedef SoVertexShape inherited;
  SO_NODE_ABSTRACT_HEADER(SoIndexedShape);

public:
  SoMFInt32 coordIndex;
  SoMFInt32 materialIndex;
  SoMFInt32 normalIndex;
  SoMFInt32 textureCoordIndex;

  static void initClass();

protected:
  SoIndexedShape();
  ~SoIndexedShape() override;

  // The box of the coordinates coordIndex names; the centre is their mean.
  void computeBBox(SoAction * action, SbBox3f & box, SbVec3f & center) override;

  // Lays out a run of kind per face or polyline of coordIndex, with the
  // state's coordinates, normals (generated when needed and asked for),
  // materials and texture coordinates. Indices outside the coordinates
  // are left out, lists shorter than the shape needs give index 0; each
  // with one warning from source.
  void layOutIndexed(SoState * state, SoVertexRuns::Kind kind, SbBool generateNormals, SoVertexRuns & runs,
                     const char * source);

  // Points a layout kept from an earlier traversal at this state's
  // coordinates, normals and texture coordinates, which hold the same
  // values when their node ids are the ones it was laid out with.
  void reattachIndexed(SoState * state, SbBool generateNormals, SoVertexRuns & runs);

  // The list an indexed binding reads: its own, or coordIndex.
  const SoMFInt32 & indicesOr(const SoMFInt32 & list) const;

private:
  SbBool setUpNormals(SoState * state, SbBool generateNormals, SoVertexRuns & runs, SoVertexBinding & normals);
  static void warnMissing(const char * source, const char * what, int missing);
};

#endif
