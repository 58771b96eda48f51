/*
 * Writes scene text to a stdio file or to a growing memory buffer. The write overloads turn their
 * value into text and hand it to emit, which picks the destination and drops everything during the
 * COUNT_REFS stage, so the same writing code can run once to count and once to write. Choosing a
 * destination closes a file opened by openFile first. Header flag, indentation and stage belong to
 * one pass of writing and go back to their start with reset(), which leaves the destination and
 * the header text alone.
 */
#include <Inventor/SoOutput.h>

#include <Inventor/errors/SoDebugError.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace {

const char defaultASCIIHeader[] = "#Inventor V2.1 ascii";
constexpr int spacesPerIndent = 2;

void *
defaultRealloc(void * ptr, size_t newSize)
{
  return std::realloc(ptr, newSize);
}

SbBool
isValidBaseName(const char * name)
{
  if (!name || !SbName::isBaseNameStartChar(name[0])) return FALSE;
  for (const char * p = name + 1; *p; ++p)
    if (!SbName::isBaseNameChar(*p)) return FALSE;
  return TRUE;
}

// NaN and infinities have no text that reads back; they are written as the
// nearest value that does, with a warning.
template <typename T>
T
writableValue(T value, const char * caller)
{
  // The shortest text from to_chars would be "nan" or "inf", which the number readers of SoInput
  // refuse.
  if (std::isnan(value)) {
    SoDebugError::postWarning(caller, "NaN written as 0");
    return T(0);
  }
  if (std::isinf(value)) {
    SoDebugError::postWarning(caller, "infinity written as the largest finite value");
    // T is the caller's own type, so a float infinity becomes the largest float and not the
    // largest double. The negative side needs lowest(), since min() is the smallest positive
    // normal value.
    return value > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::lowest();
  }
  return value;
}

} // namespace

class SoOutputP {
public:
  FILE * fp = stdout;
  // TRUE just for a file that openFile opened; a pointer given to setFilePointer stays the
  // caller's to close.
  SbBool ownsFile = FALSE;

  SbBool toBuffer = FALSE;
  char * buffer = nullptr;
  size_t bufferSize = 0;
  // Where resetBuffer() goes back to; the bytes before it are the caller's.
  size_t bufferStart = 0;
  size_t bufferEnd = 0;
  SoOutputReallocCB * reallocFunc = nullptr;
  // Once set, it stays until the next setBuffer(), so that text after a gap is not added to the
  // buffer.
  SbBool bufferFailed = FALSE;

  SbString header = defaultASCIIHeader;
  SbBool wroteHeader = FALSE;
  int indentLevel = 0;
  SoOutput::Stage stage = SoOutput::WRITE;

  // Falls back to standard output, so fp is usable after a close or a failed openFile.
  void closeOwnedFile()
  {
    if (ownsFile && fp) std::fclose(fp);
    ownsFile = FALSE;
    fp = stdout;
  }

  // Room for size bytes and the terminating NUL.
  SbBool reserve(size_t size)
  {
    if (bufferFailed) return FALSE;
    // Strictly less, as the NUL needs one byte more: 100 bytes of text in a buffer of 100 make it
    // grow to 200.
    if (size < bufferSize && buffer) return TRUE;
    size_t newSize = bufferSize < 64 ? 64 : bufferSize;
    while (newSize <= size) newSize *= 2;
    void * grown = reallocFunc(buffer, newSize);
    if (!grown) {
      SoDebugError::post("SoOutput::write", "could not grow the output buffer to %zu bytes; "
                         "further output is dropped", newSize);
      bufferFailed = TRUE;
      return FALSE;
    }
    // Assigned after the check, so a failed growth leaves the old buffer and its text in place.
    buffer = static_cast<char *>(grown);
    bufferSize = newSize;
    return TRUE;
  }

  // Every byte written goes through here; while references are counted
  // nothing is written at all.
  void emit(const char * text, size_t n)
  {
    if (stage == SoOutput::COUNT_REFS || n == 0) return;
    if (!toBuffer) {
      std::fwrite(text, 1, n, fp);
      return;
    }
    if (!reserve(bufferEnd + n)) return;
    std::memcpy(buffer + bufferEnd, text, n);
    // The NUL written next is not counted in bufferEnd, so the following text overwrites it.
    bufferEnd += n;
    buffer[bufferEnd] = '\0';
  }

