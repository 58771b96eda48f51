#ifndef VEXA_SOVRMLGEOMETRY_H
#define VEXA_SOVRMLGEOMETRY_H

#include <Inventor/elements/SoColorPacker.h>
#include <Inventor/nodes/SoShape.h>

class SoMFInt32;
class SoSFNode;
class SoState;
class SoVRMLNodeParts;

// The base of the VRML97 geometry nodes. Each draws, picks, counts and
// generates primitives through an Inventor shape of its own (its proxy),
// inside a state that the node first fills from its fields (coordinates,
// colours, shape hints): the primitives reach callbacks as this node's.
// The nodes of its node fields are its hidden children.
class VEXA_DLL_API SoVRMLGeometry : public SoShape {
  typedef SoShape inherited;
  SO_NODE_ABSTRACT_HEADER(SoVRMLGeometry);

public:
  static void initClass();

  SoChildList * getChildren() const override;
  void GLRender(SoGLRenderAction * action) override;
  void callback(SoCallbackAction * action) override;
  void rayPick(SoRayPickAction * action) override;
  void getBoundingBox(SoGetBoundingBoxAction * action) override;
  void getPrimitiveCount(SoGetPrimitiveCountAction * action) override;
  void search(SoSearchAction * action) override;
  void notify(SoNotList * list) override;

protected:
  SoVRMLGeometry();
  ~SoVRMLGeometry() override;

  void setProxy(SoShape * shape);
  SoShape * getProxy() const;
  // Gives the proxy what the fields say, once after each change.
  virtual void updateProxy();
  // Fills the state (pushed by the caller) with what the proxy takes from it.
  virtual void setUpState(SoState * state);
  // The VRML97 shape hints: ccw, solid and convex as the node says.
  void setShapeHints(SoState * state, SbBool ccw, SbBool solid, SbBool convex);
  // The points of a Coordinate node (none without one).
  void setCoordinates(SoState * state, const SoSFNode & coord);
  // The colours of a Color node as diffuse colours bound as given; without
  // one the material stays as it is.
  void setColors(SoState * state, const SoSFNode & color, int binding);
  // The vectors of a Normal node bound as given; without one, normals are
  // generated.
  void setNormals(SoState * state, const SoSFNode & normal, int binding);
  // The points of a TextureCoordinate node, per vertex through their
  // indices; FALSE (and nothing set) without one.
  SbBool setTextureCoordinates(SoState * state, const SoSFNode & texCoord);
  // The Inventor binding of values given per vertex or per face, through
  // their own indices or (when there are none) as VRML97 says.
  static int bindingFor(SbBool perVertex, const SoMFInt32 & index);

  void generatePrimitives(SoAction * action) override;
  void computeBBox(SoAction * action, SbBox3f & box, SbVec3f & center) override;

private:
  template <class Action>
  void run(Action * action, void (SoShape::*method)(Action *));
  // Pushes the state and prepares the proxy; FALSE without a proxy.
  SbBool enter(SoAction * action);

  SoVRMLNodeParts * parts;
  SoColorPacker packer;
};

#endif
