#ifndef VEXA_SOGLCACHECONTEXTELEMENT_H
#define VEXA_SOGLCACHECONTEXTELEMENT_H

#include <Inventor/elements/SoSubElement.h>

// The GL context a render draws into, named by its cache-context id, so
// that GL objects made for one context are never used in another. It also
// defers GL clean-up: a callback scheduled for a context runs with that
// context current, at the start of its next GL render or when it is
// destroyed (SoContextHandler::destructingContext), whichever comes first.
class VEXA_DLL_API SoGLCacheContextElement : public SoElement {
  typedef SoElement inherited;
  SO_ELEMENT_HEADER(SoGLCacheContextElement);

public:
  enum { DO_AUTO_CACHE = 1, DONT_AUTO_CACHE = 2 };
  typedef void SoScheduleDeleteCB(void * closure, uint32_t contextid);

  static void initClass();

  void init(SoState * state) override;
  void push(SoState * state) override;
  SbBool matches(const SoElement * element) const override;
  SoElement * copyMatchInfo() const override;

  static void set(SoState * state, uint32_t context, SbBool twoPassTransparency, SbBool remoteRendering);
  // 0 when the action does not enable the element.
  static uint32_t get(SoState * state);
  static SbBool getIsRemoteRendering(SoState * state);
  static SbBool getTwoPassTransparency(SoState * state);
  // A new cache-context id from the same counter as the offscreen contexts'.
  static uint32_t getUniqueCacheContext();
  // Render caches are not built, so there is nothing to decide.
  static void shouldAutoCache(SoState * state, int bits);

  static void scheduleDeleteCallback(const uint32_t contextid, SoScheduleDeleteCB * cb, void * closure);
  // Runs, in scheduling order, the callbacks scheduled for contextid, with
  // that context current; callbacks they schedule wait for the next call.
  // SoGLRenderAction calls it at the start of every render, and
  // SoContextHandler::destructingContext when the context goes away.
  static void runScheduled(const uint32_t contextid);

private:
  uint32_t context = 0;
  SbBool twoPass = FALSE;
  SbBool remote = FALSE;
};

#endif
