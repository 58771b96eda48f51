#ifndef VEXA_SONOTLIST_H
#define VEXA_SONOTLIST_H

#include <Inventor/misc/SoNotRec.h>

class SoField;

// The path of one notification so far: its records, the last field it
// passed through and the time stamp of the change that started it. A copy
// continues the same notification along another branch.
class VEXA_DLL_API SoNotList {
public:
  // Starts a new notification with a fresh time stamp.
  SoNotList();
  SoNotList(const SoNotList & other) = default;
  explicit SoNotList(const SoNotList * other);
  SoNotList & operator=(const SoNotList & other) = default;

  void append(SoNotRec * rec);
  // Appends rec as reached through field, which becomes the last field.
  void append(SoNotRec * rec, SoField * field);
  void setLastType(const SoNotRec::Type type);
  void setLastField(SoField * field);

  SoNotRec * getFirstRec() const { return firstRec; }
  SoNotRec * getLastRec() const { return lastRec; }
  // The first field the notification passed through, NULL after a touch.
  SoField * getFirstField() const { return firstField; }
  // The last field the notification passed through, NULL after a touch.
  SoField * getLastField() const { return lastField; }
  uint32_t getTimeStamp() const { return timeStamp; }

  // A new copy; the caller deletes it.
  SoNotList * copy() const { return new SoNotList(*this); }

private:
  SoNotRec * firstRec;
  SoNotRec * lastRec;
  SoField * firstField;
  SoField * lastField;
  uint32_t timeStamp;
};

#endif
