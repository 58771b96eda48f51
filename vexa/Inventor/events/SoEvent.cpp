/*
 * Gives input events a runtime type, a time and positions relative to a viewport. initClasses has
 * to run before an event is made, since the constructor asserts that the root type is registered.
 * At exit that type is removed and its id reset, so a later initClass registers it anew.
 */
#include <Inventor/events/SoEvent.h>

#include <Inventor/SbViewportRegion.h>
#include <Inventor/events/SoButtonEvent.h>
#include <Inventor/events/SoKeyboardEvent.h>
#include <Inventor/events/SoLocation2Event.h>
#include <Inventor/events/SoMotion3Event.h>
#include <Inventor/events/SoMouseButtonEvent.h>
#include <vx/atexit.h>

#include <cassert>

SoType SoEvent::classTypeId;

SoEvent::SoEvent() : timestamp(SbTime::getTimeOfDay())
{
  assert(!classTypeId.isBad() && "you forgot init()!");
}

SoEvent::~SoEvent() = default;

SoType
SoEvent::getClassTypeId()
{
  return classTypeId;
}

SoType
SoEvent::getTypeId() const
{
  return classTypeId;
}

SbBool
SoEvent::isOfType(SoType type) const
{
  return getTypeId().isDerivedFrom(type);
}

void
SoEvent::initClass()
{
  if (!classTypeId.isBad()) return;
  SoType::init();
  classTypeId = SoType::createType(SoType::badType(), "Event");
  vx_vexa_atexit_static_internal(&SoEvent::atexit_cleanup);
}

void
SoEvent::initClasses()
{
  // The one list of event classes: parents before children.
  SoEvent::initClass();
  SoButtonEvent::initClass();
  SoMouseButtonEvent::initClass();
  SoKeyboardEvent::initClass();
  SoLocation2Event::initClass();
  SoMotion3Event::initClass();
}

void
SoEvent::atexit_cleanup()
{
  // The name is looked up through the id, so this has to come before the reset.
  SoType::removeType(classTypeId.getName());
  classTypeId = SoType::badType();
}

SbVec2s
SoEvent::getPosition(const SbViewportRegion & vpRgn) const
{
  const SbVec2s & origin = vpRgn.getViewportOriginPixels();
  // A pointer left of or below the viewport gives negative coordinates.
  return SbVec2s(static_cast<short>(position[0] - origin[0]), static_cast<short>(position[1] - origin[1]));
}

SbVec2f
SoEvent::getNormalizedPosition(const SbViewportRegion & vpRgn) const
{
  const SbVec2s local = getPosition(vpRgn);
  // Viewports are at least one pixel wide and high.
  const SbVec2s & size = vpRgn.getViewportSizePixels();
  // In a viewport 200 pixels wide, local x 50 gives 0.25 and the last pixel, 199, gives 0.995.
  return SbVec2f(static_cast<float>(local[0]) / size[0], static_cast<float>(local[1]) / size[1]);
}
