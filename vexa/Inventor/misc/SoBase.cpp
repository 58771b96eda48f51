#include <Inventor/misc/SoBase.h>

#include <Inventor/SoBaseList.h>
#include <Inventor/SoInput.h>
#include <Inventor/engines/SoEngine.h>
#include <Inventor/engines/SoEngineOutput.h>
#include <Inventor/errors/SoDebugError.h>
#include <Inventor/fields/SoField.h>
#include <Inventor/fields/SoFieldContainer.h>
#include <Inventor/misc/SoGlobalField.h>
#include <Inventor/misc/SoNotList.h>
#include <Inventor/nodes/SoNode.h>
#include <Inventor/nodes/SoUnknownNode.h>
#include <vx/atexit.h>

#include <algorithm>
#include <iterator>
#include <list>
#include <mutex>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

SoType SoBase::classTypeId;

namespace {

// The names given to objects, both ways. Never destroyed, because objects
// may outlive SoDB::finish() and static destruction. Each object knows its
// place in its name's list, so naming and forgetting cost the same however
// many objects share a name.
struct NameDictionary {
  struct Entry {
    SbName name;
    std::list<SoBase *>::iterator place;
  };
  std::unordered_map<const char *, std::list<SoBase *>> byName;
  std::unordered_map<const SoBase *, Entry> byObject;
};

NameDictionary &
names()
{
  static NameDictionary * dictionary = new NameDictionary;
  return *dictionary;
}

std::recursive_mutex &
staticDataMutex()
{
  // Allocated once and never deleted, so code that locks during static destruction still finds a
  // live mutex. A thread that already holds it may lock again, provided it unlocks as many times.
  static std::recursive_mutex * mutex = new std::recursive_mutex;
  return *mutex;
}

void
forgetName(const SoBase * base)
{
  NameDictionary & dictionary = names();
  const auto found = dictionary.byObject.find(base);
  if (found == dictionary.byObject.end()) return;
  const auto holders = dictionary.byName.find(found->second.name.getString());
  holders->second.erase(found->second.place);
  if (holders->second.empty()) dictionary.byName.erase(holders);
  dictionary.byObject.erase(found);
}

// TRUE when the object at address base lives and carries name. The address
// is only a key here: a freed object has left the dictionary.
SbBool
carriesName(const SoBase * base, const SbName & name)
{
  const NameDictionary & dictionary = names();
  const auto found = dictionary.byObject.find(base);
  return found != dictionary.byObject.end() && found->second.name == name;
}

// A name usable in files: identifier-like characters only, not starting
// with a digit.
SbString
legalName(const char * text, SbBool & changed)
{
  SbString result;
  changed = FALSE;
  for (const char * c = text; *c; ++c) {
    const SbBool ok = (c == text) ? SbName::isBaseNameStartChar(*c) : SbName::isBaseNameChar(*c);
    if (ok) {
      result += *c;
    } else if (c == text && SbName::isBaseNameChar(*c)) {
      // A character that is legal later in a name but not at its start is kept behind an
      // underscore; one that is legal nowhere gives way to the underscore. So "3 a" becomes
      // "_3_a".
      result += '_';
      result += *c;
      changed = TRUE;
    } else {
      result += '_';
      changed = TRUE;
    }
  }
  return result;
}

} // namespace

void
SoBase::initClass()
{
  // Makes a repeated call harmless: a second type is not created while the first is registered.
  if (!classTypeId.isBad()) return;
  SoType::init();
  classTypeId = SoType::createType(SoType::badType(), "Base");
  vx_vexa_atexit_static_internal(&SoBase::cleanClass);
}

void
SoBase::cleanClass()
{
  classTypeId = SoType::badType();
}

SoType
SoBase::getClassTypeId()
{
  return classTypeId;
}

SoBase::SoBase() : refCount(0), notifyStamp(0) {}

SoBase::~SoBase()
{
  // Without this both maps would keep a dangling pointer, and a later getNamedBase would call
  // isOfType on freed memory.
  forgetName(this);
}

void
SoBase::ref() const
{
  ++refCount;
}

