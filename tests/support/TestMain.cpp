#include <Inventor/SoDB.h>

#include <gtest/gtest.h>

namespace {

// Every test program runs with Vexa initialised, and shuts it down at the
// end so that clean-up runs under the sanitizers too.
class VexaEnvironment : public ::testing::Environment {
public:
  void SetUp() override { SoDB::init(); }
  void TearDown() override { SoDB::finish(); }
};

} // namespace

int
main(int argc, char ** argv)
{
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new VexaEnvironment);
  return RUN_ALL_TESTS();
}
