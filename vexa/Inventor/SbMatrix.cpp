/*
 * Builds, combines, applies, inverts and decomposes 4x4 float matrices. Products go through
 * operator*, which multRight and multLeft use to chain steps; setTransform builds its result from
 * such a chain. getTransform runs the other way: it diagonalises the linear part with the local
 * 3x3 helpers, reads off scale and rotations, and solves for the translation last. The
 * decomposition and the inverse work in double and narrow to float at the end, and both give a
 * defined result for singular input.
 */
#include <Inventor/SbMatrix.h>

#include <Inventor/SbLine.h>
#include <Inventor/SbRotation.h>
#include <Inventor/SbVec3d.h>
#include <Inventor/SbVec3f.h>
#include <Inventor/SbVec4f.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <utility>

namespace {

typedef double Mat3[3][3];

void
copyUpper3(const SbMat & m, Mat3 & out)
{
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) out[i][j] = m[i][j];
}

double
det3of(const Mat3 & a)
{
  return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
         a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
}

// Eigen decomposition of a symmetric 3x3 matrix by cyclic Jacobi rotations.
// On return the rows of vectors are orthonormal eigenvectors, forming a
// proper rotation, and values holds the matching eigenvalues.
void
symmetricEigen(Mat3 a, double values[3], Mat3 & vectors)
{
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) vectors[i][j] = i == j ? 1.0 : 0.0;

  // A rotation that clears one off-diagonal entry can refill another, so the sweeps repeat until
  // what is left is negligible against the diagonal. The count of 50 only bounds the loop.
  for (int sweep = 0; sweep < 50; ++sweep) {
    const double off = std::fabs(a[0][1]) + std::fabs(a[0][2]) + std::fabs(a[1][2]);
    const double diag = std::fabs(a[0][0]) + std::fabs(a[1][1]) + std::fabs(a[2][2]);
    if (off <= 1e-30 * diag || off == 0.0) break;
    for (int p = 0; p < 2; ++p) {
      for (int q = p + 1; q < 3; ++q) {
        if (a[p][q] == 0.0) continue;
        const double theta = (a[q][q] - a[p][p]) / (2.0 * a[p][q]);
        // t is the tangent of the smaller of the two angles that clear a[p][q], so |t| <= 1. With
        // a[p][p] = a[q][q] = 2 and a[p][q] = 1, theta is 0, t is 1, c and s are 0.7071, and the
        // diagonal becomes 1 and 3.
        const double t = (theta >= 0.0 ? 1.0 : -1.0) / (std::fabs(theta) + std::sqrt(theta * theta + 1.0));
        const double c = 1.0 / std::sqrt(t * t + 1.0);
        const double s = t * c;
        // Rotating the columns and then the rows by the same angle keeps a symmetric and its
        // eigenvalues unchanged. Both old values are read before either is overwritten.
        for (int k = 0; k < 3; ++k) {
          const double akp = a[k][p], akq = a[k][q];
          a[k][p] = c * akp - s * akq;
          a[k][q] = s * akp + c * akq;
        }
        for (int k = 0; k < 3; ++k) {
          const double apk = a[p][k], aqk = a[q][k];
          a[p][k] = c * apk - s * aqk;
          a[q][k] = s * apk + c * aqk;
        }
        // The same rotation goes into the rows of vectors, which keeps row i matched with a[i][i].
        for (int k = 0; k < 3; ++k) {
          const double vpk = vectors[p][k], vqk = vectors[q][k];
          vectors[p][k] = c * vpk - s * vqk;
          vectors[q][k] = s * vpk + c * vqk;
        }
      }
    }
  }
  for (int i = 0; i < 3; ++i) values[i] = a[i][i];
  // A negated eigenvector still belongs to the same eigenvalue, so flipping one row fixes the
  // handedness at no cost.
  if (det3of(vectors) < 0.0)
    for (int k = 0; k < 3; ++k) vectors[2][k] = -vectors[2][k];
}

