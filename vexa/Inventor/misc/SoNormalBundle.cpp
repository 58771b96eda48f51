/*
 * Gathers a shape's faces in a temporary generator and keeps the resulting normals in a cache. The
 * calls go in rounds: initGenerator(), the faces, then generate(), which copies the normals out
 * and destroys the generator. The face methods reach it through activeGenerator(), which starts
 * one when there is none, whereas generate() gives up in that case.
 */
#include <Inventor/misc/SoNormalBundle.h>

#include <Inventor/elements/SoCreaseAngleElement.h>
#include <Inventor/elements/SoShapeHintsElement.h>
#include <Inventor/errors/SoDebugError.h>
#include <Inventor/fields/SoMField.h>

#include <vector>

SoNormalBundle::SoNormalBundle() = default;

SoNormalBundle::SoNormalBundle(SoState * state)
    : creaseAngle(SoCreaseAngleElement::get(state)),
      ccw(SoShapeHintsElement::getVertexOrdering(state) != SoShapeHintsElement::CLOCKWISE)
{
}

SoNormalBundle::~SoNormalBundle() = default;

void
SoNormalBundle::initGenerator(int initialNum)
{
  // The vertex order is fixed here for the whole round. A generator still in use is replaced, and
  // the faces it held are lost.
  generator = std::make_unique<SoNormalGenerator>(ccw, initialNum);
}

SoNormalGenerator &
SoNormalBundle::activeGenerator(const char * source)
{
  if (!generator) {
    SoDebugError::postWarning(source, "no generator; initGenerator() was not called");
    initGenerator();
  }
  return *generator;
}

void
SoNormalBundle::beginPolygon()
{
  activeGenerator("SoNormalBundle::beginPolygon").beginPolygon();
}

void
SoNormalBundle::polygonVertex(const SbVec3f & point)
{
  activeGenerator("SoNormalBundle::polygonVertex").polygonVertex(point);
}

void
SoNormalBundle::endPolygon()
{
  activeGenerator("SoNormalBundle::endPolygon").endPolygon();
}

void
SoNormalBundle::triangle(const SbVec3f & p0, const SbVec3f & p1, const SbVec3f & p2)
{
  activeGenerator("SoNormalBundle::triangle").triangle(p0, p1, p2);
}

void
SoNormalBundle::generate(int startIndex, SbBool addVertsFlag)
{
  // Emptied first, so that a failed call does not leave the normals of an earlier round behind.
  normals.set(0, NULL);
  if (!generator) {
    SoDebugError::post("SoNormalBundle::generate", "no generator; initGenerator() was not called");
    return;
  }
  // No coordinate list reaches further than a field can hold.
  if (startIndex < 0 || startIndex > SoMField::getMaxNumValues()) {
    SoDebugError::postWarning("SoNormalBundle::generate", "start index %d out of range; taken as 0",
                              startIndex);
    startIndex = 0;
  }
  generator->generate(creaseAngle);
  if (addVertsFlag && startIndex > 0) {
    // With startIndex 4 and one triangle the list has 7 normals: 0 to 3 are the default one and 4
    // to 6 belong to the triangle's corners.
    std::vector<SbVec3f> list(static_cast<size_t>(startIndex),
                              SoNormalGenerator::getDefaultNormal());
    const SbVec3f * generated = generator->getNormals();
    if (generated) list.insert(list.end(), generated, generated + generator->getNumNormals());
    normals.set(static_cast<int>(list.size()), list.data());
  } else {
    normals.set(generator->getNumNormals(), generator->getNormals());
  }
  // The cache holds its own copy by now, so the generator's array may go.
  generator.reset();
}

const SbVec3f &
SoNormalBundle::get(int index) const
{
  if (index < 0 || index >= getNumGeneratedNormals()) {
    SoDebugError::post("SoNormalBundle::get", "normal %d out of range (%d normals)", index,
                       getNumGeneratedNormals());
    return SoNormalGenerator::getDefaultNormal();
  }
  return normals.getNormals()[index];
}
