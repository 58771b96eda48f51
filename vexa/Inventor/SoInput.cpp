#include <Inventor/SoInput.h>

#include <Inventor/errors/SoDebugError.h>

#include <sys/stat.h>

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace {

// A file that includes itself through pushFile would otherwise nest until the
// process runs out of file descriptors.
constexpr size_t maxNestedFiles = 64;
// Only this much of a first line is kept for getHeader() and messages.
constexpr size_t maxHeaderLength = 256;

enum class HeaderKind { NONE, INVENTOR, VRML1, VRML2, BINARY };

struct KnownHeader {
  const char * text;
  HeaderKind kind;
  float version;
};

// VRML 1.0 files hold Inventor 2.1 scenes under other names; VRML97 files are
// read with Inventor 2.1 value syntax too.
const KnownHeader knownHeaders[] = {
    {"#Inventor V2.1 ascii", HeaderKind::INVENTOR, 2.1f},
    {"#Inventor V2.0 ascii", HeaderKind::INVENTOR, 2.0f},
    {"#Inventor V1.0 ascii", HeaderKind::INVENTOR, 1.0f},
    {"#VRML V1.0 ascii", HeaderKind::VRML1, 2.1f},
    {"#VRML V2.0 utf8", HeaderKind::VRML2, 2.1f},
    {"#Inventor V2.1 binary", HeaderKind::BINARY, 2.1f},
    {"#Inventor V2.0 binary", HeaderKind::BINARY, 2.0f},
    {"#Inventor V1.0 binary", HeaderKind::BINARY, 1.0f},
};

SbBool
isSpace(char c)
{
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

SbBool
isDigit(char c)
{
  return c >= '0' && c <= '9';
}

SbBool
isSign(char c)
{
  return c == '-' || c == '+';
}

SbBool
isQuote(char c)
{
  return c == '"';
}

// The value of c as a digit in base, or -1.
int
digitValue(char c, int base)
{
  int v = -1;
  if (c >= '0' && c <= '9') v = c - '0';
  else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
  else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
  return v < base ? v : -1;
}

SbBool
endsWord(char c)
{
  return isSpace(c) || std::strchr("{}[],", c) != nullptr;
}

SbBool
startsWith(const std::string & text, const char * prefix)
{
  return text.compare(0, std::strlen(prefix), prefix) == 0;
}

// Tokens quoted in messages are cut, so a huge token costs no huge message.
std::string
cutForMessage(const std::string & text)
{
  constexpr size_t longest = 80;
  return text.size() <= longest ? text : text.substr(0, longest) + "...";
}

// text is the header when it continues with nothing or with white space
// (VRML97 files often carry a comment after the header).
const KnownHeader *
findKnownHeader(const std::string & text)
{
  for (const KnownHeader & h : knownHeaders) {
    const size_t n = std::strlen(h.text);
    if (startsWith(text, h.text) && (text.size() == n || isSpace(text[n]))) return &h;
  }
  return nullptr;
}

SbBool
isRegularFile(const std::string & path)
{
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string
joinPath(const std::string & dir, const std::string & name)
{
  if (dir.empty()) return name;
  if (dir.back() == '/') return dir + name;
  return dir + "/" + name;
}

std::string
directoryOf(const std::string & path)
{
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// "a/b/" and "a/b" name one directory; the list keeps one spelling.
std::string
normalizedDirectory(const char * dirName)
{
  std::string dir(dirName);
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

std::string
findFile(const std::string & name, const std::vector<std::string> & dirs,
         const std::vector<std::string> & subdirs)
{
  if (name.empty()) return std::string();
  if (name[0] == '/') return isRegularFile(name) ? name : std::string();
  for (const std::string & dir : dirs) {
    const std::string inDir = joinPath(dir, name);
    if (isRegularFile(inDir)) return inDir;
    for (const std::string & sub : subdirs) {
      const std::string inSub = joinPath(joinPath(dir, sub), name);
      if (isRegularFile(inSub)) return inSub;
    }
  }
  return std::string();
}

std::vector<std::string>
toStrings(const SbStringList & list)
{
  std::vector<std::string> out;
  for (int i = 0; i < list.getLength(); ++i)
    if (list[i]) out.emplace_back(list[i]->getString());
  return out;
}

// The process-wide search directories. The list owns its strings and lives
// until the process ends, so inputs created during shutdown still search it.
SbStringList &
searchDirectories()
{
  static SbStringList * dirs = [] {
    SbStringList * list = new SbStringList;
    list->append(new SbString("."));
    return list;
  }();
  return *dirs;
}

int
findDirectory(const std::string & dir)
{
  const SbStringList & dirs = searchDirectories();
  for (int i = 0; i < dirs.getLength(); ++i)
    if (*dirs[i] == dir.c_str()) return i;
  return -1;
}

// Takes dir out of the list wherever it is, so re-adding it moves it.
void
eraseDirectory(const std::string & dir)
{
  const int i = findDirectory(dir);
  if (i < 0) return;
  delete searchDirectories()[i];
  searchDirectories().remove(i);
}

// Where characters come from: a caller's stream, read a byte at a time, or
// memory (a caller's buffer, or the text of a file the input opened).
struct InputSource {
  enum Kind { STREAM, MEMORY };

  Kind kind = MEMORY;
  FILE * fp = nullptr;
  SbBool ownsFile = FALSE;

  const char * mem = nullptr;
  size_t memSize = 0;
  size_t memPos = 0;
  std::string ownedText;

  std::string fullName;  // the path of a file, "" otherwise
  std::string description;
  std::vector<char> putBacks;  // a stack: back() comes out first
  int line = 1;
  size_t bytesRead = 0;

  SbBool headerChecked = FALSE;
  SbBool valid = TRUE;
  HeaderKind headerKind = HeaderKind::NONE;
  std::string header;
  float version = 2.1f;
  std::vector<std::string> reported;  // for isFirstInFile

  InputSource() = default;
  InputSource(const InputSource &) = delete;
  InputSource & operator=(const InputSource &) = delete;
  ~InputSource()
  {
    if (ownsFile && fp) std::fclose(fp);
  }

  SbBool isFile() const { return !fullName.empty(); }
  // Text in memory can be scanned in place once no characters are put back.
  SbBool inPlace() const { return kind == MEMORY && putBacks.empty() && headerChecked && valid; }
  // VRML97 treats the comma as white space wherever it stands.
  SbBool commaIsSpace() const { return headerKind == HeaderKind::VRML2; }

  int fetchRaw()
  {
    if (kind == MEMORY) return memPos < memSize ? static_cast<unsigned char>(mem[memPos++]) : -1;
    const int b = getc_unlocked(fp);
    return b == EOF ? -1 : b;
  }

  void unfetchRaw(int b)
  {
    if (kind == MEMORY) --memPos;
    else std::ungetc(b, fp);
  }

  // The next character of the underlying data, or -1 at its end. A CR ends a
  // line as LF does: CR and CR LF both come as one LF (the LF of a pair still
  // counts as a byte read). Streams are read a byte at a time, so a caller's
  // file pointer stays where reading stopped and standard input is not held
  // up waiting for a block.
  int fetch()
  {
    const int b = fetchRaw();
    if (b != '\r') return b;
    const int after = fetchRaw();
    if (after == '\n') ++bytesRead;
    else if (after >= 0) unfetchRaw(after);
    return '\n';
  }
};

// "file \"/a/b.iv\"" or "buffer", for messages.
std::string
describe(const InputSource & s)
{
  return s.isFile() ? "file \"" + s.fullName + "\"" : s.description;
}

std::unique_ptr<InputSource>
makeStreamSource(FILE * fp, const char * description)
{
  auto s = std::make_unique<InputSource>();
  s->kind = InputSource::STREAM;
  s->fp = fp;
  s->description = description;
  return s;
}

// A file the input opened is read whole, so its text is scanned in place.
// The file stays open for getCurFile(); the source owns it once made, and
// the caller until then (reading may run out of memory).
std::unique_ptr<InputSource>
makeFileSource(FILE * fp, const std::string & fullName)
{
  std::string text;
  char chunk[1 << 16];
  size_t n;
  while ((n = std::fread(chunk, 1, sizeof(chunk), fp)) > 0) text.append(chunk, n);
  auto s = std::make_unique<InputSource>();
  s->kind = InputSource::MEMORY;
  s->fullName = fullName;
  s->description = "file";
  s->ownedText.swap(text);
  s->mem = s->ownedText.data();
  s->memSize = s->ownedText.size();
  s->fp = fp;
  s->ownsFile = TRUE;
  return s;
}

std::unique_ptr<InputSource>
makeMemorySource(const char * data, size_t size, const char * description)
{
  auto s = std::make_unique<InputSource>();
  s->kind = InputSource::MEMORY;
  s->mem = data;
  s->memSize = data ? size : 0;
  s->description = description;
  return s;
}

} // namespace

class SoInputP {
public:
  std::vector<std::unique_ptr<InputSource>> sources;
  std::unordered_map<const char *, SoBase *> references;
  size_t bytesOfEndedFiles = 0;

  InputSource & top() { return *sources.back(); }
  const InputSource & top() const { return *sources.back(); }

  // Replaces every source by s and forgets the names of the previous text.
  void resetTo(std::unique_ptr<InputSource> s)
  {
    sources.clear();
    sources.push_back(std::move(s));
    references.clear();
    bytesOfEndedFiles = 0;
  }

  void resetToStdin() { resetTo(makeStreamSource(stdin, "standard input")); }

  void take(InputSource & s, char c)
  {
    if (c == '\n') ++s.line;
    ++s.bytesRead;
  }

  // The next character of the top source, never leaving it.
  SbBool nextHere(char & c)
  {
    InputSource & s = top();
    if (s.inPlace() && s.memPos < s.memSize && s.mem[s.memPos] != '\r') {
      c = s.mem[s.memPos++];
      take(s, c);
      return TRUE;
    }
    if (!s.putBacks.empty()) {
      c = s.putBacks.back();
      s.putBacks.pop_back();
      take(s, c);
      return TRUE;
    }
    checkHeader(s, "SoInput::read");
    if (!s.valid) return FALSE;
    const int b = s.fetch();
    if (b < 0) return FALSE;
    c = static_cast<char>(b);
    take(s, c);
    return TRUE;
  }

  // The next character, resuming the including source when a pushed file ends.
  SbBool next(char & c)
  {
    while (!nextHere(c)) {
      if (sources.size() == 1) return FALSE;
      bytesOfEndedFiles += top().bytesRead;
      sources.pop_back();
    }
    return TRUE;
  }

  SbBool peekHere(char & c)
  {
    if (!nextHere(c)) return FALSE;
    back(c);
    return TRUE;
  }

  // Consumes the next character of the top source when it satisfies wanted.
  SbBool takeIf(char & c, SbBool (*wanted)(char))
  {
    if (!nextHere(c)) return FALSE;
    if (wanted(c)) return TRUE;
    back(c);
    return FALSE;
  }

  // Text in memory steps back over the character when it is the one just
  // read, so scanning in place goes on; anything else is stacked.
  void back(char c)
  {
    InputSource & s = top();
    if (s.inPlace() && s.memPos > 0 && s.mem[s.memPos - 1] == c) --s.memPos;
    else s.putBacks.push_back(c);
    if (c == '\n' && s.line > 1) --s.line;
    if (s.bytesRead > 0) --s.bytesRead;
  }

  void backAll(const std::string & text)
  {
    for (size_t i = text.size(); i > 0; --i) back(text[i - 1]);
  }

  // Leaves the next character that is neither white space nor in a comment
  // at the top of the input; FALSE at the end of all sources.
  SbBool skipWhiteSpace()
  {
    if (skipSpaceInPlace()) return TRUE;
    char c;
    while (next(c)) {
      if (c == '#') {
        skipComment();
      } else if (!isSpace(c) && !(c == ',' && top().commaIsSpace())) {
        back(c);
        return TRUE;
      }
    }
    return FALSE;
  }

  // The fast form of skipWhiteSpace for text in memory: TRUE when it has
  // reached a character to read. It leaves comments and the end of the text
  // to the character loop.
  SbBool skipSpaceInPlace()
  {
    InputSource & s = top();
    if (!s.inPlace()) return FALSE;
    const char * p = skipSpaceFromHere(s);
    return p < s.mem + s.memSize && *p != '#';
  }

  // Skips white space in the text of s, which is in place; answers where
  // reading goes on.
  static const char * skipSpaceFromHere(InputSource & s)
  {
    const char * start = s.mem + s.memPos;
    const char * p = skipSpaces(start, s.mem + s.memSize, s.commaIsSpace(), s.line);
    s.bytesRead += static_cast<size_t>(p - start);
    s.memPos = static_cast<size_t>(p - s.mem);
    return p;
  }

  // The white space (and with comma, the commas) from p on, counting the
  // lines it ends; answers where it stops.
  static inline const char * skipSpaces(const char * p, const char * end, SbBool comma, int & line)
  {
    for (; p < end; ++p) {
      const char c = *p;
      if (c == ' ') continue;
      if (c == '\n') ++line;
      else if (c == '\r') line += (p + 1 < end && p[1] == '\n') ? 0 : 1;
      else if (!(c == ' ' || c == '\t' || c == '\f' || c == '\v' || (comma && c == ','))) break;
    }
    return p;
  }

  // read(c, TRUE) for text in memory.
  SbBool readCharInPlace(char & c)
  {
    InputSource & s = top();
    if (!s.inPlace()) return FALSE;
    const char * p = skipSpaceFromHere(s);
    if (p >= s.mem + s.memSize || *p == '#' || *p == '\r') return FALSE;
    c = *p;
    take(s, c);
    ++s.memPos;
    return TRUE;
  }

  // A comment ends at its line or at the end of its file.
  void skipComment()
  {
    char c;
    while (nextHere(c))
      if (c == '\n') return;
  }

  void checkHeader(InputSource & s, const char * caller);
  void readHeader(InputSource & s, const char * caller);
  void skipToLineEnd(InputSource & s);

  std::vector<std::string> searchList(SbBool withCurrentDirectory) const;
  std::unique_ptr<InputSource> openSource(const char * fileName, SbBool okIfNotFound,
                                          SbBool nested, const char * caller);

  SbBool readQuoted(SbString & s);
  SbBool readWhile(SbString & s, SbBool (*startChar)(char), SbBool (*restChar)(char));
  template <typename T>
  SbBool readInteger(T & value);
  template <typename T>
  SbBool readReal(T & value);
  template <typename T>
  SbBool readNumberInPlace(T & value);
  template <typename T>
  int readValuesInPlace(T * numbers, int width, int maxValues);

  SbString location() const { return location(top().line); }
  SbString location(int line) const;
};

void
SoInputP::checkHeader(InputSource & s, const char * caller)
{
  if (s.headerChecked) return;
  s.headerChecked = TRUE;
  readHeader(s, caller);
}

// The first line is a header when it begins with '#' in a stream or a file,
// and when it claims to be one ("#Inventor", "#VRML") in memory, where a
// buffer may begin with a plain comment. After an Inventor header the rest
// of its line is scene content; after a VRML header it is a comment, as both
// VRML formats say. What is not taken is put back; the line end is always
// left to read, so it counts as the end of line 1.
void
SoInputP::readHeader(InputSource & s, const char * caller)
{
  std::string line;
  auto putBack = [&s](char c) {
    s.putBacks.push_back(c);
    --s.bytesRead;
  };
  auto putBackText = [&putBack](const std::string & text) {
    for (size_t i = text.size(); i > 0; --i) putBack(text[i - 1]);
  };
  int b = s.fetch();
  if (b < 0) return;
  ++s.bytesRead;
  if (b != '#') {
    putBack(static_cast<char>(b));
    return;
  }
  line += '#';
  while (line.size() < maxHeaderLength && (b = s.fetch()) >= 0) {
    ++s.bytesRead;
    if (b == '\n') {
      putBack('\n');
      break;
    }
    line += static_cast<char>(b);
  }
  const SbBool claims = startsWith(line, "#Inventor") || startsWith(line, "#VRML");
  if (s.kind == InputSource::MEMORY && !s.isFile() && !claims) {
    putBackText(line);
    return;
  }
  const KnownHeader * known = findKnownHeader(line);
  if (!known) {
    s.valid = FALSE;
    while (!line.empty() && isSpace(line.back())) line.pop_back();
    s.header = line;
    SoDebugError::post(caller, "%s has no valid header: its first line is \"%s\"", describe(s).c_str(),
                       cutForMessage(line).c_str());
    return;
  }
  s.headerKind = known->kind;
  s.version = known->version;
  const size_t length = std::strlen(known->text);
  if (known->kind == HeaderKind::VRML1 || known->kind == HeaderKind::VRML2) {
    s.header = line;
    while (!s.header.empty() && isSpace(s.header.back())) s.header.pop_back();
    if (s.putBacks.empty()) skipToLineEnd(s);
  } else {
    s.header = known->text;
    putBackText(line.substr(length));
  }
  if (known->kind == HeaderKind::BINARY) {
    s.valid = FALSE;
    SoDebugError::post(caller, "%s is a binary Inventor file; binary Inventor files are not read",
                       describe(s).c_str());
  }
}

// Consumes the rest of a line longer than a header may be, up to its end.
void
SoInputP::skipToLineEnd(InputSource & s)
{
  int b;
  while ((b = s.fetch()) >= 0) {
    if (b == '\n') {
      s.putBacks.push_back('\n');
      return;
    }
    ++s.bytesRead;
  }
}

// A nested file is looked for first beside the file that names it.
std::vector<std::string>
SoInputP::searchList(SbBool withCurrentDirectory) const
{
  std::vector<std::string> dirs;
  for (size_t i = withCurrentDirectory ? sources.size() : 0; i > 0; --i) {
    if (sources[i - 1]->isFile()) {
      dirs.push_back(directoryOf(sources[i - 1]->fullName));
      break;
    }
  }
  const std::vector<std::string> global = toStrings(searchDirectories());
  dirs.insert(dirs.end(), global.begin(), global.end());
  return dirs;
}

std::unique_ptr<InputSource>
SoInputP::openSource(const char * fileName, SbBool okIfNotFound, SbBool nested,
                     const char * caller)
{
  const std::string name(fileName ? fileName : "");
  const std::string fullName = findFile(name, searchList(nested), std::vector<std::string>());
  FILE * fp = fullName.empty() ? nullptr : std::fopen(fullName.c_str(), "rb");
  if (!fp) {
    if (!okIfNotFound) SoDebugError::post(caller, "Can't open file \"%s\" for reading", name.c_str());
    return nullptr;
  }
  std::unique_ptr<InputSource> s;
  try {
    s = makeFileSource(fp, fullName);
  } catch (const std::bad_alloc &) {
    std::fclose(fp);
    SoDebugError::post(caller, "out of memory reading file \"%s\"", cutForMessage(fullName).c_str());
    return nullptr;
  }
  checkHeader(*s, caller);
  return s;
}

SbBool
SoInputP::readQuoted(SbString & s)
{
  const int openingLine = top().line;
  std::string text;
  char c;
  while (nextHere(c)) {
    if (c == '"') {
      s = text.c_str();
      return TRUE;
    }
    if (c == '\\') {
      char escaped;
      if (!nextHere(escaped)) break;
      if (escaped != '"' && escaped != '\\') text += '\\';
      text += escaped;
    } else {
      text += c;
    }
  }
  SoDebugError::post("SoInput::read", "the string opened at %s has no closing quote",
                     location(openingLine).getString());
  return FALSE;
}

SbBool
SoInputP::readWhile(SbString & s, SbBool (*startChar)(char), SbBool (*restChar)(char))
{
  char c;
  if (!takeIf(c, startChar)) return FALSE;
  std::string text(1, c);
  while (takeIf(c, restChar)) text += c;
  s = text.c_str();
  return TRUE;
}

// C notation: an optional sign, then decimal digits, 0x and hexadecimal
// digits, or a leading 0 and octal digits. Reading stops at the first
// character that cannot continue the number, as strtol does.
// Plain decimal integers in memory are parsed where they stand; any other
// form, and a value out of range, is left to the character loop.
// A plain decimal integer at p, parsed where it stands: the end of its text,
// or NULL for any other form and for a value out of range.
template <typename T>
inline const char *
parseIntegerAt(const char * p, const char * end, T & value)
{
  const char * const start = p;
  if (p < end && *p == '+') ++p;
  const char * digits = p < end && *p == '-' && p == start ? p + 1 : p;
  if (digits >= end || !isDigit(*digits)) return nullptr;
  if (*digits == '0' && digits + 1 < end && (isDigit(digits[1]) || digits[1] == 'x' || digits[1] == 'X'))
    return nullptr;
  const auto result = std::from_chars(p, end, value, 10);
  return result.ec == std::errc() ? result.ptr : nullptr;
}

// Most numbers in files have few digits and a small exponent: a double holds
// both the digits (up to 2^53) and the power of ten (up to 10^22) exactly, so
// one multiplication or division, rounded once, gives the correctly rounded
// value. Answers the end of the number as from_chars would see it, or NULL
// for any other text (from_chars decides those).
inline const char *
parseShortDecimal(const char * p, const char * end, double & value)
{
  static const double powersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                       1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  constexpr int maxPower = 22;
  constexpr int maxDigits = 19; // fits in 64 bits
  const bool negative = p < end && *p == '-';
  if (negative) ++p;
  uint64_t digits = 0;
  int numDigits = 0;
  int exponent = 0;
  for (; p < end && isDigit(*p); ++p, ++numDigits) digits = digits * 10 + static_cast<uint64_t>(*p - '0');
  if (p < end && *p == '.') {
    const char * const fraction = ++p;
    for (; p < end && isDigit(*p); ++p) digits = digits * 10 + static_cast<uint64_t>(*p - '0');
    exponent = -static_cast<int>(p - fraction);
    numDigits -= exponent;
  }
  if (numDigits == 0 || numDigits > maxDigits) return nullptr;
  if (p < end && (*p == 'e' || *p == 'E')) {
    const char * q = p + 1;
    const bool negativeExponent = q < end && *q == '-';
    if (q < end && (*q == '-' || *q == '+')) ++q;
    if (q < end && isDigit(*q)) {
      // Saturates far beyond any power taken here, fraction digits included.
      constexpr int saturation = 100000;
      int power = 0;
      for (; q < end && isDigit(*q); ++q)
        if (power < saturation) power = power * 10 + (*q - '0');
      exponent += negativeExponent ? -power : power;
      p = q;
    }
  }
  if (digits > (uint64_t(1) << 53) || exponent < -maxPower || exponent > maxPower) return nullptr;
  const double magnitude = exponent < 0 ? static_cast<double>(digits) / powersOfTen[-exponent]
                                        : static_cast<double>(digits) * powersOfTen[exponent];
  value = negative ? -magnitude : magnitude;
  return p;
}

// As above, for a float: rounding the double again is exact unless the double
// lies just half way between two floats, where the decimal text itself may
// not (from_chars decides those).
inline const char *
parseShortDecimal(const char * p, const char * end, float & value)
{
  double parsed;
  const char * after = parseShortDecimal(p, end, parsed);
  if (!after) return nullptr;
  uint64_t bits;
  std::memcpy(&bits, &parsed, sizeof bits);
  constexpr int droppedBits = 52 - 23;
  constexpr uint64_t dropped = (uint64_t(1) << droppedBits) - 1;
  if ((bits & dropped) == uint64_t(1) << (droppedBits - 1)) return nullptr;
  value = static_cast<float>(parsed);
  return after;
}

// A decimal real at p, parsed where it stands, as parseIntegerAt.
template <typename T>
inline const char *
parseRealAt(const char * p, const char * end, T & value)
{
  const char * const start = p;
  if (p < end && *p == '+') ++p;
  // from_chars would also take "inf" and "nan", which are no numbers here.
  const char * q = p < end && *p == '-' && p == start ? p + 1 : p;
  if (q < end && *q == '.') ++q;
  if (q >= end || !isDigit(*q)) return nullptr;
  if (const char * after = parseShortDecimal(p, end, value)) return after;
  const auto result = std::from_chars(p, end, value);
  return result.ec == std::errc() ? result.ptr : nullptr;
}

template <typename T>
inline const char *
parseNumberAt(const char * p, const char * end, T & value)
{
  if constexpr (std::is_floating_point_v<T>) return parseRealAt(p, end, value);
  else return parseIntegerAt(p, end, value);
}

template <typename T>
SbBool
SoInputP::readInteger(T & value)
{
  using Limits = std::numeric_limits<T>;
  if (readNumberInPlace(value)) return TRUE;
  if (!skipWhiteSpace()) return FALSE;
  char sign = '\0';
  char c;
  if (takeIf(c, isSign)) sign = c;
  const SbBool negative = sign == '-';
  if ((negative && !Limits::is_signed) || !takeIf(c, isDigit)) {
    if (sign) back(sign);
    return FALSE;
  }
  int base = 10;
  if (c == '0') {
    base = 8;
    char x, h;
    if (takeIf(x, [](char ch) -> SbBool { return ch == 'x' || ch == 'X'; })) {
      if (peekHere(h) && digitValue(h, 16) >= 0) base = 16;
      else back(x);
    }
  }
  uint64_t magnitude = base == 10 ? static_cast<uint64_t>(c - '0') : 0;
  const uint64_t limit = negative ? static_cast<uint64_t>(Limits::max()) + 1u
                                  : static_cast<uint64_t>(Limits::max());
  SbBool overflow = FALSE;
  while (nextHere(c)) {
    const int d = digitValue(c, base);
    if (d < 0) {
      back(c);
      break;
    }
    if (magnitude > (limit - static_cast<uint64_t>(d)) / static_cast<uint64_t>(base)) overflow = TRUE;
    else magnitude = magnitude * static_cast<uint64_t>(base) + static_cast<uint64_t>(d);
  }
  if (overflow) {
    SoDebugError::post("SoInput::read", "integer out of range at %s", location().getString());
    return FALSE;
  }
  value = negative ? static_cast<T>(-static_cast<int64_t>(magnitude)) : static_cast<T>(magnitude);
  return TRUE;
}

namespace {

// Where the first significant digit of a decimal number stands relative to
// the decimal point, with the exponent applied; > 0 means at least 1 in
// magnitude. Saturates instead of overflowing.
long
decimalOrder(const std::string & text)
{
  size_t i = 0;
  constexpr long saturation = 1000000000L;
  if (i < text.size() && text[i] == '-') ++i;
  long order = 0;
  SbBool significant = FALSE;
  for (; i < text.size() && isDigit(text[i]); ++i) {
    if (text[i] != '0') significant = TRUE;
    if (significant && order < saturation) ++order;
  }
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && isDigit(text[i]); ++i) {
      if (significant) continue;
      if (text[i] != '0') significant = TRUE;
      else if (order > -saturation) --order;
    }
  }
  long exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    const SbBool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    for (; i < text.size() && isDigit(text[i]); ++i)
      if (exponent < saturation) exponent = exponent * 10 + (text[i] - '0');
    if (negative) exponent = -exponent;
  }
  return order + exponent;
}

} // namespace

// An optional sign, digits with an optional '.', an optional exponent;
// no "inf" or "nan". Too small a value reads as zero, too large a one fails.
// The character loop tells a too-small value (zero) from a too-large one (an
// error).
template <typename T>
SbBool
SoInputP::readReal(T & value)
{
  if (readNumberInPlace(value)) return TRUE;
  if (!skipWhiteSpace()) return FALSE;
  std::string number;
  SbBool digits = FALSE;
  char c;
  if (takeIf(c, isSign)) number += c;
  while (takeIf(c, isDigit)) {
    number += c;
    digits = TRUE;
  }
  if (takeIf(c, [](char ch) -> SbBool { return ch == '.'; })) {
    number += c;
    while (takeIf(c, isDigit)) {
      number += c;
      digits = TRUE;
    }
  }
  if (!digits) {
    backAll(number);
    return FALSE;
  }
  if (takeIf(c, [](char ch) -> SbBool { return ch == 'e' || ch == 'E'; })) {
    std::string exponent(1, c);
    if (takeIf(c, isSign)) exponent += c;
    if (takeIf(c, isDigit)) {
      number += exponent;
      do number += c;
      while (takeIf(c, isDigit));
    } else {
      backAll(exponent);
    }
  }
  // from_chars takes no '+' before the number.
  if (number[0] == '+') number.erase(0, 1);
  T parsed = 0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), parsed);
  if (result.ec == std::errc::result_out_of_range && decimalOrder(number) <= 0) {
    parsed = number[0] == '-' ? -T(0) : T(0);
  } else if (result.ec != std::errc()) {
    SoDebugError::post("SoInput::read", "number out of range at %s", location().getString());
    return FALSE;
  }
  value = parsed;
  return TRUE;
}

