#ifndef VEXA_TESTS_MATERIAL_MATERIALTESTSUPPORT_H
#define VEXA_TESTS_MATERIAL_MATERIALTESTSUPPORT_H

#include <Inventor/actions/SoAction.h>
#include <Inventor/nodes/SoCallback.h>
#include <Inventor/nodes/SoSeparator.h>

#include <functional>
#include <initializer_list>
#include <utility>

// An SoCallback node that runs a test function with the action at each visit.
inline SoCallback *
probe(std::function<void(SoAction *)> * function)
{
  SoCallback * node = new SoCallback;
  node->setCallback(
      [](void * data, SoAction * action) { (*static_cast<std::function<void(SoAction *)> *>(data))(action); },
      function);
  return node;
}

// A referenced separator holding the nodes in order.
inline SoSeparator *
scene(std::initializer_list<SoNode *> nodes)
{
  SoSeparator * root = new SoSeparator;
  root->ref();
  for (SoNode * node : nodes) root->addChild(node);
  return root;
}

// A separator (unreferenced, for use as a child) holding the nodes.
inline SoSeparator *
group(std::initializer_list<SoNode *> nodes)
{
  SoSeparator * sep = new SoSeparator;
  for (SoNode * node : nodes) sep->addChild(node);
  return sep;
}

// A node made and set from field text.
template <class Node>
Node *
made(const char * fields)
{
  Node * node = new Node;
  node->set(fields);
  return node;
}

#endif
