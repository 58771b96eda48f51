/*
 * Gives nodes their identity, their copying and their default answers to actions. initClasses()
 * registers the node classes, and a node takes an id from a shared counter when it is built and
 * again when it is notified, so an unchanged id tells holders of derived data that the node is
 * unchanged. Copying runs in two passes over a dictionary of originals and copies. An action
 * enters through a static method ending in S, which casts the action and calls the node's virtual
 * method.
 */
#include <Inventor/nodes/SoNode.h>

#include <Inventor/SoNodeList.h>
#include <Inventor/SoPath.h>
#include <Inventor/actions/SoAudioRenderAction.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetMatrixAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoHandleEventAction.h>
#include <Inventor/actions/SoRayPickAction.h>
#include <Inventor/actions/SoSearchAction.h>
#include <Inventor/actions/SoWriteAction.h>
#include <Inventor/fields/SoField.h>
#include <Inventor/fields/SoFieldData.h>
#include <Inventor/fields/SoMFNode.h>
#include <Inventor/fields/SoSFNode.h>
#include <Inventor/misc/SoChildList.h>
#include <Inventor/nodekits/SoAppearanceKit.h>
#include <Inventor/nodekits/SoBaseKit.h>
#include <Inventor/nodekits/SoInteractionKit.h>
#include <Inventor/draggers/SoDragPointDragger.h>
#include <Inventor/draggers/SoDragger.h>
#include <Inventor/draggers/SoTranslate1Dragger.h>
#include <Inventor/manips/SoTransformManip.h>
#include <Inventor/nodes/SoAntiSquish.h>
#include <Inventor/nodekits/SoNodeKitListPart.h>
#include <Inventor/nodes/SoAnnotation.h>
#include <Inventor/nodes/SoAsciiText.h>
#include <Inventor/nodes/SoBaseColor.h>
#include <Inventor/nodes/SoCallback.h>
#include <Inventor/nodes/SoEventCallback.h>
#include <Inventor/nodes/SoCamera.h>
#include <Inventor/nodes/SoClipPlane.h>
#include <Inventor/nodes/SoComplexity.h>
#include <Inventor/nodes/SoCone.h>
#include <Inventor/nodes/SoCoordinate3.h>
#include <Inventor/nodes/SoCoordinate4.h>
#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoCylinder.h>
#include <Inventor/nodes/SoDirectionalLight.h>
#include <Inventor/nodes/SoDrawStyle.h>
#include <Inventor/nodes/SoEnvironment.h>
#include <Inventor/nodes/SoFaceSet.h>
#include <Inventor/nodes/SoFont.h>
#include <Inventor/nodes/SoFontStyle.h>
#include <Inventor/nodes/SoGroup.h>
#include <Inventor/nodes/SoImage.h>
#include <Inventor/nodes/SoIndexedFaceSet.h>
#include <Inventor/nodes/SoIndexedLineSet.h>
#include <Inventor/nodes/SoIndexedTriangleStripSet.h>
#include <Inventor/nodes/SoFile.h>
#include <Inventor/nodes/SoLabel.h>
#include <Inventor/nodes/SoTexture2Transform.h>
#include <Inventor/nodes/SoUnits.h>
#include <Inventor/nodes/SoWWWAnchor.h>
#include <Inventor/nodes/SoWWWInline.h>
#include <Inventor/VRMLnodes/SoVRMLNode.h>
#include <Inventor/nodes/SoIndexedShape.h>
#include <Inventor/nodes/SoInfo.h>
#include <Inventor/nodes/SoLOD.h>
#include <Inventor/nodes/SoLevelOfDetail.h>
#include <Inventor/nodes/SoLight.h>
#include <Inventor/nodes/SoLightModel.h>
#include <Inventor/nodes/SoLineSet.h>
#include <Inventor/nodes/SoMarkerSet.h>
#include <Inventor/nodes/SoMaterial.h>
#include <Inventor/nodes/SoMaterialBinding.h>
#include <Inventor/nodes/SoMatrixTransform.h>
#include <Inventor/nodes/SoNonIndexedShape.h>
#include <Inventor/nodes/SoNormal.h>
#include <Inventor/nodes/SoNormalBinding.h>
#include <Inventor/nodes/SoOrthographicCamera.h>
#include <Inventor/nodes/SoPackedColor.h>
#include <Inventor/nodes/SoPerspectiveCamera.h>
#include <Inventor/nodes/SoPickStyle.h>
#include <Inventor/nodes/SoPointLight.h>
#include <Inventor/nodes/SoPointSet.h>
#include <Inventor/nodes/SoPolygonOffset.h>
#include <Inventor/nodes/SoQuadMesh.h>
#include <Inventor/nodes/SoResetTransform.h>
#include <Inventor/nodes/SoRotation.h>
#include <Inventor/nodes/SoRotationXYZ.h>
#include <Inventor/nodes/SoScale.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoShape.h>
#include <Inventor/nodes/SoShapeHints.h>
#include <Inventor/nodes/SoSphere.h>
#include <Inventor/nodes/SoSpotLight.h>
#include <Inventor/nodes/SoSwitch.h>
#include <Inventor/nodes/SoText2.h>
#include <Inventor/nodes/SoText3.h>
#include <Inventor/nodes/SoTexture2.h>
#include <Inventor/nodes/SoTextureCoordinate2.h>
#include <Inventor/nodes/SoTextureCoordinate3.h>
#include <Inventor/nodes/SoTextureCoordinateBinding.h>
#include <Inventor/nodes/SoTransform.h>
#include <Inventor/nodes/SoTransformSeparator.h>
#include <Inventor/nodes/SoTransformation.h>
#include <Inventor/nodes/SoTranslation.h>
#include <Inventor/nodes/SoTransparencyType.h>
#include <Inventor/nodes/SoTriangleStripSet.h>
#include <Inventor/nodes/SoVertexProperty.h>
#include <Inventor/nodes/SoVertexShape.h>
#include <Inventor/nodes/SoUnknownNode.h>
#include <vx/atexit.h>

