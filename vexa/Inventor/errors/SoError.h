#ifndef VEXA_SOERROR_H
#define VEXA_SOERROR_H

#include <Inventor/SbString.h>

class SoError;
typedef void SoErrorCB(const SoError * error, void * data);

// Base of the error messages that Vexa posts. A message is handed to the
// handler callback of its class; the default handler prints it to standard error.
class VEXA_DLL_API SoError {
public:
  virtual ~SoError() = default;

  const SbString & getDebugString() const { return debugString; }

protected:
  void setDebugString(const char * text) { debugString = text; }
  void appendToDebugString(const char * text) { debugString += text; }

private:
  SbString debugString;
};

#endif
