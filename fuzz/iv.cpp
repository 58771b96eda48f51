// Reads arbitrary bytes as an Inventor file. Whatever reads must write, read
// back, and write again to the same bytes. Besides Vexa's own classes the
// scenes may use the Lorvex classes and the small classes of the tests
// (SampleNode, RecordingGroup, SampleAdder), which bring fields of every
// kind, node and path fields and an engine, and the test kits (BadgeKit,
// RibbonKit, KnobKit), which bring nested parts, lists and default parts.

#include <Inventor/SoDB.h>
#include <Inventor/nodes/SoSeparator.h>
#include <lorvex/Lorvex.h>

#include "FuzzSupport.h"
#include "../tests/support/TestNodes.h"
#include "../tests/vexa/io/SceneIoSupport.h"
// The fuzzer is built from this one file.
#include "../tests/support/TestNodes.cpp"
#include "../tests/support/TestKits.cpp"

#include <cstdint>
#include <string>

extern "C" int
LLVMFuzzerTestOneInput(const uint8_t * data, size_t size)
{
  prepareOnce([] {
    SoDB::init();
    lorvex_init();
    initTestNodes();
    initTestKits();
  });

  const std::string text(reinterpret_cast<const char *>(data), size);
  SoSeparator * root = readScene(text);
  if (!root) return 0;
  const std::string written = writeScene(root);
  root->unref();

  // The one top-level separator written reads back as itself.
  SoSeparator * again = readScene(written);
  check(again != nullptr);
  check(writeScene(again) == written);
  again->unref();
  return 0;
}
