#ifndef LORVEX_BENCH_LIBRARYINIT_H
#define LORVEX_BENCH_LIBRARYINIT_H

#include <Inventor/SoDB.h>
#include <lorvex/Lorvex.h>

// Initialises Vexa and then the library, once per benchmark program.
inline void
initLorvexOnce()
{
  static const bool done = [] {
    SoDB::init();
    Lorvex::init();
    return true;
  }();
  (void)done;
}

#endif
