/*
 * Checks how solid shapes render through GL against three independent expectations. One test
 * captures the polygons GL receives, using feedback mode, and compares them with the triangles a
 * callback action collects from the same scene; both end up in window coordinates, so they can be
 * compared corner by corner. The other two read single pixels of the rendered picture to find
 * which material a part took and whether its normals face the light. Scenes are built afresh for
 * each case from factory functions, referenced before an action is applied and released at the end
 * of the loop body.
 */
#include <Inventor/SoPrimitiveVertex.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/nodes/SoComplexity.h>
#include <Inventor/nodes/SoCone.h>
#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoCylinder.h>
#include <Inventor/nodes/SoDirectionalLight.h>
#include <Inventor/nodes/SoLightModel.h>
#include <Inventor/nodes/SoMaterialBinding.h>
#include <Inventor/nodes/SoRotation.h>
#include <Inventor/nodes/SoSphere.h>

#include "SceneTestSupport.h"

#include <GL/gl.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// Four units across 64 pixels make 16 pixels per unit, so a shape reaching from -1 to 1 covers
// pixels 16 to 48 and leaves a margin of background.
const float VIEW_HEIGHT = 4.0f;

typedef std::vector<SbVec2f> Polygon;

// The pixel an object point lands on under orthoCamera(VIEW_HEIGHT).
SbVec2f
windowPoint(const SbVec3f & p)
{
  // The view centre is the origin, hence the 0.5: x = 1 gives (1 / 4 + 0.5) * 64 = 48. Depth is
  // dropped because an orthographic view does not shift points by their distance.
  const float size = static_cast<float>(SceneTest::SIZE);
  return SbVec2f((p[0] / VIEW_HEIGHT + 0.5f) * size, (p[1] / VIEW_HEIGHT + 0.5f) * size);
}

void
collectTriangle(void * data, SoCallbackAction *, const SoPrimitiveVertex * v1, const SoPrimitiveVertex * v2,
                const SoPrimitiveVertex * v3)
{
  // The points arrive in object space. They can be projected directly because the scenes compared
  // this way hold no transformation.
  static_cast<std::vector<Polygon> *>(data)->push_back(
      Polygon{windowPoint(v1->getPoint()), windowPoint(v2->getPoint()), windowPoint(v3->getPoint())});
}

// The triangles the scene's shapes generate, in window coordinates.
std::vector<Polygon>
generatedTriangles(SoNode * scene)
{
  std::vector<Polygon> triangles;
  SoCallbackAction action;
  // Registering for the base class SoShape catches triangles from all shape types derived from it.
  action.addTriangleCallback(SoShape::getClassTypeId(), &collectTriangle, &triangles);
  action.apply(scene);
  return triangles;
}

::testing::AssertionResult
samePolygons(const std::vector<Polygon> & drawn, const std::vector<Polygon> & generated)
{
  // Equal sizes are required first, which also keeps the index into generated in range below. The
  // comparison depends on order: triangles and their corners must come in the same sequence on
  // both sides.
  if (drawn.size() != generated.size())
    return ::testing::AssertionFailure() << drawn.size() << " polygons drawn, " << generated.size() << " generated";
  for (size_t i = 0; i < drawn.size(); ++i) {
    // Clipping at the view volume can add corners to a polygon, so the shapes have to fit inside
    // the view.
    if (drawn[i].size() != 3) return ::testing::AssertionFailure() << "polygon " << i << " is no triangle";
    // The tolerance is a thousandth of a pixel, enough for rounding differences between GL's
    // transformation and windowPoint.
    for (size_t k = 0; k < 3; ++k)
      if ((drawn[i][k] - generated[i][k]).length() > 1e-3f)
        return ::testing::AssertionFailure()
               << "polygon " << i << " corner " << k << " drawn at (" << drawn[i][k][0] << ", " << drawn[i][k][1]
               << "), generated at (" << generated[i][k][0] << ", " << generated[i][k][1] << ")";
  }
  return ::testing::AssertionSuccess();
}

struct SolidCase {
  std::string name;
  std::function<SoNode *()> make;
};

// Puts the complexity ahead of the shape, since a property affects what is traversed after it, and
// wraps both in a separator so that it does not leak out. The group is returned unreferenced; the
// caller's scene takes ownership by adding it.
SoNode *
withComplexity(float value, SoNode * shape, SoComplexity::Type type = SoComplexity::OBJECT_SPACE)
{
  SoSeparator * group = new SoSeparator;
  SoComplexity * complexity = new SoComplexity;
  complexity->value = value;
  complexity->type = type;
  group->addChild(complexity);
  group->addChild(shape);
  return group;
}

