/*
 * Checks the C utility functions for mutexes, environment variables, text comparison, powers of
 * two, byte order and number parsing. Refused calls are observed in two ways, through the return
 * value and through a DebugErrorCapture that counts the posted errors and names their source. The
 * number tests share one table, which is run once as is and once under a locale with a decimal
 * comma, so both must give the same answers.
 */
#include <support/CommaLocale.h>
#include <support/DebugErrorCapture.h>

#include <vx/bytes.h>
#include <vx/env.h>
#include <vx/mutex.h>
#include <vx/string.h>

#include <gtest/gtest.h>

#include <cstring>
#include <thread>

namespace {

// Answers 0 when the mutex was free and 1 when another thread holds it. A second thread is needed
// because the mutex is recursive and its holder would succeed. A lock that is gained is released
// on the same thread, and join makes result ready to read. The initial -2 differs from the results
// the tests expect.
int
tryLockFromAnotherThread(vx_mutex * mutex)
{
  int result = -2;
  std::thread other([&] {
    result = vx_mutex_try_lock(mutex);
    if (result == 0) vx_mutex_unlock(mutex);
  });
  other.join();
  return result;
}

// Reduces a comparison result to -1, 0 or 1, so the tests depend on its sign and not its size: 5
// gives 1 - 0 = 1.
int
sign(int value)
{
  return (value > 0) - (value < 0);
}

} // namespace

TEST(VxMutex, RecursiveLockingHoldsUntilTheLastUnlock)
{
  DebugErrorCapture errors;
  vx_mutex * mutex = vx_mutex_construct();
  ASSERT_NE(mutex, nullptr);
  EXPECT_EQ(tryLockFromAnotherThread(mutex), 0);

  EXPECT_EQ(vx_mutex_lock(mutex), 0);
  EXPECT_EQ(vx_mutex_lock(mutex), 0);
  // This try-lock counts as a third hold, so two unlocks still leave the other thread shut out and
  // the third lets it in.
  EXPECT_EQ(vx_mutex_try_lock(mutex), 0);
  EXPECT_EQ(tryLockFromAnotherThread(mutex), 1);
  EXPECT_EQ(vx_mutex_unlock(mutex), 0);
  EXPECT_EQ(vx_mutex_unlock(mutex), 0);
  EXPECT_EQ(tryLockFromAnotherThread(mutex), 1);
  EXPECT_EQ(vx_mutex_unlock(mutex), 0);
  EXPECT_EQ(tryLockFromAnotherThread(mutex), 0);
  EXPECT_EQ(errors.count(), 0u);

  // One unlock too many is refused, and the mutex still works afterwards.
  EXPECT_EQ(vx_mutex_unlock(mutex), -1);
  ASSERT_EQ(errors.count(), 1u);
  EXPECT_EQ(errors.messages()[0].source, "vx_mutex_unlock");
  EXPECT_EQ(vx_mutex_lock(mutex), 0);
  EXPECT_EQ(vx_mutex_unlock(mutex), 0);
  vx_mutex_destruct(mutex);
  EXPECT_EQ(errors.count(), 1u);
}

TEST(VxMutex, NullMutexIsRefused)
{
  DebugErrorCapture errors;
  EXPECT_EQ(vx_mutex_lock(nullptr), -1);
  EXPECT_EQ(vx_mutex_try_lock(nullptr), -1);
  EXPECT_EQ(vx_mutex_unlock(nullptr), -1);
  ASSERT_EQ(errors.count(), 3u);
  EXPECT_EQ(errors.messages()[0].source, "vx_mutex_lock");
  EXPECT_EQ(errors.messages()[1].source, "vx_mutex_try_lock");
  EXPECT_EQ(errors.messages()[2].source, "vx_mutex_unlock");
  // Destroying a null mutex is accepted silently: the count stays at three.
  vx_mutex_destruct(nullptr);
  EXPECT_EQ(errors.count(), 3u);
}

TEST(VxEnv, EmptyValueCountsAsSet)
{
  const char * name = "VEXA_TEST_ENV_VARIABLE";
  // A null value removes the variable, which gives the test a known start here and cleans up at
  // the end.
  ASSERT_EQ(vexa_setenv(name, nullptr, 1), 0);
  EXPECT_EQ(vexa_getenv(name), nullptr);

  ASSERT_EQ(vexa_setenv(name, "", 1), 0);
  ASSERT_NE(vexa_getenv(name), nullptr);
  EXPECT_STREQ(vexa_getenv(name), "");

  // With 0 as the last argument an existing value is kept, even an empty one, and the call still
  // reports success.
  EXPECT_EQ(vexa_setenv(name, "ignored", 0), 0);
  EXPECT_STREQ(vexa_getenv(name), "");
  EXPECT_EQ(vexa_setenv(name, "replaced", 1), 0);
  EXPECT_STREQ(vexa_getenv(name), "replaced");

  ASSERT_EQ(vexa_setenv(name, nullptr, 1), 0);
  EXPECT_EQ(vexa_getenv(name), nullptr);
  EXPECT_EQ(vexa_getenv(nullptr), nullptr);
}

TEST(VxEnv, InvalidNamesAreRefused)
{
  for (const char * name : {static_cast<const char *>(nullptr), "", "A=B"}) {
    DebugErrorCapture errors;
    EXPECT_EQ(vexa_setenv(name, "x", 1), -1);
    ASSERT_EQ(errors.count(), 1u);
    EXPECT_EQ(errors.messages()[0].source, "vexa_setenv");
  }
  // The refused "A=B" must not have been split into a variable A with value B.
  EXPECT_EQ(vexa_getenv("A"), nullptr);
}

