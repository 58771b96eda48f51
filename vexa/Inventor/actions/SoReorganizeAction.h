#ifndef VEXA_SOREORGANIZEACTION_H
#define VEXA_SOREORGANIZEACTION_H

#include <Inventor/actions/SoSimplifyAction.h>
#include <Inventor/actions/SoSubAction.h>

class SoReorganizeActionP;
class SoSimplifier;

// Rebuilds each vertex shape under what it is applied to as one shape that
// needs nothing from the coordinate, normal, texture-coordinate and
// material nodes around it: an indexed face set of the shape's triangles,
// or an indexed line set of its segments, whose vertex property holds the
// points, normals, texture coordinates and colours (per vertex, indexed,
// when they vary). Other shapes, point sets among them, stay as they are.
// Only shapes whose parent is a group are replaced: a group's child list is
// what can be edited.
//
// The strip, normal and simplifier settings are kept for callers; the
// rebuilt shapes are always independent triangles with the normals the
// shapes generated.
class VEXA_DLL_API SoReorganizeAction : public SoSimplifyAction {
  typedef SoSimplifyAction inherited;
  SO_ACTION_HEADER(SoReorganizeAction);

public:
  static void initClass();
  explicit SoReorganizeAction(SoSimplifier * simplifier = nullptr);
  ~SoReorganizeAction() override;

  void generateNormals(SbBool onOff);
  SbBool areNormalGenerated() const;
  void generateTriangleStrips(SbBool onOff);
  SbBool areTriangleStripGenerated() const;
  void setSimplifier(SoSimplifier * simplifier);
  SoSimplifier * getSimplifier() const;

protected:
  void beginTraversal(SoNode * node) override;

private:
  SoReorganizeActionP * pimpl;
};

#endif
