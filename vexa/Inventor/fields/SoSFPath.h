#ifndef VEXA_SOSFPATH_H
#define VEXA_SOSFPATH_H

#include <Inventor/fields/SoSField.h>
#include <Inventor/fields/SoSubField.h>

class SoPath;

// A field holding one path or NULL. It references and audits the path, so
// edits of the path and changes under its head notify through the field.
// In files: "Path { ... }", "USE name" or "NULL".
class VEXA_DLL_API SoSFPath : public SoSField {
  typedef SoSField inherited;
  SO_SFIELD_HEADER(SoSFPath, SoPath *, SoPath *);

public:
  void countWriteRefs(SoOutput * out) const override;
};

#endif
