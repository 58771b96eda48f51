#ifndef VEXA_SOUNKNOWNNODE_H
#define VEXA_SOUNKNOWNNODE_H

#include <Inventor/SbString.h>
#include <Inventor/fields/SoFieldData.h>
#include <Inventor/nodes/SoGroup.h>
#include <Inventor/nodes/SoSubNode.h>

#include <vector>

// A node of a type no class is registered for, read from a file that
// describes its fields ("fields [ SFFloat size, MFVec3f points ]"). It keeps
// those fields, with their values and connections, and its children, and
// writes them back under the file's type name with the description. Its
// children are traversed as a group's, so geometry below it still shows.
class VEXA_DLL_API SoUnknownNode : public SoGroup {
  typedef SoGroup inherited;
  SO_NODE_INSTANCE_FIELDS_HEADER(SoUnknownNode);

public:
  static void initClass();
  SoUnknownNode();

  // The type name the file gave.
  void setNodeClassName(const char * name);
  const char * getNodeClassName() const;
  // The name written to files: the file's type name.
  const char * getFileFormatName() const override;

  // Adds a field of type named name (an existing name is kept); FALSE for a
  // type that is no field type.
  SbBool addDescribedField(SoType type, const SbName & name);
  const SoFieldData * getFieldData() const override;

  // Reads "fields [ Type name, ... ]" (after "fields"), making each field,
  // then the field values and children.
  SbBool readDescribedInstance(SoInput * in);

protected:
  ~SoUnknownNode() override;
  void copyContents(const SoFieldContainer * from, SbBool copyConnections) override;

private:
  SbString className;
  SoFieldData instanceFields;
  std::vector<SoField *> ownedFields;
};

#endif
