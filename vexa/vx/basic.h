#ifndef VEXA_VX_BASIC_H
#define VEXA_VX_BASIC_H

/* What every C utility header needs: the export marker, the same as
   SbBasic.h's, which C cannot include, and C linkage for C++ callers. */

#ifndef VEXA_DLL_API
#define VEXA_DLL_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
#define VX_BEGIN_C_DECLS extern "C" {
#define VX_END_C_DECLS }
#else
#define VX_BEGIN_C_DECLS
#define VX_END_C_DECLS
#endif

#endif