SoType SoNode::classTypeId;
SoFieldData * SoNode::fieldData = nullptr;
// The next free index for a node class; createType() is given it with the type, and
// incNextActionMethodIndex() moves it on.
int SoNode::nextActionMethodIndex = 0;

namespace {

// Node ids are drawn from one counter, so an id never repeats while the
// process runs, and a changed node never shows an id it had before.
uint32_t
nextNodeId()
{
  // Ids start at 1, which leaves 0 free to mean that nothing has been laid out yet, as in
  // SoIndexedTriangleStripSet.
  static uint32_t counter = 0;
  return ++counter;
}

} // namespace

void
SoNode::initClass()
{
  // A second call returns here, so the type is registered once and the field data is not allocated
  // again.
  if (!classTypeId.isBad()) return;
  SoFieldContainer::initClass();
  // The parent type must exist by now. The null creation function makes Node abstract:
  // createInstance() on its type gives null.
  classTypeId = SoType::createType(SoFieldContainer::getClassTypeId(), "Node", nullptr,
                                   static_cast<uint16_t>(nextActionMethodIndex));
  incNextActionMethodIndex();
  fieldData = new SoFieldData;
  vx_vexa_atexit_static_internal(&SoNode::cleanClass);
}

void
SoNode::initClasses()
{
  // The one list of node classes: parents before children.
  SoNode::initClass();
  // A class's initClass() names its parent type, as SoLOD's names Group, and the parent has to be
  // registered by then; a new class therefore goes anywhere below its parent's line.
  SoGroup::initClass();
  SoSeparator::initClass();
  SoAnnotation::initClass();
  SoSwitch::initClass();
  SoUnknownNode::initClass();
  SoTransformSeparator::initClass();
  SoLOD::initClass();
  SoLevelOfDetail::initClass();
  SoCallback::initClass();
  SoEventCallback::initClass();
  SoInfo::initClass();
  SoTransformation::initClass();
  SoTransform::initClass();
  SoTranslation::initClass();
  SoRotation::initClass();
  SoRotationXYZ::initClass();
  SoScale::initClass();
  SoMatrixTransform::initClass();
  SoResetTransform::initClass();
  SoCamera::initClass();
  SoPerspectiveCamera::initClass();
  SoOrthographicCamera::initClass();
  SoMaterialBinding::initClass();
  SoNormalBinding::initClass();
  SoPickStyle::initClass();
  SoMaterial::initClass();
  SoBaseColor::initClass();
  SoPackedColor::initClass();
  SoShapeHints::initClass();
  SoLightModel::initClass();
  SoDrawStyle::initClass();
  SoComplexity::initClass();
  SoTransparencyType::initClass();
  SoPolygonOffset::initClass();
  SoLight::initClass();
  SoDirectionalLight::initClass();
  SoPointLight::initClass();
  SoSpotLight::initClass();
  SoEnvironment::initClass();
  SoClipPlane::initClass();
  SoFont::initClass();
  SoFontStyle::initClass();
  SoCoordinate3::initClass();
  SoCoordinate4::initClass();
  SoNormal::initClass();
  SoTextureCoordinate2::initClass();
  SoTextureCoordinate3::initClass();
  SoTextureCoordinateBinding::initClass();
  SoTexture2::initClass();
  SoShape::initClass();
  SoCube::initClass();
  SoSphere::initClass();
  SoCylinder::initClass();
  SoCone::initClass();
  SoText2::initClass();
  SoText3::initClass();
  SoAsciiText::initClass();
  SoImage::initClass();
  SoVertexProperty::initClass();
  SoVertexShape::initClass();
  SoNonIndexedShape::initClass();
  SoFaceSet::initClass();
  SoTriangleStripSet::initClass();
  SoQuadMesh::initClass();
  SoLineSet::initClass();
  SoPointSet::initClass();
  SoMarkerSet::initClass();
  SoIndexedShape::initClass();
  SoIndexedFaceSet::initClass();
  SoIndexedLineSet::initClass();
  SoIndexedTriangleStripSet::initClass();
  SoFile::initClass();
  SoNodeKitListPart::initClass();
  SoBaseKit::initClass();
  SoAppearanceKit::initClass();
  SoInteractionKit::initClass();
  SoDragger::initClass();
  SoTranslate1Dragger::initClass();
  SoDragPointDragger::initClass();
  SoTransformManip::initClass();
  SoAntiSquish::initClass();
  SoWWWInline::initClass();
  SoWWWAnchor::initClass();
  SoLabel::initClass();
  SoUnits::initClass();
  SoTexture2Transform::initClass();
  SoVRMLNode::initClasses();
}

