#ifndef VEXA_SBBOXOPS_H
#define VEXA_SBBOXOPS_H

// Bounds algorithms shared by the box classes; internal to their sources.
// A box is its min and max corner, N components each.

#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>

namespace SbBoxOps {

template <class Vec>
using Scalar = std::remove_cv_t<std::remove_reference_t<decltype(std::declval<const Vec &>()[0])>>;

// Written as "not every max >= min" so that a NaN bound makes the box empty.
template <int N, class Vec>
bool
isEmpty(const Vec & min, const Vec & max)
{
  for (int i = 0; i < N; ++i)
    if (!(max[i] >= min[i])) return true;
  return false;
}

// TRUE when the box is wider than a point along every axis.
template <int N, class Vec>
bool
hasExtent(const Vec & min, const Vec & max)
{
  for (int i = 0; i < N; ++i)
    if (!(max[i] > min[i])) return false;
  return true;
}

// The inverted extreme bounds, so that the first point extended by becomes the box.
template <int N, class Vec>
void
makeEmpty(Vec & min, Vec & max)
{
  using T = Scalar<Vec>;
  for (int i = 0; i < N; ++i) {
    min[i] = std::numeric_limits<T>::max();
    max[i] = std::numeric_limits<T>::lowest();
  }
}

// A point with a NaN coordinate is ignored rather than spoiling the bounds.
template <int N, class Vec>
void
extendBy(Vec & min, Vec & max, const Vec & point)
{
  if constexpr (std::is_floating_point_v<Scalar<Vec>>) {
    for (int i = 0; i < N; ++i)
      if (std::isnan(point[i])) return;
  }
  for (int i = 0; i < N; ++i) {
    if (point[i] < min[i]) min[i] = point[i];
    if (point[i] > max[i]) max[i] = point[i];
  }
}

template <int N, class Vec>
bool
contains(const Vec & min, const Vec & max, const Vec & point)
{
  for (int i = 0; i < N; ++i)
    if (!(point[i] >= min[i] && point[i] <= max[i])) return false;
  return true;
}

// Boxes that touch overlap; an empty box overlaps nothing.
template <int N, class Vec>
bool
overlaps(const Vec & min, const Vec & max, const Vec & otherMin, const Vec & otherMax)
{
  if (isEmpty<N>(min, max) || isEmpty<N>(otherMin, otherMax)) return false;
  for (int i = 0; i < N; ++i)
    if (otherMax[i] < min[i] || otherMin[i] > max[i]) return false;
  return true;
}

} // namespace SbBoxOps

#endif
