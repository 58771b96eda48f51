#include <Inventor/SoInput.h>

#include <Inventor/errors/SoDebugError.h>

#include <charconv>
#include <limits>
#include <cstring>
#include <map>
#include <string>
#include <vector>

// Reads text held in memory: a buffer, a string array, or a file read
// whole when opened.
class SoInputP {
public:
  std::string text;
  size_t position = 0;
  std::vector<char> pushedBack;
  int line = 1;
  size_t bytesRead = 0;
  SbString fileName;
  FILE * file = nullptr;
  SbBool ownsFile = FALSE;
  std::map<const char *, SoBase *> references;

  void reset(std::string newText)
  {
    text = std::move(newText);
    position = 0;
    pushedBack.clear();
    line = 1;
    bytesRead = 0;
  }
  SbBool get(char & c)
  {
    if (!pushedBack.empty()) {
      c = pushedBack.back();
      pushedBack.pop_back();
    } else if (position < text.size()) {
      c = text[position++];
    } else {
      return FALSE;
    }
    ++bytesRead;
    if (c == '\n') ++line;
    return TRUE;
  }
  void putBack(char c)
  {
    pushedBack.push_back(c);
    if (bytesRead > 0) --bytesRead;
    if (c == '\n') --line;
  }
  // Skips white space and comments; FALSE at the end of the text.
  SbBool skipSpace()
  {
    char c;
    while (get(c)) {
      if (c == '#') {
        while (get(c) && c != '\n') {
        }
        continue;
      }
      if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
      putBack(c);
      return TRUE;
    }
    return FALSE;
  }
  // Characters that may belong to a number.
  std::string collectNumber()
  {
    std::string token;
    char c;
    if (!skipSpace()) return token;
    while (get(c)) {
      const SbBool numeric = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'e' ||
                             c == 'E' || c == 'x' || c == 'X' || (c >= 'a' && c <= 'f') ||
                             (c >= 'A' && c <= 'F');
      if (!numeric) {
        putBack(c);
        break;
      }
      token += c;
    }
    return token;
  }
  void unread(const std::string & token)
  {
    for (auto it = token.rbegin(); it != token.rend(); ++it) putBack(*it);
  }
  template <class T>
  SbBool readInteger(T & value)
  {
    std::string token = collectNumber();
    std::string digits = token;
    bool negative = false;
    if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) {
      negative = digits[0] == '-';
      digits.erase(0, 1);
    }
    int base = 10;
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
      base = 16;
      digits.erase(0, 2);
    } else if (digits.size() > 1 && digits[0] == '0') {
      base = 8;
      digits.erase(0, 1);
    }
    long long parsed = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), parsed, base);
    if (digits.empty() || result.ec != std::errc() || result.ptr != digits.data() + digits.size()) {
      unread(token);
      return FALSE;
    }
    if (negative) parsed = -parsed;
    if (parsed < static_cast<long long>(std::numeric_limits<T>::min()) ||
        parsed > static_cast<long long>(std::numeric_limits<T>::max())) {
      unread(token);
      return FALSE;
    }
    value = static_cast<T>(parsed);
    return TRUE;
  }
  template <class T>
  SbBool readReal(T & value)
  {
    std::string token = collectNumber();
    const char * begin = token.data();
    if (!token.empty() && token[0] == '+') ++begin;
    T parsed;
    const auto result = std::from_chars(begin, token.data() + token.size(), parsed);
    if (begin == token.data() + token.size() || result.ec != std::errc() ||
        result.ptr != token.data() + token.size()) {
      unread(token);
      return FALSE;
    }
    value = parsed;
    return TRUE;
  }
};

SoInput::SoInput() : pimpl(new SoInputP) {}

SoInput::~SoInput()
{
  closeFile();
  delete pimpl;
}

SbBool
SoInput::openFile(const char * fileName, SbBool okIfNotFound)
{
  closeFile();
  FILE * fp = fileName ? std::fopen(fileName, "rb") : nullptr;
  if (!fp) {
    if (!okIfNotFound)
      SoDebugError::post("SoInput::openFile", "Can't open file \"%s\" for reading", fileName ? fileName : "");
    return FALSE;
  }
  std::string text;
  char chunk[4096];
  size_t n;
  while ((n = std::fread(chunk, 1, sizeof(chunk), fp)) > 0) text.append(chunk, n);
  std::fclose(fp);
  pimpl->reset(std::move(text));
  pimpl->fileName = fileName;
  return TRUE;
}

SbBool
SoInput::pushFile(const char * fileName)
{
  return openFile(fileName);
}

void
SoInput::closeFile()
{
  pimpl->fileName = "";
}

