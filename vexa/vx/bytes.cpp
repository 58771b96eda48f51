#include <vx/bytes.h>

#include <Inventor/errors/SoDebugError.h>

#include <cstddef>
#include <cstring>

unsigned int
vexa_geq_power_of_two(unsigned int x)
{
  constexpr unsigned int largest = ~(~0u >> 1);
  if (x > largest) {
    SoDebugError::post("vexa_geq_power_of_two",
                       "no power of two at or above %u fits in an unsigned int", x);
    return 0;
  }
  unsigned int power = 1;
  while (power < x) power <<= 1;
  return power;
}

int
vexa_host_get_endianness(void)
{
  const uint16_t probe = 1;
  unsigned char first;
  std::memcpy(&first, &probe, 1);
  return first == 1 ? VEXA_HOST_IS_LITTLEENDIAN : VEXA_HOST_IS_BIGENDIAN;
}

namespace {

// Both directions are the same operation: lay the bytes out most significant
// first in memory, then read them back as a host integer. This holds on either
// byte order without asking which one the host has.
template <class Unsigned>
Unsigned
swapToNetworkOrder(Unsigned value)
{
  unsigned char bytes[sizeof(Unsigned)];
  for (std::size_t i = 0; i < sizeof(Unsigned); ++i)
    bytes[i] = static_cast<unsigned char>(value >> (8 * (sizeof(Unsigned) - 1 - i)));
  Unsigned result;
  std::memcpy(&result, bytes, sizeof(result));
  return result;
}

} // namespace

uint32_t
vexa_hton_uint32(uint32_t value)
{
  return swapToNetworkOrder(value);
}

uint32_t
vexa_ntoh_uint32(uint32_t value)
{
  return vexa_hton_uint32(value);
}

uint16_t
vexa_hton_uint16(uint16_t value)
{
  return swapToNetworkOrder(value);
}

uint16_t
vexa_ntoh_uint16(uint16_t value)
{
  return vexa_hton_uint16(value);
}
