/*
 * Draws each point of the set as a small bitmap in window space. GLRender has layOut collect the
 * points into runs, then for each point takes a marker number from markerOf, fetches its bitmap
 * from SoMarkerBitmaps, and places it with a raster position. BitmapGLState brackets the drawing,
 * so the GL state it changes is put back on leaving the method. The static marker methods forward
 * to SoMarkerBitmaps, so added or removed markers affect all marker sets.
 */
#include <Inventor/nodes/SoMarkerSet.h>

#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/errors/SoDebugError.h>
#include <Inventor/misc/SoMarkerBitmaps.h>
#include <Inventor/misc/SoMaterialBundle.h>
#include <Inventor/misc/SoVertexRuns.h>

#include <GL/gl.h>

SO_NODE_SOURCE(SoMarkerSet)

namespace {

// Unlit raster colours and byte-aligned bitmap rows while markers draw;
// the previous GL values come back at the end.
class BitmapGLState {
public:
  BitmapGLState()
  {
    // The old values must be read before the two changes below, since the destructor restores from
    // them.
    lightingWas = glIsEnabled(GL_LIGHTING);
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignmentWas);
    glGetIntegerv(GL_UNPACK_LSB_FIRST, &lsbFirstWas);
    glDisable(GL_LIGHTING);
    // A row 5 pixels wide fills one byte; with the usual alignment of 4, GL would look for the
    // next row four bytes on.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  }
  ~BitmapGLState()
  {
    if (lightingWas) glEnable(GL_LIGHTING);
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignmentWas);
    glPixelStorei(GL_UNPACK_LSB_FIRST, lsbFirstWas);
  }
  BitmapGLState(const BitmapGLState &) = delete;
  BitmapGLState & operator=(const BitmapGLState &) = delete;

private:
  GLboolean lightingWas = GL_FALSE;
  GLint alignmentWas = 4;
  GLint lsbFirstWas = GL_FALSE;
};

} // namespace

void
SoMarkerSet::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoMarkerSet, SoPointSet, "PointSet");
}

SoMarkerSet::SoMarkerSet()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoMarkerSet);
  SO_NODE_ADD_FIELD(markerIndex, (0));
}

SoMarkerSet::~SoMarkerSet() = default;

// With markerIndex holding 3 and 7, points 0, 1 and 5 get 3, 7 and 7. An empty field gives NONE,
// so nothing is drawn.
int
SoMarkerSet::markerOf(int i) const
{
  const int num = markerIndex.getNum();
  if (num == 0) return NONE;
  return markerIndex[i < num ? i : num - 1];
}

void
SoMarkerSet::GLRender(SoGLRenderAction * action)
{
  const VertexPropertyScope scope(this, action);
  if (!shouldGLRender(action)) return;
  SoVertexRuns runs;
  layOut(action->getState(), FALSE, runs, "SoMarkerSet::GLRender");
  SoMaterialBundle materials(action);
  materials.sendFirst();
  const BitmapGLState glState;
  int unknown = 0;
  for (const SoVertexRuns::Run & run : runs.getRuns()) {
    const SoVertexCorner * corners = runs.getCorners(run);
    for (int32_t i = 0; i < run.count; ++i) {
      const int marker = markerOf(i);
      if (marker == NONE) continue;
      SbVec2s size;
      const unsigned char * bytes = nullptr;
      SbBool lsbFirst = FALSE;
      // Unknown markers are only counted here, which gives one warning per rendering rather than
      // one per point.
      if (!SoMarkerBitmaps::getMarker(marker, size, bytes, lsbFirst)) {
        ++unknown;
        continue;
      }
      // The raster position takes the current colour.
      if (runs.materialsVary) materials.send(corners[i].material, FALSE);
      glRasterPos3fv(runs.getPoint(corners[i]).getValue());
      glPixelStorei(GL_UNPACK_LSB_FIRST, lsbFirst ? GL_TRUE : GL_FALSE);
      // Halving in integers puts the origin on the middle pixel: a width of 5 gives 2, with two
      // pixels on either side.
      glBitmap(size[0], size[1], static_cast<float>(size[0] / 2), static_cast<float>(size[1] / 2), 0.0f, 0.0f, bytes);
    }
  }
  if (runs.materialsVary) materials.forceSend(0);
  if (unknown > 0)
    SoDebugError::postWarning("SoMarkerSet::GLRender", "%d points with undefined markers skipped", unknown);
}

int
SoMarkerSet::getNumDefinedMarkers()
{
  return SoMarkerBitmaps::getNumDefinedMarkers();
}

void
SoMarkerSet::addMarker(int index, const SbVec2s & size, const unsigned char * bytes, SbBool isLSBFirst,
                       SbBool isUpToDown)
{
  SoMarkerBitmaps::addMarker(index, size, bytes, isLSBFirst, isUpToDown);
}

SbBool
SoMarkerSet::getMarker(int index, SbVec2s & size, const unsigned char *& bytes, SbBool & isLSBFirst)
{
  return SoMarkerBitmaps::getMarker(index, size, bytes, isLSBFirst);
}

SbBool
SoMarkerSet::removeMarker(int index)
{
  return SoMarkerBitmaps::removeMarker(index);
}
