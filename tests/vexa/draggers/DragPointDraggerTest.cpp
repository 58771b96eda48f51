/*
 * Drives a point dragger with simulated mouse events and checks where it goes, what its field
 * holds and which callbacks run. The scene looks down -z through a 100 x 100 viewport two units
 * wide, so a move of 50 pixels is one unit in world space. Dragging sends the events, and
 * CallbackLog notes the order of the callbacks.
 */
#include <Inventor/draggers/SoDragPointDragger.h>
#include <Inventor/nodes/SoRotation.h>
#include <Inventor/nodes/SoSwitch.h>
#include <Inventor/nodes/SoTranslation.h>

#include "DragTestSupport.h"
#include "support/MathAssertions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Where the dragger's local origin lands in world space.
SbVec3f
worldOrigin(SoDragger * dragger, const SbMatrix & modelMatrix)
{
  // Points are row vectors: the motion matrix acts first, then the model matrix above the dragger.
  SbMatrix toWorld = dragger->getMotionMatrix();
  toWorld.multRight(modelMatrix);
  SbVec3f origin;
  toWorld.multVecMatrix(SbVec3f(0.0f, 0.0f, 0.0f), origin);
  return origin;
}

TEST(DragPointDragger, MovesInTheEyeFacingPlaneThroughItsStartingPoint)
{
  // Also turned a quarter about y: the plane faces the eye, not local z.
  struct Case {
    float turn;
  };
  const Case cases[] = {{0.0f}, {float(M_PI / 2)}, {0.4f}};
  for (const Case & c : cases) {
    SCOPED_TRACE(c.turn);
    SoRotation * turn = new SoRotation;
    turn->rotation = SbRotation(SbVec3f(0.0f, 1.0f, 0.0f), c.turn);
    SoDragPointDragger * dragger = new SoDragPointDragger;
    SoSeparator * root = orthographicScene({turn, dragger});
    SbMatrix model;
    model.setRotate(turn->rotation.getValue());

    CallbackLog log;
    log.watch(dragger);
    Dragging drag(root);
    ASSERT_TRUE(drag.press(50, 50));
    // The first switch shows child 1 while the drag is active and returns to child 0 on release.
    EXPECT_EQ(switchShowing(dragger, 0), 1);
    const SbVec3f start = dragger->getWorldStartingPoint();
    drag.moveTo(75, 80);
    const SbVec3f moved = worldOrigin(dragger, model);
    // The pixels moved are 25 and 30, which gives 25 / 50 = 0.5 and 30 / 50 = 0.6.
    EXPECT_TRUE(nearVec3(moved, SbVec3f(0.5f, 0.6f, 0.0f)));
    // The field holds the motion in local space.
    SbVec3f expectedLocal;
    // Turned back as a direction, without translation. For the quarter turn, world x is local z,
    // so the field holds about (0, 0.6, 0.5).
    model.inverse().multDirMatrix(SbVec3f(0.5f, 0.6f, 0.0f), expectedLocal);
    EXPECT_TRUE(nearVec3(dragger->translation.getValue(), expectedLocal));
    drag.release(75, 80);
    EXPECT_EQ(switchShowing(dragger, 0), 0);
    EXPECT_FLOAT_EQ(start[2], dragger->getWorldStartingPoint()[2]);
    // The value callback comes before the motion callback, and the dragger still counts as active
    // during finish. Releasing at the last position adds no further value entry.
    const std::vector<std::string> expected = {"start+", "value+", "motion+", "finish+"};
    EXPECT_EQ(log.calls, expected);
    root->unref();
  }
}

TEST(DragPointDragger, ResettingTheTranslationInTheFinishCallbackMovesItBack)
{
  SoDragPointDragger * dragger = new SoDragPointDragger;
  SoSeparator * root = orthographicScene({dragger});
  dragger->addFinishCallback(
      [](void *, SoDragger * d) { static_cast<SoDragPointDragger *>(d)->translation = SbVec3f(0, 0, 0); });
  Dragging drag(root);
  drag.press(50, 50);
  drag.moveTo(70, 70);
  // 20 pixels on each axis are 20 / 50 = 0.4.
  EXPECT_TRUE(nearVec3(dragger->translation.getValue(), SbVec3f(0.4f, 0.4f, 0.0f)));
  drag.release(70, 70);
  // Writing the field must carry over to the motion matrix, even from inside a finish callback.
  EXPECT_TRUE(nearMatrix(dragger->getMotionMatrix(), SbMatrix::identity()));
  // So the next press at the old place finds it again.
  EXPECT_TRUE(drag.press(50, 50));
  drag.release(50, 50);
  root->unref();
}

} // namespace
