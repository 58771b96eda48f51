/*
 * Renders small scenes and reads GL's depth test and comparison back at chosen points, to pin down
 * when LxDepthBuffer and its element send GL calls and when they stay silent. probedRender()
 * serves the first tests: it puts GL into a known wrong state, hooks the callback nodes named
 * tamper and probe, renders, and returns one DepthState per GL visit of the probe. Later tests
 * look at drawn pixels, the example scene, other actions, the element driven directly through an
 * SoState, and the file format. Lorvex::init() has to come before a scene is read or a type id is
 * used; the fixture's SetUp() calls it, and the plain TESTs call it themselves.
 */
#include <lorvex/Lorvex.h>
#include <lorvex/elements/GLDepthBufferElement.h>
#include <lorvex/nodes/LxDepthBuffer.h>

#include <Inventor/SoDB.h>
#include <Inventor/SoInput.h>
#include <Inventor/SoPath.h>
#include <Inventor/SoPickedPoint.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetMatrixAction.h>
#include <Inventor/actions/SoHandleEventAction.h>
#include <Inventor/actions/SoPickAction.h>
#include <Inventor/actions/SoRayPickAction.h>
#include <Inventor/actions/SoSearchAction.h>
#include <Inventor/misc/SoState.h>
#include <Inventor/nodes/SoShape.h>

#include "support/DebugErrorCapture.h"
#include "support/GLSceneTest.h"
#include "vexa/io/SceneIoSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// GL's depth-test switch and comparison.
struct DepthState {
  // GL keeps the comparison while the test is off, so func is recorded and meaningful even when
  // this is GL_FALSE.
  GLboolean on;
  // A GL enum such as GL_LEQUAL, not a value of the node's own func field.
  GLint func;

  // Both members count even when the test is off: {off, LEQUAL} and {off, GREATER} differ, which
  // is how a comparison sent along with enable FALSE would be noticed.
  friend bool operator==(const DepthState & a, const DepthState & b) { return a.on == b.on && a.func == b.func; }
  // Lets GoogleTest print readable failures: OUTER comes out as "on 0x203". The closing std::dec
  // matters because the stream keeps its base, and later numbers in the same message would turn
  // hexadecimal.
  friend std::ostream & operator<<(std::ostream & out, const DepthState & s)
  {
    return out << (s.on ? "on" : "off") << " 0x" << std::hex << s.func << std::dec;
  }
};

// Asks GL itself and not the element, so a difference between what the element believes and what
// GL has in force becomes visible. Needs a current context.
DepthState
currentDepthState()
{
  DepthState state{glIsEnabled(GL_DEPTH_TEST), 0};
  glGetIntegerv(GL_DEPTH_FUNC, &state.func);
  return state;
}

// What a render traversal sets at its start, and so what a probe reads before any depth node and
// again after a separator has restored the state.
const DepthState OUTER{GL_TRUE, GL_LEQUAL};
// What a callback node leaves behind, so that a GL call that should not
// happen shows.
const DepthState TAMPERED{GL_FALSE, GL_GREATER};

// Has to stay in step with TAMPERED, since the tests read that constant as "nothing was sent
// since". The calls bypass the element, which goes on believing that its last value is in force.
void
tamperGL()
{
  glDisable(GL_DEPTH_TEST);
  glDepthFunc(GL_GREATER);
}

// Callback nodes call their function for other actions too; the type check leaves GL alone unless
// the scene is being rendered.
void
tamper(void *, SoAction * action)
{
  if (action->isOfType(SoGLRenderAction::getClassTypeId())) tamperGL();
}

// Answers the first node of that name, or null if there is none. DEF and USE share one node, so a
// single lookup covers all its places in the scene. The path dies with the local action, so the
// pointer is good only as long as the scene keeps the node alive.
SoNode *
findNamed(SoNode * root, const char * name)
{
  SoSearchAction search;
  search.setName(name);
  search.setFind(SoSearchAction::NAME);
  search.apply(root);
  return search.getPath() ? search.getPath()->getTail() : nullptr;
}

