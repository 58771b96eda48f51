/*
 * Checks how SoInput turns text into words, names, integers, reals and single characters, and what
 * a failed read leaves behind. Tables of cases run through a fresh BufferInput per row: a variable
 * starts with a marker value, the reader is called, and the table may name the word at which
 * reading should go on. The rule behind many rows is that a token of the wrong form stays unread
 * and the variable keeps its value, while a number out of range is consumed whole. Further tests
 * cover put-back, buffer limits, very long tokens, arbitrary bytes and named references.
 */
#include "IoTestSupport.h"

#include <Inventor/SoInput.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

// An input reading text from memory it holds itself.
class BufferInput {
public:
  explicit BufferInput(std::string source) : text(std::move(source))
  {
    in.setBuffer(text.data(), text.size());
  }
  SoInput * operator->() { return &in; }
  SoInput & operator*() { return in; }

private:
  // Declared before in, so it is built first and outlives in, which was given the address of its
  // characters.
  std::string text;
  SoInput in;
};

std::string
readWord(SoInput & in)
{
  SbString s;
  return in.read(s) ? s.getString() : "<fail>";
}

} // namespace

TEST(SoInputTokens, CommentsAndWhiteSpaceAreSkippedAndLinesCounted)
{
  BufferInput in("alpha # a comment { [ \"\n\n\t beta\r\n# whole line\ngamma");
  EXPECT_EQ(in->getLineNumber(), 1);
  EXPECT_EQ(readWord(*in), "alpha");
  EXPECT_EQ(readWord(*in), "beta");
  EXPECT_EQ(in->getLineNumber(), 3);
  EXPECT_EQ(readWord(*in), "gamma");
  EXPECT_EQ(in->getLineNumber(), 5);
  SbString where;
  in->getLocationString(where);
  EXPECT_EQ(where, "line 5 in buffer");
  char c = 'x';
  EXPECT_FALSE(in->read(c));
  EXPECT_EQ(c, 'x');
  EXPECT_TRUE(in->eof());
}

TEST(SoInputTokens, GetReturnsRawCharactersAndReadSkipsOnlyWhenAsked)
{
  BufferInput in(" #c\n x");
  char c;
  ASSERT_TRUE(in->get(c));
  EXPECT_EQ(c, ' ');
  // With FALSE nothing is skipped, so '#' comes back as a character. As it is consumed by then,
  // the next read sees a plain c and no comment.
  ASSERT_TRUE(in->read(c, FALSE));
  EXPECT_EQ(c, '#');
  ASSERT_TRUE(in->read(c));
  EXPECT_EQ(c, 'c');
  ASSERT_TRUE(in->read(c));
  EXPECT_EQ(c, 'x');
  EXPECT_FALSE(in->get(c));
}

TEST(SoInputTokens, StringArrayReadsAsOneTextWithLinesAcrossPieces)
{
  // Joined, the pieces form three lines: Separator with its brace and comment, then the closing
  // brace, then the quoted string. The word, the comment and the string all run over a piece
  // border.
  const char * pieces[] = {"Sep", "arator {", " # comment", "\n", "  ", "}\n", "\"a", " b\"", nullptr};
  SoInput in;
  in.setStringArray(pieces);
  EXPECT_EQ(readWord(in), "Separator");
  char c;
  ASSERT_TRUE(in.read(c));
  EXPECT_EQ(c, '{');
  ASSERT_TRUE(in.read(c));
  EXPECT_EQ(c, '}');
  EXPECT_EQ(in.getLineNumber(), 2);
  EXPECT_EQ(readWord(in), "a b");
  EXPECT_EQ(in.getLineNumber(), 3);
  SbString where;
  in.getLocationString(where);
  EXPECT_EQ(where, "line 3 in string array");
  EXPECT_TRUE(in.eof());
}

