/*
 * Checks the library's classes against a table of their registration order, looking each one up by
 * name through SoType. Rows marked as built must have the right kind, parent, factory and enabled
 * elements, and type keys that rise from row to row; the other rows must be unknown names. The
 * fixture calls lorvex_init() before each test, so registration has to tolerate repeated calls in
 * one process. The last test confirms that repeats leave the global type and element counters
 * alone.
 */
#include <lorvex/Lorvex.h>

#include <Inventor/SoType.h>
#include <Inventor/actions/SoAudioRenderAction.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetMatrixAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoPickAction.h>
#include <Inventor/elements/SoElement.h>
#include <Inventor/engines/SoEngine.h>
#include <Inventor/nodes/SoNode.h>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Selects the base class and the factory expectation in expectKind(). ABSTRACT_NODE differs from
// NODE just in that no instance can be made by name.
enum Kind { NODE, ABSTRACT_NODE, KIT, DRAGGER, ENGINE, ELEMENT, ACTION };

// One class of the library's registration order.
struct Row {
  // Must match the registered name exactly, because it is both the lookup key and the text
  // compared with the type's own name.
  const char * typeName;
  Kind kind;
  // The direct parent, not just some ancestor.
  const char * parent;
  // TRUE once the class is in the library; until then nothing may register
  // its name.
  bool built;
  // The element its registration enables, and in which actions.
  const char * element = nullptr;
  // Actions left out are checked too: for LxDepthBuffer the element must be in GLRenderAction's
  // list and absent from the other six.
  std::vector<const char *> enabledIn = {};
};

// Holds each key of actionLists(), so an element with this list has to be enabled in all the
// actions checked.
const std::vector<const char *> UTM_ACTIONS = {"GetBoundingBoxAction", "GLRenderAction", "GetMatrixAction",
                                               "PickAction",           "CallbackAction", "GetPrimitiveCountAction",
                                               "AudioRenderAction"};

// The order of lorvex_init(), which registration keys must follow.
const Row ORDER[] = {
    {"AutoFile", NODE, "File", true},
    {"GLDepthBufferElement", ELEMENT, "Element", true},
    {"Vexaboard", NODE, "Shape", true},
    {"LxDepthBuffer", NODE, "Node", true, "GLDepthBufferElement", {"GLRenderAction"}},
    {"ViewportRegion", NODE, "Node", true},
    {"LxSwitchboard", NODE, "Group", false},
    {"LxSwitchboardOperator", NODE, "LxSwitchboard", false},
    {"Rot2Heading", ENGINE, "Engine", true},
    {"LxInverseRotation", ENGINE, "Engine", true},
    {"LegendKit", KIT, "BaseKit", false},
    {"SoFEMKit", KIT, "BaseKit", false},
    {"LxTooltipKit", KIT, "BaseKit", false},
    {"SoLODExtrusion", NODE, "Shape", true},
    {"SoPointCloud", NODE, "NonIndexedShape", true},
    {"SoTCBCurve", NODE, "Shape", true},
    {"SoText2Set", NODE, "Shape", true},
    {"SkyDome", NODE, "Shape", true},
    {"VexaEnvironment", NODE, "Node", true},
    {"PickCallback", NODE, "Group", false},
    {"PickSwitch", NODE, "Switch", false},
    {"ShapeScale", KIT, "BaseKit", true},
    {"SoTweakAction", ACTION, "Action", true},
    {"SoGenerateSceneGraphAction", ACTION, "Action", true},
    {"LxTooltip", NODE, "Node", false},
    {"CubicSplineEngine", ENGINE, "Engine", true},
    {"UTMElement", ELEMENT, "Element", true},
    {"UTMPosition", NODE, "Transformation", true, "UTMElement", UTM_ACTIONS},
    {"UTMCamera", NODE, "PerspectiveCamera", true},
    {"UTMCoordinate", NODE, "Node", true},
    {"LxCameraControlKit", KIT, "BaseKit", true},
    {"LxEventHandler", ABSTRACT_NODE, "Node", true},
    {"LxExaminerEventHandler", NODE, "LxEventHandler", true},
    {"LxSphereEventHandler", NODE, "LxExaminerEventHandler", true},
    {"LxHelicopterEventHandler", NODE, "LxEventHandler", true},
    {"LxPanEventHandler", NODE, "LxEventHandler", true},
    {"LxWellLogKit", KIT, "BaseKit", false},
    {"LxHQSphere", NODE, "Shape", true},
    {"LxGeoMarkerKit", KIT, "BaseKit", false},
    {"LxBillboardClipPlane", NODE, "Node", true},
    {"LxNormalsKit", KIT, "BaseKit", true},
    {"LxAxisDisplayKit", KIT, "BaseKit", false},
    {"LxAxisKit", KIT, "BaseKit", false},
    {"LxHeadlight", NODE, "Light", true},
    {"LxRangeTranslate1Dragger", DRAGGER, "Dragger", false},
    {"LxMarkerSet", NODE, "MarkerSet", true},
    {"LxVertexArrayShape", NODE, "Shape", true},
    {"LxToVertexArrayShapeAction", ACTION, "Action", true},
    {"LxCoordinateSystem", NODE, "Transformation", true},
    {"LxViewpointWrapper", NODE, "PerspectiveCamera", true},
    {"LxPopupMenuKit", KIT, "BaseKit", false},
    {"LxLazyFile", NODE, "File", true},
    {"LxPieChart", KIT, "BaseKit", false},
    {"LxDynamicObjectKit", KIT, "BaseKit", false},
    {"LxTrackPointKit", KIT, "BaseKit", false},
    {"LxTrack", NODE, "Shape", true},
    {"LxTextureFontElement", ELEMENT, "ReplacedElement", true},
    {"LxTextureFont", NODE, "Node", true, "LxTextureFontElement",
     {"GLRenderAction", "PickAction", "GetBoundingBoxAction"}},
    {"LxTextureText2", NODE, "Shape", true},
    {"LxShadowText2", NODE, "Text2", true},
    {"LxTextureText2CollectorElement", ELEMENT, "Element", true},
    {"LxTextureText2Collector", NODE, "Separator", true, "LxTextureText2CollectorElement", {"GLRenderAction"}},
    {"LxAnnotationWall", KIT, "BaseKit", false},
    {"LxAnnotationAxis", KIT, "BaseKit", false},
    {"DynamicBaseKit", KIT, "BaseKit", true},
    {"InterleavedArraysShape", NODE, "VertexShape", true},
};