// Plain decimal numbers in memory are parsed where they stand, without a
// copy; any other form, and a value out of range, is left to the character
// loop.
template <typename T>
SbBool
SoInputP::readNumberInPlace(T & value)
{
  InputSource & s = top();
  if (!s.inPlace()) return FALSE;
  const char * start = skipSpaceFromHere(s);
  T parsed = 0;
  const char * after = parseNumberAt(start, s.mem + s.memSize, parsed);
  if (!after) return FALSE;
  s.bytesRead += static_cast<size_t>(after - start);
  s.memPos = static_cast<size_t>(after - s.mem);
  value = parsed;
  return TRUE;
}

// The scan runs on a local position and line, stored once at the end.
template <typename T>
int
SoInputP::readValuesInPlace(T * numbers, int width, int maxValues)
{
  constexpr int maxWidth = 16;
  assert(width > 0 && width <= maxWidth);
  InputSource & s = top();
  if (!s.inPlace()) return 0;
  const char * const start = s.mem + s.memPos;
  const char * const end = s.mem + s.memSize;
  const SbBool comma = s.commaIsSpace();
  const char * p = start;
  int line = s.line;
  int count = 0;
  for (; count < maxValues; ++count) {
    const char * const valueStart = p;
    const int valueLine = line;
    // A value is stored only once all its numbers have read, so one that
    // stops half way is read again, whole, by the caller.
    T value[maxWidth];
    int i = 0;
    for (; i < width; ++i) {
      const char * after = parseNumberAt(skipSpaces(p, end, comma, line), end, value[i]);
      if (!after) break;
      p = after;
    }
    if (i < width) {
      p = valueStart;
      line = valueLine;
      break;
    }
    std::copy(value, value + width, numbers + static_cast<size_t>(count) * static_cast<size_t>(width));
    p = skipSpaces(p, end, comma, line);
    if (p < end && *p == ',') ++p;
  }
  s.bytesRead += static_cast<size_t>(p - start);
  s.memPos = static_cast<size_t>(p - s.mem);
  s.line = line;
  return count;
}

