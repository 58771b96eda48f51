/*
 * Builds small Open Inventor scenes, draws them through GL and reads the outcome back as pixels,
 * boxes, picked points or feedback primitives. scene() puts a matrix probe into its root; when
 * feedback() renders that root, the probe stores the inverse viewing transformation in toWorld,
 * which the decoding of the feedback buffer then uses. A root without the probe would be decoded
 * with whatever matrix an earlier render left there. The free functions supply callback nodes that
 * set or read GL state, and sum up lists of primitives.
 */
#include "ShapeScene.h"

#include <lorvex/Lorvex.h>

#include <Inventor/SbMatrix.h>
#include <Inventor/SoDB.h>
#include <Inventor/SoPickedPoint.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoRayPickAction.h>
#include <Inventor/elements/SoGLLazyElement.h>
#include <Inventor/nodes/SoCallback.h>
#include <Inventor/nodes/SoLightModel.h>
#include <Inventor/nodes/SoOrthographicCamera.h>
#include <Inventor/sensors/SoSensorManager.h>

#include <GL/gl.h>

#include <cmath>

void
ShapeScene::SetUp()
{
  // A failed assertion returns from SetUp() at once, so probe can still be null when TearDown()
  // runs.
  ASSERT_TRUE(gl.isValid());
  Lorvex::init();
  probe = new SoCallback;
  // The fixture's own reference keeps the probe alive when a test releases one scene and builds
  // another.
  probe->ref();
  probe->setCallback(&ShapeScene::recordMatrices, this);
}

void
ShapeScene::TearDown()
{
  if (probe) probe->unref();
}

SoSeparator *
ShapeScene::scene(std::initializer_list<SoNode *> nodes)
{
  SoSeparator * root = new SoSeparator;
  // This reference belongs to the caller, whose unref() deletes the root along with the children
  // that nothing else holds.
  root->ref();
  SoOrthographicCamera * camera = new SoOrthographicCamera;
  camera->position.setValue(0.0f, 0.0f, 50.0f);
  camera->height = 2.0f * HALF;
  camera->nearDistance = 1.0f;
  camera->farDistance = 99.0f;
  root->addChild(camera);
  SoLightModel * model = new SoLightModel;
  model->model = SoLightModel::BASE_COLOR;
  root->addChild(model);
  // The probe has to follow the camera, so that both matrices are set when it runs, and precede
  // the nodes, so that no transformation among them ends up in the recorded modelview matrix.
  root->addChild(probe);
  for (SoNode * node : nodes) root->addChild(node);
  return root;
}

void
ShapeScene::render(SoNode * root)
{
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  SoGLRenderAction action(viewport());
  // Render caches belong to one GL context; the id ties those that this action makes or reuses to
  // the test's context.
  action.setCacheContext(gl.context().getCacheContextId());
  action.apply(root);
}

GLTestPixel
ShapeScene::pixelAt(float x, float y) const
{
  // A pixel is 20 / 128 = 0.15625 units wide: x = 3 gives 13 / 0.15625 = 83.2, so column 83. x =
  // HALF gives 128, one past the last column.
  const float perPixel = 2.0f * HALF / SIZE;
  return gl.pixel(static_cast<int>(std::floor((x + HALF) / perPixel)),
                  static_cast<int>(std::floor((y + HALF) / perPixel)));
}

int
ShapeScene::litPixels() const
{
  int lit = 0;
  for (const GLTestPixel & p : gl.pixels())
    if (p.r || p.g || p.b) ++lit;
  return lit;
}

SbBox3f
ShapeScene::boxOf(SoNode * root) const
{
  SoGetBoundingBoxAction action(viewport());
  action.apply(root);
  return action.getBoundingBox();
}

