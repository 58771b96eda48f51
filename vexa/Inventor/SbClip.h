#ifndef VEXA_SBCLIP_H
#define VEXA_SBCLIP_H

#include <Inventor/SbBasic.h>
#include <Inventor/SbVec3f.h>

#include <vector>

class SbPlane;

// Makes the data of a vertex created where the edge v0-v1 crosses a plane.
typedef void * SbClipCallback(const SbVec3f & v0, void * data0, const SbVec3f & v1, void * data1,
                              const SbVec3f & newvertex, void * userdata);

// Clips a closed polygon against planes, one plane at a time. Each vertex may
// carry a pointer of user data; vertices created on an edge get theirs from
// the callback (NULL without one).
class VEXA_DLL_API SbClip {
public:
  SbClip(SbClipCallback * callback = NULL, void * userdata = NULL);

  void addVertex(const SbVec3f & v, void * vdata = NULL);
  void reset();
  // Keeps the part on the side the plane's normal points to (distance >= 0).
  void clip(const SbPlane & plane);

  int getNumVertices() const { return static_cast<int>(vertices.size()); }
  // An index out of range gives (0, 0, 0) and NULL data, with a message.
  void getVertex(int idx, SbVec3f & v, void ** vdata = NULL) const;
  void * getVertexData(int idx) const;

private:
  struct Vertex {
    SbVec3f point;
    void * data;
  };
  SbBool isValidIndex(int idx, const char * source) const;

  SbClipCallback * callback;
  void * cbdata;
  std::vector<Vertex> vertices;
  std::vector<Vertex> clipped;
};

#endif
