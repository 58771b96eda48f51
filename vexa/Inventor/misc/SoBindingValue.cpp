/*
 * Turns a binding field into a value to set, or -1 for nothing to set. The default is put in
 * before the range check, so it is checked too: 0 with default 2 gives 2, while 1 gives -1.
 */
#include <Inventor/misc/SoBindingValue.h>

#include <Inventor/errors/SoDebugError.h>
#include <Inventor/fields/SoSFEnum.h>

namespace {

const int DEFAULT_BINDING = 0;
const int FIRST_BINDING = 2;
const int LAST_BINDING = 8;

} // namespace

int
SoBindingValue::resolve(const SoSFEnum & value, int defaultBinding, const char * source)
{
  if (value.isIgnored()) return -1;
  int binding = value.getValue();
  if (binding == DEFAULT_BINDING) binding = defaultBinding;
  if (binding < FIRST_BINDING || binding > LAST_BINDING) {
    SoDebugError::postWarning(source, "value %d is no binding; the element keeps its value", binding);
    return -1;
  }
  return binding;
}
