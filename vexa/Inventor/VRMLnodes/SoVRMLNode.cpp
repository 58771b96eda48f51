/*
 * Routes the actions of a VRML97 node either to its hidden children or to a proxy node that does
 * the work. The action methods pass through run, which brackets the state, calls applyState,
 * refreshes a stale proxy by updateProxy and forwards the call; search goes its own way. The
 * children and the proxy live in an SoVRMLNodeParts, which notify tells to look at the node fields
 * again. A subclass may set a proxy and override updateProxy or applyState. The registration of
 * the whole VRML97 family starts here too.
 */
#include <Inventor/VRMLnodes/SoVRMLNode.h>

#include <Inventor/VRMLnodes/SoVRMLAnchor.h>
#include <Inventor/VRMLnodes/SoVRMLAppearance.h>
#include <Inventor/VRMLnodes/SoVRMLAudioClip.h>
#include <Inventor/VRMLnodes/SoVRMLBackground.h>
#include <Inventor/VRMLnodes/SoVRMLBillboard.h>
#include <Inventor/VRMLnodes/SoVRMLBox.h>
#include <Inventor/VRMLnodes/SoVRMLCollision.h>
#include <Inventor/VRMLnodes/SoVRMLColor.h>
#include <Inventor/VRMLnodes/SoVRMLColorInterpolator.h>
#include <Inventor/VRMLnodes/SoVRMLCone.h>
#include <Inventor/VRMLnodes/SoVRMLCoordinate.h>
#include <Inventor/VRMLnodes/SoVRMLCoordinateInterpolator.h>
#include <Inventor/VRMLnodes/SoVRMLCylinder.h>
#include <Inventor/VRMLnodes/SoVRMLCylinderSensor.h>
#include <Inventor/VRMLnodes/SoVRMLDirectionalLight.h>
#include <Inventor/VRMLnodes/SoVRMLElevationGrid.h>
#include <Inventor/VRMLnodes/SoVRMLExtrusion.h>
#include <Inventor/VRMLnodes/SoVRMLFog.h>
#include <Inventor/VRMLnodes/SoVRMLFontStyle.h>
#include <Inventor/VRMLnodes/SoVRMLGeometry.h>
#include <Inventor/VRMLnodes/SoVRMLGroup.h>
#include <Inventor/VRMLnodes/SoVRMLImageTexture.h>
#include <Inventor/VRMLnodes/SoVRMLIndexedFaceSet.h>
#include <Inventor/VRMLnodes/SoVRMLIndexedLineSet.h>
#include <Inventor/VRMLnodes/SoVRMLInline.h>
#include <Inventor/VRMLnodes/SoVRMLLOD.h>
#include <Inventor/VRMLnodes/SoVRMLLight.h>
#include <Inventor/VRMLnodes/SoVRMLMaterial.h>
#include <Inventor/VRMLnodes/SoVRMLMovieTexture.h>
#include <Inventor/VRMLnodes/SoVRMLNavigationInfo.h>
#include <Inventor/VRMLnodes/SoVRMLNormal.h>
#include <Inventor/VRMLnodes/SoVRMLNormalInterpolator.h>
#include <Inventor/VRMLnodes/SoVRMLOrientationInterpolator.h>
#include <Inventor/VRMLnodes/SoVRMLParent.h>
#include <Inventor/VRMLnodes/SoVRMLPixelTexture.h>
#include <Inventor/VRMLnodes/SoVRMLPlaneSensor.h>
#include <Inventor/VRMLnodes/SoVRMLPointLight.h>
#include <Inventor/VRMLnodes/SoVRMLPointSet.h>
#include <Inventor/VRMLnodes/SoVRMLPositionInterpolator.h>
#include <Inventor/VRMLnodes/SoVRMLProximitySensor.h>
#include <Inventor/VRMLnodes/SoVRMLScalarInterpolator.h>
#include <Inventor/VRMLnodes/SoVRMLScript.h>
#include <Inventor/VRMLnodes/SoVRMLShape.h>
#include <Inventor/VRMLnodes/SoVRMLSphere.h>
#include <Inventor/VRMLnodes/SoVRMLSphereSensor.h>
#include <Inventor/VRMLnodes/SoVRMLSpotLight.h>
#include <Inventor/VRMLnodes/SoVRMLSwitch.h>
#include <Inventor/VRMLnodes/SoVRMLText.h>
#include <Inventor/VRMLnodes/SoVRMLTextureCoordinate.h>
#include <Inventor/VRMLnodes/SoVRMLTextureTransform.h>
#include <Inventor/VRMLnodes/SoVRMLTimeSensor.h>
#include <Inventor/VRMLnodes/SoVRMLTouchSensor.h>
#include <Inventor/VRMLnodes/SoVRMLTransform.h>
#include <Inventor/VRMLnodes/SoVRMLViewpoint.h>
#include <Inventor/VRMLnodes/SoVRMLVisibilitySensor.h>
#include <Inventor/VRMLnodes/SoVRMLWorldInfo.h>
#include <Inventor/VRMLnodes/Sound.h>
#include <Inventor/VRMLnodes/SoVRMLNodeParts.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetMatrixAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoPickAction.h>
#include <Inventor/actions/SoSearchAction.h>
#include <Inventor/misc/SoState.h>