std::unique_ptr<SoPickedPoint>
ShapeScene::pickAt(SoNode * root, float x, float y, float radius) const
{
  SoRayPickAction pick(viewport());
  pick.setRadius(radius);
  // Normalised points run from 0 to 1 across the viewport: x = 3 becomes 13 / 20 = 0.65.
  pick.setNormalizedPoint(SbVec2f((x + HALF) / (2.0f * HALF), (y + HALF) / (2.0f * HALF)));
  pick.apply(root);
  const SoPickedPoint * picked = pick.getPickedPoint();
  // The action owns its picked point and deletes it when it goes out of scope here, so the caller
  // gets a copy.
  return std::unique_ptr<SoPickedPoint>(picked ? picked->copy() : nullptr);
}

void
ShapeScene::recordMatrices(void * data, SoAction * action)
{
  // Box and pick actions traverse this node too, but GL's matrices describe the scene only while
  // it is being rendered.
  if (!action->isOfType(SoGLRenderAction::getClassTypeId())) return;
  ShapeScene * self = static_cast<ShapeScene *>(data);
  SbMatrix modelview, projection;
  // GL's column-major storage has the same memory layout as SbMatrix, which multiplies row
  // vectors, so no transposition is needed.
  glGetFloatv(GL_MODELVIEW_MATRIX, modelview[0]);
  glGetFloatv(GL_PROJECTION_MATRIX, projection[0]);
  self->toWorld = modelview;
  // With row vectors the projection goes on the right; the inverse then leads from normalised
  // device coordinates back to world space.
  self->toWorld.multRight(projection);
  self->toWorld = self->toWorld.inverse();
}

std::vector<FeedbackPrimitive>
ShapeScene::feedback(SoNode * root)
{
  std::vector<GLfloat> buffer(1 << 22);
  // The buffer has to be set before feedback mode is entered. This format writes 12 floats a
  // vertex: x, y, z, w, then four of colour and four of texture coordinates.
  glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_4D_COLOR_TEXTURE, buffer.data());
  glRenderMode(GL_FEEDBACK);
  SoGLRenderAction action(viewport());
  action.setCacheContext(gl.context().getCacheContextId());
  action.apply(root);
  // Leaving feedback mode yields the number of floats written, or a negative number if they did
  // not fit.
  const GLint used = glRenderMode(GL_RENDER);
  std::vector<FeedbackPrimitive> primitives;
  if (used < 0) {
    ADD_FAILURE() << "the feedback buffer overflowed";
    return primitives;
  }

  size_t at = 0;
  // Decodes the vertex at the read position and moves past it, so calls must follow the order of
  // the buffer.
  auto vertex = [&]() {
    const GLfloat * v = &buffer[at];
    at += 12;
    // Window coordinates back to normalised device coordinates, then to
    // world space; the cameras here are orthographic, so w stays 1.
    const SbVec3f ndc(2.0f * v[0] / SIZE - 1.0f, 2.0f * v[1] / SIZE - 1.0f, 2.0f * v[2] - 1.0f);
    FeedbackVertex out;
    toWorld.multVecMatrix(ndc, out.position);
    out.color.setValue(v[4], v[5], v[6], v[7]);
    out.texCoord.setValue(v[8], v[9], v[10], v[11]);
    return out;
  };
  while (at < static_cast<size_t>(used)) {
    const GLint token = static_cast<GLint>(buffer[at++]);
    FeedbackPrimitive primitive;
    if (token == GL_POINT_TOKEN) {
      primitive.kind = FeedbackPrimitive::POINT;
      primitive.vertices.push_back(vertex());
    } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
      primitive.kind = FeedbackPrimitive::LINE;
      primitive.vertices.push_back(vertex());
      primitive.vertices.push_back(vertex());
    } else if (token == GL_POLYGON_TOKEN) {
      primitive.kind = FeedbackPrimitive::POLYGON;
      // A polygon's token is followed by its vertex count, then the vertices.
      const int n = static_cast<int>(buffer[at++]);
      for (int i = 0; i < n; ++i) primitive.vertices.push_back(vertex());
    } else if (token == GL_PASS_THROUGH_TOKEN) {
      // A pass-through token carries a single value, skipped here to stay in step with the tokens.
      ++at;
      continue;
    } else {
      // Bitmaps and pixel rectangles: one vertex, not a shape's primitive.
      vertex();
      continue;
    }
    primitives.push_back(primitive);
  }
  return primitives;
}

