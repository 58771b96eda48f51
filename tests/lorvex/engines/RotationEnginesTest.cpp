/*
 * Connects fields to the outputs of Rot2Heading and LxInverseRotation, changes the engines' inputs
 * and reads the fields back, which pulls the evaluation. The tests cover the values, the number of
 * values, outputs that must not be written, and creation from file text. Each test references its
 * engine first, disconnects its fields at the end and then releases the engine.
 */
#include <lorvex/Lorvex.h>
#include <lorvex/engines/LxInverseRotation.h>
#include <lorvex/engines/Rot2Heading.h>

#include <Inventor/SoDB.h>
#include <Inventor/SoInput.h>
#include <Inventor/fields/SoMFRotation.h>
#include <Inventor/fields/SoMFVec3f.h>

#include "support/MathAssertions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

const float HALF_PI = float(M_PI / 2.0);

// A field that an engine must not write.
class ReadOnlyVec3f : public SoMFVec3f {
public:
  // Reports itself as read-only while still accepting a connection, so a test can see whether the
  // engine respects the flag.
  SbBool isReadOnly() const override { return TRUE; }
};

class RotationEngines : public ::testing::Test {
protected:
  void SetUp() override { lorvex_init(); }

  // A new engine has a reference count of zero. This takes the test's own reference, which each
  // caller gives back with unref.
  template <class Engine> static Engine * held()
  {
    Engine * engine = new Engine;
    engine->ref();
    return engine;
  }
};

TEST_F(RotationEngines, FreshEnginesGiveOneValue)
{
  Rot2Heading * heading = held<Rot2Heading>();
  SoMFVec3f directions;
  directions.connectFrom(&heading->heading);
  ASSERT_EQ(directions.getNum(), 1);
  // An engine with default input holds one identity rotation, and the heading without rotation is
  // the negative z axis.
  EXPECT_TRUE(nearVec3(directions[0], SbVec3f(0, 0, -1), 1e-6f));

  LxInverseRotation * inverse = held<LxInverseRotation>();
  SoMFRotation rotations;
  rotations.connectFrom(&inverse->inverse);
  ASSERT_EQ(rotations.getNum(), 1);
  EXPECT_TRUE(rotations[0].equals(SbRotation::identity(), 1e-6f));

  directions.disconnect();
  rotations.disconnect();
  heading->unref();
  inverse->unref();
}

