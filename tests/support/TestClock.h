#ifndef LORVEX_TESTS_TESTCLOCK_H
#define LORVEX_TESTS_TESTCLOCK_H

#include <Inventor/SbTime.h>

// A settable clock, installed for the object's lifetime; the wall clock comes
// back when it goes.
class TestClock {
public:
  explicit TestClock(double start = 1000.0) : now(start) { install(); }
  ~TestClock() { SbTime::setClockFunction(nullptr, nullptr); }
  TestClock(const TestClock &) = delete;
  TestClock & operator=(const TestClock &) = delete;

  void advance(double seconds) { now += SbTime(seconds); }
  // Sets the time and installs the clock again, as a host replacing its clock would.
  void jumpTo(double seconds)
  {
    now = SbTime(seconds);
    install();
  }
  const SbTime & time() const { return now; }

private:
  void install() { SbTime::setClockFunction(&TestClock::read, this); }
  static SbTime read(void * data) { return static_cast<TestClock *>(data)->now; }

  SbTime now;
};

#endif
