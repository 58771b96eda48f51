#ifndef VEXA_SOWRITEACTION_H
#define VEXA_SOWRITEACTION_H

#include <Inventor/actions/SoAction.h>
#include <Inventor/actions/SoSubAction.h>

class SoBase;
class SoField;
class SoOutput;

// Writes scene graphs as Inventor ASCII text. A write runs twice over the
// graph: the first stage counts how often each object is met, the second
// writes the header once and then the objects. A named object is written
// with DEF and its name where it is first met; an unnamed one met more than
// once gets DEF with a generated name ("_0", "_1", ... in the order first
// met, skipping names in use); every later meeting is USE. Fields are
// written only when not default; connections follow their field's value
// with their source, which is written where it is first met.
//
// Both stages are traversals of one apply: on a path, a node on the chain
// writes its children up to the path's child (all of them, so that the
// path's indices read back), everything else its whole contents. Objects
// in node fields are written by writes of their own on the same output,
// which join the write running there.
class VEXA_DLL_API SoWriteAction : public SoAction {
  typedef SoAction inherited;
  SO_ACTION_HEADER(SoWriteAction);

public:
  static void initClass();

  // Writes to standard output.
  SoWriteAction();
  explicit SoWriteAction(SoOutput * out);
  ~SoWriteAction() override;

  SoOutput * getOutput() const { return output; }

  // apply() makes a whole write, or joins the write running on the output.
  // These do the same; the names are kept for nodes written against them.
  void continueToApply(SoNode * node);
  void continueToApply(SoPath * path);

  // What a node's write() calls. beginNode writes the node's header and its
  // fields (in the counting stage it counts them) and answers whether the
  // node's own contents follow, which endNode then closes. A node written
  // before gets "USE name" and FALSE.
  SbBool beginNode(const SoNode * node);
  // Writes the children of node (up to the path's child when writing a
  // path), each through its own write().
  void writeChildren(const SoNode * node);
  void endNode(const SoNode * node);

  // Writes base where a value stands (a node field, a connection source),
  // without the line's indent and end, or "NULL" for NULL; in the counting
  // stage it counts. Outside a write it writes base on its own.
  static void writeBaseInline(SoOutput * out, const SoBase * base);
  // TRUE while a write runs on out.
  static SbBool isWriting(const SoOutput * out);
  // Writes the value of field. Outside a write it runs both stages over
  // the value alone, so that objects shared within it are written once.
  static void writeFieldValue(const SoField * field, SoOutput * out);
  // Writes " = source . name" for a connected field; SoDB::init installs it.
  static void writeConnection(const SoField * field, SoOutput * out);

protected:
  // Both stages with the header, or one traversal within the write running
  // on the output.
  void beginTraversal(SoNode * node) override;

private:
  SoWriteAction(const SoWriteAction &) = delete;
  SoWriteAction & operator=(const SoWriteAction &) = delete;

  SoOutput * output;
  SbBool ownsOutput;
};

#endif