TEST(SoInputTokens, Strings)
{
  struct Case {
    const char * text;
    const char * expected;  // nullptr: the read fails
    const char * rest;      // the next word after the string
  };
  // A backslash is dropped before a quote or another backslash but kept before n. Bare words stop
  // at punctuation, which stays unread, so readWord then fails at '{' or ','. An unclosed string
  // uses up the text to its end.
  const Case cases[] = {
      {"plain next", "plain", "next"},
      {"word{", "word", "<fail>"},  // '{' is punctuation, not a word
      {"a,b", "a", "<fail>"},
      {"\"with \\\"quotes\\\" inside\" next", "with \"quotes\" inside", "next"},
      {"\"back\\\\slash\"", "back\\slash", "<fail>"},
      {"\"other \\n escape\"", "other \\n escape", "<fail>"},
      {"\"two\nlines\" next", "two\nlines", "next"},
      {"\"\"", "", "<fail>"},
      {"\"never closed", nullptr, "<fail>"},
      {"\"ends in escape\\", nullptr, "<fail>"},
      {"[", nullptr, "<fail>"},
  };
  for (const Case & c : cases) {
    SCOPED_TRACE(c.text);
    ErrorLog log;
    BufferInput in(c.text);
    SbString s("unchanged");
    if (c.expected) {
      ASSERT_TRUE(in->read(s));
      EXPECT_EQ(s, c.expected);
      EXPECT_EQ(log.count(), 0u);
    } else {
      EXPECT_FALSE(in->read(s));
      EXPECT_EQ(s, "unchanged");
    }
    EXPECT_EQ(readWord(*in), c.rest);
  }
}

TEST(SoInputTokens, UnterminatedStringPostsItsLocation)
{
  ErrorLog log;
  BufferInput in("\n\"open\n\nand on");
  SbString s;
  EXPECT_FALSE(in->read(s));
  ASSERT_EQ(log.count(), 1u);
  EXPECT_EQ(log.last().source, "SoInput::read");
  EXPECT_NE(log.last().message.find("line 2 in buffer"), std::string::npos) << log.last().message;
}

TEST(SoInputTokens, QuotedStringCountsItsNewlines)
{
  BufferInput in("\"a\nb\nc\" x");
  SbString s;
  ASSERT_TRUE(in->read(s));
  EXPECT_EQ(in->getLineNumber(), 3);
}

TEST(SoInputTokens, Names)
{
  struct Case {
    const char * text;
    SbBool validIdent;
    const char * expected;  // nullptr: the read fails
  };
  // An identifier ends at '-', a base name takes it in but ends at '.', and a leading digit is
  // refused for both. Quotes are accepted for base names alone.
  const Case cases[] = {
      {"  Cube_2 {", TRUE, "Cube_2"},
      {"_x", TRUE, "_x"},
      {"a-b", TRUE, "a"},
      {"a-b", FALSE, "a-b"},
      {"name.field", FALSE, "name"},
      {"1abc", TRUE, nullptr},
      {"1abc", FALSE, nullptr},
      {"{", FALSE, nullptr},
      {"\"my name\"", FALSE, "my name"},
      {"\"my name\"", TRUE, nullptr},
      {"", FALSE, nullptr},
  };
  for (const Case & c : cases) {
    SCOPED_TRACE(std::string(c.text) + (c.validIdent ? " (identifier)" : " (base name)"));
    BufferInput in(c.text);
    SbName n("unchanged");
    if (c.expected) {
      ASSERT_TRUE(in->read(n, c.validIdent));
      EXPECT_EQ(n, SbName(c.expected));
    } else {
      EXPECT_FALSE(in->read(n, c.validIdent));
      EXPECT_EQ(n, SbName("unchanged"));
    }
  }
}

TEST(SoInputTokens, FailedNameLeavesThePunctuationToRead)
{
  BufferInput in("  } rest");
  SbName n;
  // Leading blanks may be gone after a failure, but the brace must not be, or a parser could not
  // see the end of its block.
  EXPECT_FALSE(in->read(n, TRUE));
  char c;
  ASSERT_TRUE(in->read(c));
  EXPECT_EQ(c, '}');
}

