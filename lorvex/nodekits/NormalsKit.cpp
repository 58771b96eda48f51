/*
 * Draws the vertex normals of a scene as red lines. A sensor on the scene field calls rebuild,
 * which sends a callback action through the scene; its point and triangle callbacks append one
 * line per reported vertex to the coordinate and line set nodes under topSeparator. The private
 * class holds its own references to those nodes, and the kit must finish building its parts before
 * the sensor is attached.
 */
#include <lorvex/nodekits/NormalsKit.h>

#include <Inventor/SbMatrix.h>
#include <Inventor/SoPrimitiveVertex.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/nodes/SoCoordinate3.h>
#include <Inventor/nodes/SoIndexedLineSet.h>
#include <Inventor/nodes/SoMaterial.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/sensors/SoFieldSensor.h>

#include <cassert>
#include <memory>

class LxNormalsKitP {
public:
  explicit LxNormalsKitP(LxNormalsKit * owner);
  ~LxNormalsKitP();

  // Appends the line of one vertex: its point and the point length along
  // its normal, both in the coordinates of the scene's root.
  void addLine(SoCallbackAction * action, const SoPrimitiveVertex * vertex);

  static void rebuild(void * closure, SoSensor *);
  static void pointCB(void * closure, SoCallbackAction * action, const SoPrimitiveVertex * v);
  static void triangleCB(void * closure, SoCallbackAction * action, const SoPrimitiveVertex * v1,
                         const SoPrimitiveVertex * v2, const SoPrimitiveVertex * v3);

  LxNormalsKit * owner;
  SoMaterial * material;
  SoCoordinate3 * coordinates;
  SoIndexedLineSet * lines;
  std::unique_ptr<SoCallbackAction> collector;
  SoFieldSensor sceneSensor;
};

LxNormalsKitP::LxNormalsKitP(LxNormalsKit * owner)
    : owner(owner), material(new SoMaterial), coordinates(new SoCoordinate3), lines(new SoIndexedLineSet),
      sceneSensor(&LxNormalsKitP::rebuild, this)
{
  // These references keep the pointers valid even if topSeparator is replaced or releases its
  // children.
  material->ref();
  coordinates->ref();
  lines->ref();
  material->diffuseColor.setValue(1.0f, 0.0f, 0.0f);
  // Both nodes start with one default value, which would otherwise remain in front of the
  // generated data.
  coordinates->point.setNum(0);
  lines->coordIndex.setNum(0);
}

LxNormalsKitP::~LxNormalsKitP()
{
  // Detached first, so that no rebuild can run on nodes that are being released.
  sceneSensor.detach();
  material->unref();
  coordinates->unref();
  lines->unref();
}

void
LxNormalsKitP::addLine(SoCallbackAction * action, const SoPrimitiveVertex * vertex)
{
  const SbMatrix & model = action->getModelMatrix();
  SbVec3f start, end;
  model.multVecMatrix(vertex->getPoint(), start);
  // The offset is added before the transform, so length counts in the shape's own coordinates:
  // under a scale of 2, a length of 1 gives a line of 2.
  model.multVecMatrix(vertex->getPoint() + vertex->getNormal() * owner->length.getValue(), end);
  SoMFVec3f & points = coordinates->point;
  SoMFInt32 & index = lines->coordIndex;
  const int k = points.getNum();
  const int j = index.getNum();
  points.set1Value(k, start);
  points.set1Value(k + 1, end);
  // An index of -1 ends a line. The second line finds k = 2 and j = 3, so it stores points 2 and 3
  // and the indices 2, 3, -1 at places 3 to 5.
  index.set1Value(j, k);
  index.set1Value(j + 1, k + 1);
  index.set1Value(j + 2, -1);
}

// Runs from the delay queue after scene or anything below it changed.
void
LxNormalsKitP::rebuild(void * closure, SoSensor *)
{
  assert(closure && "closure");
  LxNormalsKitP * self = static_cast<LxNormalsKitP *>(closure);
  SoNode * root = self->owner->scene.getValue();
  if (!root) {
    // Without indices nothing is drawn; the old points stay until the next rebuild clears them.
    self->lines->coordIndex.setNum(0);
    return;
  }
  // Made once and kept, because registering the callbacks again would add every line twice.
  // Registration for SoNode covers all shape types.
  if (!self->collector) {
    self->collector.reset(new SoCallbackAction);
    self->collector->addPointCallback(SoNode::getClassTypeId(), &LxNormalsKitP::pointCB, self);
    self->collector->addTriangleCallback(SoNode::getClassTypeId(), &LxNormalsKitP::triangleCB, self);
  }

  SoMFVec3f & points = self->coordinates->point;
  SoMFInt32 & index = self->lines->coordIndex;
  // Each vertex writes five values, and without this each write would notify separately.
  const SbBool pointsNotified = points.enableNotify(FALSE);
  const SbBool indexNotified = index.enableNotify(FALSE);
  points.setNum(0);
  index.setNum(0);
  self->collector->apply(root);
  points.enableNotify(pointsNotified);
  index.enableNotify(indexNotified);
  // One notification announces the whole rebuild. A kit inside its own
  // scene hears it again through scene: that is no change to rebuild for.
  self->lines->touch();
  self->sceneSensor.unschedule();
}

void
LxNormalsKitP::pointCB(void * closure, SoCallbackAction * action, const SoPrimitiveVertex * v)
{
  assert(closure && "closure");
  static_cast<LxNormalsKitP *>(closure)->addLine(action, v);
}

void
LxNormalsKitP::triangleCB(void * closure, SoCallbackAction * action, const SoPrimitiveVertex * v1,
                          const SoPrimitiveVertex * v2, const SoPrimitiveVertex * v3)
{
  assert(closure && "closure");
  LxNormalsKitP * self = static_cast<LxNormalsKitP *>(closure);
  // A corner shared by several triangles gets a line from each of them, so a single triangle adds
  // 6 points and 9 indices.
  for (const SoPrimitiveVertex * v : {v1, v2, v3}) self->addLine(action, v);
}

SO_KIT_SOURCE(LxNormalsKit)

void
LxNormalsKit::initClass()
{
  SO_KIT_INIT_CLASS(LxNormalsKit, SoBaseKit, "BaseKit");
}

LxNormalsKit::LxNormalsKit()
{
  SO_KIT_CONSTRUCTOR(LxNormalsKit);
  SO_KIT_ADD_FIELD(scene, (nullptr));
  SO_KIT_ADD_FIELD(length, (1.0f));
  SO_KIT_ADD_CATALOG_ENTRY(topSeparator, SoSeparator, FALSE, this, "", FALSE);
  SO_KIT_INIT_INSTANCE();

  pimpl = new LxNormalsKitP(this);
  SoSeparator * top = new SoSeparator;
  top->addChild(pimpl->material);
  top->addChild(pimpl->coordinates);
  top->addChild(pimpl->lines);
  // TRUE for the last argument allows a part that the catalog declares private to be set.
  setAnyPart("topSeparator", top, TRUE);
  pimpl->sceneSensor.attach(&scene);
}

LxNormalsKit::~LxNormalsKit()
{
  // Runs while the scene field still exists, so the sensor can detach from it.
  delete pimpl;
}

void
LxNormalsKit::setDefaultOnNonWritingFields()
{
  inherited::setDefaultOnNonWritingFields();
  // The lines are derived from scene, so the part is marked as default to keep the generated
  // geometry out of written files.
  topSeparator.setDefault(TRUE);
}
