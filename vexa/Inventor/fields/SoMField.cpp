/*
 * Implements what list fields share whatever their value type: changing the length, moving values,
 * and turning the list or one value into text and back. Subclasses own the storage and supply
 * allocValues(), copyValue(), read1Value() and write1Value(), while num is the length the loops
 * here work from. Edits refuse bad arguments with an error before the list changes, and call
 * valueChanged() once it has its final form. readValue() sends no such notification itself.
 */
#include <Inventor/fields/SoMField.h>

#include <Inventor/SoInput.h>
#include <Inventor/SoOutput.h>
#include <Inventor/errors/SoDebugError.h>
#include <vx/atexit.h>

#include <algorithm>

SoType SoMField::classTypeId;

namespace {

// Far beyond any real scene, small enough that no count read from a file
// or passed by mistake allocates without bound.
const int maxNumValues = 1 << 26;

} // namespace

void
SoMField::initClass()
{
  // A repeated call ends here. The exit hook below makes the type bad again, so a later call can
  // register it anew.
  if (!classTypeId.isBad()) return;
  SoField::initClass();
  classTypeId = SoType::createType(SoField::getClassTypeId(), "MField");
  vx_vexa_atexit_static_internal([] { classTypeId = SoType::badType(); });
}

SoType
SoMField::getClassTypeId()
{
  return classTypeId;
}

SoMField::SoMField() : num(0), maxNum(0), deleteValuesEnabled(TRUE) {}

SoMField::~SoMField() = default;

int
SoMField::getMaxNumValues()
{
  return maxNumValues;
}

// Takes 64 bits so that callers can add to an int before the test: index 2147483647 plus 2 is
// refused here instead of overflowing. Exactly 67108864 values still pass.
SbBool
SoMField::checkNumValues(int64_t newNum, const char * source) const
{
  if (newNum < 0) {
    SoDebugError::post(source, "negative number of values %lld", static_cast<long long>(newNum));
    return FALSE;
  }
  if (newNum > maxNumValues) {
    SoDebugError::post(source, "%lld values are more than the %d a field may hold",
                       static_cast<long long>(newNum), maxNumValues);
    return FALSE;
  }
  return TRUE;
}

int
SoMField::getNumValuesPerLine() const
{
  return 1;
}

void
SoMField::setNum(const int newNum)
{
  if (!checkNumValues(newNum, "SoMField::setNum")) return;
  // Runs before the resize, so that a value still pending from a connection is not applied over
  // the new length.
  evaluate();
  allocValues(newNum);
  valueChanged();
}

void
SoMField::deleteValues(int start, int count)
{
  evaluate();
  if (start < 0 || start > num) {
    SoDebugError::post("SoMField::deleteValues", "start %d out of range (0..%d)", start, num);
    return;
  }
  // Any negative count means up to the end, and a count running past it is cut. Comparing with num
  // - start avoids start + count, which could overflow.
  if (count < 0 || count > num - start) count = num - start;
  if (count == 0) return;
  // Closes the gap from the front, so each source is read before it is overwritten: deleting 2
  // from index 1 of a b c d e copies d to 1 and e to 2, and the cut to 3 leaves a d e.
  for (int i = start; i + count < num; ++i) copyValue(i, i + count);
  allocValues(num - count);
  valueChanged();
}

void
SoMField::insertSpace(int start, int count)
{
  evaluate();
  if (start < 0 || start > num) {
    SoDebugError::post("SoMField::insertSpace", "start %d out of range (0..%d)", start, num);
    return;
  }
  if (count < 0) {
    SoDebugError::post("SoMField::insertSpace", "negative count %d", count);
    return;
  }
  if (count == 0 || !checkNumValues(static_cast<int64_t>(num) + count, "SoMField::insertSpace")) return;
  const int oldNum = num;
  // One more value than needed: the last one stays default and fills the
  // gap once the values after start have moved up.
  allocValues(oldNum + count + 1);
  const int spare = oldNum + count;
  // Moves from the back because the ranges may overlap; with count 1, going forward would
  // overwrite the next value before it had moved. For a b c, start 1 and count 2, c goes to 4 and
  // b to 3, then slots 1 and 2 are filled from spare slot 5.
  for (int i = oldNum - 1; i >= start; --i) copyValue(i + count, i);
  for (int i = start; i < start + count; ++i) copyValue(i, spare);
  allocValues(oldNum + count);
  valueChanged();
}

