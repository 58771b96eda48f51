/*
 * Shuts the library down and starts it again in one process, checking that finish clears types,
 * field data, counters and indices and that init and initTestNodes bring the classes back. They
 * have to be registered again before a node is constructed.
 */
#include <Inventor/SoDB.h>
#include <Inventor/nodes/SoGroup.h>
#include <Inventor/nodes/SoSeparator.h>

#include "support/TestNodes.h"

#include <gtest/gtest.h>

namespace {

TEST(NodeAtExit, FinishForgetsNodeClassesAndInitStartsThemOver)
{
  initTestNodes();
  const int groupIndex = SoGroup::getClassTypeId().getData();
  SampleNode * sample = new SampleNode;
  sample->ref();
  EXPECT_EQ(SampleNode::instances(), 1u);
  sample->unref();
  ASSERT_NE(*SampleNode::getFieldDataPtr(), nullptr);

  SoDB::finish();
  EXPECT_TRUE(SampleNode::getClassTypeId().isBad());
  EXPECT_TRUE(SoSeparator::getClassTypeId().isBad());
  EXPECT_TRUE(SoNode::getClassTypeId().isBad());
  EXPECT_EQ(*SampleNode::getFieldDataPtr(), nullptr);
  EXPECT_EQ(*SoSeparator::getFieldDataPtr(), nullptr);
  EXPECT_EQ(SampleNode::instances(), 0u);
  EXPECT_EQ(SoNode::getNextActionMethodIndex(), 0);
  EXPECT_TRUE(SoType::fromName("SampleNode").isBad());

  SoDB::init();
  initTestNodes();
  // Numbering restarted at 0 and SoGroup came at the same point again, so its index is the old
  // one.
  EXPECT_EQ(SoGroup::getClassTypeId().getData(), groupIndex);
  EXPECT_EQ(SoType::fromName("SampleNode"), SampleNode::getClassTypeId());
  sample = new SampleNode;
  sample->ref();
  EXPECT_EQ(SampleNode::instances(), 1u);
  EXPECT_EQ(sample->getFieldData()->getNumFields(), 13);
  sample->unref();
}

} // namespace