SbString
SoInputP::location(int line) const
{
  SbString text;
  text.sprintf("line %d in %s", line, describe(top()).c_str());
  return text;
}

// --- SoInput -------------------------------------------------------------------

SoInput::SoInput() : pimpl(new SoInputP)
{
  pimpl->resetToStdin();
}

SoInput::~SoInput()
{
  delete pimpl;
}

void
SoInput::addDirectoryFirst(const char * dirName)
{
  if (!dirName || !*dirName) {
    SoDebugError::postWarning("SoInput::addDirectoryFirst", "empty directory name ignored");
    return;
  }
  const std::string dir = normalizedDirectory(dirName);
  eraseDirectory(dir);
  searchDirectories().insert(new SbString(dir.c_str()), 0);
}

void
SoInput::addDirectoryLast(const char * dirName)
{
  if (!dirName || !*dirName) {
    SoDebugError::postWarning("SoInput::addDirectoryLast", "empty directory name ignored");
    return;
  }
  const std::string dir = normalizedDirectory(dirName);
  eraseDirectory(dir);
  searchDirectories().append(new SbString(dir.c_str()));
}

void
SoInput::removeDirectory(const char * dirName)
{
  if (dirName && *dirName) eraseDirectory(normalizedDirectory(dirName));
}

void
SoInput::clearDirectories()
{
  SbStringList & dirs = searchDirectories();
  for (int i = 0; i < dirs.getLength(); ++i) delete dirs[i];
  dirs.truncate(0);
}

