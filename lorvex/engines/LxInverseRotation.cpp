/*
 * Recomputes the whole output list on each evaluation, pairing entries by index.
 */
#include <lorvex/engines/LxInverseRotation.h>

SO_ENGINE_SOURCE(LxInverseRotation)

void
LxInverseRotation::initClass()
{
  SO_ENGINE_INIT_CLASS(LxInverseRotation, SoEngine, "Engine");
}

LxInverseRotation::LxInverseRotation()
{
  SO_ENGINE_CONSTRUCTOR(LxInverseRotation);
  SO_ENGINE_ADD_INPUT(rotation, (SbRotation::identity()));
  SO_ENGINE_ADD_OUTPUT(inverse, SoMFRotation);
}

LxInverseRotation::~LxInverseRotation() = default;

void
LxInverseRotation::evaluate()
{
  const int num = rotation.getNum();
  // Sizing first drops values left from a longer earlier list; an empty input gives an empty
  // output.
  SO_ENGINE_OUTPUT(inverse, SoMFRotation, setNum(num));
  for (int i = 0; i < num; ++i) SO_ENGINE_OUTPUT(inverse, SoMFRotation, set1Value(i, rotation[i].inverse()));
}