void
SoNode::cleanClass()
{
  delete fieldData;
  fieldData = nullptr;
  // The bad type reopens the guard in initClass(), so the class can be set up again from index 0.
  classTypeId = SoType::badType();
  nextActionMethodIndex = 0;
}

SoType
SoNode::getClassTypeId()
{
  return classTypeId;
}

const SoFieldData *
SoNode::getFieldData() const
{
  return fieldData;
}

const SoFieldData **
SoNode::getFieldDataPtr()
{
  // Hands out the address of the static pointer, not its value, so a holder reads whatever
  // initClass() or cleanClass() last put there. The cast is needed because C++ does not turn a T
  // ** into a const T ** by itself.
  return const_cast<const SoFieldData **>(&fieldData);
}

int
SoNode::getNextActionMethodIndex()
{
  return nextActionMethodIndex;
}

void
SoNode::incNextActionMethodIndex()
{
  ++nextActionMethodIndex;
}

SoNode::SoNode() : uniqueId(nextNodeId()), overrideFlag(FALSE) {}

SoNode::~SoNode() = default;

void
SoNode::setOverride(const SbBool state)
{
  // Any nonzero value counts as TRUE. An unchanged flag returns early, since touch() notifies and
  // would give the node a new id for nothing.
  if ((state ? TRUE : FALSE) == overrideFlag) return;
  overrideFlag = state ? TRUE : FALSE;
  touch();
}

SbBool
SoNode::affectsState() const
{
  return TRUE;
}

void
SoNode::notify(SoNotList * list)
{
  // The id changes before the notice travels on, so whoever receives it already sees the new one.
  uniqueId = nextNodeId();
  inherited::notify(list);
}

SoChildList *
SoNode::getChildren() const
{
  return nullptr;
}

SoNode *
SoNode::getByName(const SbName & name)
{
  // The lookup is limited to node types, which makes the downcast valid.
  return static_cast<SoNode *>(SoBase::getNamedBase(name, getClassTypeId()));
}