const SbStringList &
SoInput::getDirectories()
{
  return searchDirectories();
}

SbString
SoInput::searchForFile(const SbString & basename, const SbStringList & directories,
                       const SbStringList & subdirectories)
{
  return SbString(
      findFile(basename.getString(), toStrings(directories), toStrings(subdirectories)).c_str());
}

void
SoInput::setFilePointer(FILE * newFP)
{
  if (!newFP) {
    SoDebugError::post("SoInput::setFilePointer", "NULL file pointer; reading nothing");
    pimpl->resetTo(makeMemorySource(nullptr, 0, "buffer"));
    return;
  }
  pimpl->resetTo(makeStreamSource(newFP, newFP == stdin ? "standard input" : "file pointer"));
}

// A failed open leaves an empty input rather than standard input, so a
// caller that reads on regardless meets the end at once instead of blocking.
SbBool
SoInput::openFile(const char * fileName, SbBool okIfNotFound)
{
  std::unique_ptr<InputSource> s = pimpl->openSource(fileName, okIfNotFound, FALSE, "SoInput::openFile");
  if (!s) {
    pimpl->resetTo(makeMemorySource(nullptr, 0, "buffer"));
    return FALSE;
  }
  const SbBool valid = s->valid;
  pimpl->resetTo(std::move(s));
  return valid;
}