void
SoBase::unref() const
{
  // A call without a matching ref is reported and leaves the count alone, so it neither drops
  // below 0 nor deletes the object.
  if (refCount <= 0) {
    SoDebugError::post("SoBase::unref", "object %p of type %s is not referenced", static_cast<const void *>(this),
                       getTypeId().getName().getString());
    return;
  }
  if (--refCount == 0) const_cast<SoBase *>(this)->destroy();
}

// Lets the count reach 0 with the object still alive, so that a function can hand it out unowned.
// readWithContext returns its result this way.
void
SoBase::unrefNoDelete() const
{
  if (refCount <= 0) {
    SoDebugError::post("SoBase::unrefNoDelete", "object %p of type %s is not referenced",
                       static_cast<const void *>(this), getTypeId().getName().getString());
    return;
  }
  --refCount;
}

void
SoBase::destroy()
{
  // Has to come before the delete, since the auditor list is a member and ends with the object.
  auditors.tellSensorsDying();
  delete this;
}

void
SoBase::touch()
{
  startNotify();
}

const char *
SoBase::getFileFormatName() const
{
  return getTypeId().getName().getString();
}

SbBool
SoBase::isOfType(const SoType type) const
{
  return getTypeId().isDerivedFrom(type);
}

SbName
SoBase::getName() const
{
  const NameDictionary & dictionary = names();
  const auto found = dictionary.byObject.find(this);
  return found == dictionary.byObject.end() ? SbName::empty() : found->second.name;
}

void
SoBase::setName(const SbName & newName)
{
  forgetName(this);
  if (!newName) return;
  SbBool changed;
  const SbName name(legalName(newName.getString(), changed));
  if (changed) {
    SoDebugError::postWarning("SoBase::setName", "bad characters in name \"%s\", changed to \"%s\"",
                              newName.getString(), name.getString());
  }
  NameDictionary & dictionary = names();
  std::list<SoBase *> & holders = dictionary.byName[name.getString()];
  holders.push_back(this);
  dictionary.byObject[this] = NameDictionary::Entry{name, std::prev(holders.end())};
}

SoBase *
SoBase::getNamedBase(const SbName & name, SoType type)
{
  const NameDictionary & dictionary = names();
  const auto found = dictionary.byName.find(name.getString());
  if (found == dictionary.byName.end()) return nullptr;
  const std::list<SoBase *> & holders = found->second;
  for (auto it = holders.rbegin(); it != holders.rend(); ++it)
    if ((*it)->isOfType(type)) return *it;
  return nullptr;
}

// The list is not emptied first, so earlier contents stay in front, and the result counts only
// what this call added.
int
SoBase::getNamedBases(const SbName & name, SoBaseList & baseList, SoType type)
{
  const NameDictionary & dictionary = names();
  const auto found = dictionary.byName.find(name.getString());
  if (found == dictionary.byName.end()) return 0;
  int added = 0;
  for (SoBase * base : found->second) {
    if (!base->isOfType(type)) continue;
    baseList.append(base);
    ++added;
  }
  return added;
}

void
SoBase::staticDataLock()
{
  staticDataMutex().lock();
}

void
SoBase::staticDataUnlock()
{
  staticDataMutex().unlock();
}

void
SoBase::startNotify()
{
  SoNotList list;
  notify(&list);
}

void
SoBase::notify(SoNotList * list)
{
  uint32_t previous;
  if (!enterNotification(list, previous)) return;
  passNotification(list);
  leaveNotification(previous);
}

SbBool
SoBase::enterNotification(const SoNotList * list, uint32_t & previous)
{
  // The same stamp means the notification has come round to an object that is still passing it on.
  // Going on would recurse without end.
  if (notifyStamp == list->getTimeStamp()) return FALSE;
  // Notifications can nest. If an auditor starts one with stamp 8 while this object passes on 7,
  // previous holds 7 and leaveNotification puts it back, so a cycle of the outer one is still
  // caught.
  previous = notifyStamp;
  notifyStamp = list->getTimeStamp();
  return TRUE;
}

void
SoBase::passNotification(SoNotList * list)
{
  SoNotRec rec(this);
  list->append(&rec);
  auditors.notify(list);
}

void
SoBase::addAuditor(void * auditor, const SoNotRec::Type type)
{
  auditors.append(auditor, type);
}

