#ifndef VEXA_SOMULTITEXTURECOORDINATEELEMENT_H
#define VEXA_SOMULTITEXTURECOORDINATEELEMENT_H

#include <Inventor/SbVec2f.h>
#include <Inventor/SbVec3f.h>
#include <Inventor/SbVec4f.h>
#include <Inventor/elements/SoSubElement.h>
#include <Inventor/misc/SoTextureUnits.h>

class SoNode;

// The texture coordinates per texture unit: none, explicit 2D, 3D or 4D
// coordinates (arrays the setting node holds), or a function computing
// them from a point and its normal.
class VEXA_DLL_API SoMultiTextureCoordinateElement : public SoElement {
  typedef SoElement inherited;
  SO_ELEMENT_HEADER(SoMultiTextureCoordinateElement);

public:
  enum CoordType { NONE = 0, EXPLICIT = 1, FUNCTION = 2 };
  typedef const SbVec4f & SoTextureCoordinateFunctionCB(void * userdata, const SbVec3f & point,
                                                        const SbVec3f & normal);

  static void initClass();

  void init(SoState * state) override;
  void push(SoState * state) override;
  SbBool matches(const SoElement * element) const override;
  SoElement * copyMatchInfo() const override;

  static void setDefault(SoState * state, SoNode * node, const int unit = 0);
  static void setFunction(SoState * state, SoNode * node, const int unit, SoTextureCoordinateFunctionCB * func,
                          void * userdata);
  static void set2(SoState * state, SoNode * node, const int unit, const int32_t numCoords, const SbVec2f * coords);
  static void set3(SoState * state, SoNode * node, const int unit, const int32_t numCoords, const SbVec3f * coords);
  static void set4(SoState * state, SoNode * node, const int unit, const int32_t numCoords, const SbVec4f * coords);

  // NONE when the action does not enable the element.
  static CoordType getType(SoState * state, const int unit = 0);
  // NULL when the action does not enable the element.
  static const SoMultiTextureCoordinateElement * getInstance(SoState * state);

  CoordType getType(const int unit) const;
  int32_t getNum(const int unit = 0) const;
  // 2, 3 or 4 for explicit coordinates, 0 otherwise.
  int getDimension(const int unit = 0) const;
  // The function's coordinates; (0, 0, 0, 1) without a function.
  const SbVec4f & get(const int unit, const SbVec3f & point, const SbVec3f & normal) const;
  // Explicit coordinates converted to the asked dimension (missing
  // components 0, w 1; 3D and 4D to 2D drop the rest). An index outside
  // the array, or no explicit coordinates, answers 0 (w 1).
  const SbVec2f & get2(const int unit, const int index) const;
  const SbVec3f & get3(const int unit, const int index) const;
  const SbVec4f & get4(const int unit, const int index) const;

protected:
  struct UnitData {
    CoordType type = NONE;
    int dimension = 0;
    int32_t numCoords = 0;
    const SbVec2f * coords2 = nullptr;
    const SbVec3f * coords3 = nullptr;
    const SbVec4f * coords4 = nullptr;
    SoTextureCoordinateFunctionCB * func = nullptr;
    void * funcData = nullptr;
    uint32_t nodeId = 0;
  };

  // The unit's data for writing, recording node; NULL for an invalid unit
  // or when the action does not enable the element.
  static UnitData * getWritableUnit(SoState * state, SoNode * node, const int unit, const char * source);
  static SoMultiTextureCoordinateElement * getWritable(SoState * state);
  const UnitData & getUnitData(const int unit) const { return units[unit]; }
  // Called on the writable element whenever a unit gets new coordinates.
  virtual void unitChanged(const int unit);

private:
  // Fills the converted point from the explicit coordinate at index;
  // FALSE when there is none.
  SbBool convert(const int unit, const int index) const;

  UnitData units[SoTextureUnits::MAX_UNITS];
  mutable SbVec4f converted;
  mutable SbVec2f converted2;
  mutable SbVec3f converted3;
};

#endif
