#ifndef VEXA_SOBASE_H
#define VEXA_SOBASE_H

#include <Inventor/SbName.h>
#include <Inventor/SoType.h>
#include <Inventor/misc/SoAuditorList.h>
#include <Inventor/misc/SoNotRec.h>

class SoBaseList;
class SoField;
class SoInput;
class SoNotList;

// The root of every object that lives by reference counting, can be named
// and tells its auditors about its changes.
class VEXA_DLL_API SoBase {
public:
  static void initClass();
  static SoType getClassTypeId();

  void ref() const;
  // Deletes the object when the count drops to 0.
  void unref() const;
  void unrefNoDelete() const;
  int32_t getRefCount() const { return refCount; }

  // Notifies the auditors with no field.
  void touch();

  virtual SoType getTypeId() const = 0;
  SbBool isOfType(const SoType type) const;
  // The type name files give the object: its type's name, unless the object
  // stands for a type of the file that no class reads.
  virtual const char * getFileFormatName() const;

  virtual SbName getName() const;
  // Characters that cannot appear in a file name are replaced by '_', with a
  // warning; an empty name removes the object's name.
  virtual void setName(const SbName & newName);
  // The last object given the name that is of (or derived from) type.
  static SoBase * getNamedBase(const SbName & name, SoType type);
  // Appends every object of that name and type, oldest first; returns how many.
  static int getNamedBases(const SbName & name, SoBaseList & baseList, SoType type);

  // The process-wide recursive lock around class data built on demand.
  static void staticDataLock();
  static void staticDataUnlock();

  virtual void startNotify();
  virtual void notify(SoNotList * list);

  void addAuditor(void * auditor, const SoNotRec::Type type);
  void removeAuditor(void * auditor, const SoNotRec::Type type);
  const SoAuditorList & getAuditors() const { return auditors; }

  // Reads the body of the object from in (the file reader calls it).
  virtual SbBool readInstance(SoInput * in, unsigned short flags) = 0;

  // The file reader. Reads "[DEF name] Type { body }" or "USE name" into
  // base, which has to be of expectedType; TRUE with NULL when the input
  // holds nothing more. A new object comes back unreferenced; on
  // FALSE nothing is kept. The outermost read on an input posts at most one
  // error for a failure, naming the file and line.
  static SbBool read(SoInput * in, SoBase *& base, SoType expectedType);
  // As read(), where "NULL" stands for no object; FALSE at the end of input.
  static SbBool readOrNull(SoInput * in, SoBase *& base, SoType expectedType);
  // Reads the source of a field connection after its '=': "USE name .
  // field", "Type { ... } . output" and the like. SoDB::init installs it.
  static SbBool readConnection(SoField * field, SoInput * in);
  // The deepest nesting of objects the reader accepts.
  static int getMaxReadDepth();

protected:
  SoBase();
  virtual ~SoBase();

  // Called when the reference count drops to 0: tells the data sensors
  // watching the object that it is going away, then deletes it.
  virtual void destroy();

  // The cycle guard of notification: TRUE when this object is not yet
  // passing on list's notification, in which case it now is; previous must
  // be handed back to leaveNotification when it is done.
  SbBool enterNotification(const SoNotList * list, uint32_t & previous);
  void leaveNotification(const uint32_t previous) { notifyStamp = previous; }
  // Appends this object's record to list and tells the auditors.
  void passNotification(SoNotList * list);

private:
  SoBase(const SoBase &) = delete;
  SoBase & operator=(const SoBase &) = delete;

  static void cleanClass();

  static SoType classTypeId;
  mutable int32_t refCount;
  // Time stamp of the notification the object is passing on, 0 when none.
  uint32_t notifyStamp;
  SoAuditorList auditors;
};

#endif
