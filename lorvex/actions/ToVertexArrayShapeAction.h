#ifndef LORVEX_TOVERTEXARRAYSHAPEACTION_H
#define LORVEX_TOVERTEXARRAYSHAPEACTION_H

#include <Inventor/actions/SoSubAction.h>
#include <lorvex/LorvexBasic.h>

class LxToVertexArrayShapeActionP;

// Rewrites a scene for faster drawing: every vertex shape below the root
// (switch children that a traversal would skip included) is replaced in
// place by one indexed triangle shape over its generated triangles, equal
// vertices shared, in the shape's own coordinates: an SoIndexedFaceSet with
// an SoVertexProperty by default, an LxVertexArrayShape after
// useIndexedFaceSet(FALSE). Colours are resolved from the material in force
// into packed values. Shapes that make no triangles (lines, points), shapes
// that a traversal does not reach and shapes without a group or VRML Shape
// above them stay as they are.
class LORVEX_DLL_API LxToVertexArrayShapeAction : public SoAction {
  typedef SoAction inherited;
  SO_ACTION_HEADER(LxToVertexArrayShapeAction);

public:
  static void initClass();
  LxToVertexArrayShapeAction();
  ~LxToVertexArrayShapeAction() override;

  void useIndexedFaceSet(SbBool on);

  void apply(SoNode * root) override;
  // Converts the vertex shape at the path's tail; the path then ends at its
  // replacement. A path whose tail is no vertex shape is left alone.
  void apply(SoPath * path) override;
  void apply(const SoPathList & paths, SbBool obeysRules = FALSE) override;

protected:
  void beginTraversal(SoNode * node) override;

private:
  LxToVertexArrayShapeActionP * pimpl;
};

#endif
