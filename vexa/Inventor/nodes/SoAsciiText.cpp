/*
 * Lays the strings out as glyph outlines and hands the result to SoTextGeometry, which draws it,
 * cuts it into triangles or measures it. Each entry point builds its own SoTextLayout from the
 * fields and the font in the state, so nothing is kept between calls. Drawing, primitives and the
 * box all pass FRONT and depth 0, and have to go on agreeing for picks and boxes to match the
 * picture.
 */
#include <Inventor/nodes/SoAsciiText.h>

#include <Inventor/SoPrimitiveVertex.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/details/SoTextDetail.h>
#include <Inventor/elements/SoFontNameElement.h>
#include <Inventor/elements/SoFontSizeElement.h>
#include <Inventor/misc/SoTextGeometry.h>
#include <Inventor/misc/SoTextLayout.h>

#include <vector>

SO_NODE_SOURCE(SoAsciiText)

void
SoAsciiText::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoAsciiText, SoShape, "Shape");
}

SoAsciiText::SoAsciiText()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoAsciiText);
  SO_NODE_ADD_FIELD(string, (""));
  SO_NODE_ADD_FIELD(spacing, (1.0f));
  SO_NODE_ADD_FIELD(justification, (LEFT));
  SO_NODE_ADD_FIELD(width, (0.0f));

  SO_NODE_DEFINE_ENUM_VALUE(Justification, LEFT);
  SO_NODE_DEFINE_ENUM_VALUE(Justification, RIGHT);
  SO_NODE_DEFINE_ENUM_VALUE(Justification, CENTER);
  SO_NODE_SET_SF_ENUM_TYPE(justification, Justification);
}

SoAsciiText::~SoAsciiText() = default;

void
SoAsciiText::layout(SoState * state, const float complexity, SoTextLayout & text) const
{
  // The widths are copied into a vector by pointer range, one entry per value in the field; there
  // may be fewer of them than strings.
  text.layoutOutlines(string, SoFontNameElement::get(state), SoFontSizeElement::get(state), spacing.getValue(),
                      justification.getValue(), complexity,
                      std::vector<float>(width.getValues(0), width.getValues(0) + width.getNum()));
}

void
SoAsciiText::GLRender(SoGLRenderAction * action)
{
  if (!shouldGLRender(action)) return;
  SoState * state = action->getState();
  SoTextLayout text;
  layout(state, getComplexityValue(action), text);
  SoTextGeometry::render(action, text, SoTextGeometry::FRONT, 0.0f, FALSE);
}

void
SoAsciiText::generatePrimitives(SoAction * action)
{
  SoState * state = action->getState();
  SoTextLayout text;
  layout(state, getComplexityValue(action), text);
  SoTextGeometry::generate(text, SoTextGeometry::FRONT, 0.0f,
                           [&](const SoTextGeometry::Triangle & triangle) {
                             SoPrimitiveVertex vertices[3];
                             SoTextDetail detail;
                             SoTextGeometry::toPrimitive(triangle, FALSE, vertices, detail);
                             // Each triangle is a shape of its own because the detail is handed
                             // over with beginShape.
                             beginShape(action, TRIANGLES, &detail);
                             for (const SoPrimitiveVertex & vertex : vertices) shapeVertex(&vertex);
                             endShape();
                           });
}

void
SoAsciiText::computeBBox(SoAction * action, SbBox3f & box, SbVec3f & center)
{
  SoState * state = action->getState();
  SoTextLayout text;
  // A fixed complexity is used here, so the box does not follow the complexity setting in the
  // state.
  layout(state, SoTextGeometry::BOX_COMPLEXITY, text);
  box = SoTextGeometry::getBoundingBox(text, SoTextGeometry::FRONT, 0.0f);
  // Without any outlines the box is empty and has no middle, so center keeps the caller's value.
  if (!box.isEmpty()) center = box.getCenter();
}

void
SoAsciiText::getPrimitiveCount(SoGetPrimitiveCountAction * action)
{
  if (!shouldPrimitiveCount(action)) return;
  // Counting as text needs only the number of strings and skips the layout.
  if (action->is3DTextCountedAsTriangles())
    generatePrimitives(action);
  else
    action->addNumText(string.getNum());
}