void
SoBase::removeAuditor(void * auditor, const SoNotRec::Type type)
{
  auditors.remove(auditor, type);
}

// -- reading files ---------------------------------------------------------

namespace {

// Deep enough for any real scene, shallow enough that the recursion of
// reading, writing, notifying and destroying stays far from the stack's end.
const int maxReadDepth = 400;

// Messages quote the tokens they are about; a token cut at this length
// keeps a message about a huge token (a 50 MB type name) short.
constexpr size_t longestQuotedToken = 80;

std::string
cutQuotedTokens(const std::string & text)
{
  std::string cut;
  size_t at = 0;
  while (at < text.size()) {
    const size_t open = text.find('"', at);
    if (open == std::string::npos) break;
    size_t close = text.find('"', open + 1);
    if (close == std::string::npos) close = text.size();
    cut.append(text, at, open + 1 - at);
    const size_t length = close - open - 1;
    cut.append(text, open + 1, std::min(length, longestQuotedToken));
    if (length > longestQuotedToken) cut += "...";
    at = close;
    if (close < text.size()) {
      cut += '"';
      at = close + 1;
    }
  }
  if (at < text.size()) cut.append(text, at, std::string::npos);
  return cut;
}

// Holds back the errors posted while one input is read. A failure is then
// reported by its first error alone: what fails after it only follows from
// it. Warnings pass at once.
class ReadErrorGate {
public:
  // Gates nest when reading one input starts the reading of another. The inner gate saves the
  // outer one's collect as its previous handler, so the error it reports at its end is held by the
  // outer gate in turn.
  ReadErrorGate() : previous(SoDebugError::getHandlerCallback()), previousData(SoDebugError::getHandlerData())
  {
    SoDebugError::setHandlerCallback(&ReadErrorGate::collect, this);
  }
  ReadErrorGate(const ReadErrorGate &) = delete;
  ReadErrorGate & operator=(const ReadErrorGate &) = delete;

  // Restores the handler and hands it what the outcome asks for.
  void finish(SbBool ok, SoInput * in)
  {
    // Has to come first, or the posts below would land in this gate again.
    restore();
    if (ok) {
      // The read succeeded in spite of these errors, so they are independent and each is passed on
      // in order. The "%s" keeps percent signs in a text from being taken as a format.
      for (const Held & error : errors) SoDebugError::post(error.source.c_str(), "%s", error.text.c_str());
    } else if (!errors.empty()) {
      SoDebugError::post(errors.front().source.c_str(), "%s", errors.front().text.c_str());
    } else {
      // A body can fail without posting anything; the failure is then still reported, with the
      // place the input has reached.
      SbString where;
      in->getLocationString(where);
      SoDebugError::post("SoBase::read", "could not read %s", where.getString());
    }
  }

private:
  struct Held {
    std::string source;
    std::string text;
  };

  void restore() { SoDebugError::setHandlerCallback(previous, previousData); }

  static void collect(const SoError * error, void * data)
  {
    ReadErrorGate * gate = static_cast<ReadErrorGate *>(data);
    const SoDebugError * message = static_cast<const SoDebugError *>(error);
    const char * source = message->getSource().getString();
    const std::string cut = cutQuotedTokens(message->getMessage().getString());
    const char * text = cut.c_str();
    switch (message->getSeverity()) {
    case SoDebugError::ERROR:
      gate->errors.push_back(Held{source, text});
      return;
    case SoDebugError::WARNING:
      gate->restore();
      SoDebugError::postWarning(source, "%s", text);
      break;
    case SoDebugError::INFO:
      gate->restore();
      SoDebugError::postInfo(source, "%s", text);
      break;
    }
    SoDebugError::setHandlerCallback(&ReadErrorGate::collect, gate);
  }

  SoErrorCB * previous;
  void * previousData;
  std::vector<Held> errors;
};

// What the reading of one input keeps from its outermost read to its end:
// every object made (referenced, so a failure anywhere frees them all), the
// objects whose bodies are being read, and the error gate.
struct ReadContext {
  explicit ReadContext(SoInput * input) : in(input) {}

