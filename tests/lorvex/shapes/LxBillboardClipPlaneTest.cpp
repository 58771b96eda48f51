#include <lorvex/nodes/LxBillboardClipPlane.h>

#include <Inventor/SbPlane.h>
#include <Inventor/SbRotation.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoRayPickAction.h>
#include <Inventor/elements/SoClipPlaneElement.h>
#include <Inventor/nodes/SoBaseColor.h>
#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoLightModel.h>
#include <Inventor/nodes/SoOrthographicCamera.h>
#include <Inventor/nodes/SoRotation.h>
#include <Inventor/nodes/SoTranslation.h>

#include "ShapeScene.h"
#include "support/GLSceneTest.h"
#include "support/MathAssertions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Looking down -z from (0, 0, 10), or down -x from (10, 0, 0), where the
// screen's right is world -z.
SoOrthographicCamera *
camera(bool turned)
{
  SoOrthographicCamera * camera = new SoOrthographicCamera;
  camera->height = 8.0f;
  camera->nearDistance = 1.0f;
  camera->farDistance = 30.0f;
  if (turned) {
    camera->position.setValue(10.0f, 0.0f, 0.0f);
    camera->orientation = SbRotation(SbVec3f(0, 1, 0), 1.5707964f);
  } else {
    camera->position.setValue(0.0f, 0.0f, 10.0f);
  }
  return camera;
}

SoSeparator *
coloredCube(const SbVec3f & at, const SbColor & color)
{
  SoSeparator * part = new SoSeparator;
  SoTranslation * move = new SoTranslation;
  move->translation = at;
  SoBaseColor * base = new SoBaseColor;
  base->rgb = color;
  part->addChild(move);
  part->addChild(base);
  part->addChild(new SoCube);
  return part;
}

// The planes of the clip-plane element, in world space, at each visit of
// the probe node in an action of the given kind.
struct PlaneProbe {
  SoType kind;
  std::vector<std::vector<SbPlane>> seen;
  SoCallback * node = new SoCallback;

  explicit PlaneProbe(SoType actionKind) : kind(actionKind)
  {
    node->setCallback(
        [](void * data, SoAction * action) {
          PlaneProbe * self = static_cast<PlaneProbe *>(data);
          if (!action->isOfType(self->kind)) return;
          const SoClipPlaneElement * planes = SoClipPlaneElement::getInstance(action->getState());
          std::vector<SbPlane> now;
          for (int i = 0; planes && i < planes->getNum(); ++i) now.push_back(planes->get(i));
          self->seen.push_back(now);
        },
        this);
  }
};

class BillboardClipPlaneTest : public ShapeScene {
protected:
  // The red cube at (-2, 0, 2), the green one at (2, 0, -2), and the clip
  // plane before them, between the optional nodes before and after.
  SoSeparator * twoCubes(bool turned, LxBillboardClipPlane * plane, SoNode * before = nullptr,
                         SoNode * after = nullptr)
  {
    SoSeparator * root = new SoSeparator;
    root->ref();
    root->addChild(camera(turned));
    SoLightModel * model = new SoLightModel;
    model->model = SoLightModel::BASE_COLOR;
    root->addChild(model);
    if (before) root->addChild(before);
    root->addChild(plane);
    if (after) root->addChild(after);
    root->addChild(coloredCube(SbVec3f(-2, 0, 2), SbColor(1, 0, 0)));
    root->addChild(coloredCube(SbVec3f(2, 0, -2), SbColor(0, 1, 0)));
    return root;
  }

  // A plane with "on" FALSE unless on, marked ignored when ignored.
  static LxBillboardClipPlane * clipPlane(bool on, bool ignored = false)
  {
    LxBillboardClipPlane * plane = new LxBillboardClipPlane;
    plane->on = on;
    plane->on.setIgnored(ignored);
    return plane;
  }
};

const GLTestPixel RED{255, 0, 0, 255};
const GLTestPixel GREEN{0, 255, 0, 255};

// Seen from +z, the red cube is on the left and on the viewer's side of
// the plane through the origin; seen from +x, the green one is, on the
// right.
TEST_F(BillboardClipPlaneTest, KeepsTheViewersHalfSpaceAsTheCameraTurns)
{
  struct Case {
    const char * name;
    bool turned;
    bool on, ignored;
    bool translated;
    GLTestPixel left, right;
  };
  const Case cases[] = {
      {"from +z", false, true, false, false, RED, BLACK},
      {"from +x", true, true, false, false, BLACK, GREEN},
      {"off", false, false, false, false, RED, GREEN},
      {"off, turned", true, false, false, false, RED, GREEN},
      // An ignored field counts as on.
      {"ignored", false, false, true, false, RED, BLACK},
      // Through the local origin: z = -5, with both cubes moved back to
      // where they were, in front of it.
      {"below a translation", false, true, false, true, RED, GREEN},
  };
  for (const Case & c : cases) {
    SCOPED_TRACE(c.name);
    SoTranslation * there = nullptr;
    SoTranslation * back = nullptr;
    if (c.translated) {
      there = new SoTranslation;
      there->translation.setValue(0, 0, -5);
      back = new SoTranslation;
      back->translation.setValue(0, 0, 5);
    }
    SoSeparator * root = twoCubes(c.turned, clipPlane(c.on, c.ignored), there, back);
    render(root);
    EXPECT_EQ(pixel(SIZE / 4, SIZE / 2), c.left);
    EXPECT_EQ(pixel(3 * SIZE / 4, SIZE / 2), c.right);
    root->unref();
  }
}