namespace {

struct IntegerCase {
  const char * text;
  char type;  // i int, u unsigned, s short, w unsigned short, h readHex
  SbBool ok;
  long long value;
  const char * rest;  // what the next word is
};

// T picks the overload of read that &SoInput::read stands for. No row expects 77, so a reader that
// reports success without storing, or stores in spite of failing, is noticed.
template <typename T>
void
checkInteger(SoInput & in, const IntegerCase & c, SbBool (SoInput::*reader)(T &))
{
  const T sentinel = static_cast<T>(77);
  T v = sentinel;
  EXPECT_EQ((in.*reader)(v), c.ok);
  EXPECT_EQ(static_cast<long long>(v), c.ok ? c.value : static_cast<long long>(sentinel));
}

} // namespace

TEST(SoInputTokens, Integers)
{
  // 017 is octal, 1 * 8 + 7 = 15, and "0x" with no digit gives 0 and leaves the x. 0x80000000 is
  // 2147483648, one above the largest int, so it fails rather than wrapping to a negative value.
  // Numbers out of range are consumed to their last digit, while "-1" for an unsigned type and "-
  // 5" are left in place. readHex goes by the prefix too, so "255" is decimal.
  const IntegerCase cases[] = {
      {"42", 'i', TRUE, 42, "<fail>"},
      {"  -17 x", 'i', TRUE, -17, "x"},
      {"+5", 'i', TRUE, 5, "<fail>"},
      {"0x1F", 'i', TRUE, 31, "<fail>"},
      {"0Xff,", 'i', TRUE, 255, "<fail>"},
      {"-0x10", 'i', TRUE, -16, "<fail>"},
      {"017", 'i', TRUE, 15, "<fail>"},
      {"0", 'i', TRUE, 0, "<fail>"},
      {"089", 'i', TRUE, 0, "89"},  // octal stops at 8, as in C
      {"0x", 'i', TRUE, 0, "x"},
      {"12abc", 'i', TRUE, 12, "abc"},
      {"2147483647", 'i', TRUE, 2147483647LL, "<fail>"},
      {"-2147483648", 'i', TRUE, -2147483648LL, "<fail>"},
      {"2147483648", 'i', FALSE, 0, "<fail>"},
      {"-2147483649", 'i', FALSE, 0, "<fail>"},
      {"0x80000000", 'i', FALSE, 0, "<fail>"},
      {"123456789012345678901234567890 y", 'i', FALSE, 0, "y"},
      {"abc", 'i', FALSE, 0, "abc"},
      {"- 5", 'i', FALSE, 0, "-"},
      {"-", 'i', FALSE, 0, "-"},
      {"1.5", 'i', TRUE, 1, ".5"},
      {"4294967295", 'u', TRUE, 4294967295LL, "<fail>"},
      {"0xffffffff", 'u', TRUE, 4294967295LL, "<fail>"},
      {"4294967296", 'u', FALSE, 0, "<fail>"},
      {"-1", 'u', FALSE, 0, "-1"},
      {"+7", 'u', TRUE, 7, "<fail>"},
      {"32767", 's', TRUE, 32767, "<fail>"},
      {"-32768", 's', TRUE, -32768, "<fail>"},
      {"32768", 's', FALSE, 0, "<fail>"},
      {"65535", 'w', TRUE, 65535, "<fail>"},
      {"65536", 'w', FALSE, 0, "<fail>"},
      {"-3", 'w', FALSE, 0, "-3"},
      {"0xff00ff", 'h', TRUE, 0xff00ff, "<fail>"},
      {"0xFFFFFFFF", 'h', TRUE, 0xffffffffLL, "<fail>"},
      {"0x100000000", 'h', FALSE, 0, "<fail>"},
      {"255", 'h', TRUE, 255, "<fail>"},
  };
  for (const IntegerCase & c : cases) {
    SCOPED_TRACE(std::string(c.text) + " as " + c.type);
    ErrorLog log;
    BufferInput in(c.text);
    switch (c.type) {
    case 'i': checkInteger<int>(*in, c, &SoInput::read); break;
    case 'u': checkInteger<unsigned int>(*in, c, &SoInput::read); break;
    case 's': checkInteger<short>(*in, c, &SoInput::read); break;
    case 'w': checkInteger<unsigned short>(*in, c, &SoInput::read); break;
    case 'h': checkInteger<uint32_t>(*in, c, &SoInput::readHex); break;
    }
    EXPECT_EQ(readWord(*in), c.rest);
  }
}

