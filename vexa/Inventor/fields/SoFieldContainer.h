#ifndef VEXA_SOFIELDCONTAINER_H
#define VEXA_SOFIELDCONTAINER_H

#include <Inventor/misc/SoBase.h>

class SbString;
class SoField;
class SoFieldData;
class SoFieldList;
class SoOutput;

// An object made of fields (nodes and engines). All field machinery goes
// through the virtual getFieldData(), so a container may keep a catalog of
// its own instead of its class's.
class VEXA_DLL_API SoFieldContainer : public SoBase {
  typedef SoBase inherited;

public:
  static void initClass();
  static SoType getClassTypeId();

  void setToDefaults();
  SbBool hasDefaultValues() const;
  // TRUE when container has the same catalog shape and equal values.
  SbBool fieldsAreEqual(const SoFieldContainer * container) const;
  // Copies the values of the fields of the same name and type.
  void copyFieldValues(const SoFieldContainer * container, SbBool copyConnections = FALSE);

  // Reads "fieldName value ..." text; FALSE with an error when the text
  // names an unknown field or holds a bad value.
  SbBool set(const char * fieldDataString);
  // Every field that would be written to a file, in file syntax.
  void get(SbString & fieldDataString) const;

  // Appends the fields; returns how many.
  virtual int getFields(SoFieldList & list) const;
  // NULL when there is no field of that name.
  virtual SoField * getField(const SbName & name) const;
  SbBool getFieldName(const SoField * const field, SbName & name) const;

  // Returns the previous state. While off, changes are stored and nobody
  // is told.
  SbBool enableNotify(const SbBool flag);
  SbBool isNotifyEnabled() const { return notifyEnabled; }

  void notify(SoNotList * list) override;
  // Asked before a new value is stored in field; FALSE rejects it.
  virtual SbBool validateNewFieldValue(SoField * field, void * newValue);

  virtual const SoFieldData * getFieldData() const;
  virtual void copyContents(const SoFieldContainer * from, SbBool copyConnections);

  // The dictionary of a running copy (copies may nest): every original met
  // with its copy, so that what is shared is copied once. The dictionary
  // references the copies until copyDone().
  static void initCopyDict();
  static void addCopy(const SoFieldContainer * orig, const SoFieldContainer * copy);
  // The copy of orig, or NULL (also when no copy runs).
  static SoFieldContainer * checkCopy(const SoFieldContainer * orig);
  // The copy of orig with its contents copied, made now when needed; NULL
  // when no copy runs.
  static SoFieldContainer * findCopy(const SoFieldContainer * orig, const SbBool copyConnections);
  static void copyDone();
  // Where a connection from this container leads in the copy running now:
  // to its copy when it has one, else to the container itself (engines
  // copy themselves when the copy reaches their inputs).
  virtual SoFieldContainer * copyThroughConnection() const;

  SbBool readInstance(SoInput * in, unsigned short flags) override;

protected:
  SoFieldContainer();
  ~SoFieldContainer() override;

  // TRUE for Vexa's own classes; extension classes clear it in their
  // constructors, so that files describe their fields.
  SbBool isBuiltIn;

private:
  static SoType classTypeId;
  SbBool notifyEnabled;
};

#endif