int
SoNode::getByName(const SbName & name, SoNodeList & list)
{
  SoBaseList found;
  // Without this the temporary list would reference each node and release it on destruction,
  // deleting a node that nobody else references.
  found.addReferences(FALSE);
  const int count = SoBase::getNamedBases(name, found, getClassTypeId());
  for (int i = 0; i < count; ++i) list.append(static_cast<SoNode *>(found[i]));
  return count;
}

// -- copying ---------------------------------------------------------------

SoNode *
SoNode::copy(SbBool copyConnections) const
{
  // The first pass, addToCopyDict(), makes an empty copy for each node reached, and findCopy()
  // then fills them in. With the copies existing beforehand, a reference between two copied nodes
  // can be pointed at the copy whatever the order.
  initCopyDict();
  addToCopyDict();
  SoNode * result = static_cast<SoNode *>(findCopy(this, copyConnections));
  // Holds the copy while copyDone() clears the dictionary; unrefNoDelete() takes the reference
  // back without deleting, so the caller receives a node on which no reference of this method
  // remains.
  if (result) result->ref();
  copyDone();
  if (result) result->unrefNoDelete();
  return result;
}

void
SoNode::addToCopyDict() const
{
  addToCopyDictLeavingOut(TRUE, SbIntList());
}

void
SoNode::addToCopyDictLeavingOut(SbBool withChildren, const SbIntList & leftOut) const
{
  // A node reached a second time, by sharing or through a cycle, is already entered and ends the
  // recursion here.
  if (checkCopy(this)) return;
  SoNode * fresh = static_cast<SoNode *>(getTypeId().createInstance());
  if (!fresh) return; // findCopy reports it
  // Entered before going down to children and fields, or a cycle would recurse without end.
  addCopy(this, fresh);
  fresh->setName(getName());

  const SoChildList * children = withChildren ? getChildren() : nullptr;
  for (int i = 0; children && i < children->getLength(); ++i) (*children)[i]->addToCopyDict();
  const SoFieldData * data = getFieldData();
  for (int i = 0; data && i < data->getNumFields(); ++i) {
    // leftOut holds field indices; a node reached only through a field left out gets no copy.
    if (leftOut.find(i) >= 0) continue;
    const SoField * field = data->getField(this, i);
    // Nodes held in fields are copied along like children, and empty slots are passed over.
    if (field->isOfType(SoSFNode::getClassTypeId())) {
      const SoNode * held = static_cast<const SoSFNode *>(field)->getValue();
      if (held) held->addToCopyDict();
    } else if (field->isOfType(SoMFNode::getClassTypeId())) {
      const SoMFNode * list = static_cast<const SoMFNode *>(field);
      for (int n = 0; n < list->getNum(); ++n)
        if ((*list)[n]) (*list)[n]->addToCopyDict();
    }
  }
}

void
SoNode::copyContents(const SoFieldContainer * from, SbBool copyConnections)
{
  copyContentsLeavingOut(from, copyConnections, SbIntList());
}

void
SoNode::copyContentsLeavingOut(const SoFieldContainer * from, SbBool copyConnections, const SbIntList & leftOut)
{
  // from must be a node of this same class: the cast is unchecked, and field i of one is matched
  // with field i of the other.
  const SoNode * original = static_cast<const SoNode *>(from);
  // Written directly, as setOverride() would touch the copy.
  overrideFlag = original->overrideFlag;
  const SoFieldData * sourceData = from->getFieldData();
  for (int i = 0; sourceData && i < sourceData->getNumFields(); ++i)
    if (leftOut.find(i) < 0) sourceData->overlayField(this, from, i, copyConnections);
  // A second loop, so that the values are in place before fixCopy() turns references to original
  // nodes into references to their copies.
  const SoFieldData * data = getFieldData();
  for (int i = 0; data && i < data->getNumFields(); ++i) {
    if (leftOut.find(i) >= 0) continue;
    SoField * field = data->getField(this, i);
    field->fixCopy(copyConnections);
  }
}

// -- actions ---------------------------------------------------------------

void
SoNode::doAction(SoAction *)
{
}

void
SoNode::GLRender(SoGLRenderAction *)
{
}

