#ifndef VEXA_SOGLOBALFIELD_H
#define VEXA_SOGLOBALFIELD_H

#include <Inventor/fields/SoFieldContainer.h>
#include <Inventor/fields/SoFieldData.h>

// The container of one global field (SoDB::createGlobalField). In files a global field appears as
// the source of connections:
// "GlobalField { fields [ SFTime realTime ] realTime 12.5 }". Reading that
// finds or creates the global field, and the object read stands for it.
class VEXA_DLL_API SoGlobalField : public SoFieldContainer {
  typedef SoFieldContainer inherited;

public:
  static void initClass();
  static SoType getClassTypeId();
  SoType getTypeId() const override;

  // NULL when no global field has the name.
  static SoGlobalField * find(const SbName & name);
  // The global field of that name, made when there is none; NULL when the
  // name is taken by a field of another type or type is no field type.
  static SoField * create(const SbName & name, SoType type);

  SoField * getGlobalField() const;
  SbName getGlobalFieldName() const;

  const SoFieldData * getFieldData() const override;
  // The global field by its name, also through an object read from a file.
  SoField * getField(const SbName & name) const override;
  SbBool readInstance(SoInput * in, unsigned short flags) override;

protected:
  ~SoGlobalField() override;

private:
  SoGlobalField();
  SoGlobalField(const SbName & name, SoField * field);

  static void * createInstance();
  static void cleanClass();
  // The container that holds the field: itself, or for an object read from
  // a file the global container it stands for.
  const SoGlobalField * holder() const { return standsFor ? standsFor : this; }

  static SoType classTypeId;

  SoField * field;
  SoFieldData fieldData;
  SoGlobalField * standsFor;
};

#endif
