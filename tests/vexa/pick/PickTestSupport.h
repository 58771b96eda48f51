/*
 * Compares vectors in gtest assertions and builds small scene graphs for the picking tests, with
 * ownership resting on whether the group handed back is referenced or still waits for a parent.
 */
#ifndef LORVEX_TESTS_PICK_PICKTESTSUPPORT_H
#define LORVEX_TESTS_PICK_PICKTESTSUPPORT_H

#include <Inventor/SbVec3f.h>
#include <Inventor/nodes/SoGroup.h>
#include <Inventor/nodes/SoTranslation.h>

#include <gtest/gtest.h>

#include <initializer_list>

inline ::testing::AssertionResult
near3(const SbVec3f & actual, const SbVec3f & expected, float tolerance = 1e-4f)
{
  // The tolerance bounds the length of the difference, not each component. A NaN fails the
  // comparison and so reports a failure.
  if ((actual - expected).length() <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual[0] << ", " << actual[1] << ", " << actual[2]
                                       << ") is not (" << expected[0] << ", " << expected[1] << ", "
                                       << expected[2] << ")";
}

inline SoTranslation *
translation(float x, float y, float z)
{
  SoTranslation * t = new SoTranslation;
  t->translation.setValue(x, y, z);
  return t;
}

// A referenced group holding the nodes in order.
template <class Group>
Group *
rootOf(std::initializer_list<SoNode *> children)
{
  Group * group = new Group;
  // The caller owns this reference and ends with unref(), which also frees children held by nobody
  // else.
  group->ref();
  for (SoNode * child : children) group->addChild(child);
  return group;
}

// A fresh group of nodes, unreferenced.
template <class Group>
Group *
groupOf(std::initializer_list<SoNode *> children)
{
  Group * group = new Group;
  for (SoNode * child : children) group->addChild(child);
  return group;
}

#endif