class DepthBufferTest : public GLSceneTest {
protected:
  // The classes must be registered before a test calls readScene(), or the reader would not know
  // LxDepthBuffer as a type. This runs before each test of the fixture, so init() is called
  // repeatedly in one process.
  void SetUp() override
  {
    GLSceneTest::SetUp();
    Lorvex::init();
  }

  // Reads the scene, makes its Callback nodes named "tamper" and "probe"
  // do that, and renders it; answers the depth state at each GL visit of
  // the probe. GL starts tampered, so the traversal's own start shows.
  std::vector<DepthState> probedRender(const std::string & text)
  {
    // Declared before the probe, whose lambda keeps a reference to it.
    std::vector<DepthState> seen;
    Probe probe([&seen](SoAction * action) {
      if (action->isOfType(SoGLRenderAction::getClassTypeId())) seen.push_back(currentDepthState());
    });
    SoSeparator * root = readScene(text);
    if (!root) {
      // An ASSERT macro cannot be used in a function that returns a value. The empty list returned
      // next also fails the caller's comparison, so an unreadable scene cannot pass.
      ADD_FAILURE() << "unreadable: " << text;
      return seen;
    }
    // Either name may be absent from a scene, and is then skipped. The unchecked cast relies on
    // the scene texts giving these names to Callback nodes alone.
    if (SoNode * node = findNamed(root, "tamper")) static_cast<SoCallback *>(node)->setCallback(&tamper);
    if (SoNode * node = findNamed(root, "probe")) static_cast<SoCallback *>(node)->setCallback(&Probe::visit, &probe);
    tamperGL();
    renderAction.apply(root);
    root->unref();
    return seen;
  }

  // Shared by all probedRender() calls within one test, so a second call is a further traversal of
  // the same action and not a fresh start.
  SoGLRenderAction renderAction{SbViewportRegion(SIZE, SIZE)};
};

// The one probe node stands before, inside and after the separator, so a single render yields
// three readings. For "enable FALSE" they are {on, LEQUAL}, {off, LEQUAL}, {on, LEQUAL}: the last
// shows that the pop switched the test back on.
TEST_F(DepthBufferTest, SetsTheDepthStateForWhatFollowsInsideItsSeparator)
{
  struct Case {
    const char * fields;
    DepthState inside;
  };
  // The empty entry is a real change: the node's default is LESS while the traversal starts with
  // LEQUAL, so a node without fields still alters GL.
  const Case cases[] = {
      {"func NEVER", {GL_TRUE, GL_NEVER}},
      {"func ALWAYS", {GL_TRUE, GL_ALWAYS}},
      {"", {GL_TRUE, GL_LESS}},
      {"func LEQUAL", {GL_TRUE, GL_LEQUAL}},
      {"func EQUAL", {GL_TRUE, GL_EQUAL}},
      {"func GEQUAL", {GL_TRUE, GL_GEQUAL}},
      {"func GREATER", {GL_TRUE, GL_GREATER}},
      {"func NOTEQUAL", {GL_TRUE, GL_NOTEQUAL}},
      // Off sends no comparison: GL keeps the outer one.
      {"enable FALSE", {GL_FALSE, GL_LEQUAL}},
      {"enable FALSE func ALWAYS", {GL_FALSE, GL_LEQUAL}},
  };
  for (const Case & c : cases) {
    SCOPED_TRACE(c.fields);
    const std::string scene = std::string("DEF probe Callback { } Separator { LxDepthBuffer { ") + c.fields +
                              " } USE probe } USE probe";
    EXPECT_EQ(probedRender(scene), (std::vector<DepthState>{OUTER, c.inside, OUTER}));
  }
}

