/*
 * Checks how node classes enter the type registry and what their macros set up. The small classes
 * at the top stand for a missing registration, a late one and an abstract parent, and the tests
 * drive them through initClass, the constructors and the registry's factory. Registration gives a
 * class its type and action method index, while its field data appears with the first constructor
 * call. Types, indices and counters belong to the whole process, so a parent has to be registered
 * before its child.
 */
#include <Inventor/SoType.h>
#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/nodes/SoGroup.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoSubNode.h>

#include "support/TestNodes.h"

#include <gtest/gtest.h>

#include <vector>

// The classes have external linkage, as node classes do: their generated
// members are used through the type registry only.
namespace registration {

// Never registered: constructing one is a programming error.
class UnregisteredNode : public SoNode {
  SO_NODE_HEADER(UnregisteredNode);

public:
  UnregisteredNode() { SO_NODE_CONSTRUCTOR(UnregisteredNode); }
};
SO_NODE_SOURCE(UnregisteredNode)

// Registered by the tests themselves, to watch the registration happen.
class LateNode : public SoNode {
  SO_NODE_HEADER(LateNode);

public:
  SoSFFloat size;
  // The third argument is the parent's name in the registry, "Node" for SoNode, since the
  // library's classes are registered without their prefix.
  static void initClass() { SO_NODE_INIT_CLASS(LateNode, SoNode, "Node"); }
  // Opens the macros' own counter to the tests: 0 after registering, 2 after two constructions.
  static unsigned int instances() { return classinstances; }
  LateNode()
  {
    SO_NODE_CONSTRUCTOR(LateNode);
    SO_NODE_ADD_FIELD(size, (2.5f));
  }
};
SO_NODE_SOURCE(LateNode)

// A child of a class that nobody registered.
class OrphanNode : public UnregisteredNode {
  SO_NODE_HEADER(OrphanNode);

public:
  static void initClass() { SO_NODE_INIT_CLASS(OrphanNode, UnregisteredNode, "UnregisteredNode"); }
  OrphanNode() { SO_NODE_CONSTRUCTOR(OrphanNode); }
};
SO_NODE_SOURCE(OrphanNode)

// An abstract class with a field, and a concrete class below it.
class AbstractShape : public SoNode {
  SO_NODE_ABSTRACT_HEADER(AbstractShape);

public:
  SoSFFloat weight;
  static void initClass() { SO_NODE_INIT_ABSTRACT_CLASS(AbstractShape, SoNode, "Node"); }

protected:
  AbstractShape()
  {
    SO_NODE_CONSTRUCTOR(AbstractShape);
    // Runs before the constructor body of a derived class, so weight comes ahead of the fields
    // added there.
    SO_NODE_ADD_FIELD(weight, (1.0f));
  }
};
SO_NODE_ABSTRACT_SOURCE(AbstractShape)

class ConcreteShape : public AbstractShape {
  SO_NODE_HEADER(ConcreteShape);

public:
  SoSFFloat height;
  static void initClass() { SO_NODE_INIT_CLASS(ConcreteShape, AbstractShape, "AbstractShape"); }
  ConcreteShape()
  {
    SO_NODE_CONSTRUCTOR(ConcreteShape);
    SO_NODE_ADD_FIELD(height, (3.0f));
  }
};
SO_NODE_SOURCE(ConcreteShape)

} // namespace registration

