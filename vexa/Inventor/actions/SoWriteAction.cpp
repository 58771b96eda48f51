#include <Inventor/actions/SoWriteAction.h>

#include <Inventor/SoOutput.h>
#include <Inventor/SoPath.h>
#include <Inventor/engines/SoEngine.h>
#include <Inventor/engines/SoEngineOutput.h>
#include <Inventor/errors/SoDebugError.h>
#include <Inventor/fields/SoField.h>
#include <Inventor/fields/SoFieldContainer.h>
#include <Inventor/fields/SoFieldData.h>
#include <Inventor/misc/SoChildList.h>
#include <Inventor/misc/SoGlobalField.h>
#include <Inventor/nodekits/SoBaseKit.h>
#include <Inventor/nodekits/SoKitDefaultMarks.h>
#include <Inventor/nodes/SoNode.h>
#include <Inventor/nodes/SoUnknownNode.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// What one write knows about the objects it meets. It belongs to the
// output, so that fields writing their values (which see only the output)
// join the write running on it.
struct WriteTable {
  struct Entry {
    int refs = 0;        // meetings counted in the first stage
    int met = 0;         // meetings written in the second
    SbBool open = FALSE; // its body is being written
    SbName defName;
  };
  explicit WriteTable(SoOutput * o) : out(o) {}

  Entry & entry(const SoBase * base) { return entries[base]; }

  // Records the names of counted objects, which generated names avoid.
  void noteName(const SoBase * base)
  {
    const SbName name = base->getName();
    if (name.getLength() > 0) usedNames.insert(name.getString());
  }

  SbBool isTaken(const std::string & name) const { return usedNames.count(name) || defined.count(name); }

  std::string generatedName()
  {
    std::string name;
    do {
      name = "_" + std::to_string(nextGenerated++);
    } while (isTaken(name));
    return name;
  }

  // The DEF name of base at its first meeting, empty when it needs none. A
  // name whose earlier holder is still to be met again gets a suffix, so
  // that every USE finds its own object.
  SbName defNameFor(const SoBase * base, const Entry & e)
  {
    std::string name = base->getName().getString();
    if (!name.empty()) {
      const auto holder = defined.find(name);
      if (holder != defined.end() && holder->second != base) {
        const Entry & held = entry(holder->second);
        if (held.met < held.refs) {
          const std::string stem = name;
          for (int n = 1; isTaken(name); ++n) name = stem + "_" + std::to_string(n);
        }
      }
    } else if (e.refs > 1) {
      name = generatedName();
    } else {
      return SbName::empty();
    }
    defined[name] = base;
    return SbName(name.c_str());
  }

  // The name a file of the output's dialect knows the type of base by:
  // VRML97 files name VRML nodes without their "VRML"; anything else keeps
  // its own name there, which VRML97 readers may not know (told once).
  const char * typeNameOf(const SoBase * base)
  {
    const char * name = base->getFileFormatName();
    if (!out->isVRML2()) return name;
    if (std::strncmp(name, "VRML", 4) == 0 && name[4] != '\0') return name + 4;
    if (!warnedForeign && base->isOfType(SoNode::getClassTypeId())) {
      warnedForeign = TRUE;
      SoDebugError::postWarning("SoWriteAction::apply", "a %s is not a VRML97 node; it is written as it is", name);
    }
    return name;
  }

  SoOutput * out;
  // The kits met, with their part fields' default marks saved until the
  // write ends.
  SoKitDefaultMarks kitMarks;
  SbBool warnedForeign = FALSE;
  std::unordered_map<const SoBase *, Entry> entries;
  std::set<std::string> usedNames;
  std::map<std::string, const SoBase *> defined;
  int nextGenerated = 0;
  // Set for the next object written where a value stands.
  SbBool nextInline = FALSE;
  std::vector<SbBool> inlineStack;
};

std::vector<WriteTable *> &
writeTables()
{
  static std::vector<WriteTable *> * tables = new std::vector<WriteTable *>;
  return *tables;
}

WriteTable *
findWriteTable(const SoOutput * out)
{
  for (WriteTable * table : writeTables())
    if (table->out == out) return table;
  return nullptr;
}

