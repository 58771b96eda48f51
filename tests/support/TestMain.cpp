#include <Inventor/SoDB.h>

#include <gtest/gtest.h>

#include <cstdlib>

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
  // llvmpipe renders on worker threads that may still run while the leak
  // checker stops the world at exit, which can crash the checker; rendering on
  // the calling thread keeps test runs deterministic. An explicit setting wins.
  setenv("LP_NUM_THREADS", "0", 0);
  // Mesa's shader disk cache writes from a thread of its own, which the leak
  // checker can likewise trip over at exit.
  setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
  // No data folder of an installation, nor one named outside, takes part:
  // tests that need the library's data files add their folder themselves.
  setenv("LORVEX_DATA_DIR", "", 1);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new VexaEnvironment);
  return RUN_ALL_TESTS();
}
