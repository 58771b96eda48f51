// Reads arbitrary bytes as an Inventor file. Whatever reads must write, read
// back, and write again to the same bytes, unless its connections form a
// loop: a loop steps on at each evaluation, as a counter built from one
// does, and writing evaluates. Besides Vexa's own classes the scenes may use
// the Lorvex classes and the small classes of the tests (SampleNode,
// RecordingGroup, SampleAdder), which bring fields of every kind, node and
// path fields and an engine, and the test kits (BadgeKit, RibbonKit,
// KnobKit), which bring nested parts, lists and default parts.

#include <Inventor/SoDB.h>
#include <Inventor/SoFieldList.h>
#include <Inventor/engines/SoEngine.h>
#include <Inventor/engines/SoEngineOutput.h>
#include <Inventor/fields/SoMFNode.h>
#include <Inventor/fields/SoSFNode.h>
#include <Inventor/misc/SoChildList.h>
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
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

// Every field of container and of the nodes it holds, each container once.
void
collectFields(SoFieldContainer * container, std::unordered_set<SoFieldContainer *> & seen,
              std::vector<SoField *> & fields)
{
  if (!container || !seen.insert(container).second) return;
  SoFieldList list;
  container->getFields(list);
  for (int i = 0; i < list.getLength(); ++i) {
    SoField * field = list[i];
    fields.push_back(field);
    if (field->isOfType(SoSFNode::getClassTypeId())) {
      collectFields(static_cast<SoSFNode *>(field)->getValue(), seen, fields);
    } else if (field->isOfType(SoMFNode::getClassTypeId())) {
      const SoMFNode * nodes = static_cast<SoMFNode *>(field);
      for (int n = 0; n < nodes->getNum(); ++n) collectFields((*nodes)[n], seen, fields);
    }
  }
  if (!container->isOfType(SoNode::getClassTypeId())) return;
  const SoChildList * children = static_cast<SoNode *>(container)->getChildren();
  for (int i = 0; children && i < children->getLength(); ++i) collectFields((*children)[i], seen, fields);
}

// TRUE when following the masters from field (a master field, or every
// input of a master engine) comes back to a field on the way.
bool
reachesALoop(SoField * field, std::unordered_map<SoField *, int> & state)
{
  enum { ON_THE_WAY = 1, DONE = 2 };
  const int now = state[field];
  if (now != 0) return now == ON_THE_WAY;
  state[field] = ON_THE_WAY;
  std::vector<SoField *> masters;
  SoField * master = nullptr;
  SoEngineOutput * output = nullptr;
  if (field->getConnectedField(master)) {
    masters.push_back(master);
  } else if (field->getConnectedEngine(output) && output->getContainer()) {
    SoFieldList inputs;
    output->getContainer()->getFields(inputs);
    for (int i = 0; i < inputs.getLength(); ++i) masters.push_back(inputs[i]);
  }
  for (SoField * m : masters)
    if (reachesALoop(m, state)) return true;
  state[field] = DONE;
  return false;
}

bool
hasConnectionLoop(SoNode * root)
{
  std::unordered_set<SoFieldContainer *> seen;
  std::vector<SoField *> fields;
  collectFields(root, seen, fields);
  std::unordered_map<SoField *, int> state;
  for (SoField * field : fields)
    if (reachesALoop(field, state)) return true;
  return false;
}

} // namespace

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
  const std::string rewritten = writeScene(again);
  check(rewritten == written || hasConnectionLoop(again));
  again->unref();
  return 0;
}