// The callback named "tamper" changes GL behind the element's back; what
// the probe after it reads shows whether the element sent anything since.
TEST_F(DepthBufferTest, SendsNothingWhenTheStateStaysTheSame)
{
  struct Case {
    const char * what;
    const char * scene;
    // TAMPERED means that no GL call followed the tampering; another value is what the element
    // sent after it.
    DepthState probed;
  };
  // In "a pop to an equal value" the inner LEQUAL equals the outer one, so leaving the separator
  // sends nothing and the tampering survives. In "a pop to another value" the element goes from
  // ALWAYS back to LEQUAL, sends it, and the probe reads OUTER.
  const Case cases[] = {
      {"the traversal's own start value",
       "DEF tamper Callback { } LxDepthBuffer { func LEQUAL } DEF probe Callback { }", TAMPERED},
      {"a repeated value", "LxDepthBuffer { func ALWAYS } DEF tamper Callback { } LxDepthBuffer { func ALWAYS } "
                           "DEF probe Callback { }",
       TAMPERED},
      {"a pop to an equal value", "Separator { LxDepthBuffer { func LEQUAL } DEF tamper Callback { } } "
                                  "DEF probe Callback { }",
       TAMPERED},
      {"a pop to another value", "Separator { LxDepthBuffer { func ALWAYS } DEF tamper Callback { } } "
                                 "DEF probe Callback { }",
       OUTER},
      {"a pop from off", "Separator { LxDepthBuffer { enable FALSE } DEF tamper Callback { } } DEF probe Callback { }",
       OUTER},
      {"a new value", "DEF tamper Callback { } LxDepthBuffer { func GEQUAL } DEF probe Callback { }",
       DepthState{GL_TRUE, GL_GEQUAL}},
  };
  for (const Case & c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(probedRender(c.scene), (std::vector<DepthState>{c.probed}));
  }
}

TEST_F(DepthBufferTest, EveryRenderTraversalStartsOnWithLessOrEqual)
{
  // After a traversal that set ALWAYS, the next one of the same action
  // starts over: a node that asks for LEQUAL finds it current and sends
  // nothing.
  EXPECT_EQ(probedRender("LxDepthBuffer { func ALWAYS } DEF probe Callback { }"),
            (std::vector<DepthState>{{GL_TRUE, GL_ALWAYS}}));
  // The first reading proves that the start of the traversal did reach GL, although the render
  // before it ended in ALWAYS. The second proves that the LEQUAL node sent nothing after the
  // tampering.
  EXPECT_EQ(probedRender("DEF probe Callback { } DEF tamper Callback { } LxDepthBuffer { func LEQUAL } USE probe"),
            (std::vector<DepthState>{OUTER, TAMPERED}));
}

// The outer ALWAYS tells "keeps the current one" apart from "falls back to the start value": a
// fallback would read LEQUAL or LESS here.
TEST_F(DepthBufferTest, AFunctionThatNamesNoComparisonKeepsTheCurrentOneWithAWarning)
{
  DebugErrorCapture errors;
  EXPECT_EQ(probedRender("LxDepthBuffer { func ALWAYS } "
                         "Separator { LxDepthBuffer { func 42 } DEF probe Callback { } }"),
            (std::vector<DepthState>{{GL_TRUE, GL_ALWAYS}}));
  EXPECT_TRUE(errors.onlyFrom("LxDepthBuffer::GLRender")) << errors.describe();
  // Drops the warnings of the first render, so the last check can be met only by a warning from
  // the second.
  errors.clear();
  // A bad func does not cancel the rest of the node: enable FALSE still takes effect, while the
  // comparison stays at the traversal's LEQUAL.
  EXPECT_EQ(probedRender("LxDepthBuffer { func -1 enable FALSE } DEF probe Callback { }"),
            (std::vector<DepthState>{{GL_FALSE, GL_LEQUAL}}));
  EXPECT_TRUE(errors.onlyFrom("LxDepthBuffer::GLRender")) << errors.describe();
}

// A flat square of 2 x 2 at depth z, in one unlit colour.
struct Square {
  float z;
  GLfloat rgb[3];

