/*
 * Checks that the detail types vanish when the database is finished and return when it is
 * initialised again. The test expects a running database at its start and leaves one running at
 * its end.
 */
#include <Inventor/SoDB.h>
#include <Inventor/details/SoFaceDetail.h>
#include <Inventor/details/SoLineDetail.h>
#include <Inventor/details/SoPointDetail.h>
#include <Inventor/details/SoNodeKitDetail.h>
#include <Inventor/details/SoTextDetail.h>

#include <gtest/gtest.h>

namespace {

// Holds functions, not SoType values, so that each phase asks for the current type and not one
// remembered from before the finish.
SoType (*const classTypes[])() = {
    &SoDetail::getClassTypeId,     &SoPointDetail::getClassTypeId, &SoLineDetail::getClassTypeId,
    &SoFaceDetail::getClassTypeId, &SoTextDetail::getClassTypeId,  &SoNodeKitDetail::getClassTypeId,
};

TEST(DetailRestart, FinishForgetsTheTypesAndInitBringsThemBack)
{
  for (auto classType : classTypes) EXPECT_FALSE(classType().isBad());

  SoDB::finish();
  for (auto classType : classTypes) EXPECT_TRUE(classType().isBad());
  EXPECT_TRUE(SoType::fromName("PointDetail").isBad());

  SoDB::init();
  for (auto classType : classTypes) {
    // Asserted, since the name lookup below makes sense only for a valid type.
    ASSERT_FALSE(classType().isBad());
    EXPECT_EQ(SoType::fromName(classType().getName()), classType());
  }
  SoFaceDetail face;
  EXPECT_TRUE(face.isOfType(SoDetail::getClassTypeId()));
  EXPECT_EQ(SoType::fromName("FaceDetail").getParent(), SoDetail::getClassTypeId());
}

} // namespace
