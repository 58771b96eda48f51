/*
 * Checks the type system's view of the GL state classes: which element types share a state stack,
 * which elements each action enables, and which parent each node type has. Each test is a table of
 * expected facts and a loop that compares them with the runtime registration. No scene is built
 * and nothing is traversed. A failure here points to class registration or to an action's list of
 * enabled elements.
 */
#include <Inventor/SoType.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoPickAction.h>
#include <Inventor/elements/SoClipPlaneElement.h>
#include <Inventor/elements/SoCullElement.h>
#include <Inventor/elements/SoEnvironmentElement.h>
#include <Inventor/elements/SoFontNameElement.h>
#include <Inventor/elements/SoFontSizeElement.h>
#include <Inventor/elements/SoGLClipPlaneElement.h>
#include <Inventor/elements/SoGLEnvironmentElement.h>
#include <Inventor/elements/SoGLLightIdElement.h>
#include <Inventor/elements/SoGLModelMatrixElement.h>
#include <Inventor/elements/SoGLProjectionMatrixElement.h>
#include <Inventor/elements/SoGLViewingMatrixElement.h>
#include <Inventor/elements/SoGLViewportRegionElement.h>
#include <Inventor/elements/SoLightAttenuationElement.h>
#include <Inventor/elements/SoLightElement.h>

#include "support/TypeAssertions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A GL element must use its base's stack index, so that code asking the state for the base element
// during a render gets the GL variant's instance. With a stack of its own, the GL variant would be
// set without readers of the base element seeing it.
TEST(GLStateRegistration, GLVariantsShareTheStackOfTheirBases)
{
  struct Case {
    SoType type;
    int stackIndex;
    // Names are stored without the "So" prefix, which is how the type system keeps built-in types.
    const char * name;
    const char * parent;
  };
  const Case cases[] = {
      {SoGLModelMatrixElement::getClassTypeId(), SoGLModelMatrixElement::getClassStackIndex(),
       "GLModelMatrixElement", "ModelMatrixElement"},
      {SoGLViewingMatrixElement::getClassTypeId(), SoGLViewingMatrixElement::getClassStackIndex(),
       "GLViewingMatrixElement", "ViewingMatrixElement"},
      {SoGLProjectionMatrixElement::getClassTypeId(), SoGLProjectionMatrixElement::getClassStackIndex(),
       "GLProjectionMatrixElement", "ProjectionMatrixElement"},
      {SoGLViewportRegionElement::getClassTypeId(), SoGLViewportRegionElement::getClassStackIndex(),
       "GLViewportRegionElement", "ViewportRegionElement"},
      {SoGLClipPlaneElement::getClassTypeId(), SoGLClipPlaneElement::getClassStackIndex(), "GLClipPlaneElement",
       "ClipPlaneElement"},
      {SoGLEnvironmentElement::getClassTypeId(), SoGLEnvironmentElement::getClassStackIndex(),
       "GLEnvironmentElement", "EnvironmentElement"},
  };
  for (const Case & c : cases) {
    EXPECT_EQ(c.type.getName(), SbName(c.name));
    EXPECT_EQ(c.type.getParent().getName(), SbName(c.parent)) << c.name;
    // Looking up the name with its "So" prefix must lead to the same type, so both spellings work.
    EXPECT_EQ(SoType::fromName((std::string("So") + c.name).c_str()), c.type);
    // The stack is registered under the base type: the index of SoGLModelMatrixElement must map
    // back to the model matrix element's type, not to the GL type.
    EXPECT_EQ(SoElement::getIdFromStackIndex(c.stackIndex), c.type.getParent()) << c.name;
  }
}