  // Has the signature of an SoCallback function; data is the Square given to setCallback(), which
  // must outlive the render.
  static void draw(void * data, SoAction * action)
  {
    if (!action->isOfType(SoGLRenderAction::getClassTypeId())) return;
    const Square * square = static_cast<const Square *>(data);
    // With lighting on, GL would ignore glColor and use the material, and the exact pixel values
    // expected later would not come out. The switch is put back because the render action does not
    // learn of changes made directly in GL.
    const GLboolean lit = glIsEnabled(GL_LIGHTING);
    glDisable(GL_LIGHTING);
    glColor3fv(square->rgb);
    glBegin(GL_QUADS);
    glVertex3f(-1.0f, -1.0f, square->z);
    glVertex3f(1.0f, -1.0f, square->z);
    glVertex3f(1.0f, 1.0f, square->z);
    glVertex3f(-1.0f, 1.0f, square->z);
    glEnd();
    if (lit) glEnable(GL_LIGHTING);
  }
};

// Seen from z = 5, a near red square is drawn first and a far green one
// after the node: the red one wins unless the node clears the depth buffer
// between them.
TEST_F(DepthBufferTest, ClearNowLetsAFarShapeDrawnAfterItWin)
{
  // Seen from z = 5 the squares lie 4 and 6 units away, both within the camera's range of 1 to 10,
  // and both cover the centre pixel. The node's LESS then rejects the far one unless the stored
  // depth has been cleared.
  Square nearSquare{1.0f, {1.0f, 0.0f, 0.0f}};
  Square farSquare{-1.0f, {0.0f, 1.0f, 0.0f}};
  SoSeparator * root = readScene("PerspectiveCamera { position 0 0 5 nearDistance 1 farDistance 10 } "
                                 "DEF near Callback { } DEF buffer LxDepthBuffer { } DEF far Callback { }");
  ASSERT_NE(root, nullptr);
  static_cast<SoCallback *>(findNamed(root, "near"))->setCallback(&Square::draw, &nearSquare);
  static_cast<SoCallback *>(findNamed(root, "far"))->setCallback(&Square::draw, &farSquare);
  LxDepthBuffer * buffer = static_cast<LxDepthBuffer *>(findNamed(root, "buffer"));
  struct Case {
    SbBool clearNow;
    GLTestPixel centre;
  };
  const Case cases[] = {
      {FALSE, {255, 0, 0, 255}},
      {TRUE, {0, 255, 0, 255}},
  };
  for (const Case & c : cases) {
    // Setting the field on the live node is enough; the next render picks it up.
    buffer->clearNow = c.clearNow;
    // Twice: the field stays TRUE and clears at every traversal.
    for (int pass = 0; pass < 2; ++pass) {
      render(root);
      EXPECT_EQ(gl.pixel(SIZE / 2, SIZE / 2), c.centre) << "clearNow " << c.clearNow << ", pass " << pass;
      EXPECT_EQ(buffer->clearNow.getValue(), c.clearNow);
    }
  }
  root->unref();
}

// Answers null if the file cannot be opened or read. Otherwise the caller owns one reference and
// must unref() the root.
SoSeparator *
readExample()
{
  SoInput in;
  if (!in.openFile((std::string(LORVEX_SOURCE_DIR) + "/examples/depth-marker.iv").c_str())) return nullptr;
  SoSeparator * root = SoDB::readAll(&in);
  if (root) root->ref();
  return root;
}

