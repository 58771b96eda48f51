#ifndef VEXA_SOGETPRIMITIVECOUNTACTION_H
#define VEXA_SOGETPRIMITIVECOUNTACTION_H

#include <Inventor/SbViewportRegion.h>
#include <Inventor/actions/SoAction.h>
#include <Inventor/actions/SoSubAction.h>
#include <Inventor/elements/SoDecimationTypeElement.h>

// Counts the primitives a scene graph would draw: shapes add what they
// would send (triangles, line segments, points, text strings, images).
// Every apply starts from zero; a path list gives the sum over its paths.
class VEXA_DLL_API SoGetPrimitiveCountAction : public SoAction {
  typedef SoAction inherited;
  SO_ACTION_HEADER(SoGetPrimitiveCountAction);

public:
  static void initClass();
  explicit SoGetPrimitiveCountAction(const SbViewportRegion & viewportRegion = SbViewportRegion());
  ~SoGetPrimitiveCountAction() override;

  void setViewportRegion(const SbViewportRegion & newRegion) { viewportRegion = newRegion; }
  const SbViewportRegion & getViewportRegion() const { return viewportRegion; }

  void apply(SoNode * node) override;
  void apply(SoPath * path) override;
  void apply(const SoPathList & pathList, SbBool obeysRules = FALSE) override;

  int getTriangleCount() const { return numTriangles; }
  int getLineCount() const { return numLines; }
  int getPointCount() const { return numPoints; }
  int getTextCount() const { return numText; }
  int getImageCount() const { return numImages; }
  SbBool containsNoPrimitives() const;
  SbBool containsNonTriangleShapes() const;

  // TRUE: 3D text adds its triangles; FALSE (default): one text each.
  void setCount3DTextAsTriangles(const SbBool onOff) { textAsTriangles = onOff; }
  SbBool is3DTextCountedAsTriangles() const { return textAsTriangles; }
  // TRUE (default): shapes may estimate instead of counting exactly.
  void setCanApproximate(const SbBool onOff) { approximate = onOff; }
  SbBool canApproximateCount() const { return approximate; }
  // The level of detail the count is made for; percentage from 0 to 1 (clamped).
  void setDecimationValue(SoDecimationTypeElement::Type type, float percentage = 1.0f);
  SoDecimationTypeElement::Type getDecimationType() const { return decimationType; }
  float getDecimationPercentage() const { return decimationPercentage; }

  // For shapes; a negative number is refused with a warning.
  void addNumTriangles(const int num) { add(numTriangles, num, "SoGetPrimitiveCountAction::addNumTriangles"); }
  void addNumLines(const int num) { add(numLines, num, "SoGetPrimitiveCountAction::addNumLines"); }
  void addNumPoints(const int num) { add(numPoints, num, "SoGetPrimitiveCountAction::addNumPoints"); }
  void addNumText(const int num) { add(numText, num, "SoGetPrimitiveCountAction::addNumText"); }
  void addNumImage(const int num) { add(numImages, num, "SoGetPrimitiveCountAction::addNumImage"); }
  void incNumTriangles() { addNumTriangles(1); }
  void incNumLines() { addNumLines(1); }
  void incNumPoints() { addNumPoints(1); }
  void incNumText() { addNumText(1); }
  void incNumImage() { addNumImage(1); }

protected:
  // Sets the viewport and decimation elements from the action, then traverses.
  void beginTraversal(SoNode * node) override;

private:
  void resetCounts();
  static void add(int & counter, const int num, const char * source);

  SbViewportRegion viewportRegion;
  int numTriangles = 0;
  int numLines = 0;
  int numPoints = 0;
  int numText = 0;
  int numImages = 0;
  SbBool textAsTriangles = FALSE;
  SbBool approximate = TRUE;
  SoDecimationTypeElement::Type decimationType = SoDecimationTypeElement::AUTOMATIC;
  float decimationPercentage = 1.0f;
};

#endif