TEST(SoInputTokens, IntegerOverflowPostsOneMessage)
{
  ErrorLog log;
  BufferInput in("\n\n99999999999");
  int i = 3;
  EXPECT_FALSE(in->read(i));
  EXPECT_EQ(i, 3);
  ASSERT_EQ(log.count(), 1u);
  EXPECT_NE(log.last().message.find("line 3"), std::string::npos) << log.last().message;
}

TEST(SoInputTokens, Reals)
{
  struct Case {
    const char * text;
    SbBool ok;
    double value;
    const char * rest;
  };
  // An exponent without digits is not part of the number: "1e+" gives 1 and leaves "e+". There are
  // no hexadecimal reals, so "0x10" is 0 followed by x10, and inf and nan are refused unread.
  const Case cases[] = {
      {"1.5", TRUE, 1.5, "<fail>"},
      {"-2", TRUE, -2.0, "<fail>"},
      {"+4.25", TRUE, 4.25, "<fail>"},
      {".5", TRUE, 0.5, "<fail>"},
      {"5.", TRUE, 5.0, "<fail>"},
      {"1e3", TRUE, 1000.0, "<fail>"},
      {"1E-3", TRUE, 0.001, "<fail>"},
      {"2.5e+2", TRUE, 250.0, "<fail>"},
      {"1e", TRUE, 1.0, "e"},
      {"1e+", TRUE, 1.0, "e+"},
      {"3,4", TRUE, 3.0, "<fail>"},
      {"1.5.5", TRUE, 1.5, ".5"},
      {"inf", FALSE, 0, "inf"},
      {"nan", FALSE, 0, "nan"},
      {"-inf", FALSE, 0, "-inf"},
      {".", FALSE, 0, "."},
      {"-", FALSE, 0, "-"},
      {"+.e5", FALSE, 0, "+.e5"},
      {"0x10", TRUE, 0.0, "x10"},
  };
  for (const Case & c : cases) {
    SCOPED_TRACE(c.text);
    {
      BufferInput in(c.text);
      float f = 9.0f;
      EXPECT_EQ(in->read(f), c.ok);
      EXPECT_EQ(f, c.ok ? static_cast<float>(c.value) : 9.0f);
      EXPECT_EQ(readWord(*in), c.rest);
    }
    BufferInput in(c.text);
    double d = 9.0;
    EXPECT_EQ(in->read(d), c.ok);
    EXPECT_EQ(d, c.ok ? c.value : 9.0);
  }
}

