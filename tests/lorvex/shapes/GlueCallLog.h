/*
 * Gives shape tests a view of what pixels don't show: the GL glue calls made during an object's
 * lifetime, and the number of triangles a scene generates. The log hooks itself into the glue when
 * built and unhooks when destroyed, so its scope decides which calls are kept.
 */
#ifndef LORVEX_TESTS_SHAPES_GLUECALLLOG_H
#define LORVEX_TESTS_SHAPES_GLUECALLLOG_H

#include <Inventor/SoPrimitiveVertex.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/nodes/SoShape.h>
#include <vx/glglue.h>

#include <string>
#include <vector>

// The GL glue calls made while it lives, refused ones included.
class GlueCallLog {
public:
  GlueCallLog() { vx_glglue_test_set_recorder(&GlueCallLog::record, this); }
  ~GlueCallLog() { vx_glglue_test_set_recorder(nullptr, nullptr); }
  // The hook holds this object's address. A copy would not be registered, yet its destructor would
  // stop the recording of the original.
  GlueCallLog(const GlueCallLog &) = delete;
  GlueCallLog & operator=(const GlueCallLog &) = delete;

  // Returns copies in the order of the calls, so a test can tell the first upload from the second.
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

#endif