SbBool
SoInput::pushFile(const char * fileName)
{
  if (pimpl->sources.size() > maxNestedFiles) {
    SoDebugError::post("SoInput::pushFile", "\"%s\" not read: files nested more than %d deep at %s",
                       fileName ? fileName : "", static_cast<int>(maxNestedFiles),
                       pimpl->location().getString());
    return FALSE;
  }
  std::unique_ptr<InputSource> s = pimpl->openSource(fileName, FALSE, TRUE, "SoInput::pushFile");
  if (!s || !s->valid) return FALSE;
  pimpl->sources.push_back(std::move(s));
  return TRUE;
}

void
SoInput::closeFile()
{
  pimpl->resetToStdin();
}

SbBool
SoInput::isValidFile()
{
  InputSource & s = pimpl->top();
  pimpl->checkHeader(s, "SoInput::isValidFile");
  return s.valid;
}

FILE *
SoInput::getCurFile() const
{
  const InputSource & s = pimpl->top();
  return s.fp;
}

const char *
SoInput::getCurFileName() const
{
  const InputSource & s = pimpl->top();
  return s.isFile() ? s.fullName.c_str() : nullptr;
}

// The buffer is read in place: it has to stay valid while it is read.
void
SoInput::setBuffer(const void * bufPointer, size_t bufSize)
{
  if (!bufPointer && bufSize > 0) {
    SoDebugError::post("SoInput::setBuffer", "NULL buffer of %zu bytes; reading nothing", bufSize);
    bufSize = 0;
  }
  pimpl->resetTo(makeMemorySource(static_cast<const char *>(bufPointer), bufSize, "buffer"));
  pimpl->checkHeader(pimpl->top(), "SoInput::setBuffer");
}

