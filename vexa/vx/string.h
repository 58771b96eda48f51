#ifndef VEXA_VX_STRING_H
#define VEXA_VX_STRING_H

#include <vx/basic.h>

VX_BEGIN_C_DECLS

/* Byte-wise comparison with the sign of strcmp's result; NULL compares as "". */
VEXA_DLL_API int vx_string_compare_text(const char * a, const char * b);

/* What atof gives in the "C" locale, whatever the process locale: leading
   space skipped, the longest number read, trailing text ignored, 0 when the
   text starts with no number; NULL reads as "". */
VEXA_DLL_API double vx_string_to_double(const char * text);

VX_END_C_DECLS

#endif