// RAII: a table for out while a write runs on it.
class TableScope {
public:
  explicit TableScope(SoOutput * out) : table(out) { writeTables().push_back(&table); }
  ~TableScope() { writeTables().erase(std::find(writeTables().begin(), writeTables().end(), &table)); }
  TableScope(const TableScope &) = delete;
  TableScope & operator=(const TableScope &) = delete;

  WriteTable table;
};

SbBool
isCounting(const SoOutput * out)
{
  return out->getStage() == SoOutput::COUNT_REFS;
}

// In the counting stage: TRUE at the first meeting, when the object's
// contents are to be counted too.
SbBool
countMeeting(WriteTable & table, const SoBase * base)
{
  WriteTable::Entry & e = table.entry(base);
  if (++e.refs > 1) return FALSE;
  table.noteName(base);
  return TRUE;
}

// In the writing stage: writes "USE name" or the header "[DEF name] Type {"
// and answers whether the body follows.
SbBool
beginObject(WriteTable & table, const SoBase * base)
{
  SoOutput * out = table.out;
  const SbBool isInline = table.nextInline;
  table.nextInline = FALSE;
  WriteTable::Entry & e = table.entry(base);
  ++e.met;
  if (e.met > 1 && e.defName.getLength() > 0) {
    if (!isInline) out->indent();
    out->write("USE ");
    out->write(e.defName.getString());
    if (!isInline) out->write('\n');
    return FALSE;
  }
  if (e.open) {
    // Met again inside itself without having been counted so: it cannot be
    // written, so it is left out.
    SoDebugError::postWarning("SoWriteAction::apply", "a %s inside itself is not written",
                              base->getTypeId().getName().getString());
    if (isInline) out->write("NULL");
    return FALSE;
  }
  if (e.met == 1) e.defName = table.defNameFor(base, e);
  if (!isInline) out->indent();
  if (e.defName.getLength() > 0) {
    out->write("DEF ");
    out->write(e.defName.getString());
    out->write(' ');
  }
  out->write(table.typeNameOf(base));
  out->write(" {\n");
  out->incrementIndent();
  e.open = TRUE;
  table.inlineStack.push_back(isInline);
  return TRUE;
}

void
endObject(WriteTable & table, const SoBase * base)
{
  SoOutput * out = table.out;
  table.entry(base).open = FALSE;
  out->decrementIndent();
  out->indent();
  out->write('}');
  const SbBool isInline = table.inlineStack.empty() ? FALSE : table.inlineStack.back();
  if (!table.inlineStack.empty()) table.inlineStack.pop_back();
  if (!isInline) out->write('\n');
}

// A node of a type no class reads describes its fields, or it would not
// read back; an empty description still says that it is such a node.
void
writeFieldDescriptions(SoOutput * out, const SoFieldContainer * container, const SoFieldData * data)
{
  out->indent();
  out->write("fields [ ");
  for (int i = 0; i < data->getNumFields(); ++i) {
    if (i > 0) out->write(", ");
    out->write(data->getField(container, i)->getTypeId().getName().getString());
    out->write(' ');
    out->write(data->getFieldName(i).getString());
  }
  out->write(data->getNumFields() > 0 ? " ]\n" : "]\n");
}

void
writeFields(SoOutput * out, const SoFieldContainer * container)
{
  const SoFieldData * data = container->getFieldData();
  if (!data) return;
  if (container->isOfType(SoUnknownNode::getClassTypeId()) && !isCounting(out))
    writeFieldDescriptions(out, container, data);
  data->write(out, container);
}

void writeBase(WriteTable & table, const SoBase * base);

// A node or path where a value stands gets a write of its own, which joins
// the one running on the output.
template <class Start>
void
writeOnOutput(WriteTable & table, const Start * start)
{
  SoWriteAction action(table.out);
  action.apply(const_cast<Start *>(start));
}