TEST_F(RotationEngines, HeadingsOfRotationsAndOfTheirInverses)
{
  // The heading is (0, 0, -1) turned by the rotation: a quarter turn about y gives (-1, 0, 0), and
  // its inverse gives (1, 0, 0). A half turn points the same way in both directions.
  struct Case {
    SbRotation rotation;
    SbVec3f heading, inverseHeading;
  };
  const Case cases[] = {
      {SbRotation::identity(), {0, 0, -1}, {0, 0, -1}},
      {SbRotation(SbVec3f(0, 1, 0), HALF_PI), {-1, 0, 0}, {1, 0, 0}},
      {SbRotation(SbVec3f(1, 0, 0), HALF_PI), {0, 1, 0}, {0, -1, 0}},
      {SbRotation(SbVec3f(0, 1, 0), float(M_PI)), {0, 0, 1}, {0, 0, 1}},
  };
  Rot2Heading * engine = held<Rot2Heading>();
  // Removes the default entry, so that the loop, which appends at index getNum(), starts at 0.
  engine->rotation.setNum(0);
  for (const Case & c : cases) engine->rotation.set1Value(engine->rotation.getNum(), c.rotation);
  SoMFVec3f directions;
  directions.connectFrom(&engine->heading);

  ASSERT_EQ(directions.getNum(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(nearVec3(directions[i], cases[i].heading, 1e-6f)) << i;

  // Changing this input alone must refresh the connected field; nothing is reconnected.
  engine->inverse = TRUE;
  ASSERT_EQ(directions.getNum(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(nearVec3(directions[i], cases[i].inverseHeading, 1e-6f)) << i;

  directions.disconnect();
  engine->unref();
}

TEST_F(RotationEngines, OutputsFollowTheNumberOfInputs)
{
  Rot2Heading * heading = held<Rot2Heading>();
  LxInverseRotation * inverse = held<LxInverseRotation>();
  SoMFVec3f directions;
  // Five old entries show that the engine also shrinks its target, to three and later to none.
  directions.setNum(5);
  directions.connectFrom(&heading->heading);
  SoMFRotation inverses;
  inverses.setNum(5);
  inverses.connectFrom(&inverse->inverse);

  const SbRotation three[] = {SbRotation(SbVec3f(0, 0, 1), 0.5f), SbRotation(SbVec3f(0, 1, 0), 1.0f),
                              SbRotation(SbVec3f(1, 0, 0), 2.0f)};
  heading->rotation.setValues(0, 3, three);
  heading->rotation.setNum(3);
  inverse->rotation.setValues(0, 3, three);
  inverse->rotation.setNum(3);
  EXPECT_EQ(directions.getNum(), 3);
  ASSERT_EQ(inverses.getNum(), 3);
  // An inverse combined with its rotation must give the identity, which needs no table of expected
  // values.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE((inverses[i] * three[i]).equals(SbRotation::identity(), 1e-5f)) << i;

  heading->rotation.setNum(0);
  inverse->rotation.setNum(0);
  EXPECT_EQ(directions.getNum(), 0);
  EXPECT_EQ(inverses.getNum(), 0);

  directions.disconnect();
  inverses.disconnect();
  heading->unref();
  inverse->unref();
}

TEST_F(RotationEngines, ReadOnlyAndDisabledOutputsAreLeftAlone)
{
  Rot2Heading * engine = held<Rot2Heading>();
  ReadOnlyVec3f locked;
  locked.setValues(0, 2, std::vector<SbVec3f>{{1, 2, 3}, {4, 5, 6}}.data());
  locked.connectFrom(&engine->heading);
  SoMFVec3f plain;
  // The second field shows that the engine did evaluate, so the unchanged entries in the locked
  // one are not just a missing update.
  plain.connectFrom(&engine->heading);
  ASSERT_EQ(plain.getNum(), 1);
  EXPECT_EQ(locked.getNum(), 2);
  EXPECT_EQ(locked[1], SbVec3f(4, 5, 6));

  // While the output is disabled, the new rotation must not reach the field. Enabling it again
  // delivers the value without another change of input.
  engine->heading.enable(FALSE);
  engine->rotation.setValue(SbRotation(SbVec3f(0, 1, 0), HALF_PI));
  EXPECT_TRUE(nearVec3(plain[0], SbVec3f(0, 0, -1), 1e-6f));
  engine->heading.enable(TRUE);
  EXPECT_TRUE(nearVec3(plain[0], SbVec3f(-1, 0, 0), 1e-6f));

  locked.disconnect();
  plain.disconnect();
  engine->unref();
}

TEST_F(RotationEngines, ReadFromAFileByClassName)
{
  // The second rotation has angle 0 and is the identity, so its heading stays (0, 0, -1) with
  // inverse set. The first is a quarter turn about y, inverted to (1, 0, 0).
  const char * text = "#Inventor V2.1 ascii\n"
                      "Rot2Heading { rotation [0 1 0 1.5707963, 1 0 0 0] inverse TRUE }\n";
  SoInput in;
  in.setBuffer(text, strlen(text));
  SoBase * base = nullptr;
  ASSERT_TRUE(SoDB::read(&in, base));
  // SoDB::read also succeeds at the end of the input and then gives a null base, so success alone
  // does not prove that an engine was read.
  ASSERT_NE(base, nullptr);
  base->ref();
  // Checked before the cast below, which does no check of its own.
  ASSERT_EQ(base->getTypeId(), Rot2Heading::getClassTypeId());
  Rot2Heading * engine = static_cast<Rot2Heading *>(base);
  SoMFVec3f directions;
  directions.connectFrom(&engine->heading);
  ASSERT_EQ(directions.getNum(), 2);
  EXPECT_TRUE(nearVec3(directions[0], SbVec3f(1, 0, 0), 1e-5f));
  EXPECT_TRUE(nearVec3(directions[1], SbVec3f(0, 0, -1), 1e-6f));
  directions.disconnect();
  base->unref();
}

} // namespace
