#ifndef LORVEX_FUZZ_FUZZSUPPORT_H
#define LORVEX_FUZZ_FUZZSUPPORT_H

#include <Inventor/errors/SoDebugError.h>

#include <cstdlib>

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