// A prefix sorts before the longer text, and case matters: "B" is 0x42 and "a" is 0x61. The lead
// byte 0xc3 is 195 unsigned, above "z" at 122; as a signed char it would be -61 and sort first.
TEST(VxString, CompareTextIsByteWiseWithNullAsEmpty)
{
  const struct {
    const char * a;
    const char * b;
    int sign;
  } cases[] = {
      {"abc", "abc", 0}, {"abc", "abd", -1}, {"abd", "abc", 1},  {"ab", "abc", -1},
      {"abc", "ab", 1},  {"B", "a", -1},     {nullptr, "", 0},   {"", nullptr, 0},
      {nullptr, nullptr, 0}, {nullptr, "a", -1}, {"a", nullptr, 1},
      // Bytes compare unsigned: a UTF-8 lead byte sorts after ASCII.
      {"\xc3\xa9", "z", 1},
  };
  for (const auto & c : cases)
    EXPECT_EQ(sign(vx_string_compare_text(c.a, c.b)), c.sign)
        << (c.a ? c.a : "NULL") << " vs " << (c.b ? c.b : "NULL");
}

// Zero gives 1, a power of two gives itself, and other values round up, as 257 does to 512. The
// largest result is 0x80000000.
TEST(VxBytes, PowerOfTwoAtOrAbove)
{
  const struct {
    unsigned int x;
    unsigned int power;
  } cases[] = {
      {0, 1},       {1, 1},         {2, 2},         {3, 4},           {4, 4},
      {5, 8},       {255, 256},     {256, 256},     {257, 512},       {1000, 1024},
      {65535, 65536}, {65537, 131072}, {0x40000001u, 0x80000000u}, {0x80000000u, 0x80000000u},
  };
  DebugErrorCapture errors;
  for (const auto & c : cases) EXPECT_EQ(vexa_geq_power_of_two(c.x), c.power) << c.x;
  EXPECT_EQ(errors.count(), 0u);

  // Above 0x80000000 the next power would be 2^32, which does not fit in 32 bits, so the answer is
  // 0 with one error. Clearing keeps the count per value.
  for (unsigned int x : {0x80000001u, 0xffffffffu}) {
    errors.clear();
    EXPECT_EQ(vexa_geq_power_of_two(x), 0u) << x;
    ASSERT_EQ(errors.count(), 1u);
    EXPECT_EQ(errors.messages()[0].source, "vexa_geq_power_of_two");
  }
}

TEST(VxBytes, EndiannessMatchesMemoryLayout)
{
  // The lowest byte of the probe is 0x04, so finding it at the first address means little endian.
  const uint32_t probe = 0x01020304u;
  unsigned char bytes[4];
  std::memcpy(bytes, &probe, 4);
  EXPECT_EQ(vexa_host_get_endianness(),
            bytes[0] == 0x04 ? VEXA_HOST_IS_LITTLEENDIAN : VEXA_HOST_IS_BIGENDIAN);
}

TEST(VxBytes, NetworkOrderIsBigEndianInMemory)
{
  const uint32_t network32 = vexa_hton_uint32(0x01020304u);
  unsigned char bytes[4];
  std::memcpy(bytes, &network32, 4);
  EXPECT_EQ(bytes[0], 0x01);
  EXPECT_EQ(bytes[1], 0x02);
  EXPECT_EQ(bytes[2], 0x03);
  EXPECT_EQ(bytes[3], 0x04);

  const uint16_t network16 = vexa_hton_uint16(0xa1b2u);
  std::memcpy(bytes, &network16, 2);
  EXPECT_EQ(bytes[0], 0xa1);
  EXPECT_EQ(bytes[1], 0xb2);

  for (uint32_t value : {0u, 1u, 0x80000000u, 0xdeadbeefu, 0xffffffffu}) {
    EXPECT_EQ(vexa_ntoh_uint32(vexa_hton_uint32(value)), value);
    // Keeps the low 16 bits, so 0xdeadbeef is tried as 0xbeef.
    const uint16_t half = static_cast<uint16_t>(value);
    EXPECT_EQ(vexa_ntoh_uint16(vexa_hton_uint16(half)), half);
  }
  if (vexa_host_get_endianness() == VEXA_HOST_IS_LITTLEENDIAN) {
    EXPECT_EQ(vexa_hton_uint32(0x01020304u), 0x04030201u);
    EXPECT_EQ(vexa_hton_uint16(0x0102u), 0x0201u);
  }
}

namespace {

// atof's answers in the C locale.
struct NumberText {
  const char * text;
  double value;
};

// Parsing skips leading blanks and stops at the first character that cannot continue the number;
// text without a number gives 0. The fractions are exact in binary, so plain equality works.
const NumberText NUMBER_TEXTS[] = {
    {"500000.5", 500000.5}, {"  -6000000.25", -6000000.25}, {"+1e3", 1000.0}, {"12abc", 12.0},
    {"0.5,25", 0.5},        {"abc", 0.0},                   {"", 0.0},        {"0x10", 16.0},
};

void
expectNumberTexts()
{
  for (const NumberText & c : NUMBER_TEXTS) EXPECT_EQ(vx_string_to_double(c.text), c.value) << c.text;
  EXPECT_EQ(vx_string_to_double(nullptr), 0.0);
}

} // namespace

TEST(VxString, ReadsNumbersAsAtofDoesInTheCLocale)
{
  expectNumberTexts();
}

TEST(VxString, ReadsNumbersWithAPointUnderACommaLocale)
{
  // The locale object has to live through the check. A parser that followed this locale would stop
  // at the point and read "500000.5" as 500000.
  CommaLocale comma;
  if (!comma.active()) GTEST_SKIP() << "no locale with a decimal comma is installed";
  expectNumberTexts();
}
