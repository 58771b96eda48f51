#ifndef VEXA_SOTRANSFORMSEPARATOR_H
#define VEXA_SOTRANSFORMSEPARATOR_H

#include <Inventor/nodes/SoGroup.h>

// A group that keeps the transformations of its children to itself: the
// model matrix is restored after them, while every other change they make
// stays in force for what follows.
class VEXA_DLL_API SoTransformSeparator : public SoGroup {
  typedef SoGroup inherited;
  SO_NODE_HEADER(SoTransformSeparator);

public:
  static void initClass();
  SoTransformSeparator();
  explicit SoTransformSeparator(int nChildren);

  void doAction(SoAction * action) override;
  // Off the path nothing below counts for the path's matrix.
  void getMatrix(SoGetMatrixAction * action) override;

protected:
  ~SoTransformSeparator() override;
};

#endif
