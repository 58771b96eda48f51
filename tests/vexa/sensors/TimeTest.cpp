/*
 * Checks time values as whole counts of microseconds: formatting, arithmetic, conversion,
 * saturation at the largest time, and the posted message and zero or empty result that bad
 * operands give. Tables drive the formatting and most of the error cases, with a message collector
 * alive around each bad call. The clock is replaced in one test only, inside a block that puts the
 * wall clock back when it ends.
 */
#include "SensorTestSupport.h"

#include <Inventor/SbTime.h>

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <sys/time.h>

TEST(SbTime, FormatTable)
{
  struct Case {
    double seconds;
    const char * format;
    const char * expected;
  };
  // Capital letters give the whole time in that unit and small letters the part left over from the
  // next larger one: 90000 s is 25 with %H, but 01 with %h, one hour past a full day. A negative
  // time gets a single minus sign in front, even when its whole seconds are 0. Unknown codes and a
  // lone percent sign are copied unchanged.
  const Case cases[] = {
      {10.0, "%h:%m:%s:%i", "00:00:10:000"},
      {3725.25, "%h:%m:%s:%i", "01:02:05:250"},
      {2 * 86400.0 + 5 * 3600.0 + 7.0, "%D days %h:%m:%s", "2 days 05:00:07"},
      {90000.0, "%H h = %M min, %h past the day", "25 h = 1500 min, 01 past the day"},
      {3725.25, "%S s, %s past the minute", "3725 s, 05 past the minute"},
      {1.5, "%I ms, %i", "1500 ms, 500"},
      {0.042, "%i", "042"},
      {0.000042, "%U us, %u", "42 us, 000042"},
      {61.000001, "%S.%u", "61.000001"},
      {-3725.25, "%h:%m:%s:%i", "-01:02:05:250"},
      {-0.5, "%S.%i", "-0.500"},
      {5.0, "100%% after %S", "100% after 5"},
      {5.0, "%q and a lone %", "%q and a lone %"},
      {5.0, "", ""},
  };
  for (const Case & c : cases) {
    SCOPED_TRACE(c.format);
    EXPECT_EQ(SbTime(c.seconds).format(c.format), c.expected);
  }
  EXPECT_EQ(SbTime(12.5).format(), "12.500");
}

TEST(SbTime, ArithmeticIsExactInMicroseconds)
{
  const SbTime a(1.5), b(0.25);
  EXPECT_EQ(a + b, SbTime(1.75));
  EXPECT_EQ(a - b, SbTime(1.25));
  EXPECT_EQ(a * 2.0, SbTime(3.0));
  EXPECT_EQ(2.0 * a, SbTime(3.0));
  EXPECT_EQ(a / 3.0, SbTime(0.5));
  // Dividing by a time gives a plain number, while dividing by a number, as above, gives a time.
  EXPECT_DOUBLE_EQ(a / b, 6.0);
  // 0.4 fits three times into 1.5, which leaves 0.3.
  EXPECT_EQ(a % SbTime(0.4), SbTime(0.3));
  EXPECT_EQ(-a, SbTime(-1.5));
  // Sums of decimal fractions compare equal, as they do on a microsecond clock.
  EXPECT_EQ(SbTime(0.1) + SbTime(0.2), SbTime(0.3));

  SbTime t(1.0);
  t += b;
  EXPECT_EQ(t, SbTime(1.25));
  t -= a;
  EXPECT_EQ(t, SbTime(-0.25));
  t *= -4.0;
  EXPECT_EQ(t, SbTime(1.0));
  t /= 8.0;
  EXPECT_EQ(t, SbTime(0.125));

  EXPECT_TRUE(b < a && a > b && a >= a && a <= a && a != b && !(a == b));
  EXPECT_EQ(SbTime(), SbTime::zero());
}