// The keys are the names used in Row::enabledIn. expectEnabledElements() walks this map and not
// the row's list, so an action named in a row but missing here would go unchecked without a
// failure.
const std::map<std::string, SoEnabledElementsList *>
actionLists()
{
  return {{"GLRenderAction", SoGLRenderAction::getClassEnabledElements()},
          {"GetBoundingBoxAction", SoGetBoundingBoxAction::getClassEnabledElements()},
          {"GetMatrixAction", SoGetMatrixAction::getClassEnabledElements()},
          {"PickAction", SoPickAction::getClassEnabledElements()},
          {"CallbackAction", SoCallbackAction::getClassEnabledElements()},
          {"GetPrimitiveCountAction", SoGetPrimitiveCountAction::getClassEnabledElements()},
          {"AudioRenderAction", SoAudioRenderAction::getClassEnabledElements()}};
}

// Looks for the exact type; a parent or derived element in the list does not count as a match.
bool
enables(SoEnabledElementsList * list, SoType element)
{
  const SoTypeList & elements = list->getElements();
  for (int i = 0; i < elements.getLength(); ++i)
    if (elements[i] == element) return true;
  return false;
}

// Derives the expected base and factory from the row's kind, then tests ancestry at two depths.
// LxSphereEventHandler, for example, must derive from Node at any distance and have
// LxExaminerEventHandler as its immediate parent.
void
expectKind(const Row & row, SoType type)
{
  const char * base = nullptr;
  bool concrete = true;
  switch (row.kind) {
  case NODE: base = "Node"; break;
  case ABSTRACT_NODE: base = "Node"; concrete = false; break;
  case KIT: base = "BaseKit"; break;
  case DRAGGER: base = "Dragger"; break;
  case ENGINE: base = "Engine"; break;
  case ELEMENT: base = "Element"; break;
  // Actions are expected to have no factory, so expectFactoryMakes() returns early for them as it
  // does for the abstract node.
  case ACTION: base = "Action"; concrete = false; break;
  }
  EXPECT_TRUE(type.isDerivedFrom(SoType::fromName(base))) << "not a " << base;
  EXPECT_EQ(bool(type.canCreateInstance()), concrete);
  EXPECT_EQ(type.getParent(), SoType::fromName(row.parent)) << "parent " << type.getParent().getName().getString();
}

// A new instance made by name has the type it was made for.
void
expectFactoryMakes(const Row & row, SoType type)
{
  if (!type.canCreateInstance()) return;
  // createInstance() returns an untyped pointer, so the cast has to fit the real class. Elements
  // are not SoBase objects and have no reference count, which is why they are deleted directly.
  if (row.kind == ELEMENT) {
    SoElement * element = static_cast<SoElement *>(type.createInstance());
    EXPECT_EQ(element->getTypeId(), type);
    // Stack indices count from zero, so a negative one would mean the element has no slot in the
    // state.
    EXPECT_GE(element->getStackIndex(), 0);
    delete element;
    return;
  }
  SoBase * instance = static_cast<SoBase *>(type.createInstance());
  // A new instance starts with a count of zero. Taking a reference first lets the unref() below
  // bring it back to zero and destroy the object.
  instance->ref();
  EXPECT_EQ(instance->getTypeId(), type);
  instance->unref();
}

