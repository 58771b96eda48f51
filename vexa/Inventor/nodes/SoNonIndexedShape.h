#ifndef VEXA_SONONINDEXEDSHAPE_H
#define VEXA_SONONINDEXEDSHAPE_H

#include <Inventor/fields/SoMFInt32.h>
#include <Inventor/fields/SoSFInt32.h>
#include <Inventor/misc/SoVertexRuns.h>
#include <Inventor/nodes/SoVertexShape.h>

#include <vector>

class SoVertexBinding;

// The base of vertex shapes that use the coordinates in order, from
// startIndex on. Per-vertex materials, normals and texture coordinates
// follow the coordinate index.
class VEXA_DLL_API SoNonIndexedShape : public SoVertexShape {
  typedef SoVertexShape inherited;
  SO_NODE_ABSTRACT_HEADER(SoNonIndexedShape);

public:
  SoSFInt32 startIndex;

  static void initClass();

protected:
  SoNonIndexedShape();
  ~SoNonIndexedShape() override;

  // The box of numVertices coordinates from startIndex on (all the rest
  // when negative), clamped to the coordinates there are; the centre is
  // the mean of the points.
  void computeCoordBBox(SoAction * action, int numVertices, SbBox3f & box, SbVec3f & center);

  // startIndex clamped into the coordinates, with a warning from source
  // (none when source is NULL, as for the other helpers).
  int32_t getFirstVertex(SoState * state, const char * source) const;
  // The vertex counts of the runs a numVertices list asks for from first
  // on: -1 takes all the rest, a count beyond the coordinates is cut to
  // what is left and ends the list (one warning from source), other
  // negative counts are skipped (one warning).
  static void getRunLengths(const SoMFInt32 & numVertices, int32_t first, int32_t numCoords,
                            std::vector<int32_t> & lengths, const char * source);
  // Lays out runs of the given lengths from first on. Faces and polylines
  // count one face and part per run; points make one run in which every
  // point is a part and a face.
  static void layOutRuns(SoVertexRuns::Kind kind, const std::vector<int32_t> & lengths, int32_t first,
                         SoVertexBinding & materials, SoVertexBinding & normals, SoVertexRuns & runs);
  // Faces as coordinate indices, each ended by -1, with the part each
  // face belongs to: how strips and meshes lay out, so that every face
  // carries its own normals and materials.
  struct FaceList {
    std::vector<int32_t> indices;
    std::vector<int32_t> parts;
  };
  // One face run per face; generated normals are one per index that is
  // not -1, in order, as SoNormalCache::generatePerVertex makes them.
  static void layOutFaces(const FaceList & faces, SbBool generatedNormals, SoVertexBinding & materials,
                          SoVertexBinding & normals, SoVertexRuns & runs);
  // Normals for the faces, smooth within the state's crease angle.
  static void generateFaceNormals(SoState * state, const FaceList & faces, SoNormalCache * cache);
  // Sets the coordinates, normals (generated when needed and asked for)
  // and texture coordinates of the layout and answers the bindings in
  // force; normals is OVERALL when there are none. TRUE when the normals
  // were generated.
  SbBool setUpRuns(SoState * state, SbBool generateNormals, SoVertexRuns & runs, SoVertexBinding & materials,
                 SoVertexBinding & normals);
};

#endif