// The example's red marker sits inside its blue-grey cube: it shows in the
// middle of the picture only while its depth-buffer node switches depth
// testing off.
TEST_F(DepthBufferTest, TheExampleMarkerShowsThroughTheSolid)
{
  SoSeparator * root = readExample();
  ASSERT_NE(root, nullptr);
  SoPerspectiveCamera * camera = new SoPerspectiveCamera;
  // Put first, because a camera affects only what is traversed after it. It has to be in place,
  // with the scene complete, before viewAll() fits it.
  root->insertChild(camera, 0);
  camera->viewAll(root, SbViewportRegion(SIZE, SIZE));
  SoSearchAction search;
  search.setType(LxDepthBuffer::getClassTypeId());
  search.apply(root);
  ASSERT_NE(search.getPath(), nullptr);
  LxDepthBuffer * buffer = static_cast<LxDepthBuffer *>(search.getPath()->getTail());
  // Releases the path, which holds references to the scene. The buffer pointer stays valid because
  // root still keeps the node.
  search.reset();
  for (const SbBool enable : {FALSE, TRUE}) {
    buffer->enable = enable;
    render(root);
    const GLTestPixel centre = gl.pixel(SIZE / 2, SIZE / 2);
    // Shading changes the exact colours, so the pixel is judged by proportion: 200, 40, 40 counts
    // as marker since 200 exceeds twice 40. The floor of 40 on blue keeps a nearly black pixel
    // from passing as the solid.
    const bool marker = centre.r > 2 * centre.b && centre.r > 2 * centre.g;
    const bool solid = centre.b > centre.r && centre.b > 40;
    EXPECT_EQ(marker, !enable) << "enable " << enable << ": " << centre;
    EXPECT_EQ(solid, bool(enable)) << "enable " << enable << ": " << centre;
  }
  root->unref();
}

// The example scene: a probe in front of each shape and one after the
// scene read the depth test in force where each shape is drawn.
TEST_F(DepthBufferTest, TheExampleDrawsItsMarkerWithoutDepthTesting)
{
  SoSeparator * root = readExample();
  ASSERT_NE(root, nullptr);
  std::map<std::string, std::vector<GLboolean>> depthTestAt;
  std::vector<std::unique_ptr<Probe>> probes;
  // Makes a probe that records under the given name and hands back its node for insertion. The
  // vector keeps the probe alive through the render, and unique_ptr keeps its address fixed while
  // the vector grows. The name is captured by value because the argument is gone by then.
  const auto probeFor = [&](const std::string & where) {
    probes.push_back(std::make_unique<Probe>([&depthTestAt, where](SoAction * action) {
      if (action->isOfType(SoGLRenderAction::getClassTypeId()))
        depthTestAt[where].push_back(glIsEnabled(GL_DEPTH_TEST));
    }));
    return probes.back()->node;
  };
  SoSearchAction search;
  search.setType(SoShape::getClassTypeId());
  search.setInterest(SoSearchAction::ALL);
  search.apply(root);
  ASSERT_EQ(search.getPaths().getLength(), 2);
  // Node 1 from the tail is the shape's parent. Inserting at the shape's own index moves the shape
  // up by one, so the probe is traversed immediately before it. SoPath follows such insertions, so
  // the other path keeps a correct index even under the same parent.
  for (int i = 0; i < search.getPaths().getLength(); ++i) {
    const SoPath * path = search.getPaths()[i];
    SoGroup * parent = static_cast<SoGroup *>(path->getNodeFromTail(1));
    parent->insertChild(probeFor(path->getTail()->getTypeId().getName().getString()), path->getIndexFromTail(0));
  }
  search.reset();
  root->addChild(probeFor("after"));
  render(root);
  // One reading per name also requires that each place is passed exactly once in the render.
  const std::map<std::string, std::vector<GLboolean>> expected = {
      {"Cube", {GL_TRUE}}, {"Sphere", {GL_FALSE}}, {"after", {GL_TRUE}}};
  EXPECT_EQ(depthTestAt, expected);
  root->unref();
}