TEST(SoInputTokens, RealsBeyondTheRangeUnderflowToSignedZeroOrFail)
{
  ErrorLog log;
  float f = 9.0f;
  double d = 9.0;
  // The temporary BufferInput lives until the end of the full expression, long enough for the
  // read. 1e-50 is below the smallest positive float, about 1.4e-45, and becomes 0 with no
  // message.
  EXPECT_TRUE(BufferInput("1e-50")->read(f));
  EXPECT_EQ(f, 0.0f);
  EXPECT_FALSE(std::signbit(f));
  EXPECT_TRUE(BufferInput("-0.0000000000000000000000000000000000000000000000001")->read(f));
  EXPECT_EQ(f, 0.0f);
  // -0.0f compares equal to 0.0f, so the sign has to be tested apart.
  EXPECT_TRUE(std::signbit(f));
  EXPECT_TRUE(BufferInput("1e-400")->read(d));
  EXPECT_EQ(d, 0.0);
  EXPECT_EQ(log.count(), 0u);

  f = 9.0f;
  d = 9.0;
  // 1e39 exceeds the largest float, about 3.4e38, but fits a double, as the last read shows. The
  // four failing reads post one message each and leave f and d at 9.
  EXPECT_FALSE(BufferInput("1e39")->read(f));
  EXPECT_FALSE(BufferInput("-500000000000000000000000000000000000000")->read(f));
  EXPECT_FALSE(BufferInput("1e400")->read(d));
  EXPECT_FALSE(BufferInput("0.1e99999999999999999999")->read(d));
  EXPECT_EQ(f, 9.0f);
  EXPECT_EQ(d, 9.0);
  EXPECT_EQ(log.count(), 4u);
  EXPECT_TRUE(BufferInput("1e39")->read(d));
  EXPECT_EQ(d, 1e39);
}

TEST(SoInputTokens, PutBackReturnsSeveralCharactersInOrder)
{
  BufferInput in("ab\ncd");
  char c;
  ASSERT_TRUE(in->read(c));
  ASSERT_TRUE(in->read(c));
  in->putBack("xy\nz");
  // The later put-back comes out first, while a string keeps its inner order: w, then xy, newline
  // and z, then the unread newline and cd.
  in->putBack('w');
  std::string got;
  while (in->get(c)) got += c;
  EXPECT_EQ(got, "wxy\nz\ncd");
}

TEST(SoInputTokens, PutBackUndoesLineAndByteCounts)
{
  BufferInput in("a\nb c");
  EXPECT_EQ(readWord(*in), "a");
  EXPECT_EQ(readWord(*in), "b");
  EXPECT_EQ(in->getLineNumber(), 2);
  EXPECT_EQ(in->getNumBytesRead(), 3u);
  // Taking back two characters, one of them a newline, lowers the byte count from 3 to 1 and the
  // line from 2 to 1; reading b again restores the line.
  in->putBack("\nb");
  EXPECT_EQ(in->getLineNumber(), 1);
  EXPECT_EQ(in->getNumBytesRead(), 1u);
  EXPECT_EQ(readWord(*in), "b");
  EXPECT_EQ(in->getLineNumber(), 2);
  int i = 0;
  in->putBack("12");
  ASSERT_TRUE(in->read(i));
  EXPECT_EQ(i, 12);
}

TEST(SoInputTokens, BufferSizeIsRespected)
{
  const char text[] = {'1', '2', '3', '4', '5'};  // no terminating NUL
  SoInput in;
  // The digits 4 and 5 lie right behind the given size, so reading too far would yield 12345
  // instead of 123.
  in.setBuffer(text, 3);
  int i = 0;
  ASSERT_TRUE(in.read(i));
  EXPECT_EQ(i, 123);
  EXPECT_TRUE(in.eof());
  EXPECT_EQ(in.getNumBytesRead(), 3u);
}

TEST(SoInputTokens, BadBuffersReadAsEmptyWithAMessage)
{
  ErrorLog log;
  SoInput in;
  in.setBuffer(nullptr, 10);
  EXPECT_TRUE(in.eof());
  in.setStringArray(nullptr);
  EXPECT_TRUE(in.eof());
  EXPECT_EQ(log.count(SoDebugError::ERROR), 2u);
  in.setBuffer("", 0);
  char c;
  EXPECT_FALSE(in.read(c));
  EXPECT_EQ(log.count(), 2u);
}

