/*
 * Turns expression texts into code for a small typed stack machine and runs that code on float
 * registers. A compiler object takes the texts in order, and its parse functions check types and
 * append instructions as they read, with no syntax tree in between. Jumps are emitted before their
 * targets are known and patched afterwards. Compiling also works out the deepest stack the code
 * can need, so the interpreter uses the stack without bounds checks. compile() has to succeed
 * before run() uses new texts, since a failed compile leaves run() doing nothing. Only the random
 * state carries over from one run to the next.
 */
#include <Inventor/engines/SoCalculatorProgram.h>
#include <Inventor/SbString.h>
#include <Inventor/errors/SoDebugError.h>

#include <algorithm>
#include <cassert>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>
#include <vector>

namespace {

// Errors in the texts are posted under this name, while a bad count or a null array is posted
// under compile()'s own name.
const char * const ERROR_SOURCE = "SoCalculator::evaluate";

// NO_VALUE is what a parse function answers once an error has been posted.
enum ValueType { NO_VALUE, SCALAR, VECTOR };

// Register files: inputs, then outputs, then temporaries, for scalars and
// vectors alike.
enum {
  // Scalars and vectors use the same numbering in separate arrays, so a and A share slot 0. With
  // inputs a..h and outputs oa..od, oa is slot 8 and ta is slot 12.
  INPUT_SLOT = 0,
  OUTPUT_SLOT = INPUT_SLOT + SoCalculatorProgram::NUM_INPUTS,
  TEMPORARY_SLOT = OUTPUT_SLOT + SoCalculatorProgram::NUM_OUTPUTS,
  NUM_SLOTS = TEMPORARY_SLOT + SoCalculatorProgram::NUM_TEMPORARIES
};

// run() clears the whole set before each execution, so a temporary or output read before its first
// assignment gives 0.
struct Registers {
  float scalars[NUM_SLOTS];
  float vectors[NUM_SLOTS][3];
};

// A stack cell; a scalar uses v[0].
struct Value {
  // Cells carry no type tag. The compiler has already chosen opcodes that match the operand types,
  // so v[1] and v[2] of a scalar cell may hold leftovers and must not be read.
  float v[3];
};

// The program is straight-line code for a value stack. Jumps go forward only,
// so every run ends.
enum OpCode {
  PUSH,            // value
  LOAD_SCALAR,     // arg = slot
  LOAD_VECTOR,     // arg = slot
  STORE_SCALAR,    // arg = slot
  STORE_VECTOR,    // arg = slot
  STORE_COMPONENT, // arg = slot; pops the value, then the index
  NEGATE,
  NEGATE_VECTOR,
  NOT,
  ADD,
  SUBTRACT,
  MULTIPLY,
  DIVIDE,
  MODULO,
  LESS,
  GREATER,
  LESS_EQUAL,
  GREATER_EQUAL,
  EQUAL,
  NOT_EQUAL,
  ADD_VECTOR,
  SUBTRACT_VECTOR,
  VECTOR_TIMES_SCALAR,
  SCALAR_TIMES_VECTOR,
  VECTOR_OVER_SCALAR,
  COMPONENT,       // pops the index, then the vector
  MAKE_VECTOR,
  FUNCTION1,       // arg = index into the function table
  FUNCTION2,       // arg = index into the function table
  RANDOM,
  LENGTH,
  NORMALIZE,
  DOT,
  CROSS,
  JUMP,            // arg = target
  JUMP_IF_ZERO,    // arg = target; pops the condition
  AND_JUMP,        // arg = target; a zero left operand becomes the result
  OR_JUMP,         // arg = target; a non-zero left operand becomes 1
  TO_BOOL
};

// arg is a slot, a jump target or a function table index, depending on op. value is used by PUSH
// alone.
struct Instruction {
  OpCode op;
  int arg;
  float value;
};

// How many cells an instruction adds to the stack (on the path that falls through).
int
stackEffect(OpCode op)
{
  // emit() adds these numbers up to size the stack, so they must agree with what execute() does to
  // top. The default covers the operators that merge two cells, the plain stores and the jumps
  // that pop. An opcode with any other effect needs its own case, or the stack would be sized
  // wrongly.
  switch (op) {
  case PUSH:
  case LOAD_SCALAR:
  case LOAD_VECTOR:
    return 1;
  case STORE_COMPONENT:
  case MAKE_VECTOR:
    return -2;
  case NEGATE:
  case NEGATE_VECTOR:
  case NOT:
  case FUNCTION1:
  case RANDOM:
  case LENGTH:
  case NORMALIZE:
  case JUMP:
  case TO_BOOL:
    return 0;
  default:
    return -1;
  }
}

// In double, so that the squares of tiny and huge components neither vanish
// nor overflow.
double
vectorLength(const float v[3])
{
  return std::sqrt(double(v[0]) * v[0] + double(v[1]) * v[1] + double(v[2]) * v[2]);
}

// Truncates a component index; -1 when it names no component.
int
componentIndex(float index)
{
  // The open lower bound lets -0.5 truncate to 0, and 2.9 gives 2. NaN fails both comparisons and
  // gives -1. Testing before the cast matters because converting a float that does not fit an int
  // is undefined.
  return (index > -1.0f && index < 3.0f) ? static_cast<int>(index) : -1;
}

struct Constant {
  const char * name;
  float value;
};

// Each name here is at least three characters long, so none can collide with a variable, whose
// name has one or two.
const Constant CONSTANTS[] = {
    {"M_E", 2.71828182845904523536f},   {"M_LOG2E", 1.44269504088896340736f},
    {"M_LOG10E", 0.43429448190325182765f}, {"M_LN2", 0.69314718055994530942f},
    {"M_LN10", 2.30258509299404568402f}, {"M_PI", 3.14159265358979323846f},
    {"M_SQRT2", 1.41421356237309504880f}, {"M_SQRT1_2", 0.70710678118654752440f},
    {"MAXFLOAT", FLT_MAX},               {"MINFLOAT", FLT_MIN}, // the smallest normal float
};

typedef float ScalarFunction1(float);
typedef float ScalarFunction2(float, float);

// The first numArgs entries of args are meaningful. function1 and function2 are set just for the
// FUNCTION1 and FUNCTION2 opcodes; the entries with an opcode of their own leave both null.
struct Function {
  const char * name;
  OpCode op;
  int numArgs;
  ValueType args[3];
  ValueType result;
  ScalarFunction1 * function1;
  ScalarFunction2 * function2;
};

// The lambda picks the float overload of the std function and converts to a plain function
// pointer, which the address of an overloaded name could not do without a cast.
#define VEXA_CALCULATOR_FUNCTION1(f)                                                               \
  {#f, FUNCTION1, 1, {SCALAR}, SCALAR, [](float x) -> float { return std::f(x); }, nullptr}
#define VEXA_CALCULATOR_FUNCTION2(f)                                                               \
  {#f, FUNCTION2, 2, {SCALAR, SCALAR}, SCALAR, nullptr,                                            \
   [](float x, float y) -> float { return std::f(x, y); }}

// Instructions refer to entries by position, so the table must stay constant while compiled code
// exists. The order itself is free because lookup is by name.
const Function FUNCTIONS[] = {
    VEXA_CALCULATOR_FUNCTION1(acos),
    VEXA_CALCULATOR_FUNCTION1(asin),
    VEXA_CALCULATOR_FUNCTION1(atan),
    VEXA_CALCULATOR_FUNCTION1(ceil),
    VEXA_CALCULATOR_FUNCTION1(cos),
    VEXA_CALCULATOR_FUNCTION1(cosh),
    VEXA_CALCULATOR_FUNCTION1(exp),
    VEXA_CALCULATOR_FUNCTION1(fabs),
    VEXA_CALCULATOR_FUNCTION1(floor),
    VEXA_CALCULATOR_FUNCTION1(log),
    VEXA_CALCULATOR_FUNCTION1(log10),
    VEXA_CALCULATOR_FUNCTION1(sin),
    VEXA_CALCULATOR_FUNCTION1(sinh),
    VEXA_CALCULATOR_FUNCTION1(sqrt),
    VEXA_CALCULATOR_FUNCTION1(tan),
    VEXA_CALCULATOR_FUNCTION1(tanh),
    VEXA_CALCULATOR_FUNCTION2(atan2),
    VEXA_CALCULATOR_FUNCTION2(fmod),
    VEXA_CALCULATOR_FUNCTION2(pow),
    {"rand", RANDOM, 1, {SCALAR}, SCALAR, nullptr, nullptr},
    {"length", LENGTH, 1, {VECTOR}, SCALAR, nullptr, nullptr},
    {"normalize", NORMALIZE, 1, {VECTOR}, VECTOR, nullptr, nullptr},
    {"dot", DOT, 2, {VECTOR, VECTOR}, SCALAR, nullptr, nullptr},
    {"cross", CROSS, 2, {VECTOR, VECTOR}, VECTOR, nullptr, nullptr},
    {"vec3f", MAKE_VECTOR, 3, {SCALAR, SCALAR, SCALAR}, VECTOR, nullptr, nullptr},
};

#undef VEXA_CALCULATOR_FUNCTION1
#undef VEXA_CALCULATOR_FUNCTION2

// The binary operators by C precedence (higher binds tighter) with the operand
// types each accepts.
struct BinaryRule {
  const char * text;
  int precedence;
  ValueType left;
  ValueType right;
  ValueType result;
  OpCode op;
};

// Rules for the same operator must stay next to each other and share one precedence: findRule()
// stops at the first different text, and parseBinary() reads the precedence from the first rule
// alone.
const BinaryRule BINARY_RULES[] = {
    {"||", 1, SCALAR, SCALAR, SCALAR, OR_JUMP},
    {"&&", 2, SCALAR, SCALAR, SCALAR, AND_JUMP},
    {"==", 3, SCALAR, SCALAR, SCALAR, EQUAL},
    {"!=", 3, SCALAR, SCALAR, SCALAR, NOT_EQUAL},
    {"<", 4, SCALAR, SCALAR, SCALAR, LESS},
    {">", 4, SCALAR, SCALAR, SCALAR, GREATER},
    {"<=", 4, SCALAR, SCALAR, SCALAR, LESS_EQUAL},
    {">=", 4, SCALAR, SCALAR, SCALAR, GREATER_EQUAL},
    {"+", 5, SCALAR, SCALAR, SCALAR, ADD},
    {"+", 5, VECTOR, VECTOR, VECTOR, ADD_VECTOR},
    {"-", 5, SCALAR, SCALAR, SCALAR, SUBTRACT},
    {"-", 5, VECTOR, VECTOR, VECTOR, SUBTRACT_VECTOR},
    {"*", 6, SCALAR, SCALAR, SCALAR, MULTIPLY},
    {"*", 6, VECTOR, SCALAR, VECTOR, VECTOR_TIMES_SCALAR},
    {"*", 6, SCALAR, VECTOR, VECTOR, SCALAR_TIMES_VECTOR},
    {"/", 6, SCALAR, SCALAR, SCALAR, DIVIDE},
    {"/", 6, VECTOR, SCALAR, VECTOR, VECTOR_OVER_SCALAR},
    {"%", 6, SCALAR, SCALAR, SCALAR, MODULO},
};

// The rule of first's operator for these operand types, or NULL.
const BinaryRule *
findRule(const BinaryRule * first, ValueType left, ValueType right)
{
  // For "*" with a scalar on the left and a vector on the right, the first two rules fail on their
  // types and the third gives SCALAR_TIMES_VECTOR. A vector times a vector runs on into the "/"
  // rule, stops there and yields null.
  for (const BinaryRule * rule = first; rule != std::end(BINARY_RULES); ++rule) {
    if (std::strcmp(rule->text, first->text) != 0) break;
    if (rule->left == left && rule->right == right) return rule;
  }
  return nullptr;
}

const char *
typeName(ValueType type)
{
  return type == VECTOR ? "vector" : "scalar";
}

// slot counts from the start of the register file, not from the start of the variable's own group.
struct Variable {
  ValueType type;
  int slot;
  SbBool isInput;
};

// a..h, A..H, oa..od, oA..oD, ta..th, tA..tH.
SbBool
findVariable(const char * name, int length, Variable & variable)
{
  // The length and the prefix choose the group, then the last letter chooses type and offset. "oB"
  // gives OUTPUT_SLOT + 1 as a vector, while "oe" lies past the four outputs and is refused.
  int base, count;
  if (length == 1) {
    base = INPUT_SLOT;
    count = SoCalculatorProgram::NUM_INPUTS;
  } else if (length == 2 && name[0] == 'o') {
    base = OUTPUT_SLOT;
    count = SoCalculatorProgram::NUM_OUTPUTS;
  } else if (length == 2 && name[0] == 't') {
    base = TEMPORARY_SLOT;
    count = SoCalculatorProgram::NUM_TEMPORARIES;
  } else {
    return FALSE;
  }
  const char letter = name[length - 1];
  if (letter >= 'a' && letter < 'a' + count) {
    variable = {SCALAR, base + (letter - 'a'), base == INPUT_SLOT};
  } else if (letter >= 'A' && letter < 'A' + count) {
    variable = {VECTOR, base + (letter - 'A'), base == INPUT_SLOT};
  } else {
    return FALSE;
  }
  return TRUE;
}

SbBool
sameName(const char * name, const char * text, int length)
{
  // text is a piece of a longer string and need not be terminated, but it must hold no NUL within
  // length, or name could be read past its end. The final test rejects mere prefixes: the token
  // "<" does not match "<=".
  return std::strncmp(name, text, static_cast<size_t>(length)) == 0 && name[length] == '\0';
}

const Constant *
findConstant(const char * text, int length)
{
  for (const Constant & constant : CONSTANTS) {
    if (sameName(constant.name, text, length)) return &constant;
  }
  return nullptr;
}

int
findFunction(const char * text, int length)
{
  for (int i = 0; i < static_cast<int>(sizeof(FUNCTIONS) / sizeof(FUNCTIONS[0])); ++i) {
    if (sameName(FUNCTIONS[i].name, text, length)) return i;
  }
  return -1;
}

SbBool
isDigit(char c)
{
  // Plain range tests keep the syntax independent of the locale and accept negative char values,
  // which the <cctype> functions do not.
  return c >= '0' && c <= '9';
}

SbBool
isNameStart(char c)
{
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

SbBool
isNameChar(char c)
{
  return isNameStart(c) || isDigit(c);
}

SbBool
isWhiteSpace(char c)
{
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Text quoted in a message: unprintable characters escaped, so that a NUL or
// a control character cannot cut or garble the line.
void
appendEscaped(SbString & out, const char * text, int length)
{
  static const char HEX[] = "0123456789abcdef";
  for (int i = 0; i < length; ++i) {
    // Going through unsigned char keeps bytes from 0x80 up positive, so c >> 4 stays a valid index
    // into HEX. A newline comes out as \x0a.
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7f) {
      out += static_cast<char>(c);
    } else {
      out += "\\x";
      out += HEX[c >> 4];
      out += HEX[c & 0xf];
    }
  }
}

// The part of a long text around position, with "..." where it was cut.
void
appendExcerpt(SbString & out, const char * text, int length, int position)
{
  const int WIDTH = 80;
  int start = 0, end = length;
  if (length > WIDTH) {
    // Centres the window on position but keeps it inside the text. For length 200, position 100
    // gives 60..140, and position 190 gives 120..200 instead of running past the end.
    start = std::max(0, std::min(position - WIDTH / 2, length - WIDTH));
    end = start + WIDTH;
  }
  if (start > 0) out += "...";
  appendEscaped(out, text + start, end - start);
  if (end < length) out += "...";
}

// BAD_CHARACTER is not an error by itself; it is reported when the parser meets it where something
// else was expected.
enum TokenKind { END, NUMBER, NAME, PUNCTUATION, BAD_CHARACTER };

// start and length locate the token in the current text, so a saved copy can still be quoted after
// the parser has moved on. number is set for NUMBER tokens.
struct Token {
  TokenKind kind;
  int start;
  int length;
  float number;
};

// What compiling leaves behind: the code, the stack it needs and the outputs
// it writes.
struct Program {
  std::vector<Instruction> code;
  // The greatest depth reached at any instruction. "oa = a + b * c" loads three values before the
  // first operator runs, so it needs 3.
  int stackSize = 0;
  // Decided while compiling. Statements cannot be skipped at run time, so a flag holds for every
  // run, even if a component store with a bad computed index then writes nothing.
  SbBool assignsScalar[SoCalculatorProgram::NUM_OUTPUTS] = {};
  SbBool assignsVector[SoCalculatorProgram::NUM_OUTPUTS] = {};
};

// A recursive-descent compiler for one text at a time, appending to a
// Program. The first error stops it: the token becomes END, so every loop
// ends and every parse function answers NO_VALUE.
class Compiler {
public:
  explicit Compiler(Program & program) : program(program) {}

  SbBool compileText(const SbString & expression, int index);
  const SbString & getError() const { return error; }

private:
  // Tokens are read one at a time, with the current one in token. Each parse function starts on
  // its first token and, on success, leaves token just after its last.
  void advance();
  void scanNumber();
  SbBool at(const char * punctuation) const;
  SbBool expect(const char * punctuation);
  void expected(const char * what);
  void fail(int where, const SbString & what);
  SbString quoted(int start, int count) const;
  SbBool enterNesting();

  void parseStatement();
  ValueType parseExpression();
  ValueType parseConditional();
  ValueType parseBinary(int minPrecedence);
  const BinaryRule * findOperator() const;
  ValueType parseUnary();
  ValueType parsePostfix();
  ValueType parsePrimary();
  ValueType parseName();
  ValueType parseCall(int function, const Token & name);
  SbBool parseIndex();

  int emit(OpCode op, int arg = 0, float value = 0.0f);
  void patchJump(int instruction);
  SbBool isSingleConstant(size_t codeStart) const;

  // Owned by the caller. After an error it holds half-built code with unpatched jumps and must be
  // discarded.
  Program & program;
  const char * text = nullptr;
  int length = 0;
  int textIndex = 0;
  int position = 0;
  Token token = {END, 0, 0, 0.0f};
  int nesting = 0;
  // The depth at the point where the next instruction will go. It returns to 0 after each complete
  // statement, which is why compileText() need not reset it.
  int stackDepth = 0;
  // Stays set once an error occurs, so a Compiler that has failed cannot be used for another text.
  SbBool failed = FALSE;
  SbString error;
};

SbBool
Compiler::compileText(const SbString & expression, int index)
{
  // Keeps pointers into expression, which must therefore outlive the call. Code from earlier texts
  // stays in the program, so temporaries set there can be read here.
  text = expression.getString();
  length = expression.getLength();
  textIndex = index;
  position = 0;
  nesting = 0;
  advance();
  while (!failed && token.kind != END) {
    // Empty statements are allowed, so ";;" or a trailing ";" compiles to nothing. An empty text
    // also succeeds.
    if (at(";")) {
      advance();
      continue;
    }
    parseStatement();
    // A statement ends at the first token that cannot continue it. In "oa = a b" that is b, which
    // is reported here.
    if (!failed && token.kind != END && !at(";")) expected("';'");
  }
  return !failed;
}

void
Compiler::advance()
{
  while (position < length && isWhiteSpace(text[position])) ++position;
  // Set before the end test so that END carries a valid position, which error messages use for the
  // column.
  token = {END, position, 0, 0.0f};
  if (failed || position >= length) return;

  const char c = text[position];
  // A point starts a number just when a digit follows, so ".5" is a number and a lone "." is a bad
  // character.
  if (isDigit(c) || (c == '.' && position + 1 < length && isDigit(text[position + 1]))) {
    scanNumber();
    return;
  }
  if (isNameStart(c)) {
    while (position < length && isNameChar(text[position])) ++position;
    token.kind = NAME;
    token.length = position - token.start;
    return;
  }
  // These are tried before single characters; otherwise "<=" would be read as "<" followed by "=".
  static const char * const TWO_CHARACTER[] = {"<=", ">=", "==", "!=", "&&", "||"};
  for (const char * punctuation : TWO_CHARACTER) {
    if (position + 1 < length && text[position] == punctuation[0] &&
        text[position + 1] == punctuation[1]) {
      token.kind = PUNCTUATION;
      token.length = 2;
      position += 2;
      return;
    }
  }
  // strchr also finds the terminating NUL of its string, so without the first test a NUL inside
  // the text would pass as punctuation.
  token.kind = c != '\0' && std::strchr("+-*/%!<>?:()[],;=", c) ? PUNCTUATION : BAD_CHARACTER;
  token.length = 1;
  ++position;
}

// digits [. digits] [e [+-] digits], or . digits [...].
void
Compiler::scanNumber()
{
  const int start = position;
  while (position < length && isDigit(text[position])) ++position;
  if (position < length && text[position] == '.') ++position;
  while (position < length && isDigit(text[position])) ++position;
  SbBool badExponent = FALSE;
  if (position < length && (text[position] == 'e' || text[position] == 'E')) {
    ++position;
    if (position < length && (text[position] == '+' || text[position] == '-')) ++position;
    // "2e" and "2e+" have an exponent mark without digits. This is remembered rather than reported
    // at once, so that the message can quote the whole word.
    badExponent = !(position < length && isDigit(text[position]));
    while (position < length && isDigit(text[position])) ++position;
  }
  // A letter glued to the number ("1.5f", "2a") makes it one bad word.
  const int numberEnd = position;
  while (position < length && isNameChar(text[position])) ++position;
  // Must precede the calls to fail(), which replace the token with END; setting the kind
  // afterwards would undo that and let parsing go on.
  token.kind = NUMBER;
  token.length = position - start;

  if (badExponent || numberEnd != position) {
    fail(start, SbString("invalid number ") + quoted(start, position - start));
    return;
  }
  // from_chars ignores the locale, so the decimal separator is always a point, and it stops at
  // numberEnd without needing a terminator. A value such as 1e60 fails here instead of becoming
  // infinity.
  const std::from_chars_result result =
      std::from_chars(text + start, text + numberEnd, token.number, std::chars_format::general);
  if (result.ec != std::errc() || result.ptr != text + numberEnd) {
    fail(start, SbString("number ") + quoted(start, position - start) +
                    " is outside the range of float");
  }
}

SbBool
Compiler::at(const char * punctuation) const
{
  // False for END, whatever is asked. After a failure this ends the loops over operators, indices
  // and arguments.
  return token.kind == PUNCTUATION && sameName(punctuation, text + token.start, token.length);
}

SbBool
Compiler::expect(const char * punctuation)
{
  if (at(punctuation)) {
    advance();
    return TRUE;
  }
  SbString what("'");
  what += punctuation;
  what += "'";
  expected(what.getString());
  return FALSE;
}

void
Compiler::expected(const char * what)
{
  // A character outside the syntax is the real cause, so it is named instead of the token that was
  // wanted.
  if (token.kind == BAD_CHARACTER) {
    fail(token.start, SbString("unexpected character ") + quoted(token.start, 1));
    return;
  }
  SbString message("expected ");
  message += what;
  message += ", found ";
  message += token.kind == END ? SbString("end of text") : quoted(token.start, token.length);
  fail(token.start, message);
}

void
Compiler::fail(int where, const SbString & what)
{
  // Callers may report a further error while unwinding. Keeping the first one preserves the
  // message nearest the cause.
  if (failed) return;
  failed = TRUE;
  error.sprintf("expression[%d] \"", textIndex);
  appendExcerpt(error, text, length, where);
  error += "\", column ";
  error.addIntString(where + 1);
  error += ": ";
  error += what;
  // Both the token and the position move to the end, so a later advance() yields END again and no
  // more text is read.
  token = {END, length, 0, 0.0f};
  position = length;
}

SbString
Compiler::quoted(int start, int count) const
{
  const int MAX_QUOTED = 32;
  SbString out("'");
  appendEscaped(out, text + start, std::min(count, MAX_QUOTED));
  if (count > MAX_QUOTED) out += "...";
  out += "'";
  return out;
}

// Bounds the recursion of the parser; the caller leaves with --nesting.
SbBool
Compiler::enterNesting()
{
  // On refusal the counter is not raised, so a caller that gets FALSE must return without lowering
  // it. Parentheses, arguments, indices and both branches of "?:" count through parseExpression(),
  // and unary operators count directly.
  if (nesting >= SoCalculatorProgram::MAX_NESTING) {
    fail(token.start, "expression too deeply nested");
    return FALSE;
  }
  ++nesting;
  return TRUE;
}

// output = expr, temporary = expr, or vector[index] = expr.
void
Compiler::parseStatement()
{
  // A copy, because token changes with each advance() and the target's name is still needed for
  // messages after the value is parsed.
  const Token target = token;
  Variable variable;
  if (token.kind != NAME) {
    expected("an output or temporary");
    return;
  }
  if (!findVariable(text + target.start, target.length, variable)) {
    fail(target.start, quoted(target.start, target.length) + " is not an output or temporary");
    return;
  }
  if (variable.isInput) {
    fail(target.start, SbString("cannot assign to input ") + quoted(target.start, target.length));
    return;
  }
  advance();

  SbBool component = FALSE;
  if (at("[")) {
    if (variable.type != VECTOR) {
      fail(token.start, quoted(target.start, target.length) + " is not a vector");
      return;
    }
    // Emits the index code before the value code, which puts the index below the value as
    // STORE_COMPONENT expects. "oA[1] = a" becomes PUSH 1, LOAD_SCALAR 0, STORE_COMPONENT 8.
    if (!parseIndex()) return;
    component = TRUE;
  }
  const int assignment = token.start;
  if (!expect("=")) return;
  const ValueType type = parseConditional();
  if (type == NO_VALUE) return;

  // A component takes a scalar although the variable is a vector. There is no implicit conversion,
  // so "oA = 1" is an error.
  const ValueType wanted = component ? SCALAR : variable.type;
  if (type != wanted) {
    fail(assignment, SbString("cannot assign a ") + typeName(type) + " to " +
                         (component ? "a component of " : "") + typeName(variable.type) + " " +
                         quoted(target.start, target.length));
    return;
  }
  emit(component ? STORE_COMPONENT : (type == SCALAR ? STORE_SCALAR : STORE_VECTOR), variable.slot);
  // Temporaries are left out because nothing outside the program reads them. Assigning one
  // component marks the whole vector output; components not written stay 0.
  if (variable.slot >= OUTPUT_SLOT && variable.slot < TEMPORARY_SLOT) {
    SbBool * assigns = variable.type == SCALAR ? program.assignsScalar : program.assignsVector;
    assigns[variable.slot - OUTPUT_SLOT] = TRUE;
  }
}

ValueType
Compiler::parseExpression()
{
  if (!enterNesting()) return NO_VALUE;
  const ValueType type = parseConditional();
  --nesting;
  return type;
}

// condition ? expression : conditional, right associative as in C.
ValueType
Compiler::parseConditional()
{
  const int conditionStart = token.start;
  const ValueType condition = parseBinary(1);
  if (condition == NO_VALUE || !at("?")) return condition;
  if (condition != SCALAR) {
    fail(conditionStart, "the condition of '?:' must be a scalar");
    return NO_VALUE;
  }
  advance();
  // The target is unknown until the first branch has been compiled. "oa = a ? b : c" becomes 0
  // LOAD a, 1 JUMP_IF_ZERO 4, 2 LOAD b, 3 JUMP 5, 4 LOAD c, 5 STORE.
  const int toElse = emit(JUMP_IF_ZERO);
  const int thenStart = token.start;
  const ValueType thenType = parseExpression();
  if (thenType == NO_VALUE || !expect(":")) return NO_VALUE;
  const int toEnd = emit(JUMP);
  --stackDepth; // the branch's value waits at the end; the other branch pushes its own
  patchJump(toElse);
  const ValueType elseType = parseExpression();
  if (elseType == NO_VALUE) return NO_VALUE;
  // Code after the join has one fixed type for the cell, so the branches must agree whichever one
  // runs.
  if (elseType != thenType) {
    fail(thenStart, SbString("the branches of '?:' must both be scalars or both vectors") +
                        ", found a " + typeName(thenType) + " and a " + typeName(elseType));
    return NO_VALUE;
  }
  patchJump(toEnd);
  return thenType;
}

// Precedence climbing over BINARY_RULES: left associative within a level.
ValueType
Compiler::parseBinary(int minPrecedence)
{
  ValueType left = parseUnary();
  while (left != NO_VALUE) {
    const BinaryRule * first = findOperator();
    if (!first || first->precedence < minPrecedence) break;

    const Token op = token;
    advance();
    const SbBool logical = first->op == AND_JUMP || first->op == OR_JUMP;
    // The jump goes between the operands so that the right one is skipped when the left decides.
    // In "oa = a && b" the code is 0 LOAD a, 1 AND_JUMP 4, 2 LOAD b, 3 TO_BOOL, 4 STORE, and a
    // zero a goes straight to 4 with 0 on the stack.
    const int jump = logical ? emit(first->op) : -1;
    // Asking for a higher precedence makes equal operators group to the left: in "a - b - c" this
    // call returns just b, and the loop then subtracts c. In "a + b * c" it takes in the whole
    // product.
    const ValueType right = parseBinary(first->precedence + 1);
    if (right == NO_VALUE) return NO_VALUE;

    const BinaryRule * rule = findRule(first, left, right);
    if (!rule) {
      fail(op.start, SbString("operator ") + quoted(op.start, op.length) + " cannot take a " +
                         typeName(left) + " and a " + typeName(right));
      return NO_VALUE;
    }
    if (logical) {
      // Turns the right operand into 0 or 1. The jump lands after this instruction because the
      // skipping path has already stored 0 or 1.
      emit(TO_BOOL);
      patchJump(jump);
    } else {
      emit(rule->op);
    }
    left = rule->result;
  }
  return left;
}

// The first rule of the operator at the current token, or NULL.
const BinaryRule *
Compiler::findOperator() const
{
  for (const BinaryRule & rule : BINARY_RULES) {
    if (at(rule.text)) return &rule;
  }
  return nullptr;
}

ValueType
Compiler::parseUnary()
{
  // Operands are taken before binary operators, while indexing binds tighter still: "-a * b" is
  // (-a) * b, and "-A[0]" negates the component.
  if (!at("-") && !at("+") && !at("!")) return parsePostfix();

  const Token op = token;
  advance();
  if (!enterNesting()) return NO_VALUE;
  // Remembers where the operand's code begins, so it can be recognised afterwards as one lone
  // PUSH.
  const size_t operandStart = program.code.size();
  const ValueType type = parseUnary();
  --nesting;
  if (type == NO_VALUE) return NO_VALUE;

  switch (text[op.start]) {
  case '!':
    if (type != SCALAR) {
      fail(op.start, "operator '!' needs a scalar");
      return NO_VALUE;
    }
    emit(NOT);
    break;
  case '-':
    // A negative literal stays one constant, so "A[-1]" is caught as a constant index.
    if (isSingleConstant(operandStart)) {
      program.code.back().value = -program.code.back().value;
    } else {
      emit(type == SCALAR ? NEGATE : NEGATE_VECTOR);
    }
    break;
  // Unary plus emits nothing and accepts scalars and vectors alike.
  default:
    break;
  }
  return type;
}

// primary followed by any number of [index].
ValueType
Compiler::parsePostfix()
{
  ValueType type = parsePrimary();
  while (type != NO_VALUE && at("[")) {
    if (type != VECTOR) {
      fail(token.start, "a scalar has no components");
      return NO_VALUE;
    }
    // The vector is already on the stack and the index goes on top of it; COMPONENT replaces both
    // with one scalar. A second index, as in "A[0][1]", is therefore refused.
    if (!parseIndex()) return NO_VALUE;
    emit(COMPONENT);
    type = SCALAR;
  }
  return type;
}

ValueType
Compiler::parsePrimary()
{
  switch (token.kind) {
  case NUMBER:
    emit(PUSH, 0, token.number);
    advance();
    return SCALAR;
  case NAME:
    return parseName();
  case PUNCTUATION:
    if (at("(")) {
      advance();
      const ValueType type = parseExpression();
      return type != NO_VALUE && expect(")") ? type : NO_VALUE;
    }
    break;
  default:
    break;
  }
  expected("an operand");
  return NO_VALUE;
}

ValueType
Compiler::parseName()
{
  // A copy that outlives advance(). parseCall() keeps a reference to it, and a reference to the
  // token member would change with each argument.
  const Token name = token;
  const char * word = text + name.start;
  advance();
  // Looked up before the "(" test so that a function name used without parentheses gets a message
  // of its own instead of "unknown name".
  const int function = findFunction(word, name.length);
  if (at("(")) {
    if (function < 0) {
      fail(name.start, SbString("unknown function ") + quoted(name.start, name.length));
      return NO_VALUE;
    }
    return parseCall(function, name);
  }
  Variable variable;
  if (findVariable(word, name.length, variable)) {
    emit(variable.type == SCALAR ? LOAD_SCALAR : LOAD_VECTOR, variable.slot);
    return variable.type;
  }
  if (const Constant * constant = findConstant(word, name.length)) {
    emit(PUSH, 0, constant->value);
    return SCALAR;
  }
  if (function >= 0) {
    expected((SbString("'(' after ") + quoted(name.start, name.length)).getString());
  } else {
    fail(name.start, SbString("unknown name ") + quoted(name.start, name.length));
  }
  return NO_VALUE;
}

// name ( arguments ), the current token being '('.
ValueType
Compiler::parseCall(int function, const Token & name)
{
  const Function & f = FUNCTIONS[function];
  advance();
  int count = 0;
  if (!at(")")) {
    do {
      // Steps over the comma. On the first pass there is none, since the "(" was consumed before
      // the loop.
      if (count > 0) advance();
      const int argumentStart = token.start;
      const ValueType type = parseExpression();
      if (type == NO_VALUE) return NO_VALUE;
      // The count test comes first because args has no entry for surplus arguments. They are still
      // parsed, so that the error below can give the full number found.
      if (count < f.numArgs && type != f.args[count]) {
        SbString what;
        what.sprintf("argument %d of '%s' must be a %s", count + 1, f.name,
                     typeName(f.args[count]));
        fail(argumentStart, what);
        return NO_VALUE;
      }
      ++count;
    } while (at(","));
  }
  if (!expect(")")) return NO_VALUE;
  if (count != f.numArgs) {
    SbString what;
    what.sprintf("'%s' takes %d argument%s, found %d", f.name, f.numArgs, f.numArgs == 1 ? "" : "s",
                 count);
    fail(name.start, what);
    return NO_VALUE;
  }
  // Arguments lie on the stack in written order with the last on top. The table index is used by
  // FUNCTION1 and FUNCTION2; the other opcodes ignore it.
  emit(f.op, function);
  return f.result;
}

// [ scalar ], the current token being '['. A constant index must name a component.
SbBool
Compiler::parseIndex()
{
  advance();
  const int indexStart = token.start;
  const size_t codeStart = program.code.size();
  const ValueType type = parseExpression();
  if (type == NO_VALUE) return FALSE;
  if (type != SCALAR) {
    fail(indexStart, "a component index must be a scalar");
    return FALSE;
  }
  // Just a lone constant is judged here, so "A[3]" is an error. "A[1+2]" compiles to three
  // instructions and is left to run time, where reading gives 0 and storing does nothing.
  if (isSingleConstant(codeStart) && componentIndex(program.code.back().value) < 0) {
    fail(indexStart, SbString("component index ") + quoted(indexStart, token.start - indexStart) +
                         " is outside 0..2");
    return FALSE;
  }
  return expect("]");
}

int
Compiler::emit(OpCode op, int arg, float value)
{
  program.code.push_back({op, arg, value});
  // Follows the path that falls through. Where two paths join, the parser has to make the depths
  // agree, as parseConditional() does by lowering the count between its branches.
  stackDepth += stackEffect(op);
  assert(stackDepth >= 0);
  program.stackSize = std::max(program.stackSize, stackDepth);
  // The position of the new instruction, which patchJump() takes later. It is an index and not a
  // pointer because push_back may move the code.
  return static_cast<int>(program.code.size()) - 1;
}

void
Compiler::patchJump(int instruction)
{
  // The target is the instruction that will be emitted next. One always follows, since each
  // statement ends with a store.
  program.code[static_cast<size_t>(instruction)].arg = static_cast<int>(program.code.size());
}

SbBool
Compiler::isSingleConstant(size_t codeStart) const
{
  return program.code.size() == codeStart + 1 && program.code.back().op == PUSH;
}

} // namespace

class SoCalculatorProgramP {
public:
  void execute(Registers & registers);
  float nextRandomFraction();

  Program program;
  // Sized by compile() and reused by each run. Together with randomState it makes a run change the
  // object, so two runs on one object must not overlap.
  std::vector<Value> stack;
  // True before the first compile: the empty program is valid, and running it gives outputs of 0.
  SbBool valid = TRUE;
  uint64_t randomState = 1;
};

// A 64-bit linear congruential step; its top 24 bits fill a float in [0, 1) exactly.
float
SoCalculatorProgramP::nextRandomFraction()
{
  // Unsigned arithmetic wraps modulo 2 to the 64th, which is the modulus of the generator. The
  // added constant moves the state on even from 0.
  randomState = randomState * 6364136223846793005ull + 1442695040888963407ull;
  // The shift leaves at most 16777215, which a float holds exactly, so the largest result stays
  // just below 1.
  return static_cast<float>(randomState >> 40) * (1.0f / 16777216.0f);
}

void
SoCalculatorProgramP::execute(Registers & registers)
{
  const std::vector<Instruction> & code = program.code;
  Value * stack = this->stack.data();
  int top = -1; // index of the top cell
  size_t pc = 0;
  while (pc < code.size()) {
    const Instruction & instruction = code[pc++];
    // Both pointers are taken before the instruction changes top. They are null when the stack is
    // too shallow, but compiled code never reaches an opcode without its operands. Two-operand
    // opcodes write their result into b and drop a.
    float * a = top >= 0 ? stack[top].v : nullptr; // the top cell
    float * b = top >= 1 ? stack[top - 1].v : nullptr; // the cell below it
    switch (instruction.op) {
    case PUSH:
      stack[++top].v[0] = instruction.value;
      break;
    case LOAD_SCALAR:
      stack[++top].v[0] = registers.scalars[instruction.arg];
      break;
    case LOAD_VECTOR:
      std::copy_n(registers.vectors[instruction.arg], 3, stack[++top].v);
      break;
    case STORE_SCALAR:
      registers.scalars[instruction.arg] = a[0];
      --top;
      break;
    case STORE_VECTOR:
      std::copy_n(a, 3, registers.vectors[instruction.arg]);
      --top;
      break;
    case STORE_COMPONENT: {
      // The index is computed at run time here, so it may be out of range or NaN. The store is
      // then dropped, but both cells are still popped to keep the depth right.
      const int i = componentIndex(b[0]);
      if (i >= 0) registers.vectors[instruction.arg][i] = a[0];
      top -= 2;
      break;
    }
    case NEGATE:
      a[0] = -a[0];
      break;
    case NEGATE_VECTOR:
      for (int i = 0; i < 3; ++i) a[i] = -a[i];
      break;
    case NOT:
      a[0] = a[0] == 0.0f ? 1.0f : 0.0f;
      break;
    case ADD: b[0] += a[0]; --top; break;
    case SUBTRACT: b[0] -= a[0]; --top; break;
    case MULTIPLY: b[0] *= a[0]; --top; break;
    // Division by zero is not trapped: with IEEE floats, 1 / 0 gives infinity and 0 / 0 gives NaN,
    // and both pass on to later operations.
    case DIVIDE: b[0] /= a[0]; --top; break;
    // The result takes the sign of the left operand, so -1 % 3 is -1. A zero right operand gives
    // NaN.
    case MODULO: b[0] = std::fmod(b[0], a[0]); --top; break;
    case LESS: b[0] = b[0] < a[0] ? 1.0f : 0.0f; --top; break;
    case GREATER: b[0] = b[0] > a[0] ? 1.0f : 0.0f; --top; break;
    case LESS_EQUAL: b[0] = b[0] <= a[0] ? 1.0f : 0.0f; --top; break;
    case GREATER_EQUAL: b[0] = b[0] >= a[0] ? 1.0f : 0.0f; --top; break;
    case EQUAL: b[0] = b[0] == a[0] ? 1.0f : 0.0f; --top; break;
    case NOT_EQUAL: b[0] = b[0] != a[0] ? 1.0f : 0.0f; --top; break;
    case ADD_VECTOR:
      for (int i = 0; i < 3; ++i) b[i] += a[i];
      --top;
      break;
    case SUBTRACT_VECTOR:
      for (int i = 0; i < 3; ++i) b[i] -= a[i];
      --top;
      break;
    case VECTOR_TIMES_SCALAR:
      for (int i = 0; i < 3; ++i) b[i] *= a[0];
      --top;
      break;
    case SCALAR_TIMES_VECTOR: {
      // Saved first because the result overwrites b, and b[0] is the scalar that all three
      // products need.
      const float s = b[0];
      for (int i = 0; i < 3; ++i) b[i] = s * a[i];
      --top;
      break;
    }
    case VECTOR_OVER_SCALAR:
      for (int i = 0; i < 3; ++i) b[i] /= a[0];
      --top;
      break;
    case COMPONENT: {
      const int i = componentIndex(a[0]);
      b[0] = i >= 0 ? b[i] : 0.0f;
      --top;
      break;
    }
    case MAKE_VECTOR: {
      // The cell of the first argument becomes the vector. Its x is already in place, so y and z
      // are all that has to be filled in.
      float * x = stack[top - 2].v;
      x[1] = b[0];
      x[2] = a[0];
      top -= 2;
      break;
    }
    case FUNCTION1:
      a[0] = FUNCTIONS[instruction.arg].function1(a[0]);
      break;
    case FUNCTION2:
      b[0] = FUNCTIONS[instruction.arg].function2(b[0], a[0]);
      --top;
      break;
    case RANDOM:
      // The argument is the scale: rand(10) gives 10 times a fraction drawn from the shared state.
      // Each call moves that state on, so two calls in one expression draw separately.
      a[0] *= nextRandomFraction();
      break;
    case LENGTH:
      a[0] = static_cast<float>(vectorLength(a));
      break;
    case NORMALIZE: {
      const double len = vectorLength(a);
      // A zero vector has no direction and stays as it is. A NaN length also fails this test and
      // leaves the vector unchanged.
      if (len > 0.0) {
        for (int i = 0; i < 3; ++i) a[i] = static_cast<float>(a[i] / len);
      }
      break;
    }
    case DOT:
      b[0] = b[0] * a[0] + b[1] * a[1] + b[2] * a[2];
      --top;
      break;
    case CROSS: {
      // All three components are computed before b is written, since each of them reads two of b's
      // old values.
      const float x = b[1] * a[2] - b[2] * a[1];
      const float y = b[2] * a[0] - b[0] * a[2];
      const float z = b[0] * a[1] - b[1] * a[0];
      b[0] = x, b[1] = y, b[2] = z;
      --top;
      break;
    }
    case JUMP:
      pc = static_cast<size_t>(instruction.arg);
      break;
    case JUMP_IF_ZERO:
      if (a[0] == 0.0f) pc = static_cast<size_t>(instruction.arg);
      --top;
      break;
    case AND_JUMP:
      if (a[0] == 0.0f) {
        // Not redundant: -0.0 also compares equal to zero, and this makes the result plain 0.
        a[0] = 0.0f;
        pc = static_cast<size_t>(instruction.arg);
      } else {
        --top;
      }
      break;
    case OR_JUMP:
      if (a[0] != 0.0f) {
        a[0] = 1.0f;
        pc = static_cast<size_t>(instruction.arg);
      } else {
        --top;
      }
      break;
    case TO_BOOL:
      a[0] = a[0] != 0.0f ? 1.0f : 0.0f;
      break;
    }
  }
  // Each statement pops what it pushed, so a leftover cell would mean that stackEffect() and the
  // cases above disagree.
  assert(top == -1);
}

SoCalculatorProgram::SoCalculatorProgram() : pimpl(new SoCalculatorProgramP) {}

SoCalculatorProgram::~SoCalculatorProgram()
{
  delete pimpl;
}

SbBool
SoCalculatorProgram::compile(const SbString * expressions, int count)
{
  // The old program goes first, so after any failure below nothing of it can run and no output
  // counts as assigned. The random state is kept.
  pimpl->program = Program();
  pimpl->stack.clear();
  pimpl->valid = FALSE;
  if (count < 0 || (count > 0 && !expressions)) {
    SoDebugError::post("SoCalculatorProgram::compile", "%s %d",
                       count < 0 ? "negative expression count"
                                 : "no texts for an expression count of",
                       count);
    return FALSE;
  }
  Program program;
  Compiler compiler(program);
  // One compiler handles all texts, so they form one program, but a statement cannot continue from
  // one text into the next. A count of 0 gives a valid, empty program.
  for (int i = 0; i < count; ++i) {
    if (!compiler.compileText(expressions[i], i)) {
      SoDebugError::post(ERROR_SOURCE, "%s", compiler.getError().getString());
      return FALSE;
    }
  }
  // Done once per compile so that execution neither grows nor checks the stack.
  pimpl->stack.resize(static_cast<size_t>(program.stackSize));
  pimpl->program = std::move(program);
  pimpl->valid = TRUE;
  return TRUE;
}

SbBool
SoCalculatorProgram::isValid() const
{
  return pimpl->valid;
}

void
SoCalculatorProgram::run(const float * scalarIn, const float (*vectorIn)[3], float * scalarOut,
                         float (*vectorOut)[3])
{
  // The output arrays are left untouched in this case, so the caller must not take their contents
  // for results.
  if (!pimpl->valid) return;
  // Zeroing also covers the inputs, which is what makes a null scalarIn or vectorIn read as 0.
  Registers registers = {};
  if (scalarIn) std::copy_n(scalarIn, NUM_INPUTS, registers.scalars + INPUT_SLOT);
  // The rows lie back to back, so copying 3 * NUM_INPUTS floats from the first row moves all the
  // vectors at once.
  if (vectorIn) std::copy_n(vectorIn[0], 3 * NUM_INPUTS, registers.vectors[INPUT_SLOT]);
  pimpl->execute(registers);
  // Copies all outputs, assigned or not; an unassigned one arrives as 0. assignsScalarOutput() and
  // assignsVectorOutput() tell the two apart.
  if (scalarOut) std::copy_n(registers.scalars + OUTPUT_SLOT, NUM_OUTPUTS, scalarOut);
  if (vectorOut) std::copy_n(registers.vectors[OUTPUT_SLOT], 3 * NUM_OUTPUTS, vectorOut[0]);
}

namespace {

SbBool
isOutputIndex(int i, const char * source)
{
  if (i >= 0 && i < SoCalculatorProgram::NUM_OUTPUTS) return TRUE;
  SoDebugError::postWarning(source, "output index %d is outside 0..%d", i,
                            SoCalculatorProgram::NUM_OUTPUTS - 1);
  return FALSE;
}

// The index into an input of num values (num > 0) that index reads.
int
pickIndex(int num, int index)
{
  // With num 3, index 1 reads 1 and index 5 reads 2. A negative index reads 0. An empty input must
  // be handled by the caller, as num - 1 would be -1.
  return std::min(std::max(index, 0), num - 1);
}

} // namespace

SbBool
SoCalculatorProgram::assignsScalarOutput(int i) const
{
  // The range test has to come first, since && then keeps a bad index from reaching the array.
  // Such an index gives a warning and FALSE.
  return isOutputIndex(i, "SoCalculatorProgram::assignsScalarOutput") &&
         pimpl->program.assignsScalar[i];
}

SbBool
SoCalculatorProgram::assignsVectorOutput(int i) const
{
  return isOutputIndex(i, "SoCalculatorProgram::assignsVectorOutput") &&
         pimpl->program.assignsVector[i];
}

void
SoCalculatorProgram::setRandomSeed(uint32_t seed)
{
  // The same seed repeats the same sequence for the same runs. Without a call here, the state
  // starts at 1.
  pimpl->randomState = seed;
}

float
SoCalculatorProgram::pickScalar(const float * values, int num, int index)
{
  return values && num > 0 ? values[pickIndex(num, index)] : 0.0f;
}

void
SoCalculatorProgram::pickVector(const float (*values)[3], int num, int index, float result[3])
{
  // result is filled on both paths, so the caller need not initialise it.
  if (values && num > 0) {
    std::copy_n(values[pickIndex(num, index)], 3, result);
  } else {
    std::fill_n(result, 3, 0.0f);
  }
}
