/*
 * Formats run-time messages and delivers them to one process-wide handler. The three posting
 * functions differ only in severity: each packs its variable arguments and calls dispatch, which
 * builds a temporary error object and passes it to the callback, or prints it to standard error
 * when none is set.
 */
#include <Inventor/errors/SoDebugError.h>

#include <cstdio>

namespace {

SoErrorCB * handlerCallback = nullptr;
void * handlerData = nullptr;

// A value outside the enum falls through to "error".
const char *
severityText(SoDebugError::Severity severity)
{
  switch (severity) {
  case SoDebugError::ERROR: return "error";
  case SoDebugError::WARNING: return "warning";
  case SoDebugError::INFO: return "info";
  }
  return "error";
}

} // namespace

// The debug string takes the form "Vexa warning in SoField::disconnect(): text".
SoDebugError::SoDebugError(Severity s, const char * src, const SbString & msg)
    : severity(s), source(src), message(msg)
{
  SbString text;
  text.sprintf("Vexa %s in %s(): %s", severityText(s), src ? src : "", msg.getString());
  setDebugString(text.getString());
}

// Replaces function and data together; a NULL function brings back printing to standard error.
void
SoDebugError::setHandlerCallback(SoErrorCB * function, void * data)
{
  handlerCallback = function;
  handlerData = data;
}

SoErrorCB *
SoDebugError::getHandlerCallback()
{
  return handlerCallback;
}

void *
SoDebugError::getHandlerData()
{
  return handlerData;
}

void
SoDebugError::dispatch(Severity severity, const char * source, const char * format, va_list args)
{
  SbString message;
  message.vsprintf(format, args);
  const SoDebugError error(severity, source, message);
  if (handlerCallback) {
    // The error lives on the stack, so a handler must not keep its address.
    handlerCallback(&error, handlerData);
  } else {
    std::fprintf(stderr, "%s\n", error.getDebugString().getString());
  }
}

// Expects parameters named source and format in the calling function.
#define VEXA_DEBUG_ERROR_POST(severity)                                                            \
  va_list args;                                                                                    \
  va_start(args, format);                                                                          \
  dispatch(severity, source, format, args);                                                        \
  va_end(args)

void
SoDebugError::post(const char * source, const char * format, ...)
{
  VEXA_DEBUG_ERROR_POST(ERROR);
}

void
SoDebugError::postWarning(const char * source, const char * format, ...)
{
  VEXA_DEBUG_ERROR_POST(WARNING);
}

void
SoDebugError::postInfo(const char * source, const char * format, ...)
{
  VEXA_DEBUG_ERROR_POST(INFO);
}