// Picking, bounding boxes and the other actions pass the node by: the GL
// depth state stays as it was and nothing is cleared.
TEST_F(DepthBufferTest, OtherActionsAreNotAffected)
{
  SoSeparator * root = readScene("LxDepthBuffer { func ALWAYS enable FALSE clearNow TRUE } Cube { }");
  ASSERT_NE(root, nullptr);
  // Chosen to differ from what the node asks for, which is the test switched off, and from the
  // LEQUAL of a render traversal, so either one reaching GL would show.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_GREATER);
  glClearDepth(0.25);
  glClear(GL_DEPTH_BUFFER_BIT);
  const SbViewportRegion viewport(SIZE, SIZE);

  // The results of the box and the pick show that these actions did traverse the scene: the
  // default cube spans -1 to 1, and the ray from z = 5 meets its front face at z = 1.
  SoGetBoundingBoxAction box(viewport);
  box.apply(root);
  EXPECT_TRUE(nearVec3(box.getBoundingBox().getMin(), SbVec3f(-1, -1, -1)));
  SoRayPickAction pick(viewport);
  pick.setRay(SbVec3f(0, 0, 5), SbVec3f(0, 0, -1));
  pick.apply(root);
  ASSERT_NE(pick.getPickedPoint(), nullptr);
  EXPECT_TRUE(nearVec3(pick.getPickedPoint()->getPoint(), SbVec3f(0, 0, 1)));
  SoCallbackAction callback;
  callback.apply(root);
  SoGetMatrixAction matrix(viewport);
  matrix.apply(root);

  EXPECT_EQ(currentDepthState(), (DepthState{GL_TRUE, GL_GREATER}));
  GLfloat depth = 0.0f;
  glReadPixels(SIZE / 2, SIZE / 2, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
  EXPECT_NEAR(depth, 0.25f, 1e-3f);
  // Back to GL's default, as the clear value belongs to the context and not to this scene.
  glClearDepth(1.0);
  root->unref();
}

TEST(DepthBufferRegistration, TheElementIsEnabledInGLRenderingOnly)
{
  Lorvex::init();
  const SoType element = GLDepthBufferElement::getClassTypeId();
  const int index = GLDepthBufferElement::getClassStackIndex();
  ASSERT_GE(index, 0);
  EXPECT_EQ(SoElement::getIdFromStackIndex(index), element);
  struct Case {
    const char * action;
    SoEnabledElementsList * list;
    bool enabled;
  };
  const Case cases[] = {
      {"GLRenderAction", SoGLRenderAction::getClassEnabledElements(), true},
      {"CallbackAction", SoCallbackAction::getClassEnabledElements(), false},
      {"GetBoundingBoxAction", SoGetBoundingBoxAction::getClassEnabledElements(), false},
      {"GetMatrixAction", SoGetMatrixAction::getClassEnabledElements(), false},
      {"PickAction", SoPickAction::getClassEnabledElements(), false},
      {"RayPickAction", SoRayPickAction::getClassEnabledElements(), false},
      {"HandleEventAction", SoHandleEventAction::getClassEnabledElements(), false},
  };
  for (const Case & c : cases) {
    const SoTypeList & elements = c.list->getElements();
    // A list may end before this index, so the length is checked first. Comparing the type as well
    // keeps a slot that holds something else from counting as enabled.
    const bool enabled = index < elements.getLength() && elements[index] == element;
    EXPECT_EQ(enabled, c.enabled) << c.action;
  }
}

// The state is made outside apply(), so only the element's own start can
// switch GL back.
TEST(DepthBufferElement, AGLRenderStateStartsOnWithLessOrEqual)
{
  Lorvex::init();
  SoGLRenderAction action(SbViewportRegion(8, 8));
  GLTestContext gl(8, 8);
  ASSERT_TRUE(gl.isValid());
  tamperGL();
  // More than a null check: this first getState() builds the state and initialises its elements,
  // which must happen after tamperGL() and with the context current.
  ASSERT_NE(action.getState(), nullptr);
  EXPECT_EQ(currentDepthState(), OUTER);
}

TEST(DepthBufferElement, CopiesMatchTheirOriginalOnly)
{
  Lorvex::init();
  SoGLRenderAction action(SbViewportRegion(8, 8));
  GLTestContext gl(8, 8);
  ASSERT_TRUE(gl.isValid());
  SoState * state = action.getState();
  const SoElement * start = SoElement::getConstElement(state, GLDepthBufferElement::getClassStackIndex());
  ASSERT_NE(start, nullptr);
  // The caller owns the copy and deletes it at the end. It stays outside the state, so it keeps
  // the start values while the cases below push and pop.
  SoElement * copy = start->copyMatchInfo();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->getTypeId(), GLDepthBufferElement::getClassTypeId());
  EXPECT_TRUE(start->matches(copy));

  struct Case {
    GLDepthBufferElement::Func func;
    SbBool enable;
    bool matches;
  };
  // The first row repeats the start value and the other two change one member each, so a matches()
  // that ignored either member would fail.
  const Case cases[] = {
      {GLDepthBufferElement::LEQUAL, TRUE, true},
      {GLDepthBufferElement::LESS, TRUE, false},
      {GLDepthBufferElement::LEQUAL, FALSE, false},
  };
  for (const Case & c : cases) {
    // Gives the case an element of its own to set; the pop brings the start value back for the
    // next one.
    state->push();
    GLDepthBufferElement::set(state, c.func, c.enable);
    const SoElement * top = SoElement::getConstElement(state, GLDepthBufferElement::getClassStackIndex());
    EXPECT_EQ(bool(top->matches(copy)), c.matches) << c.func << " " << c.enable;
    GLDepthBufferElement::Func func;
    SbBool enable;
    GLDepthBufferElement::get(state, func, enable);
    EXPECT_EQ(func, c.func);
    EXPECT_EQ(enable, c.enable);
    state->pop();
  }
  delete copy;
}

