/*
 * Keeps lists of application callbacks and runs them as a traversal meets nodes and primitives.
 * The add methods feed the lists through addEntry, each entry pairing a node type with a function
 * and its data. Around a node, invokePreCallbacks and invokePostCallbacks run the matching entries
 * and reduce their answers to one response, and an ABORT also terminates the action. For shapes,
 * shouldGeneratePrimitives looks through the same lists that the three primitive invokers walk.
 * The getters read the traversal state, so they are meant for callbacks running while the action
 * is applied.
 */
#include <Inventor/actions/SoCallbackAction.h>

#include <Inventor/SbColor.h>
#include <Inventor/elements/SoUnitsElement.h>
#include <Inventor/elements/SoCacheElement.h>
#include <Inventor/elements/SoClipPlaneElement.h>
#include <Inventor/elements/SoComplexityElement.h>
#include <Inventor/elements/SoComplexityTypeElement.h>
#include <Inventor/elements/SoCoordinateElement.h>
#include <Inventor/elements/SoCreaseAngleElement.h>
#include <Inventor/elements/SoDecimationPercentageElement.h>
#include <Inventor/elements/SoDecimationTypeElement.h>
#include <Inventor/elements/SoDrawStyleElement.h>
#include <Inventor/elements/SoEnvironmentElement.h>
#include <Inventor/elements/SoFocalDistanceElement.h>
#include <Inventor/elements/SoFontNameElement.h>
#include <Inventor/elements/SoFontSizeElement.h>
#include <Inventor/elements/SoLazyElement.h>
#include <Inventor/elements/SoLightAttenuationElement.h>
#include <Inventor/elements/SoLightElement.h>
#include <Inventor/elements/SoLightModelElement.h>
#include <Inventor/elements/SoLinePatternElement.h>
#include <Inventor/elements/SoLineWidthElement.h>
#include <Inventor/elements/SoMaterialBindingElement.h>
#include <Inventor/elements/SoModelMatrixElement.h>
#include <Inventor/elements/SoMultiTextureCoordinateElement.h>
#include <Inventor/elements/SoMultiTextureEnabledElement.h>
#include <Inventor/elements/SoMultiTextureImageElement.h>
#include <Inventor/elements/SoNormalBindingElement.h>
#include <Inventor/elements/SoNormalElement.h>
#include <Inventor/elements/SoOverrideElement.h>
#include <Inventor/elements/SoPickStyleElement.h>
#include <Inventor/elements/SoPointSizeElement.h>
#include <Inventor/elements/SoPolygonOffsetElement.h>
#include <Inventor/elements/SoProjectionMatrixElement.h>
#include <Inventor/elements/SoShapeHintsElement.h>
#include <Inventor/elements/SoShapeStyleElement.h>
#include <Inventor/elements/SoSwitchElement.h>
#include <Inventor/elements/SoTextureCoordinateBindingElement.h>
#include <Inventor/elements/SoTextureCoordinateElement.h>
#include <Inventor/elements/SoTextureMatrixElement.h>
#include <Inventor/elements/SoTextureOverrideElement.h>
#include <Inventor/elements/SoTextureQualityElement.h>
#include <Inventor/elements/SoTransparencyTypeElement.h>
#include <Inventor/elements/SoViewVolumeElement.h>
#include <Inventor/elements/SoViewingMatrixElement.h>
#include <Inventor/elements/SoViewportRegionElement.h>
#include <Inventor/errors/SoDebugError.h>
#include <Inventor/nodes/SoNode.h>

SO_ACTION_SOURCE(SoCallbackAction)

namespace {

// Stops at the first entry whose type the shape has or derives from, so an entry for a base type
// wants its subtypes too. An empty list answers false.
template <class Entries>
bool
anyFor(const Entries & entries, const SoNode * shape)
{
  for (const auto & entry : entries)
    if (shape->isOfType(entry.type)) return true;
  return false;
}

} // namespace

