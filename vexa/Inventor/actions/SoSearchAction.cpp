/*
 * Matches candidate nodes against the criteria the caller set and keeps the paths reported for
 * them. Each criterion setter raises its bit in lookingFor, isSought requires every raised bit to
 * hold, and addPath files a path according to interest. Criteria last from one apply to the next
 * until reset, while results are dropped as each traversal begins.
 */
#include <Inventor/actions/SoSearchAction.h>

#include <Inventor/SoPath.h>
#include <Inventor/elements/SoOverrideElement.h>
#include <Inventor/elements/SoSwitchElement.h>
#include <Inventor/errors/SoDebugError.h>
#include <Inventor/nodes/SoNode.h>

SO_ACTION_SOURCE(SoSearchAction)

void
SoSearchAction::initClass()
{
  SO_ACTION_INTERNAL_INIT_CLASS(SoSearchAction, SoAction);
  SO_ACTION_ADD_METHOD(SoNode, SoNode::searchS);
  SO_ENABLE(SoSearchAction, SoSwitchElement);
  SO_ENABLE(SoSearchAction, SoOverrideElement);
}

SoSearchAction::SoSearchAction()
    : node(nullptr), type(SoType::badType()), derivedOk(FALSE), lookingFor(0), interest(FIRST),
      searchingAll(FALSE), found(FALSE), retPath(nullptr)
{
  SO_ACTION_CONSTRUCTOR(SoSearchAction);
}

SoSearchAction::~SoSearchAction()
{
  releasePaths();
}

void
SoSearchAction::releasePaths()
{
  if (retPath) retPath->unref();
  retPath = nullptr;
  retPaths.truncate(0);
  found = FALSE;
}

void
SoSearchAction::reset()
{
  releasePaths();
  node = nullptr;
  type = SoType::badType();
  derivedOk = FALSE;
  name = SbName::empty();
  lookingFor = 0;
  interest = FIRST;
  searchingAll = FALSE;
}

void
SoSearchAction::setNode(SoNode * sought)
{
  node = sought;
  lookingFor |= NODE;
}

void
SoSearchAction::setType(const SoType sought, const SbBool derivedIsOk)
{
  type = sought;
  derivedOk = derivedIsOk;
  lookingFor |= TYPE;
}

SoType
SoSearchAction::getType(SbBool & derivedIsOk) const
{
  derivedIsOk = derivedOk;
  return type;
}

void
SoSearchAction::setName(const SbName & sought)
{
  name = sought;
  lookingFor |= NAME;
}

void
SoSearchAction::setFound()
{
  found = TRUE;
  setTerminated(TRUE);
}

void
SoSearchAction::addPath(SoPath * path)
{
  if (!path) return;
  // Referenced first, so that a path arriving with a count of zero is freed by the unref on a
  // branch that does not keep it.
  path->ref();
  if (interest == ALL) {
    retPaths.append(path);
    path->unref();
    return;
  }
  if (interest == FIRST && found) {
    // The first path stays; this one was made for nothing.
    path->unref();
    return;
  }
  // With LAST, each later path displaces the one before; the reference taken above keeps the path
  // alive if the same one comes twice.
  if (retPath) retPath->unref();
  retPath = path;
  if (interest == FIRST) setFound();
}

SbBool
SoSearchAction::isSought(const SoNode * candidate) const
{
  // With no criterion set nothing matches, rather than everything.
  if (!candidate || lookingFor == 0) return FALSE;
  if ((lookingFor & NODE) && candidate != node) return FALSE;
  if ((lookingFor & TYPE) && !(derivedOk ? candidate->isOfType(type) : candidate->getTypeId() == type))
    return FALSE;
  if ((lookingFor & NAME) && candidate->getName() != name) return FALSE;
  return TRUE;
}

void
SoSearchAction::beginTraversal(SoNode * root)
{
  // Cleared before the check, so a search without criteria does not leave the previous results
  // standing.
  releasePaths();
  if (lookingFor == 0) {
    SoDebugError::postWarning("SoSearchAction::apply", "no node, type or name to search for");
    return;
  }
  inherited::beginTraversal(root);
}