void
SoInput::setStringArray(const char * strings[])
{
  auto s = makeMemorySource(nullptr, 0, "string array");
  if (!strings) SoDebugError::post("SoInput::setStringArray", "NULL string array; reading nothing");
  for (const char ** p = strings; p && *p; ++p) s->ownedText += *p;
  s->mem = s->ownedText.data();
  s->memSize = s->ownedText.size();
  pimpl->resetTo(std::move(s));
  pimpl->checkHeader(pimpl->top(), "SoInput::setStringArray");
}

size_t
SoInput::getNumBytesRead() const
{
  size_t n = pimpl->bytesOfEndedFiles;
  for (const auto & s : pimpl->sources) n += s->bytesRead;
  return n;
}

SbString
SoInput::getHeader()
{
  InputSource & s = pimpl->top();
  pimpl->checkHeader(s, "SoInput::getHeader");
  return SbString(s.header.c_str());
}

float
SoInput::getIVVersion()
{
  InputSource & s = pimpl->top();
  pimpl->checkHeader(s, "SoInput::getIVVersion");
  return s.valid ? s.version : 0.0f;
}

SbBool
SoInput::isBinary()
{
  return FALSE;
}

SbBool
SoInput::isFileVRML1()
{
  InputSource & s = pimpl->top();
  pimpl->checkHeader(s, "SoInput::isFileVRML1");
  return s.headerKind == HeaderKind::VRML1;
}

