/*
 * Checks the run-time types of the material and draw-style elements, then which of them six
 * actions enable. Both tests walk a table of expectations and read class-level data, so no scene
 * is built and no action is applied. The types have to be registered before either test runs,
 * since the type ids and stack indices compared here are handed out at registration. The first
 * test pins down that a GL variant shares the stack slot of its parent, and the second relies on
 * slots when it looks for elements that an action leaves out.
 */
#include <Inventor/SoTypeList.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoEnabledElementsList.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoRayPickAction.h>
#include <Inventor/actions/SoSearchAction.h>
#include <Inventor/elements/SoCreaseAngleElement.h>
#include <Inventor/elements/SoDrawStyleElement.h>
#include <Inventor/elements/SoGLDrawStyleElement.h>
#include <Inventor/elements/SoGLLazyElement.h>
#include <Inventor/elements/SoGLLinePatternElement.h>
#include <Inventor/elements/SoGLLineWidthElement.h>
#include <Inventor/elements/SoGLPointSizeElement.h>
#include <Inventor/elements/SoGLPolygonOffsetElement.h>
#include <Inventor/elements/SoLazyElement.h>
#include <Inventor/elements/SoLightModelElement.h>
#include <Inventor/elements/SoLinePatternElement.h>
#include <Inventor/elements/SoLineWidthElement.h>
#include <Inventor/elements/SoPointSizeElement.h>
#include <Inventor/elements/SoPolygonOffsetElement.h>
#include <Inventor/elements/SoShapeHintsElement.h>
#include <Inventor/elements/SoShapeStyleElement.h>
#include <Inventor/elements/SoTransparencyTypeElement.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Type names are stored without the So prefix, so SoLazyElement is looked up as LazyElement. The
// parent matters because it decides how an element stores its value: a FloatElement child holds
// one float, an Int32Element child one integer.
TEST(MaterialElements, RegisterUnderTheirNamesAndParents)
{
  struct Case {
    SoType type;
    const char * name;
    const char * parent;
  };
  const Case cases[] = {
      {SoLazyElement::getClassTypeId(), "LazyElement", "Element"},
      {SoGLLazyElement::getClassTypeId(), "GLLazyElement", "LazyElement"},
      {SoShapeStyleElement::getClassTypeId(), "ShapeStyleElement", "Element"},
      {SoShapeHintsElement::getClassTypeId(), "ShapeHintsElement", "Element"},
      {SoLightModelElement::getClassTypeId(), "LightModelElement", "Int32Element"},
      {SoTransparencyTypeElement::getClassTypeId(), "TransparencyTypeElement", "Int32Element"},
      {SoCreaseAngleElement::getClassTypeId(), "CreaseAngleElement", "FloatElement"},
      {SoPolygonOffsetElement::getClassTypeId(), "PolygonOffsetElement", "ReplacedElement"},
      {SoGLPolygonOffsetElement::getClassTypeId(), "GLPolygonOffsetElement", "PolygonOffsetElement"},
      {SoLineWidthElement::getClassTypeId(), "LineWidthElement", "FloatElement"},
      {SoGLLineWidthElement::getClassTypeId(), "GLLineWidthElement", "LineWidthElement"},
      {SoPointSizeElement::getClassTypeId(), "PointSizeElement", "FloatElement"},
      {SoGLPointSizeElement::getClassTypeId(), "GLPointSizeElement", "PointSizeElement"},
      {SoLinePatternElement::getClassTypeId(), "LinePatternElement", "Int32Element"},
      {SoGLLinePatternElement::getClassTypeId(), "GLLinePatternElement", "LinePatternElement"},
      {SoGLDrawStyleElement::getClassTypeId(), "GLDrawStyleElement", "DrawStyleElement"},
  };
  for (const Case & c : cases) {
    EXPECT_EQ(c.type.getName(), SbName(c.name));
    // The row's own name is added to the message because several rows expect the same parent, and
    // the bare mismatch would not tell them apart.
    EXPECT_EQ(c.type.getParent().getName(), SbName(c.parent)) << c.name;
  }
  // A GL variant replaces its element in the same stack.
  EXPECT_EQ(SoGLLazyElement::getClassStackIndex(), SoLazyElement::getClassStackIndex());
  // Were the slots different, code asking the state for SoDrawStyleElement would not find the
  // value held by the GL variant.
  EXPECT_EQ(SoGLDrawStyleElement::getClassStackIndex(), SoDrawStyleElement::getClassStackIndex());
  EXPECT_EQ(SoGLPolygonOffsetElement::getClassStackIndex(), SoPolygonOffsetElement::getClassStackIndex());
}

