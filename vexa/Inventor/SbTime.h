#ifndef VEXA_SBTIME_H
#define VEXA_SBTIME_H

#include <Inventor/SbString.h>
#include <ctime>

struct timeval;

// A point in time or a duration, kept in whole microseconds so that sums and
// comparisons are exact. Arithmetic saturates at +-max() instead of wrapping.
class VEXA_DLL_API SbTime {
public:
  SbTime() : usec(0) {}
  SbTime(double sec);
  SbTime(int32_t sec, long usec);
  SbTime(const struct timeval * tv);

  static SbTime getTimeOfDay();
  void setToTimeOfDay() { *this = getTimeOfDay(); }
  static SbTime zero() { return SbTime(); }
  // Later than any clock reading; the same as maxTime().
  static SbTime max();
  static SbTime maxTime() { return max(); }

  // Vexa extension: replaces the wall clock behind getTimeOfDay(); NULL
  // restores the wall clock. Either way, scheduled timer sensors are re-based
  // on the new clock.
  static void setClockFunction(SbTime (*clock)(void * data), void * data);

  void setValue(double sec);
  void setValue(time_t sec, long usec);
  void setValue(const struct timeval * tv);
  // Negative times give 0.
  void setMsecValue(unsigned long msec);

  double getValue() const;
  // usec is always in [0, 999999], also for negative times.
  void getValue(time_t & sec, long & usec) const;
  void getValue(struct timeval * tv) const;
  unsigned long getMsecValue() const;

  // %D days; %H, %M, %S, %I, %U total hours, minutes, seconds, milliseconds,
  // microseconds; %h, %m, %s, %i, %u what remains of each below the next unit,
  // zero-padded; %% a percent sign. Negative times get a leading '-'.
  SbString format(const char * fmt = "%S.%i") const;
  // The local date through strftime; NULL means "%A, %D %r".
  SbString formatDate(const char * fmt = nullptr) const;

  SbTime operator-() const;
  SbTime & operator+=(const SbTime & t);
  SbTime & operator-=(const SbTime & t);
  SbTime & operator*=(double s);
  SbTime & operator/=(double s);
  double operator/(const SbTime & t) const;
  SbTime operator%(const SbTime & t) const;

  friend SbTime operator+(const SbTime & a, const SbTime & b) { SbTime r(a); return r += b; }
  friend SbTime operator-(const SbTime & a, const SbTime & b) { SbTime r(a); return r -= b; }
  friend SbTime operator*(const SbTime & t, double s) { SbTime r(t); return r *= s; }
  friend SbTime operator*(double s, const SbTime & t) { SbTime r(t); return r *= s; }
  friend SbTime operator/(const SbTime & t, double s) { SbTime r(t); return r /= s; }

  int operator==(const SbTime & t) const { return usec == t.usec; }
  int operator!=(const SbTime & t) const { return usec != t.usec; }
  int operator<(const SbTime & t) const { return usec < t.usec; }
  int operator>(const SbTime & t) const { return usec > t.usec; }
  int operator<=(const SbTime & t) const { return usec <= t.usec; }
  int operator>=(const SbTime & t) const { return usec >= t.usec; }

private:
  static SbTime fromMicroseconds(int64_t us);

  int64_t usec;
};

#endif
