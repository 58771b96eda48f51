// Sanitizer settings compiled into every test program, so that a test run
// directly and a test run by ctest behave alike. A report ends the program
// with a failure.
#include <cstdio>

extern "C" {

__attribute__((used)) const char *
__asan_default_options()
{
  return "detect_leaks=1:halt_on_error=1:abort_on_error=0";
}

// The leak checker does not scan thread-local storage: walking the dynamic
// thread-local storage that the GL driver's libraries hold crashes it at exit
// in some memory layouts. Scanning fewer roots can only report more, never
// hide a leak; the one block that only thread-local storage keeps is the
// loader's own (suppressed below).
__attribute__((used)) const char *
__lsan_default_options()
{
  return "use_tls=0";
}

__attribute__((used)) const char *
__ubsan_default_options()
{
  return "print_stacktrace=1:halt_on_error=1";
}

// Leaks inside third-party libraries and the loader only, never in project
// code.
__attribute__((used)) const char *
__lsan_default_suppressions()
{
  return "leak:libEGL_mesa\n"
         "leak:libGLX_mesa\n"
         "leak:libgallium\n"
         "leak:swrast_dri\n"
         "leak:libLLVM\n"
         "leak:libfontconfig\n"
         "leak:libexpat\n"
         "leak:add_to_global_resize\n"
         "leak:_dlerror_run\n";
}

}
