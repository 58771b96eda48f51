/*
 * Holds one pointer into a process-wide text table guarded by a mutex. Building a name from text
 * takes the lock and looks the text up, while copying a name or comparing two names touches
 * neither the table nor the characters.
 */
#ifndef VEXA_SBNAME_H
#define VEXA_SBNAME_H

#include <Inventor/SbString.h>

// An interned character string: equal texts share one permanent character
// pointer, so names compare by pointer.
class VEXA_DLL_API SbName {
public:
  SbName();
  SbName(const char * text);
  SbName(const SbString & text);
  SbName(const SbName & other) = default;
  SbName & operator=(const SbName & other) = default;
  ~SbName() = default;

  const char * getString() const { return entry; }
  int getLength() const;

  static SbBool isIdentStartChar(char c);
  static SbBool isIdentChar(char c);
  static SbBool isBaseNameStartChar(char c);
  static SbBool isBaseNameChar(char c);

  // Built on the first call and never freed, so the reference stays usable during static
  // destruction.
  static const SbName & empty();

  int operator!() const { return *entry == '\0'; }
  operator const char *() const { return entry; }

  friend int operator==(const SbName & a, const SbName & b) { return a.entry == b.entry; }
  // Compares characters with strcmp, as b need not point into the table; NULL equals the empty
  // name.
  friend VEXA_DLL_API int operator==(const SbName & a, const char * b);
  friend int operator==(const char * a, const SbName & b) { return b == a; }
  friend int operator!=(const SbName & a, const SbName & b) { return a.entry != b.entry; }
  friend int operator!=(const SbName & a, const char * b) { return !(a == b); }
  friend int operator!=(const char * a, const SbName & b) { return !(b == a); }

private:
  // Never null, since NULL text is interned as empty; operator! relies on this. It must come from
  // the table, or equal texts would compare unequal.
  const char * entry;
};

#endif
