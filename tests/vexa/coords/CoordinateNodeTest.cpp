/*
 * Checks what coordinate, normal and texture coordinate nodes leave in the traversal state, and
 * how these nodes read and write as text. A probe callback placed among the nodes turns the state
 * at its position into a string on each visit, and tests compare those strings in traversal order.
 * The helpers build a referenced root that the test must unref when done. Separators matter
 * throughout: what is set inside one is gone for a probe that follows it.
 */
#include <Inventor/SbViewportRegion.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoRayPickAction.h>
#include <Inventor/elements/SoCoordinateElement.h>
#include <Inventor/elements/SoNormalElement.h>
#include <Inventor/elements/SoTextureCoordinateBindingElement.h>
#include <Inventor/elements/SoTextureCoordinateElement.h>
#include <Inventor/nodes/SoCallback.h>
#include <Inventor/nodes/SoCoordinate3.h>
#include <Inventor/nodes/SoCoordinate4.h>
#include <Inventor/nodes/SoNormal.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoTextureCoordinate2.h>
#include <Inventor/nodes/SoTextureCoordinate3.h>
#include <Inventor/nodes/SoTextureCoordinateBinding.h>

#include "support/DebugErrorCapture.h"
#include "vexa/io/SceneIoSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// An SoCallback that records, at each visit, what reader makes of the state.
struct Probe {
  // Probe takes no reference itself. The group it is added to holds the node, which goes away with
  // the root, while the recorded strings stay readable in seen.
  SoCallback * node = new SoCallback;
  std::function<std::string(SoState *)> read;
  std::vector<std::string> seen;

  explicit Probe(std::function<std::string(SoState *)> reader) : read(std::move(reader))
  {
    // The callback keeps a pointer to this object, so the Probe has to stay at its address and
    // outlive each traversal that reaches its node.
    node->setCallback(&Probe::record, this);
  }
  // Static because SoCallback takes a plain function and a data pointer; the object comes back
  // through data.
  static void record(void * data, SoAction * action)
  {
    Probe * probe = static_cast<Probe *>(data);
    probe->seen.push_back(probe->read(action->getState()));
  }
};

// std::to_string prints six decimals, so 1 becomes 1.000000. Expected strings go through the same
// function, which makes exact comparison of the text work.
std::string
text(const SbVec3f & v)
{
  return std::to_string(v[0]) + " " + std::to_string(v[1]) + " " + std::to_string(v[2]);
}

std::string
text(const SbVec4f & v)
{
  return std::to_string(v[0]) + " " + std::to_string(v[1]) + " " + std::to_string(v[2]) + " " +
         std::to_string(v[3]);
}

// "n: p0 | p1 | ..." as get3 sees the coordinates, one past the end included.
std::string
coordinates3(SoState * state)
{
  // An action that does not enable the element has no instance of it, and that is told apart from
  // an element holding no points.
  const SoCoordinateElement * element = SoCoordinateElement::getInstance(state);
  if (!element) return "none";
  std::string out = std::to_string(element->getNum()) + (element->is3D() ? " 3D:" : " 4D:");
  // The <= reads one index past the end on purpose. With one point the result has two entries, the
  // second being the answer for an index out of range.
  for (int i = 0; i <= element->getNum(); ++i) out += " | " + text(element->get3(i));
  return out;
}

std::string
coordinates4(SoState * state)
{
  // Unlike coordinates3 this does not test for a missing element, so it needs an action that
  // enables coordinates, and it stops at the last point.
  const SoCoordinateElement * element = SoCoordinateElement::getInstance(state);
  std::string out;
  for (int i = 0; i < element->getNum(); ++i) out += text(element->get4(i)) + " | ";
  return out;
}

// Returns the root with one reference, which the caller releases with unref(). That also frees the
// children nobody else holds, so a node passed in should not be used after it.
SoSeparator *
rootWith(std::vector<SoNode *> children)
{
  SoSeparator * root = new SoSeparator;
  root->ref();
  for (SoNode * child : children) root->addChild(child);
  return root;
}

// Returns the node it was given, so calls can stand inside a child list. Fields that fail to parse
// mark the test as failed but do not stop it.
SoNode *
nodeFrom(SoNode * node, const char * fields)
{
  EXPECT_TRUE(node->set(fields)) << fields;
  return node;
}

} // namespace

