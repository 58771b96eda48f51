#include <Inventor/SbName.h>

#include <cctype>
#include <cstring>
#include <mutex>
#include <string>
#include <unordered_set>

namespace {

// The table lives until the process ends: names handed out stay valid, also
// after SoDB::finish().
struct NameTable {
  std::mutex lock;
  std::unordered_set<std::string> texts;
};

NameTable &
table()
{
  static NameTable * t = new NameTable;
  return *t;
}

const char *
intern(const char * text)
{
  NameTable & t = table();
  std::lock_guard<std::mutex> guard(t.lock);
  return t.texts.emplace(text ? text : "").first->c_str();
}

} // namespace

SbName::SbName() : entry(intern("")) {}

SbName::SbName(const char * text) : entry(intern(text)) {}

SbName::SbName(const SbString & text) : entry(intern(text.getString())) {}

int
SbName::getLength() const
{
  return static_cast<int>(std::strlen(entry));
}

const SbName &
SbName::empty()
{
  static const SbName * e = new SbName("");
  return *e;
}

int
operator==(const SbName & a, const char * b)
{
  return std::strcmp(a.entry, b ? b : "") == 0;
}

SbBool
SbName::isIdentStartChar(char c)
{
  return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}

SbBool
SbName::isIdentChar(char c)
{
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Names in files may hold any printable character but white space, quotes,
// '+', '.', '\\' and braces; they may not start with a digit.
SbBool
SbName::isBaseNameStartChar(char c)
{
  return c == '_' || (isBaseNameChar(c) && !std::isdigit(static_cast<unsigned char>(c)));
}

SbBool
SbName::isBaseNameChar(char c)
{
  const unsigned char u = static_cast<unsigned char>(c);
  if (u <= 0x20 || u >= 0x7f) return FALSE;
  return std::strchr("\"'+.\\{}", c) == nullptr;
}
