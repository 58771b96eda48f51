/*
 * Rotates (0, 0, -1) by each orientation or its inverse and writes the results under the same
 * indices.
 */
#include <lorvex/engines/Rot2Heading.h>

SO_ENGINE_SOURCE(Rot2Heading)

void
Rot2Heading::initClass()
{
  SO_ENGINE_INIT_CLASS(Rot2Heading, SoEngine, "Engine");
}

Rot2Heading::Rot2Heading()
{
  SO_ENGINE_CONSTRUCTOR(Rot2Heading);
  SO_ENGINE_ADD_INPUT(rotation, (SbRotation::identity()));
  SO_ENGINE_ADD_INPUT(inverse, (FALSE));
  SO_ENGINE_ADD_OUTPUT(heading, SoMFVec3f);
}

Rot2Heading::~Rot2Heading() = default;

void
Rot2Heading::evaluate()
{
  const int num = rotation.getNum();
  const SbBool useInverse = inverse.getValue();
  SO_ENGINE_OUTPUT(heading, SoMFVec3f, setNum(num));
  for (int i = 0; i < num; ++i) {
    const SbRotation & r = rotation[i];
    // A quarter turn about +y gives (-1, 0, 0), and with "inverse" set (1, 0, 0).
    SbVec3f direction;
    (useInverse ? r.inverse() : r).multVec(SbVec3f(0.0f, 0.0f, -1.0f), direction);
    SO_ENGINE_OUTPUT(heading, SoMFVec3f, set1Value(i, direction));
  }
}
