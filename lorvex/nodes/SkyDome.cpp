#include <lorvex/nodes/SkyDome.h>

#include <Inventor/SbBox3f.h>
#include <Inventor/SbVec2f.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/misc/SoMaterialBundle.h>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const float PI = 3.1415927f;
const float TWO_PI = 6.2831855f;

struct DomePoint {
  SbVec3f normal;
  SbVec3f position;
};

// The points of the rings 1 ... stacks - 1 of the dome, each of slices + 1
// points (the last repeats the first place, to close the texture). They
// are computed where they are sent, so that the stacks cost time, not
// memory.
class DomeRings {
public:
  DomeRings(int slices, float start, float step, float height, float radius)
      : start(start), step(step), azimuthStep(TWO_PI / slices), height(height), radius(radius)
  {
  }

  // Point j of ring k, k from 1.
  DomePoint at(int k, int j) const
  {
    const float polar = start + k * step;
    const float azimuth = j * azimuthStep;
    const float sinPolar = static_cast<float>(std::sin(double(polar)));
    const SbVec3f normal(-sinPolar * static_cast<float>(std::sin(double(azimuth))),
                         -sinPolar * static_cast<float>(std::cos(double(azimuth))),
                         static_cast<float>(std::cos(double(polar))));
    return {normal, SbVec3f(radius * normal[0], radius * normal[1], height * normal[2])};
  }

private:
  float start, step, azimuthStep, height, radius;
};

void
send(const SbVec3f & normal, const SbVec2f & texCoord, const SbVec3f & position)
{
  glNormal3fv(normal.getValue());
  glTexCoord2fv(texCoord.getValue());
  glVertex3fv(position.getValue());
}

void
send(const DomePoint & point, float s, float t)
{
  send(point.normal, SbVec2f(s, t), point.position);
}

} // namespace

SO_NODE_SOURCE(SkyDome)

void
SkyDome::initClass()
{
  SO_NODE_INIT_CLASS(SkyDome, SoShape, "Shape");
}

SkyDome::SkyDome()
{
  SO_NODE_CONSTRUCTOR(SkyDome);
  SO_NODE_ADD_FIELD(startAngle, (0.0f));
  SO_NODE_ADD_FIELD(endAngle, (1.5707964f));
  SO_NODE_ADD_FIELD(numStacks, (8));
  SO_NODE_ADD_FIELD(numSlices, (32));
  SO_NODE_ADD_FIELD(height, (1.0f));
  SO_NODE_ADD_FIELD(radius, (1.0f));
}

SkyDome::~SkyDome() = default;

void
SkyDome::GLRender(SoGLRenderAction * action)
{
  if (!shouldGLRender(action)) return;
  SoMaterialBundle bundle(action);
  bundle.sendFirst();

  const int stacks = std::max(3, numStacks.getValue());
  const int slices = std::min(128, std::max(4, numSlices.getValue()));
  const float a0 = std::min(PI, std::max(0.0f, startAngle.getValue()));
  const float a1 = std::min(PI, std::max(0.0f, endAngle.getValue()));
  if (a1 <= a0) return;
  const float h = height.getValue();
  const DomeRings rings(slices, a0, (a1 - a0) / (stacks - 1), h, radius.getValue());
  const float ds = 1.0f / slices;
  const float dv = 1.0f / (stacks - 1);
  std::vector<float> s(slices + 1, 0.0f);
  for (int j = 1; j <= slices; ++j) s[j] = s[j - 1] + ds;

  // The top stays open when the dome starts below the pole.
  if (a0 == 0.0f) {
    glBegin(GL_TRIANGLES);
    for (int j = 0; j < slices; ++j) {
      send(SbVec3f(0.0f, 0.0f, 1.0f), SbVec2f(s[j] + ds / 2.0f, 1.0f), SbVec3f(0.0f, 0.0f, h));
      send(rings.at(1, j), s[j], 1.0f - dv);
      send(rings.at(1, j + 1), s[j + 1], 1.0f - dv);
    }
    glEnd();
  }

  // Down to the pole, the last ring is the pole itself: the bottom fan
  // closes the dome from the ring before it.
  const bool closed = a1 == PI;
  const int lastBand = closed ? stacks - 2 : stacks - 1;
  for (int k = 2; k <= lastBand; ++k) {
    glBegin(GL_QUAD_STRIP);
    for (int j = 0; j <= slices; ++j) {
      send(rings.at(k - 1, j), s[j], 1.0f - (k - 1) * dv);
      send(rings.at(k, j), s[j], 1.0f - k * dv);
    }
    glEnd();
  }

  if (closed) {
    const int k = stacks - 2;
    glBegin(GL_TRIANGLES);
    for (int j = 0; j < slices; ++j) {
      send(rings.at(k, j), s[j], dv);
      send(SbVec3f(0.0f, 0.0f, -1.0f), SbVec2f(s[j] + ds / 2.0f, 0.0f), SbVec3f(0.0f, 0.0f, -h));
      send(rings.at(k, j + 1), s[j + 1], dv);
    }
    glEnd();
  }
}

void
SkyDome::getPrimitiveCount(SoGetPrimitiveCountAction *)
{
}

void
SkyDome::computeBBox(SoAction *, SbBox3f & box, SbVec3f & center)
{
  const float r = radius.getValue();
  const float h = height.getValue();
  box.makeEmpty();
  box.extendBy(SbVec3f(-r, -r, -h));
  box.extendBy(SbVec3f(r, r, h));
  center = box.getCenter();
}

void
SkyDome::generatePrimitives(SoAction *)
{
}
