/*
 * Checks the 4 x 4 matrix class: products, inverses, determinants, mapping, splitting into parts
 * and printing. The helpers build a matrix or map a point in one expression, so a test can state
 * an order of factors and its effect on one line. Points are row vectors, which puts the left
 * factor first and the translation into row 3. For vectors, equals() takes a squared distance, so
 * 1e-12f allows an error of 1e-6; for matrices, a difference of 0.5 in one element needs a
 * tolerance of 0.5.
 */
#include <Inventor/SbLine.h>
#include <Inventor/SbMatrix.h>
#include <Inventor/SbRotation.h>
#include <Inventor/SbVec3f.h>
#include <Inventor/SbVec4f.h>

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

// Rounded to float, so its cosine is about -4e-8 and not 0. Results of quarter turns therefore
// need a tolerance.
const float halfPi = float(M_PI / 2.0);

SbMatrix
translation(float x, float y, float z)
{
  SbMatrix m;
  m.setTranslate(SbVec3f(x, y, z));
  return m;
}

SbMatrix
rotation(const SbVec3f & axis, float radians)
{
  SbMatrix m;
  m.setRotate(SbRotation(axis, radians));
  return m;
}

SbVec3f
mapPoint(const SbMatrix & m, const SbVec3f & p)
{
  SbVec3f out;
  m.multVecMatrix(p, out);
  return out;
}

bool
isFiniteMatrix(const SbMatrix & m)
{
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      if (!std::isfinite(m[i][j])) return false;
  return true;
}

} // namespace

TEST(SbMatrix, RowVectorsApplyTheLeftFactorFirst)
{
  const SbMatrix t = translation(1.0f, 0.0f, 0.0f);
  const SbMatrix r = rotation(SbVec3f(0, 0, 1), halfPi);
  const SbVec3f origin(0, 0, 0);
  // Translate, then rotate: (1, 0, 0) turns to (0, 1, 0).
  EXPECT_TRUE(mapPoint(t * r, origin).equals(SbVec3f(0, 1, 0), 1e-12f));
  // Rotate, then translate: the origin stays put by the rotation, then moves.
  EXPECT_TRUE(mapPoint(r * t, origin).equals(SbVec3f(1, 0, 0), 1e-12f));
  EXPECT_EQ(t[3][0], 1.0f);

  SbMatrix right = t;
  // multRight puts its argument on the right, so the rotation acts after the translation; multLeft
  // below gives the reverse order.
  right.multRight(r);
  EXPECT_TRUE(right == t * r);
  SbMatrix left = t;
  left.multLeft(r);
  EXPECT_TRUE(left == r * t);
  SbMatrix product = t;
  product *= r;
  EXPECT_TRUE(product == right);
}

