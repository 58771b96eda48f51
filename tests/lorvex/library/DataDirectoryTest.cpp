/*
 * Checks how initialisation turns LORVEX_DATA_DIR into an entry of SoInput's directory list. That
 * list is shared by the whole process and may already hold entries, so each test compares it with
 * a copy taken beforehand instead of with fixed contents.
 */
#include <lorvex/Lorvex.h>

#include <Inventor/SbString.h>
#include <Inventor/SbStringList.h>
#include <Inventor/SoInput.h>
#include <vx/env.h>

#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::vector<std::string>
searchDirectories()
{
  std::vector<std::string> dirs;
  const SbStringList & list = SoInput::getDirectories();
  for (int i = 0; i < list.getLength(); ++i) dirs.emplace_back(list[i]->getString());
  return dirs;
}

// Runs the library's initialisation with LORVEX_DATA_DIR set to value, then
// gives the variable its test setting (empty) back.
void
initWithDataDirectory(const std::string & value)
{
  vexa_setenv("LORVEX_DATA_DIR", value.c_str(), 1);
  Lorvex::init();
  vexa_setenv("LORVEX_DATA_DIR", "", 1);
}

} // namespace

TEST(DataDirectory, EnvironmentFolderIsSearchedLastAndAddedOnce)
{
  TempDirectory data("lorvex-data");
  std::FILE * file = std::fopen(data.file("Items.iv").c_str(), "w");
  ASSERT_NE(file, nullptr);
  std::fputs("#Inventor V2.1 ascii\n\nCube {}\n", file);
  std::fclose(file);
  const std::vector<std::string> before = searchDirectories();

  // The second run spells the same folder with a trailing slash. The expected list grows by one
  // entry, so both spellings must count as one folder.
  initWithDataDirectory(data.path());
  initWithDataDirectory(data.path() + "/");
  std::vector<std::string> expected = before;
  expected.push_back(data.path());
  EXPECT_EQ(searchDirectories(), expected);

  SoInput in;
  EXPECT_TRUE(in.openFile("Items.iv")) << "the data folder's file is found by its name";
  in.closeFile();
  // The list outlives this test, and a leftover entry would show up in later searches.
  SoInput::removeDirectory(data.path().c_str());
}

TEST(DataDirectory, EmptyVariableAddsNoFolder)
{
  const std::vector<std::string> before = searchDirectories();
  initWithDataDirectory("");
  EXPECT_EQ(searchDirectories(), before);
}
