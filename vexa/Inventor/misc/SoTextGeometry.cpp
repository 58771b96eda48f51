/*
 * Turns laid-out text into triangles without storing them: generate() walks the lines and their
 * glyphs and hands each triangle to a visitor. Fronts and backs come from a glyph's face indices,
 * sides from its outline edges, and GlyphPlacement puts both in place. render() is such a visitor
 * that draws, toPrimitive() converts a single triangle, and getBoundingBox() needs just the
 * layout's ink box.
 */
#include <Inventor/misc/SoTextGeometry.h>

#include <Inventor/SbBox2f.h>
#include <Inventor/SbVec2f.h>
#include <Inventor/SoPrimitiveVertex.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/details/SoTextDetail.h>
#include <Inventor/misc/SoGlyph.h>
#include <Inventor/misc/SoMaterialBundle.h>
#include <Inventor/misc/SoTextLayout.h>

#include <GL/gl.h>

#include <cmath>

namespace {

// Where a glyph's outline points land.
class GlyphPlacement {
public:
  // The line's stretch applies to x alone. unit undoes the layout's scale for texture coordinates:
  // at scale 10, a point at x = 25 gets s = 2.5. The glyph's coordinates are borrowed, not copied.
  GlyphPlacement(const SoTextLayout & layout, int line, const SoTextLayout::Glyph & g)
      : pen(g.pen), scaleX(layout.getScale() * layout.getStretch(line)), scaleY(layout.getScale()),
        unit(layout.getScale() > 0.0f ? 1.0f / layout.getScale() : 1.0f), coords(g.glyph->getCoords()),
        numCoords(g.glyph->getNumCoords())
  {
  }

  bool valid(const int index) const { return index >= 0 && index < numCoords; }
  SbVec3f point(const int index, const float z) const
  {
    const SbVec2f & c = coords[index];
    return SbVec3f(pen[0] + c[0] * scaleX, pen[1] + c[1] * scaleY, z);
  }
  // Taken from the placed point rather than the glyph's own, so the texture runs on from one glyph
  // to the next.
  SbVec4f texCoord(const SbVec3f & p) const { return SbVec4f(p[0] * unit, p[1] * unit, 0.0f, 1.0f); }

private:
  SbVec2f pen;
  float scaleX;
  float scaleY;
  float unit;
  const SbVec2f * coords;
  int numCoords;
};

void
emitFaces(const GlyphPlacement & place, const int * indices, const bool back, const float depth,
          SoTextGeometry::Triangle & t, const SoTextGeometry::Visit & visit)
{
  if (!indices) return;
  t.part = back ? SoTextGeometry::BACK : SoTextGeometry::FRONT;
  // Numbers the materials: 0 front, 1 sides, 2 back.
  t.partIndex = back ? 2 : 0;
  t.normal.setValue(0.0f, 0.0f, back ? -1.0f : 1.0f);
  const float z = back ? -depth : 0.0f;
  // A negative index ends the list, and the && chain reads nothing beyond it.
  for (const int * i = indices; i[0] >= 0 && i[1] >= 0 && i[2] >= 0; i += 3) {
    // A triangle naming a point the glyph lacks is dropped and the walk goes on.
    if (!place.valid(i[0]) || !place.valid(i[1]) || !place.valid(i[2])) continue;
    // The back is seen from behind: its corners turn the other way.
    const int corners[3] = {i[0], back ? i[2] : i[1], back ? i[1] : i[2]};
    for (int k = 0; k < 3; ++k) {
      t.points[k] = place.point(corners[k], z);
      t.texCoords[k] = place.texCoord(t.points[k]);
    }
    visit(t);
  }
}

void
emitSides(const GlyphPlacement & place, const int * edges, const float depth, SoTextGeometry::Triangle & t,
          const SoTextGeometry::Visit & visit)
{
  if (!edges) return;
  t.part = SoTextGeometry::SIDES;
  t.partIndex = 1;
  for (const int * e = edges; e[0] >= 0 && e[1] >= 0; e += 2) {
    if (!place.valid(e[0]) || !place.valid(e[1])) continue;
    const SbVec3f fromFront = place.point(e[0], 0.0f);
    const SbVec3f toFront = place.point(e[1], 0.0f);
    const SbVec3f along = toFront - fromFront;
    // An edge without length has no direction to take a normal from.
    if (along.sqrLength() == 0.0f) continue;
    // The glyph's inside lies left of the edge, so outside is to its right.
    t.normal.setValue(along[1], -along[0], 0.0f);
    t.normal.normalize();
    const SbVec3f fromBack(fromFront[0], fromFront[1], -depth);
    const SbVec3f toBack(toFront[0], toFront[1], -depth);
    const float s0 = 0.0f;
    // Edge length is measured in depths, so the texture keeps its proportions: an edge of 3 at
    // depth 2 ends at s = 1.5. At depth 0 the plain length is used.
    const float s1 = along.length() / (depth > 0.0f ? depth : 1.0f);
    // Counterclockwise seen from outside, in agreement with the normal.
    const SbVec3f quad[4] = {fromBack, toBack, toFront, fromFront};
    const SbVec4f tex[4] = {SbVec4f(s0, 0, 0, 1), SbVec4f(s1, 0, 0, 1), SbVec4f(s1, 1, 0, 1), SbVec4f(s0, 1, 0, 1)};
    const int halves[2][3] = {{0, 1, 2}, {0, 2, 3}};
    for (const auto & half : halves) {
      for (int k = 0; k < 3; ++k) {
        t.points[k] = quad[half[k]];
        t.texCoords[k] = tex[half[k]];
      }
      visit(t);
    }
  }
}

} // namespace

