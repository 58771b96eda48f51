#ifndef LORVEX_LORVEXBASIC_H
#define LORVEX_LORVEXBASIC_H

// Marks the classes and functions that the Lorvex shared library exports.
#define LORVEX_DLL_API __attribute__((visibility("default")))

#endif
