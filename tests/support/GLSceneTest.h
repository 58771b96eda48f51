#ifndef LORVEX_TESTS_GLSCENETEST_H
#define LORVEX_TESTS_GLSCENETEST_H

#include <Inventor/SbBox3f.h>
#include <Inventor/SbMatrix.h>
#include <Inventor/SbViewportRegion.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/nodes/SoCallback.h>
#include <Inventor/nodes/SoPerspectiveCamera.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoSubNode.h>

#include "support/GLTestContext.h"
#include "support/MathAssertions.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <functional>
#include <utility>

// A stand-in shape with a fixed object-space box ("CullBox"); it affects no
// state and draws nothing.
class CullBox : public SoNode {
  typedef SoNode inherited;
  SO_NODE_HEADER(CullBox);

public:
  static void initClass();
  CullBox();

  SbBool affectsState() const override { return FALSE; }
  void getBoundingBox(SoGetBoundingBoxAction * action) override;

  SbBox3f box;

protected:
  ~CullBox() override;
};

// An SoCallback that runs a check whenever an action visits it; the check
// gets the action, so it can tell a GL render from the others.
struct Probe {
  SoCallback * node = new SoCallback;
  std::function<void(SoAction *)> check;
  // Visits by a GL render; SoCallback also runs in the bounding-box
  // traversals that culling makes.
  int glVisits = 0;

  explicit Probe(std::function<void(SoAction *)> run = nullptr) : check(std::move(run))
  {
    node->ref();
    node->setCallback(&Probe::visit, this);
  }
  ~Probe() { node->unref(); }
  Probe(const Probe &) = delete;
  Probe & operator=(const Probe &) = delete;

  static void visit(void * data, SoAction * action)
  {
    Probe * probe = static_cast<Probe *>(data);
    if (action->isOfType(SoGLRenderAction::getClassTypeId())) ++probe->glVisits;
    if (probe->check) probe->check(action);
  }
};

inline SbMatrix
glMatrix(GLenum which)
{
  SbMatrix matrix;
  glGetFloatv(which, matrix[0]);
  return matrix;
}


// A perspective camera at (0, 0, distance) looking down -z.
inline SoPerspectiveCamera *
cameraAt(float distance, float nearDistance = 1.0f, float farDistance = 100.0f)
{
  SoPerspectiveCamera * camera = new SoPerspectiveCamera;
  camera->position.setValue(0.0f, 0.0f, distance);
  camera->nearDistance = nearDistance;
  camera->farDistance = farDistance;
  return camera;
}

// root ─ probe, separator ─ (node, probe), probe: what node sets is seen
// at the second visit only. The root comes referenced.
inline SoSeparator *
sceneAround(SoNode * node, SoNode * probe)
{
  SoSeparator * root = new SoSeparator;
  root->ref();
  root->addChild(probe);
  SoSeparator * inner = new SoSeparator;
  inner->addChild(node);
  inner->addChild(probe);
  root->addChild(inner);
  root->addChild(probe);
  return root;
}

// Draws the square -1..1 in x and y at z = 0, facing +z, in white with the
// current lighting state: a stand-in shape for tests that check pixels.
inline void
drawWhiteSquare(void * = nullptr, SoAction * action = nullptr)
{
  if (action && !action->isOfType(SoGLRenderAction::getClassTypeId())) return;
  const GLfloat white[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  const GLfloat black[4] = {0.0f, 0.0f, 0.0f, 1.0f};
  glDisable(GL_COLOR_MATERIAL);
  glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, white);
  glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, black);
  glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, black);
  glColor4fv(white);
  glBegin(GL_QUADS);
  glNormal3f(0.0f, 0.0f, 1.0f);
  glVertex3f(-1.0f, -1.0f, 0.0f);
  glVertex3f(1.0f, -1.0f, 0.0f);
  glVertex3f(1.0f, 1.0f, 0.0f);
  glVertex3f(-1.0f, 1.0f, 0.0f);
  glEnd();
}

// A fixture with a current GL context of 64 x 64 pixels.
class GLSceneTest : public ::testing::Test {
protected:
  static constexpr int SIZE = 64;

  void SetUp() override
  {
    ASSERT_TRUE(gl.isValid());
    CullBox::initClass();
  }
  void render(SoNode * root, const SbViewportRegion & viewport = SbViewportRegion(SIZE, SIZE))
  {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SoGLRenderAction action(viewport);
    action.apply(root);
  }

  GLTestContext gl{SIZE, SIZE};
};

#endif