TEST(DepthBufferFile, ReadsAndWritesItsFieldsWithTheFunctionsByName)
{
  Lorvex::init();
  LxDepthBuffer * fresh = new LxDepthBuffer;
  fresh->ref();
  EXPECT_EQ(fresh->func.getValue(), LxDepthBuffer::LESS);
  EXPECT_TRUE(fresh->enable.getValue());
  EXPECT_FALSE(fresh->clearNow.getValue());
  const std::string defaults = writeScene(fresh);
  EXPECT_NE(defaults.find("LxDepthBuffer"), std::string::npos) << defaults;
  // Fields that still hold their default are left out of the file.
  for (const char * field : {"func", "enable", "clearNow"})
    EXPECT_EQ(defaults.find(field), std::string::npos) << defaults;
  fresh->unref();

  // The order is that of the enum: the index is compared with the value read, from NEVER as 0 to
  // NOTEQUAL as 7.
  const char * names[] = {"NEVER", "ALWAYS", "LESS", "LEQUAL", "EQUAL", "GEQUAL", "GREATER", "NOTEQUAL"};
  for (int value = 0; value < 8; ++value) {
    SCOPED_TRACE(names[value]);
    const std::string text = std::string("LxDepthBuffer { func ") + names[value] + " enable FALSE clearNow TRUE }";
    SoSeparator * root = readScene(text);
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->getNumChildren(), 1);
    ASSERT_EQ(root->getChild(0)->getTypeId(), LxDepthBuffer::getClassTypeId());
    LxDepthBuffer * node = static_cast<LxDepthBuffer *>(root->getChild(0));
    EXPECT_EQ(node->func.getValue(), value);
    EXPECT_FALSE(node->enable.getValue());
    EXPECT_TRUE(node->clearNow.getValue());
    const std::string written = writeScene(node);
    // Holds for LESS too, although it is the default: a value given in the file is written out
    // again.
    EXPECT_NE(written.find(std::string("func ") + names[value]), std::string::npos) << written;
    EXPECT_NE(written.find("enable FALSE"), std::string::npos) << written;
    EXPECT_NE(written.find("clearNow TRUE"), std::string::npos) << written;
    root->unref();
  }
}

} // namespace
