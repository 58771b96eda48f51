#include <lorvex/Lorvex.h>

#include <lorvex/actions/SoGenerateSceneGraphAction.h>
#include <lorvex/actions/SoTweakAction.h>
#include <lorvex/actions/ToVertexArrayShapeAction.h>
#include <lorvex/elements/GLDepthBufferElement.h>
#include <lorvex/elements/UTMElement.h>
#include <lorvex/engines/CubicSplineEngine.h>
#include <lorvex/engines/LxInverseRotation.h>
#include <lorvex/engines/Rot2Heading.h>
#include <lorvex/eventhandlers/LxEventHandler.h>
#include <lorvex/eventhandlers/LxExaminerEventHandler.h>
#include <lorvex/eventhandlers/LxHelicopterEventHandler.h>
#include <lorvex/eventhandlers/LxPanEventHandler.h>
#include <lorvex/eventhandlers/LxSphereEventHandler.h>
#include <lorvex/nodekits/DynamicNodeKit.h>
#include <lorvex/nodekits/LxCameraControlKit.h>
#include <lorvex/nodekits/NormalsKit.h>
#include <lorvex/nodes/AutoFile.h>
#include <lorvex/nodes/InterleavedArraysShape.h>
#include <lorvex/nodes/LxBillboardClipPlane.h>
#include <lorvex/nodes/LxCoordinateSystem.h>
#include <lorvex/nodes/LxDepthBuffer.h>
#include <lorvex/nodes/LxHQSphere.h>
#include <lorvex/nodes/LxHeadlight.h>
#include <lorvex/nodes/LxLazyFile.h>
#include <lorvex/nodes/LxMarkerSet.h>
#include <lorvex/nodes/LxShadowText2.h>
#include <lorvex/nodes/LxTextureFont.h>
#include <lorvex/nodes/LxTextureText2.h>
#include <lorvex/nodes/LxTextureText2Collector.h>
#include <lorvex/nodes/LxTrack.h>
#include <lorvex/nodes/ShapeScale.h>
#include <lorvex/nodes/SkyDome.h>
#include <lorvex/nodes/SoLODExtrusion.h>
#include <lorvex/nodes/SoPointCloud.h>
#include <lorvex/nodes/SoTCBCurve.h>
#include <lorvex/nodes/SoText2Set.h>
#include <lorvex/nodes/UTMCamera.h>
#include <lorvex/nodes/UTMCoordinate.h>
#include <lorvex/nodes/UTMPosition.h>
#include <lorvex/nodes/VexaEnvironment.h>
#include <lorvex/nodes/VertexArrayShape.h>
#include <lorvex/nodes/Vexaboard.h>
#include <lorvex/nodes/ViewpointWrapper.h>
#include <lorvex/nodes/ViewportRegion.h>

#include <Inventor/SbString.h>
#include <Inventor/SoInput.h>
#include <vx/env.h>

// The build gives the folder that installation puts the data files in.
#ifndef LORVEX_INSTALLED_DATA_DIR
#define LORVEX_INSTALLED_DATA_DIR "/usr/local/share/lorvex"
#endif

