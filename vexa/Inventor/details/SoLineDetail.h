#ifndef VEXA_SOLINEDETAIL_H
#define VEXA_SOLINEDETAIL_H

#include <Inventor/details/SoPointDetail.h>
#include <Inventor/details/SoSubDetail.h>

// A line segment of a shape: its two end points, the index of the line
// (polyline) it belongs to and of the segment within the shape.
class VEXA_DLL_API SoLineDetail : public SoDetail {
  typedef SoDetail inherited;
  SO_DETAIL_HEADER(SoLineDetail);

public:
  SoLineDetail() = default;

  static void initClass();
  SoDetail * copy() const override;

  // The end points are copied; NULL is refused with a message.
  void setPoint0(const SoPointDetail * detail);
  void setPoint1(const SoPointDetail * detail);
  const SoPointDetail * getPoint0() const { return &point0; }
  const SoPointDetail * getPoint1() const { return &point1; }

  void setLineIndex(int32_t index) { lineIndex = index; }
  void incLineIndex() { ++lineIndex; }
  int32_t getLineIndex() const { return lineIndex; }

  void setPartIndex(int32_t index) { partIndex = index; }
  void incPartIndex() { ++partIndex; }
  int32_t getPartIndex() const { return partIndex; }

private:
  static void copyPoint(const SoPointDetail * from, SoPointDetail & to, const char * source);

  SoPointDetail point0;
  SoPointDetail point1;
  int32_t lineIndex = 0;
  int32_t partIndex = 0;
};

#endif