TEST(CoordinateElement, HoldsTheOriginUntilANodeSetsPointsAndSeparatorsRestoreIt)
{
  Probe probe(&coordinates3);
  SoSeparator * inner = new SoSeparator;
  inner->addChild(nodeFrom(new SoCoordinate3, "point [1 2 3, 4 5 6]"));
  inner->addChild(probe.node);
  // The same probe node hangs in three places, so one traversal visits it before, inside and after
  // the separator, and seen fills in that order.
  SoSeparator * root = rootWith({probe.node, inner, probe.node});

  SoCallbackAction action;
  action.apply(root);
  const std::string origin = text(SbVec3f(0, 0, 0));
  ASSERT_EQ(probe.seen.size(), 3u);
  EXPECT_EQ(probe.seen[0], "1 3D: | " + origin + " | " + origin);
  // Past the end answers the origin rather than reading beyond the array.
  EXPECT_EQ(probe.seen[1], "2 3D: | " + text(SbVec3f(1, 2, 3)) + " | " + text(SbVec3f(4, 5, 6)) + " | " + origin);
  // Leaving the separator brings back the state from before it, down to the count of 1.
  EXPECT_EQ(probe.seen[2], probe.seen[0]);
  root->unref();
}

TEST(CoordinateElement, ConvertsBetweenThreeAndFourDimensions)
{
  // The point (2,4,6,2) reads as (1,2,3) in three dimensions but keeps its four numbers when read
  // as homogeneous. With w = 0 there is nothing to divide by, and x, y and z pass through
  // unchanged.
  struct Case {
    const char * name;
    SoNode * node;
    const char * fields;
    std::string asPoints;
    std::string asHomogeneous;
  };
  const std::vector<Case> cases = {
      {"3D gets w 1", new SoCoordinate3, "point [1 2 3]", "1 3D: | " + text(SbVec3f(1, 2, 3)),
       text(SbVec4f(1, 2, 3, 1)) + " | "},
      {"4D divides by w", new SoCoordinate4, "point [2 4 6 2]", "1 4D: | " + text(SbVec3f(1, 2, 3)),
       text(SbVec4f(2, 4, 6, 2)) + " | "},
      {"w 0 keeps x y z", new SoCoordinate4, "point [2 4 6 0]", "1 4D: | " + text(SbVec3f(2, 4, 6)),
       text(SbVec4f(2, 4, 6, 0)) + " | "},
      {"default 4D", new SoCoordinate4, "", "1 4D: | " + text(SbVec3f(0, 0, 0)), text(SbVec4f(0, 0, 0, 1)) + " | "},
  };
  for (const Case & c : cases) {
    Probe points(&coordinates3);
    Probe homogeneous(&coordinates4);
    // The root takes over the case's node, and the unref() below frees it, so each case can run
    // once.
    SoSeparator * root = rootWith({nodeFrom(c.node, c.fields), points.node, homogeneous.node});
    SoCallbackAction action;
    action.apply(root);
    ASSERT_EQ(points.seen.size(), 1u) << c.name;
    // Compares the beginning only, because coordinates3 adds the entry past the end, which the
    // expected text leaves out.
    EXPECT_EQ(points.seen[0].substr(0, c.asPoints.size()), c.asPoints) << c.name;
    EXPECT_EQ(homogeneous.seen[0], c.asHomogeneous) << c.name;
    root->unref();
  }
}

