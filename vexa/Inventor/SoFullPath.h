#ifndef VEXA_SOFULLPATH_H
#define VEXA_SOFULLPATH_H

#include <Inventor/SoPath.h>

// A path that shows its hidden children (kit parts, file contents) too: its
// tail and length are those of the whole chain. It adds no data to SoPath,
// so a full path passes wherever a path does, and a path is viewed as one
// by the cast ((SoFullPath *) path)->getTail().
//
// The paths Vexa makes (copies, the paths searches and picks find, paths
// read from files, the actions' current paths, sensors' trigger paths) are
// full paths, which makes that cast sound for them. To view a path of one's
// own that way, make it with new SoFullPath.
class VEXA_DLL_API SoFullPath : public SoPath {
  typedef SoPath inherited;

public:
  SoFullPath();
  explicit SoFullPath(const int approxLength);
  explicit SoFullPath(SoNode * head);

  SoNode * getTail() const { return getNode(getFullLength() - 1); }
  SoNode * getNodeFromTail(const int index) const { return getNode(getFullLength() - 1 - index); }
  int getIndexFromTail(const int index) const { return getIndex(getFullLength() - 1 - index); }
  int getLength() const { return getFullLength(); }
  void pop() { truncate(getFullLength() - 1); }

protected:
  ~SoFullPath() override;
};

#endif
