/*
 * The constructor stores the octahedron once, and generate refines it level by level through
 * temporary triangle sets of unwelded corners. Only the last set goes through convert, which welds
 * equal corners in the BSP tree and writes the indices. The octahedron is shared by all calls of
 * generate and must come out of each unchanged.
 */
#include <lorvex/misc/HQSphereGenerator.h>

#include <Inventor/SbBSPTree.h>

#include <cmath>
#include <cstring>

HQSphereGenerator::object::object(int count, const object * source)
    : count(count), triangles(new SbVec3f[count][3])
{
  if (source) std::memcpy(triangles, source->triangles, sizeof(SbVec3f[3]) * size_t(count));
}

HQSphereGenerator::object::~object()
{
  delete[] triangles;
}

HQSphereGenerator::HQSphereGenerator() : octahedron(nullptr)
{
  init();
}

HQSphereGenerator::~HQSphereGenerator()
{
  delete octahedron;
}

int
HQSphereGenerator::builtLevel(int level)
{
  return level < 1 ? 1 : (level > MAX_LEVEL ? MAX_LEVEL : level);
}

int
HQSphereGenerator::numTriangles(int level)
{
  // Each level has four times the triangles of the one before, starting from 8: level 3 gives 8 <<
  // 4 = 128. At MAX_LEVEL the shift is 22 and the result still fits an int.
  return 8 << (2 * (builtLevel(level) - 1));
}

int
HQSphereGenerator::numPoints(int level)
{
  // A closed triangle mesh of this kind has half as many points as triangles, plus two: level 2
  // has 32 triangles and 16 + 2 = 18 points.
  return (1 << (2 * builtLevel(level))) + 2;
}

SbVec3f
HQSphereGenerator::normalize(const SbVec3f & v)
{
  const float lengthSquared = v[0] * v[0] + v[1] * v[1] + v[2] * v[2];
  if (lengthSquared == 0.0f) return v;
  const float f = float(1.0 / std::sqrt(double(lengthSquared)));
  return SbVec3f(v[0] * f, v[1] * f, v[2] * f);
}

SbVec3f
HQSphereGenerator::midpoint(const SbVec3f & a, const SbVec3f & b)
{
  return (a + b) * 0.5f;
}

// Shared midpoints are computed from the same two corners in both of their
// triangles, so they come out bit-identical and the tree welds them.
void
HQSphereGenerator::generate(int level, SbBSPTree & points, SbList<int> & indices)
{
  points.clear(4);
  indices.truncate(0, 1);
  const object * current = octahedron;
  for (int step = 1; step < builtLevel(level); ++step) {
    object * finer = new object(current->count * 4);
    for (int j = 0; j < current->count; ++j) {
      const SbVec3f & a = current->triangles[j][0];
      const SbVec3f & b = current->triangles[j][1];
      const SbVec3f & c = current->triangles[j][2];
      const SbVec3f p = normalize(midpoint(a, c));
      const SbVec3f q = normalize(midpoint(a, b));
      const SbVec3f r = normalize(midpoint(b, c));
      // The corner triangles at a, b and c surround the middle one, p q r. All four keep the
      // winding of a, b, c, on which the reversal in convert relies.
      const SbVec3f split[4][3] = {{a, q, p}, {q, b, r}, {p, q, r}, {p, r, c}};
      std::memcpy(finer->triangles[4 * j], split, sizeof(split));
    }
    // The set just refined is freed at each step, except the octahedron, which belongs to the
    // generator.
    if (current != octahedron) delete current;
    current = finer;
  }
  convert(current, points, indices);
  if (current != octahedron) delete current;
}

// The stored triangles run clockwise seen from outside: the corners go in
// reversed.
void
HQSphereGenerator::convert(const object * set, SbBSPTree & points, SbList<int> & indices)
{
  for (int j = 0; j < set->count; ++j)
    for (int corner = 2; corner >= 0; --corner) indices.append(points.addPoint(set->triangles[j][corner], nullptr));
}

void
HQSphereGenerator::init()
{
  const SbVec3f px(1, 0, 0), nx(-1, 0, 0), py(0, 1, 0), ny(0, -1, 0), pz(0, 0, 1), nz(0, 0, -1);
  const SbVec3f faces[8][3] = {{px, pz, py}, {py, pz, nx}, {nx, pz, ny}, {ny, pz, px},
                               {px, py, nz}, {py, nx, nz}, {nx, ny, nz}, {ny, px, nz}};
  octahedron = new object(8);
  std::memcpy(octahedron->triangles, faces, sizeof(faces));
}
