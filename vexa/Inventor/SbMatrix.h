#ifndef VEXA_SBMATRIX_H
#define VEXA_SBMATRIX_H

#include <Inventor/SbBasic.h>
#include <cassert>
#include <cstdio>

class SbLine;
class SbRotation;
class SbVec3f;
class SbVec4f;

typedef float SbMat[4][4];

// A 4x4 transformation for row vectors: a point p maps to p * M, row 3 holds
// the translation, and A * B applies A first. Starts as the identity.
class VEXA_DLL_API SbMatrix {
public:
  SbMatrix();
  SbMatrix(float a11, float a12, float a13, float a14, float a21, float a22, float a23, float a24,
           float a31, float a32, float a33, float a34, float a41, float a42, float a43, float a44);
  SbMatrix(const SbMat & m);

  void setValue(const SbMat & m);
  void setValue(const float * m16);
  const SbMat & getValue() const { return matrix; }
  void getValue(SbMat & m) const;

  void makeIdentity();
  static SbMatrix identity();
  SbBool isIdentity() const;

  void setRotate(const SbRotation & r);
  void setScale(float s);
  void setScale(const SbVec3f & s);
  void setTranslate(const SbVec3f & t);
  // Composes scale about the centre c in the orientation so, then rotation r
  // about c, then translation t.
  void setTransform(const SbVec3f & t, const SbRotation & r, const SbVec3f & s);
  void setTransform(const SbVec3f & t, const SbRotation & r, const SbVec3f & s, const SbRotation & so);
  void setTransform(const SbVec3f & t, const SbRotation & r, const SbVec3f & s, const SbRotation & so,
                    const SbVec3f & c);
  // Decomposes into the parts setTransform composes. Projective parts are
  // ignored; a matrix that mirrors gets negative scale factors.
  void getTransform(SbVec3f & t, SbRotation & r, SbVec3f & s, SbRotation & so) const;
  void getTransform(SbVec3f & t, SbRotation & r, SbVec3f & s, SbRotation & so, const SbVec3f & c) const;

  // Determinant of the 3x3 submatrix of rows r1..r3 and columns c1..c3.
  float det3(int r1, int r2, int r3, int c1, int c2, int c3) const;
  float det3() const { return det3(0, 1, 2, 0, 1, 2); }
  float det4() const;
  // The inverse; the identity for a singular matrix.
  SbMatrix inverse() const;
  SbMatrix transpose() const;

  SbMatrix & multRight(const SbMatrix & m);
  SbMatrix & multLeft(const SbMatrix & m);
  // Point times matrix, divided by the resulting w (unless it is 0).
  void multVecMatrix(const SbVec3f & src, SbVec3f & dst) const;
  void multVecMatrix(const SbVec4f & src, SbVec4f & dst) const;
  // Matrix times column vector, the transposed product.
  void multMatrixVec(const SbVec3f & src, SbVec3f & dst) const;
  void multMatrixVec(const SbVec4f & src, SbVec4f & dst) const;
  // Direction times matrix: no translation.
  void multDirMatrix(const SbVec3f & src, SbVec3f & dst) const;
  void multLineMatrix(const SbLine & src, SbLine & dst) const;

  float * operator[](int i)
  {
    assert(i >= 0 && i < 4);
    return matrix[i];
  }
  const float * operator[](int i) const
  {
    assert(i >= 0 && i < 4);
    return matrix[i];
  }

  SbMatrix & operator=(const SbMat & m);
  SbMatrix & operator*=(const SbMatrix & m) { return multRight(m); }
  friend VEXA_DLL_API SbMatrix operator*(const SbMatrix & a, const SbMatrix & b);
  friend VEXA_DLL_API int operator==(const SbMatrix & a, const SbMatrix & b);
  friend int operator!=(const SbMatrix & a, const SbMatrix & b) { return !(a == b); }
  // TRUE when every element differs by at most tolerance.
  SbBool equals(const SbMatrix & m, float tolerance) const;

  void print(FILE * fp) const;

private:
  SbMat matrix;
};

#endif
