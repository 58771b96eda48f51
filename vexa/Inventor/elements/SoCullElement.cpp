/*
 * Decides whether a box can be skipped because it lies wholly outside one of a set of world-space
 * planes. setViewVolume() and addPlane() fill the plane list of the writable element, and push()
 * copies the list so that a change made higher up leaves the element below as it was. cullTest()
 * turns the box into eight world-space corners and leaves the verdict to isOutside().
 */
#include <Inventor/elements/SoCullElement.h>

#include <Inventor/SbBox3f.h>
#include <Inventor/SbViewVolume.h>
#include <Inventor/elements/SoModelMatrixElement.h>

SO_ELEMENT_SOURCE(SoCullElement)

namespace {

constexpr int kViewVolumePlanes = 6;

// The bits of i choose between min and max: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5 is
// thus (max x, min y, max z).
void
boxCorners(const SbBox3f & box, SbVec3f corners[8])
{
  const SbVec3f & min = box.getMin();
  const SbVec3f & max = box.getMax();
  for (int i = 0; i < 8; ++i)
    corners[i].setValue((i & 1) ? max[0] : min[0], (i & 2) ? max[1] : min[1], (i & 4) ? max[2] : min[2]);
}

} // namespace

void
SoCullElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoCullElement, SoElement);
}

void
SoCullElement::init(SoState * state)
{
  inherited::init(state);
  planes.clear();
  viewVolumeStart = -1;
}

void
SoCullElement::push(SoState * state)
{
  inherited::push(state);
  const SoCullElement * below = static_cast<const SoCullElement *>(getNextInStack());
  planes = below->planes;
  viewVolumeStart = below->viewVolumeStart;
}

void
SoCullElement::setViewVolume(SoState * state, const SbViewVolume & volume)
{
  SoCullElement * element = static_cast<SoCullElement *>(getElement(state, classStackIndex));
  if (!element) return;
  SbPlane sides[kViewVolumePlanes];
  volume.getViewVolumePlanes(sides);
  // The first volume is appended after planes already added: with two of them, viewVolumeStart
  // becomes 2 and the volume fills slots 2 to 7.
  if (element->viewVolumeStart < 0) {
    element->viewVolumeStart = element->getNumPlanes();
    element->planes.insert(element->planes.end(), sides, sides + kViewVolumePlanes);
    return;
  }
  // Overwriting in place leaves the added planes where they are. The list does not shrink between
  // init() calls, so the six slots still exist.
  for (int i = 0; i < kViewVolumePlanes; ++i)
    element->planes[static_cast<size_t>(element->viewVolumeStart + i)] = sides[i];
}

void
SoCullElement::addPlane(SoState * state, const SbPlane & worldPlane)
{
  SoCullElement * element = static_cast<SoCullElement *>(getElement(state, classStackIndex));
  if (element) element->planes.push_back(worldPlane);
}

SbBool
SoCullElement::cullTest(SoState * state, const SbBox3f & box, const SbBool isObjectSpace)
{
  const SoCullElement * element = static_cast<const SoCullElement *>(getConstElement(state, classStackIndex));
  if (!element || element->planes.empty() || box.isEmpty()) return FALSE;
  // The corners rather than a transformed box: a turned box stays tight.
  SbVec3f corners[8];
  boxCorners(box, corners);
  // The planes are in world space, so object-space corners must be moved there before the test;
  // with FALSE the box is taken as world-space already.
  if (isObjectSpace) {
    const SbMatrix & model = SoModelMatrixElement::get(state);
    // The copy keeps the source apart from the destination, which is the same corner.
    for (SbVec3f & corner : corners) model.multVecMatrix(SbVec3f(corner), corner);
  }
  return element->isOutside(corners);
}

SbBool
SoCullElement::cullBox(SoState * state, const SbBox3f & box, const SbBool isObjectSpace)
{
  return cullTest(state, box, isObjectSpace);
}

// One plane must have all eight corners outside. A box that lies beyond two planes only in part,
// even if no piece of it is visible, gives FALSE, so FALSE does not prove that anything can be
// seen.
SbBool
SoCullElement::isOutside(const SbVec3f corners[8]) const
{
  for (const SbPlane & plane : planes) {
    // Counting stops at the first corner inside, so 8 is reached only when none is.
    int outside = 0;
    while (outside < 8 && !plane.isInHalfSpace(corners[outside])) ++outside;
    if (outside == 8) return TRUE;
  }
  return FALSE;
}