namespace {

// One slot of the registration order: the class, and its initClass once the
// class exists in the library.
struct Registration {
  const char * className;
  void (*initClass)();
};

// The fixed order in which the library registers its classes. It keeps
// every class after its parent and every element before the node whose
// registration enables it; kits find their part classes by name only when
// their first instance is built, so they may come before them. A class that
// is not in the library yet keeps its slot with no function.
const Registration ORDER[] = {
    {"AutoFile", &AutoFile::initClass},
    {"GLDepthBufferElement", &GLDepthBufferElement::initClass},
    {"Vexaboard", &Vexaboard::initClass},
    {"LxDepthBuffer", &LxDepthBuffer::initClass},
    {"ViewportRegion", &ViewportRegion::initClass},
    {"LxSwitchboard", nullptr},
    {"LxSwitchboardOperator", nullptr},
    {"Rot2Heading", &Rot2Heading::initClass},
    {"LxInverseRotation", &LxInverseRotation::initClass},
    {"LegendKit", nullptr},
    {"SoFEMKit", nullptr},
    {"LxTooltipKit", nullptr},
    {"SoLODExtrusion", &SoLODExtrusion::initClass},
    {"SoPointCloud", &SoPointCloud::initClass},
    {"SoTCBCurve", &SoTCBCurve::initClass},
    {"SoText2Set", &SoText2Set::initClass},
    {"SkyDome", &SkyDome::initClass},
    {"VexaEnvironment", &VexaEnvironment::initClass},
    {"PickCallback", nullptr},
    {"PickSwitch", nullptr},
    {"ShapeScale", &ShapeScale::initClass},
    {"SoTweakAction", &SoTweakAction::initClass},
    {"SoGenerateSceneGraphAction", &SoGenerateSceneGraphAction::initClass},
    {"LxTooltip", nullptr},
    {"CubicSplineEngine", &CubicSplineEngine::initClass},
    {"UTMElement", &UTMElement::initClass},
    {"UTMPosition", &UTMPosition::initClass},
    {"UTMCamera", &UTMCamera::initClass},
    {"UTMCoordinate", &UTMCoordinate::initClass},
    {"LxCameraControlKit", &LxCameraControlKit::initClass},
    {"LxEventHandler", &LxEventHandler::initClass},
    {"LxExaminerEventHandler", &LxExaminerEventHandler::initClass},
    {"LxSphereEventHandler", &LxSphereEventHandler::initClass},
    {"LxHelicopterEventHandler", &LxHelicopterEventHandler::initClass},
    {"LxPanEventHandler", &LxPanEventHandler::initClass},
    {"LxWellLogKit", nullptr},
    {"LxHQSphere", &LxHQSphere::initClass},
    {"LxGeoMarkerKit", nullptr},
    {"LxBillboardClipPlane", &LxBillboardClipPlane::initClass},
    {"LxNormalsKit", &LxNormalsKit::initClass},
    {"LxAxisDisplayKit", nullptr},
    {"LxAxisKit", nullptr},
    {"LxHeadlight", &LxHeadlight::initClass},
    {"LxRangeTranslate1Dragger", nullptr},
    {"LxMarkerSet", &LxMarkerSet::initClass},
    {"LxVertexArrayShape", &LxVertexArrayShape::initClass},
    {"LxToVertexArrayShapeAction", &LxToVertexArrayShapeAction::initClass},
    {"LxCoordinateSystem", &LxCoordinateSystem::initClass},
    {"LxViewpointWrapper", &LxViewpointWrapper::initClass},
    {"LxPopupMenuKit", nullptr},
    {"LxLazyFile", &LxLazyFile::initClass},
    {"LxPieChart", nullptr},
    {"LxDynamicObjectKit", nullptr},
    {"LxTrackPointKit", nullptr},
    {"LxTrack", &LxTrack::initClass},
    {"LxTextureFontElement", &LxTextureFontElement::initClass},
    {"LxTextureFont", &LxTextureFont::initClass},
    {"LxTextureText2", &LxTextureText2::initClass},
    {"LxShadowText2", &LxShadowText2::initClass},
    {"LxTextureText2CollectorElement", &LxTextureText2CollectorElement::initClass},
    {"LxTextureText2Collector", &LxTextureText2Collector::initClass},
    {"LxAnnotationWall", nullptr},
    {"LxAnnotationAxis", nullptr},
    {"DynamicNodeKit<SoBaseKit>", &DynamicNodeKit<SoBaseKit>::initClass}, // registers as "DynamicBaseKit"
    {"InterleavedArraysShape", &InterleavedArraysShape::initClass},
};

static_assert(sizeof(ORDER) / sizeof(ORDER[0]) == 65, "the registration order has 65 slots");

// The folder of the files the library reads at run time (item and dragger
// geometry): LORVEX_DATA_DIR when it is set, where an empty value means none,
// else the folder the files were installed to.
const char *
dataDirectory()
{
  const char * dir = vexa_getenv("LORVEX_DATA_DIR");
  return dir ? dir : LORVEX_INSTALLED_DATA_DIR;
}

// Puts the data folder at the end of the input search directories, so that
// the library's files are found by name and files of the application's own
// folders come first.
void
addDataDirectory()
{
  const char * dir = dataDirectory();
  if (!*dir) return;
  const SbStringList & dirs = SoInput::getDirectories();
  for (int i = 0; i < dirs.getLength(); ++i)
    if (*dirs[i] == dir) return;
  SoInput::addDirectoryLast(dir);
}

} // namespace

// Every initClass returns at once when its class is registered, so the
// library keeps no flag of its own: after SoDB::finish() and SoDB::init()
// a new call registers everything again.
void
lorvex_init(void)
{
  for (const Registration & slot : ORDER)
    if (slot.initClass) slot.initClass();
  addDataDirectory();
}

void
Lorvex::init()
{
  lorvex_init();
}

void
Lorvex::cleanup()
{
}