// "Path { head-graph numIndices indices }": the graph below the head is
// written along the path.
void
writePath(WriteTable & table, const SoPath * path)
{
  SoOutput * out = table.out;
  const SbBool counting = isCounting(out);
  if (counting ? !countMeeting(table, path) : !beginObject(table, path)) return;
  if (path->getFullLength() > 0) {
    writeOnOutput(table, path);
    if (!counting) {
      out->indent();
      out->write(path->getFullLength() - 1);
      out->write('\n');
      for (int i = 1; i < path->getFullLength(); ++i) {
        out->indent();
        out->write(path->getIndex(i));
        out->write('\n');
      }
    }
  }
  if (!counting) endObject(table, path);
}

// A global field carries its field description: nothing else tells its type.
void
writeGlobalField(WriteTable & table, const SoGlobalField * global)
{
  SoOutput * out = table.out;
  const SoField * field = global->getGlobalField();
  const SbName name = global->getGlobalFieldName();
  if (isCounting(out)) {
    if (countMeeting(table, global) && field) field->countWriteRefs(out);
    return;
  }
  if (!beginObject(table, global)) return;
  if (field) {
    out->indent();
    out->write("fields [ ");
    out->write(field->getTypeId().getName().getString());
    out->write(' ');
    out->write(name.getString());
    out->write(" ]\n");
    if (field->shouldWrite()) field->write(out, name);
  }
  endObject(table, global);
}

// Engines and other containers: their fields.
void
writeContainer(WriteTable & table, const SoFieldContainer * container)
{
  SoOutput * out = table.out;
  if (isCounting(out)) {
    if (countMeeting(table, container)) writeFields(out, container);
    return;
  }
  if (!beginObject(table, container)) return;
  writeFields(out, container);
  endObject(table, container);
}

void
writeBase(WriteTable & table, const SoBase * base)
{
  if (base->isOfType(SoNode::getClassTypeId()))
    writeOnOutput(table, static_cast<const SoNode *>(base));
  else if (base->isOfType(SoPath::getClassTypeId()))
    writePath(table, static_cast<const SoPath *>(base));
  else if (base->isOfType(SoGlobalField::getClassTypeId()))
    writeGlobalField(table, static_cast<const SoGlobalField *>(base));
  else if (base->isOfType(SoFieldContainer::getClassTypeId()))
    writeContainer(table, static_cast<const SoFieldContainer *>(base));
  else
    SoDebugError::postWarning("SoWriteAction::apply", "a %s cannot be written",
                              base->getTypeId().getName().getString());
}

// The two stages of a whole write on out, each running writeOnce; the
// header only when asked. The stage the output had is restored.
void
writeInTwoStages(SoOutput * out, SbBool withHeader, const std::function<void(WriteTable &)> & writeOnce)
{
  const SoOutput::Stage previous = out->getStage();
  TableScope scope(out);
  for (const SoOutput::Stage stage : {SoOutput::COUNT_REFS, SoOutput::WRITE}) {
    out->setStage(stage);
    if (stage == SoOutput::WRITE && withHeader) out->writeHeader();
    writeOnce(scope.table);
  }
  out->setStage(previous);
}

} // namespace

SO_ACTION_SOURCE(SoWriteAction)

void
SoWriteAction::initClass()
{
  SO_ACTION_INTERNAL_INIT_CLASS(SoWriteAction, SoAction);
  SO_ACTION_ADD_METHOD(SoNode, SoNode::writeS);
}

SoWriteAction::SoWriteAction() : output(new SoOutput), ownsOutput(TRUE)
{
  SO_ACTION_CONSTRUCTOR(SoWriteAction);
}

SoWriteAction::SoWriteAction(SoOutput * out) : output(out), ownsOutput(FALSE)
{
  SO_ACTION_CONSTRUCTOR(SoWriteAction);
  if (!out) {
    SoDebugError::post("SoWriteAction::SoWriteAction", "the output is NULL; writing to standard output");
    output = new SoOutput;
    ownsOutput = TRUE;
  }
}

SoWriteAction::~SoWriteAction()
{
  if (ownsOutput) delete output;
}

void
SoWriteAction::beginTraversal(SoNode * node)
{
  if (findWriteTable(output)) {
    traverse(node);
    return;
  }
  writeInTwoStages(output, TRUE, [this, node](WriteTable &) { traverse(node); });
}

