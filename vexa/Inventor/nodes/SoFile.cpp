/*
 * Reads the scene file given by the name field and traverses its nodes as children of this node. A
 * change of name, readInstance and readName all lead to readNamedFile, which empties the node,
 * searches for the file and refuses nesting that is too deep or circular before readFileAt loads
 * it. The list of files being read is shared by all file nodes, since nested ones are read while
 * the outer file is still open. Code that sets name itself detaches the sensor first, or the file
 * would be read an extra time.
 */
#include <Inventor/nodes/SoFile.h>

#include <Inventor/SoDB.h>
#include <Inventor/SoInput.h>
#include <Inventor/SoNodeList.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetMatrixAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoHandleEventAction.h>
#include <Inventor/actions/SoPickAction.h>
#include <Inventor/actions/SoSearchAction.h>
#include <Inventor/actions/SoWriteAction.h>
#include <Inventor/errors/SoDebugError.h>
#include <Inventor/fields/SoFieldData.h>
#include <Inventor/misc/SoChildList.h>
#include <Inventor/nodes/SoGroup.h>
#include <Inventor/sensors/SoFieldSensor.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

// As deep as SoInput nests pushed files: far more than real scenes use,
// little enough that a chain of files cannot exhaust the stack.
const size_t maxNestedFiles = 64;

// The files being read by file nodes, outermost first.
std::vector<std::string> &
filesBeingRead()
{
  // Allocated once and not deleted, so the list stays usable while static objects are being
  // destroyed.
  static std::vector<std::string> * files = new std::vector<std::string>;
  return *files;
}

// A missing file is told once per name: nodes that retry it (at every
// render) would otherwise repeat the same error.
SbBool
firstMissing(const std::string & name)
{
  static std::set<std::string> * told = new std::set<std::string>;
  return told->insert(name).second;
}

// The part before the last slash: "/dir/a.iv" gives "/dir", "/a.iv" gives "/" and "a.iv" gives
// ".". NULL gives an empty string, which readNamedFile takes as having no directory.
std::string
directoryOf(const char * path)
{
  if (!path) return std::string();
  const std::string text(path);
  const size_t slash = text.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : text.substr(0, slash);
}

// Names compare as canonical paths: "./a.iv" and "/dir/a.iv" are one file.
std::string
canonical(const char * path)
{
  // With a NULL buffer realpath allocates the result, which must be freed here. A path it cannot
  // resolve is compared as it was given.
  char * resolved = realpath(path, nullptr);
  if (!resolved) return path;
  std::string text(resolved);
  std::free(resolved);
  return text;
}

// The holder, the file the caller's input is in, is compared separately because a scene opened by
// the application is not in the list, which holds only what file nodes opened.
SbBool
isBeingRead(const std::string & path, const char * holder)
{
  const std::vector<std::string> & open = filesBeingRead();
  if (std::find(open.begin(), open.end(), path) != open.end()) return TRUE;
  return holder && canonical(holder) == path;
}

// Keeps a name on the list exactly as long as its file is being read, on early returns too. A copy
// would pop a second entry on destruction, so copying is ruled out.
class ReadingScope {
public:
  explicit ReadingScope(const std::string & name) { filesBeingRead().push_back(name); }
  ~ReadingScope() { filesBeingRead().pop_back(); }
  ReadingScope(const ReadingScope &) = delete;
  ReadingScope & operator=(const ReadingScope &) = delete;
};

} // namespace

SO_NODE_SOURCE(SoFile)

void
SoFile::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoFile, SoNode, "Node");
}

SoFile::SoFile() : children(new SoChildList(this)), nameSensor(new SoFieldSensor(&SoFile::nameChangedCB, this))
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoFile);
  SO_NODE_ADD_FIELD(name, (""));
  // A sensor of priority 0 fires at once, so the children are already replaced when an assignment
  // to name returns.
  nameSensor->setPriority(0);
  nameSensor->attach(&name);
}

SoFile::~SoFile()
{
  // The sensor goes first, so that no name change can reach the node once its children are gone.
  delete nameSensor;
  delete children;
}

const SbString &
SoFile::getFullName() const
{
  return fullName;
}

// The group comes back with a reference count of zero, so the caller must reference it. It holds
// copies of the children, so changing them leaves this node's children as they are.
SoGroup *
SoFile::copyChildren() const
{
  SoGroup * group = new SoGroup;
  for (int i = 0; i < children->getLength(); ++i) group->addChild((*children)[i]->copy());
  return group;
}

SbBool
SoFile::readName(const SbString & newName, SoInput * in)
{
  // Detached so that the assignment does not read the file through nameChangedCB; the one read is
  // the call below, with the caller's input when there is one.
  nameSensor->detach();
  name = newName;
  nameSensor->attach(&name);
  if (in) holderDirectory = directoryOf(in->getCurFileName()).c_str();
  SoInput fresh;
  return readNamedFile(in ? in : &fresh);
}

SoChildList *
SoFile::getChildren() const
{
  return children;
}

void
SoFile::nameChangedCB(void * data, SoSensor *)
{
  SoFile * file = static_cast<SoFile *>(data);
  SoInput input;
  file->readNamedFile(&input);
}

SbBool
SoFile::readInstance(SoInput * in, unsigned short)
{
  nameSensor->detach();
  const SoFieldData * data = getFieldData();
  SbBool notBuiltIn;
  const SbBool ok = data->read(in, this, TRUE, notBuiltIn);
  nameSensor->attach(&name);
  if (!ok) return FALSE;
  // Remembered so that a later change of name still searches beside the file that held this node,
  // when that file is no longer being read.
  holderDirectory = directoryOf(in->getCurFileName()).c_str();
  // A file that cannot be read leaves the node empty, but the scene around
  // it is still good.
  readNamedFile(in);
  return TRUE;
}

