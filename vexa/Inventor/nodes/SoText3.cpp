/*
 * Turns strings into solid glyph geometry. Each request lays out the font's outlines afresh, with
 * a complexity that sets how finely they are approximated, and hands the layout to SoTextGeometry
 * together with the chosen parts and the font size. Rendering goes straight to GL, while other
 * actions receive the same text as single triangles or as a bounding box.
 */
#include <Inventor/nodes/SoText3.h>

#include <Inventor/SoPrimitiveVertex.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/details/SoTextDetail.h>
#include <Inventor/elements/SoFontNameElement.h>
#include <Inventor/elements/SoFontSizeElement.h>
#include <Inventor/misc/SoShapeTessellation.h>
#include <Inventor/misc/SoTextGeometry.h>
#include <Inventor/misc/SoTextLayout.h>

#include <vector>

SO_NODE_SOURCE(SoText3)

void
SoText3::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoText3, SoShape, "Shape");
}

SoText3::SoText3()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoText3);
  SO_NODE_ADD_FIELD(string, (""));
  SO_NODE_ADD_FIELD(spacing, (1.0f));
  SO_NODE_ADD_FIELD(justification, (LEFT));
  // Only the front is built by default. The parts are bits that combine: FRONT and BACK give 0x1 |
  // 0x4 = 0x5, and ALL is 0x7.
  SO_NODE_ADD_FIELD(parts, (FRONT));

  SO_NODE_DEFINE_ENUM_VALUE(Justification, LEFT);
  SO_NODE_DEFINE_ENUM_VALUE(Justification, RIGHT);
  SO_NODE_DEFINE_ENUM_VALUE(Justification, CENTER);
  SO_NODE_SET_SF_ENUM_TYPE(justification, Justification);

  // The names must be defined before the field is given its enum type, which looks them up for
  // reading and writing.
  SO_NODE_DEFINE_ENUM_VALUE(Part, FRONT);
  SO_NODE_DEFINE_ENUM_VALUE(Part, SIDES);
  SO_NODE_DEFINE_ENUM_VALUE(Part, BACK);
  SO_NODE_DEFINE_ENUM_VALUE(Part, ALL);
  SO_NODE_SET_SF_ENUM_TYPE(parts, Part);
}

SoText3::~SoText3() = default;

void
SoText3::layout(SoState * state, const float complexity, SoTextLayout & text) const
{
  text.layoutOutlines(string, SoFontNameElement::get(state), SoFontSizeElement::get(state), spacing.getValue(),
                      justification.getValue(), complexity, std::vector<float>());
}

void
SoText3::GLRender(SoGLRenderAction * action)
{
  if (!shouldGLRender(action)) return;
  SoState * state = action->getState();
  SoTextLayout text;
  layout(state, getComplexityValue(action), text);
  // The font size goes in a second time as the depth of the text. generatePrimitives and
  // computeBBox pass the same value, and all three must agree for picks and boxes to match the
  // drawing.
  SoTextGeometry::render(action, text, parts.getValue(), SoFontSizeElement::get(state),
                         SoShapeTessellation::isMaterialPerPart(state));
}

void
SoText3::generatePrimitives(SoAction * action)
{
  SoState * state = action->getState();
  SoTextLayout text;
  layout(state, getComplexityValue(action), text);
  const SbBool perPart = SoShapeTessellation::isMaterialPerPart(state);
  // The lambda holds action and perPart by reference, so it may only be called while this method
  // is running.
  SoTextGeometry::generate(text, parts.getValue(), SoFontSizeElement::get(state),
                           [&](const SoTextGeometry::Triangle & triangle) {
                             SoPrimitiveVertex vertices[3];
                             SoTextDetail detail;
                             SoTextGeometry::toPrimitive(triangle, perPart, vertices, detail);
                             // Each triangle is a shape of its own, because the detail given to
                             // beginShape names one character and part. The detail and vertices
                             // are locals of the lambda and must live until endShape.
                             beginShape(action, TRIANGLES, &detail);
                             for (const SoPrimitiveVertex & vertex : vertices) shapeVertex(&vertex);
                             endShape();
                           });
}

void
SoText3::computeBBox(SoAction * action, SbBox3f & box, SbVec3f & center)
{
  SoState * state = action->getState();
  SoTextLayout text;
  // A fixed complexity keeps the box independent of the complexity in the state, so changing the
  // drawing's fineness does not change the measured size.
  layout(state, SoTextGeometry::BOX_COMPLEXITY, text);
  box = SoTextGeometry::getBoundingBox(text, parts.getValue(), SoFontSizeElement::get(state));
  if (!box.isEmpty()) center = box.getCenter();
}

void
SoText3::getPrimitiveCount(SoGetPrimitiveCountAction * action)
{
  if (!shouldPrimitiveCount(action)) return;
  // The triangles are counted as they pass through beginShape and endShape; otherwise three
  // strings count as three texts, whatever their length.
  if (action->is3DTextCountedAsTriangles())
    generatePrimitives(action);
  else
    action->addNumText(string.getNum());
}
