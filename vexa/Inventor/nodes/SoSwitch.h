#ifndef VEXA_SOSWITCH_H
#define VEXA_SOSWITCH_H

#include <Inventor/fields/SoSFInt32.h>
#include <Inventor/nodes/SoGroup.h>

#define SO_SWITCH_NONE (-1)
#define SO_SWITCH_INHERIT (-2)
#define SO_SWITCH_ALL (-3)

// A group that traverses only its chosen child: whichChild is a child
// index, SO_SWITCH_NONE, SO_SWITCH_ALL, or SO_SWITCH_INHERIT for the index
// an enclosing switch chose (the switch element). Every action follows the
// choice, except that on a path the switch follows the path's child, a
// search that searches all and a callback action that calls back for all
// nodes see every child, and writing writes them all.
class VEXA_DLL_API SoSwitch : public SoGroup {
  typedef SoGroup inherited;
  SO_NODE_HEADER(SoSwitch);

public:
  SoSFInt32 whichChild;

  static void initClass();
  SoSwitch();
  explicit SoSwitch(int nChildren);

  void doAction(SoAction * action) override;
  void search(SoSearchAction * action) override;
  // Every child when the action calls back for all nodes.
  void callback(SoCallbackAction * action) override;

protected:
  ~SoSwitch() override;

private:
  void addFields();
  // Sets the switch element and answers the choice in force here.
  int32_t chosenChild(SoAction * action);
  void traverseChosen(SoAction * action, const int32_t which);
};

#endif
