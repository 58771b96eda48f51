#include <lorvex/Lorvex.h>
#include <lorvex/elements/GLDepthBufferElement.h>
#include <lorvex/nodes/LxDepthBuffer.h>

#include <Inventor/SoDB.h>
#include <Inventor/SoInput.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/nodes/SoSeparator.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// Reads the instance counter that the class keeps for itself.
struct DepthBufferCount : LxDepthBuffer {
  static unsigned int instances() { return classinstances; }
};

bool
glRenderEnables(SoType element)
{
  const SoTypeList & elements = SoGLRenderAction::getClassEnabledElements()->getElements();
  for (int i = 0; i < elements.getLength(); ++i)
    if (elements[i] == element) return true;
  return false;
}

// The whole life of the library's classes in one process: unregistered
// until lorvex_init(), field data only from the first instance on, and
// back to their load-time state after SoDB::finish().
TEST(LibraryShutdown, FinishReturnsTheClassesToTheirLoadTimeState)
{
  // Clean-up has nothing to do at any time, before registration included.
  Lorvex::cleanup();
  EXPECT_TRUE(GLDepthBufferElement::getClassTypeId().isBad());
  EXPECT_TRUE(LxDepthBuffer::getClassTypeId().isBad());
  EXPECT_TRUE(SoType::fromName("LxDepthBuffer").isBad());

  lorvex_init();
  ASSERT_FALSE(LxDepthBuffer::getClassTypeId().isBad());
  ASSERT_FALSE(GLDepthBufferElement::getClassTypeId().isBad());
  EXPECT_EQ(*LxDepthBuffer::getFieldDataPtr(), nullptr);
  EXPECT_EQ(DepthBufferCount::instances(), 0u);

  // Made in code, by name and by the reader: every instance counts.
  LxDepthBuffer * first = new LxDepthBuffer;
  first->ref();
  SoNode * second = static_cast<SoNode *>(SoType::fromName("LxDepthBuffer").createInstance());
  second->ref();
  const std::string text = "#Inventor V2.1 ascii\nLxDepthBuffer { func GREATER }\n";
  SoInput in;
  in.setBuffer(text.data(), text.size());
  SoSeparator * read = SoDB::readAll(&in);
  ASSERT_NE(read, nullptr);
  read->ref();
  EXPECT_EQ(read->getChild(0)->getTypeId(), LxDepthBuffer::getClassTypeId());
  read->unref();
  EXPECT_EQ(DepthBufferCount::instances(), 3u);
  ASSERT_NE(*LxDepthBuffer::getFieldDataPtr(), nullptr);
  EXPECT_EQ(second->getFieldData(), first->getFieldData());
  EXPECT_EQ(first->getFieldData()->getNumFields(), 3);
  first->unref();
  second->unref();

  Lorvex::cleanup();
  EXPECT_FALSE(LxDepthBuffer::getClassTypeId().isBad());
  EXPECT_NE(*LxDepthBuffer::getFieldDataPtr(), nullptr);

  SoDB::finish();
  EXPECT_TRUE(LxDepthBuffer::getClassTypeId().isBad());
  EXPECT_TRUE(GLDepthBufferElement::getClassTypeId().isBad());
  EXPECT_EQ(*LxDepthBuffer::getFieldDataPtr(), nullptr);
  EXPECT_EQ(DepthBufferCount::instances(), 0u);
  EXPECT_TRUE(SoType::fromName("LxDepthBuffer").isBad());
  EXPECT_TRUE(SoType::fromName("GLDepthBufferElement").isBad());

  // Vexa starts over, and so does the library, element enabling included.
  SoDB::init();
  EXPECT_TRUE(LxDepthBuffer::getClassTypeId().isBad());
  lorvex_init();
  ASSERT_FALSE(LxDepthBuffer::getClassTypeId().isBad());
  EXPECT_EQ(SoType::fromName("LxDepthBuffer"), LxDepthBuffer::getClassTypeId());
  EXPECT_TRUE(glRenderEnables(GLDepthBufferElement::getClassTypeId()));
  EXPECT_EQ(*LxDepthBuffer::getFieldDataPtr(), nullptr);
  LxDepthBuffer * again = new LxDepthBuffer;
  again->ref();
  EXPECT_EQ(DepthBufferCount::instances(), 1u);
  EXPECT_EQ(again->getFieldData()->getNumFields(), 3);
  again->unref();
}

} // namespace
