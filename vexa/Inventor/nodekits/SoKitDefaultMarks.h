#ifndef VEXA_SOKITDEFAULTMARKS_H
#define VEXA_SOKITDEFAULTMARKS_H

#include <Inventor/SbBasic.h>

#include <vector>

class SoBaseKit;
class SoField;

// The default marks that kits set on their part fields for one write or
// copy. Each kit prepared has its marks saved first and is then asked to
// mark the parts a write leaves out; the kits in its parts come first, so
// that its rule sees them as they will be written. The saved marks come
// back when the object ends, so a mark set for one write never goes stale.
class SoKitDefaultMarks {
public:
  SoKitDefaultMarks() = default;
  ~SoKitDefaultMarks();

  void prepare(SoBaseKit * kit);

private:
  SoKitDefaultMarks(const SoKitDefaultMarks &) = delete;
  SoKitDefaultMarks & operator=(const SoKitDefaultMarks &) = delete;

  struct SavedMark {
    SoField * field;
    SbBool isDefault;
  };
  std::vector<SoBaseKit *> kits;
  std::vector<SavedMark> marks;
};

#endif
