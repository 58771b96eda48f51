#ifndef VEXA_SONORMALBUNDLE_H
#define VEXA_SONORMALBUNDLE_H

#include <Inventor/misc/SoNormalCache.h>
#include <Inventor/misc/SoNormalGenerator.h>

#include <memory>

class SoState;

// The normals a shape draws with when it has to make its own: the shape
// starts a generator, gives it its faces, and generate() turns them into
// the bundle's normal list, with the bundle's crease angle and vertex order
// (0 and counterclockwise at first).
class VEXA_DLL_API SoNormalBundle {
public:
  SoNormalBundle();
  // Takes the crease angle and the vertex order (clockwise only when the
  // shape hints say so) from the state.
  explicit SoNormalBundle(SoState * state);
  ~SoNormalBundle();
  SoNormalBundle(const SoNormalBundle &) = delete;
  SoNormalBundle & operator=(const SoNormalBundle &) = delete;

  void setCreaseAngle(float angle) { creaseAngle = angle; }
  float getCreaseAngle() const { return creaseAngle; }
  // Takes effect at the next initGenerator().
  void setCCW(SbBool isCCW) { ccw = isCCW; }
  SbBool isCCW() const { return ccw; }

  // Starts a new generator; the vertex count only reserves storage.
  void initGenerator(int initialNum = 100);
  // Faces for the generator; without initGenerator() one is started with a
  // warning.
  void beginPolygon();
  void polygonVertex(const SbVec3f & point);
  void endPolygon();
  void triangle(const SbVec3f & p0, const SbVec3f & p1, const SbVec3f & p2);

  // Replaces the list by the normals of the vertices given, and ends the
  // generator. With addVertsFlag, startIndex default normals come first, so
  // normal startIndex + i is the i-th vertex's, as coordinates read from
  // startIndex on are. Without a generator the list is emptied with a
  // message; a start index outside 0..SoMField::getMaxNumValues() counts
  // as 0.
  void generate(int startIndex = 0, SbBool addVertsFlag = TRUE);
  // NULL when the list is empty.
  const SbVec3f * getGeneratedNormals() const { return normals.getNormals(); }
  int getNumGeneratedNormals() const { return normals.getNum(); }
  // Copies num normals into the list instead, as SoNormalCache::set does.
  void set(int32_t num, const SbVec3f * newNormals) { normals.set(num, newNormals); }
  // The default normal, with a message, for an index out of range.
  const SbVec3f & get(int index) const;

private:
  SoNormalGenerator & activeGenerator(const char * source);

  float creaseAngle = 0.0f;
  SbBool ccw = TRUE;
  std::unique_ptr<SoNormalGenerator> generator;
  SoNormalCache normals;
};

#endif