TEST(CoordinateNodes, SetTheirElementsInEveryActionThatEnablesThem)
{
  const SbViewportRegion viewport(32, 32);
  struct ActionCase {
    const char * name;
    // A factory instead of an action, so the cases can sit in a copied list and each run gets its
    // own action.
    std::function<std::unique_ptr<SoAction>()> make;
    bool normals;
    bool textureCoordinates;
  };
  const std::vector<ActionCase> actions = {
      {"GLRender", [&] { return std::make_unique<SoGLRenderAction>(viewport); }, true, true},
      {"Callback", [] { return std::make_unique<SoCallbackAction>(); }, true, true},
      {"RayPick", [&] { return std::make_unique<SoRayPickAction>(viewport); }, true, true},
      {"BoundingBox", [&] { return std::make_unique<SoGetBoundingBoxAction>(viewport); }, false, false},
      {"PrimitiveCount", [] { return std::make_unique<SoGetPrimitiveCountAction>(); }, false, false},
  };
  for (const ActionCase & a : actions) {
    // A count of -1 stands for an element the action does not enable, which differs from an
    // enabled one with no entries. Expected are "3 2 1" where all three elements are enabled and
    // "3 -1 0" for bounding boxes and primitive counts.
    Probe probe([](SoState * state) {
      const SoCoordinateElement * coords = SoCoordinateElement::getInstance(state);
      const SoNormalElement * normals = SoNormalElement::getInstance(state);
      return std::to_string(coords ? coords->getNum() : -1) + " " + std::to_string(normals ? normals->getNum() : -1) +
             " " + std::to_string(SoTextureCoordinateElement::getType(state));
    });
    SoSeparator * root = rootWith({nodeFrom(new SoCoordinate3, "point [0 0 0, 1 1 1, 2 2 2]"),
                                   nodeFrom(new SoNormal, "vector [0 0 1, 0 1 0]"),
                                   nodeFrom(new SoTextureCoordinate2, "point [0 0]"), probe.node});
    // The action lives until the end of this statement. That is enough, because the probe has
    // already turned the state into text.
    a.make()->apply(root);
    const std::string expected = std::string("3 ") + (a.normals ? "2 " : "-1 ") +
                                 (a.textureCoordinates ? "1" : "0");
    EXPECT_EQ(probe.seen, std::vector<std::string>{expected}) << a.name;
    root->unref();
  }
}

TEST(NormalElement, StartsEmptyAndAnOverridingNormalNodeWins)
{
  Probe probe([](SoState * state) {
    const SoNormalElement * element = SoNormalElement::getInstance(state);
    // Asks for normal 0 even when the element is empty, in which case the answer is (0,0,1).
    return std::to_string(element->getNum()) + ": " + text(element->get(0));
  });
  SoNode * overriding = nodeFrom(new SoNormal, "vector [1 0 0]");
  // With the override flag set, the later SoNormal and its two vectors are ignored, so the second
  // probe visit still finds one normal, (1,0,0).
  overriding->setOverride(TRUE);
  SoSeparator * root =
      rootWith({probe.node, overriding, nodeFrom(new SoNormal, "vector [0 1 0, 0 0 1]"), probe.node});

  SoCallbackAction action;
  action.apply(root);
  EXPECT_EQ(probe.seen, (std::vector<std::string>{"0: " + text(SbVec3f(0, 0, 1)), "1: " + text(SbVec3f(1, 0, 0))}));
  root->unref();
}

TEST(TextureCoordinateElement, ConvertsExplicitCoordinatesAndRestoresNoneAfterASeparator)
{
  Probe probe([](SoState * state) {
    const SoMultiTextureCoordinateElement * element = SoTextureCoordinateElement::getInstance(state);
    // The first argument is the texture unit. Index 1 is the second coordinate, widened with z = 0
    // and w = 1, so (0.5, 1) becomes (0.5, 1, 0, 1). Index 5 lies past the end in each of the
    // three places and must give zero.
    return std::to_string(SoTextureCoordinateElement::getType(state)) + " dim " +
           std::to_string(element->getDimension(0)) + " n " + std::to_string(element->getNum(0)) + ": " +
           text(element->get4(0, 1)) + " / " + text(element->get3(0, 5));
  });
  SoSeparator * two = new SoSeparator;
  two->addChild(nodeFrom(new SoTextureCoordinate2, "point [0 0, 0.5 1]"));
  two->addChild(probe.node);
  SoSeparator * three = new SoSeparator;
  three->addChild(nodeFrom(new SoTextureCoordinate3, "point [0 0 0, 1 2 3]"));
  three->addChild(probe.node);
  SoSeparator * root = rootWith({two, three, probe.node});

  SoCallbackAction action;
  action.apply(root);
  const std::string zero3 = text(SbVec3f(0, 0, 0));
  EXPECT_EQ(probe.seen, (std::vector<std::string>{
                            "1 dim 2 n 2: " + text(SbVec4f(0.5f, 1, 0, 1)) + " / " + zero3,
                            "1 dim 3 n 2: " + text(SbVec4f(1, 2, 3, 1)) + " / " + zero3,
                            "0 dim 0 n 0: " + text(SbVec4f(0, 0, 0, 1)) + " / " + zero3,
                        }));
  root->unref();
}

