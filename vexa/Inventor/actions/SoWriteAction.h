#ifndef VEXA_SOWRITEACTION_H
#define VEXA_SOWRITEACTION_H

#include <Inventor/SbBasic.h>

class SoBase;
class SoField;
class SoNode;
class SoOutput;
class SoPath;

// Writes scene graphs as Inventor ASCII text. A write runs twice over the
// graph: the first stage counts how often each object is met, the second
// writes the header once and then the objects. A named object is written
// with DEF and its name where it is first met; an unnamed one met more than
// once gets DEF with a generated name ("_0", "_1", ... in the order first
// met, skipping names in use); every later meeting is USE. Fields are
// written only when not default; connections follow their field's value
// with their source, which is written where it is first met.
//
// The class walks children and node fields itself; it does not derive from
// an action base.
class VEXA_DLL_API SoWriteAction {
public:
  // Writes to standard output.
  SoWriteAction();
  explicit SoWriteAction(SoOutput * out);
  virtual ~SoWriteAction();

  SoOutput * getOutput() const { return output; }

  // A whole write: the node and everything below it.
  virtual void apply(SoNode * node);
  // A whole write of the chain of path: below each node of the chain up to
  // the path's child, all below the tail.
  virtual void apply(SoPath * path);
  // Writes within the write running on the output (a whole write when none
  // runs).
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

private:
  SoWriteAction(const SoWriteAction &) = delete;
  SoWriteAction & operator=(const SoWriteAction &) = delete;

  // Writes head (along path when one is given) within the write running on
  // the output, or as a whole write; held is kept alive meanwhile.
  void run(SoBase * held, const SoNode * head, const SoPath * path);

  SoOutput * output;
  SbBool ownsOutput;
};

#endif
