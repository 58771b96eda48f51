#ifndef LORVEX_LORVEX_H
#define LORVEX_LORVEX_H

#include <lorvex/LorvexBasic.h>

// The library's entry points. Loading the library registers nothing: the
// host initialises Vexa first (SoDB::init()) and then calls lorvex_init()
// once, before it constructs, reads or names any of the library's classes.
// C hosts see lorvex_init() only.

#ifdef __cplusplus
extern "C" {
#endif

// Registers the library's classes in their fixed order and adds the
// library's data folder (the installed one, or the environment variable
// LORVEX_DATA_DIR when it is set; empty for none) at the end of SoInput's
// search directories, unless it is there already; a repeated call does
// nothing.
LORVEX_DLL_API void lorvex_init(void);

#ifdef __cplusplus
}

namespace Lorvex {

// Calls lorvex_init().
LORVEX_DLL_API void init();
// Does nothing: the classes' at-exit functions, which SoDB::finish() runs,
// free what registration and the first instances built.
LORVEX_DLL_API void cleanup();

} // namespace Lorvex
#endif

#endif
