#ifndef VEXA_VX_STRING_H
#define VEXA_VX_STRING_H

/* The same marker as SbBasic.h's, which C cannot include. */
#ifndef VEXA_DLL_API
#define VEXA_DLL_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Byte-wise comparison with the sign of strcmp's result; NULL compares as "". */
VEXA_DLL_API int vx_string_compare_text(const char * a, const char * b);

#ifdef __cplusplus
}
#endif

#endif
