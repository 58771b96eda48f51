/*
 * Defines a field that holds a reference to its node, so setValue(), the constructor and the
 * destructor are written out instead of taken from the value macros; readValue() and fixCopy()
 * store through that setValue().
 */
#include <Inventor/fields/SoSFNode.h>

#include <Inventor/SoInput.h>
#include <Inventor/SoOutput.h>
#include <Inventor/actions/SoWriteAction.h>
#include <Inventor/fields/SoBaseReference.h>
#include <Inventor/nodes/SoNode.h>

SO_SFIELD_REQUIRED_SOURCE(SoSFNode)

void
SoSFNode::initClass()
{
  SO_SFIELD_INTERNAL_INIT_CLASS(SoSFNode, SoSField);
}

SoSFNode::SoSFNode() : value(nullptr) {}

SoSFNode::~SoSFNode()
{
  destroyConnections();
  SoBaseReference::release(value, this);
}

void
SoSFNode::setValue(SoNode * newValue)
{
  SoFieldContainer * container = getContainer();
  // A refused node leaves the old one in place and notifies nobody.
  if (container && !container->validateNewFieldValue(this, &newValue)) return;
  SoBaseReference::replace(value, newValue, this);
  valueChanged();
}

int
SoSFNode::operator==(const SoSFNode & field) const
{
  return getValue() == field.getValue();
}

SbBool
SoSFNode::readValue(SoInput * in)
{
  SoBase * base;
  if (!SoBase::readOrNull(in, base, SoNode::getClassTypeId())) return FALSE;
  setValue(static_cast<SoNode *>(base));
  return TRUE;
}

void
SoSFNode::writeValue(SoOutput * out) const
{
  SoWriteAction::writeBaseInline(out, value);
}

void
SoSFNode::countWriteRefs(SoOutput * out) const
{
  // The same call as in writeValue(), so that counting and writing meet the same node.
  SoWriteAction::writeBaseInline(out, value);
  inherited::countWriteRefs(out);
}

void
SoSFNode::fixCopy(SbBool copyConnections)
{
  if (!value) return;
  SoNode * copy = static_cast<SoNode *>(SoFieldContainer::findCopy(value, copyConnections));
  // Without a different copy the field keeps its node and does not notify.
  if (copy && copy != value) setValue(copy);
}

SbBool
SoSFNode::referencesCopy() const
{
  return value && SoFieldContainer::checkCopy(value) != nullptr;
}