void
SoNode::GLRenderBelowPath(SoGLRenderAction * action)
{
  // The three path variants fall back on GLRender(), so a class that draws the same way on, below
  // and off a path overrides that one alone.
  GLRender(action);
}

void
SoNode::GLRenderInPath(SoGLRenderAction * action)
{
  GLRender(action);
}

void
SoNode::GLRenderOffPath(SoGLRenderAction * action)
{
  GLRender(action);
}

void
SoNode::callback(SoCallbackAction *)
{
}

void
SoNode::getBoundingBox(SoGetBoundingBoxAction *)
{
}

void
SoNode::getMatrix(SoGetMatrixAction *)
{
}

void
SoNode::handleEvent(SoHandleEventAction *)
{
}

void
SoNode::grabEventsSetup()
{
}

void
SoNode::grabEventsCleanup()
{
}

void
SoNode::pick(SoPickAction *)
{
}

void
SoNode::rayPick(SoRayPickAction * action)
{
  // A class that overrides pick() thereby serves ray picks too, as SoLOD does;
  // SoIndexedTriangleStripSet overrides rayPick() itself and bypasses this.
  pick(action);
}

void
SoNode::search(SoSearchAction * action)
{
  // The action's current path goes on changing during the traversal, so the result has to be a
  // copy.
  if (action->isSought(this)) action->addPath(action->getCurPath()->copy());
}

void
SoNode::write(SoWriteAction * action)
{
  // endNode() pairs only with a beginNode() that returned true.
  if (action->beginNode(this)) action->endNode(this);
}

void
SoNode::audioRender(SoAudioRenderAction *)
{
}

void
SoNode::getPrimitiveCount(SoGetPrimitiveCountAction *)
{
}

// -- the methods actions register ------------------------------------------

void
SoNode::GLRenderS(SoAction * action, SoNode * node)
{
  // These static methods share one signature so that actions can keep them as plain function
  // pointers. The cast is unchecked: a method must be registered only with the kind of action it
  // casts to.
  SoGLRenderAction * renderAction = static_cast<SoGLRenderAction *>(action);
  if (!renderAction->abortNow()) node->GLRender(renderAction);
}

void
SoNode::callbackS(SoAction * action, SoNode * node)
{
  SoCallbackAction * callbackAction = static_cast<SoCallbackAction *>(action);
  callbackAction->invokePreCallbacks(node);
  // Once a pre callback has ended the traversal, neither the node nor its post callbacks run.
  if (callbackAction->hasTerminated()) return;
  // Any other response skips the node's own callback() but not the post callbacks below.
  if (callbackAction->getCurrentResponse() == SoCallbackAction::CONTINUE) node->callback(callbackAction);
  callbackAction->invokePostCallbacks(node);
}

void
SoNode::getBoundingBoxS(SoAction * action, SoNode * node)
{
  node->getBoundingBox(static_cast<SoGetBoundingBoxAction *>(action));
}

void
SoNode::getMatrixS(SoAction * action, SoNode * node)
{
  node->getMatrix(static_cast<SoGetMatrixAction *>(action));
}

void
SoNode::handleEventS(SoAction * action, SoNode * node)
{
  node->handleEvent(static_cast<SoHandleEventAction *>(action));
}

void
SoNode::pickS(SoAction * action, SoNode * node)
{
  node->pick(static_cast<SoPickAction *>(action));
}

void
SoNode::rayPickS(SoAction * action, SoNode * node)
{
  // Enters at rayPick(), whereas pickS() enters at pick() and so misses an override of rayPick().
  node->rayPick(static_cast<SoRayPickAction *>(action));
}

void
SoNode::searchS(SoAction * action, SoNode * node)
{
  node->search(static_cast<SoSearchAction *>(action));
}

void
SoNode::writeS(SoAction * action, SoNode * node)
{
  node->write(static_cast<SoWriteAction *>(action));
}

void
SoNode::audioRenderS(SoAction * action, SoNode * node)
{
  node->audioRender(static_cast<SoAudioRenderAction *>(action));
}

void
SoNode::getPrimitiveCountS(SoAction * action, SoNode * node)
{
  // The default getPrimitiveCount() is empty, so a node whose class does not override it adds
  // nothing to the count.
  node->getPrimitiveCount(static_cast<SoGetPrimitiveCountAction *>(action));
}
