#ifndef LORVEX_TESTS_THIRDPARTYLEAKS_H
#define LORVEX_TESTS_THIRDPARTYLEAKS_H

// Leaks inside third-party libraries only, never in project code: the GL,
// font and XML libraries, and the C library's loader and dlerror state,
// which it holds from thread-local storage. The test programs and the fuzz
// targets give them to the leak checker.
inline const char *
thirdPartyLeakSuppressions()
{
  return "leak:libEGL_mesa\n"
         "leak:libGLX_mesa\n"
         "leak:libgallium\n"
         "leak:swrast_dri\n"
         "leak:libLLVM\n"
         "leak:libfontconfig\n"
         "leak:libexpat\n"
         "leak:add_to_global_resize\n"
         "leak:_dlerror_run\n"
         "leak:_dl_exception_create\n";
}

#endif
