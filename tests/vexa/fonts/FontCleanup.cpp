#include <Inventor/misc/SoFontLib.h>

#include <gtest/gtest.h>

namespace {

// Frees the fonts when the program ends, as the database's shutdown does, so
// that the leak check sees only what the tests themselves lose.
class FontCleanup : public ::testing::Environment {
public:
  void TearDown() override { SoFontLib::cleanup(); }
};

const ::testing::Environment * const fontCleanup =
    ::testing::AddGlobalTestEnvironment(new FontCleanup);

} // namespace
