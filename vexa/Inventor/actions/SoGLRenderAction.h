#ifndef VEXA_SOGLRENDERACTION_H
#define VEXA_SOGLRENDERACTION_H

#include <Inventor/SbVec2f.h>
#include <Inventor/SbViewportRegion.h>
#include <Inventor/actions/SoAction.h>
#include <Inventor/actions/SoSubAction.h>

class SoGLRenderActionP;

// Draws a scene graph through OpenGL in the viewport it is given.
//
// Before a fresh state is made, apply sets the GL baseline: the viewport,
// depth test on with GL_LEQUAL, colour material for the diffuse colour,
// normalised normals and pixel alignments of 4; elements initialised with
// the state then win over it. On a state the caller holds open only the
// viewport and the depth test are set, so the caller's GL state stays.
//
// One apply runs up to three passes on one state: the main traversal; the
// transparent objects the main traversal put aside (in the order met, or
// back to front for the sorted types); then the paths handed to
// addDelayedPath, in that order. Each put-aside path is traversed from its
// head with path semantics inside a state push and pop.
class VEXA_DLL_API SoGLRenderAction : public SoAction {
  typedef SoAction inherited;
  SO_ACTION_HEADER(SoGLRenderAction);

public:
  enum TransparencyType {
    SCREEN_DOOR = 0,
    ADD = 1,
    DELAYED_ADD = 2,
    SORTED_OBJECT_ADD = 3,
    BLEND = 4,
    DELAYED_BLEND = 5,
    SORTED_OBJECT_BLEND = 6,
    // Sorted by object only: triangles within an object keep their order.
    SORTED_OBJECT_SORTED_TRIANGLE_ADD = 7,
    SORTED_OBJECT_SORTED_TRIANGLE_BLEND = 8,
    // Transparent objects are drawn as opaque ones.
    NONE = 9,
    // Drawn as SORTED_OBJECT_BLEND.
    SORTED_LAYERS_BLEND = 10
  };
  enum AbortCode { CONTINUE, ABORT, PRUNE, DELAY };

  typedef AbortCode SoGLRenderAbortCB(void * userData);
  typedef void SoGLRenderPassCB(void * userData);

  static void initClass();
  explicit SoGLRenderAction(const SbViewportRegion & viewportRegion);
  ~SoGLRenderAction() override;

  void setViewportRegion(const SbViewportRegion & newRegion);
  const SbViewportRegion & getViewportRegion() const;

  // The part of the viewport drawn into, as fractions of it; everything is
  // drawn, but pixels outside stay untouched.
  void setUpdateArea(const SbVec2f & origin, const SbVec2f & size);
  void getUpdateArea(SbVec2f & origin, SbVec2f & size) const;

  // Asked before each node is drawn.
  void setAbortCallback(SoGLRenderAbortCB * function, void * userData);

  void setTransparencyType(const TransparencyType type);
  TransparencyType getTransparencyType() const;

  // Kept for callers; rendering is always one pass without smoothing.
  void setSmoothing(const SbBool smooth);
  SbBool isSmoothing() const;
  void setNumPasses(const int num);
  int getNumPasses() const;
  void setPassUpdate(const SbBool flag);
  SbBool isPassUpdate() const;
  void setPassCallback(SoGLRenderPassCB * function, void * userData);

  // The id of the GL context drawn into; distinct contexts need distinct ids.
  void setCacheContext(const uint32_t context);
  uint32_t getCacheContext() const;

  void setRenderingIsRemote(const SbBool isRemote);
  SbBool getRenderingIsRemote() const;

  void apply(SoNode * node) override;
  void apply(SoPath * path) override;
  void apply(const SoPathList & pathList, SbBool obeysRules = FALSE) override;

  // Called by a shape before it draws, isTransparent TRUE when the shape
  // knows itself transparent. Sets blending for the transparency type and
  // answers TRUE when the shape must not draw now: it is put aside for the
  // transparent pass, or it is opaque while that pass runs.
  SbBool handleTransparency(SbBool isTransparent = FALSE);
  // Always 0: there is one pass.
  int getCurPass() const;
  // Asks the abort callback about the current node: TRUE skips it.
  SbBool abortNow();

  // Draws path after everything else in this apply. The action references
  // the path until then; paths added while the delayed paths are drawn are
  // dropped.
  void addDelayedPath(SoPath * path);
  SbBool isRenderingDelayedPaths() const;
  SbBool isRenderingTranspPaths() const;
  // Always FALSE: back faces are not drawn in a pass of their own.
  SbBool isRenderingTranspBackfaces() const;

protected:
  // Sets the viewport element from the action's region, traverses, and
  // after the last traversal of the apply draws the paths put aside.
  void beginTraversal(SoNode * node) override;

private:
  friend class SoGLRenderActionP;

  // TRUE when the state alone (material, texture) makes a shape transparent.
  SbBool isStateTransparent() const;
  // The transparency type in force at the current node.
  int currentTransparencyType() const;
  // Blending goes through these two only, so that GL's blend state has one owner.
  void enableBlending(const int sfactor, const int dfactor);
  void disableBlending();
  void sendBlending() const;

  SoGLRenderActionP * pimpl;
};

#endif
