/*
 * Turns a grid of heights into points and quads and has a private SoIndexedFaceSet handle them.
 * updateProxy() rebuilds the points, default texture coordinates and face indices when the fields
 * have changed. setUpState() runs on each traversal and puts those points, with the colours,
 * normals and hints, into the state. The points and texture coordinates are members because they
 * must last from one rebuild through the traversals that follow it.
 */
#include <Inventor/VRMLnodes/SoVRMLElevationGrid.h>

#include <Inventor/elements/SoCoordinateElement.h>
#include <Inventor/elements/SoCreaseAngleElement.h>
#include <Inventor/elements/SoMaterialBindingElement.h>
#include <Inventor/elements/SoTextureCoordinateBindingElement.h>
#include <Inventor/elements/SoTextureCoordinateElement.h>
#include <Inventor/errors/SoDebugError.h>
#include <Inventor/misc/SoState.h>
#include <Inventor/nodes/SoIndexedFaceSet.h>

SO_NODE_SOURCE(SoVRMLElevationGrid)

void
SoVRMLElevationGrid::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoVRMLElevationGrid, SoVRMLGeometry, "VRMLGeometry");
}

SoVRMLElevationGrid::SoVRMLElevationGrid()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoVRMLElevationGrid);
  SO_VRMLNODE_ADD_EVENT_IN(set_height);
  SO_VRMLNODE_ADD_EXPOSED_FIELD(color, (nullptr));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(normal, (nullptr));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(texCoord, (nullptr));
  SO_VRMLNODE_ADD_EMPTY_MFIELD(height, SoField::NORMAL_FIELD);
  SO_VRMLNODE_ADD_FIELD(ccw, (TRUE));
  SO_VRMLNODE_ADD_FIELD(colorPerVertex, (TRUE));
  SO_VRMLNODE_ADD_FIELD(creaseAngle, (0.0f));
  SO_VRMLNODE_ADD_FIELD(normalPerVertex, (TRUE));
  SO_VRMLNODE_ADD_FIELD(solid, (TRUE));
  SO_VRMLNODE_ADD_FIELD(xDimension, (0));
  SO_VRMLNODE_ADD_FIELD(xSpacing, (1.0f));
  SO_VRMLNODE_ADD_FIELD(zDimension, (0));
  SO_VRMLNODE_ADD_FIELD(zSpacing, (1.0f));
  setProxy(new SoIndexedFaceSet);
}

SoVRMLElevationGrid::~SoVRMLElevationGrid() = default;

void
SoVRMLElevationGrid::updateProxy()
{
  points.clear();
  gridTextureCoords.clear();
  const int nx = xDimension.getValue();
  const int nz = zDimension.getValue();
  std::vector<int32_t> index;
  // Two points each way are the least that make a quad, and they also keep the divisors nx - 1 and
  // nz - 1 below from being zero. Surplus heights are ignored.
  if (nx >= 2 && nz >= 2 && height.getNum() >= nx * nz) {
    for (int z = 0; z < nz; ++z) {
      for (int x = 0; x < nx; ++x) {
        points.emplace_back(x * xSpacing.getValue(), height[z * nx + x], z * zSpacing.getValue());
        // Runs from 0 at the first point to 1 at the last: with nx = 3 the s values are 0, 0.5 and
        // 1.
        gridTextureCoords.emplace_back(static_cast<float>(x) / (nx - 1), static_cast<float>(z) / (nz - 1));
      }
    }
    for (int z = 0; z + 1 < nz; ++z) {
      for (int x = 0; x + 1 < nx; ++x) {
        const int32_t corner = z * nx + x;
        // Goes along +z before +x, which makes the quad counterclockwise seen from +y. With nx = 3
        // the first quad is 0, 3, 4, 1, and -1 ends the face.
        const int32_t quad[] = {corner, corner + nx, corner + nx + 1, corner + 1, -1};
        index.insert(index.end(), quad, quad + 5);
      }
    }
  } else if (nx != 0 || nz != 0) {
    // A grid left at 0 by 0 is simply empty and gets no warning.
    SoDebugError::postWarning("SoVRMLElevationGrid::updateProxy",
                              "%d heights do not fill a grid of %d by %d points; nothing is drawn", height.getNum(),
                              nx, nz);
  }
  SoIndexedFaceSet * faces = static_cast<SoIndexedFaceSet *>(getProxy());
  // setValues() does not shorten a field, so without this a smaller grid would keep faces of the
  // larger one before it.
  faces->coordIndex.setNum(0);
  if (!index.empty()) faces->coordIndex.setValues(0, static_cast<int>(index.size()), index.data());
}

void
SoVRMLElevationGrid::setUpState(SoState * state)
{
  SoCoordinateElement::set3(state, this, static_cast<int32_t>(points.size()), points.data());
  setColors(state, color,
            colorPerVertex.getValue() ? SoMaterialBindingElement::PER_VERTEX_INDEXED : SoMaterialBindingElement::PER_FACE);
  setNormals(state, normal,
             normalPerVertex.getValue() ? SoMaterialBindingElement::PER_VERTEX_INDEXED : SoMaterialBindingElement::PER_FACE);
  SoCreaseAngleElement::set(state, this, creaseAngle.getValue());
  if (!setTextureCoordinates(state, texCoord)) {
    // There is one coordinate per grid point, in the order of points, so the coordinate indices
    // serve for both.
    SoTextureCoordinateElement::set2(state, this, static_cast<int32_t>(gridTextureCoords.size()),
                                     gridTextureCoords.data());
    SoTextureCoordinateBindingElement::set(state, this, SoTextureCoordinateBindingElement::PER_VERTEX_INDEXED);
  }
  setShapeHints(state, ccw.getValue(), solid.getValue(), TRUE);
}
