/*
 * Moves its geometry along the local x axis and swaps in the highlighted looks while dragged. The
 * constructor builds the parts and registers four static callbacks on its own lists, which forward
 * to the dragger's methods and its coupling. dragStart lays the projector's line, drag lets the
 * coupling turn the pointer position into a new motion matrix, and the value-changed callback then
 * writes that matrix's translation into the field.
 */
#include <Inventor/draggers/SoTranslate1Dragger.h>

#include <Inventor/SbColor.h>
#include <Inventor/SbLine.h>
#include <Inventor/draggers/SoTranslationCoupling.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoSwitch.h>
#include <Inventor/projectors/SbLineProjector.h>

namespace {

const SbColor IDLE(0.8f, 0.8f, 0.8f);
const SbColor ACTIVE(1.0f, 0.8f, 0.0f);

} // namespace

// The coupling keeps pointers to the dragger and its field, so this object is made and deleted
// with the dragger.
class SoTranslate1DraggerP {
public:
  SoTranslate1DraggerP(SoDragger * dragger, SoSFVec3f * translation) : coupling(dragger, translation) {}

  SoTranslationCoupling coupling;
  SbLineProjector projector;
};

SO_DRAGGER_SOURCE(SoTranslate1Dragger)

void
SoTranslate1Dragger::initClass()
{
  SO_DRAGGER_INTERNAL_INIT_CLASS(SoTranslate1Dragger, SoDragger, "Dragger");
}

SoTranslate1Dragger::SoTranslate1Dragger() : pimpl(new SoTranslate1DraggerP(this, &translation))
{
  SO_DRAGGER_INTERNAL_CONSTRUCTOR(SoTranslate1Dragger);
  // The sibling order gives the switch its child numbers: translator is 0 and translatorActive 1,
  // as showActive expects. The feedback parts follow the same order.
  SO_KIT_ADD_CATALOG_ENTRY(translatorSwitch, SoSwitch, FALSE, geomSeparator, feedbackSwitch, FALSE);
  SO_KIT_ADD_CATALOG_ENTRY(translator, SoSeparator, FALSE, translatorSwitch, translatorActive, TRUE);
  SO_KIT_ADD_CATALOG_ENTRY(translatorActive, SoSeparator, FALSE, translatorSwitch, "", TRUE);
  SO_KIT_ADD_CATALOG_ENTRY(feedbackSwitch, SoSwitch, FALSE, geomSeparator, "", FALSE);
  SO_KIT_ADD_CATALOG_ENTRY(feedback, SoSeparator, FALSE, feedbackSwitch, feedbackActive, TRUE);
  SO_KIT_ADD_CATALOG_ENTRY(feedbackActive, SoSeparator, FALSE, feedbackSwitch, "", TRUE);
  SO_KIT_ADD_FIELD(translation, (0.0f, 0.0f, 0.0f));
  SO_DRAGGER_INIT_INSTANCE();

  // A bar along x; while dragging, a line shows the axis of motion.
  setPartAsDefault("translator", SoTranslationCoupling::box(IDLE, 2.0f, 0.2f, 0.2f));
  setPartAsDefault("translatorActive", SoTranslationCoupling::box(ACTIVE, 2.0f, 0.2f, 0.2f));
  // Empty, so no line shows at rest while feedbackActive keeps child number 1.
  setPartAsDefault("feedback", new SoSeparator);
  setPartAsDefault("feedbackActive", SoTranslationCoupling::axisLine(ACTIVE, 10.0f));
  showActive(FALSE);

  // Registered first, so that "translation" is current for users' callbacks.
  addStartCallback(&SoTranslate1Dragger::startCB);
  addMotionCallback(&SoTranslate1Dragger::motionCB);
  addFinishCallback(&SoTranslate1Dragger::finishCB);
  addValueChangedCallback(&SoTranslate1Dragger::valueChangedCB);
  // Forced, so that the field sensor is attached whatever connectionsSetUp holds by now.
  setUpConnections(TRUE, TRUE);
}

SoTranslate1Dragger::~SoTranslate1Dragger()
{
  delete pimpl;
}

SbBool
SoTranslate1Dragger::setUpConnections(SbBool onOff, SbBool doItAlways)
{
  if (!doItAlways && connectionsSetUp == onOff) return onOff;
  pimpl->coupling.connect(onOff);
  return inherited::setUpConnections(onOff, doItAlways);
}

void
SoTranslate1Dragger::showActive(SbBool active)
{
  setSwitchValue(getAnyPart("translatorSwitch", TRUE), active ? 1 : 0);
  setSwitchValue(getAnyPart("feedbackSwitch", TRUE), active ? 1 : 0);
}

void
SoTranslate1Dragger::dragStart()
{
  showActive(TRUE);
  // The line passes through the pressed point, so the geometry does not jump when motion begins: a
  // press at local x = 0.5 followed by a projection to 2.5 moves it by 2.
  const SbVec3f start = getLocalStartingPoint();
  pimpl->projector.setLine(SbLine(start, start + SbVec3f(1.0f, 0.0f, 0.0f)));
}

void
SoTranslate1Dragger::drag()
{
  pimpl->coupling.translateBy(pimpl->projector);
}

void
SoTranslate1Dragger::dragFinish()
{
  showActive(FALSE);
}

void
SoTranslate1Dragger::startCB(void *, SoDragger * dragger)
{
  // The callbacks were added without data, so the dragger argument supplies the object.
  static_cast<SoTranslate1Dragger *>(dragger)->dragStart();
}

void
SoTranslate1Dragger::motionCB(void *, SoDragger * dragger)
{
  static_cast<SoTranslate1Dragger *>(dragger)->drag();
}

void
SoTranslate1Dragger::finishCB(void *, SoDragger * dragger)
{
  static_cast<SoTranslate1Dragger *>(dragger)->dragFinish();
}

void
SoTranslate1Dragger::valueChangedCB(void *, SoDragger * dragger)
{
  static_cast<SoTranslate1Dragger *>(dragger)->pimpl->coupling.fieldFromMatrix();
}
