#ifndef VEXA_SOSFNODE_H
#define VEXA_SOSFNODE_H

#include <Inventor/fields/SoSField.h>
#include <Inventor/fields/SoSubField.h>

class SoNode;

// A field holding one node or NULL. It references the node and audits it:
// a change in the node notifies through the field, which is then the last
// field of the notification. In files: a node, "USE name" or "NULL".
class VEXA_DLL_API SoSFNode : public SoSField {
  typedef SoSField inherited;
  SO_SFIELD_HEADER(SoSFNode, SoNode *, SoNode *);

public:
  void fixCopy(SbBool copyConnections) override;
  SbBool referencesCopy() const override;
  void countWriteRefs(SoOutput * out) const override;
};

#endif