void
SoCallbackAction::initClass()
{
  SO_ACTION_INTERNAL_INIT_CLASS(SoCallbackAction, SoAction);
  // The method table falls back to the nearest ancestor type, so this entry covers node types that
  // add no method for this action.
  SO_ACTION_ADD_METHOD(SoNode, SoNode::callbackS);
  SO_ENABLE(SoCallbackAction, SoUnitsElement);
  SO_ENABLE(SoCallbackAction, SoSwitchElement);
  SO_ENABLE(SoCallbackAction, SoOverrideElement);
  SO_ENABLE(SoCallbackAction, SoModelMatrixElement);
  SO_ENABLE(SoCallbackAction, SoViewingMatrixElement);
  SO_ENABLE(SoCallbackAction, SoProjectionMatrixElement);
  SO_ENABLE(SoCallbackAction, SoViewVolumeElement);
  SO_ENABLE(SoCallbackAction, SoViewportRegionElement);
  SO_ENABLE(SoCallbackAction, SoComplexityElement);
  SO_ENABLE(SoCallbackAction, SoComplexityTypeElement);
  SO_ENABLE(SoCallbackAction, SoDrawStyleElement);
  SO_ENABLE(SoCallbackAction, SoPickStyleElement);
  SO_ENABLE(SoCallbackAction, SoDecimationTypeElement);
  SO_ENABLE(SoCallbackAction, SoDecimationPercentageElement);
  SO_ENABLE(SoCallbackAction, SoFocalDistanceElement);
  SO_ENABLE(SoCallbackAction, SoCacheElement);
  SO_ENABLE(SoCallbackAction, SoLazyElement);
  SO_ENABLE(SoCallbackAction, SoShapeStyleElement);
  SO_ENABLE(SoCallbackAction, SoTransparencyTypeElement);
  SO_ENABLE(SoCallbackAction, SoLightModelElement);
  SO_ENABLE(SoCallbackAction, SoShapeHintsElement);
  SO_ENABLE(SoCallbackAction, SoCreaseAngleElement);
  SO_ENABLE(SoCallbackAction, SoPolygonOffsetElement);
  SO_ENABLE(SoCallbackAction, SoLineWidthElement);
  SO_ENABLE(SoCallbackAction, SoPointSizeElement);
  SO_ENABLE(SoCallbackAction, SoLinePatternElement);
  SO_ENABLE(SoCallbackAction, SoClipPlaneElement);
  SO_ENABLE(SoCallbackAction, SoLightElement);
  SO_ENABLE(SoCallbackAction, SoEnvironmentElement);
  SO_ENABLE(SoCallbackAction, SoLightAttenuationElement);
  SO_ENABLE(SoCallbackAction, SoFontNameElement);
  SO_ENABLE(SoCallbackAction, SoFontSizeElement);
  SO_ENABLE(SoCallbackAction, SoCoordinateElement);
  SO_ENABLE(SoCallbackAction, SoNormalElement);
  SO_ENABLE(SoCallbackAction, SoMultiTextureCoordinateElement);
  SO_ENABLE(SoCallbackAction, SoMultiTextureEnabledElement);
  SO_ENABLE(SoCallbackAction, SoMultiTextureImageElement);
  SO_ENABLE(SoCallbackAction, SoTextureMatrixElement);
  SO_ENABLE(SoCallbackAction, SoTextureOverrideElement);
  SO_ENABLE(SoCallbackAction, SoTextureQualityElement);
}

SoCallbackAction::SoCallbackAction() : SoCallbackAction(SbViewportRegion()) {}

SoCallbackAction::SoCallbackAction(const SbViewportRegion & region) : viewportRegion(region), response(CONTINUE)
{
  SO_ACTION_CONSTRUCTOR(SoCallbackAction);
}

SoCallbackAction::~SoCallbackAction() = default;

void
SoCallbackAction::beginTraversal(SoNode * node)
{
  // Clears the answer of an earlier application, which getCurrentResponse would otherwise report
  // until the first invokePreCallbacks.
  response = CONTINUE;
  // Set before any node is visited, so nodes and callbacks find it in the state. A region given to
  // setViewportRegion in mid-traversal waits for the next beginTraversal.
  SoViewportRegionElement::set(getState(), viewportRegion);
  inherited::beginTraversal(node);
}