void
expectEnabledElements(const Row & row, const std::map<std::string, SoEnabledElementsList *> & lists)
{
  if (!row.element) return;
  const SoType element = SoType::fromName(row.element);
  // A failed ASSERT leaves this helper only; the calling test goes on with the next row.
  ASSERT_FALSE(element.isBad()) << row.element;
  for (const auto & [action, list] : lists) {
    bool wanted = false;
    // The map key is a std::string, so this compares text and not pointers.
    for (const char * name : row.enabledIn) wanted = wanted || action == name;
    EXPECT_EQ(enables(list, element), wanted) << row.element << " in " << action;
  }
}

class RegistrationOrder : public ::testing::Test {
protected:
  void SetUp() override { lorvex_init(); }
};

TEST_F(RegistrationOrder, ClassesBuiltSoFarAreRegisteredInTheFixedOrder)
{
  // Pins the table's length, so a row lost or added by accident stops the test before the order is
  // judged.
  ASSERT_EQ(sizeof(ORDER) / sizeof(ORDER[0]), 65u);
  const auto lists = actionLists();
  // Lower bound for the first built row, which has no class in front of it.
  SoType previous = SoType::badType();
  for (const Row & row : ORDER) {
    SCOPED_TRACE(row.typeName);
    const SoType type = SoType::fromName(row.typeName);
    // Skipped rows leave previous as it was, so the order is checked between built neighbours:
    // Rot2Heading is compared with ViewportRegion, across the two switchboard rows. Keys must rise
    // but need not be consecutive.
    if (!row.built) {
      EXPECT_TRUE(type.isBad()) << "registered, but not marked as built here";
      continue;
    }
    // Ends the whole test at the first missing class, since the checks below need a valid type.
    ASSERT_FALSE(type.isBad());
    EXPECT_STREQ(type.getName().getString(), row.typeName);
    expectKind(row, type);
    expectFactoryMakes(row, type);
    expectEnabledElements(row, lists);
    EXPECT_GT(type, previous) << "registered before the class in front of it";
    previous = type;
  }
}

TEST_F(RegistrationOrder, NamesOutsideTheOrderAreNotRegistered)
{
  // The run-time nodekit registers as "Dynamic" and its base kit's name;
  // the camera-path editor's classes wait for the application.
  for (const char * name : {"DynamicNodeKit", "SoDynamicNodeKit", "DynamicNodeKit<SoBaseKit>",
                            "SoCameraPathEditKit", "SoAngle1Dragger", "SoAngle1Manip"})
    EXPECT_TRUE(SoType::fromName(name).isBad()) << name;
}

TEST_F(RegistrationOrder, RepeatedInitialisationAndCleanupChangeNothing)
{
  // The process-wide numbers that registration can advance, along with the type found for each
  // row. A class registered twice could still resolve by name, but the counters would give it
  // away.
  struct Snapshot {
    int types;
    int methodIndex;
    int stackIndices;
    int enableCounter;
    std::vector<SoType> registered;

    bool operator==(const Snapshot & other) const
    {
      return types == other.types && methodIndex == other.methodIndex && stackIndices == other.stackIndices &&
             enableCounter == other.enableCounter && registered == other.registered;
    }
  };
  const auto snapshot = [] {
    Snapshot s{SoType::getNumTypes(), SoNode::getNextActionMethodIndex(), SoElement::getNumStackIndices(),
               SoEnabledElementsList::getCounter(), {}};
    // Unbuilt rows contribute the bad type, so a name that appears during a repeated call also
    // makes the snapshots differ.
    for (const Row & row : ORDER) s.registered.push_back(SoType::fromName(row.typeName));
    return s;
  };
  // SetUp() has already run the initialisation, so the baseline is the registered state and not an
  // empty one.
  const Snapshot before = snapshot();
  lorvex_init();
  EXPECT_TRUE(snapshot() == before) << "lorvex_init";
  Lorvex::init();
  EXPECT_TRUE(snapshot() == before) << "Lorvex::init";
  Lorvex::cleanup();
  // Clean-up must keep the classes registered, not undo the initialisation.
  EXPECT_TRUE(snapshot() == before) << "Lorvex::cleanup";
}

} // namespace
