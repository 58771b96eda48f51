#include <vx/string.h>

#include <clocale>
#include <cstdlib>
#include <cstring>

#include <locale.h>

int
vx_string_compare_text(const char * a, const char * b)
{
  return std::strcmp(a ? a : "", b ? b : "");
}

double
vx_string_to_double(const char * text)
{
  // One "C" locale for the process; glibc's strtod_l reads exactly as atof
  // would in it (hexadecimal, infinities and all).
  static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
  if (!text) return 0.0;
  if (!cLocale) return std::strtod(text, nullptr);
  return strtod_l(text, nullptr, cLocale);
}