TEST(MultiTextureCoordinateElement, RefusesUnitsOutsideItsRangeWithAWarning)
{
  Probe probe([](SoState * state) {
    // Static, so the array is still there after the callback returns and the element can go on
    // pointing at it.
    static const SbVec2f coords[] = {SbVec2f(1, 2)};
    DebugErrorCapture errors;
    // MAX_UNITS is the first number out of range. The expected "1 1 0 0" reads: one warning, unit
    // 3 set, the refused unit without coordinates, and unit 0 untouched.
    SoMultiTextureCoordinateElement::set2(state, nullptr, SoTextureUnits::MAX_UNITS, 1, coords);
    SoMultiTextureCoordinateElement::set2(state, nullptr, 3, 1, coords);
    return std::to_string(errors.count(SoDebugError::WARNING)) + " " +
           std::to_string(SoMultiTextureCoordinateElement::getType(state, 3)) + " " +
           std::to_string(SoMultiTextureCoordinateElement::getType(state, SoTextureUnits::MAX_UNITS)) + " " +
           std::to_string(SoMultiTextureCoordinateElement::getType(state, 0));
  });
  SoSeparator * root = rootWith({probe.node});
  SoCallbackAction action;
  action.apply(root);
  EXPECT_EQ(probe.seen, std::vector<std::string>{"1 1 0 0"});
  root->unref();
}

TEST(CoordinateNodes, ReadAndWriteUnderTheirTypeNames)
{
  struct Case {
    const char * text;
    // Holds the start of the field only. Several values are written in brackets and a single one
    // without them, even if the input had brackets around more than one line of values.
    const char * written; // what the writer must produce for the node's fields
  };
  const std::vector<Case> cases = {
      {"Coordinate3 { point [1 2 3, 4 5 6] }", "point [ 1 2 3,"},
      {"Coordinate4 { point 1 2 3 4 }", "point 1 2 3 4"},
      {"Normal { vector 0 0 1 }", "vector 0 0 1"},
      {"TextureCoordinate2 { point [0 1, 1 0] }", "point [ 0 1,"},
      {"TextureCoordinate3 { point 1 2 3 }", "point 1 2 3"},
  };
  for (const Case & c : cases) {
    DebugErrorCapture errors;
    // The reader returns a root with a reference, which the test gives back, and the node from the
    // text is its single child.
    SoSeparator * root = readScene(c.text);
    ASSERT_NE(root, nullptr) << c.text;
    ASSERT_EQ(root->getNumChildren(), 1) << c.text;
    const std::string written = writeScene(root->getChild(0));
    // The type name is the text before the first space, for example Coordinate3; the written form
    // must open with it and a brace.
    const std::string typeName = std::string(c.text).substr(0, std::string(c.text).find(' '));
    EXPECT_NE(written.find(typeName + " {"), std::string::npos) << written;
    EXPECT_NE(written.find(c.written), std::string::npos) << written;
    EXPECT_EQ(errors.count(), 0) << errors.describe();
    root->unref();
  }
}

TEST(CoordinateNodes, DefaultsWriteNoFields)
{
  const std::vector<SoNode *> nodes = {new SoCoordinate3, new SoCoordinate4, new SoNormal, new SoTextureCoordinate2,
                                       new SoTextureCoordinate3};
  // Fields still at their default are not written, so neither field name may show up in the
  // output.
  for (SoNode * node : nodes) {
    node->ref();
    const std::string written = writeScene(node);
    EXPECT_EQ(written.find("point"), std::string::npos) << written;
    EXPECT_EQ(written.find("vector"), std::string::npos) << written;
    node->unref();
  }
  SoCoordinate3 * three = new SoCoordinate3;
  three->ref();
  // The defaults differ in size: a coordinate node starts with one point at the origin, with w = 1
  // in four dimensions, while a normal node starts with no vectors.
  EXPECT_EQ(three->point.getNum(), 1);
  SoCoordinate4 * four = new SoCoordinate4;
  four->ref();
  EXPECT_EQ(four->point[0], SbVec4f(0, 0, 0, 1));
  SoNormal * normal = new SoNormal;
  normal->ref();
  EXPECT_EQ(normal->vector.getNum(), 0);
  normal->unref();
  four->unref();
  three->unref();
}

