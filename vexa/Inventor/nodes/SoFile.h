#ifndef VEXA_SOFILE_H
#define VEXA_SOFILE_H

#include <Inventor/SbString.h>
#include <Inventor/fields/SoSFString.h>
#include <Inventor/nodes/SoSubNode.h>

class SoFieldSensor;
class SoGroup;
class SoSensor;

// A node standing for the scene of another file: its hidden children are
// that file's top-level nodes, as the file holds them. A change of name
// reads the file again at once; a file held by an enclosing file node is
// refused, so a file that includes itself ends with one error.
class VEXA_DLL_API SoFile : public SoNode {
  typedef SoNode inherited;
  SO_NODE_HEADER(SoFile);

public:
  SoSFString name;

  static void initClass();
  SoFile();

  // The path the file was read from ("" when nothing was read).
  const SbString & getFullName() const;
  // Vexa extension: sets name without the reading it triggers and reads it
  // as a file named in in's source would be (in may be NULL), for nodes
  // that keep their file names elsewhere (VRML inlines).
  SbBool readName(const SbString & newName, SoInput * in);
  // Vexa extension: the local file a url names ("file:" urls lose their
  // scheme), or "" for other urls (http and the like), which are not fetched.
  static SbString localFileOf(const SbString & url);
  // A new group, unreferenced, holding a copy of each of the file's nodes.
  SoGroup * copyChildren() const;

  SoChildList * getChildren() const override;
  void doAction(SoAction * action) override;
  void GLRender(SoGLRenderAction * action) override;
  void callback(SoCallbackAction * action) override;
  void getBoundingBox(SoGetBoundingBoxAction * action) override;
  void getMatrix(SoGetMatrixAction * action) override;
  void handleEvent(SoHandleEventAction * action) override;
  void pick(SoPickAction * action) override;
  void getPrimitiveCount(SoGetPrimitiveCountAction * action) override;
  // The node itself; its contents only when searching all.
  void search(SoSearchAction * action) override;
  // Fields only: the contents live in their own file.
  void write(SoWriteAction * action) override;
  SbBool readInstance(SoInput * in, unsigned short flags) override;
  void copyContents(const SoFieldContainer * from, SbBool copyConnections) override;

protected:
  ~SoFile() override;
  // Replaces the children by the top-level nodes of the file "name" names,
  // found next to the file in's source reads, then in the search
  // directories. FALSE, with no children, for an empty name, a missing or
  // malformed file, or one that an enclosing file node is reading.
  virtual SbBool readNamedFile(SoInput * in);
  // The file name to look for: name, or "" for one that names no local file.
  virtual SbString getLocalName() const;

private:
  static void nameChangedCB(void * data, SoSensor * sensor);
  SbBool readFileAt(const SbString & fullName);

  SoChildList * children;
  SoFieldSensor * nameSensor;
  SbString fullName;
  // The directory of the file this node was read from: later changes of
  // name resolve there too.
  SbString holderDirectory;
};

#endif
