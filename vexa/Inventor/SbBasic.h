#ifndef VEXA_SBBASIC_H
#define VEXA_SBBASIC_H

// Basic definitions shared by every Vexa header.

#include <cstddef>
#include <cstdint>

typedef int SbBool;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

#define VEXA_MAJOR_VERSION 4
#define VEXA_MINOR_VERSION 0
#define VEXA_MICRO_VERSION 0
#define VEXA_VERSION "4.0.0"

// Every Vexa symbol is exported from the shared library; the macro marks the
// classes and functions that form the public interface.
#define VEXA_DLL_API __attribute__((visibility("default")))

#endif
