#ifndef VEXA_VX_ATEXIT_H
#define VEXA_VX_ATEXIT_H

/* Clean-up functions that SoDB::finish() runs. Functions given to
   vx_vexa_atexit run first, then those given to
   vx_vexa_atexit_static_internal (the class registrations), each list in
   reverse order of registration. */

#ifdef __cplusplus
extern "C" {
#endif

typedef void vx_atexit_f(void);

__attribute__((visibility("default"))) void vx_vexa_atexit(vx_atexit_f * function);
__attribute__((visibility("default"))) void vx_vexa_atexit_static_internal(vx_atexit_f * function);

/* Runs and forgets every registered function; called by SoDB::finish(). A
   function registered while the lists run is run in the same call. */
__attribute__((visibility("default"))) void vx_atexit_cleanup(void);

#ifdef __cplusplus
}
#endif

#endif
