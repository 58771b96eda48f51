// Prints the version of the Vexa platform that this build holds.
#include <Inventor/SbBasic.h>

#include <cstdio>

int
main()
{
  std::printf("Vexa %s\n", VEXA_VERSION);
  return 0;
}
