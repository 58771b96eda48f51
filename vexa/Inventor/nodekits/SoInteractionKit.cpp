/*
 * Gives kits shared default-part graphs and lets a path to geometry elsewhere take over a part.
 * Graphs read by readDefaultParts stay referenced in one process-wide list, so their named nodes
 * can be looked up and put into parts by setPartAsDefault. Each kit keeps its surrogates in its
 * pimpl: setPartAsPath adds one, a successful setAnyPart drops it, and isPathSurrogateInMySubgraph
 * looks through those of this kit and of the interaction kits below it.
 */
#include <Inventor/nodekits/SoInteractionKit.h>

#include <Inventor/SbStringList.h>
#include <Inventor/SoDB.h>
#include <Inventor/SoFullPath.h>
#include <Inventor/SoInput.h>
#include <Inventor/SoPath.h>
#include <Inventor/actions/SoSearchAction.h>
#include <Inventor/errors/SoDebugError.h>
#include <Inventor/misc/SoChildList.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoSwitch.h>
#include <vx/atexit.h>
#include <vx/env.h>

#include <string>
#include <vector>

namespace {

// The default-part graphs read, kept so that their named nodes live.
std::vector<SoNode *> &
defaultPartGraphs()
{
  // Made on the heap and never destroyed, so the list still exists whenever
  // releaseDefaultPartGraphs runs, whatever the order of static destruction.
  static std::vector<SoNode *> * graphs = new std::vector<SoNode *>;
  return *graphs;
}

void
releaseDefaultPartGraphs()
{
  // Gives back the one reference readDefaultParts took on each graph; the list is then emptied so
  // that no released node stays in it.
  for (SoNode * graph : defaultPartGraphs()) graph->unref();
  defaultPartGraphs().clear();
}

// The full name of fileName in the SoInput directories or in those of
// VEXA_DRAGGER_DIR; empty when neither holds it.
std::string
findDefaultPartsFile(const char * fileName)
{
  const SbStringList none;
  // The SoInput directories win; the environment variable is read only when they do not hold the
  // file.
  SbString found = SoInput::searchForFile(fileName, SoInput::getDirectories(), none);
  if (found.getLength() > 0) return found.getString();
  const char * dirs = vexa_getenv("VEXA_DRAGGER_DIR");
  if (!dirs) return std::string();
  std::vector<SbString> names;
  const std::string all = dirs;
  // Cuts the text at its colons and skips empty pieces. "a::b" has size 4: start 0 gives "a",
  // start 2 finds a colon at once and gives nothing, start 3 runs to the end and gives "b", and
  // start 5 ends the loop.
  for (size_t start = 0; start <= all.size();) {
    const size_t colon = std::min(all.find(':', start), all.size());
    if (colon > start) names.emplace_back(all.substr(start, colon - start).c_str());
    start = colon + 1;
  }
  SbStringList list;
  // The list holds pointers into names, so it is filled only once names has stopped growing; an
  // earlier pointer would dangle when the vector moved its strings.
  for (SbString & name : names) list.append(&name);
  found = SoInput::searchForFile(fileName, list, none);
  return found.getString();
}

} // namespace

class SoInteractionKitP {
public:
  struct Surrogate {
    SbName partName;
    SoPath * path;
  };
  ~SoInteractionKitP()
  {
    // Each entry owns one reference, taken in setSurrogate.
    for (Surrogate & surrogate : surrogates) surrogate.path->unref();
  }
  // Drops the part's surrogate; with path, sets a new one.
  void setSurrogate(const SbName & partName, SoPath * path)
  {
    // Referenced before the old entry is released, since both may be the same path and the unref
    // could otherwise destroy it.
    if (path) path->ref();
    for (size_t i = 0; i < surrogates.size(); ++i) {
      if (surrogates[i].partName != partName) continue;
      surrogates[i].path->unref();
      surrogates.erase(surrogates.begin() + static_cast<long>(i));
      // A part has at most one entry, because every new one is added after the old one is erased,
      // so the search can stop here.
      break;
    }
    if (path) surrogates.push_back(Surrogate{partName, path});
  }
  std::vector<Surrogate> surrogates;
};

SO_KIT_SOURCE(SoInteractionKit)

void
SoInteractionKit::initClass()
{
  SO_KIT_INTERNAL_INIT_CLASS(SoInteractionKit, SoBaseKit, "BaseKit");
  vx_vexa_atexit_static_internal(&releaseDefaultPartGraphs);
}

