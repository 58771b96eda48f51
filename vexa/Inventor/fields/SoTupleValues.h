#ifndef VEXA_SOTUPLEVALUES_H
#define VEXA_SOTUPLEVALUES_H

// Values made of a few numbers (vectors, colours, rotations, planes,
// matrices): their text, the numbers one after another separated by spaces,
// and lists of them set from plain arrays. Internal to the field sources,
// shared by the single and multiple forms.

#include <Inventor/SoInput.h>
#include <Inventor/SoOutput.h>
#include <Inventor/errors/SoDebugError.h>

#include <algorithm>
#include <type_traits>
#include <vector>

namespace SoTupleValues {

// Reads count numbers; on failure numbers may be partly written.
template <class T>
SbBool
readNumbers(SoInput * in, T * numbers, int count)
{
  for (int i = 0; i < count; ++i)
    if (!in->read(numbers[i])) return FALSE;
  return TRUE;
}

template <class T>
void
writeNumbers(SoOutput * out, const T * numbers, int count)
{
  for (int i = 0; i < count; ++i) {
    if (i > 0) out->write(' ');
    out->write(numbers[i]);
  }
}

// The component type of a vector class, whose getValue() gives its array.
template <class Vec>
using ComponentOf = std::remove_const_t<std::remove_pointer_t<decltype(std::declval<const Vec &>().getValue())>>;

// Reads the N components of vector, which keeps its value on failure.
template <int N, class Vec>
SbBool
readVector(SoInput * in, Vec & vector)
{
  ComponentOf<Vec> components[N];
  if (!readNumbers(in, components, N)) return FALSE;
  vector.setValue(components);
  return TRUE;
}

// The bulk read of a list of values made of N numbers each (N 1 for plain
// numbers) into values, for SoMField::readValuesInPlace.
template <int N, class Value>
int
readValuesInPlace(SoInput * in, Value * values, int maxValues)
{
  if constexpr (N == 1 && std::is_arithmetic_v<Value>) {
    return in->readNumberValues(values, 1, maxValues);
  } else {
    // Vectors keep their numbers private: read a block of numbers at a time
    // and set the vectors from it.
    constexpr int block = 256;
    ComponentOf<Value> numbers[block * N];
    int done = 0;
    while (done < maxValues) {
      const int wanted = std::min(block, maxValues - done);
      const int got = in->readNumberValues(numbers, N, wanted);
      for (int i = 0; i < got; ++i) values[done + i].setValue(numbers + i * N);
      done += got;
      if (got < wanted) break;
    }
    return done;
  }
}

template <int N, class Vec>
void
writeVector(SoOutput * out, const Vec & vector)
{
  writeNumbers(out, vector.getValue(), N);
}

// Sets num values of a list field from start on, each made from one entry
// of items (a plain array such as float[3], or a C string for names).
template <class Value, class Field, class Item>
void
setValuesFrom(Field & field, int start, int num, const Item * items, const char * source)
{
  if (num > 0 && !items) {
    SoDebugError::post(source, "the values are NULL");
    return;
  }
  const std::vector<Value> converted(items, items + (num > 0 ? num : 0));
  field.setValues(start, num, converted.data());
}

} // namespace SoTupleValues

#endif
