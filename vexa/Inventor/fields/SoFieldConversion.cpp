/*
 * Finds the function that turns the value of one field into the value of a field of another type.
 * Two tables serve this: converters for exact type pairs, and for each numeric type a getter and a
 * setter that meet in double, so that a new numeric type needs one entry and not one for each
 * partner. initClass() fills the tables and cleanClass() frees them. getConverter() looks for an
 * exact pair first and then falls back on more general rules, the last of which go through text in
 * file syntax. The converters write through the ordinary setters of the target.
 */
#include <Inventor/fields/SoFieldConversion.h>

#include <Inventor/fields/SoMFBitMask.h>
#include <Inventor/fields/SoMFBool.h>
#include <Inventor/fields/SoMFColor.h>
#include <Inventor/fields/SoMFEnum.h>
#include <Inventor/fields/SoMFFloat.h>
#include <Inventor/fields/SoMFInt32.h>
#include <Inventor/fields/SoMFName.h>
#include <Inventor/fields/SoMFNode.h>
#include <Inventor/fields/SoMFShort.h>
#include <Inventor/fields/SoMFString.h>
#include <Inventor/fields/SoMFTime.h>
#include <Inventor/fields/SoMFUInt32.h>
#include <Inventor/fields/SoMFUShort.h>
#include <Inventor/fields/SoMFVec3d.h>
#include <Inventor/fields/SoMFVec3f.h>
#include <Inventor/fields/SoSFBitMask.h>
#include <Inventor/fields/SoSFBool.h>
#include <Inventor/fields/SoSFColor.h>
#include <Inventor/fields/SoSFEnum.h>
#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/fields/SoSFInt32.h>
#include <Inventor/fields/SoSFName.h>
#include <Inventor/fields/SoSFNode.h>
#include <Inventor/fields/SoSFShort.h>
#include <Inventor/fields/SoSFString.h>
#include <Inventor/fields/SoSFTime.h>
#include <Inventor/fields/SoSFTrigger.h>
#include <Inventor/fields/SoSFUInt32.h>
#include <Inventor/fields/SoSFUShort.h>
#include <Inventor/fields/SoSFVec3d.h>
#include <Inventor/fields/SoSFVec3f.h>
#include <vx/atexit.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <type_traits>
#include <utility>

