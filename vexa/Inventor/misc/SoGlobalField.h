#ifndef VEXA_SOGLOBALFIELD_H
#define VEXA_SOGLOBALFIELD_H

#include <Inventor/fields/SoFieldContainer.h>
#include <Inventor/fields/SoFieldData.h>

// A field that belongs to no node, found by name from anywhere ("realTime").
// Each lives in a container of its own that holds just that field; all of
// them are destroyed at SoDB::finish().
class VEXA_DLL_API SoGlobalField : public SoFieldContainer {
  typedef SoFieldContainer inherited;

public:
  static void initClass();
  static SoType getClassTypeId();
  SoType getTypeId() const override;

  // The global field of that name, created with its type's default value
  // when there is none. NULL with an error when type is no concrete field
  // type or a global field of that name has another type.
  static SoField * create(const SbName & name, SoType type);
  // NULL when no global field has the name.
  static SoGlobalField * find(const SbName & name);

  SoField * getGlobalField() const { return field; }
  SbName getGlobalFieldName() const;
  const SoFieldData * getFieldData() const override;

protected:
  ~SoGlobalField() override;

private:
  SoGlobalField(const SbName & name, SoField * field);

  static void destroyAll();

  static SoType classTypeId;
  SoField * field;
  SoFieldData fieldData;
};

#endif
