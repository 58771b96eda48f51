/*
 * Collects clip planes along the state stack, next to the node ids its base class keeps. add()
 * fetches a writable element, records the node and stores the plane in object and world space;
 * push() copies the list, so planes added at a level stay out of the one below.
 */
#include <Inventor/elements/SoClipPlaneElement.h>

#include <Inventor/elements/SoModelMatrixElement.h>
#include <Inventor/errors/SoDebugError.h>

SO_ELEMENT_SOURCE(SoClipPlaneElement)

void
SoClipPlaneElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoClipPlaneElement, SoAccumulatedElement);
}

void
SoClipPlaneElement::init(SoState * state)
{
  inherited::init(state);
  planes.clear();
}

void
SoClipPlaneElement::push(SoState * state)
{
  inherited::push(state);
  planes = static_cast<const SoClipPlaneElement *>(getNextInStack())->planes;
}

void
SoClipPlaneElement::add(SoState * state, SoNode * node, const SbPlane & plane)
{
  SoClipPlaneElement * element = static_cast<SoClipPlaneElement *>(getElement(state, classStackIndex));
  if (!element) return;
  // Ids must grow with the planes: the inherited matches() sees ids, not planes.
  element->addNodeId(node);
  element->addToElt(plane, SoModelMatrixElement::get(state));
}

const SoClipPlaneElement *
SoClipPlaneElement::getInstance(SoState * state)
{
  return static_cast<const SoClipPlaneElement *>(getConstElement(state, classStackIndex));
}

const SbPlane &
SoClipPlaneElement::get(const int index, const SbBool inWorldSpace) const
{
  if (index < 0 || index >= getNum()) {
    // Static because a reference is returned and has to outlive the call.
    static const SbPlane none;
    SoDebugError::post("SoClipPlaneElement::get", "index %d is out of range (%d planes)", index, getNum());
    return none;
  }
  const Entry & entry = planes[static_cast<size_t>(index)];
  return inWorldSpace ? entry.worldPlane : entry.objectPlane;
}

void
SoClipPlaneElement::addToElt(const SbPlane & plane, const SbMatrix & modelMatrix)
{
  // Both planes start in object space and just worldPlane is moved: under a translation by 5 along
  // x, the plane x = 2 is kept as x = 2 and x = 7.
  Entry entry{plane, plane, modelMatrix};
  entry.worldPlane.transform(modelMatrix);
  planes.push_back(entry);
}
