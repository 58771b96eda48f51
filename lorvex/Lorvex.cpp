#include <lorvex/Lorvex.h>

#include <lorvex/elements/GLDepthBufferElement.h>
#include <lorvex/nodes/LxDepthBuffer.h>
#include <lorvex/nodes/LxMarkerSet.h>
#include <lorvex/nodes/LxShadowText2.h>
#include <lorvex/nodes/LxTextureFont.h>
#include <lorvex/nodes/LxTextureText2.h>
#include <lorvex/nodes/LxTextureText2Collector.h>
#include <lorvex/nodes/SoText2Set.h>
#include <lorvex/nodes/Vexaboard.h>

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
    {"AutoFile", nullptr},
    {"GLDepthBufferElement", &GLDepthBufferElement::initClass},
    {"Vexaboard", &Vexaboard::initClass},
    {"LxDepthBuffer", &LxDepthBuffer::initClass},
    {"ViewportRegion", nullptr},
    {"LxSwitchboard", nullptr},
    {"LxSwitchboardOperator", nullptr},
    {"Rot2Heading", nullptr},
    {"LxInverseRotation", nullptr},
    {"LegendKit", nullptr},
    {"SoFEMKit", nullptr},
    {"LxTooltipKit", nullptr},
    {"SoLODExtrusion", nullptr},
    {"SoPointCloud", nullptr},
    {"SoTCBCurve", nullptr},
    {"SoText2Set", &SoText2Set::initClass},
    {"SkyDome", nullptr},
    {"VexaEnvironment", nullptr},
    {"PickCallback", nullptr},
    {"PickSwitch", nullptr},
    {"ShapeScale", nullptr},
    {"SoTweakAction", nullptr},
    {"SoGenerateSceneGraphAction", nullptr},
    {"LxTooltip", nullptr},
    {"CubicSplineEngine", nullptr},
    {"UTMElement", nullptr},
    {"UTMPosition", nullptr},
    {"UTMCamera", nullptr},
    {"UTMCoordinate", nullptr},
    {"LxCameraControlKit", nullptr},
    {"LxEventHandler", nullptr},
    {"LxExaminerEventHandler", nullptr},
    {"LxSphereEventHandler", nullptr},
    {"LxHelicopterEventHandler", nullptr},
    {"LxPanEventHandler", nullptr},
    {"LxWellLogKit", nullptr},
    {"LxHQSphere", nullptr},
    {"LxGeoMarkerKit", nullptr},
    {"LxBillboardClipPlane", nullptr},
    {"LxNormalsKit", nullptr},
    {"LxAxisDisplayKit", nullptr},
    {"LxAxisKit", nullptr},
    {"LxHeadlight", nullptr},
    {"LxRangeTranslate1Dragger", nullptr},
    {"LxMarkerSet", &LxMarkerSet::initClass},
    {"LxVertexArrayShape", nullptr},
    {"LxToVertexArrayShapeAction", nullptr},
    {"LxCoordinateSystem", nullptr},
    {"LxViewpointWrapper", nullptr},
    {"LxPopupMenuKit", nullptr},
    {"LxLazyFile", nullptr},
    {"LxPieChart", nullptr},
    {"LxDynamicObjectKit", nullptr},
    {"LxTrackPointKit", nullptr},
    {"LxTrack", nullptr},
    {"LxTextureFontElement", &LxTextureFontElement::initClass},
    {"LxTextureFont", &LxTextureFont::initClass},
    {"LxTextureText2", &LxTextureText2::initClass},
    {"LxShadowText2", &LxShadowText2::initClass},
    {"LxTextureText2CollectorElement", &LxTextureText2CollectorElement::initClass},
    {"LxTextureText2Collector", &LxTextureText2Collector::initClass},
    {"LxAnnotationWall", nullptr},
    {"LxAnnotationAxis", nullptr},
    {"DynamicNodeKit<SoBaseKit>", nullptr}, // registers as "DynamicBaseKit"
    {"InterleavedArraysShape", nullptr},
};

static_assert(sizeof(ORDER) / sizeof(ORDER[0]) == 65, "the registration order has 65 slots");

} // namespace

// Every initClass returns at once when its class is registered, so the
// library keeps no flag of its own: after SoDB::finish() and SoDB::init()
// a new call registers everything again.
void
lorvex_init(void)
{
  for (const Registration & slot : ORDER)
    if (slot.initClass) slot.initClass();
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
