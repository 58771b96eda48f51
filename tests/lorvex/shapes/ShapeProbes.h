#ifndef LORVEX_TESTS_SHAPES_SHAPEPROBES_H
#define LORVEX_TESTS_SHAPES_SHAPEPROBES_H

#include <Inventor/SoPrimitiveVertex.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/nodes/SoShape.h>
#include <vx/glglue.h>

#include <ostream>
#include <string>
#include <vector>

// The GL glue calls made while it lives, refused ones included.
class GlueCallLog {
public:
  GlueCallLog() { vx_glglue_test_set_recorder(&GlueCallLog::record, this); }
  ~GlueCallLog() { vx_glglue_test_set_recorder(nullptr, nullptr); }
  GlueCallLog(const GlueCallLog &) = delete;
  GlueCallLog & operator=(const GlueCallLog &) = delete;

  std::vector<vx_glglue_call> named(const std::string & name) const
  {
    std::vector<vx_glglue_call> found;
    for (const vx_glglue_call & call : calls)
      if (name == call.name) found.push_back(call);
    return found;
  }
  int count(const std::string & name) const { return static_cast<int>(named(name).size()); }

  std::vector<vx_glglue_call> calls;

private:
  static void record(void * data, const vx_glglue_call * call)
  {
    static_cast<GlueCallLog *>(data)->calls.push_back(*call);
  }
};

// The number of triangles the shapes below root generate.
inline int
generatedTriangles(SoNode * root)
{
  int triangles = 0;
  SoCallbackAction action;
  action.addTriangleCallback(
      SoShape::getClassTypeId(),
      [](void * data, SoCallbackAction *, const SoPrimitiveVertex *, const SoPrimitiveVertex *,
         const SoPrimitiveVertex *) { ++*static_cast<int *>(data); },
      &triangles);
  action.apply(root);
  return triangles;
}

// What a primitive-count action reports for a scene.
struct PrimitiveCounts {
  int triangles, lines, points;

  friend bool operator==(const PrimitiveCounts & a, const PrimitiveCounts & b)
  {
    return a.triangles == b.triangles && a.lines == b.lines && a.points == b.points;
  }
  friend std::ostream & operator<<(std::ostream & out, const PrimitiveCounts & c)
  {
    return out << c.triangles << " triangles, " << c.lines << " lines, " << c.points << " points";
  }
};

inline PrimitiveCounts
primitiveCounts(SoNode * root)
{
  SoGetPrimitiveCountAction count;
  count.apply(root);
  return {count.getTriangleCount(), count.getLineCount(), count.getPointCount()};
}

#endif
