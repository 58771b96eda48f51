#include <lorvex/nodes/LxLazyFile.h>

#include <Inventor/SbBox3f.h>
#include <Inventor/SoInput.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>

class LxLazyFileP {
public:
  // TRUE once a reading at render time succeeded.
  SbBool loaded = FALSE;
  // TRUE while that reading is under way.
  SbBool reading = FALSE;
};

SO_NODE_SOURCE(LxLazyFile)

void
LxLazyFile::initClass()
{
  SO_NODE_INIT_CLASS(LxLazyFile, SoFile, "File");
}

LxLazyFile::LxLazyFile() : pimpl(new LxLazyFileP)
{
  SO_NODE_CONSTRUCTOR(LxLazyFile);
}

LxLazyFile::~LxLazyFile()
{
  delete pimpl;
}

SbBool
LxLazyFile::readNamedFile(SoInput *)
{
  return TRUE;
}

// A render that reaches the node while its reading is under way draws what
// there is.
void
LxLazyFile::GLRender(SoGLRenderAction * action)
{
  if (!pimpl->loaded && !pimpl->reading) {
    pimpl->reading = TRUE;
    SoInput input;
    pimpl->loaded = inherited::readNamedFile(&input);
    pimpl->reading = FALSE;
  }
  doAction(action);
}

void
LxLazyFile::getBoundingBox(SoGetBoundingBoxAction * action)
{
  if (pimpl->loaded) {
    inherited::getBoundingBox(action);
    return;
  }
  action->setCenter(SbVec3f(0.0f, 0.0f, 0.0f), FALSE);
  action->extendBy(SbBox3f(0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f));
}
