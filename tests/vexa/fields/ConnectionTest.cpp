/*
 * Exercises connections between fields: a slave field takes over its master's value, converted
 * when the kinds differ, and its container is notified of the change. The first group uses two
 * containers whose logs of heard notifications are cleared before a step, so that a count covers
 * that step alone. The parameterized group builds fields by type name, connects them and then sets
 * the master from text. The last group covers empty lists, unparsable text and connections that
 * must be refused with an error.
 */
#include <Inventor/SoFieldList.h>
#include <Inventor/fields/SoMFInt32.h>
#include <Inventor/fields/SoSFTrigger.h>

#include "FieldTestSupport.h"
#include "support/DebugErrorCapture.h"
#include "support/TestContainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Gives each test a master and a slave container, held by one reference each. TearDown drops those
// references, so fields on a test's own stack or heap are gone before the containers are released.
class Connection : public ::testing::Test {
protected:
  void SetUp() override
  {
    master = new TestContainer;
    master->ref();
    slave = new TestContainer;
    slave->ref();
  }
  void TearDown() override
  {
    slave->unref();
    master->unref();
  }
  TestContainer * master = nullptr;
  TestContainer * slave = nullptr;
};

TEST_F(Connection, SlaveShowsTheMasterAndItsContainerHearsAtOnce)
{
  master->width.setValue(2);
  ASSERT_TRUE(slave->width.connectFrom(&master->width));
  // Connecting counts as a change of the slave, so its container hears once even though nobody has
  // read the new value yet.
  EXPECT_EQ(slave->notifications(), 1);
  EXPECT_EQ(slave->width.getValue(), 2.0f);
  EXPECT_TRUE(slave->width.isConnected());
  EXPECT_TRUE(slave->width.isConnectedFromField());
  EXPECT_FALSE(slave->width.isConnectedFromEngine());
  SoField * found = nullptr;
  EXPECT_TRUE(slave->width.getConnectedField(found));
  EXPECT_EQ(found, &master->width);
  SoFieldList slaves;
  EXPECT_EQ(master->width.getForwardConnections(slaves), 1);
  EXPECT_EQ(slaves[0], &slave->width);

  // The log still holds the notification caused by connecting. It is cleared so that the next
  // count belongs to the master's change alone.
  slave->heard.clear();
  master->width.setValue(3);
  ASSERT_EQ(slave->notifications(), 1);
  EXPECT_EQ(slave->lastField(), &slave->width);
  EXPECT_EQ(slave->width.getValue(), 3.0f);

  // Connecting without notification tells nobody.
  slave->heard.clear();
  ASSERT_TRUE(slave->count.connectFrom(&master->count, TRUE));
  EXPECT_EQ(slave->notifications(), 0);
}

TEST_F(Connection, DisconnectKeepsTheValue)
{
  ASSERT_TRUE(slave->width.connectFrom(&master->width));
  master->width.setValue(4);
  slave->width.disconnect();
  EXPECT_FALSE(slave->width.isConnected());
  EXPECT_EQ(slave->width.getValue(), 4.0f);
  // Once disconnected, the slave keeps 4 as its own value and a later change of the former master
  // no longer reaches it.
  master->width.setValue(5);
  EXPECT_EQ(slave->width.getValue(), 4.0f);

  ASSERT_TRUE(slave->width.connectFrom(&master->width));
  master->width.setValue(6);
  slave->width.disconnect(&master->width);
  EXPECT_EQ(slave->width.getValue(), 6.0f);
  DebugErrorCapture errors;
  // The connection was already removed just above, so naming the same master again finds nothing
  // to disconnect and posts one warning.
  slave->width.disconnect(&master->width);
  EXPECT_EQ(errors.count(SoDebugError::WARNING), 1);
}

TEST_F(Connection, ARepeatReplacesAndAppendAdds)
{
  ASSERT_TRUE(slave->width.connectFrom(&master->width));
  // Without the append argument a new connection replaces the existing ones. Connecting to the
  // same master twice therefore leaves one entry on each side, not two.
  ASSERT_TRUE(slave->width.connectFrom(&master->width));
  EXPECT_EQ(slave->width.getNumConnections(), 1);
  SoFieldList slaves;
  EXPECT_EQ(master->width.getForwardConnections(slaves), 1);

  SoSFFloat other;
  other.setValue(8);
  ASSERT_TRUE(slave->width.connectFrom(&other));
  EXPECT_EQ(slave->width.getNumConnections(), 1);
  EXPECT_EQ(slave->width.getValue(), 8.0f);
  // The list still holds the slave found by the earlier query, so it is emptied before it is used
  // again.
  slaves.truncate(0);
  EXPECT_EQ(master->width.getForwardConnections(slaves), 0);

  // The second argument leaves notification on and the third appends, so the connection to other
  // stays and the slave now has two masters.
  ASSERT_TRUE(slave->width.connectFrom(&master->width, FALSE, TRUE));
  EXPECT_EQ(slave->width.getNumConnections(), 2);
  SoFieldList masters;
  EXPECT_EQ(slave->width.getConnections(masters), 2);
  // The slave shows the master that changed last.
  other.setValue(9);
  EXPECT_EQ(slave->width.getValue(), 9.0f);
  master->width.setValue(10);
  EXPECT_EQ(slave->width.getValue(), 10.0f);
  // Called with no argument, disconnect drops both masters at once.
  slave->width.disconnect();
  EXPECT_EQ(slave->width.getNumConnections(), 0);
}

