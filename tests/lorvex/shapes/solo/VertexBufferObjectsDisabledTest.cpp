/*
 * Draws one vertex-array square with VEXA_DISABLE_VBO set to -1 and checks that it shows on screen
 * without a single glBufferData call. While the recorder is installed, countUploads gets GL calls
 * by name and adds the uploads to bufferUploads. The pixel check at the end matters as much as the
 * count, because a shape that drew nothing would also upload nothing.
 */
#include <lorvex/Lorvex.h>
#include <lorvex/nodes/VertexArrayShape.h>

#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/nodes/SoCoordinate3.h>
#include <Inventor/nodes/SoLightModel.h>
#include <vx/glglue.h>

#include "support/GLTestContext.h"
#include "support/TestScenes.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cstdlib>
#include <string>

namespace {

int bufferUploads = 0;

void
countUploads(void *, const vx_glglue_call * call)
{
  if (std::string("glBufferData") == call->name) ++bufferUploads;
}

// The variable is read once, by the first shape made in the process, so
// this program sets it before anything else happens.
TEST(VertexBufferObjectsDisabled, AnyNonZeroValueKeepsShapesInClientMemory)
{
  ASSERT_EQ(setenv("VEXA_DISABLE_VBO", "-1", 1), 0);
  GLTestContext gl(32, 32);
  ASSERT_TRUE(gl.isValid());
  Lorvex::init();

  SoLightModel * model = new SoLightModel;
  model->model = SoLightModel::BASE_COLOR;
  SoSeparator * root = orthographicScene({model});
  LxVertexArrayShape * shape = new LxVertexArrayShape;
  SoCoordinate3 * coords = new SoCoordinate3;
  const SbVec3f square[] = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
  coords->point.setValues(0, 4, square);
  shape->vertexCoord = coords;
  const int32_t quad[] = {-8, 0, 1, 2, 3};
  shape->vertexIndex.setValues(0, 5, quad);
  // The shape itself asks for buffer objects, so a count of zero shows the variable overriding the
  // field.
  shape->renderAsVertexBufferObject = LxVertexArrayShape::ON;
  root->addChild(shape);

  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  vx_glglue_test_set_recorder(&countUploads, nullptr);
  SoGLRenderAction action(SbViewportRegion(32, 32));
  action.setCacheContext(gl.context().getCacheContextId());
  action.apply(root);
  vx_glglue_test_set_recorder(nullptr, nullptr);

  EXPECT_EQ(bufferUploads, 0);
  EXPECT_GT(gl.pixel(16, 16).r, 150);
  root->unref();
}

} // namespace