  SoInput * in;
  SoBaseList made;
  // Innermost object last. The size is the nesting depth that readObject limits, and the contents
  // are what readUse searches to refuse a cycle.
  std::vector<const SoBase *> open;
  ReadErrorGate gate;
};

std::vector<ReadContext *> &
readContexts()
{
  static std::vector<ReadContext *> * contexts = new std::vector<ReadContext *>;
  return *contexts;
}

// NULL tells readWithContext that no read of this input is running, so its caller is the outermost
// one.
ReadContext *
findReadContext(const SoInput * in)
{
  for (ReadContext * context : readContexts())
    if (context->in == in) return context;
  return nullptr;
}

// The callers' formats hold two %s each. One with a single value to show ends in a spare %s that
// takes the empty default of more.
void
postReadError(SoInput * in, const char * format, const char * what, const char * more = "")
{
  SbString where;
  in->getLocationString(where);
  SbString text;
  text.sprintf(format, what, more);
  SoDebugError::post("SoBase::read", "%s %s", text.getString(), where.getString());
}

// TRUE when the next thing in the input is c, which is then consumed.
SbBool
readChar(SoInput * in, char wanted)
{
  char c;
  if (!in->read(c)) return FALSE;
  if (c == wanted) return TRUE;
  // A character that does not match stays in the input, so the caller can read it again for its
  // message, as readObject does when '}' is missing.
  in->putBack(c);
  return FALSE;
}

// Characters that end a name after DEF or USE: list punctuation follows
// names in node lists ("[ USE a, USE b ]").
SbBool
endsObjectName(char c)
{
  return c == ',' || c == '[' || c == ']';
}

// Reads an instance suffix ("+3") after a name, or nothing. VRML97 names
// may hold '+' anywhere: there the rest of the name is the suffix.
SbString
readInstanceSuffix(SoInput * in)
{
  SbString suffix;
  char c;
  if (!in->get(c)) return suffix;
  if (c != '+') {
    in->putBack(c);
    return suffix;
  }
  const SbBool vrml = in->isFileVRML2();
  std::string digits;
  while (in->get(c)) {
    const SbBool part = vrml ? (SbName::isBaseNameChar(c) || c == '+') && !endsObjectName(c) : c >= '0' && c <= '9';
    if (!part) {
      in->putBack(c);
      break;
    }
    digits += c;
  }
  if (digits.empty()) {
    in->putBack('+');
    return suffix;
  }
  suffix = ("+" + digits).c_str();
  return suffix;
}

// Reads the name after DEF or USE. Writers that meet several objects of
// one name tell them apart by a suffix ("leg+0", "leg+1"): key is the name
// with its suffix, which DEF and USE match, name the part before it, which
// the object is given.
SbBool
readObjectName(SoInput * in, SbName & name, SbName & key)
{
  if (!in->read(name, FALSE)) return FALSE;
  const char * text = name.getString();
  const char * end = text;
  while (*end && !endsObjectName(*end)) ++end;
  if (*end) {
    in->putBack(end);
    name = SbName(SbString(text).getSubString(0, static_cast<int>(end - text) - 1));
    key = name;
  } else {
    key = SbName(SbString(name.getString()) + readInstanceSuffix(in));
  }
  return name.getLength() > 0;
}

// Keeps out names that setName would alter, since findLivingReference looks an object up under the
// name as written. List punctuation is tested too, because readObjectName would cut such a name
// short in a USE.
SbBool
isDefinableName(const SbName & name)
{
  const char * text = name.getString();
  if (!SbName::isBaseNameStartChar(text[0])) return FALSE;
  for (const char * c = text + 1; *c; ++c)
    if (!SbName::isBaseNameChar(*c) || endsObjectName(*c)) return FALSE;
  return TRUE;
}

// The object a DEF key of in stands for, while it lives: an input keeps
// the names of objects that a failed or finished read may have freed since,
// and a living object still carries the name it was defined with.
SoBase *
findLivingReference(SoInput * in, const SbName & key, const SbName & name)
{
  SoBase * found = in->findReference(key);
  return found && carriesName(found, name) ? found : nullptr;
}

// Type names in VRML97 files lack the "VRML" of the types that read them.
SoType
typeForName(SoInput * in, const SbName & name)
{
  if (in->isFileVRML2()) {
    // The prefixed type wins: "Group" is tried as "VRMLGroup", and the plain name serves only if
    // no such type is registered.
    const SoType vrml = SoType::fromName(SbName((SbString("VRML") + name.getString()).getString()));
    if (!vrml.isBad()) return vrml;
  }
  return SoType::fromName(name);
}

SbBool
readUse(ReadContext & context, SoBase *& base, SoType expectedType, SbBool allowOpen)
{
  SoInput * in = context.in;
  SbName name, key;
  if (!readObjectName(in, name, key)) {
    postReadError(in, "expected a name after %s%s", "USE");
    return FALSE;
  }
  SoBase * found = findLivingReference(in, key, name);
  if (!found) {
    postReadError(in, "unknown name \"%s\" after USE%s", key.getString());
    return FALSE;
  }
  if (!found->isOfType(expectedType)) {
    postReadError(in, "\"%s\" is not a %s", name.getString(), expectedType.getName().getString());
    return FALSE;
  }
  // Only a connection may lead back into an object being read; anything
  // else would make the object hold itself.
  if (!allowOpen && std::find(context.open.begin(), context.open.end(), found) != context.open.end()) {
    postReadError(in, "\"%s\" is used inside its own definition%s", name.getString());
    return FALSE;
  }
  base = found;
  return TRUE;
}

// Reads "{ body }" into instance, a new object of the type named word, and
// gives it its DEF name.
SbBool
readBody(ReadContext & context, SoBase * instance, const SbName & word, const SbName & defName,
         const SbName & defKey, SbBool (*readContents)(SoInput *, SoBase *))
{
  SoInput * in = context.in;
  context.made.append(instance);
  if (defName.getLength() > 0) {
    instance->setName(defName);
    in->addReference(defKey, instance);
  }
  context.open.push_back(instance);
  const SbBool bodyRead = readContents(in, instance);
  context.open.pop_back();
  if (!bodyRead) return FALSE;
  if (readChar(in, '}')) return TRUE;
  char c;
  if (in->read(c)) {
    const char found[2] = {c, '\0'};
    postReadError(in, "expected '}' to close a %s, found \"%s\"", word.getString(), found);
  } else {
    postReadError(in, "premature end of input in a %s%s", word.getString());
  }
  return FALSE;
}

SbBool
readInstanceContents(SoInput * in, SoBase * instance)
{
  return instance->readInstance(in, 0);
}

SbBool
readDescribedContents(SoInput * in, SoBase * instance)
{
  return static_cast<SoUnknownNode *>(instance)->readDescribedInstance(in);
}

// TRUE, with "{ fields [" consumed, when the body of a node of an unknown
// type begins with a description of its fields; otherwise nothing is taken.
SbBool
startsFieldDescription(SoInput * in)
{
  if (!readChar(in, '{')) return FALSE;
  char c;
  SbName keyword;
  if (in->read(c)) {
    in->putBack(c);
    if (SbName::isIdentStartChar(c) && in->read(keyword, TRUE)) {
      if (keyword == "fields" && readChar(in, '[')) return TRUE;
      in->putBack(keyword.getString());
    }
  }
  in->putBack('{');
  return FALSE;
}

// Reads "ROUTE a.f TO b.g" after its keyword. Routes are not run: the
// first one of a file says so.
SbBool
skipRoute(SoInput * in)
{
  SbName from, fromField, to, keyword, toField;
  SbName ignoredKey;
  if (!readObjectName(in, from, ignoredKey) || !readChar(in, '.') || !in->read(fromField, TRUE) ||
      !in->read(keyword, TRUE) || keyword != "TO" || !readObjectName(in, to, ignoredKey) || !readChar(in, '.') ||
      !in->read(toField, TRUE)) {
    postReadError(in, "expected \"ROUTE node.field TO node.field\"%s%s", "");
    return FALSE;
  }
  if (in->isFirstInFile("ROUTE")) {
    SbString where;
    in->getLocationString(where);
    SoDebugError::postWarning("SoBase::read", "ROUTE statements are read but not run (the first is %s)",
                              where.getString());
  }
  return TRUE;
}

SbBool readObject(ReadContext & context, SoBase *& base, SoType expectedType, SbBool allowOpen);

// The statements of VRML97 files that are not objects. A route is skipped
// and the object after it read; prototypes cannot be read. handled tells
// whether word was one of them.
SbBool
readVrmlStatement(ReadContext & context, const SbName & word, SoBase *& base, SoType expectedType,
                  SbBool allowOpen, SbBool & handled)
{
  SoInput * in = context.in;
  handled = FALSE;
  if (!in->isFileVRML2()) return TRUE;
  if (word == "PROTO" || word == "EXTERNPROTO") {
    handled = TRUE;
    postReadError(in, "%s is not read: prototypes are not supported%s", word.getString());
    return FALSE;
  }
  if (word != "ROUTE") return TRUE;
  handled = TRUE;
  if (!skipRoute(in)) return FALSE;
  // What closes the list the route stood in ends the objects here.
  char c;
  if (!in->read(c)) return TRUE;
  in->putBack(c);
  if (c == '}' || c == ']') return TRUE;
  return readObject(context, base, expectedType, allowOpen);
}

SbBool
readObject(ReadContext & context, SoBase *& base, SoType expectedType, SbBool allowOpen)
{
  SoInput * in = context.in;
  base = nullptr;
  char c;
  if (!in->read(c)) return TRUE;
  in->putBack(c);
  if (static_cast<int>(context.open.size()) >= maxReadDepth) {
    SbString depth;
    depth.sprintf("%d", maxReadDepth);
    postReadError(in, "objects nested more than %s deep%s", depth.getString());
    return FALSE;
  }
  SbName word;
  if (!SbName::isIdentStartChar(c) || !in->read(word, TRUE)) {
    const char found[2] = {c, '\0'};
    postReadError(in, "expected a %s, found \"%s\"", expectedType.getName().getString(), found);
    return FALSE;
  }
  if (word == "USE") return readUse(context, base, expectedType, allowOpen);
  SbBool statement;
  const SbBool statementRead = readVrmlStatement(context, word, base, expectedType, allowOpen, statement);
  if (statement) return statementRead;

  SbName defName, defKey;
  if (word == "DEF") {
    if (!readObjectName(in, defName, defKey) || !isDefinableName(defName)) {
      postReadError(in, "bad name \"%s\" after DEF%s", defName.getString());
      return FALSE;
    }
    if (!in->read(c) || !SbName::isIdentStartChar(c)) {
      postReadError(in, "expected a type name after DEF %s%s", defName.getString());
      return FALSE;
    }
    in->putBack(c);
    in->read(word, TRUE);
  }

  const SoType type = typeForName(in, word);
  if (type.isBad()) {
    // Where the type name stands, before the body is looked into.
    SbString typeWhere;
    in->getLocationString(typeWhere);
    if (SoNode::getClassTypeId().isDerivedFrom(expectedType) && startsFieldDescription(in)) {
      SoUnknownNode * unknown = new SoUnknownNode;
      unknown->setNodeClassName(word.getString());
      if (!readBody(context, unknown, word, defName, defKey, &readDescribedContents)) return FALSE;
      base = unknown;
      return TRUE;
    }
    SoDebugError::post("SoBase::read", "unknown type \"%s\" %s", word.getString(), typeWhere.getString());
    return FALSE;
  }
  if (!type.isDerivedFrom(SoBase::getClassTypeId())) {
    postReadError(in, "unknown type \"%s\"%s", word.getString());
    return FALSE;
  }
  if (!type.isDerivedFrom(expectedType)) {
    postReadError(in, "a %s where a %s belongs", word.getString(), expectedType.getName().getString());
    return FALSE;
  }
  if (!type.canCreateInstance()) {
    postReadError(in, "type \"%s\" is abstract%s", word.getString());
    return FALSE;
  }
  if (!readChar(in, '{')) {
    postReadError(in, "expected '{' after %s%s", word.getString());
    return FALSE;
  }
  SoBase * instance = static_cast<SoBase *>(type.createInstance());
  if (!instance) {
    postReadError(in, "cannot create an instance of %s%s", word.getString());
    return FALSE;
  }
  if (!readBody(context, instance, word, defName, defKey, &readInstanceContents)) return FALSE;
  base = instance;
  return TRUE;
}

// The outermost read of an input owns the context; reads nested in it (of
// children, node fields, connections) share it.
SbBool
readWithContext(SoInput * in, SoBase *& base, SoType expectedType, SbBool allowOpen)
{
  base = nullptr;
  if (!in) {
    SoDebugError::post("SoBase::read", "the input is NULL");
    return FALSE;
  }
  ReadContext * running = findReadContext(in);
  if (running) return readObject(*running, base, expectedType, allowOpen);

  ReadContext context(in);
  readContexts().push_back(&context);
  SbBool ok;
  // A file can ask for more memory than there is (a huge string, millions
  // of values): the read fails with a message, freeing what it made.
  try {
    ok = readObject(context, base, expectedType, allowOpen);
  } catch (const std::bad_alloc &) {
    SbString where;
    in->getLocationString(where);
    SoDebugError::post("SoBase::read", "out of memory while reading %s", where.getString());
    base = nullptr;
    ok = FALSE;
  }
  readContexts().erase(std::find(readContexts().begin(), readContexts().end(), &context));
  // Keeps the result alive while the context lets go of what it made.
  if (ok && base) base->ref();
  context.made.truncate(0);
  if (ok && base) base->unrefNoDelete();
  if (!ok) base = nullptr;
  context.gate.finish(ok, in);
  return ok;
}

} // namespace

