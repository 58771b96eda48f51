#ifndef VEXA_SOFACEDETAIL_H
#define VEXA_SOFACEDETAIL_H

#include <Inventor/details/SoPointDetail.h>
#include <Inventor/details/SoSubDetail.h>

#include <vector>

// A face of a shape: its vertices as point details, the index of the face
// within the shape and of the part (strip, fan) it belongs to.
class VEXA_DLL_API SoFaceDetail : public SoDetail {
  typedef SoDetail inherited;
  SO_DETAIL_HEADER(SoFaceDetail);

public:
  SoFaceDetail() = default;

  static void initClass();
  SoDetail * copy() const override;

  // Keeps the points below num; new points start with every index 0. A
  // negative count is refused with a message.
  void setNumPoints(int32_t num);
  int32_t getNumPoints() const { return static_cast<int32_t>(points.size()); }
  // Copies the detail into slot index; an index outside 0..getNumPoints()-1
  // or a NULL detail is refused with a message.
  void setPoint(int32_t index, const SoPointDetail * detail);
  // NULL, with a message, for an index outside 0..getNumPoints()-1.
  const SoPointDetail * getPoint(int32_t index) const;
  // The points in order; NULL when there are none.
  const SoPointDetail * getPoints() const;
  SoPointDetail * getPoints();

  void setFaceIndex(int32_t index) { faceIndex = index; }
  void incFaceIndex() { ++faceIndex; }
  int32_t getFaceIndex() const { return faceIndex; }

  void setPartIndex(int32_t index) { partIndex = index; }
  void incPartIndex() { ++partIndex; }
  int32_t getPartIndex() const { return partIndex; }

private:
  SbBool isValidIndex(int32_t index, const char * source) const;

  std::vector<SoPointDetail> points;
  int32_t faceIndex = 0;
  int32_t partIndex = 0;
};

#endif
