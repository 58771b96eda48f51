/*
 * Provides a field container that registers its own runtime type and logs the notifications it
 * receives. The type and the field catalog are static and shared by all instances, while the log
 * belongs to one instance. Constructing a container registers the type if needed, then enters its
 * fields in the catalog. A clean-up callback undoes both, so that a later initClass() can register
 * afresh.
 */
#ifndef LORVEX_TESTS_TESTCONTAINER_H
#define LORVEX_TESTS_TESTCONTAINER_H

#include <Inventor/fields/SoFieldContainer.h>
#include <Inventor/fields/SoFieldData.h>
#include <Inventor/fields/SoMFFloat.h>
#include <Inventor/fields/SoMFString.h>
#include <Inventor/fields/SoSFBool.h>
#include <Inventor/fields/SoSFEnum.h>
#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/fields/SoSFInt32.h>
#include <Inventor/fields/SoSFString.h>
#include <Inventor/misc/SoNotList.h>
#include <vx/atexit.h>

#include <vector>

// A small field container for tests: a few fields of each kind, and a record
// of every notification that reaches it.
class TestContainer : public SoFieldContainer {
public:
  // ITALIC leaves a gap after BOLD, so a value cannot be taken for its position in the list.
  enum Style { PLAIN = 0, BOLD = 1, ITALIC = 5 };

  SoSFFloat width;
  SoSFInt32 count;
  SoSFBool flag;
  SoSFString label;
  SoSFEnum style;
  SoMFFloat values;
  SoMFString names;

  struct Heard {
    SoField * lastField;
    SoNotRec::Type lastType;
    bool hasRecord;
  };
  std::vector<Heard> heard;
  // Counts over all instances, so compare it with its value before the step under test.
  static int destroyed;

  TestContainer()
  {
    // Comes first so that getTypeId() is valid for the new object. When create() is the caller,
    // the type exists already and this returns at once.
    initClass();
    add(width, "width");
    add(count, "count");
    add(flag, "flag");
    add(label, "label");
    add(style, "style");
    add(values, "values");
    add(names, "names");
    // Values and names are paired by position, so both arrays must keep the same order and length.
    const int enumValues[] = {PLAIN, BOLD, ITALIC};
    const SbName enumNames[] = {"PLAIN", "BOLD", "ITALIC"};
    style.setEnums(3, enumValues, enumNames);
  }

  static void initClass()
  {
    if (!typeId().isBad()) return;
    typeId() = SoType::createType(SoFieldContainer::getClassTypeId(), "TestContainer", &create);
    vx_vexa_atexit_static_internal([] {
      typeId() = SoType::badType();
      delete catalog();
      catalog() = nullptr;
    });
  }
  static SoType getClassTypeId() { return typeId(); }
  SoType getTypeId() const override { return typeId(); }
  const SoFieldData * getFieldData() const override { return catalog(); }

  // Records what passes on: nothing while notification is off.
  void notify(SoNotList * list) override
  {
    if (!isNotifyEnabled()) return;
    const SoNotRec * last = list->getLastRec();
    // CONTAINER is only a filler when the list has no record; check hasRecord before relying on
    // lastType.
    heard.push_back(Heard{list->getLastField(), last ? last->getType() : SoNotRec::CONTAINER, last != nullptr});
    SoFieldContainer::notify(list);
  }
  int notifications() const { return static_cast<int>(heard.size()); }
  SoField * lastField() const { return heard.empty() ? nullptr : heard.back().lastField; }
  SbBool builtIn() const { return isBuiltIn; }

protected:
  ~TestContainer() override { ++destroyed; }

private:
  static SoType & typeId()
  {
    static SoType type;
    return type;
  }
  static SoFieldData *& catalog()
  {
    static SoFieldData * data = nullptr;
    return data;
  }
  static void * create() { return new TestContainer; }
  void add(SoField & field, const char * name)
  {
    // The first container built makes the catalog, and later ones find it here.
    if (!catalog()) catalog() = new SoFieldData;
    catalog()->addField(this, name, &field);
    field.setContainer(this);
    // Marks the field as still holding its default value.
    field.setDefault(TRUE);
  }
};

inline int TestContainer::destroyed = 0;

#endif
