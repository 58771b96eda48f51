#ifndef VEXA_SOSUBACTION_H
#define VEXA_SOSUBACTION_H

// The macros that make an action class. A class declares
//   class TweakAction : public SoAction {
//     typedef SoAction inherited;
//     SO_ACTION_HEADER(TweakAction);
//   public:
//     static void initClass();
//     TweakAction();   // starts with SO_ACTION_CONSTRUCTOR(TweakAction)
//   };
// and defines SO_ACTION_SOURCE(TweakAction) and initClass() with the body
//   SO_ACTION_INIT_CLASS(TweakAction, SoAction);
//   SO_ACTION_ADD_METHOD(SoNode, tweakNode);   // void tweakNode(SoAction *, SoNode *)
//   SO_ENABLE(TweakAction, SoSwitchElement);
// An action class starts with its parent's methods and elements and adds
// its own; both lists follow later changes of the parent's (see
// SoActionMethodList and SoEnabledElementsList). Nodes register their
// methods and elements the same way from their own initClass, for any
// action class registered before them: SO_ENABLE(SoGLRenderAction,
// SoComplexityElement), or TweakAction::addMethod(type, method). A node
// that only overrides the virtual for a standard action (GLRender,
// getMatrix, ...) needs no method of its own: the standard actions'
// methods for SoNode call those virtuals. Methods have the exact type
// SoActionMethod, void (SoAction *, SoNode *).
//
// Registering again while the type is set does nothing. At SoDB::finish()
// atexit_cleanup frees the lists and sets the type id bad; the type stays
// in the registry, which SoDB::finish() empties last. Action types have no
// factory and carry data 0. Vexa's own classes use
// SO_ACTION_INTERNAL_INIT_CLASS, which registers the name without "So".

#include <Inventor/SoType.h>
#include <Inventor/actions/SoAction.h>
#include <Inventor/actions/SoActionMethodList.h>
#include <Inventor/actions/SoEnabledElementsList.h>
#include <Inventor/errors/SoDebugError.h>
#include <vx/atexit.h>

#include <cassert>

#ifndef SO__QUOTE
#define SO__QUOTE(str) #str
#endif

#define SO_ACTION_HEADER(_class_)                                                                  \
public:                                                                                            \
  SoType getTypeId() const override;                                                               \
  static SoType getClassTypeId();                                                                  \
  static void addMethod(const SoType type, SoActionMethod method);                                 \
  static void enableElement(const SoType type, const int stackIndex);                              \
  static SoEnabledElementsList * getClassEnabledElements();                                        \
  static SoActionMethodList * getClassActionMethods();                                             \
  static void atexit_cleanup();                                                                    \
  const SoEnabledElementsList & getEnabledElements() const override;                               \
                                                                                                   \
protected:                                                                                         \
  SoActionMethodList * getTraversalMethods() const override;                                       \
                                                                                                   \
private:                                                                                           \
  static SoType classTypeId;                                                                       \
  static SoEnabledElementsList * enabledElements;                                                  \
  static SoActionMethodList * methods

#define SO_ACTION_SOURCE(_class_)                                                                  \
  SoType _class_::classTypeId = SoType::badType();                                                 \
  SoEnabledElementsList * _class_::enabledElements = nullptr;                                      \
  SoActionMethodList * _class_::methods = nullptr;                                                 \
  SoType _class_::getTypeId() const { return _class_::classTypeId; }                               \
  SoType _class_::getClassTypeId() { return _class_::classTypeId; }                                \
  void _class_::addMethod(const SoType type, SoActionMethod method)                                \
  {                                                                                                \
    if (!_class_::methods) {                                                                       \
      SoDebugError::post(SO__QUOTE(_class_) "::addMethod", "the action class is not registered");  \
      return;                                                                                      \
    }                                                                                              \
    _class_::methods->addMethod(type, method);                                                     \
  }                                                                                                \
  void _class_::enableElement(const SoType type, const int stackIndex)                             \
  {                                                                                                \
    if (!_class_::enabledElements) {                                                               \
      SoDebugError::post(SO__QUOTE(_class_) "::enableElement", "the action class is not registered"); \
      return;                                                                                      \
    }                                                                                              \
    _class_::enabledElements->enable(type, stackIndex);                                            \
  }                                                                                                \
  SoEnabledElementsList * _class_::getClassEnabledElements() { return _class_::enabledElements; }  \
  SoActionMethodList * _class_::getClassActionMethods() { return _class_::methods; }               \
  void _class_::atexit_cleanup()                                                                   \
  {                                                                                                \
    delete _class_::enabledElements;                                                               \
    _class_::enabledElements = nullptr;                                                            \
    delete _class_::methods;                                                                       \
    _class_::methods = nullptr;                                                                    \
    _class_::classTypeId = SoType::badType();                                                      \
  }                                                                                                \
  const SoEnabledElementsList & _class_::getEnabledElements() const                                \
  {                                                                                                \
    return _class_::enabledElements ? *_class_::enabledElements : SoAction::getNoElements();       \
  }                                                                                                \
  SoActionMethodList * _class_::getTraversalMethods() const { return _class_::methods; }

#define SO_ACTION_INTERNAL_INIT(_class_, _name_, _parentclass_)                                    \
  do {                                                                                             \
    if (_class_::classTypeId != SoType::badType()) return;                                         \
    assert(SoAction::getClassTypeId() != SoType::badType());                                       \
    _class_::enabledElements = new SoEnabledElementsList(_parentclass_::getClassEnabledElements()); \
    _class_::methods = new SoActionMethodList(_parentclass_::getClassActionMethods());             \
    _class_::classTypeId = SoType::createType(_parentclass_::getClassTypeId(), _name_);            \
    vx_vexa_atexit_static_internal(&_class_::atexit_cleanup);                                      \
  } while (0)

#define SO_ACTION_INIT_CLASS(_class_, _parentclass_)                                               \
  SO_ACTION_INTERNAL_INIT(_class_, SO__QUOTE(_class_), _parentclass_)
#define SO_ACTION_INTERNAL_INIT_CLASS(_class_, _parentclass_)                                      \
  SO_ACTION_INTERNAL_INIT(_class_, &SO__QUOTE(_class_)[2], _parentclass_)

// In a constructor. It checks nothing and counts nothing: the action finds
// its methods through getTraversalMethods(), and one whose class was never
// registered traverses nothing and says so (SoAction::traverse).
#define SO_ACTION_CONSTRUCTOR(_class_) static_cast<void>(0)

// Inside an action class's initClass.
#define SO_ACTION_ADD_METHOD(_nodeclass_, _method_)                                                \
  addMethod(_nodeclass_::getClassTypeId(), static_cast<SoActionMethod>(_method_))

#define SO_ENABLE(_action_, _element_)                                                             \
  do {                                                                                             \
    assert(!_element_::getClassTypeId().isBad());                                                  \
    _action_::enableElement(_element_::getClassTypeId(), _element_::getClassStackIndex());         \
  } while (0)

#endif
