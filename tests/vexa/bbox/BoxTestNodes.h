#ifndef LORVEX_TESTS_BOXTESTNODES_H
#define LORVEX_TESTS_BOXTESTNODES_H

#include <Inventor/SbBox3f.h>
#include <Inventor/SbMatrix.h>
#include <Inventor/SbVec3f.h>
#include <Inventor/SbXfBox3f.h>
#include <Inventor/elements/SoDecimationTypeElement.h>
#include <Inventor/nodes/SoSubNode.h>

// Stand-ins for shapes and transformations, until the real ones exist.

// A shape with a fixed object-space box, handed over as a plain box or,
// with useXfBox, as the transformed box xfBox. Like a shape, it sets its
// centre (the box's middle unless centre is given) only when the box is not
// empty, and affects no state.
class BoxShape : public SoNode {
  typedef SoNode inherited;
  SO_NODE_HEADER(BoxShape);

public:
  static void initClass();
  BoxShape();

  SbBool affectsState() const override { return FALSE; }
  void getBoundingBox(SoGetBoundingBoxAction * action) override;

  SbBox3f box;
  SbBool useXfBox = FALSE;
  SbXfBox3f xfBox;
  SbBool hasOwnCentre = FALSE;
  SbVec3f centre;
  SbBool transformCentre = TRUE;

protected:
  ~BoxShape() override;
};

// A transformation: premultiplies the model matrix, or, with viewing set,
// sets the viewing matrix (as a camera would).
class MatrixNode : public SoNode {
  typedef SoNode inherited;
  SO_NODE_HEADER(MatrixNode);

public:
  static void initClass();
  MatrixNode();

  void doAction(SoAction * action) override;
  void getBoundingBox(SoGetBoundingBoxAction * action) override;
  void getPrimitiveCount(SoGetPrimitiveCountAction * action) override;

  SbMatrix matrix;
  SbBool viewing = FALSE;

protected:
  ~MatrixNode() override;
};

// A shape that adds fixed counts, and notes the decimation it was counted under.
class CountShape : public SoNode {
  typedef SoNode inherited;
  SO_NODE_HEADER(CountShape);

public:
  static void initClass();
  CountShape();

  SbBool affectsState() const override { return FALSE; }
  void getPrimitiveCount(SoGetPrimitiveCountAction * action) override;

  int triangles = 0;
  int lines = 0;
  int points = 0;
  int text = 0;
  int images = 0;
  SoDecimationTypeElement::Type seenType = SoDecimationTypeElement::AUTOMATIC;
  float seenPercentage = -1.0f;

protected:
  ~CountShape() override;
};

void initBoxTestNodes();

// Makers: unreferenced nodes.
BoxShape * boxShape(const SbVec3f & min, const SbVec3f & max);
MatrixNode * translation(const SbVec3f & t);
MatrixNode * matrixNode(const SbMatrix & m);
template <class Group>
Group *
groupOf(std::initializer_list<SoNode *> children)
{
  Group * group = new Group;
  for (SoNode * child : children) group->addChild(child);
  return group;
}

#endif
