#ifndef LORVEX_FUZZ_FUZZSUPPORT_H
#define LORVEX_FUZZ_FUZZSUPPORT_H

#include <Inventor/errors/SoDebugError.h>

#include "../tests/support/ThirdPartyLeaks.h"

#include <cstdlib>

// Each fuzz target is one translation unit, which defines this once: leaks
// of the libraries Vexa draws and reads through are not the project's.
extern "C" __attribute__((used)) const char *
__lsan_default_suppressions()
{
  return thirdPartyLeakSuppressions();
}

// Messages about bad input come by the thousand and are expected; the fuzzer
// only cares about crashes and failed checks.
inline void
silence(const SoError *, void *)
{
}

// Aborts, so that the fuzzer keeps the input, when an invariant fails.
inline void
check(bool condition)
{
  if (!condition) std::abort();
}

// Runs the setup at the first input only, then silences SoDebugError.
inline void
prepareOnce(void (*setup)() = nullptr)
{
  static const bool prepared = [setup] {
    if (setup) setup();
    SoDebugError::setHandlerCallback(silence, nullptr);
    return true;
  }();
  (void)prepared;
}

#endif // LORVEX_FUZZ_FUZZSUPPORT_H
