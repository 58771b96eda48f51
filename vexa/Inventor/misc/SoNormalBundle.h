#ifndef VEXA_SONORMALBUNDLE_H
#define VEXA_SONORMALBUNDLE_H

#include <Inventor/misc/SoNormalCache.h>
#include <Inventor/misc/SoNormalGenerator.h>

#include <memory>

// The normals a shape draws with when it has to make its own: the shape
// starts a generator, gives it its faces, and generate() turns them into
// the bundle's normal list. The crease angle and the vertex order are the
// bundle's settings (0 and counterclockwise at first); a bundle made for an
// action takes them from the action's state.
class VEXA_DLL_API SoNormalBundle {
public:
  SoNormalBundle();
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

  // Replaces the normal list by the generated normals and ends the
  // generator. With addVertsFlag the list starts with startIndex default
  // normals, so that normal startIndex + i belongs to the i-th vertex
  // given, as do coordinates used from startIndex on; without it the list
  // holds the generated normals alone. Without a generator the list is
  // emptied with a message; a start index below 0 or past what a
  // field can hold counts as 0.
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
