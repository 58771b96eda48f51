// Gives arbitrary bytes to a kit's set() as "part { fields } ..." text. It
// may fail, but the kit must stay whole: it writes, reads back and writes
// again to the same bytes.

#include <Inventor/SoDB.h>
#include <Inventor/nodes/SoSeparator.h>

#include "FuzzSupport.h"
#include "../tests/support/TestKits.h"
#include "../tests/vexa/io/SceneIoSupport.h"
// The fuzzer is built from this one file.
#include "../tests/support/TestKits.cpp"

#include <cstdint>
#include <string>

extern "C" int
LLVMFuzzerTestOneInput(const uint8_t * data, size_t size)
{
  prepareOnce([] {
    SoDB::init();
    initTestKits();
  });

  const std::string text(reinterpret_cast<const char *>(data), size);
  BadgeKit * kit = new BadgeKit;
  kit->ref();
  kit->set(text.c_str());
  const std::string written = writeScene(kit);
  kit->unref();

  SoSeparator * again = readScene(written);
  check(again != nullptr);
  check(again->getNumChildren() == 1);
  check(writeScene(again->getChild(0)) == written);
  again->unref();
  return 0;
}