TEST_F(BillboardClipPlaneTest, HandsThePlaneToTheClipPlaneElementInEveryTraversal)
{
  struct Case {
    const char * name;
    SoType action;
    bool turned;
    SbVec3f normal;
  };
  const Case cases[] = {
      {"GL render", SoGLRenderAction::getClassTypeId(), false, {0, 0, 1}},
      {"GL render, turned", SoGLRenderAction::getClassTypeId(), true, {1, 0, 0}},
      {"callback", SoCallbackAction::getClassTypeId(), false, {0, 0, 1}},
      {"callback, turned", SoCallbackAction::getClassTypeId(), true, {1, 0, 0}},
      {"ray pick", SoRayPickAction::getClassTypeId(), true, {1, 0, 0}},
  };
  for (const Case & c : cases) {
    SCOPED_TRACE(c.name);
    PlaneProbe probe(c.action);
    SoSeparator * root = new SoSeparator;
    root->ref();
    root->addChild(camera(c.turned));
    // Two in a row add two planes.
    root->addChild(new LxBillboardClipPlane);
    root->addChild(probe.node);
    root->addChild(new LxBillboardClipPlane);
    root->addChild(probe.node);
    if (c.action == SoGLRenderAction::getClassTypeId()) {
      render(root);
    } else if (c.action == SoCallbackAction::getClassTypeId()) {
      SoCallbackAction action(viewport());
      action.apply(root);
    } else {
      SoRayPickAction action(viewport());
      action.apply(root);
    }
    ASSERT_EQ(probe.seen.size(), 2u);
    ASSERT_EQ(probe.seen[0].size(), 1u);
    ASSERT_EQ(probe.seen[1].size(), 2u);
    for (const SbPlane & plane : probe.seen[1]) {
      EXPECT_TRUE(nearVec3(plane.getNormal(), c.normal));
      EXPECT_NEAR(plane.getDistanceFromOrigin(), 0.0f, 1e-5f);
    }
    root->unref();
  }
}

// The view direction is taken as the object-space normal unchanged, so a
// rotation before the node turns the plane with it.
TEST_F(BillboardClipPlaneTest, TurnsWithARotatingModelMatrix)
{
  PlaneProbe probe(SoCallbackAction::getClassTypeId());
  SoSeparator * root = new SoSeparator;
  root->ref();
  root->addChild(camera(false));
  SoRotation * turn = new SoRotation;
  turn->rotation = SbRotation(SbVec3f(0, 1, 0), 1.5707964f);
  root->addChild(turn);
  root->addChild(new LxBillboardClipPlane);
  root->addChild(probe.node);
  SoCallbackAction action(viewport());
  action.apply(root);
  ASSERT_EQ(probe.seen.size(), 1u);
  ASSERT_EQ(probe.seen[0].size(), 1u);
  EXPECT_TRUE(nearVec3(probe.seen[0][0].getNormal(), SbVec3f(1, 0, 0)));
  root->unref();
}

// A culling separator whose contents lie wholly behind the plane is not
// traversed in GL rendering.
TEST_F(BillboardClipPlaneTest, CullsWhatLiesWhollyBeyondThePlane)
{
  CullBox::initClass();
  struct Case {
    const char * name;
    bool on;
    float z;
    bool visited;
  };
  const Case cases[] = {
      {"behind", true, -3.0f, false},
      {"in front", true, 3.0f, true},
      {"across", true, 0.0f, true},
      {"behind, off", false, -3.0f, true},
  };
  for (const Case & c : cases) {
    SCOPED_TRACE(c.name);
    Probe probe;
    SoSeparator * root = new SoSeparator;
    root->ref();
    root->addChild(camera(false));
    root->addChild(clipPlane(c.on));
    SoSeparator * culled = new SoSeparator;
    culled->renderCulling = SoSeparator::ON;
    CullBox * box = new CullBox;
    box->box.setBounds(-1, -1, c.z - 0.5f, 1, 1, c.z + 0.5f);
    culled->addChild(box);
    culled->addChild(probe.node);
    root->addChild(culled);
    render(root);
    EXPECT_EQ(probe.glVisits > 0, c.visited);
    root->unref();
  }
}

} // namespace
