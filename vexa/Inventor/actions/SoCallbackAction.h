#ifndef VEXA_SOCALLBACKACTION_H
#define VEXA_SOCALLBACKACTION_H

#include <Inventor/SbColor.h>
#include <Inventor/SbMatrix.h>
#include <Inventor/SbName.h>
#include <Inventor/SbViewVolume.h>
#include <Inventor/SbViewportRegion.h>
#include <Inventor/actions/SoAction.h>
#include <Inventor/actions/SoSubAction.h>
#include <Inventor/elements/SoDecimationTypeElement.h>
#include <Inventor/elements/SoTransparencyTypeElement.h>
#include <Inventor/nodes/SoComplexity.h>
#include <Inventor/nodes/SoDrawStyle.h>
#include <Inventor/nodes/SoLightModel.h>
#include <Inventor/nodes/SoMaterialBinding.h>
#include <Inventor/nodes/SoNormalBinding.h>
#include <Inventor/nodes/SoPickStyle.h>
#include <Inventor/nodes/SoShapeHints.h>
#include <Inventor/nodes/SoTexture2.h>
#include <Inventor/nodes/SoTextureCoordinateBinding.h>

#include <vector>

class SbVec2f;
class SbVec2s;
class SbVec3f;
class SbVec4f;
class SoPrimitiveVertex;

// Traverses a scene graph as a renderer would and calls the application
// before and after each node of a given type (and its subtypes), and for
// each primitive shapes generate. A pre-callback's answer steers the
// traversal: CONTINUE, PRUNE (skip the node's own traversal, its children
// included; its post-callbacks still run) or ABORT (end the traversal).
// Shapes generate primitives only when a callback wants their type
// (shouldGeneratePrimitives).
class VEXA_DLL_API SoCallbackAction : public SoAction {
  typedef SoAction inherited;
  SO_ACTION_HEADER(SoCallbackAction);

public:
  enum Response { CONTINUE, ABORT, PRUNE };

  typedef Response SoCallbackActionCB(void * userData, SoCallbackAction * action, const SoNode * node);
  typedef void SoTriangleCB(void * userData, SoCallbackAction * action, const SoPrimitiveVertex * v1,
                            const SoPrimitiveVertex * v2, const SoPrimitiveVertex * v3);
  typedef void SoLineSegmentCB(void * userData, SoCallbackAction * action, const SoPrimitiveVertex * v1,
                               const SoPrimitiveVertex * v2);
  typedef void SoPointCB(void * userData, SoCallbackAction * action, const SoPrimitiveVertex * v);

  static void initClass();

  SoCallbackAction();
  explicit SoCallbackAction(const SbViewportRegion & viewportRegion);
  ~SoCallbackAction() override;

  void setViewportRegion(const SbViewportRegion & newRegion) { viewportRegion = newRegion; }

  void addPreCallback(const SoType type, SoCallbackActionCB * cb, void * data);
  void addPostCallback(const SoType type, SoCallbackActionCB * cb, void * data);
  // Around the tail of the path (or paths) the action is applied to.
  void addPreTailCallback(SoCallbackActionCB * cb, void * data);
  void addPostTailCallback(SoCallbackActionCB * cb, void * data);
  void addTriangleCallback(const SoType type, SoTriangleCB * cb, void * data);
  void addLineSegmentCallback(const SoType type, SoLineSegmentCB * cb, void * data);
  void addPointCallback(const SoType type, SoPointCB * cb, void * data);

  // The traversal state's values at the current node.
  const SbMatrix & getModelMatrix() const;
  const SbMatrix & getViewingMatrix() const;
  const SbMatrix & getProjectionMatrix() const;
  const SbMatrix & getTextureMatrix() const;
  // Coordinates, normals and texture unit 0, as the elements hold them;
  // indices outside the lists answer the elements' defaults.
  int32_t getNumCoordinates() const;
  const SbVec3f & getCoordinate3(const int index) const;
  const SbVec4f & getCoordinate4(const int index) const;
  int32_t getNumNormals() const;
  const SbVec3f & getNormal(const int index) const;
  SoTextureCoordinateBinding::Binding getTextureCoordinateBinding() const;
  int32_t getNumTextureCoordinates() const;
  const SbVec2f & getTextureCoordinate2(const int index) const;
  const SbVec3f & getTextureCoordinate3(const int index) const;
  const SbVec4f & getTextureCoordinate4(const int index) const;
  // NULL when no image is set.
  const unsigned char * getTextureImage(SbVec2s & size, int & numComponents) const;
  SoTexture2::Model getTextureModel() const;
  SoTexture2::Wrap getTextureWrapS() const;
  SoTexture2::Wrap getTextureWrapT() const;
  SbColor getTextureBlendColor() const;
  const SbViewVolume & getViewVolume() const;
  const SbViewportRegion & getViewportRegion() const;
  float getFocalDistance() const;
  float getComplexity() const;
  int32_t getSwitch() const;

