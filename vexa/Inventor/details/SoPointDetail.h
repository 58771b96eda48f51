/*
 * Carries the indices of one vertex as plain integers, which the setters store without a range
 * check. Face and line details hold such objects by value and copy them by assignment.
 */
#ifndef VEXA_SOPOINTDETAIL_H
#define VEXA_SOPOINTDETAIL_H

#include <Inventor/details/SoSubDetail.h>
#include <Inventor/details/SoDetail.h>

// The indices one vertex of a shape was made from; every index starts at 0.
class VEXA_DLL_API SoPointDetail : public SoDetail {
  typedef SoDetail inherited;
  // The macro ends in a private section, so the public label after it is needed.
  SO_DETAIL_HEADER(SoPointDetail);

public:
  // SoFaceDetail's vector needs this constructor to create new points when it grows.
  SoPointDetail() = default;

  static void initClass();
  SoDetail * copy() const override;

  int32_t getCoordinateIndex() const { return coordIndex; }
  int32_t getMaterialIndex() const { return materialIndex; }
  int32_t getNormalIndex() const { return normalIndex; }
  int32_t getTextureCoordIndex() const { return textureCoordIndex; }

  void setCoordinateIndex(int32_t index) { coordIndex = index; }
  void setMaterialIndex(int32_t index) { materialIndex = index; }
  void setNormalIndex(int32_t index) { normalIndex = index; }
  void setTextureCoordIndex(int32_t index) { textureCoordIndex = index; }

private:
  int32_t coordIndex = 0;
  int32_t materialIndex = 0;
  int32_t normalIndex = 0;
  int32_t textureCoordIndex = 0;
};

#endif
