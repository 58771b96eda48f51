/*
 * Describes a sphere around the origin in two ways: as a triangle grid and as an exact quadric.
 * Drawing goes through generatePrimitives, which builds its corners with sphereVertex, while
 * rayPick intersects the ideal surface and lets addSpherePoint work out normal and texture
 * coordinates from the hit point. The two must agree on the texture mapping, or picked coordinates
 * would not match the drawn ones. Likewise getPrimitiveCount predicts the grid's size without
 * generating it, so it has to follow any change to the loops.
 */
#include <Inventor/nodes/SoSphere.h>

#include <Inventor/SbSphere.h>
#include <Inventor/SoPickedPoint.h>
#include <Inventor/SoPrimitiveVertex.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoRayPickAction.h>
#include <Inventor/misc/SoShapeTessellation.h>

#include <algorithm>
#include <cmath>
#include <vector>

SO_NODE_SOURCE(SoSphere)

void
SoSphere::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoSphere, SoShape, "Shape");
}

SoSphere::SoSphere()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoSphere);
  SO_NODE_ADD_FIELD(radius, (1.0f));
}

SoSphere::~SoSphere() = default;

void
SoSphere::sphereVertex(SoPrimitiveVertex & vertex, int j, int stacks, float s, const SbVec2f & direction) const
{
  // The polar angle is measured from +y. With 4 stacks, j = 1 gives 45 degrees: height and ring
  // radius are both about 0.707 of the radius, and t is 0.75.
  const double polar = M_PI * j / stacks;
  const float ring = static_cast<float>(std::sin(polar));
  const SbVec3f unit(ring * direction[0], static_cast<float>(std::cos(polar)), ring * direction[1]);
  vertex.setNormal(unit);
  vertex.setPoint(unit * radius.getValue());
  vertex.setTextureCoords(SbVec2f(s, 1.0f - static_cast<float>(j) / stacks));
}

void
SoSphere::generatePrimitives(SoAction * action)
{
  const float complexity = getComplexityValue(action);
  const int slices = SoShapeTessellation::sphereSlices(complexity);
  const int stacks = SoShapeTessellation::sphereStacks(complexity);
  std::vector<SbVec2f> ring;
  // The loop below reads ring[i + 1] up to i = slices - 1, so the ring needs slices + 1
  // directions, the last closing the circle.
  SoShapeTessellation::ringDirections(slices, ring);

  // Each cell between two stacks and two slices is a quad; at the poles
  // it shrinks to the triangle without the pole's double vertex, whose
  // texture coordinate sits in the middle of the cell.
  SoPrimitiveVertex upperLeft, lowerLeft, lowerRight, upperRight;
  beginShape(action, TRIANGLES);
  for (int j = 0; j < stacks; ++j) {
    for (int i = 0; i < slices; ++i) {
      const float s0 = static_cast<float>(i) / slices;
      const float s1 = static_cast<float>(i + 1) / slices;
      const float sMiddle = (s0 + s1) * 0.5f;
      // With 8 slices, the first cell spans s = 0 to 0.125, so its pole vertex gets 0.0625.
      sphereVertex(upperLeft, j, stacks, j == 0 ? sMiddle : s0, ring[i]);
      sphereVertex(upperRight, j, stacks, s1, ring[i + 1]);
      sphereVertex(lowerLeft, j + 1, stacks, j + 1 == stacks ? sMiddle : s0, ring[i]);
      sphereVertex(lowerRight, j + 1, stacks, j + 1 == stacks ? sMiddle : s1, ring[i + 1]);
      // Skipped in the last row, where lowerLeft and lowerRight both lie on the south pole and the
      // triangle would have no area.
      if (j + 1 < stacks) {
        shapeVertex(&upperLeft);
        shapeVertex(&lowerLeft);
        shapeVertex(&lowerRight);
      }
      // Skipped in the first row for the same reason at the north pole, which is why upperRight
      // needs no middle coordinate there. Both triangles share the diagonal from upperLeft to
      // lowerRight and wind the same way.
      if (j > 0) {
        shapeVertex(&upperLeft);
        shapeVertex(&lowerRight);
        shapeVertex(&upperRight);
      }
    }
  }
  endShape();
}

void
SoSphere::GLRender(SoGLRenderAction * action)
{
  if (shouldGLRender(action)) GLRenderGeneratedPrimitives(action);
}

void
SoSphere::rayPick(SoRayPickAction * action)
{
  if (!shouldRayPick(action)) return;
  computeObjectSpaceRay(action);
  const float r = std::fabs(radius.getValue());
  // Written as a negated comparison so that a NaN radius is turned away along with zero.
  if (!(r > 0.0f) || !std::isfinite(r)) return;
  SbVec3f enter;
  SbVec3f exit;
  if (!SbSphere(SbVec3f(0.0f, 0.0f, 0.0f), r).intersect(action->getLine(), enter, exit)) return;
  addSpherePoint(action, enter);
  // A ray that just touches the sphere can give the same point twice; it is added once.
  if (exit != enter) addSpherePoint(action, exit);
}

void
SoSphere::addSpherePoint(SoRayPickAction * action, const SbVec3f & point)
{
  if (!action->isBetweenPlanes(point)) return;
  SoPickedPoint * pp = action->addIntersection(point);
  if (!pp) return;
  SbVec3f normal = point;
  normal.normalize();
  pp->setObjectNormal(normal);
  // The inverse of the tessellation's wrapping: s = 0 at -z, a quarter at -x.
  double s = std::atan2(-normal[0], -normal[2]) / (2.0 * M_PI);
  // atan2 gives a negative angle for half of the circle. A normal along +x yields -0.25, which
  // becomes 0.75.
  if (s < 0.0) s += 1.0;
  // Rounding in normalize can leave the component slightly beyond 1, where acos would return NaN,
  // hence the clamp. On the equator acos is half of pi and t is 0.5.
  const double t = 1.0 - std::acos(std::max(-1.0f, std::min(1.0f, normal[1]))) / M_PI;
  pp->setObjectTextureCoords(SbVec4f(static_cast<float>(s), static_cast<float>(t), 0.0f, 1.0f));
}

void
SoSphere::computeBBox(SoAction *, SbBox3f & box, SbVec3f & center)
{
  const float r = std::fabs(radius.getValue());
  box.setBounds(-r, -r, -r, r, r, r);
  center.setValue(0.0f, 0.0f, 0.0f);
}

void
SoSphere::getPrimitiveCount(SoGetPrimitiveCountAction * action)
{
  if (!shouldPrimitiveCount(action)) return;
  const float complexity = getComplexityValue(action);
  const int slices = SoShapeTessellation::sphereSlices(complexity);
  const int stacks = SoShapeTessellation::sphereStacks(complexity);
  // The two pole rows give one triangle per slice, the others two. For 8 slices and 4 stacks that
  // is 8 + 16 + 16 + 8 = 48, or 2 * 8 * 3.
  action->addNumTriangles(2 * slices * (stacks - 1));
}