  void emit(const char * text) { emit(text, std::strlen(text)); }

  // Numbers through to_chars: locale-independent, and for floating point
  // the shortest text that reads back as the same value.
  template <typename... Format>
  void emitNumber(Format... format)
  {
    // Ample for the types written here: the shortest form of a double takes at most 24 characters,
    // so the result's error code is not looked at.
    char text[64];
    const auto result = std::to_chars(text, text + sizeof(text), format...);
    emit(text, static_cast<size_t>(result.ptr - text));
  }
};

SoOutput::SoOutput() : pimpl(new SoOutputP) {}

SoOutput::~SoOutput()
{
  pimpl->closeOwnedFile();
  delete pimpl;
}

void
SoOutput::setFilePointer(FILE * newFP)
{
  pimpl->closeOwnedFile();
  pimpl->toBuffer = FALSE;
  if (!newFP) {
    SoDebugError::post("SoOutput::setFilePointer", "NULL file pointer; writing to standard output");
    newFP = stdout;
  }
  pimpl->fp = newFP;
}

FILE *
SoOutput::getFilePointer() const
{
  return pimpl->toBuffer ? nullptr : pimpl->fp;
}

SbBool
SoOutput::openFile(const char * fileName)
{
  pimpl->closeOwnedFile();
  pimpl->toBuffer = FALSE;
  FILE * fp = fileName && *fileName ? std::fopen(fileName, "wb") : nullptr;
  if (!fp) {
    SoDebugError::post("SoOutput::openFile", "Can't open file \"%s\" for writing",
                       fileName ? fileName : "");
    return FALSE;
  }
  pimpl->fp = fp;
  pimpl->ownsFile = TRUE;
  return TRUE;
}

void
SoOutput::closeFile()
{
  pimpl->closeOwnedFile();
}

// The caller owns the buffer, also after it has been grown; the bytes before
// offset are kept as they are.
void
SoOutput::setBuffer(void * bufPointer, size_t initSize, SoOutputReallocCB * reallocFunc,
                    int32_t offset)
{
  pimpl->closeOwnedFile();
  if (offset < 0) {
    SoDebugError::post("SoOutput::setBuffer", "negative offset %d; writing from 0",
                       static_cast<int>(offset));
    offset = 0;
  }
  pimpl->toBuffer = TRUE;
  pimpl->buffer = static_cast<char *>(bufPointer);
  // Without a buffer the size counts as 0, so the resetBuffer() below allocates the first block
  // through reallocFunc.
  pimpl->bufferSize = bufPointer ? initSize : 0;
  pimpl->bufferStart = static_cast<size_t>(offset);
  // The default is std::realloc, so a buffer passed without a reallocFunc has to come from malloc
  // if it may grow.
  pimpl->reallocFunc = reallocFunc ? reallocFunc : defaultRealloc;
  pimpl->bufferFailed = FALSE;
  // Can grow the buffer at once: offset 10 in a buffer of 10 bytes leaves no room for the NUL and
  // asks for 64. The caller should therefore take the pointer from getBuffer().
  resetBuffer();
}

SbBool
SoOutput::getBuffer(void *& bufPointer, size_t & nBytes) const
{
  if (!pimpl->toBuffer) return FALSE;
  bufPointer = pimpl->buffer;
  // Counts from the start of the buffer, the bytes before the offset included and the NUL left
  // out.
  nBytes = pimpl->buffer ? pimpl->bufferEnd : 0;
  return TRUE;
}

size_t
SoOutput::getBufferSize() const
{
  return pimpl->toBuffer ? pimpl->bufferSize : 0;
}

void
SoOutput::resetBuffer()
{
  if (!pimpl->toBuffer) return;
  pimpl->bufferEnd = pimpl->bufferStart;
  if (pimpl->reserve(pimpl->bufferEnd)) pimpl->buffer[pimpl->bufferEnd] = '\0';
}

SbBool
SoOutput::isToBuffer() const
{
  return pimpl->toBuffer;
}

size_t
SoOutput::bytesInBuf() const
{
  return pimpl->toBuffer ? pimpl->bufferEnd : 0;
}

void
SoOutput::setBinary(const SbBool flag)
{
  if (flag) SoDebugError::postWarning("SoOutput::setBinary", "binary output is not supported; writing ASCII");
}