SbString
SoFile::localFileOf(const SbString & url)
{
  const char * text = url.getString();
  // The longer prefix has to be tested first, as "file:" matches both forms and would leave two
  // slashes in front. "file:a.iv" gives "a.iv", a plain name comes back unchanged, and any other
  // scheme with "://" gives an empty string.
  if (std::strncmp(text, "file://", 7) == 0) return SbString(text + 7);
  if (std::strncmp(text, "file:", 5) == 0) return SbString(text + 5);
  return std::strstr(text, "://") ? SbString() : url;
}

SbString
SoFile::getLocalName() const
{
  return name.getValue();
}

SbBool
SoFile::readNamedFile(SoInput * in)
{
  // Cleared before anything can fail, so after every FALSE return the node has no children and no
  // full name.
  children->truncate(0);
  fullName.makeEmpty();
  const std::string wanted = getLocalName().getString();
  if (wanted.empty()) return FALSE;

  SbStringList directories;
  const std::string reading = in ? directoryOf(in->getCurFileName()) : std::string();
  // The directory of the file being read is searched first, or holderDirectory when the input has
  // no current file; the common directories follow.
  SbString first(reading.empty() ? holderDirectory : SbString(reading.c_str()));
  if (first.getLength() > 0) directories.append(&first);
  const SbStringList & common = SoInput::getDirectories();
  for (int i = 0; i < common.getLength(); ++i) directories.append(common[i]);
  const SbString found = SoInput::searchForFile(SbString(wanted.c_str()), directories, SbStringList());
  if (found.getLength() == 0) {
    if (firstMissing(wanted))
      SoDebugError::post("SoFile::readNamedFile", "Can't open file \"%s\" for reading", wanted.c_str());
    return FALSE;
  }
  // The size counts the files already open, so with 64 of them the next one is refused.
  if (filesBeingRead().size() >= maxNestedFiles) {
    SoDebugError::post("SoFile::readNamedFile", "\"%s\" not read: files nested more than %d deep",
                       found.getString(), static_cast<int>(maxNestedFiles));
    return FALSE;
  }
  if (isBeingRead(canonical(found.getString()), in ? in->getCurFileName() : nullptr)) {
    SoDebugError::post("SoFile::readNamedFile", "\"%s\" is not read again inside itself", found.getString());
    return FALSE;
  }
  return readFileAt(found);
}

SbBool
SoFile::readFileAt(const SbString & path)
{
  const std::string text = path.getString();
  // Entered before reading, because file nodes inside this file read their own files during
  // SoDB::read and must find this path on the list.
  ReadingScope scope(canonical(text.c_str()));
  SoInput input;
  if (!input.openFile(text.c_str())) return FALSE;
  // Nodes are gathered here first and become children only when the whole file has been read. If
  // the third of three nodes fails, the first two are dropped with the list.
  SoNodeList read;
  for (;;) {
    SoNode * node = nullptr;
    if (!SoDB::read(&input, node)) return FALSE;
    // A successful read without a node means the end of the file.
    if (!node) break;
    read.append(node);
  }
  for (int i = 0; i < read.getLength(); ++i) children->append(read[i]);
  fullName = path;
  return TRUE;
}

void
SoFile::copyContents(const SoFieldContainer * from, SbBool copyConnections)
{
  // With the sensor attached, copying name would read the file again; the children are taken from
  // the original below instead.
  nameSensor->detach();
  inherited::copyContents(from, copyConnections);
  nameSensor->attach(&name);
  const SoFile * original = static_cast<const SoFile *>(from);
  children->truncate(0);
  for (int i = 0; i < original->children->getLength(); ++i) {
    SoNode * child = (*original->children)[i];
    // A child that has no copy in this copy operation is shared with the original.
    SoNode * copied = static_cast<SoNode *>(findCopy(child, copyConnections));
    children->append(copied ? copied : child);
  }
  fullName = original->fullName;
  holderDirectory = original->holderDirectory;
}

// -- traversal -------------------------------------------------------------

void
SoFile::doAction(SoAction * action)
{
  // The path code decides which children are visited, so an action applied to a path through this
  // node keeps to that path.
  children->traverseByPathCode(action);
}

void
SoFile::GLRender(SoGLRenderAction * action)
{
  doAction(action);
}

void
SoFile::callback(SoCallbackAction * action)
{
  doAction(action);
}

void
SoFile::getBoundingBox(SoGetBoundingBoxAction * action)
{
  doAction(action);
}

void
SoFile::getMatrix(SoGetMatrixAction * action)
{
  doAction(action);
}

void
SoFile::handleEvent(SoHandleEventAction * action)
{
  doAction(action);
}

void
SoFile::pick(SoPickAction * action)
{
  doAction(action);
}

void
SoFile::getPrimitiveCount(SoGetPrimitiveCountAction * action)
{
  doAction(action);
}

void
SoFile::search(SoSearchAction * action)
{
  inherited::search(action);
  // The node itself is tested first. Its children are searched only when nothing has been found
  // and the action searches everything, so an ordinary search does not look inside the file.
  if (!action->isFound() && action->isSearchingAll()) doAction(action);
}

void
SoFile::write(SoWriteAction * action)
{
  // The children are not traversed, so the file's contents are not written into the scene; reading
  // it back loads them again by name. endNode is called only when beginNode returned TRUE.
  if (action->beginNode(this)) action->endNode(this);
}
