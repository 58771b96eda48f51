#ifndef LORVEX_TESTS_CAMERAKITTEST_H
#define LORVEX_TESTS_CAMERAKITTEST_H

#include <lorvex/Lorvex.h>
#include <lorvex/nodekits/LxCameraControlKit.h>

#include "support/GLSceneTest.h"

// A GL test with the library initialised and one referenced camera control
// kit, released after the test unless the test released it (and set it to
// NULL) itself.
class CameraKitTest : public GLSceneTest {
protected:
  void SetUp() override
  {
    GLSceneTest::SetUp();
    Lorvex::init();
    kit = new LxCameraControlKit;
    kit->ref();
  }
  void TearDown() override
  {
    if (kit) kit->unref();
    kit = nullptr;
  }

  LxCameraControlKit * kit = nullptr;
};

#endif