namespace {

using namespace registration;

TEST(NodeRegistrationDeathTest, ConstructingBeforeInitClassAsserts)
{
  // The threadsafe style starts the test program afresh for the child process instead of going on
  // from a bare fork.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The pattern is a regular expression, so the parentheses of the message are escaped.
  EXPECT_DEATH({ new UnregisteredNode; }, "you forgot init\\(\\)!");
}

TEST(NodeRegistrationDeathTest, RegisteringBelowAnUnregisteredParentAsserts)
{
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The attempt runs in the child process, so OrphanNode stays unregistered in this one.
  EXPECT_DEATH(OrphanNode::initClass(), "you forgot init\\(\\) on parentclass!");
}

TEST(NodeRegistration, FirstConstructorBuildsTheFieldDataAndCountsInstances)
{
  // Both are read before registering, as their values depend on the classes registered so far.
  const int nextIndex = SoNode::getNextActionMethodIndex();
  const int typesBefore = SoType::getNumTypes();
  LateNode::initClass();
  ASSERT_FALSE(LateNode::getClassTypeId().isBad());
  EXPECT_EQ(LateNode::getClassTypeId().getName(), SbName("LateNode"));
  EXPECT_EQ(LateNode::getClassTypeId().getData(), nextIndex);
  EXPECT_EQ(SoNode::getNextActionMethodIndex(), nextIndex + 1);
  // getFieldDataPtr gives the address of the class's pointer, which stays null until a constructor
  // has run.
  EXPECT_EQ(*LateNode::getFieldDataPtr(), nullptr);
  EXPECT_EQ(LateNode::instances(), 0u);

  // A second registration changes nothing.
  const SoType type = LateNode::getClassTypeId();
  LateNode::initClass();
  EXPECT_EQ(LateNode::getClassTypeId(), type);
  EXPECT_EQ(SoType::getNumTypes(), typesBefore + 1);
  EXPECT_EQ(SoNode::getNextActionMethodIndex(), nextIndex + 1);

  LateNode * first = new LateNode;
  first->ref();
  const SoFieldData * data = *LateNode::getFieldDataPtr();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(first->getFieldData(), data);
  EXPECT_EQ(data->getNumFields(), 1);
  EXPECT_EQ(first->size.getValue(), 2.5f);
  EXPECT_TRUE(first->size.isDefault());
  EXPECT_EQ(first->size.getContainer(), first);

  // The factory runs the same constructor as new, so this instance counts too and must reuse the
  // field data: with size added again, getNumFields would give 2.
  LateNode * second = static_cast<LateNode *>(LateNode::getClassTypeId().createInstance());
  second->ref();
  EXPECT_EQ(LateNode::instances(), 2u);
  EXPECT_EQ(second->getFieldData(), data);
  EXPECT_EQ(data->getNumFields(), 1);
  
  first->unref();
  second->unref();
}

TEST(NodeRegistration, VexaClassesRegisterWithoutTheirPrefixAndStayBuiltIn)
{
  struct Case {
    SoType type;
    const char * name;
    SoType parent;
  };
  const Case cases[] = {
      {SoNode::getClassTypeId(), "Node", SoFieldContainer::getClassTypeId()},
      {SoGroup::getClassTypeId(), "Group", SoNode::getClassTypeId()},
      {SoSeparator::getClassTypeId(), "Separator", SoGroup::getClassTypeId()},
  };
  std::vector<int> indices;
  for (const Case & c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.type.getName(), SbName(c.name));
    EXPECT_EQ(c.type.getParent(), c.parent);
    // Names with the prefix lead to the same type, so "SoGroup" finds the type called "Group".
    EXPECT_EQ(SoType::fromName((SbString("So") + c.name).getString()), c.type);
    EXPECT_LT(c.type.getData(), SoNode::getNextActionMethodIndex());
    indices.push_back(c.type.getData());
  }
  EXPECT_NE(indices[0], indices[1]);
  EXPECT_NE(indices[1], indices[2]);
  EXPECT_FALSE(SoNode::getClassTypeId().canCreateInstance());

  initTestNodes();
  SampleNode * sample = new SampleNode;
  sample->ref();
  EXPECT_FALSE(sample->builtIn());
  EXPECT_EQ(SoType::fromName("SampleNode"), SampleNode::getClassTypeId());
  sample->unref();
}

TEST(NodeRegistration, AbstractParentsGiveTheirFieldsButNoFactory)
{
  // The parent goes first, because registering a child asserts when its parent has no type.
  AbstractShape::initClass();
  ConcreteShape::initClass();
  EXPECT_FALSE(AbstractShape::getClassTypeId().canCreateInstance());
  EXPECT_EQ(AbstractShape::getClassTypeId().createInstance(), nullptr);
  ConcreteShape * shape = static_cast<ConcreteShape *>(SoType::fromName("ConcreteShape").createInstance());
  ASSERT_NE(shape, nullptr);
  shape->ref();
  const SoFieldData * data = shape->getFieldData();
  ASSERT_EQ(data->getNumFields(), 2);
  EXPECT_EQ(data->getFieldName(0), SbName("weight"));
  EXPECT_EQ(data->getFieldName(1), SbName("height"));
  EXPECT_EQ(shape->getField("weight"), &shape->weight);
  // Building the concrete node also ran the abstract constructor, which filled the parent class's
  // own field data.
  EXPECT_NE(*AbstractShape::getFieldDataPtr(), nullptr);
  EXPECT_TRUE(shape->isOfType(AbstractShape::getClassTypeId()));
  shape->unref();
}

} // namespace
