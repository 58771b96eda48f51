/*
 * Collects lights during traversal in two parallel lists, so that index i names both a light and
 * its matrix. push copies both lists, which confines lights added later to the new entry, and add
 * appends to both together.
 */
#include <Inventor/elements/SoLightElement.h>

#include <Inventor/errors/SoDebugError.h>
#include <Inventor/nodes/SoLight.h>

SO_ELEMENT_SOURCE(SoLightElement)

void
SoLightElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoLightElement, SoAccumulatedElement);
}

void
SoLightElement::init(SoState * state)
{
  inherited::init(state);
  // Both lists are emptied together, because a leftover in one would shift the pairing.
  lights.truncate(0);
  matrices.clear();
}

void
SoLightElement::push(SoState * state)
{
  inherited::push(state);
  const SoLightElement * below = static_cast<const SoLightElement *>(getNextInStack());
  lights = below->lights;
  matrices = below->matrices;
}

void
SoLightElement::add(SoState * state, SoLight * light, const SbMatrix & matrix)
{
  SoLightElement * element = static_cast<SoLightElement *>(getElement(state, classStackIndex));
  // A NULL light is dropped before anything is appended, so the lists stay equally long.
  if (!element || !light) return;
  // Records the light's id among the nodes that contributed to this accumulated entry.
  element->addNodeId(light);
  element->lights.append(light);
  element->matrices.push_back(matrix);
}

const SoNodeList &
SoLightElement::getLights(SoState * state)
{
  static const SoNodeList none;
  const SoLightElement * element = static_cast<const SoLightElement *>(getConstElement(state, classStackIndex));
  return element ? element->lights : none;
}

const SbMatrix &
SoLightElement::getMatrix(SoState * state, const int index)
{
  static const SbMatrix identity = SbMatrix::identity();
  const SoLightElement * element = static_cast<const SoLightElement *>(getConstElement(state, classStackIndex));
  const int count = element ? static_cast<int>(element->matrices.size()) : 0;
  // With two lights, indices 0 and 1 pass and 2 is reported. With no element count is 0, so no
  // index passes.
  if (index < 0 || index >= count) {
    SoDebugError::post("SoLightElement::getMatrix", "index %d is out of range (%d lights)", index, count);
    return identity;
  }
  return element->matrices[static_cast<size_t>(index)];
}
