// Reads arbitrary bytes as an Inventor file and applies to what reads every
// action that walks shapes without GL: primitive callbacks, primitive
// counts, bounding boxes and a ray pick. Vertex shapes take their indices,
// counts and bindings from the file, so none of them may crash or hang.

#include <Inventor/SbViewportRegion.h>
#include <Inventor/SoDB.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoRayPickAction.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoShape.h>

#include "FuzzSupport.h"
#include "../tools/lorvex-render/InstanceCount.h"
#include "../tests/vexa/io/SceneIoSupport.h"

#include <cstdint>
#include <string>

namespace {

constexpr unsigned long long maxInstances = 100000;

struct Counts {
  long triangles = 0, segments = 0, points = 0;
};

void
triangle(void * data, SoCallbackAction *, const SoPrimitiveVertex *, const SoPrimitiveVertex *,
         const SoPrimitiveVertex *)
{
  ++static_cast<Counts *>(data)->triangles;
}

void
segment(void * data, SoCallbackAction *, const SoPrimitiveVertex *, const SoPrimitiveVertex *)
{
  ++static_cast<Counts *>(data)->segments;
}

void
point(void * data, SoCallbackAction *, const SoPrimitiveVertex *)
{
  ++static_cast<Counts *>(data)->points;
}

} // namespace

extern "C" int
LLVMFuzzerTestOneInput(const uint8_t * data, size_t size)
{
  prepareOnce([] { SoDB::init(); });

  SoSeparator * root = readScene(std::string(reinterpret_cast<const char *>(data), size));
  if (!root) return 0;
  // A few bytes can nest shared groups into billions of instances, which
  // every action would visit: such scenes are not walked.
  if (countInstances(root, maxInstances) > maxInstances) {
    root->unref();
    return 0;
  }

  Counts counts;
  SoCallbackAction callbacks;
  callbacks.addTriangleCallback(SoShape::getClassTypeId(), triangle, &counts);
  callbacks.addLineSegmentCallback(SoShape::getClassTypeId(), segment, &counts);
  callbacks.addPointCallback(SoShape::getClassTypeId(), point, &counts);
  callbacks.apply(root);

  SoGetPrimitiveCountAction count;
  count.apply(root);

  const SbViewportRegion viewport(64, 64);
  SoGetBoundingBoxAction bound(viewport);
  bound.apply(root);

  SoRayPickAction pick(viewport);
  pick.setRay(SbVec3f(0.5f, 0.5f, 10.0f), SbVec3f(0.0f, 0.0f, -1.0f));
  pick.setPickAll(TRUE);
  pick.apply(root);

  root->unref();
  return 0;
}