// GLRender has to list the GL variants and Callback the plain elements. As a variant and its
// parent share one slot, finding SoGLLazyElement in the list also means that SoLazyElement is not
// there as a separate entry.
TEST(MaterialElements, EachActionEnablesItsVariant)
{
  struct Case {
    const char * action;
    // Points at the list belonging to the action class; the table does not own it.
    SoEnabledElementsList * list;
    std::vector<SoType> enabled;
    std::vector<int> absent; // stack indices the action leaves out
  };
  // Absent elements are named by slot instead of type, so that a GL variant sitting in the slot
  // would be noticed as well as the plain element.
  const int lazy = SoLazyElement::getClassStackIndex();
  const int style = SoShapeStyleElement::getClassStackIndex();
  const int hints = SoShapeHintsElement::getClassStackIndex();
  const int crease = SoCreaseAngleElement::getClassStackIndex();
  const int width = SoLineWidthElement::getClassStackIndex();
  const Case cases[] = {
      {"GLRender", SoGLRenderAction::getClassEnabledElements(),
       {SoGLLazyElement::getClassTypeId(), SoGLDrawStyleElement::getClassTypeId(),
        SoGLPolygonOffsetElement::getClassTypeId(), SoGLLineWidthElement::getClassTypeId(),
        SoGLPointSizeElement::getClassTypeId(), SoGLLinePatternElement::getClassTypeId(),
        SoShapeStyleElement::getClassTypeId(), SoShapeHintsElement::getClassTypeId(),
        SoLightModelElement::getClassTypeId(), SoTransparencyTypeElement::getClassTypeId(),
        SoCreaseAngleElement::getClassTypeId()},
       {}},
      {"Callback", SoCallbackAction::getClassEnabledElements(),
       {SoLazyElement::getClassTypeId(), SoDrawStyleElement::getClassTypeId(),
        SoPolygonOffsetElement::getClassTypeId(), SoLineWidthElement::getClassTypeId(),
        SoPointSizeElement::getClassTypeId(), SoLinePatternElement::getClassTypeId(),
        SoShapeStyleElement::getClassTypeId(), SoShapeHintsElement::getClassTypeId(),
        SoLightModelElement::getClassTypeId(), SoTransparencyTypeElement::getClassTypeId(),
        SoCreaseAngleElement::getClassTypeId()},
       {}},
      {"BoundingBox", SoGetBoundingBoxAction::getClassEnabledElements(), {SoShapeHintsElement::getClassTypeId()},
       {lazy, style, crease, width}},
      {"PrimitiveCount", SoGetPrimitiveCountAction::getClassEnabledElements(),
       {SoShapeHintsElement::getClassTypeId(), SoLazyElement::getClassTypeId()}, {style, crease, width}},
      {"RayPick", SoRayPickAction::getClassEnabledElements(),
       {SoShapeHintsElement::getClassTypeId(), SoLazyElement::getClassTypeId(),
        SoCreaseAngleElement::getClassTypeId()},
       {style, width}},
      {"Search", SoSearchAction::getClassEnabledElements(), {}, {lazy, hints, crease}},
  };
  for (const Case & c : cases) {
    const SoTypeList & elements = c.list->getElements();
    // The type is searched for along the whole list and compared for equality, so a derived type
    // does not satisfy a row asking for its parent. For example, SoGLLazyElement in the Callback
    // list would fail the SoLazyElement entry.
    for (const SoType type : c.enabled) {
      bool found = false;
      for (int i = 0; i < elements.getLength(); ++i)
        if (elements[i] == type) found = true;
      EXPECT_TRUE(found) << c.action << ": " << type.getName().getString();
    }
    // An element can be missing in two ways: the list ends before its slot, or the slot holds a
    // bad type. The length has to be tested first, because it keeps the subscript on its right
    // within the list.
    for (const int index : c.absent)
      EXPECT_TRUE(index >= elements.getLength() || elements[index].isBad())
          << c.action << ": " << SoElement::getIdFromStackIndex(index).getName().getString();
  }
}

} // namespace
