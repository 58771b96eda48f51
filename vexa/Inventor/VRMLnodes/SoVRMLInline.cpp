/*
 * Loads the scene of an Inline through an SoFile, which is both the proxy for the actions and the
 * holder of the nodes read. Reading an instance loads at once with the SoInput at hand; a later
 * change of url is noticed in updateProxy, before an action next uses the proxy.
 */
#include <Inventor/VRMLnodes/SoVRMLInline.h>

#include <Inventor/SoInput.h>
#include <Inventor/SoPath.h>
#include <Inventor/actions/SoAction.h>
#include <Inventor/actions/SoSearchAction.h>
#include <Inventor/misc/SoChildList.h>

SO_NODE_SOURCE(SoVRMLInline)

void
SoVRMLInline::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoVRMLInline, SoVRMLNode, "VRMLNode");
}

SoVRMLInline::SoVRMLInline()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoVRMLInline);
  SO_VRMLNODE_ADD_EMPTY_MFIELD(url, SoField::EXPOSED_FIELD);
  SO_VRMLNODE_ADD_FIELD(bboxCenter, (0.0f, 0.0f, 0.0f));
  SO_VRMLNODE_ADD_FIELD(bboxSize, (-1.0f, -1.0f, -1.0f));
  // setProxy takes the reference; file is a plain pointer to the same node.
  file = new SoFile;
  setProxy(file);
}

SoVRMLInline::~SoVRMLInline() = default;

namespace {

// The urls as one text, to tell when they changed.
SbString
joined(const SoMFString & urls)
{
  SbString all;
  for (int i = 0; i < urls.getNum(); ++i) {
    all += urls[i];
    // The separator keeps one url "ab" ("ab\n") apart from the two urls "a" and "b" ("a\nb\n").
    all += "\n";
  }
  return all;
}

} // namespace

SoChildList *
SoVRMLInline::getChildren() const
{
  return file->getChildren();
}

const SbString &
SoVRMLInline::getFullURLName() const
{
  return file->getFullName();
}

void
SoVRMLInline::readFirstURL(SoInput * in)
{
  // Recorded before the attempts, so urls that all fail are not tried again until the list
  // changes.
  readURLs = joined(url);
  for (int i = 0; i < url.getNum(); ++i) {
    const SbString name = SoFile::localFileOf(url[i]);
    if (name.getLength() > 0 && file->readName(name, in)) return;
  }
}

SbBool
SoVRMLInline::readInstance(SoInput * in, unsigned short flags)
{
  if (!inherited::readInstance(in, flags)) return FALSE;
  readFirstURL(in);
  return TRUE;
}

void
SoVRMLInline::updateProxy()
{
  if (joined(url) != readURLs) readFirstURL(nullptr);
}

void
SoVRMLInline::search(SoSearchAction * action)
{
  // The search goes straight to the nodes read, so the SoFile itself is not found.
  if (action->isSought(this)) action->addPath(action->getCurPath()->copy());
  if (!action->isFound() && action->isSearchingAll()) file->getChildren()->traverse(action);
}
