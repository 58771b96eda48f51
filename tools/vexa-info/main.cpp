// Prints the version of the Vexa platform that this build holds.
#include <Inventor/SoDB.h>

#include <cstdio>

int
main()
{
  SoDB::init();
  std::printf("%s\n", SoDB::getVersion());
  SoDB::finish();
  return 0;
}
