/*
 * Registers the audio traversal: the one method added for SoNode also serves derived node types
 * that have none of their own, and the elements enabled here join those the parent action enables.
 */
#include <Inventor/actions/SoAudioRenderAction.h>

#include <Inventor/elements/SoUnitsElement.h>
#include <Inventor/elements/SoModelMatrixElement.h>
#include <Inventor/elements/SoSwitchElement.h>
#include <Inventor/nodes/SoNode.h>

SO_ACTION_SOURCE(SoAudioRenderAction)

void
SoAudioRenderAction::initClass()
{
  SO_ACTION_INTERNAL_INIT_CLASS(SoAudioRenderAction, SoAction);
  SO_ACTION_ADD_METHOD(SoNode, SoNode::audioRenderS);
  SO_ENABLE(SoAudioRenderAction, SoUnitsElement);
  SO_ENABLE(SoAudioRenderAction, SoModelMatrixElement);
  SO_ENABLE(SoAudioRenderAction, SoSwitchElement);
}

SoAudioRenderAction::SoAudioRenderAction()
{
  SO_ACTION_CONSTRUCTOR(SoAudioRenderAction);
}

SoAudioRenderAction::~SoAudioRenderAction() = default;
