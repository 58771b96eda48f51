/*
 * Gives the inherited list a node-typed interface: the methods forward to the base lists, and get
 * casts the stored base pointer back to SoNode.
 */
#include <Inventor/SoNodeList.h>

#include <Inventor/nodes/SoNode.h>

void
SoNodeList::append(SoNode * node)
{
  SoBaseList::append(node);
}

void
SoNodeList::insert(SoNode * node, const int insertBefore)
{
  SoBaseList::insert(node, insertBefore);
}

void
SoNodeList::set(const int index, SoNode * node)
{
  SoBaseList::set(index, node);
}

int
SoNodeList::find(const SoNode * node) const
{
  return SbPList::find(const_cast<SoBase *>(static_cast<const SoBase *>(node)));
}

SoNode *
SoNodeList::get(const int index) const
{
  return static_cast<SoNode *>(SoBaseList::get(index));
}
