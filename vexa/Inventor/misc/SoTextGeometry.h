#ifndef VEXA_SOTEXTGEOMETRY_H
#define VEXA_SOTEXTGEOMETRY_H

#include <Inventor/SbBox3f.h>
#include <Inventor/SbVec3f.h>
#include <Inventor/SbVec4f.h>

#include <functional>

class SoGLRenderAction;
class SoPrimitiveVertex;
class SoTextDetail;
class SoTextLayout;

// The triangles of text in space, made from an outline layout: the front
// of each glyph at z = 0 facing +z, its back at z = -depth facing -z and
// its sides joining the two along the outline, facing out. Text shapes
// draw, pick and count the same triangles from here.
class VEXA_DLL_API SoTextGeometry {
public:
  // The text node's part bits.
  enum Part { FRONT = 0x1, SIDES = 0x2, BACK = 0x4 };

  struct Triangle {
    SbVec3f points[3];  // counter-clockwise seen from outside
    SbVec3f normal;
    SbVec4f texCoords[3];  // one texture unit per font size, from the origin
    int part;  // FRONT, SIDES or BACK
    int partIndex;  // 0 front, 1 sides, 2 back: the material of a part
    int string;
    int character;
  };
  typedef std::function<void(const Triangle &)> Visit;

  // The outline complexity boxes are measured at: outline boxes hardly
  // depend on how finely curves are flattened, and screen-space
  // complexity itself asks for the box.
  static constexpr float BOX_COMPLEXITY = 0.5f;

  // Visits the triangles of the parts, glyph by glyph, front first.
  static void generate(const SoTextLayout & layout, int parts, float depth, const Visit & visit);
  // Draws the triangles of the parts with the current materials: one for
  // all, or one per part when perPart is TRUE.
  static void render(SoGLRenderAction * action, const SoTextLayout & layout, int parts, float depth,
                     SbBool perPart);
  // The primitive vertices and the detail of a triangle.
  static void toPrimitive(const Triangle & triangle, SbBool perPart, SoPrimitiveVertex vertices[3],
                          SoTextDetail & detail);

  // The box of the parts: the glyphs' outline boxes, from z = -depth
  // (when sides or back are wanted) to 0; empty when nothing is inked.
  static SbBox3f getBoundingBox(const SoTextLayout & layout, int parts, float depth);
};

#endif