TEST(SoInputTokens, ArbitraryBytesNeverLeaveTheBuffer)
{
  // Every reader on every suffix of hostile text: bytes are read only inside
  // the buffer (the sanitizers watch), and each reader either succeeds or
  // stops, so a parser loop ends.
  std::string text("\"\\");
  // The length is passed because a NUL in the literal would otherwise end the string there.
  text += std::string("\0\xff\x80\x01{[\"\\#", 10);
  text += "0x 0x- 1e 1e+ -. \"open";
  ErrorLog log;
  for (size_t start = 0; start < text.size(); ++start) {
    const std::string tail = text.substr(start);
    for (int reader = 0; reader < 8; ++reader) {
      SoInput in;
      in.setBuffer(tail.data(), tail.size());
      int steps = 0;
      for (; steps < 1000 && !in.eof(); ++steps) {
        SbBool ok = FALSE;
        SbString s;
        SbName n;
        int i;
        unsigned int u;
        float f;
        double d;
        uint32_t h;
        char c;
        switch (reader) {
        case 0: ok = in.read(s); break;
        case 1: ok = in.read(n, FALSE); break;
        case 2: ok = in.read(n, TRUE); break;
        case 3: ok = in.read(i); break;
        case 4: ok = in.read(u); break;
        case 5: ok = in.read(f); break;
        case 6: ok = in.read(d); break;
        case 7: ok = in.readHex(h); break;
        }
        // When a reader refuses, one character is taken by hand so that the loop moves on;
        // otherwise it would meet the same character until the cap of 1000 steps.
        if (!ok && !in.read(c)) break;  // skip what the reader refused
      }
      EXPECT_LT(steps, 1000) << "reader " << reader << " at offset " << start;
    }
  }
}

TEST(SoInputTokens, HugeTokensAreReadWhole)
{
  ErrorLog log;
  const std::string word(10 * 1024 * 1024, 'w');
  {
    BufferInput in(word + " next");
    SbString s;
    ASSERT_TRUE(in->read(s));
    EXPECT_EQ(s.getLength(), static_cast<int>(word.size()));
    EXPECT_EQ(readWord(*in), "next");
  }
  const std::string digits(1024 * 1024, '7');
  {
    BufferInput in(digits + " 5");
    int i = 1;
    EXPECT_FALSE(in->read(i));
    EXPECT_EQ(i, 1);
    ASSERT_TRUE(in->read(i));
    EXPECT_EQ(i, 5);
  }
  {
    // A million zeros before the 1 push the value below the double range, which succeeds as 0; the
    // long integer after it overflows and fails.
    BufferInput in("0." + std::string(1024 * 1024, '0') + "1 " + digits);
    double d = 1;
    ASSERT_TRUE(in->read(d));
    EXPECT_EQ(d, 0.0);
    EXPECT_FALSE(in->read(d));
  }
}

TEST(SoInputTokens, References)
{
  int a = 0, b = 0;
  SoBase * first = reinterpret_cast<SoBase *>(&a);
  SoBase * second = reinterpret_cast<SoBase *>(&b);
  SoInput in;
  EXPECT_EQ(in.findReference("Box"), nullptr);
  in.addReference("Box", first);
  in.addReference("Ball", second, FALSE);
  EXPECT_EQ(in.findReference("Box"), first);
  EXPECT_EQ(in.findReference("Ball"), second);
  in.addReference("Box", second);  // a later DEF of the same name wins
  EXPECT_EQ(in.findReference("Box"), second);
  in.removeReference("Box");
  EXPECT_EQ(in.findReference("Box"), nullptr);
  in.removeReference("Never");
  {
    ErrorLog log;
    in.addReference("", first);
    EXPECT_EQ(log.count(SoDebugError::WARNING), 1u);
    EXPECT_EQ(in.findReference(""), nullptr);
  }
  in.setBuffer("x", 1);  // a new text starts with no names
  EXPECT_EQ(in.findReference("Ball"), nullptr);
}
