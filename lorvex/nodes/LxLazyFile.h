#ifndef LORVEX_LXLAZYFILE_H
#define LORVEX_LXLAZYFILE_H

#include <Inventor/nodes/SoFile.h>
#include <lorvex/LorvexBasic.h>

class LxLazyFileP;

// A file node that reads its file only when it is first rendered, so that a
// scene can name many large files and pay only for those drawn. Until then
// it holds no children and gives bounding boxes the unit box from the
// origin. A failed reading is tried again at the next render; once loaded,
// the node keeps its contents, whatever "name" becomes. The file is looked
// for in Vexa's search directories only.
class LORVEX_DLL_API LxLazyFile : public SoFile {
  typedef SoFile inherited;
  SO_NODE_HEADER(LxLazyFile);

public:
  static void initClass();
  LxLazyFile();

  void GLRender(SoGLRenderAction * action) override;
  void getBoundingBox(SoGetBoundingBoxAction * action) override;

protected:
  ~LxLazyFile() override;
  // Readings the file node starts itself leave the node empty.
  SbBool readNamedFile(SoInput * in) override;

private:
  LxLazyFileP * pimpl;
};

#endif
