/*
 * Gives the input tests two scoped guards over process-wide state and a way to read the directory
 * search list. One guard redirects debug messages into a list, the other provides a temporary
 * directory and puts the search list back as it was. Both save the old state when constructed and
 * restore it when destroyed, so nested guards must end in reverse order, as local variables do.
 */
#ifndef VEXA_TESTS_IO_IOTESTSUPPORT_H
#define VEXA_TESTS_IO_IOTESTSUPPORT_H

#include <Inventor/SoInput.h>
#include <Inventor/errors/SoDebugError.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Collects the debug messages posted while it lives.
class ErrorLog {
public:
  struct Entry {
    SoDebugError::Severity severity;
    std::string source;
    std::string message;
  };

  // The old handler is saved in the initializers, before the body installs the new one.
  ErrorLog()
      : previous(SoDebugError::getHandlerCallback()), previousData(SoDebugError::getHandlerData())
  {
    SoDebugError::setHandlerCallback(collect, this);
  }
  ~ErrorLog() { SoDebugError::setHandlerCallback(previous, previousData); }
  // The installed handler holds this object's address, and a copy's destructor would restore the
  // old handler too early.
  ErrorLog(const ErrorLog &) = delete;
  ErrorLog & operator=(const ErrorLog &) = delete;

  size_t count() const { return entries.size(); }
  size_t count(SoDebugError::Severity severity) const
  {
    size_t n = 0;
    for (const Entry & e : entries) n += e.severity == severity;
    return n;
  }
  // Needs at least one entry; back() on an empty vector is undefined.
  const Entry & last() const { return entries.back(); }
  void clear() { entries.clear(); }

  std::vector<Entry> entries;

private:
  // Static because the handler is a plain function pointer; the object arrives through data. The
  // strings are copied, so entries do not depend on the error object after the call.
  static void collect(const SoError * error, void * data)
  {
    const auto * e = static_cast<const SoDebugError *>(error);
    static_cast<ErrorLog *>(data)->entries.push_back(
        {e->getSeverity(), e->getSource().getString(), e->getMessage().getString()});
  }

  SoErrorCB * previous;
  void * previousData;
};

// A directory of its own under the system's temporary directory, removed
// with everything in it; it also restores the process-wide search list.
class TempDir {
public:
  TempDir()
  {
    std::string pattern = (std::filesystem::temp_directory_path() / "vexa-io-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs a writable buffer. If it fails, path
    // stays empty.
    if (::mkdtemp(pattern.data())) path = pattern;
    const SbStringList & dirs = SoInput::getDirectories();
    // Copies the strings, because clearing the search list would free the originals.
    for (int i = 0; i < dirs.getLength(); ++i) savedDirectories.emplace_back(dirs[i]->getString());
  }
  ~TempDir()
  {
    // The list is emptied first and refilled from the back, which drops what the test added and
    // keeps the saved order.
    SoInput::clearDirectories();
    for (const std::string & d : savedDirectories) SoInput::addDirectoryLast(d.c_str());
    std::error_code ignored;
    // The error_code overload reports failure without throwing, which a destructor must not do.
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
  }
  TempDir(const TempDir &) = delete;
  TempDir & operator=(const TempDir &) = delete;

  // Writes text to relative (creating its directories) and returns the full path.
  std::string write(const std::string & relative, const std::string & text) const
  {
    const std::filesystem::path full = std::filesystem::path(path) / relative;
    std::filesystem::create_directories(full.parent_path());
    // The temporary stream is closed at the end of this statement, so the file is complete on
    // return.
    std::ofstream(full, std::ios::binary) << text;
    return full.string();
  }
  // Builds the name only; nothing is created on disk.
  std::string sub(const std::string & relative) const { return path + "/" + relative; }

  std::string path;

private:
  std::vector<std::string> savedDirectories;
};

// Returns copies in search order, so a result stays valid after the list changes.
inline std::vector<std::string>
directoryNames()
{
  std::vector<std::string> names;
  const SbStringList & dirs = SoInput::getDirectories();
  for (int i = 0; i < dirs.getLength(); ++i) names.emplace_back(dirs[i]->getString());
  return names;
}

#endif
