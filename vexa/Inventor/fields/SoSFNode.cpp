#include <Inventor/fields/SoSFNode.h>

#include <Inventor/SoInput.h>
#include <Inventor/SoOutput.h>
#include <Inventor/actions/SoWriteAction.h>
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
  if (value) {
    value->removeAuditor(this, SoNotRec::FIELD);
    value->unref();
  }
}

void
SoSFNode::setValue(SoNode * newValue)
{
  SoFieldContainer * container = getContainer();
  if (container && !container->validateNewFieldValue(this, &newValue)) return;
  // The new node is held before the old one is let go: they may be one.
  if (newValue) {
    newValue->ref();
    newValue->addAuditor(this, SoNotRec::FIELD);
  }
  SoNode * old = value;
  value = newValue;
  if (old) {
    old->removeAuditor(this, SoNotRec::FIELD);
    old->unref();
  }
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
  SoWriteAction::writeBaseInline(out, value);
  inherited::countWriteRefs(out);
}

void
SoSFNode::fixCopy(SbBool copyConnections)
{
  if (!value) return;
  SoNode * copy = static_cast<SoNode *>(SoFieldContainer::findCopy(value, copyConnections));
  if (copy && copy != value) setValue(copy);
}

SbBool
SoSFNode::referencesCopy() const
{
  return value && SoFieldContainer::checkCopy(value) != nullptr;
}
