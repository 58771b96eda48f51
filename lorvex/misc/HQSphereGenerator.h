#ifndef LORVEX_HQSPHEREGENERATOR_H
#define LORVEX_HQSPHEREGENERATOR_H

#include <Inventor/SbList.h>
#include <Inventor/SbVec3f.h>
#include <lorvex/LorvexBasic.h>

class SbBSPTree;

// Builds the triangle mesh of the unit sphere by subdividing the regular
// octahedron: each level splits every triangle into four and pushes the new
// corners onto the sphere. The points come welded in a BSP tree (they are
// also the outward unit normals) with three indices per triangle,
// counter-clockwise seen from outside.
class LORVEX_DLL_API HQSphereGenerator {
public:
  // The deepest level built; deeper levels build it (its mesh has
  // 33,554,432 triangles).
  static constexpr int MAX_LEVEL = 12;

  HQSphereGenerator();
  ~HQSphereGenerator();
  HQSphereGenerator(const HQSphereGenerator &) = delete;
  HQSphereGenerator & operator=(const HQSphereGenerator &) = delete;

  // Replaces the contents of points and indices by the mesh of level
  // (below 2: the octahedron).
  void generate(int level, SbBSPTree & points, SbList<int> & indices);

  // The level generate builds for a requested one, and the sizes of its mesh.
  static int builtLevel(int level);
  static int numTriangles(int level);
  static int numPoints(int level);

  // The zero vector stays as it is.
  static SbVec3f normalize(const SbVec3f & v);
  static SbVec3f midpoint(const SbVec3f & a, const SbVec3f & b);

  // A set of triangles, three corners each.
  class object {
  public:
    explicit object(int count, const object * source = nullptr);
    ~object();
    object(const object &) = delete;
    object & operator=(const object &) = delete;

    int count;
    SbVec3f (*triangles)[3];
  };

private:
  static void convert(const object * set, SbBSPTree & points, SbList<int> & indices);
  void init();

  object * octahedron;
};

#endif