  // -- material and draw state at the current node ---------------------------
  // The diffuse colour and transparency of material index (clamped into the
  // current lists); the other components have one value.
  void getMaterial(SbColor & ambient, SbColor & diffuse, SbColor & specular, SbColor & emission, float & shininess,
                   float & transparency, const int index = 0) const;
  SoShapeHints::VertexOrdering getVertexOrdering() const;
  SoShapeHints::ShapeType getShapeType() const;
  SoShapeHints::FaceType getFaceType() const;
  float getCreaseAngle() const;
  SoLightModel::Model getLightModel() const;
  SoDrawStyle::Style getDrawStyle() const;
  float getLineWidth() const;
  float getPointSize() const;
  unsigned short getLinePattern() const;
  SoComplexity::Type getComplexityType() const;
  SoTransparencyTypeElement::TransparencyType getTransparencyType() const;
  SoMaterialBinding::Binding getMaterialBinding() const;
  SoNormalBinding::Binding getNormalBinding() const;
  const SbName & getFontName() const;
  float getFontSize() const;
  SoPickStyle::Style getPickStyle() const;
  SoDecimationTypeElement::Type getDecimationType() const;
  float getDecimationPercentage() const;
  const SbVec3f & getLightAttenuation() const;

  // Whether the traversal visits every node, the children that switches
  // do not choose included (default FALSE).
  void setCallbackAll(const SbBool flag) { callbackAll = flag ? TRUE : FALSE; }
  SbBool isCallbackAll() const { return callbackAll; }

  // What the last pre-callbacks answered.
  Response getCurrentResponse() const { return response; }
  void invokePreCallbacks(const SoNode * node);
  void invokePostCallbacks(const SoNode * node);
  // TRUE when some primitive callback wants the shape's primitives.
  SbBool shouldGeneratePrimitives(const SoNode * shape) const;
  void invokeTriangleCallbacks(const SoNode * shape, const SoPrimitiveVertex * v1, const SoPrimitiveVertex * v2,
                               const SoPrimitiveVertex * v3);
  void invokeLineSegmentCallbacks(const SoNode * shape, const SoPrimitiveVertex * v1,
                                  const SoPrimitiveVertex * v2);
  void invokePointCallbacks(const SoNode * shape, const SoPrimitiveVertex * v);

protected:
  void beginTraversal(SoNode * node) override;

private:
  template <class Callback>
  struct Entry {
    SoType type;
    Callback * callback;
    void * data;
  };
  typedef Entry<SoCallbackActionCB> NodeEntry;

  // Appends an entry; a NULL callback is refused with a message.
  template <class Callback>
  static void addEntry(std::vector<Entry<Callback>> & entries, const SoType type, Callback * cb, void * data,
                       const char * source);

  // Runs the entries for node's type; an ABORT ends the traversal.
  void runNodeCallbacks(const std::vector<NodeEntry> & entries, const SoNode * node, SbBool ofAnyType);

  SbViewportRegion viewportRegion;
  Response response;
  SbBool callbackAll = FALSE;
  std::vector<NodeEntry> preCallbacks;
  std::vector<NodeEntry> postCallbacks;
  std::vector<NodeEntry> preTailCallbacks;
  std::vector<NodeEntry> postTailCallbacks;
  std::vector<Entry<SoTriangleCB>> triangleCallbacks;
  std::vector<Entry<SoLineSegmentCB>> lineSegmentCallbacks;
  std::vector<Entry<SoPointCB>> pointCallbacks;
};

#endif
