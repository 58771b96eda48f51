/*
 * Implements substring, search, append and printf-style operations on the std::string held by
 * SbString. Null text counts as empty, and inclusive ranges are clamped to the string before use.
 */
#include <Inventor/SbString.h>

#include <cstdio>
#include <vector>

SbString::SbString(const char * text, int start, int end)
{
  const std::string s(text ? text : "");
  const int len = static_cast<int>(s.size());
  // A negative or too large end means the last character. "hello" with 1..3 gives "ell"; empty
  // text gives end = -1, so start exceeds it and str stays empty.
  if (end < 0 || end >= len) end = len - 1;
  if (start < 0) start = 0;
  if (start <= end) str = s.substr(static_cast<size_t>(start), static_cast<size_t>(end - start + 1));
}

SbString::SbString(int value)
{
  addIntString(value);
}

SbString &
SbString::operator=(const char * text)
{
  str = text ? text : "";
  return *this;
}

uint32_t
SbString::hash(const char * text)
{
  // FNV-1a: stable across runs and platforms, so anything ordered by it stays deterministic.
  uint32_t h = 2166136261u;
  // Reading bytes as unsigned keeps the hash independent of whether char is signed.
  for (const unsigned char * p = reinterpret_cast<const unsigned char *>(text ? text : ""); *p; ++p) {
    h ^= *p;
    h *= 16777619u;
  }
  return h;
}

void
SbString::makeEmpty(SbBool freeOld)
{
  str.clear();
  if (freeOld) str.shrink_to_fit();
}

SbString
SbString::getSubString(int start, int end) const
{
  return SbString(str.c_str(), start, end);
}

void
SbString::deleteSubString(int start, int end)
{
  const int len = getLength();
  if (end < 0 || end >= len) end = len - 1;
  if (start < 0) start = 0;
  if (start > end) return;
  str.erase(static_cast<size_t>(start), static_cast<size_t>(end - start + 1));
}

void
SbString::addIntString(int value)
{
  str += std::to_string(value);
}

int
SbString::find(const SbString & s, int start) const
{
  // A negative start would turn into a huge size_t and find nothing.
  if (start < 0) start = 0;
  const size_t pos = str.find(s.str, static_cast<size_t>(start));
  return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

SbString &
SbString::operator+=(const char * text)
{
  if (text) str += text;
  return *this;
}

SbString &
SbString::operator+=(const SbString & other)
{
  str += other.str;
  return *this;
}

SbString &
SbString::operator+=(char c)
{
  str += c;
  return *this;
}

SbString &
SbString::sprintf(const char * format, ...)
{
  va_list args;
  va_start(args, format);
  vsprintf(format, args);
  va_end(args);
  return *this;
}

SbString &
SbString::vsprintf(const char * format, va_list args)
{
  va_list copy;
  // The measuring pass consumes its argument list, so it gets a copy and args stays fresh for the
  // second pass.
  va_copy(copy, args);
  const int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (n < 0) {
    str.clear();
    return *this;
  }
  // One extra byte holds the terminator. Formatting into a separate buffer lets an argument point
  // into this string's own text, as str changes only afterwards.
  std::vector<char> buffer(static_cast<size_t>(n) + 1);
  std::vsnprintf(buffer.data(), buffer.size(), format, args);
  str.assign(buffer.data(), static_cast<size_t>(n));
  return *this;
}