// -- callbacks -------------------------------------------------------------

template <class Callback>
void
SoCallbackAction::addEntry(std::vector<Entry<Callback>> & entries, const SoType type, Callback * cb, void * data,
                           const char * source)
{
  // Refusing NULL here lets the invoke methods call an entry's callback without a test. The
  // message names the public method that was called, passed in as source.
  if (!cb) {
    SoDebugError::post(source, "the callback is NULL");
    return;
  }
  // Entries run in the order they were added, and one added twice runs twice. Only the data
  // pointer is kept, and the class has no way to take an entry out again, so the data must stay
  // valid as long as the action is applied.
  entries.push_back(Entry<Callback>{type, cb, data});
}

void
SoCallbackAction::addPreCallback(const SoType type, SoCallbackActionCB * cb, void * data)
{
  addEntry(preCallbacks, type, cb, data, "SoCallbackAction::addPreCallback");
}

void
SoCallbackAction::addPostCallback(const SoType type, SoCallbackActionCB * cb, void * data)
{
  addEntry(postCallbacks, type, cb, data, "SoCallbackAction::addPostCallback");
}

void
SoCallbackAction::addPreTailCallback(SoCallbackActionCB * cb, void * data)
{
  // Tail callbacks go by the place in the path: runNodeCallbacks gets ofAnyType TRUE for both tail
  // lists, so the bad type stored here is never compared.
  addEntry(preTailCallbacks, SoType::badType(), cb, data, "SoCallbackAction::addPreTailCallback");
}

void
SoCallbackAction::addPostTailCallback(SoCallbackActionCB * cb, void * data)
{
  addEntry(postTailCallbacks, SoType::badType(), cb, data, "SoCallbackAction::addPostTailCallback");
}

void
SoCallbackAction::addTriangleCallback(const SoType type, SoTriangleCB * cb, void * data)
{
  addEntry(triangleCallbacks, type, cb, data, "SoCallbackAction::addTriangleCallback");
}

void
SoCallbackAction::addLineSegmentCallback(const SoType type, SoLineSegmentCB * cb, void * data)
{
  addEntry(lineSegmentCallbacks, type, cb, data, "SoCallbackAction::addLineSegmentCallback");
}

void
SoCallbackAction::addPointCallback(const SoType type, SoPointCB * cb, void * data)
{
  addEntry(pointCallbacks, type, cb, data, "SoCallbackAction::addPointCallback");
}

// Folds the answers into response: a PRUNE is remembered while the remaining entries still run, a
// later CONTINUE does not take it back, and an ABORT stops the loop. CONTINUE, PRUNE, CONTINUE
// gives PRUNE; after PRUNE, ABORT a third callback is not called and the result is ABORT.
void
SoCallbackAction::runNodeCallbacks(const std::vector<NodeEntry> & entries, const SoNode * node, SbBool ofAnyType)
{
  // A callback may add callbacks: only those there at the start run.
  const size_t count = entries.size();
  // Testing response before the first entry also keeps the tail callbacks, run by a second call,
  // from starting after a type callback answered ABORT.
  for (size_t i = 0; i < count && response != ABORT; ++i) {
    // Copied because the callback may add to this very list, and a growing vector moves its
    // elements away from under a reference.
    const NodeEntry entry = entries[i];
    if (!ofAnyType && !node->isOfType(entry.type)) continue;
    const Response answer = entry.callback(entry.data, this, node);
    if (answer == ABORT) {
      // The response informs the current caller, while the terminated flag makes later
      // invokePreCallbacks and invokePostCallbacks return early.
      response = ABORT;
      setTerminated(TRUE);
    } else if (answer == PRUNE) {
      response = PRUNE;
    }
  }
}

void
SoCallbackAction::invokePreCallbacks(const SoNode * node)
{
  // Reset before the early return, so that a NULL node or a terminated action leaves CONTINUE and
  // not the previous node's answer.
  response = CONTINUE;
  if (!node || hasTerminated()) return;
  runNodeCallbacks(preCallbacks, node, FALSE);
  // A PRUNE from the type callbacks does not stop these; only an ABORT does.
  if (isAtPathTail()) runNodeCallbacks(preTailCallbacks, node, TRUE);
}