TEST_F(Connection, ADestroyedMasterLeavesItsLastValue)
{
  auto lonely = std::make_unique<SoSFFloat>();
  ASSERT_TRUE(slave->width.connectFrom(lonely.get()));
  lonely->setValue(12);
  // Nothing reads the slave between setting 12 and destroying the master. The value must therefore
  // have been taken over by the time the master is gone, or the slave would be left with an older
  // one.
  lonely.reset();
  EXPECT_FALSE(slave->width.isConnected());
  EXPECT_EQ(slave->width.getValue(), 12.0f);

  // A destroyed slave leaves its master's forward connections.
  auto follower = std::make_unique<SoSFFloat>();
  ASSERT_TRUE(follower->connectFrom(&master->width));
  follower.reset();
  SoFieldList slaves;
  EXPECT_EQ(master->width.getForwardConnections(slaves), 0);
  // Changing the master once more walks its forward connections, which would reach a destroyed
  // field if the follower were still listed.
  master->width.setValue(1);
}

TEST_F(Connection, CyclesOfConnectionsEnd)
{
  ASSERT_TRUE(slave->width.connectFrom(&master->width));
  // Closes the loop from slave back to master. The expectations below show that a change goes
  // round once: each container hears exactly one notification and the value 7 survives on both
  // sides.
  ASSERT_TRUE(master->width.connectFrom(&slave->width, FALSE, TRUE));
  slave->heard.clear();
  master->heard.clear();
  master->width.setValue(7);
  EXPECT_EQ(slave->width.getValue(), 7.0f);
  EXPECT_EQ(master->width.getValue(), 7.0f);
  EXPECT_EQ(slave->notifications(), 1);
  EXPECT_EQ(master->notifications(), 1);
  // The loop is opened again before TearDown releases the two containers.
  master->width.disconnect();
}

TEST_F(Connection, DisabledConnectionsAreIgnored)
{
  ASSERT_TRUE(slave->width.connectFrom(&master->width));
  // The connection stays in place but changes are not passed on: the slave's container hears
  // nothing and the slave still reads 0. Enabling it again brings in the value missed meanwhile,
  // so the next read gives 3 without another change of the master.
  slave->width.enableConnection(FALSE);
  EXPECT_FALSE(slave->width.isConnectionEnabled());
  slave->heard.clear();
  master->width.setValue(3);
  EXPECT_EQ(slave->notifications(), 0);
  EXPECT_EQ(slave->width.getValue(), 0.0f);
  slave->width.enableConnection(TRUE);
  EXPECT_EQ(slave->width.getValue(), 3.0f);
}

TEST_F(Connection, TriggersPassChangesOn)
{
  SoSFTrigger trigger;
  // A trigger on the stack belongs to no container by itself. Naming the slave container as its
  // owner gives its notifications somewhere to be heard.
  trigger.setContainer(slave);
  ASSERT_TRUE(trigger.connectFrom(&master->width));
  slave->heard.clear();
  master->width.setValue(1);
  ASSERT_EQ(slave->notifications(), 1);
  EXPECT_EQ(slave->lastField(), &trigger);

  SoSFTrigger source;
  ASSERT_TRUE(slave->flag.connectFrom(&source));
  slave->heard.clear();
  // A trigger carries no value, so setting it only sends a notification. That is enough to reach
  // the container of the connected flag.
  source.setValue();
  EXPECT_EQ(slave->notifications(), 1);
  EXPECT_EQ(slave->lastField(), &slave->flag);
  slave->flag.disconnect();
  trigger.disconnect();
}

// One conversion to try: type names of the master and slave fields, the text set on the master,
// and the text the slave must then write.
struct ConversionCase {
  const char * from;
  const char * to;
  const char * masterText;
  const char * slaveText;
};

class Conversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(Conversion, SlaveShowsTheConvertedValue)
{
  const ConversionCase & c = GetParam();
  auto masterField = makeField(c.from);
  auto slaveField = makeField(c.to);
  ASSERT_TRUE(masterField && slaveField);
  DebugErrorCapture errors;
  // The connection is made before the master gets its value, so the value arrives as a change
  // through a live connection and not as the one present when connecting.
  ASSERT_TRUE(slaveField->connectFrom(masterField.get()));
  ASSERT_TRUE(masterField->set(c.masterText));
  EXPECT_EQ(textOf(*slaveField), c.slaveText);
  EXPECT_EQ(errors.count(), 0);
}

