/*
 * Collects element types in slots by stack index and merges the parents' slots with a list's own
 * on request. A counter shared by all lists rises with each accepted enable. getElements compares
 * it with the value at its last build, so results are cached until something is enabled.
 */
#include <Inventor/actions/SoEnabledElementsList.h>

#include <Inventor/elements/SoElement.h>
#include <Inventor/errors/SoDebugError.h>

namespace {

int enableCounter = 0;

} // namespace

// The counter starts at 0 and grows, so -1 forces a build on first use.
SoEnabledElementsList::SoEnabledElementsList(SoEnabledElementsList * parentList)
    : parent(parentList), builtAt(-1)
{
}

void
SoEnabledElementsList::enableIn(SoTypeList & list, const SoType elementType, const int stackIndex)
{
  while (list.getLength() <= stackIndex) list.append(SoType::badType());
  const SoType previous = list[stackIndex];
  if (previous.isBad() || elementType.isDerivedFrom(previous)) list[stackIndex] = elementType;
}

void
SoEnabledElementsList::enable(const SoType elementType, const int stackIndex)
{
  if (elementType.isBad() || stackIndex < 0 || !elementType.isDerivedFrom(SoElement::getClassTypeId())) {
    SoDebugError::post("SoEnabledElementsList::enable", "%s (stack index %d) is no element with a stack index",
                       elementType.getName().getString(), stackIndex);
    return;
  }
  enableIn(own, elementType, stackIndex);
  ++enableCounter;
}

void
SoEnabledElementsList::merge(const SoEnabledElementsList & list)
{
  const SoTypeList & elements = list.getElements();
  for (int i = 0; i < elements.getLength(); ++i)
    if (!elements[i].isBad()) enable(elements[i], i);
}

const SoTypeList &
SoEnabledElementsList::getElements() const
{
  if (builtAt == enableCounter) return all;
  if (parent)
    all = parent->getElements();
  else
    all.truncate(0);
  // Goes through enableIn, not plain assignment, so a more derived type from the parent survives.
  for (int i = 0; i < own.getLength(); ++i)
    if (!own[i].isBad()) enableIn(all, own[i], i);
  builtAt = enableCounter;
  return all;
}

int
SoEnabledElementsList::getCounter()
{
  return enableCounter;
}
