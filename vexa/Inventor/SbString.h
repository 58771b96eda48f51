/*
 * Wraps a std::string in an interface of int indices, C strings and printf-style formatting. Short
 * operations sit inline and the rest is in the source file; the binary operators build on the
 * member ones, so they share their treatment of null.
 */
#ifndef VEXA_SBSTRING_H
#define VEXA_SBSTRING_H

#include <Inventor/SbBasic.h>
#include <cstdarg>
#include <string>

// A character string with value semantics. Formatting never depends on the
// process locale (numbers are written with '.' as decimal point).
class VEXA_DLL_API SbString {
public:
  SbString() = default;
  // Not explicit, so C strings convert to SbString where one is expected; null becomes the empty
  // string.
  SbString(const char * text) : str(text ? text : "") {}
  SbString(const char * text, int start, int end);
  SbString(const SbString & other) = default;
  SbString(SbString && other) noexcept = default;
  explicit SbString(int value);
  ~SbString() = default;

  SbString & operator=(const SbString & other) = default;
  SbString & operator=(SbString && other) noexcept = default;
  SbString & operator=(const char * text);

  // Goes through the C string, so characters after an embedded NUL do not count.
  uint32_t hash() const { return hash(str.c_str()); }
  static uint32_t hash(const char * text);

  int getLength() const { return static_cast<int>(str.size()); }
  // By default also asks for the memory to be released; pass FALSE to keep the capacity when the
  // string will be refilled.
  void makeEmpty(SbBool freeOld = TRUE);
  const char * getString() const { return str.c_str(); }

  // Characters start..end inclusive; end -1 is the last character.
  SbString getSubString(int start, int end = -1) const;
  // Same clamped, inclusive range as getSubString, so the default end removes everything from
  // start on.
  void deleteSubString(int start, int end = -1);
  void addIntString(int value);

  // Index of the first occurrence of s at or after start, or -1.
  int find(const SbString & s, int start = 0) const;

  // Returns a copy, so characters cannot be changed this way. The index is not checked; i equal to
  // the length yields the terminating NUL.
  char operator[](int i) const { return str[static_cast<size_t>(i)]; }
  SbString & operator+=(const char * text);
  SbString & operator+=(const SbString & other);
  SbString & operator+=(char c);

  // printf-style formatting into this string; returns *this.
  SbString & sprintf(const char * format, ...) __attribute__((format(printf, 2, 3)));
  // args is used up by the call; the caller still has to end it with va_end.
  SbString & vsprintf(const char * format, va_list args);

  int operator!() const { return str.empty(); }
  friend int operator==(const SbString & a, const SbString & b) { return a.str == b.str; }
  // Null compares equal to the empty string, matching the constructor.
  friend int operator==(const SbString & a, const char * b) { return a.str == (b ? b : ""); }
  friend int operator==(const char * a, const SbString & b) { return b == a; }
  friend int operator!=(const SbString & a, const SbString & b) { return !(a == b); }
  friend int operator!=(const SbString & a, const char * b) { return !(a == b); }
  friend int operator!=(const char * a, const SbString & b) { return !(b == a); }
  // Orders by byte value, not by the collation rules of a language.
  friend int operator<(const SbString & a, const SbString & b) { return a.str < b.str; }
  friend SbString operator+(const SbString & a, const SbString & b) { SbString r(a); r += b; return r; }
  friend SbString operator+(const SbString & a, const char * b) { SbString r(a); r += b; return r; }
  friend SbString operator+(const char * a, const SbString & b) { SbString r(a); r += b; return r; }

private:
  std::string str;
};

#endif
