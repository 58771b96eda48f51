/*
 * Stores a list of node pointers and keeps a reference for each filled slot, so storage is managed
 * by hand here. Changes go through allocValues(), SoBaseReference::replace() or a hold() and
 * release() pair, which keep slots and references in step; the public setters then call
 * valueChanged(). The node editing methods check their arguments and build on these setters.
 * Reading, writing and copying follow the nodes themselves.
 */
#include <Inventor/fields/SoMFNode.h>

#include <Inventor/SoInput.h>
#include <Inventor/SoOutput.h>
#include <Inventor/actions/SoWriteAction.h>
#include <Inventor/fields/SoBaseReference.h>
#include <Inventor/nodes/SoNode.h>

#include <vector>

// Only the required part and the constructor come from macros, as the storage and value methods
// are written out below.
SO_MFIELD_REQUIRED_SOURCE(SoMFNode)
SO_MFIELD_CONSTRUCTOR_SOURCE(SoMFNode)

void
SoMFNode::initClass()
{
  SO_MFIELD_INTERNAL_INIT_CLASS(SoMFNode, SoMField);
}

void
SoMFNode::hold(SoNode * node)
{
  SoBaseReference::hold(node, this);
}

void
SoMFNode::release(SoNode * node)
{
  SoBaseReference::release(node, this);
}

// -- storage: every slot holding a node holds a reference ------------------

void
SoMFNode::allocValues(int newNum)
{
  if (newNum < 0) newNum = 0;
  // Released after the list is consistent: a release may destroy a node
  // whose destruction reads this field.
  std::vector<SoNode *> dropped;
  for (int i = newNum; i < num; ++i) {
    dropped.push_back(values[i]);
    values[i] = nullptr;
  }
  // Zero frees the array, while any other shrinking keeps its capacity for later growth.
  if (newNum == 0) {
    delete[] values;
    values = nullptr;
    num = maxNum = 0;
  } else if (newNum > maxNum) {
    // Doubles for small steps and jumps for large ones: with room for 4, asking for 5 gives 8, and
    // asking for 20 gives 20.
    int capacity = maxNum > newNum / 2 ? maxNum * 2 : newNum;
    if (capacity < newNum) capacity = newNum;
    // The parentheses clear the new slots, so replace() finds NULL there and not a stray pointer.
    SoNode ** grown = new SoNode *[capacity]();
    for (int i = 0; i < num; ++i) grown[i] = values[i];
    delete[] values;
    values = grown;
    maxNum = capacity;
    num = newNum;
  } else {
    num = newNum;
  }
  for (SoNode * node : dropped) release(node);
}

void
SoMFNode::deleteAllValues()
{
  allocValues(0);
}

void
SoMFNode::copyValue(int to, int from)
{
  SoBaseReference::replace(values[to], values[from], this);
}

int
SoMFNode::fieldSizeof() const
{
  return static_cast<int>(sizeof(SoNode *));
}

void *
SoMFNode::valuesPtr()
{
  return static_cast<void *>(values);
}

void
SoMFNode::set1Value(const int index, SoNode * value)
{
  if (index < 0) {
    SoDebugError::post("SoMFNode::set1Value", "negative index %d", index);
    return;
  }
  // Summed in 64 bits, so that index 2147483647 does not overflow before the check sees it.
  if (!checkNumValues(static_cast<int64_t>(index) + 1, "SoMFNode::set1Value")) return;
  // Evaluated before num is used, since that may bring in a list of another length.
  evaluate();
  if (index >= num) allocValues(index + 1);
  SoBaseReference::replace(values[index], value, this);
  valueChanged();
}

void
SoMFNode::setValues(const int start, const int count, const SoNode ** newValues)
{
  if (start < 0 || count < 0 || (count > 0 && !newValues)) {
    SoDebugError::post("SoMFNode::setValues", "bad arguments (start %d, count %d)", start, count);
    return;
  }
  if (!checkNumValues(static_cast<int64_t>(start) + count, "SoMFNode::setValues")) return;
  evaluate();
  if (start + count > num) allocValues(start + count);
  SoNode * const * given = const_cast<SoNode * const *>(newValues);
  // All new nodes are held before any old one is released, because a given node may be kept alive
  // only by a slot about to be overwritten.
  for (int i = 0; i < count; ++i) hold(given[i]);
  for (int i = 0; i < count; ++i) {
    SoNode * old = values[start + i];
    values[start + i] = given[i];
    release(old);
  }
  valueChanged();
}

void
SoMFNode::setValue(SoNode * value)
{
  // Held first, as value may already be in the list, and emptying the list could otherwise destroy
  // it. This reference becomes the one of slot 0.
  hold(value);
  allocValues(0);
  allocValues(1);
  values[0] = value;
  valueChanged();
}

SoNode *
SoMFNode::operator[](const int index) const
{
  evaluate();
  if (index < 0 || index >= num) {
    SoDebugError::post("SoMFNode::operator[]", "index %d out of range (0..%d)", index, num - 1);
    return nullptr;
  }
  return values[index];
}

const SoNode **
SoMFNode::getValues(const int start) const
{
  evaluate();
  if (start < 0 || start > num) {
    SoDebugError::post("SoMFNode::getValues", "start %d out of range (0..%d)", start, num);
    return nullptr;
  }
  // start equal to num is accepted without an error but gives NULL, as there is no value to point
  // to.
  return start < num ? const_cast<const SoNode **>(values + start) : nullptr;
}

