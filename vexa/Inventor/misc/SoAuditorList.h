#ifndef VEXA_SOAUDITORLIST_H
#define VEXA_SOAUDITORLIST_H

#include <Inventor/SbList.h>
#include <Inventor/misc/SoNotRec.h>

class SoNotList;

// The objects that hear of every change of an object, each with the way it
// hears: CONTAINER and PARENT auditors are SoBase objects, FIELD auditors
// are SoField objects (slaves, or fields holding the object), SENSOR
// auditors are SoDataSensor objects, ENGINE auditors are SoEngine objects.
class VEXA_DLL_API SoAuditorList {
public:
  SoAuditorList() = default;
  ~SoAuditorList() = default;

  void append(void * auditor, const SoNotRec::Type type);
  void set(const int index, void * auditor, const SoNotRec::Type type);
  // Index of the entry, or -1.
  int find(void * auditor, const SoNotRec::Type type) const;
  void * getObject(const int index) const;
  SoNotRec::Type getType(const int index) const;
  int getLength() const { return entries.getLength(); }
  void remove(const int index);
  void remove(void * auditor, const SoNotRec::Type type);
  void truncate(const int length);

  // Passes list to every auditor, each on its own copy of the list whose
  // last record is marked with the auditor's type. An auditor removed by an
  // earlier one while this runs is skipped.
  void notify(SoNotList * list);
  // Takes every sensor off the list, telling each that the audited object
  // is going away.
  void tellSensorsDying();

private:
  struct Entry {
    void * object;
    SoNotRec::Type type;
    bool operator==(const Entry & other) const { return object == other.object && type == other.type; }
  };

  static void notifyOne(const Entry & entry, SoNotList * list);

  SbList<Entry> entries;
};

#endif