TEST(TextureCoordinateBinding, SetsItsElementFromNamesReadAndRefusesOtherValues)
{
  struct Case {
    const char * text;
    std::string seen; // default before, value after
    int warnings;
  };
  const std::vector<Case> cases = {
      {"TextureCoordinateBinding { value PER_VERTEX }", "1 0", 0},
      {"TextureCoordinateBinding { value DEFAULT }", "1 1", 0},
      {"TextureCoordinateBinding { }", "1 1", 0},
      {"TextureCoordinateBinding { value 7 }", "1 1", 1},
  };
  for (const Case & c : cases) {
    // Stands before the read so that a warning raised while reading counts as well as one raised
    // during the traversal.
    DebugErrorCapture errors;
    SoSeparator * root = readScene(c.text);
    ASSERT_NE(root, nullptr) << c.text;
    std::string seen;
    SoCallback * probe = new SoCallback;
    // Without captures the lambda converts to the function pointer that setCallback wants, so the
    // string travels as the data pointer and has to outlive apply().
    probe->setCallback(
        [](void * data, SoAction * action) {
          std::string & out = *static_cast<std::string *>(data);
          out += (out.empty() ? "" : " ") + std::to_string(SoTextureCoordinateBindingElement::get(action->getState()));
        },
        &seen);
    // One probe is placed on both sides of the binding node. The first visit records the default,
    // 1, and the second what the node set, so PER_VERTEX gives "1 0". The value 7 is refused with
    // a warning and leaves 1.
    root->insertChild(probe, 0);
    root->addChild(probe);
    SoCallbackAction action;
    action.apply(root);
    EXPECT_EQ(seen, c.seen) << c.text;
    EXPECT_EQ(errors.count(SoDebugError::WARNING), c.warnings) << c.text << errors.describe();
    root->unref();
  }
  SoTextureCoordinateBinding * binding = new SoTextureCoordinateBinding;
  binding->ref();
  binding->value.setValue(SoTextureCoordinateBinding::PER_VERTEX);
  // The line break in the search text makes sure that nothing follows the name on its line.
  EXPECT_NE(writeScene(binding).find("value PER_VERTEX\n"), std::string::npos) << writeScene(binding);
  binding->unref();
}

TEST(SoCallbackAction, ReportsCoordinatesNormalsAndTextureCoordinates)
{
  std::vector<std::string> seen;
  SoCallback * probe = new SoCallback;
  probe->setCallback(
      [](void * data, SoAction * action) {
        // This cast is valid because the scene is traversed by an SoCallbackAction and nothing
        // else.
        const SoCallbackAction * a = static_cast<SoCallbackAction *>(action);
        // Index 1 is past the end on the first visit, where the state holds one default point, and
        // gives the origin. On the second visit it is (4,6,8,2), which divided by w gives (2,3,4),
        // while getCoordinate4(0) returns (2,2,2,2) undivided.
        static_cast<std::vector<std::string> *>(data)->push_back(
            std::to_string(a->getNumCoordinates()) + " " + text(a->getCoordinate3(1)) + " / " +
            text(a->getCoordinate4(0)) + " | " + std::to_string(a->getNumNormals()) + " " + text(a->getNormal(0)) +
            " | " + std::to_string(a->getNumTextureCoordinates()) + " " + text(a->getTextureCoordinate4(0)) + " " +
            std::to_string(a->getTextureCoordinate2(0)[1]) + " binding " +
            std::to_string(a->getTextureCoordinateBinding()));
      },
      &seen);
  // The probe comes first and last, so seen gets one entry for the defaults and one for the state
  // after the four property nodes.
  SoSeparator * root = rootWith({probe, nodeFrom(new SoCoordinate4, "point [2 2 2 2, 4 6 8 2]"),
                                 nodeFrom(new SoNormal, "vector 1 0 0"),
                                 nodeFrom(new SoTextureCoordinate2, "point 0.25 0.75"),
                                 nodeFrom(new SoTextureCoordinateBinding, "value PER_VERTEX"), probe});
  SoCallbackAction action;
  action.apply(root);
  const std::string origin = text(SbVec3f(0, 0, 0));
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "1 " + origin + " / " + text(SbVec4f(0, 0, 0, 1)) + " | 0 " + text(SbVec3f(0, 0, 1)) + " | 0 " +
                          text(SbVec4f(0, 0, 0, 1)) + " 0.000000 binding 1",
                      "2 " + text(SbVec3f(2, 3, 4)) + " / " + text(SbVec4f(2, 2, 2, 2)) + " | 1 " +
                          text(SbVec3f(1, 0, 0)) + " | 1 " + text(SbVec4f(0.25f, 0.75f, 0, 1)) +
                          " 0.750000 binding 0",
                  }));
  root->unref();
}
