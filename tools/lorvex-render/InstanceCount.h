#ifndef LORVEX_TOOLS_INSTANCECOUNT_H
#define LORVEX_TOOLS_INSTANCECOUNT_H

#include <Inventor/misc/SoChildList.h>
#include <Inventor/nodes/SoNode.h>

#include <algorithm>
#include <unordered_map>

// The node instances that traversals of root meet, a node used several
// times counting at each use, counted up to just past limit: a small file
// that uses a group twice at each of 40 nested levels stands for 2^40. Each
// node is visited once and its total reused, so the count itself is cheap.
inline unsigned long long
countInstances(SoNode * root, unsigned long long limit)
{
  struct Counter {
    unsigned long long limit;
    std::unordered_map<const SoNode *, unsigned long long> totals;

    unsigned long long count(SoNode * node)
    {
      const auto known = totals.find(node);
      if (known != totals.end()) return known->second;
      totals[node] = 0;  // a node met inside itself adds nothing
      unsigned long long total = 1;
      const SoChildList * children = node->getChildren();
      for (int i = 0; children && i < children->getLength() && total <= limit; ++i)
        total = std::min(limit + 1, total + count((*children)[i]));
      totals[node] = total;
      return total;
    }
  };
  Counter counter{limit, {}};
  return counter.count(root);
}

#endif
