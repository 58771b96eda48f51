/*
 * Checks the registration of the standard actions against one table with a row for each action.
 * The loop compares the names, the parent and the missing factory, then searches the action
 * class's list of enabled elements. The search goes by derivation, so a row can name a base
 * element although the action enables a subclass of it. The test registers nothing itself, so the
 * types must exist before its body runs.
 */
#include <Inventor/actions/SoAudioRenderAction.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetMatrixAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoHandleEventAction.h>
#include <Inventor/actions/SoPickAction.h>
#include <Inventor/actions/SoRayPickAction.h>
#include <Inventor/actions/SoReorganizeAction.h>
#include <Inventor/actions/SoSearchAction.h>
#include <Inventor/actions/SoSimplifyAction.h>
#include <Inventor/elements/SoModelMatrixElement.h>
#include <Inventor/elements/SoOverrideElement.h>
#include <Inventor/elements/SoPickStyleElement.h>
#include <Inventor/elements/SoSwitchElement.h>
#include <Inventor/elements/SoViewportRegionElement.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each standard action: its name, its parent's, and elements it must and
// must not enable.
TEST(ActionRegistration, StandardActionsWithTheirParentsAndElements)
{
  struct Case {
    SoType type;
    const char * name;
    const char * parent;
    // Belongs to the action class; the table only borrows the pointer.
    SoEnabledElementsList * elements;
    std::vector<SoType> enabled;
    // An empty list, here or above, makes no claim: the SimplifyAction row, for example, only
    // rules out the model matrix.
    std::vector<SoType> notEnabled;
  };
  const SoType model = SoModelMatrixElement::getClassTypeId();
  const SoType viewport = SoViewportRegionElement::getClassTypeId();
  const SoType sw = SoSwitchElement::getClassTypeId();
  const SoType override = SoOverrideElement::getClassTypeId();
  const SoType pickStyle = SoPickStyleElement::getClassTypeId();
  // RayPickAction and ReorganizeAction are the rows whose parent is not Action itself.
  // GetMatrixAction must not enable the model matrix element, since it keeps its matrices in the
  // action and hands them out through getMatrix.
  const Case cases[] = {
      {SoGLRenderAction::getClassTypeId(), "GLRenderAction", "Action", SoGLRenderAction::getClassEnabledElements(),
       {model, viewport, sw, override}, {}},
      {SoCallbackAction::getClassTypeId(), "CallbackAction", "Action", SoCallbackAction::getClassEnabledElements(),
       {model, viewport, sw, override}, {}},
      {SoGetBoundingBoxAction::getClassTypeId(), "GetBoundingBoxAction", "Action",
       SoGetBoundingBoxAction::getClassEnabledElements(), {model, viewport, sw, override}, {pickStyle}},
      {SoGetPrimitiveCountAction::getClassTypeId(), "GetPrimitiveCountAction", "Action",
       SoGetPrimitiveCountAction::getClassEnabledElements(), {model, sw}, {pickStyle}},
      {SoPickAction::getClassTypeId(), "PickAction", "Action", SoPickAction::getClassEnabledElements(),
       {model, viewport, pickStyle}, {}},
      {SoRayPickAction::getClassTypeId(), "RayPickAction", "PickAction", SoRayPickAction::getClassEnabledElements(),
       {model, viewport, pickStyle}, {}},
      {SoHandleEventAction::getClassTypeId(), "HandleEventAction", "Action",
       SoHandleEventAction::getClassEnabledElements(), {model, viewport, sw, override, pickStyle}, {}},
      {SoGetMatrixAction::getClassTypeId(), "GetMatrixAction", "Action", SoGetMatrixAction::getClassEnabledElements(),
       {viewport, sw}, {model, override}},
      {SoSearchAction::getClassTypeId(), "SearchAction", "Action", SoSearchAction::getClassEnabledElements(),
       {sw, override}, {model, viewport}},
      {SoAudioRenderAction::getClassTypeId(), "AudioRenderAction", "Action",
       SoAudioRenderAction::getClassEnabledElements(), {model, sw}, {viewport}},
      {SoSimplifyAction::getClassTypeId(), "SimplifyAction", "Action", SoSimplifyAction::getClassEnabledElements(),
       {}, {model}},
      {SoReorganizeAction::getClassTypeId(), "ReorganizeAction", "SimplifyAction",
       SoReorganizeAction::getClassEnabledElements(), {}, {model}},
  };
  for (const Case & c : cases) {
    // Every row fails on the same source lines, so the trace is what tells them apart.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.type.getName(), SbName(c.name));
    EXPECT_EQ(c.type.getParent().getName(), SbName(c.parent));
    // The class is registered without the prefix, but looking it up with "So" in front must give
    // the same type.
    EXPECT_EQ(SoType::fromName((std::string("So") + c.name).c_str()), c.type);
    EXPECT_FALSE(c.type.canCreateInstance());
    // An ASSERT rather than an EXPECT, because the next line dereferences the pointer. A failure
    // ends the whole test, leaving the later rows unchecked.
    ASSERT_NE(c.elements, nullptr);
    const SoTypeList & elements = c.elements->getElements();
    // A GL variant enabled in place of its base counts as the base.
    auto has = [&elements](SoType type) {
      // The list has a slot for each stack index, and the slot of an element that is not enabled
      // holds a bad type, which is passed over.
      for (int i = 0; i < elements.getLength(); ++i)
        if (!elements[i].isBad() && elements[i].isDerivedFrom(type)) return true;
      return false;
    };
    for (const SoType type : c.enabled) EXPECT_TRUE(has(type)) << type.getName().getString();
    // As the search accepts subclasses, this rules out a derived variant of the element too.
    for (const SoType type : c.notEnabled) EXPECT_FALSE(has(type)) << type.getName().getString();
  }
}

} // namespace