SbBool
SoBase::read(SoInput * in, SoBase *& base, SoType expectedType)
{
  // FALSE refuses a USE of an object whose body is still being read, since a child or field value
  // would close a cycle of references.
  return readWithContext(in, base, expectedType, FALSE);
}

SbBool
SoBase::readOrNull(SoInput * in, SoBase *& base, SoType expectedType)
{
  base = nullptr;
  if (!in) {
    SoDebugError::post("SoBase::readOrNull", "the input is NULL");
    return FALSE;
  }
  SbName word;
  char c;
  if (in->read(c)) {
    in->putBack(c);
    // Only a word that starts with N needs reading ahead. If it is not NULL it goes back whole,
    // and read parses it as a type name.
    if (c == 'N' && in->read(word, TRUE)) {
      if (word == "NULL") return TRUE;
      in->putBack(word.getString());
    }
  }
  if (!read(in, base, expectedType)) return FALSE;
  // read answers TRUE with NULL at the end of the input; here that becomes an error, because a
  // missing object has to be written as NULL.
  if (base) return TRUE;
  SbString where;
  in->getLocationString(where);
  SoDebugError::post("SoBase::readOrNull", "premature end of input where a %s belongs %s",
                     expectedType.getName().getString(), where.getString());
  return FALSE;
}