namespace {

// Access to one value of a field as a double. The index counts for multiple fields; the functions
// for single fields ignore it.
struct NumericAccess {
  SoFieldConversion::NumericGetFunc * get;
  SoFieldConversion::NumericSetFunc * set;
};

// Keyed by type keys. A converter belongs to an ordered pair (from, to), so the two directions are
// separate entries.
struct ConversionTables {
  std::map<std::pair<int16_t, int16_t>, SoFieldConvertFunc *> converters;
  std::map<int16_t, NumericAccess> numeric;
};

ConversionTables * tables = nullptr;

ConversionTables &
conversionTables()
{
  if (!tables) tables = new ConversionTables;
  return *tables;
}

SbBool
isMultiple(const SoField * field)
{
  return field->isOfType(SoMField::getClassTypeId());
}

// A single field counts as a list of one, which lets the converters treat both forms alike.
int
numValues(const SoField * field)
{
  return isMultiple(field) ? static_cast<const SoMField *>(field)->getNum() : 1;
}

// -- numeric kinds ---------------------------------------------------------

// A double as the integer type T: NaN is 0, out-of-range values clamp, the
// rest truncates as a C cast does.
template <class T>
T
toInteger(double value)
{
  // NaN would fail both range tests below and reach the cast, where its result is undefined.
  if (std::isnan(value)) return 0;
  // The limits are tested before the cast because casting an out-of-range double is undefined.
  // With T = short, 70000.0 gives 32767 and 2.9 gives 2; with T = uint16_t, -1.0 gives 0.
  if (value <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
  if (value >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
  return static_cast<T>(value);
}

template <class Field>
double
getSingle(const SoField * field, int)
{
  return static_cast<double>(static_cast<const Field *>(field)->getValue());
}

// The index must lie below getNum(). Floats and integers of up to 32 bits fit a double exactly, so
// for them precision can be lost only in the setter.
template <class Field>
double
getMultiple(const SoField * field, int index)
{
  return static_cast<double>((*static_cast<const Field *>(field))[index]);
}

// Value is given apart from Field because it sets the clamping range; enums and bit masks pass
// int.
template <class Field, class Value>
void
setSingleInteger(SoField * field, int, double value)
{
  static_cast<Field *>(field)->setValue(toInteger<Value>(value));
}

template <class Field, class Value>
void
setMultipleInteger(SoField * field, int index, double value)
{
  static_cast<Field *>(field)->set1Value(index, toInteger<Value>(value));
}

// Narrowing rounds to the nearest float: the integer 16777217 arrives as 16777216.
template <class Field>
void
setSingleFloat(SoField * field, int, double value)
{
  static_cast<Field *>(field)->setValue(static_cast<float>(value));
}

template <class Field>
void
setMultipleFloat(SoField * field, int index, double value)
{
  static_cast<Field *>(field)->set1Value(index, static_cast<float>(value));
}

// Compared with zero rather than truncated, so 0.25 is TRUE although an integer field would get 0.
// NaN also differs from 0.0 and gives TRUE.
void
setBoolean(SoField * field, int, double value)
{
  static_cast<SoSFBool *>(field)->setValue(value != 0.0 ? TRUE : FALSE);
}

void
setMultipleBoolean(SoField * field, int index, double value)
{
  static_cast<SoMFBool *>(field)->set1Value(index, value != 0.0 ? TRUE : FALSE);
}

// Times convert as their seconds.
double
getSingleTime(const SoField * field, int)
{
  // The first getValue() yields the SbTime, the second its seconds; this is why times cannot use
  // getSingle().
  return static_cast<const SoSFTime *>(field)->getValue().getValue();
}

double
getMultipleTime(const SoField * field, int index)
{
  return (*static_cast<const SoMFTime *>(field))[index].getValue();
}

void
setSingleTime(SoField * field, int, double value)
{
  static_cast<SoSFTime *>(field)->setValue(SbTime(value));
}

void
setMultipleTime(SoField * field, int index, double value)
{
  static_cast<SoMFTime *>(field)->set1Value(index, SbTime(value));
}

// The result points into the table. Adding other types leaves it valid, since std::map does not
// move its entries, but cleanClass() ends its life.
const NumericAccess *
numericAccess(const SoType type)
{
  if (!tables) return nullptr;
  const auto found = tables->numeric.find(type.getKey());
  return found == tables->numeric.end() ? nullptr : &found->second;
}

// Takes each value through double. The list 1.5, -2.7 becomes 1, -2 in a multiple integer field
// and 1 in a single one; an empty list leaves a single target as it was.
void
convertNumeric(const SoField * from, SoField * to)
{
  const NumericAccess * source = numericAccess(from->getTypeId());
  const NumericAccess * target = numericAccess(to->getTypeId());
  if (!source || !target) return;
  const int count = numValues(from);
  if (isMultiple(to)) {
    // Sizing first also drops leftovers: a target that held five values has three after a source
    // of three.
    static_cast<SoMField *>(to)->setNum(count);
    for (int i = 0; i < count; ++i) target->set(to, i, source->get(from, i));
  } else if (count > 0) {
    target->set(to, 0, source->get(from, 0));
  }
}

// -- text ------------------------------------------------------------------

void
convertToString(const SoField * from, SoField * to)
{
  SbString text;
  // A multiple string field gets one string per value, whereas a single string field below gets
  // the text of the whole list.
  if (to->isOfType(SoMFString::getClassTypeId())) {
    SoMFString * strings = static_cast<SoMFString *>(to);
    if (!isMultiple(from)) {
      from->get(text);
      strings->setValue(text);
      return;
    }
    const SoMField * list = static_cast<const SoMField *>(from);
    const int count = list->getNum();
    strings->setNum(count);
    for (int i = 0; i < count; ++i) {
      list->get1(i, text);
      strings->set1Value(i, text);
    }
    return;
  }
  from->get(text);
  static_cast<SoSFString *>(to)->setValue(text);
}

void
convertFromString(const SoField * from, SoField * to)
{
  if (from->isOfType(SoSFString::getClassTypeId())) {
    to->set(static_cast<const SoSFString *>(from)->getValue().getString());
    return;
  }
  // The cast relies on getConverter(), which picks this function only when from is one of the two
  // exact string types.
  const SoMFString * strings = static_cast<const SoMFString *>(from);
  const int count = strings->getNum();
  if (!isMultiple(to)) {
    // Just the first string is parsed; with no strings the target keeps its value.
    if (count > 0) to->set((*strings)[0].getString());
    return;
  }
  SoMField * list = static_cast<SoMField *>(to);
  list->setNum(count);
  for (int i = 0; i < count; ++i) list->set1(i, (*strings)[i].getString());
}

// -- single and multiple of one kind --------------------------------------

void
convertSameKind(const SoField * from, SoField * to)
{
  SbString text;
  if (isMultiple(from)) {
    const SoMField * list = static_cast<const SoMField *>(from);
    // An empty list has no first value to hand over, so the target stays unchanged.
    if (list->getNum() == 0) return;
    list->get1(0, text);
  } else {
    from->get(text);
  }
  // Text serves as the common form because the two types are matched by name alone, with no C++
  // value type known here. A single value read by a multiple field becomes its only element.
  to->set(text.getString());
}

// -- one kind under several types ------------------------------------------

template <class Field>
constexpr bool isMultipleField = std::is_base_of_v<SoMField, Field>;

// if constexpr is required here: a single field has no getNum(), and the discarded branch is not
// instantiated.
template <class Field>
int
countOf(const Field & field)
{
  if constexpr (isMultipleField<Field>)
    return field.getNum();
  else
    return 1;
}

// The auto return type gives a copy, so the result does not refer into the field.
template <class Field>
auto
elementOf(const Field & field, int index)
{
  if constexpr (isMultipleField<Field>)
    return field[index];
  else
    return field.getValue();
}

// Deduced from elementOf() without calling it, so no field has to exist; the decay removes
// references and const.
template <class Field>
using ValueOf = std::decay_t<decltype(elementOf(std::declval<const Field &>(), 0))>;

// A value of one type of the kind as a value of another.
template <class To, class From>
To
recast(const From & value)
{
  // Two conversions need a step between: a double vector is narrowed to SbVec3f before it becomes
  // a colour, and a name hands over its characters. The others construct To directly, which is a
  // plain copy when both types are the same.
  if constexpr (std::is_same_v<To, SbColor> && std::is_same_v<From, SbVec3d>)
    return SbColor(SbVec3f(value));
  else if constexpr (std::is_same_v<To, SbString> && std::is_same_v<From, SbName>)
    return SbString(value.getString());
  else
    return To(value);
}

// Value by value, with the rules of single and multiple fields of one kind:
// a list takes a single value as its only one, a single field takes the
// first value of a list and keeps its own when the list is empty.
template <class From, class To>
void
convertEach(const SoField * from, SoField * to)
{
  // These casts are unchecked; they hold because addEachPair() registers the function under
  // exactly the types From and To.
  const From & source = *static_cast<const From *>(from);
  To & target = *static_cast<To *>(to);
  const int count = countOf(source);
  if constexpr (isMultipleField<To>) {
    target.setNum(count);
    for (int i = 0; i < count; ++i) target.set1Value(i, recast<ValueOf<To>>(elementOf(source, i)));
  } else if (count > 0) {
    target.setValue(recast<ValueOf<To>>(elementOf(source, 0)));
  }
}

// Skips the pair of a type with itself. For the six vector and colour types, addKind() thus
// registers 6 x 5 = 30 converters.
template <class From, class To>
void
addEachPair()
{
  if constexpr (!std::is_same_v<From, To>)
    SoFieldConversion::addConverter(From::getClassTypeId(), To::getClassTypeId(), &convertEach<From, To>);
}

// Keeps From fixed while To runs through the list. For types A, B and C, addKind() calls this with
// A first, which adds A to B and A to C, then does the same for B and C.
template <class From, class... To>
void
addEachFrom()
{
  (addEachPair<From, To>(), ...);
}

// Converters between every two of the types, which hold one kind of value.
template <class... Types>
void
addKind()
{
  (addEachFrom<Types, Types...>(), ...);
}

// A trigger has no value to give or take: the slave only hears the change.
void
hearOnly(const SoField *, SoField *)
{
}

// "SFx" for "SFx" and "SoSFx".
const char *
kindName(const SoType type)
{
  const char * name = type.getName().getString();
  if (name[0] == 'S' && name[1] == 'o') name += 2;
  return name;
}

// TRUE for the single and the multiple form of one name. "SoSFx" and "MFx" reduce to "SFx" and
// "MFx": one S, one M, both followed by F, and equal from the third character on. Two single forms
// give FALSE.
SbBool
isSameKind(const SoType from, const SoType to)
{
  const char * a = kindName(from);
  const char * b = kindName(to);
  const SbBool singleAndMultiple = (a[0] == 'S' && b[0] == 'M') || (a[0] == 'M' && b[0] == 'S');
  // The order of the tests keeps short names in bounds: a + 2 and b + 2 are used only after the
  // first two characters of both have matched.
  return singleAndMultiple && a[1] == 'F' && b[1] == 'F' && std::strcmp(a + 2, b + 2) == 0;
}

// Compares exact types, so a class derived from a string field does not count.
SbBool
isStringType(const SoType type)
{
  return type == SoSFString::getClassTypeId() || type == SoMFString::getClassTypeId();
}

} // namespace

void
SoFieldConversion::initClass()
{
  // Existing tables mean that registration is done. addConverter() and addNumericType() also
  // create them, so they must come after this call, or the built-in conversions would be left out.
  if (tables) return;
  conversionTables();
  vx_vexa_atexit_static_internal(&SoFieldConversion::cleanClass);

  // The numeric kinds. Booleans read as 0/1 and take any non-zero as TRUE;
  // enums and bit masks convert as their integers, times as their seconds.
  addNumericType(SoSFBool::getClassTypeId(), &getSingle<SoSFBool>, &setBoolean);
  addNumericType(SoMFBool::getClassTypeId(), &getMultiple<SoMFBool>, &setMultipleBoolean);
  addNumericType(SoSFFloat::getClassTypeId(), &getSingle<SoSFFloat>, &setSingleFloat<SoSFFloat>);
  addNumericType(SoMFFloat::getClassTypeId(), &getMultiple<SoMFFloat>, &setMultipleFloat<SoMFFloat>);
  addNumericType(SoSFInt32::getClassTypeId(), &getSingle<SoSFInt32>, &setSingleInteger<SoSFInt32, int32_t>);
  addNumericType(SoMFInt32::getClassTypeId(), &getMultiple<SoMFInt32>,
                 &setMultipleInteger<SoMFInt32, int32_t>);
  addNumericType(SoSFUInt32::getClassTypeId(), &getSingle<SoSFUInt32>,
                 &setSingleInteger<SoSFUInt32, uint32_t>);
  addNumericType(SoMFUInt32::getClassTypeId(), &getMultiple<SoMFUInt32>,
                 &setMultipleInteger<SoMFUInt32, uint32_t>);
  addNumericType(SoSFShort::getClassTypeId(), &getSingle<SoSFShort>, &setSingleInteger<SoSFShort, short>);
  addNumericType(SoMFShort::getClassTypeId(), &getMultiple<SoMFShort>, &setMultipleInteger<SoMFShort, short>);
  addNumericType(SoSFUShort::getClassTypeId(), &getSingle<SoSFUShort>,
                 &setSingleInteger<SoSFUShort, uint16_t>);
  addNumericType(SoMFUShort::getClassTypeId(), &getMultiple<SoMFUShort>,
                 &setMultipleInteger<SoMFUShort, uint16_t>);
  addNumericType(SoSFEnum::getClassTypeId(), &getSingle<SoSFEnum>, &setSingleInteger<SoSFEnum, int>);
  addNumericType(SoMFEnum::getClassTypeId(), &getMultiple<SoMFEnum>, &setMultipleInteger<SoMFEnum, int>);
  addNumericType(SoSFBitMask::getClassTypeId(), &getSingle<SoSFBitMask>, &setSingleInteger<SoSFBitMask, int>);
  addNumericType(SoMFBitMask::getClassTypeId(), &getMultiple<SoMFBitMask>,
                 &setMultipleInteger<SoMFBitMask, int>);
  addNumericType(SoSFTime::getClassTypeId(), &getSingleTime, &setSingleTime);
  addNumericType(SoMFTime::getClassTypeId(), &getMultipleTime, &setMultipleTime);

  // Types holding one kind of value, converted value by value: vectors in
  // float and in double precision and colours; names and strings; nodes,
  // as pointers, since going through text would copy the graphs.
  addKind<SoSFVec3f, SoMFVec3f, SoSFVec3d, SoMFVec3d, SoSFColor, SoMFColor>();
  addKind<SoSFName, SoMFName, SoSFString, SoMFString>();
  addKind<SoSFNode, SoMFNode>();

  // Converters for other exact pairs go here: addConverter(from, to, function).
}

// Clearing the pointer lets initClass() fill new tables. Converters added from elsewhere are lost
// with the old ones and have to be added again.
void
SoFieldConversion::cleanClass()
{
  delete tables;
  tables = nullptr;
}

// Adds one direction only and replaces an earlier function for the same pair. A bad type or a NULL
// function is ignored without an error.
void
SoFieldConversion::addConverter(const SoType from, const SoType to, SoFieldConvertFunc * function)
{
  if (from.isBad() || to.isBad() || !function) return;
  conversionTables().converters[std::make_pair(from.getKey(), to.getKey())] = function;
}

// One entry opens the conversion to and from all other numeric types, since convertNumeric()
// combines any getter with any setter.
void
SoFieldConversion::addNumericType(const SoType type, NumericGetFunc * get, NumericSetFunc * set)
{
  if (type.isBad() || !get || !set) return;
  conversionTables().numeric[type.getKey()] = NumericAccess{get, set};
}

SbBool
SoFieldConversion::isNumericType(const SoType type)
{
  return numericAccess(type) != nullptr;
}

SoFieldConvertFunc *
SoFieldConversion::getConverter(const SoType from, const SoType to)
{
  if (from.isBad() || to.isBad()) return nullptr;
  if (tables) {
    const auto found = tables->converters.find(std::make_pair(from.getKey(), to.getKey()));
    // Searched first, so an added converter overrides the general rules below, even between two
    // numeric types.
    if (found != tables->converters.end()) return found->second;
  }
  if (isNumericType(from) && isNumericType(to)) return &convertNumeric;
  // Must precede the string rules: otherwise a string master would have its text parsed by the
  // trigger, and a trigger would overwrite a string slave.
  if (from == SoSFTrigger::getClassTypeId() || to == SoSFTrigger::getClassTypeId()) return &hearOnly;
  // Reached by single and multiple forms that are neither numeric nor registered by addKind().
  if (isSameKind(from, to)) return &convertSameKind;
  // Any remaining type can be written as text, so a string target accepts every master that gets
  // this far; the reverse depends on whether the text parses.
  if (isStringType(to)) return &convertToString;
  if (isStringType(from)) return &convertFromString;
  return nullptr;
}