SbVec3d
row3(const Mat3 & a, int i)
{
  return SbVec3d(a[i][0], a[i][1], a[i][2]);
}

void
setRow3(Mat3 & a, int i, const SbVec3d & v)
{
  for (int k = 0; k < 3; ++k) a[i][k] = v[k];
}

// A unit vector perpendicular to the unit vector v.
SbVec3d
perpendicular(const SbVec3d & v)
{
  // The helper axis is chosen well away from v, so the cross product is never shorter than about
  // 0.43 and can be normalised.
  SbVec3d p = v.cross(std::fabs(v[0]) < 0.9 ? SbVec3d(1.0, 0.0, 0.0) : SbVec3d(0.0, 1.0, 0.0));
  p.normalize();
  return p;
}

// Completes the rows of u marked invalid to an orthonormal basis that forms a proper rotation.
void
completeBasis(Mat3 & u, const bool valid[3])
{
  // The valid rows must already be orthonormal, as the cross products below are not normalised.
  const int count = int(valid[0]) + int(valid[1]) + int(valid[2]);
  if (count == 3) return;
  if (count == 0) {
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) u[i][j] = i == j ? 1.0 : 0.0;
    return;
  }
  int known = 0;
  while (!valid[known]) ++known;
  if (count == 1) setRow3(u, (known + 1) % 3, perpendicular(row3(u, known)));
  // Exactly one row is missing now; the cyclic cross product keeps the determinant positive.
  for (int m = 0; m < 3; ++m) {
    // If only row 1 is valid, row 2 has just become its perpendicular, so row 0 is set to row 1 x
    // row 2.
    if (valid[m] || (count == 1 && m == (known + 1) % 3)) continue;
    setRow3(u, m, row3(u, (m + 1) % 3).cross(row3(u, (m + 2) % 3)));
  }
}

SbMatrix
matrixFromMat3(const Mat3 & a)
{
  return SbMatrix(float(a[0][0]), float(a[0][1]), float(a[0][2]), 0.0f, float(a[1][0]), float(a[1][1]),
                  float(a[1][2]), 0.0f, float(a[2][0]), float(a[2][1]), float(a[2][2]), 0.0f, 0.0f, 0.0f, 0.0f,
                  1.0f);
}

bool
allFinite(const SbMat & m)
{
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      if (!std::isfinite(m[i][j])) return false;
  return true;
}

} // namespace

SbMatrix::SbMatrix()
{
  makeIdentity();
}

SbMatrix::SbMatrix(float a11, float a12, float a13, float a14, float a21, float a22, float a23, float a24,
                   float a31, float a32, float a33, float a34, float a41, float a42, float a43, float a44)
    : matrix{{a11, a12, a13, a14}, {a21, a22, a23, a24}, {a31, a32, a33, a34}, {a41, a42, a43, a44}}
{
}

SbMatrix::SbMatrix(const SbMat & m)
{
  setValue(m);
}

void
SbMatrix::setValue(const SbMat & m)
{
  // memmove allows m to be this matrix's own storage, which getValue() hands out by reference.
  std::memmove(matrix, m, sizeof(SbMat));
}

void
SbMatrix::setValue(const float * m16)
{
  assert(m16);
  // The 16 floats are read row by row, so the translation sits at m16[12] to m16[14].
  std::memmove(matrix, m16, sizeof(SbMat));
}

void
SbMatrix::getValue(SbMat & m) const
{
  std::memmove(m, matrix, sizeof(SbMat));
}

SbMatrix &
SbMatrix::operator=(const SbMat & m)
{
  setValue(m);
  return *this;
}

void
SbMatrix::makeIdentity()
{
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) matrix[i][j] = i == j ? 1.0f : 0.0f;
}

SbMatrix
SbMatrix::identity()
{
  return SbMatrix();
}

SbBool
SbMatrix::isIdentity() const
{
  // An exact comparison: a rounding error in a single entry makes it FALSE. equals() takes a
  // tolerance.
  return *this == identity();
}

void
SbMatrix::setRotate(const SbRotation & r)
{
  r.getValue(*this);
}

