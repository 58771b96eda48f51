/*
 * Turns single triangles, segments and points into OpenGL immediate-mode calls. Each primitive
 * passes through begin(), which keeps the open glBegin when the mode matches and otherwise starts
 * a new one, and then sends its corners through vertex(). openMode links these calls, and finish()
 * closes whatever it names.
 */
#include <Inventor/misc/SoGLPrimitiveDrawer.h>

#include <Inventor/SoPrimitiveVertex.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/elements/SoMultiTextureEnabledElement.h>

#include <GL/gl.h>

namespace {

// No glBegin is open; no GL primitive mode has this value.
const unsigned int NONE_OPEN = 0xffffffffu;

} // namespace

SoGLPrimitiveDrawer::SoGLPrimitiveDrawer(SoGLRenderAction * action)
    : bundle(action), sendNormals(FALSE), sendTextureCoords(FALSE), openMode(NONE_OPEN), material(0)
{
  // The first material goes out before any glBegin; material starts at 0 to match it, so vertices
  // of index 0 send no further one.
  bundle.sendFirst();
  sendNormals = !bundle.isColorOnly();
  sendTextureCoords = SoMultiTextureEnabledElement::get(action->getState(), 0);
}

SoGLPrimitiveDrawer::~SoGLPrimitiveDrawer()
{
  finish();
}

void
SoGLPrimitiveDrawer::triangle(const SoPrimitiveVertex * v1, const SoPrimitiveVertex * v2,
                              const SoPrimitiveVertex * v3)
{
  begin(GL_TRIANGLES);
  vertex(v1);
  vertex(v2);
  vertex(v3);
}

void
SoGLPrimitiveDrawer::lineSegment(const SoPrimitiveVertex * v1, const SoPrimitiveVertex * v2)
{
  begin(GL_LINES);
  vertex(v1);
  vertex(v2);
}

void
SoGLPrimitiveDrawer::point(const SoPrimitiveVertex * v)
{
  begin(GL_POINTS);
  vertex(v);
}

void
SoGLPrimitiveDrawer::finish()
{
  if (openMode == NONE_OPEN) return;
  glEnd();
  openMode = NONE_OPEN;
}

void
SoGLPrimitiveDrawer::begin(const unsigned int mode)
{
  if (openMode == mode) return;
  // glBegin may not nest, so a batch of another mode ends first.
  finish();
  glBegin(mode);
  openMode = mode;
}

void
SoGLPrimitiveDrawer::vertex(const SoPrimitiveVertex * v)
{
  if (v->getMaterialIndex() != material) {
    material = v->getMaterialIndex();
    bundle.send(material, TRUE);
  }
  // glVertex captures the current normal and texture coordinate, so it must come last.
  if (sendNormals) glNormal3fv(v->getNormal().getValue());
  if (sendTextureCoords) glTexCoord4fv(v->getTextureCoords().getValue());
  glVertex3fv(v->getPoint().getValue());
}
