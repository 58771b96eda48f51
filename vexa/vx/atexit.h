#ifndef VEXA_VX_ATEXIT_H
#define VEXA_VX_ATEXIT_H

/* Clean-up functions that SoDB::finish() runs. Functions given to
   vx_vexa_atexit run first, then those given to
   vx_vexa_atexit_static_internal (the class registrations), each list in
   reverse order of registration. */

#include <vx/basic.h>

VX_BEGIN_C_DECLS

typedef void vx_atexit_f(void);

VEXA_DLL_API void vx_vexa_atexit(vx_atexit_f * function);
VEXA_DLL_API void vx_vexa_atexit_static_internal(vx_atexit_f * function);

/* Runs and forgets every registered function; called by SoDB::finish(). A
   function registered while the lists run is run in the same call. */
VEXA_DLL_API void vx_atexit_cleanup(void);

VX_END_C_DECLS

#endif
