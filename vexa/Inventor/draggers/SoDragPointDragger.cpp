/*
 * Moves a small cube within a plane that faces the viewer. The constructor builds the parts,
 * registers static callbacks that forward to the instance, and connects the translation field
 * through the coupling. A press fixes the plane in the projector, each motion hands that projector
 * to the coupling, and the release brings back the idle look. dragStart therefore has to run
 * before drag, which relies on the plane set there.
 */
#include <Inventor/draggers/SoDragPointDragger.h>

#include <Inventor/SbColor.h>
#include <Inventor/SbPlane.h>
#include <Inventor/draggers/SoTranslationCoupling.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoSwitch.h>
#include <Inventor/projectors/SbPlaneProjector.h>

namespace {

const SbColor IDLE(0.8f, 0.8f, 0.8f);
const SbColor ACTIVE(1.0f, 0.8f, 0.0f);

} // namespace

class SoDragPointDraggerP {
public:
  SoDragPointDraggerP(SoDragger * dragger, SoSFVec3f * translation)
      : coupling(dragger, translation), projector(FALSE)
  {
  }

  SoTranslationCoupling coupling;
  SbPlaneProjector projector;
};

SO_DRAGGER_SOURCE(SoDragPointDragger)

void
SoDragPointDragger::initClass()
{
  SO_DRAGGER_INTERNAL_INIT_CLASS(SoDragPointDragger, SoDragger, "Dragger");
}

SoDragPointDragger::SoDragPointDragger() : pimpl(new SoDragPointDraggerP(this, &translation))
{
  SO_DRAGGER_INTERNAL_CONSTRUCTOR(SoDragPointDragger);
  SO_KIT_ADD_CATALOG_ENTRY(translatorSwitch, SoSwitch, FALSE, geomSeparator, "", FALSE);
  SO_KIT_ADD_CATALOG_ENTRY(translator, SoSeparator, FALSE, translatorSwitch, translatorActive, TRUE);
  SO_KIT_ADD_CATALOG_ENTRY(translatorActive, SoSeparator, FALSE, translatorSwitch, "", TRUE);
  SO_KIT_ADD_FIELD(translation, (0.0f, 0.0f, 0.0f));
  SO_DRAGGER_INIT_INSTANCE();

  // A small cube, lit up while dragging.
  setPartAsDefault("translator", SoTranslationCoupling::box(IDLE, 0.4f, 0.4f, 0.4f));
  setPartAsDefault("translatorActive", SoTranslationCoupling::box(ACTIVE, 0.4f, 0.4f, 0.4f));
  showActive(FALSE);

  // Registered first, so that "translation" is current for users' callbacks.
  addStartCallback(&SoDragPointDragger::startCB);
  addMotionCallback(&SoDragPointDragger::motionCB);
  addFinishCallback(&SoDragPointDragger::finishCB);
  addValueChangedCallback(&SoDragPointDragger::valueChangedCB);
  // TRUE for doItAlways gets past the early return in setUpConnections, so the coupling is
  // connected whatever connectionsSetUp holds.
  setUpConnections(TRUE, TRUE);
}

SoDragPointDragger::~SoDragPointDragger()
{
  delete pimpl;
}

SbBool
SoDragPointDragger::setUpConnections(SbBool onOff, SbBool doItAlways)
{
  if (!doItAlways && connectionsSetUp == onOff) return onOff;
  pimpl->coupling.connect(onOff);
  return inherited::setUpConnections(onOff, doItAlways);
}

void
SoDragPointDragger::showActive(SbBool active)
{
  // Child 0 is translator and child 1 is translatorActive, the order the catalog gives them under
  // translatorSwitch.
  setSwitchValue(getAnyPart("translatorSwitch", TRUE), active ? 1 : 0);
}

void
SoDragPointDragger::dragStart()
{
  showActive(TRUE);
  // The view stays as it was at the press, so the plane is fixed for the
  // drag: through the starting point, facing the eye in world space.
  const SbViewVolume & view = getViewVolume();
  const SbVec3f start = getWorldStartingPoint();
  // With perspective, an eye at (0, 0, 10) and a start at (0, 0, 2) give (0, 0, 8). An
  // orthographic view has no single eye point, so its reversed projection direction serves
  // instead.
  const SbVec3f towardsEye = view.getProjectionType() == SbViewVolume::PERSPECTIVE
                                 ? view.getProjectionPoint() - start
                                 : -view.getProjectionDirection();
  SbPlane plane(towardsEye, start);
  // The plane is built from world-space values, so it has to be moved into local space before the
  // projector takes it.
  plane.transform(getWorldToLocalMatrix());
  pimpl->projector.setPlane(plane);
}

void
SoDragPointDragger::drag()
{
  pimpl->coupling.translateBy(pimpl->projector);
}

void
SoDragPointDragger::dragFinish()
{
  showActive(FALSE);
}

void
SoDragPointDragger::startCB(void *, SoDragger * dragger)
{
  // The cast holds because the constructor registers this callback on the SoDragPointDragger being
  // built.
  static_cast<SoDragPointDragger *>(dragger)->dragStart();
}

void
SoDragPointDragger::motionCB(void *, SoDragger * dragger)
{
  static_cast<SoDragPointDragger *>(dragger)->drag();
}

void
SoDragPointDragger::finishCB(void *, SoDragger * dragger)
{
  static_cast<SoDragPointDragger *>(dragger)->dragFinish();
}

void
SoDragPointDragger::valueChangedCB(void *, SoDragger * dragger)
{
  static_cast<SoDragPointDragger *>(dragger)->pimpl->coupling.fieldFromMatrix();
}