namespace {

void
enableNormalTexGen(void *, SoAction * action)
{
  if (!action->isOfType(SoGLRenderAction::getClassTypeId())) return;
  // Texture coordinates are generated only for a unit with a complete
  // texture: one white texel.
  const GLubyte white[4] = {255, 255, 255, 255};
  glBindTexture(GL_TEXTURE_2D, 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glEnable(GL_TEXTURE_2D);
  for (GLenum coordinate : {GL_S, GL_T, GL_R}) glTexGeni(coordinate, GL_TEXTURE_GEN_MODE, GL_NORMAL_MAP);
  glEnable(GL_TEXTURE_GEN_S);
  glEnable(GL_TEXTURE_GEN_T);
  glEnable(GL_TEXTURE_GEN_R);
}

} // namespace

SoNode *
normalsAsTexCoords()
{
  SoCallback * node = new SoCallback;
  node->setCallback(&enableNormalTexGen);
  return node;
}

void
drainDelayQueue()
{
  SoSensorManager * sensors = SoDB::getSensorManager();
  // The limit ends the loop even if a sensor schedules itself again each time it runs.
  for (int pass = 0; pass < 10 && sensors->isDelaySensorPending(); ++pass) sensors->processDelayQueue(FALSE);
}

SoNode *
lazyColorProbe(SbVec4f * color)
{
  // The node keeps just the pointer, so the target of color must outlive its renderings.
  SoCallback * node = new SoCallback;
  node->setCallback(
      [](void * data, SoAction * action) {
        if (!action->isOfType(SoGLRenderAction::getClassTypeId())) return;
        // The lazy element skips the send when its record says GL already has the colour; a shape
        // that changed the colour behind its back therefore shows up in the value read next.
        SoGLLazyElement::sendOnlyDiffuseColor(action->getState());
        SbVec4f * current = static_cast<SbVec4f *>(data);
        glGetFloatv(GL_CURRENT_COLOR, &(*current)[0]);
      },
      color);
  return node;
}

std::vector<FeedbackVertex>
distinctVertices(const std::vector<FeedbackPrimitive> & primitives, float tolerance)
{
  // Vertices are compared with the kept ones only: at tolerance 0.001, points at 0, 0.0008 and
  // 0.0016 on a line leave the first and the third.
  std::vector<FeedbackVertex> found;
  for (const FeedbackPrimitive & primitive : primitives) {
    for (const FeedbackVertex & vertex : primitive.vertices) {
      bool known = false;
      for (const FeedbackVertex & other : found)
        if ((other.position - vertex.position).length() <= tolerance) known = true;
      if (!known) found.push_back(vertex);
    }
  }
  return found;
}

int
countOf(const std::vector<FeedbackPrimitive> & primitives, FeedbackPrimitive::Kind kind)
{
  // A polygon of n vertices splits into n - 2 triangles, so a quad adds 2; points and lines add 1
  // each.
  int count = 0;
  for (const FeedbackPrimitive & primitive : primitives)
    if (primitive.kind == kind)
      count += kind == FeedbackPrimitive::POLYGON ? static_cast<int>(primitive.vertices.size()) - 2 : 1;
  return count;
}

bool
hasVertexNear(const std::vector<FeedbackPrimitive> & primitives, const SbVec3f & point, float tolerance)
{
  for (const FeedbackPrimitive & primitive : primitives)
    for (const FeedbackVertex & vertex : primitive.vertices)
      if ((vertex.position - point).length() <= tolerance) return true;
  return false;
}
