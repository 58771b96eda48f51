/*
 * Reads and writes an int as a set of named bits, using the enum table inherited from SoSFEnum.
 * The field's own methods only pass that table and the value to the static readMask() and
 * writeMask(), which need no field. A mask is one term or a parenthesised list joined by bars, and
 * readBits() handles each term.
 */
#include <Inventor/fields/SoSFBitMask.h>

#include <Inventor/SoInput.h>
#include <Inventor/SoOutput.h>

#include <vector>

SO_SFIELD_DERIVED_SOURCE(SoSFBitMask, int, int)

namespace {

// One term of a mask: a name from the table or an integer.
SbBool
readBits(SoInput * in, const SoEnumTable & names, int & bits)
{
  char c;
  if (!in->read(c)) return FALSE;
  // The first character only decides between number and name, so it goes back to be read again as
  // part of the term.
  in->putBack(c);
  if (c >= '0' && c <= '9') {
    // Read unsigned so that a mask with bit 31 set, which writeMask() writes as a positive
    // hexadecimal number, fits.
    unsigned int number;
    if (!in->read(number)) return FALSE;
    bits = static_cast<int>(number);
    return TRUE;
  }
  SbName name;
  if (!in->read(name, TRUE)) return FALSE;
  return names.findValue(name, bits);
}

} // namespace

void
SoSFBitMask::initClass()
{
  SO_SFIELD_INTERNAL_INIT_CLASS(SoSFBitMask, SoSFEnum);
}

SbBool
SoSFBitMask::readValue(SoInput * in)
{
  return readMask(in, enums, value);
}

void
SoSFBitMask::writeValue(SoOutput * out) const
{
  writeMask(out, enums, value);
}

SbBool
SoSFBitMask::readMask(SoInput * in, const SoEnumTable & names, int & mask)
{
  char c;
  if (!in->read(c)) return FALSE;
  if (c != '(') {
    in->putBack(c);
    return readBits(in, names, mask);
  }
  if (!in->read(c)) return FALSE;
  // Empty parentheses stand for no bits.
  if (c == ')') {
    mask = 0;
    return TRUE;
  }
  in->putBack(c);
  // The terms gather in a local, so a parenthesised list that fails halfway leaves mask as it was.
  int combined = 0;
  for (;;) {
    int bits;
    if (!readBits(in, names, bits)) return FALSE;
    combined |= bits;
    if (!in->read(c)) return FALSE;
    if (c == ')') break;
    if (c != '|') return FALSE;
  }
  mask = combined;
  return TRUE;
}

void
SoSFBitMask::writeMask(SoOutput * out, const SoEnumTable & names, int mask)
{
  if (mask == 0) {
    SbName zero;
    if (names.findName(0, zero))
      out->write(zero.getString());
    else
      out->write('0');
    return;
  }
  // Names are taken in the order of the table, each only when all its bits
  // are still to be written, so any table writes a mask that reads back.
  uint32_t remaining = static_cast<uint32_t>(mask);
  std::vector<SbName> terms;
  for (int i = 0; i < names.getNumEnums(); ++i) {
    int bits;
    SbName name;
    names.getEnum(i, bits, name);
    const uint32_t named = static_cast<uint32_t>(bits);
    // A zero entry would match every mask, so it is skipped. With A=1, B=2, C=3 in that order,
    // mask 7 gives A and B, passes over C, and leaves 4 for the hexadecimal term.
    if (named != 0 && (remaining & named) == named) {
      terms.push_back(name);
      remaining &= ~named;
    }
  }
  // Parentheses appear only around two or more terms, the leftover bits counting as one.
  const int numTerms = static_cast<int>(terms.size()) + (remaining != 0 ? 1 : 0);
  if (numTerms > 1) out->write("( ");
  for (size_t i = 0; i < terms.size(); ++i) {
    if (i > 0) out->write(" | ");
    out->write(terms[i].getString());
  }
  if (remaining != 0) {
    if (!terms.empty()) out->write(" | ");
    out->writeHex(remaining);
  }
  if (numTerms > 1) out->write(" )");
}
