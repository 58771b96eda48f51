/*
 * Implements times as a signed count of microseconds: conversion from and to seconds, timeval and
 * milliseconds, text output, and arithmetic. Floating-point input passes through microsecondsFrom,
 * which rounds, saturates and reports NaN, while sums use saturatingAdd; both keep the count
 * within +-maxMicroseconds, which negation relies on. The current time comes from a replaceable
 * clock shared by the whole process.
 */
#include <Inventor/SbTime.h>

#include <Inventor/errors/SoDebugError.h>
#include <Inventor/sensors/SoSensorManager.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <sys/time.h>

namespace {

// INT64_MIN is left out so that negating a time never overflows.
constexpr int64_t maxMicroseconds = std::numeric_limits<int64_t>::max();

constexpr int64_t usPerMsec = 1000;
constexpr int64_t usPerSec = 1000 * usPerMsec;
constexpr int64_t usPerMin = 60 * usPerSec;
constexpr int64_t usPerHour = 60 * usPerMin;
// 86,400,000,000, which no longer fits in 32 bits.
constexpr int64_t usPerDay = 24 * usPerHour;

// Null selects the system's real-time clock.
SbTime (*clockFunction)(void *) = nullptr;
void * clockData = nullptr;

int64_t
saturate(long double us)
{
  // The limits are tested before rounding because llround has no defined result outside its range.
  // NaN would pass both tests, so floating-point callers go through microsecondsFrom.
  if (us >= static_cast<long double>(maxMicroseconds)) return maxMicroseconds;
  if (us <= -static_cast<long double>(maxMicroseconds)) return -maxMicroseconds;
  return std::llround(us);
}

// Rounds to whole microseconds. Infinities saturate; NaN has no sensible time,
// so it is reported and taken as zero.
int64_t
microsecondsFrom(long double us, const char * source)
{
  if (std::isnan(us)) {
    SoDebugError::postWarning(source, "the time is not a number; using 0");
    return 0;
  }
  return saturate(us);
}

int64_t
saturatingAdd(int64_t a, int64_t b)
{
  int64_t sum = 0;
  // A sum overflows only when both operands have the same sign, so the sign of b tells which limit
  // was crossed.
  if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? maxMicroseconds : -maxMicroseconds;
  // A sum of exactly INT64_MIN does not overflow but is still outside the permitted range.
  return sum < -maxMicroseconds ? -maxMicroseconds : sum;
}

void
appendNumber(std::string & out, uint64_t value, int width)
{
  // A 64-bit value has at most 20 digits, and to_chars writes no terminator.
  char digits[24];
  const std::to_chars_result r = std::to_chars(digits, digits + sizeof(digits), value);
  const int length = static_cast<int>(r.ptr - digits);
  // Width is a minimum: 5 with width 3 becomes 005, and width 0 never pads.
  if (length < width) out.append(static_cast<size_t>(width - length), '0');
  out.append(digits, r.ptr);
}

// Appends the value of conversion character c for a non-negative duration;
// FALSE when c is not a conversion.
SbBool
appendConversion(std::string & out, char c, uint64_t total)
{
  // Capitals give whole totals, small letters the remainder below the next unit. For 3,725,004,000
  // microseconds, M gives 62 and S 3725, while h, m, s and i give 01, 02, 05 and 004.
  switch (c) {
  case 'D': appendNumber(out, total / usPerDay, 0); break;
  case 'H': appendNumber(out, total / usPerHour, 0); break;
  case 'h': appendNumber(out, total / usPerHour % 24, 2); break;
  case 'M': appendNumber(out, total / usPerMin, 0); break;
  case 'm': appendNumber(out, total / usPerMin % 60, 2); break;
  case 'S': appendNumber(out, total / usPerSec, 0); break;
  case 's': appendNumber(out, total / usPerSec % 60, 2); break;
  case 'I': appendNumber(out, total / usPerMsec, 0); break;
  case 'i': appendNumber(out, total / usPerMsec % 1000, 3); break;
  case 'U': appendNumber(out, total, 0); break;
  case 'u': appendNumber(out, total % usPerSec, 6); break;
  case '%': out += '%'; break;
  default: return FALSE;
  }
  return TRUE;
}

} // namespace

// Rounds to the nearest microsecond, so 1.5 is stored as 1500000.
SbTime::SbTime(double sec) : usec(microsecondsFrom(static_cast<long double>(sec) * usPerSec, "SbTime::SbTime")) {}

SbTime::SbTime(int32_t sec, long us) : usec(0)
{
  // The cast selects the time_t overload, which also accepts microseconds outside 0..999999.
  setValue(static_cast<time_t>(sec), us);
}

SbTime::SbTime(const struct timeval * tv) : usec(0)
{
  setValue(tv);
}

SbTime
SbTime::fromMicroseconds(int64_t us)
{
  SbTime t;
  // Stored without a range check, so callers must pass a count within +-maxMicroseconds.
  t.usec = us;
  return t;
}

SbTime
SbTime::getTimeOfDay()
{
  if (clockFunction) return clockFunction(clockData);
  struct timespec now = {};
  clock_gettime(CLOCK_REALTIME, &now);
  // Drops the nanoseconds below a whole microsecond.
  return fromMicroseconds(static_cast<int64_t>(now.tv_sec) * usPerSec + now.tv_nsec / 1000);
}

SbTime
SbTime::max()
{
  return fromMicroseconds(maxMicroseconds);
}

void
SbTime::setClockFunction(SbTime (*clock)(void * data), void * data)
{
  clockFunction = clock;
  clockData = clock ? data : nullptr;
  // Must come after both assignments, so that a clock reading made during the call already uses
  // the new clock.
  SoSensorManager::onClockChange();
}

