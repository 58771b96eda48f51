#ifndef VEXA_SOBINDINGVALUE_H
#define VEXA_SOBINDINGVALUE_H

#include <Inventor/SbBasic.h>

class SoSFEnum;

// The binding a material or normal binding node sets: DEFAULT (0) becomes
// the element's default; a value outside OVERALL..PER_VERTEX_INDEXED (2..8),
// which a file can hold as an integer, is refused with a warning from source.
// Answers -1 when the node sets nothing.
class VEXA_DLL_API SoBindingValue {
public:
  static int resolve(const SoSFEnum & value, int defaultBinding, const char * source);
};

#endif
