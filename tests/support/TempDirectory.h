#ifndef LORVEX_TESTS_TEMPDIRECTORY_H
#define LORVEX_TESTS_TEMPDIRECTORY_H

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// A fresh directory under the system's temporary one, removed with all it
// holds at the end; a directory that cannot be made is a test failure.
class TempDirectory {
public:
  explicit TempDirectory(const char * prefix = "vexa-test")
  {
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()))
      directory = pattern;
    else
      ADD_FAILURE() << "cannot make a temporary directory from " << pattern;
  }
  ~TempDirectory()
  {
    std::error_code ignored;
    if (!directory.empty()) std::filesystem::remove_all(directory, ignored);
  }
  TempDirectory(const TempDirectory &) = delete;
  TempDirectory & operator=(const TempDirectory &) = delete;

  const std::string & path() const { return directory; }
  // The full name of relative inside the directory.
  std::string file(const std::string & relative) const
  {
    return (std::filesystem::path(directory) / relative).string();
  }

private:
  std::string directory;
};

#endif