SbBool
SoInput::isValidFile()
{
  return TRUE;
}

FILE *
SoInput::getCurFile() const
{
  return pimpl->file;
}

const char *
SoInput::getCurFileName() const
{
  return pimpl->fileName.getLength() ? pimpl->fileName.getString() : nullptr;
}

void
SoInput::setBuffer(const void * bufPointer, size_t bufSize)
{
  pimpl->reset(bufPointer ? std::string(static_cast<const char *>(bufPointer), bufSize) : std::string());
  pimpl->fileName = "";
}

void
SoInput::setStringArray(const char * strings[])
{
  std::string text;
  for (int i = 0; strings && strings[i]; ++i) text += strings[i];
  pimpl->reset(std::move(text));
}

size_t
SoInput::getNumBytesRead() const
{
  return pimpl->bytesRead;
}

SbString
SoInput::getHeader()
{
  return SbString();
}

float
SoInput::getIVVersion()
{
  return 2.1f;
}

SbBool
SoInput::isBinary()
{
  return FALSE;
}

SbBool
SoInput::get(char & c)
{
  return pimpl->get(c);
}

SbBool
SoInput::read(char & c)
{
  return read(c, TRUE);
}

SbBool
SoInput::read(char & c, SbBool skip)
{
  if (skip && !pimpl->skipSpace()) return FALSE;
  return pimpl->get(c);
}

SbBool
SoInput::read(SbString & s)
{
  if (!pimpl->skipSpace()) return FALSE;
  char c;
  pimpl->get(c);
  std::string value;
  if (c == '"') {
    while (pimpl->get(c)) {
      if (c == '"') {
        s = value.c_str();
        return TRUE;
      }
      if (c == '\\') {
        char next;
        if (!pimpl->get(next)) return FALSE;
        if (next != '"' && next != '\\') value += '\\';
        c = next;
      }
      value += c;
    }
    return FALSE;
  }
  pimpl->putBack(c);
  while (pimpl->get(c)) {
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || std::strchr("{}[],", c)) {
      pimpl->putBack(c);
      break;
    }
    value += c;
  }
  if (value.empty()) return FALSE;
  s = value.c_str();
  return TRUE;
}

SbBool
SoInput::read(SbName & n, SbBool validIdent)
{
  if (!pimpl->skipSpace()) return FALSE;
  char c;
  pimpl->get(c);
  const SbBool startOk = validIdent ? SbName::isIdentStartChar(c) : SbName::isBaseNameStartChar(c);
  if (!startOk) {
    pimpl->putBack(c);
    return FALSE;
  }
  std::string value(1, c);
  while (pimpl->get(c)) {
    const SbBool ok = validIdent ? SbName::isIdentChar(c) : SbName::isBaseNameChar(c);
    if (!ok) {
      pimpl->putBack(c);
      break;
    }
    value += c;
  }
  n = SbName(value.c_str());
  return TRUE;
}

SbBool
SoInput::read(int & i)
{
  return pimpl->readInteger(i);
}

SbBool
SoInput::read(unsigned int & i)
{
  return pimpl->readInteger(i);
}

SbBool
SoInput::read(short & s)
{
  return pimpl->readInteger(s);
}

SbBool
SoInput::read(unsigned short & s)
{
  return pimpl->readInteger(s);
}

SbBool
SoInput::read(float & f)
{
  return pimpl->readReal(f);
}

SbBool
SoInput::read(double & d)
{
  return pimpl->readReal(d);
}

SbBool
SoInput::readHex(uint32_t & l)
{
  return pimpl->readInteger(l);
}

SbBool
SoInput::eof() const
{
  return pimpl->pushedBack.empty() && pimpl->position >= pimpl->text.size();
}

void
SoInput::getLocationString(SbString & string) const
{
  string.sprintf("line %d in %s", pimpl->line, pimpl->fileName.getLength() ? pimpl->fileName.getString() : "buffer");
}

int
SoInput::getLineNumber() const
{
  return pimpl->line;
}

void
SoInput::putBack(const char c)
{
  pimpl->putBack(c);
}

void
SoInput::putBack(const char * string)
{
  if (string) pimpl->unread(string);
}

void
SoInput::addReference(const SbName & name, SoBase * base, SbBool)
{
  pimpl->references[name.getString()] = base;
}

void
SoInput::removeReference(const SbName & name)
{
  pimpl->references.erase(name.getString());
}

SoBase *
SoInput::findReference(const SbName & name) const
{
  const auto found = pimpl->references.find(name.getString());
  return found == pimpl->references.end() ? nullptr : found->second;
}