int
SoMFNode::find(SoNode * value, SbBool addIfNotFound)
{
  evaluate();
  for (int i = 0; i < num; ++i)
    if (values[i] == value) return i;
  // Returns -1 even after adding, so the caller can tell a new value from one that was there; the
  // added value is the last.
  if (addIfNotFound) set1Value(num, value);
  return -1;
}

// Compares pointers in order, so two different nodes with equal contents make the lists differ.
int
SoMFNode::operator==(const SoMFNode & field) const
{
  const int count = getNum();
  if (field.getNum() != count) return FALSE;
  for (int i = 0; i < count; ++i)
    if (values[i] != field.values[i]) return FALSE;
  return TRUE;
}

// -- node list editing -----------------------------------------------------

void
SoMFNode::addNode(SoNode * node)
{
  set1Value(getNum(), node);
}

void
SoMFNode::insertNode(SoNode * node, int newNodeIndex)
{
  if (newNodeIndex < 0 || newNodeIndex > getNum()) {
    SoDebugError::post("SoMFNode::insertNode", "index %d out of range (0..%d)", newNodeIndex, getNum());
    return;
  }
  // Notification is off while the gap is opened, so listeners are not told of a list with an
  // unfilled slot. It is restored before set1Value(), which announces the finished insertion.
  const SbBool notifying = enableNotify(FALSE);
  insertSpace(newNodeIndex, 1);
  enableNotify(notifying);
  set1Value(newNodeIndex, node);
}

SoNode *
SoMFNode::getNode(int index) const
{
  return (*this)[index];
}

int
SoMFNode::findNode(const SoNode * node) const
{
  evaluate();
  for (int i = 0; i < num; ++i)
    if (values[i] == node) return i;
  return -1;
}

void
SoMFNode::removeNode(int index)
{
  if (index < 0 || index >= getNum()) {
    SoDebugError::post("SoMFNode::removeNode", "index %d out of range (0..%d)", index, getNum() - 1);
    return;
  }
  deleteValues(index, 1);
}

void
SoMFNode::removeNode(SoNode * node)
{
  const int index = findNode(node);
  if (index < 0) {
    SoDebugError::post("SoMFNode::removeNode", "the node is not in the field");
    return;
  }
  removeNode(index);
}

void
SoMFNode::removeAllNodes()
{
  // A count of -1 stands for everything from the start index on.
  deleteValues(0, -1);
}

void
SoMFNode::replaceNode(int index, SoNode * newNode)
{
  if (index < 0 || index >= getNum()) {
    SoDebugError::post("SoMFNode::replaceNode", "index %d out of range (0..%d)", index, getNum() - 1);
    return;
  }
  set1Value(index, newNode);
}

void
SoMFNode::replaceNode(SoNode * oldNode, SoNode * newNode)
{
  const int index = findNode(oldNode);
  if (index < 0) {
    SoDebugError::post("SoMFNode::replaceNode", "the node to replace is not in the field");
    return;
  }
  set1Value(index, newNode);
}

// -- files and copies ------------------------------------------------------

SbBool
SoMFNode::read1Value(SoInput * in, int index)
{
  SoBase * base;
  // The read is limited to SoNode types, which the cast below relies on. A failed read leaves the
  // slot as it was, while NULL is a valid value.
  if (!SoBase::readOrNull(in, base, SoNode::getClassTypeId())) return FALSE;
  SoBaseReference::replace(values[index], static_cast<SoNode *>(base), this);
  return TRUE;
}

void
SoMFNode::write1Value(SoOutput * out, int index) const
{
  SoWriteAction::writeBaseInline(out, values[index]);
}

void
SoMFNode::writeValue(SoOutput * out) const
{
  if (num < 2) {
    inherited::writeValue(out);
    return;
  }
  // Without a write action under way the whole field is handed to SoWriteAction instead of being
  // written node by node here.
  if (!SoWriteAction::isWriting(out)) {
    SoWriteAction::writeFieldValue(this, out);
    return;
  }
  out->write("[\n");
  out->incrementIndent();
  for (int i = 0; i < num; ++i) {
    out->indent();
    write1Value(out, i);
    // Commas stand only between nodes: three nodes get two commas.
    out->write(i + 1 < num ? ",\n" : "\n");
  }
  out->decrementIndent();
  out->indent();
  out->write(']');
}

void
SoMFNode::countWriteRefs(SoOutput * out) const
{
  // Visits the nodes with the same call that write1Value() uses.
  for (int i = 0; i < num; ++i) SoWriteAction::writeBaseInline(out, values[i]);
  inherited::countWriteRefs(out);
}

void
SoMFNode::fixCopy(SbBool copyConnections)
{
  for (int i = 0; i < num; ++i) {
    if (!values[i]) continue;
    SoNode * copy = static_cast<SoNode *>(SoFieldContainer::findCopy(values[i], copyConnections));
    // A node without a copy stays shared with the source field. Otherwise the slot's reference
    // moves from the old node to the copy.
    if (!copy || copy == values[i]) continue;
    SoBaseReference::replace(values[i], copy, this);
  }
}

// One node with a copy is enough; NULL slots are skipped.
SbBool
SoMFNode::referencesCopy() const
{
  for (int i = 0; i < num; ++i)
    if (values[i] && SoFieldContainer::checkCopy(values[i])) return TRUE;
  return FALSE;
}
