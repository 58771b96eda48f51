#include <vx/atexit.h>

#include <vector>

namespace {

// Never destroyed: clean-up functions may be registered from static
// constructors and must survive until SoDB::finish(), whenever that runs.
std::vector<vx_atexit_f *> &
userFunctions()
{
  static std::vector<vx_atexit_f *> * list = new std::vector<vx_atexit_f *>;
  return *list;
}

std::vector<vx_atexit_f *> &
staticFunctions()
{
  static std::vector<vx_atexit_f *> * list = new std::vector<vx_atexit_f *>;
  return *list;
}

void
runInReverse(std::vector<vx_atexit_f *> & list)
{
  while (!list.empty()) {
    vx_atexit_f * function = list.back();
    list.pop_back();
    if (function) function();
  }
}

} // namespace

extern "C" {

void
vx_vexa_atexit(vx_atexit_f * function)
{
  userFunctions().push_back(function);
}

void
vx_vexa_atexit_static_internal(vx_atexit_f * function)
{
  staticFunctions().push_back(function);
}

void
vx_atexit_cleanup(void)
{
  runInReverse(userFunctions());
  runInReverse(staticFunctions());
}

} // extern "C"