// Holds factories instead of nodes, because each test destroys its scene and needs new shapes. The
// names carry meaning: the lighting test skips those containing "only".
const std::vector<SolidCase> &
solidCases()
{
  static const std::vector<SolidCase> cases = {
      {"cube", [] { return static_cast<SoNode *>(new SoCube); }},
      {"coarse sphere", [] { return withComplexity(0.1f, new SoSphere); }},
      {"fine sphere", [] { return withComplexity(1.0f, new SoSphere); }},
      {"sphere in screen space", [] { return withComplexity(0.9f, new SoSphere, SoComplexity::SCREEN_SPACE); }},
      {"cylinder", [] { return static_cast<SoNode *>(new SoCylinder); }},
      {"cylinder top only",
       [] {
         SoCylinder * cylinder = new SoCylinder;
         cylinder->parts = SoCylinder::TOP;
         return withComplexity(0.8f, cylinder);
       }},
      {"cone", [] { return static_cast<SoNode *>(new SoCone); }},
      {"cone sides only",
       [] {
         SoCone * cone = new SoCone;
         cone->parts = SoCone::SIDES;
         return static_cast<SoNode *>(cone);
       }},
  };
  return cases;
}

class SolidDrawing : public SceneTest {
protected:
  // The polygons GL was given while drawing the scene, as feedback reports
  // them in window coordinates.
  std::vector<Polygon> drawnPolygons(SoNode * scene)
  {
    // A triangle takes 8 values (token, corner count, three x, y pairs), so 262144 floats have
    // room for 32768 triangles.
    std::vector<GLfloat> buffer(1 << 18);
    // Feedback state belongs to the GL context, so the renderer's own context must be current
    // before the calls that follow.
    EXPECT_TRUE(renderer.makeCurrent());
    // GL requires the buffer to be set before feedback mode is entered. GL_2D reports x and y
    // alone for each corner.
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_2D, buffer.data());
    glRenderMode(GL_FEEDBACK);
    render(scene);
    // Leaving feedback mode returns the number of values written, or a negative number on
    // overflow. In that case the loop below does not run and the result is empty.
    const GLint used = glRenderMode(GL_RENDER);
    EXPECT_GE(used, 0) << "the feedback buffer overflowed";

    std::vector<Polygon> polygons;
    for (GLint i = 0; i < used;) {
      const GLint token = static_cast<GLint>(buffer[static_cast<size_t>(i++)]);
      if (token != GL_POLYGON_TOKEN) {
        ADD_FAILURE() << "feedback token " << token << " where only polygons were expected";
        // Other tokens have records of another length, so the position of the next token is no
        // longer known.
        break;
      }
      const GLint count = static_cast<GLint>(buffer[static_cast<size_t>(i++)]);
      Polygon polygon;
      for (GLint k = 0; k < count; ++k, i += 2)
        polygon.emplace_back(buffer[static_cast<size_t>(i)], buffer[static_cast<size_t>(i + 1)]);
      polygons.push_back(polygon);
    }
    return polygons;
  }
};

TEST_F(SolidDrawing, DrawsExactlyTheTrianglesItGenerates)
{
  for (const SolidCase & c : solidCases()) {
    SoSeparator * scene = new SoSeparator;
    scene->ref();
    scene->addChild(orthoCamera(VIEW_HEIGHT));
    scene->addChild(c.make());
    const std::vector<Polygon> generated = generatedTriangles(scene);
    // Without this check a shape that neither generates nor draws anything would pass as equal.
    EXPECT_GT(generated.size(), 0u) << c.name;
    EXPECT_TRUE(samePolygons(drawnPolygons(scene), generated)) << c.name;
    scene->unref();
  }
}

const SbColor RED(1, 0, 0), GREEN(0, 1, 0), BLUE(0, 0, 1), YELLOW(1, 1, 0), CYAN(0, 1, 1), MAGENTA(1, 0, 1);

struct PartCase {
  std::string name;
  std::function<SoNode *()> make;
  SoMaterialBinding::Binding binding;
  SbVec3f axis;
  float angle;  // turning the part looked at towards the camera
  SbColor expected;
};

