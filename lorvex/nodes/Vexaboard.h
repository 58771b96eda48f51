#ifndef LORVEX_VEXABOARD_H
#define LORVEX_VEXABOARD_H

#include <Inventor/SbMatrix.h>
#include <Inventor/fields/SoMFInt32.h>
#include <Inventor/fields/SoMFVec3f.h>
#include <Inventor/fields/SoMFVec4f.h>
#include <Inventor/fields/SoSFEnum.h>
#include <Inventor/fields/SoSFInt32.h>
#include <Inventor/fields/SoSFVec3f.h>
#include <Inventor/nodes/SoShape.h>
#include <lorvex/LorvexBasic.h>

#include <vector>

class SoState;

// One small piece of geometry (the billboard) drawn at many positions,
// every copy turned toward the viewer. Screen-aligned with an
// "axisOfRotation" of exactly (0, 0, 0): the coordinates are taken in the
// viewer's axes, x right, y up, z toward the viewer, unscaled by the
// model matrix while the positions follow it. Otherwise every copy turns
// about that axis until its "frontAxis" faces the viewer as far as the
// turn allows (upright trees turning about the vertical). All copies share
// one orientation, computed once per traversal; the other actions get the
// same triangles as drawing.
class LORVEX_DLL_API Vexaboard : public SoShape {
  typedef SoShape inherited;
  SO_NODE_HEADER(Vexaboard);

public:
  // A value outside the enum draws and generates a triangle fan.
  enum ShapeType { TRIANGLES = 0, QUADS = 1, TRIANGLE_STRIP = 2, TRIANGLE_FAN = 3 };

  SoSFVec3f axisOfRotation;
  // 0 = X, 1 = Y, 2 = Z; any other value draws and generates nothing.
  SoSFInt32 frontAxis;
  SoMFVec3f position;
  SoMFVec3f coord;
  // Parallel to "coord"; a vertex without one gets none.
  SoMFVec4f texCoord;
  SoSFVec3f normal;
  // [-1] or no value: every copy uses all of "coord". Otherwise one count
  // per position, the runs following one another through "coord"; copies
  // are drawn while their run lies inside it, a negative count is skipped.
  SoMFInt32 numVertices;
  SoSFEnum shapeType;

  static void initClass();
  Vexaboard();

  void GLRender(SoGLRenderAction * action) override;
  // The copies add nothing to a primitive count.
  void getPrimitiveCount(SoGetPrimitiveCountAction * action) override;

protected:
  ~Vexaboard() override;

  // Cubes around the positions as large as the largest coordinate
  // component, whatever the mode and the viewer.
  void computeBBox(SoAction * action, SbBox3f & box, SbVec3f & center) override;
  void generatePrimitives(SoAction * action) override;

private:
  // The coordinates of one copy: a run of "coord".
  struct Run {
    int copy, first, count;
  };
  // Where the vertices of the copies go, for one traversal.
  struct Placement;

  std::vector<Run> runs() const;
  bool screenAligned() const;
  bool separateCopies() const;
  Placement placement(SoState * state) const;
  void render(SoGLRenderAction * action, const Placement & place, const std::vector<Run> & copies) const;
  void generate(SoAction * action, const Placement & place, const std::vector<Run> & copies);
};

#endif
