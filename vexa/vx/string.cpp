/*
 * Compares two C strings through strcmp, with NULL read as empty.
 */
#include <vx/string.h>

#include <cstring>

int
vx_string_compare_text(const char * a, const char * b)
{
  return std::strcmp(a ? a : "", b ? b : "");
}
