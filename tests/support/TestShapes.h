#ifndef LORVEX_TESTS_TESTSHAPES_H
#define LORVEX_TESTS_TESTSHAPES_H

#include <Inventor/SbVec3f.h>
#include <Inventor/nodes/SoShape.h>

#include <vector>

// A shape that hands its points to beginShape/shapeVertex/endShape as one
// sequence of a given kind ("SequenceShape"). Vertex i has point detail
// coordinate index i (unless withPointDetails is FALSE), material index i,
// texture coordinates (i, 0) and normal normals[i] (+z when not given).
// The beginShape detail (a face detail, a line detail for line kinds) has
// its face or line index incremented after every vertex, so the primitive
// completed by vertex k carries index k.
class SequenceShape : public SoShape {
  typedef SoShape inherited;
  SO_NODE_HEADER(SequenceShape);

public:
  static void initClass();
  SequenceShape();

  TriangleShape kind = TRIANGLES;
  std::vector<SbVec3f> points;
  std::vector<SbVec3f> normals;
  SbBool withPointDetails = TRUE;

protected:
  ~SequenceShape() override;

  void generatePrimitives(SoAction * action) override;
  void computeBBox(SoAction * action, SbBox3f & box, SbVec3f & center) override;
};

// Registers the classes above; repeated calls do nothing.
void initTestShapes();

// An unreferenced shape of that kind with those points.
SequenceShape * sequenceShape(SoShape::TriangleShape kind, const std::vector<SbVec3f> & points);

#endif