TEST_F(SolidDrawing, PartsTakeTheirOwnMaterialsUnderPerPartAndPerFaceBindings)
{
  auto cube = [] { return static_cast<SoNode *>(new SoCube); };
  auto cylinder = [] { return static_cast<SoNode *>(new SoCylinder); };
  auto cone = [] { return static_cast<SoNode *>(new SoCone); };
  auto sphere = [] { return static_cast<SoNode *>(new SoSphere); };
  const SbVec3f X(1, 0, 0), Y(0, 1, 0);
  const float QUARTER = static_cast<float>(M_PI / 2);
  // The expected colour tells which index a part uses. A quarter turn about X brings the cube's
  // top to the camera, and CYAN, the fifth colour, shows that the top has index 4. Under OVERALL
  // the same view must give RED, the first colour.
  const std::vector<PartCase> cases = {
      {"cube front", cube, SoMaterialBinding::PER_FACE, X, 0.0f, RED},
      {"cube top", cube, SoMaterialBinding::PER_FACE, X, QUARTER, CYAN},
      {"cube right", cube, SoMaterialBinding::PER_PART_INDEXED, Y, -QUARTER, YELLOW},
      {"cube back", cube, SoMaterialBinding::PER_PART, Y, 2 * QUARTER, GREEN},
      {"cube bottom", cube, SoMaterialBinding::PER_FACE_INDEXED, X, -QUARTER, MAGENTA},
      {"cube top, overall", cube, SoMaterialBinding::OVERALL, X, QUARTER, RED},
      {"cylinder sides", cylinder, SoMaterialBinding::PER_PART, X, 0.0f, RED},
      {"cylinder top", cylinder, SoMaterialBinding::PER_PART, X, QUARTER, GREEN},
      {"cylinder bottom", cylinder, SoMaterialBinding::PER_FACE, X, -QUARTER, BLUE},
      {"cylinder top, overall", cylinder, SoMaterialBinding::OVERALL, X, QUARTER, RED},
      {"cone sides", cone, SoMaterialBinding::PER_PART, X, 0.0f, RED},
      {"cone bottom", cone, SoMaterialBinding::PER_PART, X, -QUARTER, GREEN},
      {"sphere", sphere, SoMaterialBinding::PER_PART, X, QUARTER, RED},
  };
  for (const PartCase & c : cases) {
    SoSeparator * scene = new SoSeparator;
    scene->ref();
    scene->addChild(orthoCamera(VIEW_HEIGHT));
    SoLightModel * model = new SoLightModel;
    // Without lighting the pixel shows the diffuse colour itself, so it can be compared with the
    // table.
    model->model = SoLightModel::BASE_COLOR;
    scene->addChild(model);
    scene->addChild(material({RED, GREEN, BLUE, YELLOW, CYAN, MAGENTA}));
    SoMaterialBinding * binding = new SoMaterialBinding;
    binding->value = c.binding;
    scene->addChild(binding);
    SoRotation * rotation = new SoRotation;
    rotation->rotation.setValue(c.axis, c.angle);
    // Coming after the camera, the rotation turns the shape and leaves the view as it is.
    scene->addChild(rotation);
    scene->addChild(c.make());
    render(scene);
    EXPECT_TRUE(nearRgb(centre(), rgbOf(c.expected))) << c.name;
    EXPECT_TRUE(nearRgb(pixel(1, 1), background())) << c.name;
    scene->unref();
  }
}

TEST_F(SolidDrawing, NormalsFaceOutwardsSoTheSideTowardsTheLightIsBrighter)
{
  for (const SolidCase & c : solidCases()) {
    // A cylinder's top alone is seen edge-on by this camera and would leave the sampled pixels
    // empty.
    if (c.name.find("only") != std::string::npos) continue;
    SoSeparator * scene = new SoSeparator;
    scene->ref();
    scene->addChild(orthoCamera(VIEW_HEIGHT));
    SoDirectionalLight * light = new SoDirectionalLight;
    light->direction.setValue(-1.0f, 0.0f, -1.0f);  // from the right front
    scene->addChild(light);
    scene->addChild(material({SbColor(0.8f, 0.8f, 0.8f)}));
    SoRotation * rotation = new SoRotation;  // so that a cube shows a left and a right face
    // After the 45 degree turn the cube's front face has the normal (0.7, 0, 0.7), straight
    // against the light, while its left face has (-0.7, 0, 0.7), at a right angle to it, and gets
    // no diffuse light.
    rotation->rotation.setValue(SbVec3f(0, 1, 0), static_cast<float>(M_PI / 4));
    scene->addChild(rotation);
    scene->addChild(c.make());
    render(scene);
    // The samples lie half a unit to either side and a quarter unit below the centre, where the
    // cone is already wide enough to cover them.
    const Rgb right = pixel(SIZE / 2 + 8, SIZE / 2 - 4);
    const Rgb left = pixel(SIZE / 2 - 8, SIZE / 2 - 4);
    EXPECT_GT(right.r, left.r + 40) << c.name << ": right " << right << ", left " << left;
    EXPECT_GT(left.r, 0) << c.name << " unlit side gets the ambient light";
    scene->unref();
  }
}

} // namespace
