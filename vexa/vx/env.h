#ifndef VEXA_VX_ENV_H
#define VEXA_VX_ENV_H

/* The process environment, read through one place so that every variable
   Vexa consults follows the same rules. */

#include <vx/basic.h>

VX_BEGIN_C_DECLS

/* The value of the variable, NULL when it is unset. A variable set to ""
   counts as set. The text stays valid until the variable is changed. */
VEXA_DLL_API const char * vexa_getenv(const char * name);

/* Sets the variable (keeps an existing value unless overwrite is nonzero);
   a NULL value unsets it. 0 on success, -1 (with a message) for a NULL,
   empty or '='-containing name or when the environment cannot grow. */
VEXA_DLL_API int vexa_setenv(const char * name, const char * value, int overwrite);

VX_END_C_DECLS

#endif
