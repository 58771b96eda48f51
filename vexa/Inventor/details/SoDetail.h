#ifndef VEXA_SODETAIL_H
#define VEXA_SODETAIL_H

#include <Inventor/SoType.h>

// What a shape tells about the part of it that a primitive or a picked
// point came from. Details are plain values: copy() makes an independent
// one of the same type.
class VEXA_DLL_API SoDetail {
public:
  virtual ~SoDetail() = default;

  static SoType getClassTypeId();
  virtual SoType getTypeId() const = 0;
  SbBool isOfType(SoType type) const;

  virtual SoDetail * copy() const = 0;

  static void initClass();
  // Registers SoDetail and every detail class of Vexa.
  static void initClasses();

protected:
  SoDetail() = default;
  SoDetail(const SoDetail &) = default;
  SoDetail & operator=(const SoDetail &) = default;

private:
  static void atexit_cleanup();

  static SoType classTypeId;
};

#endif
