#ifndef VEXA_VX_STRING_H
#define VEXA_VX_STRING_H

#include <vx/basic.h>

VX_BEGIN_C_DECLS

/* Byte-wise comparison with the sign of strcmp's result; NULL compares as "". */
VEXA_DLL_API int vx_string_compare_text(const char * a, const char * b);

VX_END_C_DECLS

#endif