void
SbMatrix::setScale(float s)
{
  setScale(SbVec3f(s, s, s));
}

void
SbMatrix::setScale(const SbVec3f & s)
{
  makeIdentity();
  for (int i = 0; i < 3; ++i) matrix[i][i] = s[i];
}

void
SbMatrix::setTranslate(const SbVec3f & t)
{
  makeIdentity();
  for (int i = 0; i < 3; ++i) matrix[3][i] = t[i];
}

void
SbMatrix::setTransform(const SbVec3f & t, const SbRotation & r, const SbVec3f & s)
{
  setTransform(t, r, s, SbRotation::identity(), SbVec3f(0.0f, 0.0f, 0.0f));
}

void
SbMatrix::setTransform(const SbVec3f & t, const SbRotation & r, const SbVec3f & s, const SbRotation & so)
{
  setTransform(t, r, s, so, SbVec3f(0.0f, 0.0f, 0.0f));
}

void
SbMatrix::setTransform(const SbVec3f & t, const SbRotation & r, const SbVec3f & s, const SbRotation & so,
                       const SbVec3f & c)
{
  SbMatrix step;
  // Each multRight appends a step, giving T(-c) * SO^-1 * S * SO * R * T(c + t). With c = (1, 0,
  // 0), scale 2, no rotation and t = 0, x = 3 goes to 2, then 4, then 5, while the centre x = 1
  // returns to 1.
  setTranslate(-c);
  step.setRotate(so.inverse());
  multRight(step);
  step.setScale(s);
  multRight(step);
  step.setRotate(so);
  multRight(step);
  step.setRotate(r);
  multRight(step);
  step.setTranslate(c + t);
  multRight(step);
}

void
SbMatrix::getTransform(SbVec3f & t, SbRotation & r, SbVec3f & s, SbRotation & so) const
{
  getTransform(t, r, s, so, SbVec3f(0.0f, 0.0f, 0.0f));
}

void
SbMatrix::getTransform(SbVec3f & t, SbRotation & r, SbVec3f & s, SbRotation & so, const SbVec3f & c) const
{
  // The linear part X factors as SO^T * S * SO * R: the rows of SO are the
  // eigenvectors of X * X^T, and the rows of SO * X are the scale factors
  // times the rows of SO * R.
  Mat3 x;
  copyUpper3(matrix, x);

  Mat3 xxt;
  // X * X^T equals SO^T * S^2 * SO: the rotation R cancels, which leaves a symmetric matrix for
  // symmetricEigen.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) xxt[i][j] = row3(x, i).dot(row3(x, j));
  double eigenvalues[3];
  Mat3 soRows;
  symmetricEigen(xxt, eigenvalues, soRows);

  Mat3 u;
  double scale[3];
  double largest = 0.0;
  for (int i = 0; i < 3; ++i) {
    SbVec3d q(0.0, 0.0, 0.0);
    for (int k = 0; k < 3; ++k) q += row3(x, k) * soRows[i][k];
    // The length gives only the size of the scale factor; the sign is settled by the determinant
    // test below.
    scale[i] = q.length();
    if (scale[i] > largest) largest = scale[i];
    setRow3(u, i, q);
  }
  bool valid[3];
  for (int i = 0; i < 3; ++i) {
    // A row this short against the longest has no reliable direction. With scales 1000 and 0.00001
    // the second falls below 0.0001 and becomes 0, and completeBasis supplies its row.
    valid[i] = scale[i] > largest * 1e-7 && scale[i] > 0.0;
    if (valid[i]) setRow3(u, i, row3(u, i) / scale[i]);
    else scale[i] = 0.0;
  }
  completeBasis(u, valid);
  // Negating all three rows turns a reflection into a rotation, and negating the factors too keeps
  // the product. So diag(-1, 1, 1) gives scale (-1, -1, -1) and a half turn about x.
  if (det3of(u) < 0.0) {
    for (int i = 0; i < 3; ++i) {
      scale[i] = -scale[i];
      setRow3(u, i, -row3(u, i));
    }
  }

  Mat3 rot;
  for (int i = 0; i < 3; ++i) {
    SbVec3d rowOfR(0.0, 0.0, 0.0);
    // u holds SO * R, so multiplying by the transpose of SO, hence the index order [k][i], leaves
    // R.
    for (int k = 0; k < 3; ++k) rowOfR += row3(u, k) * soRows[k][i];
    setRow3(rot, i, rowOfR);
  }

  s.setValue(float(scale[0]), float(scale[1]), float(scale[2]));
  so.setValue(matrixFromMat3(soRows));
  r.setValue(matrixFromMat3(rot));

  SbVec3f cx;
  multDirMatrix(c, cx);
  // setTransform leaves c + t - c * X in row 3, and this solves for t. In the example there, row 3
  // has x = -1, and -1 + 2 - 1 gives back 0.
  t = SbVec3f(matrix[3][0], matrix[3][1], matrix[3][2]) + cx - c;
}