void
SoCallbackAction::invokePostCallbacks(const SoNode * node)
{
  if (!node || hasTerminated()) return;
  // After a node there is nothing left to prune, so a PRUNE given by a post-callback is undone
  // below and only an ABORT is kept. If response is CONTINUE here and a callback answers PRUNE, it
  // is CONTINUE again on return.
  const Response saved = response;
  // The tail callbacks come first here and last in invokePreCallbacks, so calls around a tail node
  // nest: type pre, tail pre, tail post, type post.
  if (isAtPathTail()) runNodeCallbacks(postTailCallbacks, node, TRUE);
  runNodeCallbacks(postCallbacks, node, FALSE);
  if (response != ABORT) response = saved;
}

SbBool
SoCallbackAction::shouldGeneratePrimitives(const SoNode * shape) const
{
  if (!shape) return FALSE;
  // One match in any list is enough. The invoke methods filter by type again, so a shape that
  // generates for the sake of a point callback does not reach triangle callbacks for other types.
  return anyFor(triangleCallbacks, shape) || anyFor(lineSegmentCallbacks, shape) || anyFor(pointCallbacks, shape);
}

void
SoCallbackAction::invokeTriangleCallbacks(const SoNode * shape, const SoPrimitiveVertex * v1,
                                          const SoPrimitiveVertex * v2, const SoPrimitiveVertex * v3)
{
  // The index and the count taken at the start allow a callback to add triangle callbacks: the
  // vector may move, and new entries wait for the next triangle. A NULL shape ends the loop before
  // the first entry. These callbacks give no answer, so every matching entry runs.
  for (size_t i = 0, count = triangleCallbacks.size(); shape && i < count; ++i)
    if (shape->isOfType(triangleCallbacks[i].type))
      triangleCallbacks[i].callback(triangleCallbacks[i].data, this, v1, v2, v3);
}

void
SoCallbackAction::invokeLineSegmentCallbacks(const SoNode * shape, const SoPrimitiveVertex * v1,
                                             const SoPrimitiveVertex * v2)
{
  for (size_t i = 0, count = lineSegmentCallbacks.size(); shape && i < count; ++i)
    if (shape->isOfType(lineSegmentCallbacks[i].type))
      lineSegmentCallbacks[i].callback(lineSegmentCallbacks[i].data, this, v1, v2);
}

void
SoCallbackAction::invokePointCallbacks(const SoNode * shape, const SoPrimitiveVertex * v)
{
  // The test uses the shape that generated the point, so an entry for a base type hears the points
  // of derived shapes too.
  for (size_t i = 0, count = pointCallbacks.size(); shape && i < count; ++i)
    if (shape->isOfType(pointCallbacks[i].type)) pointCallbacks[i].callback(pointCallbacks[i].data, this, v);
}

// -- state getters ---------------------------------------------------------

const SbMatrix &
SoCallbackAction::getModelMatrix() const
{
  // This and the other getters answer for the node at hand, often by reference. A callback that
  // needs the value later should copy it, since the state changes as the traversal goes on.
  return SoModelMatrixElement::get(getState());
}

const SbMatrix &
SoCallbackAction::getViewingMatrix() const
{
  return SoViewingMatrixElement::get(getState());
}

const SbMatrix &
SoCallbackAction::getProjectionMatrix() const
{
  return SoProjectionMatrixElement::get(getState());
}

const SbMatrix &
SoCallbackAction::getTextureMatrix() const
{
  return SoTextureMatrixElement::get(getState());
}

int32_t
SoCallbackAction::getNumCoordinates() const
{
  const SoCoordinateElement * element = SoCoordinateElement::getInstance(getState());
  // An element missing from the state counts as an empty list, so a loop over the count does
  // nothing.
  return element ? element->getNum() : 0;
}

const SbVec3f &
SoCallbackAction::getCoordinate3(const int index) const
{
  const SoCoordinateElement * element = SoCoordinateElement::getInstance(getState());
  return element ? element->get3(index) : SoCoordinateElement::getDefault3();
}