SbBool
SoInput::isFileVRML2()
{
  InputSource & s = pimpl->top();
  pimpl->checkHeader(s, "SoInput::isFileVRML2");
  return s.headerKind == HeaderKind::VRML2;
}

SbBool
SoInput::get(char & c)
{
  return pimpl->next(c);
}

SbBool
SoInput::read(char & c)
{
  return read(c, TRUE);
}

SbBool
SoInput::read(char & c, SbBool skip)
{
  if (skip && pimpl->readCharInPlace(c)) return TRUE;
  if (skip && !pimpl->skipWhiteSpace()) return FALSE;
  return pimpl->next(c);
}

SbBool
SoInput::read(SbString & s)
{
  if (!pimpl->skipWhiteSpace()) return FALSE;
  char c;
  if (pimpl->takeIf(c, isQuote)) return pimpl->readQuoted(s);
  auto wordChar = [](char ch) -> SbBool { return !endsWord(ch); };
  return pimpl->readWhile(s, wordChar, wordChar);
}

// A name that is not a valid base name is written quoted, so a quoted
// string reads back as a name too.
SbBool
SoInput::read(SbName & n, SbBool validIdent)
{
  if (!pimpl->skipWhiteSpace()) return FALSE;
  SbString text;
  char c;
  if (!validIdent && pimpl->takeIf(c, isQuote)) {
    if (!pimpl->readQuoted(text)) return FALSE;
  } else if (validIdent) {
    if (!pimpl->readWhile(text, SbName::isIdentStartChar, SbName::isIdentChar)) return FALSE;
  } else if (!pimpl->readWhile(text, SbName::isBaseNameStartChar, SbName::isBaseNameChar)) {
    return FALSE;
  }
  n = SbName(text);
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

int
SoInput::readNumberValues(float * numbers, int width, int maxValues)
{
  return pimpl->readValuesInPlace(numbers, width, maxValues);
}

int
SoInput::readNumberValues(double * numbers, int width, int maxValues)
{
  return pimpl->readValuesInPlace(numbers, width, maxValues);
}

int
SoInput::readNumberValues(int * numbers, int width, int maxValues)
{
  return pimpl->readValuesInPlace(numbers, width, maxValues);
}

int
SoInput::readNumberValues(unsigned int * numbers, int width, int maxValues)
{
  return pimpl->readValuesInPlace(numbers, width, maxValues);
}

int
SoInput::readNumberValues(short * numbers, int width, int maxValues)
{
  return pimpl->readValuesInPlace(numbers, width, maxValues);
}

int
SoInput::readNumberValues(unsigned short * numbers, int width, int maxValues)
{
  return pimpl->readValuesInPlace(numbers, width, maxValues);
}

SbBool
SoInput::readHex(uint32_t & l)
{
  return pimpl->readInteger(l);
}

SbBool
SoInput::eof() const
{
  char c;
  if (!pimpl->next(c)) return TRUE;
  pimpl->back(c);
  return FALSE;
}

void
SoInput::getLocationString(SbString & string) const
{
  string = pimpl->location();
}

int
SoInput::getLineNumber() const
{
  return pimpl->top().line;
}

void
SoInput::putBack(const char c)
{
  pimpl->back(c);
}

void
SoInput::putBack(const char * string)
{
  if (string) pimpl->backAll(string);
}

SbBool
SoInput::isFirstInFile(const char * what)
{
  std::vector<std::string> & reported = pimpl->top().reported;
  const std::string key(what ? what : "");
  if (std::find(reported.begin(), reported.end(), key) != reported.end()) return FALSE;
  reported.push_back(key);
  return TRUE;
}

// Global names belong to SoBase::setName, which the reader calls for what
// it reads; this dictionary only resolves USE within the text.
void
SoInput::addReference(const SbName & name, SoBase * base, SbBool /*addToGlobalDict*/)
{
  if (!name) {
    SoDebugError::postWarning("SoInput::addReference", "empty name ignored");
    return;
  }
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
  const auto it = pimpl->references.find(name.getString());
  return it == pimpl->references.end() ? nullptr : it->second;
}