SoInteractionKit::SoInteractionKit() : pimpl(new SoInteractionKitP)
{
  SO_KIT_INTERNAL_CONSTRUCTOR(SoInteractionKit);
  // Both separators are null by default and private: they are made when first asked for, and
  // setPartAsPath refuses them. topSeparator comes first because geomSeparator names it as its
  // parent.
  SO_KIT_ADD_CATALOG_ENTRY(topSeparator, SoSeparator, TRUE, this, "", FALSE);
  SO_KIT_ADD_CATALOG_ENTRY(geomSeparator, SoSeparator, TRUE, topSeparator, "", FALSE);
  SO_KIT_DEFINE_ENUM_VALUE(CacheEnabled, OFF);
  SO_KIT_DEFINE_ENUM_VALUE(CacheEnabled, ON);
  SO_KIT_DEFINE_ENUM_VALUE(CacheEnabled, AUTO);
  SO_KIT_ADD_FIELD(renderCaching, (AUTO));
  SO_KIT_ADD_FIELD(boundingBoxCaching, (AUTO));
  SO_KIT_ADD_FIELD(renderCulling, (AUTO));
  SO_KIT_ADD_FIELD(pickCulling, (AUTO));
  SO_KIT_SET_SF_ENUM_TYPE(renderCaching, CacheEnabled);
  SO_KIT_SET_SF_ENUM_TYPE(boundingBoxCaching, CacheEnabled);
  SO_KIT_SET_SF_ENUM_TYPE(renderCulling, CacheEnabled);
  SO_KIT_SET_SF_ENUM_TYPE(pickCulling, CacheEnabled);
  // Comes after all catalog entries and fields, since it maps the entries to their part fields and
  // then makes the default parts.
  SO_KIT_INIT_INSTANCE();
}

SoInteractionKit::~SoInteractionKit()
{
  delete pimpl;
}

// -- default parts ---------------------------------------------------------

SoNode *
SoInteractionKit::readDefaultParts(const char * fileName, const char defaultBuffer[], int defBufSize)
{
  SoNode * graph = nullptr;
  const std::string found = fileName ? findDefaultPartsFile(fileName) : std::string();
  if (!found.empty()) {
    SoInput in;
    if (in.openFile(found.c_str())) graph = SoDB::readAll(&in);
    // A file that was found but not read only warns; graph is still NULL, so the built-in text
    // gets its turn below.
    if (!graph)
      SoDebugError::postWarning("SoInteractionKit::readDefaultParts", "could not read %s; using the built-in parts",
                                found.c_str());
  }
  if (!graph && defaultBuffer && defBufSize > 0) {
    SoInput in;
    in.setBuffer(defaultBuffer, static_cast<size_t>(defBufSize));
    graph = SoDB::readAll(&in);
  }
  if (!graph) {
    SoDebugError::post("SoInteractionKit::readDefaultParts", "no default parts for %s",
                       fileName ? fileName : "(no file)");
    return nullptr;
  }
  // This reference keeps the graph's nodes alive, and with them the names that setPartAsDefault
  // looks up. The caller gets no reference of its own.
  graph->ref();
  defaultPartGraphs().push_back(graph);
  return graph;
}

SbBool
SoInteractionKit::setPartAsDefault(const SbName & partName, SoNode * newNode, SbBool onlyIfAlready)
{
  return setAnyPartAsDefault(partName, newNode, FALSE, onlyIfAlready);
}

SbBool
SoInteractionKit::setPartAsDefault(const SbName & partName, const SbName & newNodeName, SbBool onlyIfAlready)
{
  SoNode * node = SoNode::getByName(newNodeName);
  if (!node) {
    SoDebugError::post("SoInteractionKit::setPartAsDefault", "no node is named \"%s\"", newNodeName.getString());
    return FALSE;
  }
  return setAnyPartAsDefault(partName, node, FALSE, onlyIfAlready);
}

SbBool
SoInteractionKit::setAnyPartAsDefault(const SbName & partName, SoNode * newNode, SbBool anyPart,
                                      SbBool onlyIfAlready)
{
  const SoNodekitCatalog * catalog = getNodekitCatalog();
  const int partNum = catalog->getPartNumber(partName);
  SoSFNode * field = getPartField(partNum);
  if (!field) {
    // Dotted and indexed names: the part is set, with no mark to keep.
    return setAnyPart(partName, newNode, anyPart);
  }
  // The part counts as untouched when its field is marked default or its node still stands at the
  // default; only when both fail is the new node refused.
  if (onlyIfAlready && !field->isDefault() && !isPartAtDefault(partNum)) return FALSE;
  if (!setAnyPart(partName, newNode, anyPart)) return FALSE;
  // Has to follow setAnyPart, because setting the field's value clears its default mark.
  field->setDefault(TRUE);
  return TRUE;
}

// -- surrogate parts -------------------------------------------------------

