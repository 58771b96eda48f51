#ifndef VEXA_SBVECOPS_H
#define VEXA_SBVECOPS_H

// Component algorithms shared by the vector classes; internal to their sources.
// Sums run in double so float vectors with large components neither overflow
// nor lose the small ones.

#include <cmath>

namespace SbVecOps {

template <class T, int N>
double
dot(const T * a, const T * b)
{
  double sum = 0.0;
  for (int i = 0; i < N; ++i) sum += static_cast<double>(a[i]) * static_cast<double>(b[i]);
  return sum;
}

template <class T, int N>
double
length(const T * v)
{
  return std::sqrt(dot<T, N>(v, v));
}

// Scales v to unit length and returns the old length. A zero vector, or one
// too large to measure, is left as it is, so no NaN ever appears.
template <class T, int N>
T
normalize(T * v)
{
  const double len = length<T, N>(v);
  if (len > 0.0 && std::isfinite(len)) {
    for (int i = 0; i < N; ++i) v[i] = static_cast<T>(static_cast<double>(v[i]) / len);
  }
  return static_cast<T>(len);
}

// TRUE when the squared distance between a and b is at most tolerance.
template <class T, int N>
bool
equals(const T * a, const T * b, T tolerance)
{
  double sum = 0.0;
  for (int i = 0; i < N; ++i) {
    const double d = static_cast<double>(a[i]) - static_cast<double>(b[i]);
    sum += d * d;
  }
  return sum <= static_cast<double>(tolerance);
}

// Index of the component with the largest magnitude (the first one on ties).
template <class T, int N>
int
largestComponent(const T * v)
{
  int best = 0;
  for (int i = 1; i < N; ++i)
    if (std::fabs(v[i]) > std::fabs(v[best])) best = i;
  return best;
}

} // namespace SbVecOps

#endif