TEST(SbTime, ConversionsBetweenRepresentations)
{
  EXPECT_DOUBLE_EQ(SbTime(2, 500000).getValue(), 2.5);
  EXPECT_EQ(SbTime(1, -500000), SbTime(0.5));
  EXPECT_EQ(SbTime(2.5).getMsecValue(), 2500ul);
  // The result is unsigned, so a negative time gives 0 instead of wrapping to a huge value.
  EXPECT_EQ(SbTime(-2.5).getMsecValue(), 0ul);

  SbTime t;
  t.setMsecValue(1234);
  EXPECT_EQ(t, SbTime(1.234));
  t.setValue(7.000001);
  EXPECT_EQ(t, SbTime(7, 1));
  t.setValue(static_cast<time_t>(3), 250);
  EXPECT_EQ(t, SbTime(3, 250));

  struct timeval tv = {};
  tv.tv_sec = 3;
  tv.tv_usec = 250;
  EXPECT_EQ(SbTime(&tv), SbTime(3, 250));
  struct timeval back = {};
  SbTime(&tv).getValue(&back);
  EXPECT_EQ(back.tv_sec, 3);
  EXPECT_EQ(back.tv_usec, 250);

  // Negative times keep the microseconds in [0, 999999].
  time_t sec = 0;
  long usec = 0;
  SbTime(-1.25).getValue(sec, usec);
  // The seconds are rounded down, not toward zero: -1.25 is -2 + 0.75.
  EXPECT_EQ(sec, -2);
  EXPECT_EQ(usec, 750000);
}

TEST(SbTime, MaxSaturates)
{
  const SbTime max = SbTime::max();
  EXPECT_EQ(SbTime::maxTime(), max);
  EXPECT_GT(max, SbTime(1.0e12));
  EXPECT_EQ(max + SbTime(1.0), max);
  // The lower limit is the negated maximum, so saturation is symmetric.
  EXPECT_EQ(-max - SbTime(1.0), -max);
  EXPECT_EQ(max * 2.0, max);
  EXPECT_EQ(SbTime(1.0e300), max);
  EXPECT_EQ(SbTime(-1.0e300), -max);
  // The maximum is an ordinary finite value; with a floating-point infinity this difference would
  // be NaN.
  EXPECT_EQ(max - max, SbTime::zero());
}

TEST(SbTime, BadOperandsArePostedAndGiveZero)
{
  struct Case {
    const char * posted;
    // Held as a function so that the bad operation happens in the loop, while the collector is
    // listening, and not when the table is built.
    std::function<SbTime()> compute;
  };
  // Multiplying and dividing by a number report under the names of the compound operators.
  // Starting from 4.0 shows that the zero comes from the failure and not from an untouched
  // default.
  const Case cases[] = {
      {"warning SbTime::SbTime", [] { return SbTime(std::nan("")); }},
      {"warning SbTime::setValue", [] { SbTime t(4.0); t.setValue(std::nan("")); return t; }},
      {"warning SbTime::operator*=", [] { return SbTime(4.0) * std::nan(""); }},
      {"error SbTime::operator/=", [] { return SbTime(4.0) / 0.0; }},
      {"error SbTime::operator%", [] { return SbTime(4.0) % SbTime::zero(); }},
      {"error SbTime::setValue", [] { return SbTime(static_cast<const struct timeval *>(nullptr)); }},
  };
  for (const Case & c : cases) {
    SCOPED_TRACE(c.posted);
    PostedMessages messages;
    EXPECT_EQ(c.compute(), SbTime::zero());
    EXPECT_EQ(messages.posted, std::vector<std::string>{c.posted});
  }

  PostedMessages messages;
  EXPECT_EQ(SbTime(4.0) / SbTime::zero(), 0.0);
  EXPECT_EQ(SbTime(4.0).format(nullptr), "");
  SbTime(4.0).getValue(static_cast<struct timeval *>(nullptr));
  // The three calls above post one message each, in call order.
  EXPECT_EQ(messages.posted, (std::vector<std::string>{"error SbTime::operator/", "error SbTime::format",
                                                       "error SbTime::getValue"}));
}

TEST(SbTime, ClockFunctionReplacesTheWallClock)
{
  {
    TestClock clock(1234.5);
    EXPECT_EQ(SbTime::getTimeOfDay(), SbTime(1234.5));
    clock.advance(0.25);
    SbTime t;
    t.setToTimeOfDay();
    EXPECT_EQ(t, SbTime(1234.75));
  }
  const double wall = static_cast<double>(std::time(nullptr));
  // std::time drops the fraction of a second, so the tolerance has to cover that and a slow run.
  EXPECT_NEAR(SbTime::getTimeOfDay().getValue(), wall, 5.0);
}

TEST(SbTime, FormatDateUsesTheCalendar)
{
  // Noon UTC on 3 July 2001: the same year and month in every time zone.
  const SbTime noon(994161600.0);
  EXPECT_EQ(noon.formatDate("%Y-%m"), "2001-07");
  EXPECT_EQ(noon.formatDate(""), "");
  // Day and hour depend on the local time zone, so the default text is only checked to be
  // non-empty.
  EXPECT_GT(noon.formatDate().getLength(), 0);
}
