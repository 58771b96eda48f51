#ifndef VEXA_SOVRMLSCRIPT_H
#define VEXA_SOVRMLSCRIPT_H

#include <Inventor/SbName.h>
#include <Inventor/VRMLnodes/SoVRMLNode.h>
#include <Inventor/fields/SoMFString.h>
#include <Inventor/fields/SoSFBool.h>
#include <vector>

// A VRML97 Script, kept with its url and the eventIn, eventOut, field and
// exposedField declarations of its interface, which it reads and writes
// back (with the values of its fields); nothing runs it.
class VEXA_DLL_API SoVRMLScript : public SoVRMLNode {
  typedef SoVRMLNode inherited;
  SO_NODE_HEADER(SoVRMLScript);

public:
  SoMFString url;
  SoSFBool directOutput;
  SoSFBool mustEvaluate;

  static void initClass();
  SoVRMLScript();
  // The declared interface, in file order; the fields belong to the node.
  int getNumDeclarations() const;
  SoField * getDeclaredField(int index) const;
  SbName getDeclaredName(int index) const;

  SbBool readInstance(SoInput * in, unsigned short flags) override;
  void write(SoWriteAction * action) override;
  void copyContents(const SoFieldContainer * from, SbBool copyConnections) override;

protected:
  ~SoVRMLScript() override;

private:
  struct Declaration {
    SbName kind;
    SbName name;
    SoField * field;
  };
  SbBool readDeclaration(SoInput * in, const SbName & kind);
  void writeDeclarations(SoOutput * out) const;

  std::vector<Declaration> declarations;
};

#endif