float
SbMatrix::det3(int r1, int r2, int r3, int c1, int c2, int c3) const
{
  // Indices may come in any order: swapping two rows or columns flips the sign, and repeating one
  // gives 0.
  assert(r1 >= 0 && r1 < 4 && r2 >= 0 && r2 < 4 && r3 >= 0 && r3 < 4);
  assert(c1 >= 0 && c1 < 4 && c2 >= 0 && c2 < 4 && c3 >= 0 && c3 < 4);
  const Mat3 a = {{matrix[r1][c1], matrix[r1][c2], matrix[r1][c3]},
                  {matrix[r2][c1], matrix[r2][c2], matrix[r2][c3]},
                  {matrix[r3][c1], matrix[r3][c2], matrix[r3][c3]}};
  return float(det3of(a));
}

// When the last column is 0, 0, 0, 1, this comes down to det3().
float
SbMatrix::det4() const
{
  // Expansion along the last column.
  const double d = -double(matrix[0][3]) * det3(1, 2, 3, 0, 1, 2) + double(matrix[1][3]) * det3(0, 2, 3, 0, 1, 2) -
                   double(matrix[2][3]) * det3(0, 1, 3, 0, 1, 2) + double(matrix[3][3]) * det3(0, 1, 2, 0, 1, 2);
  return float(d);
}

SbMatrix
SbMatrix::inverse() const
{
  // Gauss-Jordan elimination with partial pivoting, in double. A pivot that
  // vanishes against the size of the entries marks the matrix singular.
  double a[4][8];
  double largest = 0.0;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      a[i][j] = matrix[i][j];
      a[i][j + 4] = i == j ? 1.0 : 0.0;
      largest = std::fmax(largest, std::fabs(a[i][j]));
    }
  }
  // Rejects the zero matrix and infinite entries. fmax skips NaN, so NaN entries pass here and are
  // left to the allFinite test on the result.
  if (!(largest > 0.0) || !std::isfinite(largest)) return identity();

  for (int col = 0; col < 4; ++col) {
    int pivot = col;
    for (int i = col + 1; i < 4; ++i)
      if (std::fabs(a[i][col]) > std::fabs(a[pivot][col])) pivot = i;
    // The limit is relative to the largest entry. setScale(1e-13f) keeps a 1 in the corner, so its
    // pivots fall below 1e-12 and it counts as singular; setScale(1e-6f) is inverted.
    if (std::fabs(a[pivot][col]) <= largest * 1e-12) return identity();
    if (pivot != col)
      for (int j = 0; j < 8; ++j) std::swap(a[pivot][j], a[col][j]);
    const double inv = 1.0 / a[col][col];
    for (int j = 0; j < 8; ++j) a[col][j] *= inv;
    for (int i = 0; i < 4; ++i) {
      if (i == col || a[i][col] == 0.0) continue;
      // f must be saved first, because the loop overwrites a[i][col].
      const double f = a[i][col];
      for (int j = 0; j < 8; ++j) a[i][j] -= f * a[col][j];
    }
  }

  SbMatrix result;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) result.matrix[i][j] = float(a[i][j + 4]);
  // Values that fit a double can overflow float: a diagonal of 1e-39 would need 1e39 in the
  // inverse, so the identity is returned.
  return allFinite(result.matrix) ? result : identity();
}