const SbVec4f &
SoCallbackAction::getCoordinate4(const int index) const
{
  const SoCoordinateElement * element = SoCoordinateElement::getInstance(getState());
  return element ? element->get4(index) : SoCoordinateElement::getDefault4();
}

int32_t
SoCallbackAction::getNumNormals() const
{
  const SoNormalElement * element = SoNormalElement::getInstance(getState());
  return element ? element->getNum() : 0;
}

const SbVec3f &
SoCallbackAction::getNormal(const int index) const
{
  // Static because a reference to it is returned; a local vector would be gone by then. It serves
  // only when the state has no normal element.
  static const SbVec3f zAxis(0.0f, 0.0f, 1.0f);
  const SoNormalElement * element = SoNormalElement::getInstance(getState());
  return element ? element->get(index) : zAxis;
}

SoTextureCoordinateBinding::Binding
SoCallbackAction::getTextureCoordinateBinding() const
{
  // The cast goes by value, so the enumerators of the node class and the element must keep the
  // same numbers. The same holds for the other enum casts in these getters.
  return static_cast<SoTextureCoordinateBinding::Binding>(SoTextureCoordinateBindingElement::get(getState()));
}

int32_t
SoCallbackAction::getNumTextureCoordinates() const
{
  const SoMultiTextureCoordinateElement * element = SoTextureCoordinateElement::getInstance(getState());
  // The 0 picks texture unit 0, here and in the coordinate getters that follow.
  return element ? element->getNum(0) : 0;
}

const SbVec2f &
SoCallbackAction::getTextureCoordinate2(const int index) const
{
  static const SbVec2f origin(0.0f, 0.0f);
  const SoMultiTextureCoordinateElement * element = SoTextureCoordinateElement::getInstance(getState());
  return element ? element->get2(0, index) : origin;
}

const SbVec3f &
SoCallbackAction::getTextureCoordinate3(const int index) const
{
  static const SbVec3f origin(0.0f, 0.0f, 0.0f);
  const SoMultiTextureCoordinateElement * element = SoTextureCoordinateElement::getInstance(getState());
  return element ? element->get3(0, index) : origin;
}

const SbVec4f &
SoCallbackAction::getTextureCoordinate4(const int index) const
{
  // The fourth component is 1 so that dividing by it, as homogeneous coordinates require, gives
  // (0, 0, 0) and not 0 / 0.
  static const SbVec4f origin(0.0f, 0.0f, 0.0f, 1.0f);
  const SoMultiTextureCoordinateElement * element = SoTextureCoordinateElement::getInstance(getState());
  return element ? element->get4(0, index) : origin;
}

const unsigned char *
SoCallbackAction::getTextureImage(SbVec2s & size, int & numComponents) const
{
  return SoMultiTextureImageElement::getImage(getState(), size, numComponents);
}

SoTexture2::Model
SoCallbackAction::getTextureModel() const
{
  return static_cast<SoTexture2::Model>(SoMultiTextureImageElement::getModel(getState()));
}

SoTexture2::Wrap
SoCallbackAction::getTextureWrapS() const
{
  return static_cast<SoTexture2::Wrap>(SoMultiTextureImageElement::getWrapS(getState()));
}

SoTexture2::Wrap
SoCallbackAction::getTextureWrapT() const
{
  return static_cast<SoTexture2::Wrap>(SoMultiTextureImageElement::getWrapT(getState()));
}

SbColor
SoCallbackAction::getTextureBlendColor() const
{
  return SoMultiTextureImageElement::getBlendColor(getState());
}

const SbViewVolume &
SoCallbackAction::getViewVolume() const
{
  return SoViewVolumeElement::get(getState());
}

const SbViewportRegion &
SoCallbackAction::getViewportRegion() const
{
  // Answers the region held by the state, not the member that setViewportRegion changes, so the
  // two can differ during a traversal.
  return SoViewportRegionElement::get(getState());
}

float
SoCallbackAction::getFocalDistance() const
{
  return SoFocalDistanceElement::get(getState());
}

