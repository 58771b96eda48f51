/*
 * A drawer points GL at the mesh when it is built, draws any number of times and switches the
 * arrays off again when it goes. Whether arrays are used is decided once, in the constructor, and
 * steers the other methods. Only the pointers of the mesh are copied, so the data must outlive the
 * drawer.
 */
#include <lorvex/misc/IndexedTriangleDrawing.h>

#include <Inventor/SbVec2f.h>
#include <Inventor/SbVec3f.h>
#include <vx/glglue.h>

#include <GL/glext.h>

// A null glue also leads to immediate mode.
IndexedTriangleDrawer::IndexedTriangleDrawer(const vx_glglue * glue, const IndexedTriangles & mesh)
    : glue(glue), mesh(mesh), arrays(glue && vx_glglue_has_vertex_array(glue))
{
  if (!arrays) return;
  vx_glglue_glVertexPointer(glue, 3, GL_FLOAT, 0, mesh.points);
  vx_glglue_glEnableClientState(glue, GL_VERTEX_ARRAY);
  if (mesh.sendNormals) {
    vx_glglue_glNormalPointer(glue, GL_FLOAT, 0, mesh.points);
    vx_glglue_glEnableClientState(glue, GL_NORMAL_ARRAY);
  }
  if (mesh.texCoords) {
    vx_glglue_glTexCoordPointer(glue, 2, GL_FLOAT, 0, mesh.texCoords);
    vx_glglue_glEnableClientState(glue, GL_TEXTURE_COORD_ARRAY);
  }
}

IndexedTriangleDrawer::~IndexedTriangleDrawer()
{
  if (!arrays) return;
  if (mesh.texCoords) vx_glglue_glDisableClientState(glue, GL_TEXTURE_COORD_ARRAY);
  if (mesh.sendNormals) vx_glglue_glDisableClientState(glue, GL_NORMAL_ARRAY);
  vx_glglue_glDisableClientState(glue, GL_VERTEX_ARRAY);
}

void
IndexedTriangleDrawer::draw() const
{
  if (arrays)
    vx_glglue_glDrawElements(glue, GL_TRIANGLES, mesh.numIndices, GL_UNSIGNED_INT, mesh.indices);
  else
    drawImmediate();
}

void
IndexedTriangleDrawer::drawImmediate() const
{
  glBegin(GL_TRIANGLES);
  for (int i = 0; i < mesh.numIndices; ++i) {
    const int index = mesh.indices[i];
    // Texture coordinate and normal go before the vertex, because glVertex takes over the values
    // current at that moment.
    if (mesh.texCoords) glTexCoord2fv(mesh.texCoords[index].getValue());
    if (mesh.sendNormals) glNormal3fv(mesh.points[index].getValue());
    glVertex3fv(mesh.points[index].getValue());
  }
  glEnd();
}

RescaledNormals::RescaledNormals() : wasOn(glIsEnabled(GL_RESCALE_NORMAL))
{
  // Nested holders work: an inner one finds rescaling on and leaves it on for the outer one.
  if (!wasOn) glEnable(GL_RESCALE_NORMAL);
}

RescaledNormals::~RescaledNormals()
{
  if (!wasOn) glDisable(GL_RESCALE_NORMAL);
}
