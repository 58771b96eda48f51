/*
 * Pairs printf-like posting functions with the object a handler receives; the private constructor
 * leaves the making of instances to dispatch.
 */
#ifndef VEXA_SODEBUGERROR_H
#define VEXA_SODEBUGERROR_H

#include <Inventor/errors/SoError.h>

// The run-time message channel: errors, warnings and information with the
// "Class::method" that posts them as source.
class VEXA_DLL_API SoDebugError : public SoError {
public:
  enum Severity { ERROR, WARNING, INFO };

  static void setHandlerCallback(SoErrorCB * function, void * data);
  static SoErrorCB * getHandlerCallback();
  static void * getHandlerData();

  // A handler gets a SoError pointer and has to cast it to SoDebugError to reach these.
  Severity getSeverity() const { return severity; }
  const SbString & getSource() const { return source; }
  const SbString & getMessage() const { return message; }

  // The functions are static, so the format is argument 2 and its values start at 3.
  static void post(const char * source, const char * format, ...)
      __attribute__((format(printf, 2, 3)));
  static void postWarning(const char * source, const char * format, ...)
      __attribute__((format(printf, 2, 3)));
  static void postInfo(const char * source, const char * format, ...)
      __attribute__((format(printf, 2, 3)));

private:
  SoDebugError(Severity severity, const char * source, const SbString & message);
  static void dispatch(Severity severity, const char * source, const char * format, va_list args);

  Severity severity;
  SbString source;
  SbString message;
};

#endif