SO_NODE_ABSTRACT_SOURCE(SoVRMLNode)

void
SoVRMLNode::initClass()
{
  SO_NODE_INTERNAL_INIT_ABSTRACT_CLASS(SoVRMLNode, SoNode, "Node");
}

void
SoVRMLNode::initClasses()
{
  // Parents before children, as every registration needs.
  SoVRMLNode::initClass();
  // Three further bases come before the rest: SoVRMLLOD names "VRMLParent" as its parent and
  // SoVRMLIndexedLineSet "VRMLGeometry". A new class goes below the one it derives from.
  SoVRMLParent::initClass();
  SoVRMLGeometry::initClass();
  SoVRMLLight::initClass();
  SoVRMLGroup::initClass();
  SoVRMLCollision::initClass();
  SoVRMLAnchor::initClass();
  SoVRMLTransform::initClass();
  SoVRMLSwitch::initClass();
  SoVRMLLOD::initClass();
  SoVRMLBillboard::initClass();
  SoVRMLShape::initClass();
  SoVRMLAppearance::initClass();
  SoVRMLMaterial::initClass();
  SoVRMLImageTexture::initClass();
  SoVRMLPixelTexture::initClass();
  SoVRMLTextureTransform::initClass();
  SoVRMLCoordinate::initClass();
  SoVRMLNormal::initClass();
  SoVRMLColor::initClass();
  SoVRMLTextureCoordinate::initClass();
  SoVRMLBox::initClass();
  SoVRMLSphere::initClass();
  SoVRMLCone::initClass();
  SoVRMLCylinder::initClass();
  SoVRMLIndexedFaceSet::initClass();
  SoVRMLIndexedLineSet::initClass();
  SoVRMLPointSet::initClass();
  SoVRMLDirectionalLight::initClass();
  SoVRMLPointLight::initClass();
  SoVRMLSpotLight::initClass();
  SoVRMLViewpoint::initClass();
  SoVRMLNavigationInfo::initClass();
  SoVRMLWorldInfo::initClass();
  SoVRMLBackground::initClass();
  SoVRMLFog::initClass();
  SoVRMLColorInterpolator::initClass();
  SoVRMLCoordinateInterpolator::initClass();
  SoVRMLNormalInterpolator::initClass();
  SoVRMLOrientationInterpolator::initClass();
  SoVRMLPositionInterpolator::initClass();
  SoVRMLScalarInterpolator::initClass();
  SoVRMLTimeSensor::initClass();
  SoVRMLTouchSensor::initClass();
  SoVRMLProximitySensor::initClass();
  SoVRMLVisibilitySensor::initClass();
  SoVRMLPlaneSensor::initClass();
  SoVRMLSphereSensor::initClass();
  SoVRMLCylinderSensor::initClass();
  SoVRMLText::initClass();
  SoVRMLFontStyle::initClass();
  Sound::initClass();
  SoVRMLAudioClip::initClass();
  SoVRMLMovieTexture::initClass();
  SoVRMLScript::initClass();
  SoVRMLInline::initClass();
  SoVRMLElevationGrid::initClass();
  SoVRMLExtrusion::initClass();
}

