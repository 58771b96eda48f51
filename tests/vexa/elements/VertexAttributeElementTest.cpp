/*
 * Checks that the element's type is registered and that a state has an instance only when its
 * enabled list names the class.
 */
#include <Inventor/elements/SoGLVertexAttributeElement.h>
#include <Inventor/elements/SoSwitchElement.h>
#include <Inventor/misc/SoState.h>

#include "ElementTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(VertexAttributeElement, RegistersAndIsThereOnlyWhereEnabled)
{
  EXPECT_EQ(SoType::fromName("GLVertexAttributeElement"), SoGLVertexAttributeElement::getClassTypeId());
  EXPECT_EQ(SoGLVertexAttributeElement::getClassTypeId().getParent(), SoElement::getClassTypeId());
  EXPECT_GE(SoGLVertexAttributeElement::getClassStackIndex(), 0);

  // This list enables the switch element alone, so the slot at the tested index still holds
  // badType.
  SoState without(nullptr, enabledList<SoSwitchElement>());
  EXPECT_EQ(SoGLVertexAttributeElement::getInstance(&without), nullptr);

  SoState with(nullptr, enabledList<SoGLVertexAttributeElement>());
  const SoGLVertexAttributeElement * element = SoGLVertexAttributeElement::getInstance(&with);
  ASSERT_NE(element, nullptr);
  // Buffers are a no-op: the state is left as it was.
  element->enableVBO(nullptr);
  element->disableVBO(nullptr);
  // The same pointer at depth 0 shows that the element was not replaced.
  EXPECT_EQ(SoGLVertexAttributeElement::getInstance(&with), element);
  EXPECT_EQ(with.getDepth(), 0);
}

} // namespace
