/*
 * Tests what engines have in common, using small adders whose evaluate() and inputChanged() count
 * their calls. The counts show when an evaluation happens, not just what it gives: an input change
 * notifies the slaves' containers at once, and the sum is computed when a slave is read. The
 * fixture registers Adder before making one, because the constructor needs a valid type, and it
 * holds references on the engine and the container until teardown.
 */
#include <Inventor/SoEngineOutputList.h>
#include <Inventor/engines/SoSubEngine.h>
#include <Inventor/fields/SoMFFloat.h>
#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/fields/SoSFString.h>

#include "support/TestContainer.h"

#include <gtest/gtest.h>

// Named, not anonymous: the engine macros define statics that not every
// class here uses.
namespace engine_test {

// sum = a + b, counting its evaluations and input changes.
class Adder : public SoEngine {
  typedef SoEngine inherited;
  SO_ENGINE_HEADER(Adder);

public:
  SoSFFloat a;
  SoSFFloat b;
  SoEngineOutput sum; // (SoSFFloat)

  static void initClass() { SO_ENGINE_INIT_CLASS(Adder, SoEngine, "Engine"); }
  Adder()
  {
    SO_ENGINE_CONSTRUCTOR(Adder);
    SO_ENGINE_ADD_INPUT(a, (0.0f));
    SO_ENGINE_ADD_INPUT(b, (0.0f));
    SO_ENGINE_ADD_OUTPUT(sum, SoSFFloat);
  }

  int evaluations = 0;
  int changes = 0;
  SoField * lastChanged = nullptr;
  // Static, so that it can be read after an engine is gone. It keeps counting from test to test,
  // so compare it with an earlier reading.
  static int destroyed;