void
SoWriteAction::continueToApply(SoNode * node)
{
  apply(node);
}

void
SoWriteAction::continueToApply(SoPath * path)
{
  apply(path);
}

SbBool
SoWriteAction::beginNode(const SoNode * node)
{
  WriteTable * table = findWriteTable(output);
  if (!table || !node) {
    SoDebugError::post("SoWriteAction::beginNode", "no write runs on the output");
    return FALSE;
  }
  if (isCounting(output)) {
    if (!countMeeting(*table, node)) return FALSE;
    // A kit marks the parts it leaves out before its fields are counted.
    if (node->isOfType(SoBaseKit::getClassTypeId()))
      table->kitMarks.prepare(const_cast<SoBaseKit *>(static_cast<const SoBaseKit *>(node)));
  } else if (!beginObject(*table, node)) {
    return FALSE;
  }
  writeFields(output, node);
  return TRUE;
}

void
SoWriteAction::writeChildren(const SoNode * node)
{
  const SoChildList * children = node ? node->getChildren() : nullptr;
  if (!findWriteTable(output) || !children) return;
  int numIndices;
  const int * indices;
  // Nothing right of the path's child belongs to the chain.
  const int last = getPathCode(numIndices, indices) == IN_PATH ? indices[numIndices - 1] : INT_MAX;
  for (int i = 0; i <= last && i < children->getLength(); ++i) {
    SoNode * child = (*children)[i];
    child->ref();
    pushCurPath(i, child);
    traverse(child);
    popCurPath();
    child->unref();
  }
}

void
SoWriteAction::endNode(const SoNode * node)
{
  WriteTable * table = findWriteTable(output);
  if (!table || !node || isCounting(output)) return;
  endObject(*table, node);
}

void
SoWriteAction::writeBaseInline(SoOutput * out, const SoBase * base)
{
  if (!out) return;
  WriteTable * table = findWriteTable(out);
  if (!base) {
    if (!isCounting(out)) out->write("NULL");
    return;
  }
  if (!table) {
    // A field's text on its own (SoField::get): both stages, no header.
    writeInTwoStages(out, FALSE, [out, base](WriteTable & running) {
      running.nextInline = !isCounting(out);
      writeBase(running, base);
    });
    return;
  }
  table->nextInline = !isCounting(out);
  writeBase(*table, base);
  table->nextInline = FALSE;
}

SbBool
SoWriteAction::isWriting(const SoOutput * out)
{
  return findWriteTable(out) != nullptr;
}

void
SoWriteAction::writeFieldValue(const SoField * field, SoOutput * out)
{
  if (!field || !out) return;
  const auto countOrWrite = [field, out] {
    if (isCounting(out))
      field->countWriteRefs(out);
    else
      field->writeValue(out);
  };
  if (findWriteTable(out))
    countOrWrite();
  else
    writeInTwoStages(out, FALSE, [&countOrWrite](WriteTable &) { countOrWrite(); });
}

void
SoWriteAction::writeConnection(const SoField * field, SoOutput * out)
{
  SoEngineOutput * engineOutput = nullptr;
  SoField * master = nullptr;
  const SoFieldContainer * source = nullptr;
  SbName name;
  if (field->getConnectedEngine(engineOutput) && engineOutput && engineOutput->getContainer()) {
    source = engineOutput->getContainer();
    engineOutput->getContainer()->getOutputName(engineOutput, name);
  } else if (field->getConnectedField(master) && master && master->getContainer()) {
    source = master->getContainer();
    source->getFieldName(master, name);
  }
  if (!source || name.getLength() == 0 || !source->getTypeId().canCreateInstance()) {
    // A source no file can name: the connection is left out, and the value
    // stands alone so that the line reads back.
    if (!isCounting(out) && field->isDefault()) {
      out->write(' ');
      field->writeValue(out);
    }
    return;
  }
  if (isCounting(out)) {
    writeBaseInline(out, source);
    return;
  }
  out->write(" = ");
  writeBaseInline(out, source);
  out->write(" . ");
  out->write(name.getString());
}
