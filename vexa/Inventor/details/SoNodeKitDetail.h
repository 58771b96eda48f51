#ifndef VEXA_SONODEKITDETAIL_H
#define VEXA_SONODEKITDETAIL_H

#include <Inventor/SbName.h>
#include <Inventor/details/SoDetail.h>
#include <Inventor/details/SoSubDetail.h>

class SoBaseKit;
class SoNode;

// What a pick through a kit met: the kit, and the part of it on the picked
// path with the part's name. A kit leaves one on each point picked within
// it; the detail references the kit and the part.
class VEXA_DLL_API SoNodeKitDetail : public SoDetail {
  typedef SoDetail inherited;
  SO_DETAIL_HEADER(SoNodeKitDetail);

public:
  static void initClass();
  SoNodeKitDetail();
  ~SoNodeKitDetail() override;

  SoDetail * copy() const override;

  void setNodeKit(SoBaseKit * kit);
  SoBaseKit * getNodeKit() const { return kit; }
  void setPart(SoNode * part);
  SoNode * getPart() const { return part; }
  void setPartName(const SbName & name) { partName = name; }
  const SbName & getPartName() const { return partName; }

private:
  SoNodeKitDetail(const SoNodeKitDetail & other);
  SoNodeKitDetail & operator=(const SoNodeKitDetail &) = delete;

  SoBaseKit * kit = nullptr;
  SoNode * part = nullptr;
  SbName partName;
};

#endif