TEST(SbMatrix, ConstructionAndAccess)
{
  const SbMatrix m(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
  // The arguments fill the matrix row by row: [1][2] is value 4 * 1 + 2 + 1 = 7, and [3][0] is
  // value 4 * 3 + 0 + 1 = 13.
  EXPECT_EQ(m[1][2], 7.0f);
  EXPECT_EQ(m.getValue()[3][0], 13.0f);
  SbMat raw;
  m.getValue(raw);
  EXPECT_TRUE(SbMatrix(raw) == m);
  EXPECT_TRUE(m.transpose()[2][1] == 7.0f);
  EXPECT_TRUE(m.transpose().transpose() == m);
  SbMatrix w;
  EXPECT_TRUE(w == SbMatrix::identity());
  EXPECT_TRUE(w.isIdentity());
  w[0][1] = 0.5f;
  EXPECT_FALSE(w == SbMatrix::identity());
  // The one differing element is off by exactly 0.5, so the limit itself still counts as equal.
  EXPECT_TRUE(w.equals(SbMatrix::identity(), 0.5f));
  EXPECT_FALSE(w.equals(SbMatrix::identity(), 0.49f));
  w.makeIdentity();
  EXPECT_TRUE(w.isIdentity());
  w = raw;
  EXPECT_TRUE(w == m);
}

TEST(SbMatrix, InverseUndoesTheTransformation)
{
  SbMatrix m;
  // The arguments are translation, rotation, scale factors, scale orientation and centre. Unequal
  // factors along turned axes shear the matrix, so its inverse cannot be had by transposing the
  // upper 3 x 3 part.
  m.setTransform(SbVec3f(1, -2, 3), SbRotation(SbVec3f(1, 1, 0), 0.7f), SbVec3f(2, 0.5f, 3),
                 SbRotation(SbVec3f(0, 1, 1), 0.3f), SbVec3f(0.5f, 0.5f, 0));
  EXPECT_TRUE((m * m.inverse()).equals(SbMatrix::identity(), 1e-5f));
  EXPECT_TRUE((m.inverse() * m).equals(SbMatrix::identity(), 1e-5f));
  const SbVec3f p(0.3f, -4.0f, 2.0f);
  EXPECT_TRUE(mapPoint(m.inverse(), mapPoint(m, p)).equals(p, 1e-9f));

  // A perspective matrix has a projective column and still inverts.
  const SbMatrix projection(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1.2f, -1, 0, 0, -2.2f, 0);
  // The last column is (0, -1, 0) below its first element and not (0, 0, 0, 1), so a shortcut for
  // affine matrices would fail. The determinant is -2.2.
  EXPECT_TRUE((projection * projection.inverse()).equals(SbMatrix::identity(), 1e-5f));
}

TEST(SbMatrix, InverseOfASingularMatrixIsTheIdentity)
{
  SbMatrix flat;
  flat.setScale(SbVec3f(1.0f, 0.0f, 1.0f));
  SbMatrix zero;
  zero.setScale(0.0f);
  // setScale leaves 1 in the corner, so it is cleared to get zeros throughout.
  zero[3][3] = 0.0f;
  const SbMatrix sameRows(1, 2, 3, 4, 1, 2, 3, 4, 0, 0, 1, 0, 0, 0, 0, 1);
  const SbMatrix withNaN(NAN, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
  const SbMatrix withInfinity(INFINITY, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
  // The determinant is not 0, but one axis is 1e-30 of the others, and the true inverse would hold
  // 1e30. This counts as singular too.
  const SbMatrix tiny(1e-30f, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
  for (const SbMatrix & m : {flat, zero, sameRows, withNaN, withInfinity, tiny}) {
    const SbMatrix inverse = m.inverse();
    EXPECT_TRUE(inverse == SbMatrix::identity());
    EXPECT_TRUE(isFiniteMatrix(inverse));
  }
  // A uniformly small matrix is not singular: the test is relative to its size.
  SbMatrix small;
  small.setScale(1e-6f);
  // The determinant is only about 1e-18, so a fixed limit on it could reject this matrix although
  // its inverse is well defined.
  EXPECT_NEAR(small.inverse()[0][0], 1e6f, 1.0f);
}

TEST(SbMatrix, Determinants)
{
  SbMatrix m;
  m.setScale(SbVec3f(2, 3, 4));
  EXPECT_FLOAT_EQ(m.det3(), 24.0f);
  EXPECT_FLOAT_EQ(m.det4(), 24.0f);
  // The corner is outside the upper 3 x 3 part and scales the full determinant: 24 * 0.5 = 12.
  m[3][3] = 0.5f;
  EXPECT_FLOAT_EQ(m.det4(), 12.0f);
  const SbMatrix general(2, 0, 1, 3, 1, 1, 0, 2, 0, 3, 1, 1, 1, 0, 2, 1);
  EXPECT_FLOAT_EQ(general.det4(), -1.0f);
  // Rows come first, then columns. Rows 1, 2, 3 and columns 0, 1, 3 give (1 1 2), (0 3 1), (1 0
  // 1), so 1 * 3 - 1 * (-1) + 2 * (-3) = -2. With the two groups swapped the result would be 5.
  EXPECT_FLOAT_EQ(general.det3(1, 2, 3, 0, 1, 3), -2.0f);
  EXPECT_FLOAT_EQ(rotation(SbVec3f(1, 2, 3), 1.1f).det4(), 1.0f);
}

TEST(SbMatrix, MultipliesPointsDirectionsAndLines)
{
  SbMatrix m;
  m.setTransform(SbVec3f(10, 0, 0), SbRotation(SbVec3f(0, 0, 1), halfPi), SbVec3f(2, 2, 2));
  SbVec3f dir;
  // A direction skips the translation: (1, 0, 0) is scaled to (2, 0, 0) and turned to (0, 2, 0).
  // The same values taken as a point also move by 10 along x.
  m.multDirMatrix(SbVec3f(1, 0, 0), dir);
  EXPECT_TRUE(dir.equals(SbVec3f(0, 2, 0), 1e-12f));
  EXPECT_TRUE(mapPoint(m, SbVec3f(1, 0, 0)).equals(SbVec3f(10, 2, 0), 1e-10f));

  // Homogeneous results are divided by w.
  SbMatrix projective;
  projective[3][3] = 2.0f;
  EXPECT_TRUE(mapPoint(projective, SbVec3f(2, 4, 6)) == SbVec3f(1, 2, 3));
  SbVec4f h;
  // The four-component form returns w = 2 as it is and leaves the division to the caller.
  projective.multVecMatrix(SbVec4f(2, 4, 6, 1), h);
  EXPECT_TRUE(h == SbVec4f(2, 4, 6, 2));
  // The column form is the product with the transpose.
  SbVec4f column, row;
  m.multMatrixVec(SbVec4f(1, 2, 3, 1), column);
  m.transpose().multVecMatrix(SbVec4f(1, 2, 3, 1), row);
  EXPECT_TRUE(column == row);
  SbVec3f column3;
  // Transposing moves the translation into the last column, where the column form picks it up: (1
  // + 1, 1 + 2, 1 + 3).
  translation(1, 2, 3).transpose().multMatrixVec(SbVec3f(1, 1, 1), column3);
  EXPECT_TRUE(column3 == SbVec3f(2, 3, 4));

  // Source and destination may be the same vector.
  SbVec3f p(1, 0, 0);
  // The source must be read in full before the result is written. If x became 10 first, y would be
  // computed as 2 * 10 = 20 and not 2.
  m.multVecMatrix(p, p);
  EXPECT_TRUE(p.equals(SbVec3f(10, 2, 0), 1e-10f));

  SbLine line(SbVec3f(0, 0, 0), SbVec3f(1, 0, 0)), mapped;
  m.multLineMatrix(line, mapped);
  EXPECT_TRUE(mapped.getPosition().equals(SbVec3f(10, 0, 0), 1e-10f));
  // The direction is a unit vector again, although the matrix scales by 2.
  EXPECT_TRUE(mapped.getDirection().equals(SbVec3f(0, 1, 0), 1e-10f));
}

TEST(SbMatrix, GetTransformRecoversTheComposedParts)
{
  struct Case {
    SbVec3f t;
    SbRotation r;
    SbVec3f s;
    SbRotation so;
    SbVec3f c;
  };
  const Case cases[] = {
      {SbVec3f(1, 2, 3), SbRotation(SbVec3f(0, 1, 0), 0.5f), SbVec3f(1, 1, 1), SbRotation(), SbVec3f(0, 0, 0)},
      {SbVec3f(-4, 0, 2), SbRotation(SbVec3f(1, 1, 1), 2.0f), SbVec3f(2, 3, 4), SbRotation(), SbVec3f(0, 0, 0)},
      {SbVec3f(0, 5, 0), SbRotation(SbVec3f(1, 0, 0), -1.0f), SbVec3f(0.5f, 0.5f, 0.5f), SbRotation(),
       SbVec3f(1, 2, 3)},
      {SbVec3f(3, 2, 1), SbRotation(SbVec3f(0, 0, 1), 3.0f), SbVec3f(1, 2, 5), SbRotation(SbVec3f(1, 0, 1), 0.6f),
       SbVec3f(-1, 0, 4)},
  };
  for (const Case & c : cases) {
    SbMatrix m;
    m.setTransform(c.t, c.r, c.s, c.so, c.c);
    SbVec3f t, s;
    SbRotation r, so;
    // The centre cannot be read back from a matrix, so the one used for composing is passed in;
    // another would change t.
    m.getTransform(t, r, s, so, c.c);
    SbMatrix again;
    again.setTransform(t, r, s, so, c.c);
    // With a scale orientation, different parts can compose to the same matrix, so it is the
    // recomposed matrix that has to agree.
    EXPECT_TRUE(again.equals(m, 1e-5f));
    EXPECT_TRUE(t.equals(c.t, 1e-9f));
    if (c.so == SbRotation()) {
      // Without a scale orientation the factors come back unchanged.
      EXPECT_TRUE(r.equals(c.r, 1e-10f));
      EXPECT_TRUE(s.equals(c.s, 1e-10f));
      EXPECT_TRUE(so.equals(SbRotation::identity(), 1e-10f));
    }
  }
}

TEST(SbMatrix, GetTransformOfMirroringAndFlatMatrices)
{
  SbMatrix mirror;
  mirror.setScale(SbVec3f(-1, -1, -1));
  SbVec3f t, s;
  SbRotation r, so;
  mirror.getTransform(t, r, s, so);
  // Three negative factors give a determinant of -1, which no rotation has, so the mirroring must
  // show up in the scale.
  EXPECT_TRUE(s.equals(SbVec3f(-1, -1, -1), 1e-12f));
  EXPECT_TRUE(r.equals(SbRotation::identity(), 1e-12f));

  // A matrix that flattens an axis still gives a rotation and the zero factor.
  SbMatrix flat;
  // The y row is scaled to zero, but the two remaining axes still fix the whole rotation.
  flat.setTransform(SbVec3f(1, 1, 1), SbRotation(SbVec3f(0, 0, 1), 0.4f), SbVec3f(2, 0, 1));
  flat.getTransform(t, r, s, so);
  EXPECT_TRUE(s.equals(SbVec3f(2, 0, 1), 1e-10f));
  EXPECT_TRUE(r.equals(SbRotation(SbVec3f(0, 0, 1), 0.4f), 1e-10f));
  SbMatrix again;
  again.setTransform(t, r, s, so);
  EXPECT_TRUE(again.equals(flat, 1e-5f));

  SbMatrix nothing;
  nothing.setScale(0.0f);
  nothing.getTransform(t, r, s, so);
  EXPECT_TRUE(s == SbVec3f(0, 0, 0));
  // No direction survives in an all-zero upper part, so the identity stands in for the rotation.
  EXPECT_TRUE(r.equals(SbRotation::identity(), 1e-12f));
}

TEST(SbMatrix, PrintIgnoresTheLocale)
{
  const char * previous = std::setlocale(LC_NUMERIC, nullptr);
  // Copied because a later setlocale call may overwrite the string that the pointer refers to.
  const std::string saved = previous ? previous : "C";
  // This locale writes a decimal comma. If it is not installed, setlocale returns null and changes
  // nothing, and the checks below still apply.
  const bool haveCommaLocale = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
  std::FILE * fp = std::tmpfile();
  ASSERT_NE(fp, nullptr);
  SbMatrix m;
  m.setTranslate(SbVec3f(0.5f, -2.25f, 1e-3f));
  m.print(fp);
  std::rewind(fp);
  char buffer[512] = {0};
  const size_t n = std::fread(buffer, 1, sizeof(buffer) - 1, fp);
  std::fclose(fp);
  // Put back before the checks, since the locale belongs to the whole process and would reach
  // other tests.
  std::setlocale(LC_NUMERIC, saved.c_str());
  const std::string text(buffer, n);
  EXPECT_NE(text.find("0.5"), std::string::npos) << text;
  EXPECT_NE(text.find("-2.25"), std::string::npos) << text;
  EXPECT_NE(text.find("0.001"), std::string::npos) << text;
  EXPECT_EQ(text.find(','), std::string::npos) << text;
  int lines = 0;
  for (char ch : text) lines += ch == '\n';
  EXPECT_EQ(lines, 4);
  if (!haveCommaLocale) GTEST_LOG_(INFO) << "no comma locale installed; printed in the C locale only";
}
