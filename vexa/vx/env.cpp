/*
 * Wraps the C library's environment calls, adding a NULL check on names and posted messages for
 * failed changes.
 */
#include <vx/env.h>

#include <Inventor/errors/SoDebugError.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

const char *
vexa_getenv(const char * name)
{
  if (!name) return nullptr;
  return std::getenv(name);
}

int
vexa_setenv(const char * name, const char * value, int overwrite)
{
  if (!name || !*name || std::strchr(name, '=')) {
    SoDebugError::post("vexa_setenv", "'%s' is not a valid variable name", name ? name : "(null)");
    return -1;
  }
  // With overwrite 0 an existing value is kept and setenv() still returns 0, so that counts as
  // success.
  const int status = value ? setenv(name, value, overwrite) : unsetenv(name);
  if (status != 0) {
    SoDebugError::post("vexa_setenv", "cannot change '%s': %s", name, std::strerror(errno));
    return -1;
  }
  return 0;
}