SbMatrix
SbMatrix::transpose() const
{
  SbMatrix result;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) result.matrix[i][j] = matrix[j][i];
  return result;
}

SbMatrix
operator*(const SbMatrix & a, const SbMatrix & b)
{
  // A separate result keeps both operands intact while they are read, so a and b may be the same
  // matrix.
  SbMatrix result;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) sum += a.matrix[i][k] * b.matrix[k][j];
      result.matrix[i][j] = sum;
    }
  }
  return result;
}

SbMatrix &
SbMatrix::multRight(const SbMatrix & m)
{
  *this = *this * m;
  return *this;
}

SbMatrix &
SbMatrix::multLeft(const SbMatrix & m)
{
  *this = m * *this;
  return *this;
}

void
SbMatrix::multVecMatrix(const SbVec3f & src, SbVec3f & dst) const
{
  SbVec4f h;
  // The w of 1 is what lets row 3, the translation, act on the point.
  multVecMatrix(SbVec4f(src[0], src[1], src[2], 1.0f), h);
  h.getReal(dst);
}

void
SbMatrix::multVecMatrix(const SbVec4f & src, SbVec4f & dst) const
{
  // Collecting the result in out first lets src and dst be the same vector.
  float out[4];
  for (int j = 0; j < 4; ++j)
    out[j] = src[0] * matrix[0][j] + src[1] * matrix[1][j] + src[2] * matrix[2][j] + src[3] * matrix[3][j];
  dst.setValue(out);
}

void
SbMatrix::multMatrixVec(const SbVec3f & src, SbVec3f & dst) const
{
  // Row 3 now feeds w instead of the sums, and the division still takes place: a translation by
  // (1, 0, 0) takes (1, 0, 0) to w = 2 and so to (0.5, 0, 0).
  transpose().multVecMatrix(src, dst);
}

void
SbMatrix::multMatrixVec(const SbVec4f & src, SbVec4f & dst) const
{
  transpose().multVecMatrix(src, dst);
}

void
SbMatrix::multDirMatrix(const SbVec3f & src, SbVec3f & dst) const
{
  float out[3];
  for (int j = 0; j < 3; ++j) out[j] = src[0] * matrix[0][j] + src[1] * matrix[1][j] + src[2] * matrix[2][j];
  dst.setValue(out);
}

void
SbMatrix::multLineMatrix(const SbLine & src, SbLine & dst) const
{
  // Two mapped points, not a mapped direction, define the new line, so projective matrices are
  // covered as well. dst.setValue makes the direction unit length again after scaling, and src may
  // be dst because both points are computed first.
  SbVec3f p0, p1;
  multVecMatrix(src.getPosition(), p0);
  multVecMatrix(src.getPosition() + src.getDirection(), p1);
  dst.setValue(p0, p1);
}

int
operator==(const SbMatrix & a, const SbMatrix & b)
{
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      if (a.matrix[i][j] != b.matrix[i][j]) return FALSE;
  return TRUE;
}

SbBool
SbMatrix::equals(const SbMatrix & m, float tolerance) const
{
  // The negated <= makes a NaN difference count as unequal.
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      if (!(std::fabs(matrix[i][j] - m.matrix[i][j]) <= tolerance)) return FALSE;
  return TRUE;
}

void
SbMatrix::print(FILE * fp) const
{
  if (!fp) return;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      char text[32];
      // to_chars writes the shortest text that reads back as the same float, whatever the locale.
      // It adds no terminator, so one byte is held back for it.
      const std::to_chars_result r = std::to_chars(text, text + sizeof(text) - 1, matrix[i][j]);
      *r.ptr = '\0';
      std::fprintf(fp, "%s%14s", j ? " " : "", text);
    }
    std::fputc('\n', fp);
  }
}