SbBool
SoOutput::isBinary() const
{
  return FALSE;
}

void
SoOutput::setHeaderString(const SbString & str)
{
  pimpl->header = str;
}

void
SoOutput::resetHeaderString()
{
  pimpl->header = defaultASCIIHeader;
}

SbString
SoOutput::getHeaderString() const
{
  return pimpl->header;
}

SbBool
SoOutput::isVRML2() const
{
  return std::strncmp(pimpl->header.getString(), "#VRML V2.0", 10) == 0;
}

SbBool
SoOutput::isVRML1() const
{
  return std::strncmp(pimpl->header.getString(), "#VRML V1.0", 10) == 0;
}

SbString
SoOutput::getDefaultASCIIHeader()
{
  return SbString(defaultASCIIHeader);
}

void
SoOutput::write(const char c)
{
  pimpl->emit(&c, 1);
}

// Raw text, without quotes or escapes, for keywords and punctuation; a string value has to come as
// an SbString to be quoted.
void
SoOutput::write(const char * s)
{
  if (!s) {
    SoDebugError::postWarning("SoOutput::write", "NULL string not written");
    return;
  }
  pimpl->emit(s);
}

void
SoOutput::write(const SbString & s)
{
  std::string quoted(1, '"');
  for (const char * p = s.getString(); *p; ++p) {
    // Escapes the two characters that SoInput unescapes: a"b is written as "a\"b". A line break
    // goes out as it is.
    if (*p == '"' || *p == '\\') quoted += '\\';
    quoted += *p;
  }
  quoted += '"';
  pimpl->emit(quoted.data(), quoted.size());
}

void
SoOutput::write(const SbName & n)
{
  // A name with a character outside the base-name set is quoted, as it would otherwise end early
  // when read back.
  if (isValidBaseName(n.getString())) pimpl->emit(n.getString());
  else write(SbString(n.getString()));
}

void
SoOutput::write(const int i)
{
  pimpl->emitNumber(i);
}

void
SoOutput::write(const unsigned int i)
{
  pimpl->emitNumber(i);
}

void
SoOutput::write(const short s)
{
  pimpl->emitNumber(s);
}

void
SoOutput::write(const unsigned short s)
{
  pimpl->emitNumber(s);
}

void
SoOutput::write(const float f)
{
  pimpl->emitNumber(writableValue(f, "SoOutput::write"));
}

void
SoOutput::write(const double d)
{
  pimpl->emitNumber(writableValue(d, "SoOutput::write"));
}

void
SoOutput::writeHex(const uint32_t l)
{
  pimpl->emit("0x", 2);
  // Lower-case digits without padding: 255 gives 0xff and 0 gives 0x0.
  pimpl->emitNumber(l, 16);
}

void
SoOutput::incrementIndent(const int levels)
{
  pimpl->indentLevel += levels;
}

void
SoOutput::decrementIndent(const int levels)
{
  pimpl->indentLevel -= levels;
  if (pimpl->indentLevel < 0) {
    SoDebugError::postWarning("SoOutput::decrementIndent", "indentation below 0; kept at 0");
    pimpl->indentLevel = 0;
  }
}

void
SoOutput::indent()
{
  // Level 3 gives 6 spaces.
  const std::string spaces(static_cast<size_t>(pimpl->indentLevel * spacesPerIndent), ' ');
  pimpl->emit(spaces.data(), spaces.size());
}

int
SoOutput::getIndentLevel() const
{
  return pimpl->indentLevel;
}

void
SoOutput::writeHeader()
{
  // Returns before the flag is set while counting, so that the header still comes out in the WRITE
  // stage. Changing the destination does not clear the flag; a second file gets its header after
  // reset().
  if (pimpl->wroteHeader || pimpl->stage == COUNT_REFS) return;
  pimpl->emit(pimpl->header.getString());
  pimpl->emit("\n\n", 2);
  pimpl->wroteHeader = TRUE;
}

void
SoOutput::reset()
{
  pimpl->wroteHeader = FALSE;
  pimpl->indentLevel = 0;
  pimpl->stage = WRITE;
}

SoOutput::Stage
SoOutput::getStage() const
{
  return pimpl->stage;
}

void
SoOutput::setStage(Stage stage)
{
  pimpl->stage = stage;
}