// The parts object just keeps the pointer and makes an empty child list here: the subclass's
// fields are not constructed yet and are first looked at on a later notify.
SoVRMLNode::SoVRMLNode() : parts(new SoVRMLNodeParts(this))
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoVRMLNode);
}

SoVRMLNode::~SoVRMLNode()
{
  // Drops the reference on the proxy too.
  delete parts;
}

SoChildList *
SoVRMLNode::getChildren() const
{
  return parts->getChildren();
}

void
SoVRMLNode::notify(SoNotList * list)
{
  // Children first, so that whoever inherited::notify reaches finds the list matching the fields.
  // Refilling the list calls this method again; updateChildren sees that and leaves the list
  // alone.
  parts->updateChildren();
  inherited::notify(list);
}

void
SoVRMLNode::setProxy(SoNode * node)
{
  parts->setProxy(node);
}

SoNode *
SoVRMLNode::getProxy() const
{
  return parts->getProxy();
}

// Does nothing by default, which suits a node without a proxy: run calls it just when there is one
// and this node has changed since.
void
SoVRMLNode::updateProxy()
{
}

// Called after run's push, if there is one, so what an override sets ends with the node when
// affectsState() is FALSE.
void
SoVRMLNode::applyState(SoAction *)
{
}

// The route the action methods share. The method pointer names an SoNode virtual, so the call
// reaches the proxy's own override: &SoNode::GLRender on an SoMaterial proxy runs SoMaterial's
// GLRender. Being a template, it keeps the exact action type of each caller.
template <class Action>
void
SoVRMLNode::run(Action * action, void (SoNode::*method)(Action *))
{
  // A node that does not affect the state keeps what it sets to itself.
  const SbBool separates = !affectsState();
  if (separates) action->getState()->push();
  applyState(action);
  SoNode * proxy = parts->getProxy();
  // A proxy takes the place of the hidden children, which are then not traversed here.
  if (!proxy) {
    parts->traverseChildren(action);
  } else {
    // isProxyStale also marks the proxy as synced, so a TRUE must be followed by updateProxy;
    // asking a second time would lose the update.
    if (parts->isProxyStale()) updateProxy();
    (proxy->*method)(action);
  }
  // Tests the stored answer and not affectsState() again, so push and pop stay paired.
  if (separates) action->getState()->pop();
}

void
SoVRMLNode::doAction(SoAction * action)
{
  run(action, &SoNode::doAction);
}

void
SoVRMLNode::GLRender(SoGLRenderAction * action)
{
  run(action, &SoNode::GLRender);
}

void
SoVRMLNode::callback(SoCallbackAction * action)
{
  run(action, &SoNode::callback);
}

void
SoVRMLNode::getBoundingBox(SoGetBoundingBoxAction * action)
{
  run(action, &SoNode::getBoundingBox);
}

void
SoVRMLNode::getMatrix(SoGetMatrixAction * action)
{
  run(action, &SoNode::getMatrix);
}

void
SoVRMLNode::pick(SoPickAction * action)
{
  run(action, &SoNode::pick);
}

void
SoVRMLNode::getPrimitiveCount(SoGetPrimitiveCountAction * action)
{
  run(action, &SoNode::getPrimitiveCount);
}

void
SoVRMLNode::search(SoSearchAction * action)
{
  // Bypasses run, so the proxy is not searched and the paths found lead through this node and its
  // hidden children.
  parts->search(action);
}
