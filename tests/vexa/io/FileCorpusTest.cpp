#include <Inventor/SoDB.h>
#include <Inventor/SoInput.h>
#include <Inventor/nodes/SoSeparator.h>
#include <lorvex/Lorvex.h>

#include "SceneIoSupport.h"
#include "support/DebugErrorCapture.h"
#include "support/TestKits.h"
#include "support/TestNodes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Lists the regular files directly in the folder, without descending into subfolders. A folder
// that does not exist gives an empty list, not an exception.
std::vector<std::filesystem::path>
filesIn(const char * folder)
{
  std::vector<std::filesystem::path> files;
  const std::filesystem::path dir = std::filesystem::path(LORVEX_SOURCE_DIR) / folder;
  if (!std::filesystem::is_directory(dir)) return files;
  for (const auto & entry : std::filesystem::directory_iterator(dir))
    if (entry.is_regular_file()) files.push_back(entry.path());
  // Directory iteration has no defined order; sorting keeps runs comparable between machines.
  std::sort(files.begin(), files.end());
  return files;
}

std::string
contents(const std::filesystem::path & file)
{
  // Binary mode passes the bytes on unchanged, which matters for inputs that are not clean text.
  std::ifstream stream(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

// The seed files of the file fuzzer are real scenes: each reads, and what it
// writes reads back to the same text. The fuzzer knows the test classes (the
// test kits among them) and the Lorvex classes.
TEST(FileCorpus, SeedScenesReadAndRoundTrip)
{
  initTestNodes();
  initTestKits();
  lorvex_init();
  const std::vector<std::filesystem::path> files = filesIn("fuzz/corpus/iv");
  ASSERT_FALSE(files.empty());
  for (const std::filesystem::path & file : files) {
    SCOPED_TRACE(file.filename().string());
    DebugErrorCapture capture;
    const std::string text = contents(file);
    SoSeparator * root = readScene(text);
    ASSERT_NE(root, nullptr);
    // Warnings (a route that is not run) may come; errors may not.
    EXPECT_EQ(capture.count(SoDebugError::ERROR), 0) << capture.describe();
    const std::string written = writeScene(root);
    EXPECT_EQ(writtenAgain(written), written);
    root->unref();
  }
}

// Inputs that once broke the reader: each reads or fails with one message.
TEST(FileCorpus, KeptFuzzInputsFailCleanly)
{
  initTestNodes();
  for (const std::filesystem::path & file : filesIn("fuzz/regressions/iv")) {
    SCOPED_TRACE(file.filename().string());
    DebugErrorCapture capture;
    const std::string text = contents(file);
    SoSeparator * root = readScene(text);
    if (root) {
      const std::string written = writeScene(root);
      SoSeparator * again = readScene(written);
      EXPECT_NE(again, nullptr);
      if (again) again->unref();
      root->unref();
    } else {
      // A refused input must report one error: silence would hide the failure, and several would
      // mean that errors cascade.
      EXPECT_EQ(capture.count(SoDebugError::ERROR), 1);
    }
  }
}

} // namespace
