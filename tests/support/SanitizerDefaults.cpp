// Sanitizer settings compiled into every test program, so that a test run
// directly and a test run by ctest behave alike. A report ends the program
// with a failure.
#include "support/ThirdPartyLeaks.h"

#include <cstdio>

extern "C" {

__attribute__((used)) const char *
__asan_default_options()
{
  // Mesa's drivers keep dynamic TLS whose bookkeeping the leak checker may
  // misread and crash on at exit, depending on the memory layout; their
  // leaks are suppressed below anyway.
  return "detect_leaks=1:halt_on_error=1:abort_on_error=0:intercept_tls_get_addr=0";
}

__attribute__((used)) const char *
__ubsan_default_options()
{
  return "print_stacktrace=1:halt_on_error=1";
}

// The leak checker leaves thread-local storage alone: the dynamic
// thread-local blocks of the GL driver are misread by this toolchain's leak
// checker, depending only on where the heap happens to place things, and it
// crashes at exit. Project code keeps no thread-local data, so no pointer
// to its objects is missed; the loader's own blocks held from there are
// suppressed below.
__attribute__((used)) const char *
__lsan_default_options()
{
  return "use_tls=0";
}

__attribute__((used)) const char *
__lsan_default_suppressions()
{
  return thirdPartyLeakSuppressions();
}

}