void
SbTime::setValue(double sec)
{
  usec = microsecondsFrom(static_cast<long double>(sec) * usPerSec, "SbTime::setValue");
}

void
SbTime::setValue(time_t sec, long us)
{
  // Microseconds carry over into seconds: 1 s and -250000 us make 750000.
  usec = saturate(static_cast<long double>(sec) * usPerSec + us);
}

void
SbTime::setValue(const struct timeval * tv)
{
  if (!tv) {
    SoDebugError::post("SbTime::setValue", "NULL timeval; the time becomes zero");
    usec = 0;
    return;
  }
  setValue(static_cast<time_t>(tv->tv_sec), static_cast<long>(tv->tv_usec));
}

void
SbTime::setMsecValue(unsigned long msec)
{
  // Compared before multiplying, since the product itself could overflow.
  usec = msec > static_cast<unsigned long>(maxMicroseconds / usPerMsec)
             ? maxMicroseconds
             : static_cast<int64_t>(msec) * usPerMsec;
}

double
SbTime::getValue() const
{
  // The count converts to double exactly up to 2^53 microseconds, about 285 years; beyond that low
  // digits may be lost.
  return static_cast<double>(usec) / usPerSec;
}

void
SbTime::getValue(time_t & sec, long & us) const
{
  int64_t whole = usec / usPerSec;
  int64_t rest = usec % usPerSec;
  // Division truncates towards zero, so negative times are moved down to the second below. For
  // -1500000, -1 and -500000 become -2 and 500000, which still add up to -1.5 s.
  if (rest < 0) {
    rest += usPerSec;
    --whole;
  }
  sec = static_cast<time_t>(whole);
  us = static_cast<long>(rest);
}

void
SbTime::getValue(struct timeval * tv) const
{
  if (!tv) {
    SoDebugError::post("SbTime::getValue", "NULL timeval");
    return;
  }
  time_t sec = 0;
  long us = 0;
  getValue(sec, us);
  tv->tv_sec = sec;
  tv->tv_usec = static_cast<suseconds_t>(us);
}

unsigned long
SbTime::getMsecValue() const
{
  return usec < 0 ? 0ul : static_cast<unsigned long>(usec / usPerMsec);
}

SbString
SbTime::format(const char * fmt) const
{
  if (!fmt) {
    SoDebugError::post("SbTime::format", "NULL format");
    return SbString();
  }
  // The sign is written once in front and the conversions work on the magnitude, so -1500 ms
  // prints as -1.500 with the default format.
  const uint64_t total = static_cast<uint64_t>(usec < 0 ? -usec : usec);
  std::string out;
  if (usec < 0) out += '-';
  for (const char * p = fmt; *p; ++p) {
    // A '%' at the end or before an unknown letter is copied as it stands, and the letter follows
    // on the next pass.
    if (*p == '%' && p[1] && appendConversion(out, p[1], total)) {
      ++p;
    } else {
      out += *p;
    }
  }
  return SbString(out.c_str());
}

SbString
SbTime::formatDate(const char * fmt) const
{
  if (!fmt) fmt = "%A, %D %r";
  // Null and empty differ: null selects the default format, empty gives empty text.
  if (!*fmt) return SbString();
  time_t sec = 0;
  long us = 0;
  // The rounding-down split puts times before the epoch in the right calendar second.
  getValue(sec, us);
  struct tm local = {};
  if (!localtime_r(&sec, &local)) {
    SoDebugError::postWarning("SbTime::formatDate", "the time %s s is outside the calendar",
                              format("%S").getString());
    return SbString();
  }
  // No conversion writes more than a few dozen characters, so this size
  // bounds every output; a zero result then means an empty one.
  std::string text(std::strlen(fmt) * 64 + 64, '\0');
  // strftime returns the length without the terminator, so resizing trims the unused buffer.
  text.resize(strftime(&text[0], text.size(), fmt, &local));
  return SbString(text.c_str());
}

SbTime
SbTime::operator-() const
{
  return fromMicroseconds(-usec);
}

SbTime &
SbTime::operator+=(const SbTime & t)
{
  usec = saturatingAdd(usec, t.usec);
  return *this;
}

SbTime &
SbTime::operator-=(const SbTime & t)
{
  usec = saturatingAdd(usec, -t.usec);
  return *this;
}

SbTime &
SbTime::operator*=(double s)
{
  // Scaling is rounded anew on each call, so repeated scaling can drift where sums stay exact.
  usec = microsecondsFrom(static_cast<long double>(usec) * s, "SbTime::operator*=");
  return *this;
}

SbTime &
SbTime::operator/=(double s)
{
  // Only an exact zero is caught here; a tiny divisor saturates the result and a NaN one is
  // reported as zero time.
  if (s == 0.0) {
    SoDebugError::post("SbTime::operator/=", "division by zero; the time becomes zero");
    usec = 0;
    return *this;
  }
  usec = microsecondsFrom(static_cast<long double>(usec) / s, "SbTime::operator/=");
  return *this;
}

double
SbTime::operator/(const SbTime & t) const
{
  if (t.usec == 0) {
    SoDebugError::post("SbTime::operator/", "division by a zero time; the ratio is 0");
    return 0.0;
  }
  return static_cast<double>(usec) / static_cast<double>(t.usec);
}

SbTime
SbTime::operator%(const SbTime & t) const
{
  if (t.usec == 0) {
    SoDebugError::post("SbTime::operator%", "remainder of a zero time; the result is zero");
    return zero();
  }
  // The remainder takes the sign of this time: -7 us % 3 us is -1 us.
  return fromMicroseconds(usec % t.usec);
}
