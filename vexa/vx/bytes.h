#ifndef VEXA_VX_BYTES_H
#define VEXA_VX_BYTES_H

/* Byte order and size helpers for data handed to GL and written to files. */

#include <stdint.h>

#include <vx/basic.h>

#define VEXA_HOST_IS_LITTLEENDIAN 0
#define VEXA_HOST_IS_BIGENDIAN 1

VX_BEGIN_C_DECLS

/* The smallest power of two >= x; 1 for 0. 0 (with a message) when the
   answer does not fit in an unsigned int. */
VEXA_DLL_API unsigned int vexa_geq_power_of_two(unsigned int x);

/* VEXA_HOST_IS_LITTLEENDIAN or VEXA_HOST_IS_BIGENDIAN. */
VEXA_DLL_API int vexa_host_get_endianness(void);

/* Conversions between host and network (big-endian) byte order. */
VEXA_DLL_API uint32_t vexa_hton_uint32(uint32_t value);
VEXA_DLL_API uint32_t vexa_ntoh_uint32(uint32_t value);
VEXA_DLL_API uint16_t vexa_hton_uint16(uint16_t value);
VEXA_DLL_API uint16_t vexa_ntoh_uint16(uint16_t value);

VX_END_C_DECLS

#endif
