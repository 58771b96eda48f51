/*
 * Helpers for transform tests: one sends a point through a matrix, the other plants a callback
 * node in a scene and keeps the model matrix found there on each visit.
 */
#ifndef VEXA_TESTS_XFORMS_XFORMSTESTSUPPORT_H
#define VEXA_TESTS_XFORMS_XFORMSTESTSUPPORT_H

#include <Inventor/SbMatrix.h>
#include <Inventor/SbVec3f.h>
#include <Inventor/actions/SoAction.h>
#include <Inventor/elements/SoModelMatrixElement.h>
#include <Inventor/nodes/SoCallback.h>

#include "support/MathAssertions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

inline SbVec3f
mapped(const SbMatrix & matrix, const SbVec3f & point)
{
  SbVec3f result;
  matrix.multVecMatrix(point, result);
  return result;
}


// An SoCallback that records the model matrix each time an action visits it.
struct MatrixProbe {
  SoCallback * node = new SoCallback;
  std::vector<SbMatrix> seen;

  MatrixProbe()
  {
    // Held until the destructor, so the node outlasts a scene that drops it. The callback keeps a
    // raw pointer to this probe, hence no copies.
    node->ref();
    node->setCallback(&MatrixProbe::record, this);
  }
  ~MatrixProbe() { node->unref(); }
  MatrixProbe(const MatrixProbe &) = delete;
  MatrixProbe & operator=(const MatrixProbe &) = delete;

  static void record(void * data, SoAction * action)
  {
    static_cast<MatrixProbe *>(data)->seen.push_back(SoModelMatrixElement::get(action->getState()));
  }
};

#endif
