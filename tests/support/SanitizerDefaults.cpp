// Sanitizer settings compiled into every test program, so that a test run
// directly and a test run by ctest behave alike. A report ends the program
// with a failure.
#include <cstdio>

extern "C" {

// The leak checker's tracking of dynamic TLS misreads the GL driver's blocks
// in some process layouts (it depends on the environment's size) and crashes
// at exit; no project code keeps memory in thread-local storage, so the
// checker need not follow it.
__attribute__((used)) const char *
__asan_default_options()
{
  return "detect_leaks=1:halt_on_error=1:abort_on_error=0:intercept_tls_get_addr=0";
}

__attribute__((used)) const char *
__ubsan_default_options()
{
  return "print_stacktrace=1:halt_on_error=1";
}

// Leaks inside third-party libraries only, never in project code.
__attribute__((used)) const char *
__lsan_default_suppressions()
{
  return "leak:libEGL_mesa\n"
         "leak:libGLX_mesa\n"
         "leak:libgallium\n"
         "leak:swrast_dri\n"
         "leak:libLLVM\n"
         "leak:libfontconfig\n"
         "leak:libexpat\n";
}

}
