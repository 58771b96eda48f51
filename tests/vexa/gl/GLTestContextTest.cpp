#include "support/GLTestContext.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <GL/gl.h>

// The fixtures' teardown check: an error flag left in the test's context
// fails the test, even when another context is current by then.
TEST(GLTestContext, ErrorLeftInTheContextFailsTheTest)
{
  EXPECT_NONFATAL_FAILURE(
      {
        GLTestContext gl(8, 8);
        GLTestContext other(8, 8);
        if (gl.isValid() && other.isValid() && gl.context().makeCurrent()) glEnable(0x1234);
        other.context().makeCurrent();
      },
      "GL error 0x500");
}