// Which of the new elements each action enables, and which it must not.
TEST(GLStateRegistration, ActionsEnableTheirElements)
{
  struct Case {
    const char * action;
    SoEnabledElementsList * list;
    // Types that must be in the action's list themselves; a derived type does not count.
    std::vector<SoType> enabled;
    // Types that must not be in the list, such as GL variants in an action that does not draw.
    std::vector<SoType> absent;
  };
  // The render action lists the GL variants, while the callback and pick actions list the plain
  // clip plane element. The font elements are expected in all four, since text needs a font for
  // drawing, for its bounds and for picking. Lights are expected for rendering and callbacks but
  // not for bounding boxes or picking.
  const Case cases[] = {
      {"GLRenderAction", SoGLRenderAction::getClassEnabledElements(),
       {SoGLModelMatrixElement::getClassTypeId(), SoGLViewingMatrixElement::getClassTypeId(),
        SoGLProjectionMatrixElement::getClassTypeId(), SoGLViewportRegionElement::getClassTypeId(),
        SoCullElement::getClassTypeId(), SoGLClipPlaneElement::getClassTypeId(),
        SoGLLightIdElement::getClassTypeId(), SoLightElement::getClassTypeId(),
        SoGLEnvironmentElement::getClassTypeId(), SoLightAttenuationElement::getClassTypeId(),
        SoFontNameElement::getClassTypeId(), SoFontSizeElement::getClassTypeId()},
       {}},
      {"CallbackAction", SoCallbackAction::getClassEnabledElements(),
       {SoClipPlaneElement::getClassTypeId(), SoLightElement::getClassTypeId(),
        SoEnvironmentElement::getClassTypeId(), SoLightAttenuationElement::getClassTypeId(),
        SoFontNameElement::getClassTypeId(), SoFontSizeElement::getClassTypeId()},
       {SoCullElement::getClassTypeId(), SoGLLightIdElement::getClassTypeId(),
        SoGLModelMatrixElement::getClassTypeId(), SoGLClipPlaneElement::getClassTypeId()}},
      {"GetBoundingBoxAction", SoGetBoundingBoxAction::getClassEnabledElements(),
       {SoFontNameElement::getClassTypeId(), SoFontSizeElement::getClassTypeId()},
       {SoClipPlaneElement::getClassTypeId(), SoLightElement::getClassTypeId()}},
      {"PickAction", SoPickAction::getClassEnabledElements(),
       {SoFontNameElement::getClassTypeId(), SoFontSizeElement::getClassTypeId(),
        SoClipPlaneElement::getClassTypeId()},
       {SoGLClipPlaneElement::getClassTypeId(), SoLightElement::getClassTypeId()}},
  };
  for (const Case & c : cases) {
    const SoTypeList & elements = c.list->getElements();
    // Compares types for equality instead of asking about derivation. SoGLClipPlaneElement derives
    // from SoClipPlaneElement, so a derivation test could not tell whether the pick action enables
    // the plain element, as it should, or the GL one.
    auto exact = [&elements](SoType type) {
      for (int i = 0; i < elements.getLength(); ++i)
        if (elements[i] == type) return true;
      return false;
    };
    for (SoType type : c.enabled) EXPECT_TRUE(exact(type)) << c.action << ": " << type.getName().getString();
    for (SoType type : c.absent) EXPECT_FALSE(exact(type)) << c.action << ": " << type.getName().getString();
  }
}

TEST(GLStateRegistration, NodesRegisterUnderTheirParents)
{
  // Light is the abstract base of the three light types, and its row alone carries false.
  // FontStyle is expected under Font and Annotation under Separator, so type queries and searches
  // for the parent that include derived types find them too. The order of the rows does not
  // matter, as each is checked on its own.
  const RegisteredType rows[] = {
      {"Light", "Node", false},         {"DirectionalLight", "Light", true}, {"PointLight", "Light", true},
      {"SpotLight", "Light", true},     {"Environment", "Node", true},       {"ClipPlane", "Node", true},
      {"Font", "Node", true},           {"FontStyle", "Font", true},         {"Annotation", "Separator", true},
      {"TransformSeparator", "Group", true}, {"LOD", "Group", true},         {"LevelOfDetail", "Group", true},
  };
  for (const RegisteredType & row : rows) expectRegistered(row);
}

} // namespace
