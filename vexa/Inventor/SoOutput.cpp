#include <Inventor/SoOutput.h>

#include <Inventor/errors/SoDebugError.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

// Writes to a FILE or into a buffer grown with the realloc callback.
class SoOutputP {
public:
  FILE * file = stdout;
  SbBool ownsFile = FALSE;
  char * buffer = nullptr;
  size_t bufferSize = 0;
  size_t used = 0;
  SoOutputReallocCB * reallocFunc = nullptr;
  SbBool toBuffer = FALSE;
  SbString header = SoOutput::getDefaultASCIIHeader();
  SbBool headerWritten = FALSE;
  int indentLevel = 0;
  SoOutput::Stage stage = SoOutput::WRITE;

  void put(const char * text, size_t length)
  {
    if (stage == SoOutput::COUNT_REFS || length == 0) return;
    if (!toBuffer) {
      if (file) std::fwrite(text, 1, length, file);
      return;
    }
    if (used + length + 1 > bufferSize) {
      size_t newSize = bufferSize ? bufferSize : 64;
      while (newSize < used + length + 1) newSize *= 2;
      void * grown = reallocFunc ? reallocFunc(buffer, newSize) : std::realloc(buffer, newSize);
      if (!grown) return;
      buffer = static_cast<char *>(grown);
      bufferSize = newSize;
    }
    std::memcpy(buffer + used, text, length);
    used += length;
    buffer[used] = '\0';
  }
  void put(const char * text) { put(text, std::strlen(text)); }
  template <class T>
  void putNumber(T value)
  {
    char digits[64];
    const auto result = std::to_chars(digits, digits + sizeof(digits), value);
    put(digits, static_cast<size_t>(result.ptr - digits));
  }
};

SoOutput::SoOutput() : pimpl(new SoOutputP) {}

SoOutput::~SoOutput()
{
  closeFile();
  delete pimpl;
}

void
SoOutput::setFilePointer(FILE * newFP)
{
  closeFile();
  pimpl->file = newFP;
  pimpl->toBuffer = FALSE;
}

FILE *
SoOutput::getFilePointer() const
{
  return pimpl->toBuffer ? nullptr : pimpl->file;
}

SbBool
SoOutput::openFile(const char * fileName)
{
  closeFile();
  FILE * fp = fileName ? std::fopen(fileName, "wb") : nullptr;
  if (!fp) {
    SoDebugError::post("SoOutput::openFile", "Can't open file \"%s\" for writing", fileName ? fileName : "");
    return FALSE;
  }
  pimpl->file = fp;
  pimpl->ownsFile = TRUE;
  pimpl->toBuffer = FALSE;
  return TRUE;
}

void
SoOutput::closeFile()
{
  if (pimpl->ownsFile && pimpl->file) std::fclose(pimpl->file);
  pimpl->ownsFile = FALSE;
  pimpl->file = nullptr;
}

void
SoOutput::setBuffer(void * bufPointer, size_t initSize, SoOutputReallocCB * reallocFunc, int32_t offset)
{
  closeFile();
  pimpl->toBuffer = TRUE;
  pimpl->buffer = static_cast<char *>(bufPointer);
  pimpl->bufferSize = bufPointer ? initSize : 0;
  pimpl->used = offset > 0 ? static_cast<size_t>(offset) : 0;
  pimpl->reallocFunc = reallocFunc;
  if (pimpl->buffer && pimpl->used < pimpl->bufferSize) pimpl->buffer[pimpl->used] = '\0';
}

SbBool
SoOutput::getBuffer(void *& bufPointer, size_t & nBytes) const
{
  if (!pimpl->toBuffer) return FALSE;
  bufPointer = pimpl->buffer;
  nBytes = pimpl->used;
  return TRUE;
}

size_t
SoOutput::getBufferSize() const
{
  return pimpl->bufferSize;
}

void
SoOutput::resetBuffer()
{
  pimpl->used = 0;
  if (pimpl->buffer && pimpl->bufferSize > 0) pimpl->buffer[0] = '\0';
}

void
SoOutput::setBinary(const SbBool flag)
{
  if (flag) SoDebugError::postWarning("SoOutput::setBinary", "only ASCII output is supported");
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
  pimpl->header = getDefaultASCIIHeader();
}

SbString
SoOutput::getDefaultASCIIHeader()
{
  return SbString("#Inventor V2.1 ascii");
}

void
SoOutput::write(const char c)
{
  pimpl->put(&c, 1);
}

void
SoOutput::write(const char * s)
{
  if (s) pimpl->put(s);
}

void
SoOutput::write(const SbString & s)
{
  pimpl->put("\"");
  for (const char * c = s.getString(); *c; ++c) {
    if (*c == '"' || *c == '\\') pimpl->put("\\");
    pimpl->put(c, 1);
  }
  pimpl->put("\"");
}

void
SoOutput::write(const SbName & n)
{
  const char * text = n.getString();
  SbBool valid = *text && SbName::isBaseNameStartChar(*text);
  for (const char * c = text; valid && *c; ++c)
    if (c != text && !SbName::isBaseNameChar(*c)) valid = FALSE;
  if (valid)
    pimpl->put(text);
  else
    write(SbString(text));
}

void
SoOutput::write(const int i)
{
  pimpl->putNumber(i);
}

void
SoOutput::write(const unsigned int i)
{
  pimpl->putNumber(i);
}

void
SoOutput::write(const short s)
{
  pimpl->putNumber(s);
}

void
SoOutput::write(const unsigned short s)
{
  pimpl->putNumber(s);
}

void
SoOutput::write(const float f)
{
  pimpl->putNumber(std::isfinite(f) ? f : 0.0f);
}

void
SoOutput::write(const double d)
{
  pimpl->putNumber(std::isfinite(d) ? d : 0.0);
}

void
SoOutput::writeHex(const uint32_t l)
{
  char digits[16];
  const auto result = std::to_chars(digits, digits + sizeof(digits), l, 16);
  pimpl->put("0x");
  pimpl->put(digits, static_cast<size_t>(result.ptr - digits));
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
  if (pimpl->indentLevel < 0) pimpl->indentLevel = 0;
}

void
SoOutput::indent()
{
  for (int i = 0; i < pimpl->indentLevel; ++i) pimpl->put("  ");
}

int
SoOutput::getIndentLevel() const
{
  return pimpl->indentLevel;
}

void
SoOutput::writeHeader()
{
  if (pimpl->headerWritten) return;
  pimpl->headerWritten = TRUE;
  pimpl->put(pimpl->header.getString());
  pimpl->put("\n\n");
}

void
SoOutput::reset()
{
  pimpl->headerWritten = FALSE;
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
