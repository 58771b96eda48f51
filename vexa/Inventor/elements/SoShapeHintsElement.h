#ifndef VEXA_SOSHAPEHINTSELEMENT_H
#define VEXA_SOSHAPEHINTSELEMENT_H

#include <Inventor/elements/SoSubElement.h>

class SoNode;

// What shapes may assume about their faces. Setting the hints also sets
// the lazy element's vertex ordering (clockwise gives CW, anything else
// CCW), back-face culling (solid shapes of known ordering) and two-sided
// lighting (known ordering, not solid); GL follows at the next lazy send.
class VEXA_DLL_API SoShapeHintsElement : public SoElement {
  typedef SoElement inherited;
  SO_ELEMENT_HEADER(SoShapeHintsElement);

public:
  // The *_AS_IS values keep the current value of that hint.
  enum VertexOrdering { UNKNOWN_ORDERING = 0, CLOCKWISE = 1, COUNTERCLOCKWISE = 2, ORDERING_AS_IS = 3 };
  enum ShapeType { UNKNOWN_SHAPE_TYPE = 0, SOLID = 1, SHAPE_TYPE_AS_IS = 2 };
  enum FaceType { UNKNOWN_FACE_TYPE = 0, CONVEX = 1, FACE_TYPE_AS_IS = 2 };

  static void initClass();

  void init(SoState * state) override;
  void push(SoState * state) override;
  SbBool matches(const SoElement * element) const override;
  SoElement * copyMatchInfo() const override;

  static void set(SoState * state, SoNode * node, const VertexOrdering vertexOrdering, const ShapeType shapeType,
                  const FaceType faceType);
  static void set(SoState * state, const VertexOrdering vertexOrdering, const ShapeType shapeType,
                  const FaceType faceType);
  static void get(SoState * state, VertexOrdering & vertexOrdering, ShapeType & shapeType, FaceType & faceType);
  static VertexOrdering getVertexOrdering(SoState * state);
  static ShapeType getShapeType(SoState * state);
  static FaceType getFaceType(SoState * state);

  static VertexOrdering getDefaultVertexOrdering() { return UNKNOWN_ORDERING; }
  static ShapeType getDefaultShapeType() { return UNKNOWN_SHAPE_TYPE; }
  static FaceType getDefaultFaceType() { return CONVEX; }

private:
  static const SoShapeHintsElement * getReadable(SoState * state);
  // Tells the lazy element what the hints imply for GL.
  void updateLazyElement(SoState * state) const;

  VertexOrdering vertexOrdering = UNKNOWN_ORDERING;
  ShapeType shapeType = UNKNOWN_SHAPE_TYPE;
  FaceType faceType = CONVEX;
};

#endif