SbBool
SoInteractionKit::setAnyPart(const SbName & partName, SoNode * from, SbBool anyPart)
{
  // A refused node leaves the surrogate in place; it is dropped only once the part has really been
  // set.
  if (!inherited::setAnyPart(partName, from, anyPart)) return FALSE;
  pimpl->setSurrogate(partName, nullptr);
  return TRUE;
}

SbBool
SoInteractionKit::setPartAsPath(const SbName & partName, SoPath * surrogatePath)
{
  const SoNodekitCatalog * catalog = getNodekitCatalog();
  const int partNum = catalog->getPartNumber(partName);
  // Number 0 is the kit itself ("this"), and a name not in the catalog has a negative number;
  // neither can have a surrogate.
  if (partNum <= 0 || !catalog->isPublic(partNum)) {
    SoDebugError::post("SoInteractionKit::setPartAsPath", "%s has no public part \"%s\"",
                       getTypeId().getName().getString(), partName.getString());
    return FALSE;
  }
  // Holds the path while the part is removed, as that may release nodes and paths. unrefNoDelete
  // below gives the reference back without destroying a path the caller passed unreferenced, even
  // when the removal failed.
  if (surrogatePath) surrogatePath->ref();
  // Calls the base version, so an old surrogate stays until the part is known to be gone;
  // setSurrogate then swaps it for the new one, or just drops it for NULL.
  const SbBool removed = inherited::setAnyPart(partName, nullptr, TRUE);
  if (removed) pimpl->setSurrogate(partName, surrogatePath);
  if (surrogatePath) surrogatePath->unrefNoDelete();
  return removed;
}

SbBool
SoInteractionKit::isPathSurrogateInMySubgraph(const SoPath * pathToCheck)
{
  SoPath * owner;
  SbName name;
  SoPath * surrogate;
  // With fillArgs FALSE the three locals are never written or read; they only fill the parameter
  // list.
  return isPathSurrogateInMySubgraph(pathToCheck, owner, name, surrogate, FALSE);
}

SbBool
SoInteractionKit::isPathSurrogateInMySubgraph(const SoPath * pathToCheck, SoPath *& pathToOwner,
                                              SbName & surrogateNameInOwner, SoPath *& surrogatePathInOwner,
                                              SbBool fillArgs)
{
  if (!pathToCheck) return FALSE;
  // This kit and every interaction kit among its hidden children.
  SoSearchAction search;
  search.setType(SoInteractionKit::getClassTypeId());
  search.setInterest(SoSearchAction::ALL);
  // Interaction kits sit among hidden children, which a search enters only when searching all. ALL
  // interest is needed because the first kit found may have no matching surrogate.
  search.setSearchingAll(TRUE);
  search.apply(this);
  const SoPathList & kits = search.getPaths();
  for (int k = 0; k < kits.getLength(); ++k) {
    const SoPath * toKit = kits[k];
    // Full lengths and indices are used since the kit may lie below hidden children, where the
    // plain length of the path would stop short.
    SoInteractionKit * kit = static_cast<SoInteractionKit *>(toKit->getNode(toKit->getFullLength() - 1));
    for (const SoInteractionKitP::Surrogate & surrogate : kit->pimpl->surrogates) {
      // The first match wins, in the order of the search and then of each kit's list. Without a
      // match the output arguments are left as they were.
      if (!pathToCheck->containsPath(surrogate.path)) continue;
      if (fillArgs) {
        // The owner's path: the part of pathToCheck down to this kit, then on to the owner.
        const int at = pathToCheck->findNode(this);
        // If pathToCheck is root, group, this kit, then at is 2 and copy takes 3 nodes. When this
        // kit is not on it, the owner's path starts at this kit instead.
        SoPath * owner = at >= 0 ? pathToCheck->copy(0, at + 1) : new SoFullPath(this);
        owner->ref();
        // Starts at 1 because entry 0 of toKit is this kit, already the tail of owner.
        for (int i = 1; i < toKit->getFullLength(); ++i) owner->append(toKit->getIndex(i));
        pathToOwner = owner;
        surrogateNameInOwner = surrogate.partName;
        surrogatePathInOwner = surrogate.path;
        // The caller has to unref both this path and pathToOwner.
        surrogatePathInOwner->ref();
      }
      return TRUE;
    }
  }
  return FALSE;
}

void
SoInteractionKit::setSwitchValue(SoNode * node, const int newVal)
{
  if (!node || !node->isOfType(SoSwitch::getClassTypeId())) return;
  SoSwitch * choice = static_cast<SoSwitch *>(node);
  // An equal value is not written, so that the switch sends no needless notification.
  if (choice->whichChild.getValue() != newVal) choice->whichChild = newVal;
}