// A list gives its first value to a single field, and a single value becomes a list of one. Floats
// are cut towards zero for integers, -2.75 giving -2, and are clamped to the range, 1e20 giving
// 2147483647. A list goes into a single string as its whole text, while a list of strings gets one
// string for each value.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Conversion,
    ::testing::Values(ConversionCase{"SFFloat", "MFFloat", "2.5", "2.5"},
                      ConversionCase{"MFFloat", "SFFloat", "[ 3, 4 ]", "3"},
                      ConversionCase{"SFString", "MFString", "\"x y\"", "\"x y\""},
                      ConversionCase{"MFString", "SFString", "[ \"a\", \"b\" ]", "\"a\""},
                      ConversionCase{"SFBool", "SFInt32", "TRUE", "1"},
                      ConversionCase{"SFBool", "SFInt32", "FALSE", "0"},
                      ConversionCase{"SFFloat", "SFInt32", "-2.75", "-2"},
                      ConversionCase{"SFFloat", "SFInt32", "1e20", "2147483647"},
                      ConversionCase{"SFInt32", "SFFloat", "7", "7"},
                      ConversionCase{"SFFloat", "SFBool", "0.5", "TRUE"},
                      ConversionCase{"MFInt32", "MFFloat", "[ 1, 2 ]", "[ 1, 2 ]"},
                      ConversionCase{"MFFloat", "SFInt32", "[ 9.5, 1 ]", "9"},
                      ConversionCase{"SFInt32", "MFFloat", "4", "4"},
                      ConversionCase{"SFFloat", "SFString", "1.5", "\"1.5\""},
                      ConversionCase{"SFBool", "SFString", "TRUE", "\"TRUE\""},
                      ConversionCase{"MFInt32", "SFString", "[ 1, 2 ]", "\"[ 1, 2 ]\""},
                      ConversionCase{"MFFloat", "MFString", "[ 1, 2 ]", "[ \"1\",\n    \"2\" ]"},
                      ConversionCase{"SFString", "SFFloat", "\"2.25\"", "2.25"},
                      ConversionCase{"SFString", "MFInt32", "\"[ 1, 2 ]\"", "[ 1, 2 ]"},
                      ConversionCase{"MFString", "MFFloat", "[ \"1\", \"2\" ]", "[ 1, 2 ]"},
                      ConversionCase{"MFString", "SFBool", "[ \"TRUE\" ]", "TRUE"}));

TEST(ConversionEdges, AnEmptyListKeepsTheSingleValue)
{
  SoMFFloat list;
  SoSFFloat single;
  single.setValue(9);
  // An empty list has no first value to hand over, so the single field stays at 9. Emptying the
  // list later likewise leaves the 4 it had delivered.
  ASSERT_TRUE(single.connectFrom(&list));
  EXPECT_EQ(single.getValue(), 9.0f);
  list.set1Value(0, 4);
  EXPECT_EQ(single.getValue(), 4.0f);
  list.setNum(0);
  EXPECT_EQ(single.getValue(), 4.0f);
}

TEST(ConversionEdges, UnparsableTextKeepsTheValue)
{
  SoSFString text;
  SoSFFloat number;
  number.setValue(3);
  ASSERT_TRUE(number.connectFrom(&text));
  // The capture begins after connecting, so the single error counted below comes from the text
  // that cannot be parsed as a number.
  DebugErrorCapture errors;
  text.setValue("not a number");
  EXPECT_EQ(number.getValue(), 3.0f);
  EXPECT_EQ(errors.count(SoDebugError::ERROR), 1);
}

// A field class made outside Vexa, with the public macros: its values have
// no conversion to anything.
class SoSFTestKind : public SoSField {
  typedef SoSField inherited;
  SO_SFIELD_HEADER(SoSFTestKind, int, int);
};

SO_SFIELD_SOURCE(SoSFTestKind, int, int)

void
SoSFTestKind::initClass()
{
  SO_SFIELD_INIT_CLASS(SoSFTestKind, SoSField);
}

SbBool
SoSFTestKind::readValue(SoInput *)
{
  // Reading reports failure and writing puts out nothing. The refusal test below needs only the
  // type and its lack of conversions.
  return FALSE;
}

void
SoSFTestKind::writeValue(SoOutput *) const
{
}

TEST(ConversionEdges, ImpossibleConnectionsAreRefused)
{
  // The type has to be registered before the first instance is made and before it can be found by
  // name.
  SoSFTestKind::initClass();
  EXPECT_EQ(SoType::fromName("SoSFTestKind"), SoSFTestKind::getClassTypeId());
  SoSFTestKind other;
  SoSFFloat number;
  DebugErrorCapture errors;
  EXPECT_FALSE(number.connectFrom(&other));
  EXPECT_FALSE(number.connectFrom(static_cast<SoField *>(nullptr)));
  EXPECT_FALSE(number.connectFrom(&number));
  EXPECT_FALSE(number.isConnected());
  // One error for each refused call: a kind without a conversion, a null master, and a field
  // connected to itself.
  EXPECT_EQ(errors.count(SoDebugError::ERROR), 3);
  EXPECT_TRUE(errors.contains("no conversion from SoSFTestKind to SFFloat"));
}

} // namespace
