#ifndef VEXA_SOSHAPETESSELLATION_H
#define VEXA_SOSHAPETESSELLATION_H

#include <Inventor/SbBasic.h>
#include <Inventor/SbBox3f.h>
#include <Inventor/SbVec2f.h>
#include <Inventor/SbVec3f.h>

#include <vector>

class SoPrimitiveVertex;
class SoState;

// The geometry the solid shapes share: how many divisions a complexity
// asks for, the directions around the y axis, and the faces of a box.
//
// Around y, division i of n lies at angle 2*pi*i/n counterclockwise seen
// from +y, starting at -z, so that texture s = i/n wraps from the back
// through the left, the front and the right.
class VEXA_DLL_API SoShapeTessellation {
public:
  // Divisions around y for a complexity (clamped to 0..1): 3 to 32.
  static int roundDivisions(float complexity);
  // Slices (4 to 32) and stacks (2 to 16) of a sphere.
  static int sphereSlices(float complexity);
  static int sphereStacks(float complexity);

  // n + 1 unit directions (x, z) around y; the last repeats the first.
  static void ringDirections(int n, std::vector<SbVec2f> & directions);

  // The boundary of a disc of the given radius at height y, facing up
  // (top) or down, counterclockwise seen from the side it faces, with the
  // normal and the texture coordinates of a cap: the texture square laid
  // over the disc, its bottom edge to the front on a top cap and to the
  // back on a bottom cap.
  static void discVertices(const std::vector<SbVec2f> & ring, float radius, float y, SbBool top,
                           std::vector<SoPrimitiveVertex> & vertices);

  // Face f (0 front +z, 1 back -z, 2 left -x, 3 right +x, 4 top +y,
  // 5 bottom -y) of the box centred at the origin with the given half
  // sizes: its corners counterclockwise seen from outside, matching the
  // texture corners (0,0) (1,0) (1,1) (0,1), and its outward normal.
  static void boxFace(int f, const SbVec3f & halfSize, SbVec3f corners[4], SbVec3f & normal);
  // The same face of a box anywhere.
  static void boxFace(int f, const SbBox3f & box, SbVec3f corners[4], SbVec3f & normal);
  static const SbVec2f & boxFaceTextureCorner(int corner);
  enum { NUM_BOX_FACES = 6 };

  // TRUE when the material binding gives each part (face, side, cap) a
  // material of its own: PER_PART and PER_FACE, indexed or not.
  static SbBool isMaterialPerPart(SoState * state);
};

#endif