float
SoCallbackAction::getComplexity() const
{
  return SoComplexityElement::get(getState());
}

int32_t
SoCallbackAction::getSwitch() const
{
  return SoSwitchElement::get(getState());
}

// -- material and draw state ----------------------------------------------

void
SoCallbackAction::getMaterial(SbColor & ambient, SbColor & diffuse, SbColor & specular, SbColor & emission,
                              float & shininess, float & transparency, const int index) const
{
  SoState * state = getState();
  ambient = SoLazyElement::getAmbient(state);
  // Diffuse colour and transparency take the same index, which keeps a colour together with its
  // own transparency; a caller stepping through the materials gets the other four values
  // unchanged.
  diffuse = SoLazyElement::getDiffuse(state, index);
  specular = SoLazyElement::getSpecular(state);
  emission = SoLazyElement::getEmissive(state);
  shininess = SoLazyElement::getShininess(state);
  transparency = SoLazyElement::getTransparency(state, index);
}

SoShapeHints::VertexOrdering
SoCallbackAction::getVertexOrdering() const
{
  return static_cast<SoShapeHints::VertexOrdering>(SoShapeHintsElement::getVertexOrdering(getState()));
}

SoShapeHints::ShapeType
SoCallbackAction::getShapeType() const
{
  return static_cast<SoShapeHints::ShapeType>(SoShapeHintsElement::getShapeType(getState()));
}

SoShapeHints::FaceType
SoCallbackAction::getFaceType() const
{
  return static_cast<SoShapeHints::FaceType>(SoShapeHintsElement::getFaceType(getState()));
}

float
SoCallbackAction::getCreaseAngle() const
{
  return SoCreaseAngleElement::get(getState());
}

SoLightModel::Model
SoCallbackAction::getLightModel() const
{
  return static_cast<SoLightModel::Model>(SoLightModelElement::get(getState()));
}

SoDrawStyle::Style
SoCallbackAction::getDrawStyle() const
{
  return static_cast<SoDrawStyle::Style>(SoDrawStyleElement::get(getState()));
}

float
SoCallbackAction::getLineWidth() const
{
  return SoLineWidthElement::get(getState());
}

float
SoCallbackAction::getPointSize() const
{
  return SoPointSizeElement::get(getState());
}

unsigned short
SoCallbackAction::getLinePattern() const
{
  // Narrowed to the 16 bits of an OpenGL line stipple pattern: 0xffff, a solid line, passes
  // unchanged, and higher bits would be dropped.
  return static_cast<unsigned short>(SoLinePatternElement::get(getState()));
}

SoComplexity::Type
SoCallbackAction::getComplexityType() const
{
  return static_cast<SoComplexity::Type>(SoComplexityTypeElement::get(getState()));
}

SoTransparencyTypeElement::TransparencyType
SoCallbackAction::getTransparencyType() const
{
  return SoTransparencyTypeElement::get(getState());
}

SoMaterialBinding::Binding
SoCallbackAction::getMaterialBinding() const
{
  return static_cast<SoMaterialBinding::Binding>(SoMaterialBindingElement::get(getState()));
}

SoNormalBinding::Binding
SoCallbackAction::getNormalBinding() const
{
  return static_cast<SoNormalBinding::Binding>(SoNormalBindingElement::get(getState()));
}

const SbName &
SoCallbackAction::getFontName() const
{
  return SoFontNameElement::get(getState());
}

float
SoCallbackAction::getFontSize() const
{
  return SoFontSizeElement::get(getState());
}

SoPickStyle::Style
SoCallbackAction::getPickStyle() const
{
  return static_cast<SoPickStyle::Style>(SoPickStyleElement::get(getState()));
}

SoDecimationTypeElement::Type
SoCallbackAction::getDecimationType() const
{
  return SoDecimationTypeElement::get(getState());
}

float
SoCallbackAction::getDecimationPercentage() const
{
  return SoDecimationPercentageElement::get(getState());
}

const SbVec3f &
SoCallbackAction::getLightAttenuation() const
{
  return SoLightAttenuationElement::get(getState());
}