SbBool
SoMField::set1(const int index, const char * const valueString)
{
  if (!valueString) {
    SoDebugError::post("SoMField::set1", "the text of the value is NULL");
    return FALSE;
  }
  if (index < 0) {
    SoDebugError::post("SoMField::set1", "negative index %d", index);
    return FALSE;
  }
  // Counts index + 1 values plus the spare slot used below.
  if (!checkNumValues(static_cast<int64_t>(index) + 2, "SoMField::set1")) return FALSE;
  evaluate();
  const int oldNum = num;
  // With 3 values and index 5, newNum is 6 and slot 6 is the spare; success leaves 6 values,
  // failure goes back to 3.
  const int newNum = std::max(oldNum, index + 1);
  SbBool ok;
  {
    const QuietScope quiet(this);
    // The value past the end keeps the old value while the text is read.
    allocValues(newNum + 1);
    copyValue(newNum, index);
    SoInput in;
    startTextInput(in, valueString);
    // Text left over after the value makes the whole call fail, even though the value itself was
    // read.
    ok = read1Value(&in, index) && isAtEnd(in);
    if (!ok) copyValue(index, newNum);
    allocValues(ok ? newNum : oldNum);
  }
  if (!ok) {
    SoDebugError::post("SoMField::set1", "could not read \"%s\" as a value of a %s", valueString,
                       getTypeId().getName().getString());
    return FALSE;
  }
  valueChanged();
  return TRUE;
}

void
SoMField::get1(const int index, SbString & valueString) const
{
  evaluate();
  if (index < 0 || index >= num) {
    SoDebugError::post("SoMField::get1", "index %d out of range (0..%d)", index, num - 1);
    valueString.makeEmpty();
    return;
  }
  SoOutput out;
  startTextOutput(out);
  write1Value(&out, index);
  valueString = finishTextOutput(out);
}

SbBool
SoMField::readValue(SoInput * in)
{
  char c;
  if (!in->read(c)) return FALSE;
  if (c != '[') {
    in->putBack(c);
    // An empty list has no slot 0, so the slot must exist before the value is read into it.
    allocValues(1);
    return read1Value(in, 0);
  }
  // Every value consumes input, so the list is as long as the text allows.
  // Commas between values are optional: many writers separate values by
  // white space alone.
  int count = 0;
  for (;;) {
    if (!in->read(c)) return FALSE;
    // Ends an empty list, and also one with a trailing comma, since the comma was consumed in the
    // previous round.
    if (c == ']') break;
    in->putBack(c);
    // While reading, num is the room available and count the values read. From an empty list the
    // room grows 1, 2, 4, 8, so five single reads end with room for 8, cut to 5 after the loop.
    if (count >= num) {
      if (!checkNumValues(static_cast<int64_t>(count) + 1, "SoMField::readValue")) return FALSE;
      // Room for twice as many at a time; the list is cut to its length at
      // the end.
      allocValues(static_cast<int>(std::min<int64_t>(maxNumValues, std::max<int64_t>(count + 1, 2 * int64_t(count)))));
    }
    const int inBulk = readValuesInPlace(in, count, num - count);
    if (inBulk > 0) {
      count += inBulk;
      continue;
    }
    if (!read1Value(in, count)) return FALSE;
    ++count;
    if (!in->read(c)) return FALSE;
    if (c == ']') break;
    if (c != ',') in->putBack(c);
  }
  allocValues(count);
  return TRUE;
}

int
SoMField::readValuesInPlace(SoInput *, int, int)
{
  // Zero makes readValue() fall back to read1Value() for each value.
  return 0;
}

void
SoMField::writeValue(SoOutput * out) const
{
  // A lone value goes without brackets, which readValue() accepts because it looks for '[' first.
  if (num == 1) {
    write1Value(out, 0);
    return;
  }
  if (num == 0) {
    out->write("[ ]");
    return;
  }
  const int perLine = std::max(1, getNumValuesPerLine());
  out->write("[ ");
  for (int i = 0; i < num; ++i) {
    if (i > 0) {
      out->write(',');
      // With perLine 3, new lines start before values 3, 6 and so on; the max above keeps the
      // divisor from being zero.
      if (i % perLine == 0) writeContinuationLine(out);
      else out->write(' ');
    }
    write1Value(out, i);
  }
  out->write(" ]");
}
