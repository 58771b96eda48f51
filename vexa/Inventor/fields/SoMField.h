#ifndef VEXA_SOMFIELD_H
#define VEXA_SOMFIELD_H

#include <Inventor/fields/SoField.h>

// The base of the fields holding a list of values. In files a list is
// "[ a, b, c ]" (a trailing comma allowed) or a single value alone.
class VEXA_DLL_API SoMField : public SoField {
public:
  ~SoMField() override;

  static void initClass();
  static SoType getClassTypeId();

  int getNum() const
  {
    evaluate();
    return num;
  }
  // Keeps the first values; new ones have the default value.
  void setNum(const int num);
  // num -1 deletes up to the end.
  virtual void deleteValues(int start, int num = -1);
  // Inserts num default values before start.
  virtual void insertSpace(int start, int num);

  // Reads value index from text (the list grows as needed); on failure the
  // field is unchanged and FALSE returned.
  SbBool set1(const int index, const char * const valueString);
  void get1(const int index, SbString & valueString) const;

  void enableDeleteValues() { deleteValuesEnabled = TRUE; }
  SbBool isDeleteValuesEnabled() const { return deleteValuesEnabled; }

  SbBool readValue(SoInput * in) override;
  void writeValue(SoOutput * out) const override;

  // The most values one field may hold; larger counts are refused.
  static int getMaxNumValues();

protected:
  SoMField();

  virtual int fieldSizeof() const = 0;
  virtual void * valuesPtr() = 0;
  // Makes the list newNum long: kept values stay, new ones are default, and
  // the values beyond the end are reset.
  virtual void allocValues(int newNum) = 0;
  virtual void deleteAllValues() = 0;
  virtual void copyValue(int to, int from) = 0;
  virtual SbBool read1Value(SoInput * in, int index) = 0;
  virtual void write1Value(SoOutput * out, int index) const = 0;
  // Reads, in one call, up to maxValues values of a list into index on
  // where the input allows it (see SoInput::readNumberValues) and answers
  // how many; the rest is read by read1Value. Fields of numbers override it
  // so long lists are read without a call per value.
  virtual int readValuesInPlace(SoInput * in, int index, int maxValues);
  // How many values a written line holds.
  virtual int getNumValuesPerLine() const;

  // Posts an error and returns FALSE when newNum values are too many.
  SbBool checkNumValues(int64_t newNum, const char * source) const;

  int num;
  int maxNum;

private:
  static SoType classTypeId;
  SbBool deleteValuesEnabled;
};

#endif
