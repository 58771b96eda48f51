/*
 * Collects what a callback action delivers in a form that can be examined after the traversal has
 * ended. listenTo registers three static callbacks with the recorder as their data, and each of
 * them turns its vertices into owned copies through record and appends them to the list for its
 * kind.
 */
#ifndef LORVEX_TESTS_SHAPES_PRIMITIVERECORDER_H
#define LORVEX_TESTS_SHAPES_PRIMITIVERECORDER_H

#include <Inventor/SoPrimitiveVertex.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/details/SoDetail.h>

#include <memory>
#include <vector>

// Records every primitive a callback action delivers for a type: the
// vertices as they were, each with a copy of its detail.
struct RecordedVertex {
  SoPrimitiveVertex vertex;
  // Owns the detail that vertex points to. Copies of the struct share it, so the plain pointer
  // inside each copied vertex stays valid.
  std::shared_ptr<SoDetail> detail;
};

struct PrimitiveRecorder {
  std::vector<std::vector<RecordedVertex>> triangles;
  std::vector<std::vector<RecordedVertex>> segments;
  std::vector<std::vector<RecordedVertex>> points;

  // The action keeps the address of this recorder, so the recorder must stay in place until the
  // action has been applied.
  void listenTo(SoCallbackAction & action, const SoType type)
  {
    action.addTriangleCallback(type, &PrimitiveRecorder::triangle, this);
    action.addLineSegmentCallback(type, &PrimitiveRecorder::segment, this);
    action.addPointCallback(type, &PrimitiveRecorder::point, this);
  }

private:
  static RecordedVertex record(const SoPrimitiveVertex * v)
  {
    RecordedVertex recorded{*v, std::shared_ptr<SoDetail>(v->getDetail() ? v->getDetail()->copy() : nullptr)};
    // The copied vertex still points to the original detail, which a shape may go on changing, so
    // it is redirected to the copy. Without a detail it stays null.
    recorded.vertex.setDetail(recorded.detail.get());
    return recorded;
  }
  static void triangle(void * data, SoCallbackAction *, const SoPrimitiveVertex * v1, const SoPrimitiveVertex * v2,
                       const SoPrimitiveVertex * v3)
  {
    static_cast<PrimitiveRecorder *>(data)->triangles.push_back({record(v1), record(v2), record(v3)});
  }
  static void segment(void * data, SoCallbackAction *, const SoPrimitiveVertex * v1, const SoPrimitiveVertex * v2)
  {
    static_cast<PrimitiveRecorder *>(data)->segments.push_back({record(v1), record(v2)});
  }
  static void point(void * data, SoCallbackAction *, const SoPrimitiveVertex * v)
  {
    static_cast<PrimitiveRecorder *>(data)->points.push_back({record(v)});
  }
};

#endif