SbBool
SoBase::readConnection(SoField * field, SoInput * in)
{
  SoBase * source = nullptr;
  // TRUE lets the source be an object that is still open, so a field can be connected to one of an
  // enclosing object.
  if (!readWithContext(in, source, SoFieldContainer::getClassTypeId(), TRUE)) return FALSE;
  SbString where;
  SbName name;
  if (!source || !readChar(in, '.') || !in->read(name, TRUE)) {
    in->getLocationString(where);
    SoDebugError::post("SoBase::readConnection", "expected \"object . field\" after '=' %s", where.getString());
    return FALSE;
  }
  SoFieldContainer * container = static_cast<SoFieldContainer *>(source);
  // Outputs are tried before fields, so on an engine an output hides a field of the same name.
  if (container->isOfType(SoEngine::getClassTypeId())) {
    SoEngineOutput * output = static_cast<SoEngine *>(container)->getOutput(name);
    if (output) return field->connectFrom(output);
  }
  SoField * master = container->getField(name);
  if (master) return field->connectFrom(master);
  in->getLocationString(where);
  SoDebugError::post("SoBase::readConnection", "a %s has no field or output \"%s\" %s",
                     container->getTypeId().getName().getString(), name.getString(), where.getString());
  return FALSE;
}

int
SoBase::getMaxReadDepth()
{
  return maxReadDepth;
}
