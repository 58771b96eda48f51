#ifndef VEXA_SOGETBOUNDINGBOXACTION_H
#define VEXA_SOGETBOUNDINGBOXACTION_H

#include <Inventor/SbBox3f.h>
#include <Inventor/SbMatrix.h>
#include <Inventor/SbVec3f.h>
#include <Inventor/SbViewportRegion.h>
#include <Inventor/SbXfBox3f.h>
#include <Inventor/actions/SoAction.h>
#include <Inventor/actions/SoSubAction.h>

#include <vector>

// Computes the bounding box of a scene graph, in world space (or camera
// space), for a viewport. Shapes hand their object-space boxes to extendBy,
// which carries them through the current model matrix into one transformed
// box, so rotated geometry keeps tight bounds until getBoundingBox projects
// it onto the axes.
//
// Shapes also set a centre. A node with children (a group, a separator, a
// switch) ends with the average of the centres its children set, so the
// centre of a scene is the mean of its parts' centres rather than the
// middle of its box; a node that sets a centre of its own after its
// children keeps that one.
class VEXA_DLL_API SoGetBoundingBoxAction : public SoAction {
  typedef SoAction inherited;
  SO_ACTION_HEADER(SoGetBoundingBoxAction);

public:
  // What a reset path resets: the model matrix, the box found so far, or both.
  enum ResetType { TRANSFORM = 0x01, BBOX = 0x02, ALL = 0x03 };

  static void initClass();
  explicit SoGetBoundingBoxAction(const SbViewportRegion & viewportRegion);
  ~SoGetBoundingBoxAction() override;

  void setViewportRegion(const SbViewportRegion & newRegion) { viewportRegion = newRegion; }
  const SbViewportRegion & getViewportRegion() const { return viewportRegion; }

  // Every apply starts with an empty box and no centre; a path list gives
  // the box of all its paths.
  void apply(SoNode * node) override;
  void apply(SoPath * path) override;
  void apply(const SoPathList & pathList, SbBool obeysRules = FALSE) override;

  // The axis-aligned bounds of the transformed box; empty when nothing was found.
  SbBox3f getBoundingBox() const { return box.project(); }
  SbXfBox3f & getXfBoundingBox() { return box; }
  // The origin when no node set a centre.
  const SbVec3f & getCenter() const { return center; }

  // TRUE: boxes and centres are taken on through the viewing matrix too.
  void setInCameraSpace(const SbBool on) { cameraSpace = on; }
  SbBool isInCameraSpace() const { return cameraSpace; }

  // When the traversal reaches the tail of path, what is reset, before the
  // tail is traversed or after it. NULL removes the reset path. The path is
  // referenced while the action holds it.
  void setResetPath(const SoPath * path, const SbBool resetBefore = TRUE, const ResetType what = ALL);
  const SoPath * getResetPath() const { return resetPath; }
  SbBool isResetPath() const { return resetPath != nullptr; }
  SbBool isResetBefore() const { return resetBefore; }
  ResetType getWhatReset() const { return resetWhat; }
  // Run around every node's traversal; the current path decides.
  void checkResetBefore();
  void checkResetAfter();

  // For nodes: extend the box by an object-space box (empty boxes add nothing).
  void extendBy(const SbBox3f & objectBox);
  void extendBy(const SbXfBox3f & objectBox);
  // transformCenter TRUE: c is in object space and goes through the model
  // matrix (and the viewing matrix in camera space); FALSE: taken as given.
  void setCenter(const SbVec3f & c, const SbBool transformCenter);
  SbBool isCenterSet() const { return centerSet; }
  void resetCenter();

protected:
  // Sets the viewport element from the action's region, then traverses.
  void beginTraversal(SoNode * node) override;

private:
  // The centres set under one node with children, while its children are traversed.
  struct CenterSum {
    SbVec3f sum{0.0f, 0.0f, 0.0f};
    int count = 0;
  };

  static void traverseNode(SoAction * action, SoNode * node);
  // Empties the box and forgets every centre, those waiting to be averaged included.
  void dropWhatWasFound();
  // Object space to the space of the box: the model matrix, times the viewing matrix in camera space.
  SbMatrix objectToBoxSpace();
  SbBool isAtResetPath();
  void reset(const ResetType what);
  void openCenterSum();
  void closeCenterSum();
  void handCenterToParent();

  SbViewportRegion viewportRegion;
  SbXfBox3f box;
  SbVec3f center{0.0f, 0.0f, 0.0f};
  SbBool centerSet = FALSE;
  SbBool cameraSpace = FALSE;
  const SoPath * resetPath = nullptr;
  SbBool resetBefore = TRUE;
  ResetType resetWhat = ALL;
  std::vector<CenterSum> centerSums;
};

#endif