void
SoTextGeometry::generate(const SoTextLayout & layout, const int parts, const float depth, const Visit & visit)
{
  // One triangle is refilled for every visit, so a visitor that wants to keep it has to copy it.
  Triangle t;
  for (int l = 0; l < layout.getNumLines(); ++l) {
    t.string = l;
    for (const SoTextLayout::Glyph & g : layout.getLine(l).glyphs) {
      t.character = g.character;
      const GlyphPlacement place(layout, l, g);
      if (parts & FRONT) emitFaces(place, g.glyph->getFaceIndices(), false, depth, t, visit);
      if (parts & SIDES) emitSides(place, g.glyph->getEdgeIndices(), depth, t, visit);
      if (parts & BACK) emitFaces(place, g.glyph->getFaceIndices(), true, depth, t, visit);
    }
  }
}

SbBox3f
SoTextGeometry::getBoundingBox(const SoTextLayout & layout, const int parts, const float depth)
{
  SbBox3f box;
  const SbBox2f ink = layout.getInkBox();
  if (ink.isEmpty() || !(parts & (FRONT | SIDES | BACK))) return box;
  // A front face alone lies at z = 0 and gives a flat box; sides or a back extend it to -depth.
  const float back = (parts & (SIDES | BACK)) ? -depth : 0.0f;
  box.setBounds(SbVec3f(ink.getMin()[0], ink.getMin()[1], back), SbVec3f(ink.getMax()[0], ink.getMax()[1], 0.0f));
  return box;
}

void
SoTextGeometry::render(SoGLRenderAction * action, const SoTextLayout & layout, const int parts, const float depth,
                       const SbBool perPart)
{
  SoMaterialBundle materials(action);
  materials.sendFirst();
  // Sent before glBegin(), and matched by sent = 0, so leading front triangles need no further
  // send.
  materials.send(0, FALSE);
  int sent = 0;
  glBegin(GL_TRIANGLES);
  generate(layout, parts, depth, [&](const Triangle & t) {
    // Sends on a change of part only. Two glyphs with all three parts run 0, 1, 2, 0, 1, 2, which
    // takes five sends here.
    if (perPart && t.partIndex != sent) {
      materials.send(t.partIndex, TRUE);
      sent = t.partIndex;
    }
    glNormal3fv(t.normal.getValue());
    for (int k = 0; k < 3; ++k) {
      // Passes on s and t; the other two components hold 0 and 1, which GL assumes by itself.
      glTexCoord2fv(t.texCoords[k].getValue());
      glVertex3fv(t.points[k].getValue());
    }
  });
  glEnd();
}

void
SoTextGeometry::toPrimitive(const Triangle & triangle, const SbBool perPart, SoPrimitiveVertex vertices[3],
                            SoTextDetail & detail)
{
  // The detail is filled in but not attached to the vertices here.
  detail.setStringIndex(triangle.string);
  detail.setCharacterIndex(triangle.character);
  detail.setPart(triangle.part);
  for (int k = 0; k < 3; ++k) {
    vertices[k].setPoint(triangle.points[k]);
    vertices[k].setNormal(triangle.normal);
    vertices[k].setTextureCoords(triangle.texCoords[k]);
    // The same numbering as in render(), so primitives name the material their part is drawn with.
    vertices[k].setMaterialIndex(perPart ? triangle.partIndex : 0);
  }
}