  // Runs the protected evaluate() without a slave asking for a value.
  void evaluateNow() { evaluate(); }
  SbBool builtIn() const { return isBuiltIn; }

protected:
  ~Adder() override { ++destroyed; }
  void evaluate() override
  {
    ++evaluations;
    // The adder keeps no sum of its own: the macro passes the call on to the fields connected to
    // the output.
    SO_ENGINE_OUTPUT(sum, SoSFFloat, setValue(a.getValue() + b.getValue()));
  }
  void inputChanged(SoField * which) override
  {
    ++changes;
    lastChanged = which;
  }
};

SO_ENGINE_SOURCE(Adder)
int Adder::destroyed = 0;

// An adder of three, deriving its catalogs from Adder's.
class Adder3 : public Adder {
  typedef Adder inherited;
  SO_ENGINE_HEADER(Adder3);

public:
  SoSFFloat c;
  // Adder must be registered first, as its type is the parent.
  static void initClass() { SO_ENGINE_INIT_CLASS(Adder3, Adder, "Adder"); }
  Adder3()
  {
    SO_ENGINE_CONSTRUCTOR(Adder3);
    SO_ENGINE_ADD_INPUT(c, (0.0f));
  }
};

SO_ENGINE_SOURCE(Adder3)

class ReadOnlyFloat : public SoSFFloat {
public:
  // Makes the field refuse an engine's values even while it is connected.
  SbBool isReadOnly() const override { return TRUE; }
};

class Engines : public ::testing::Test {
protected:
  void SetUp() override
  {
    // Runs again for each test, so it relies on a repeated registration having no effect.
    Adder::initClass();
    engine = new Adder;
    engine->ref();
    holder = new TestContainer;
    holder->ref();
  }
  void TearDown() override
  {
    holder->unref();
    engine->unref();
  }
  Adder * engine = nullptr;
  TestContainer * holder = nullptr;
};

TEST_F(Engines, EvaluateLazilyOnceForAllSlaves)
{
  SoSFFloat first, second;
  ASSERT_TRUE(holder->width.connectFrom(&engine->sum));
  ASSERT_TRUE(first.connectFrom(&engine->sum));
  ASSERT_TRUE(second.connectFrom(&engine->sum));
  engine->a.setValue(1);
  engine->b.setValue(2);
  EXPECT_EQ(engine->evaluations, 0);

  EXPECT_EQ(first.getValue(), 3.0f);
  EXPECT_EQ(engine->evaluations, 1);
  EXPECT_EQ(second.getValue(), 3.0f);
  EXPECT_EQ(holder->width.getValue(), 3.0f);
  EXPECT_EQ(engine->evaluations, 1);

  // An input change tells the slaves' containers at once, and the
  // evaluation waits for a read.
  holder->heard.clear();
  engine->a.setValue(10);
  // The three changes are a, b and a again. Connecting and reading do not count as input changes.
  EXPECT_EQ(engine->changes, 3);
  EXPECT_EQ(engine->lastChanged, &engine->a);
  ASSERT_EQ(holder->notifications(), 1);
  EXPECT_EQ(holder->lastField(), &holder->width);
  EXPECT_EQ(engine->evaluations, 1);
  EXPECT_EQ(second.getValue(), 12.0f);
  EXPECT_EQ(first.getValue(), 12.0f);
  EXPECT_EQ(engine->evaluations, 2);
  // The fetch itself notified nobody.
  EXPECT_EQ(holder->notifications(), 1);
  first.disconnect();
  second.disconnect();
  holder->width.disconnect();
}

TEST_F(Engines, AFreshSlaveGetsAFreshValue)
{
  engine->a.setValue(4);
  SoSFFloat early, late;
  ASSERT_TRUE(early.connectFrom(&engine->sum));
  EXPECT_EQ(early.getValue(), 4.0f);
  ASSERT_TRUE(late.connectFrom(&engine->sum));
  EXPECT_EQ(late.getValue(), 4.0f);
  // No input changed between the reads, yet the late slave costs a second evaluation: results live
  // in the slaves, so a new one is filled only by a new run.
  EXPECT_EQ(engine->evaluations, 2);
}

TEST_F(Engines, DisabledOutputsWriteNothingUntilEnabled)
{
  ASSERT_TRUE(holder->width.connectFrom(&engine->sum));
  engine->a.setValue(1);
  EXPECT_EQ(holder->width.getValue(), 1.0f);
  engine->sum.enable(FALSE);
  EXPECT_FALSE(engine->sum.isEnabled());
  holder->heard.clear();
  engine->a.setValue(5);
  EXPECT_EQ(holder->notifications(), 0);
  EXPECT_EQ(holder->width.getValue(), 1.0f);
  engine->sum.enable(TRUE);
  // Enabling alone notifies, and the next read then gives the 5 that was set while the output was
  // off.
  EXPECT_EQ(holder->notifications(), 1);
  EXPECT_EQ(holder->width.getValue(), 5.0f);
  holder->width.disconnect();
}

TEST_F(Engines, WritesOutsideAFetchNotify)
{
  ASSERT_TRUE(holder->width.connectFrom(&engine->sum));
  engine->a.setValue(2);
  EXPECT_EQ(holder->width.getValue(), 2.0f);
  holder->heard.clear();
  // b changes silently, so width is not told that it is out of date. evaluateNow() then writes 2 +
  // 3 = 5 into it directly, and such a write, unlike a fetch, must notify the container.
  engine->b.enableNotify(FALSE);
  engine->b.setValue(3);
  engine->evaluateNow();
  EXPECT_EQ(holder->notifications(), 1);
  EXPECT_EQ(holder->width.getValue(), 5.0f);
  holder->width.disconnect();
}

TEST_F(Engines, ConvertedAndReadOnlySlaves)
{
  SoMFFloat list;
  SoSFString text;
  ReadOnlyFloat fixed;
  fixed.setValue(-1);
  ASSERT_TRUE(list.connectFrom(&engine->sum));
  ASSERT_TRUE(text.connectFrom(&engine->sum));
  ASSERT_TRUE(fixed.connectFrom(&engine->sum));
  engine->a.setValue(1.5f);
  // Asking for the count is a read too, and must bring the list up to date.
  ASSERT_EQ(list.getNum(), 1);
  EXPECT_EQ(list[0], 1.5f);
  EXPECT_EQ(text.getValue(), "1.5");
  EXPECT_EQ(fixed.getValue(), -1.0f);
  SoEngineOutput * source = nullptr;
  EXPECT_TRUE(list.getConnectedEngine(source));
  // The list has another type than the output, but the lookup must still name the engine's output
  // itself, not something that converts between them.
  EXPECT_EQ(source, &engine->sum);
  EXPECT_TRUE(list.isConnectedFromEngine());
  SoField * field = nullptr;
  EXPECT_FALSE(list.getConnectedField(field));

  engine->b.setValue(1);
  EXPECT_EQ(list[0], 2.5f);
  list.disconnect();
  EXPECT_EQ(list[0], 2.5f);
  text.disconnect();
  fixed.disconnect();
}

TEST_F(Engines, ConnectionsKeepTheEngineAlive)
{
  const int destroyedBefore = Adder::destroyed;
  // No reference is taken here, so the two connections alone keep the engine alive.
  Adder * loose = new Adder;
  SoSFFloat one, two;
  ASSERT_TRUE(one.connectFrom(&loose->sum));
  ASSERT_TRUE(two.connectFrom(&loose->sum));
  EXPECT_EQ(loose->getRefCount(), 2);
  // A repeat replaces the connection without letting the engine go.
  ASSERT_TRUE(one.connectFrom(&loose->sum));
  EXPECT_EQ(loose->getRefCount(), 2);
  EXPECT_EQ(loose->sum.getNumConnections(), 2);
  // Neither slave reads the 6 while connected. The value must have been fetched by the time the
  // last disconnect() destroys the engine, or two would be left with an old one.
  loose->a.setValue(6);
  one.disconnect();
  EXPECT_EQ(Adder::destroyed, destroyedBefore);
  two.disconnect();
  EXPECT_EQ(Adder::destroyed, destroyedBefore + 1);
  EXPECT_EQ(two.getValue(), 6.0f);
}

TEST_F(Engines, OutputsAndCatalogs)
{
  EXPECT_EQ(engine->getOutput("sum"), &engine->sum);
  EXPECT_EQ(engine->getOutput("nothing"), nullptr);
  SbName name;
  EXPECT_TRUE(engine->getOutputName(&engine->sum, name));
  EXPECT_EQ(name, SbName("sum"));
  SoEngineOutputList outputs;
  EXPECT_EQ(engine->getOutputs(outputs), 1);
  EXPECT_EQ(engine->sum.getConnectionType(), SoSFFloat::getClassTypeId());
  EXPECT_EQ(engine->sum.getContainer(), engine);
  EXPECT_EQ(engine->getField("b"), &engine->b);
  EXPECT_FALSE(engine->builtIn());
  EXPECT_TRUE(engine->isOfType(SoEngine::getClassTypeId()));
  EXPECT_EQ(SoType::fromName("Adder"), Adder::getClassTypeId());

  Adder3::initClass();
  Adder3 * three = new Adder3;
  three->ref();
  // Adder3 takes over a and b and adds c, which must not leak into the catalog of Adder.
  EXPECT_EQ(three->getFieldData()->getNumFields(), 3);
  EXPECT_EQ(engine->getFieldData()->getNumFields(), 2);
  // The output is declared in Adder, but the lookup has to give the member of this very instance.
  EXPECT_EQ(three->getOutput("sum"), &three->sum);
  EXPECT_EQ(Adder3::getClassTypeId().getParent(), Adder::getClassTypeId());
  three->unref();

  // A repeated registration changes nothing.
  const SoType type = Adder::getClassTypeId();
  const int types = SoType::getNumTypes();
  Adder::initClass();
  EXPECT_EQ(Adder::getClassTypeId(), type);
  EXPECT_EQ(SoType::getNumTypes(), types);

  Adder * made = static_cast<Adder *>(SoType::fromName("Adder").createInstance());
  ASSERT_NE(made, nullptr);
  made->ref();
  EXPECT_EQ(made->getTypeId(), type);
  made->unref();
}

// Has no initClass() and is never registered, so its type is still bad when the constructor checks
// it.
class Unregistered : public SoEngine {
  SO_ENGINE_HEADER(Unregistered);

public:
  SoEngineOutput out;
  Unregistered() { SO_ENGINE_CONSTRUCTOR(Unregistered); }

protected:
  void evaluate() override {}
};

SO_ENGINE_SOURCE(Unregistered)

TEST(EngineDeathTest, ConstructingBeforeRegistrationAsserts)
{
  // The threadsafe style runs the death test in a freshly started copy of the program, which
  // avoids trouble with threads that may already exist.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The expected text is a regular expression, so its parentheses are escaped.
  EXPECT_DEATH({ new Unregistered; }, "Unregistered::classTypeId != SoType::badType\\(\\)");
}

} // namespace engine_test
