/*
 * Spreads the making of a kit class over three moments: declaration, registration and
 * construction. Registration stores only where the parent class keeps its catalog pointer; the
 * catalog itself comes into being when the first instance is constructed. From then on a class has
 * one catalog shared by its instances, while the part fields belong to each instance. In a
 * constructor the order is fixed: SO_KIT_CONSTRUCTOR, then entries with each parent before its
 * children, then changes to entries, and SO_KIT_INIT_INSTANCE last. The macros that change the
 * catalog take the static data lock around that change.
 */
#ifndef VEXA_SOSUBKIT_H
#define VEXA_SOSUBKIT_H

// The macros that make a nodekit class, on top of those that make a node
// class (SoSubNode.h). The class declares
//   class Badge : public SoBaseKit {
//     typedef SoBaseKit inherited;
//     SO_KIT_HEADER(Badge);
//     SO_KIT_CATALOG_ENTRY_HEADER(topSeparator);
//     SO_KIT_CATALOG_ENTRY_HEADER(shape);
//   public:
//     static void initClass();
//     Badge();
//   protected:
//     ~Badge() override;
//   };
// and defines SO_KIT_SOURCE(Badge), initClass() with the body
// SO_KIT_INIT_CLASS(Badge, SoBaseKit, "BaseKit"), and a constructor
//   SO_KIT_CONSTRUCTOR(Badge);
//   SO_KIT_ADD_CATALOG_ENTRY(topSeparator, SoSeparator, FALSE, this, "", FALSE);
//   SO_KIT_ADD_CATALOG_ENTRY(shape, SoCube, FALSE, topSeparator, "", TRUE);
//   SO_KIT_INIT_INSTANCE();
//
// The first constructor clones the parent's catalog under the static data
// lock, as it builds the field data; every constructor adds its entries
// again, which the catalog and the field data ignore. Each catalog entry
// adds, right after it, the part's SoSFNode field of the same name, so
// parts take their places among the fields. SO_KIT_INIT_INSTANCE maps the
// entries to their fields and makes the parts that are not null by default.
// atexit_cleanupkit, run by SoDB::finish(), deletes the catalog.
//
// A missing right sibling is written as an empty argument or as "".

#include <Inventor/fields/SoSFNode.h>
#include <Inventor/nodekits/SoNodeKitListPart.h>
#include <Inventor/nodekits/SoNodekitCatalog.h>
#include <Inventor/nodes/SoSubNode.h>

// -- headers ---------------------------------------------------------------

// The kits' root declares getNodekitCatalog() virtual; the others override it.
#define SO_KIT_INTERNAL_CATALOG_HEADER(_virtual_, _override_)                                      \
public:                                                                                            \
  _virtual_ const SoNodekitCatalog * getNodekitCatalog() const _override_;                         \
  SO_KIT_INTERNAL_CATALOG_STATICS_HEADER

// parentcatalogptr points at the parent's pointer, not at its catalog, because at registration the
// parent may not have built a catalog yet. The accessor for that address is protected, which is
// enough for a derived class to call it on its parent from initClass(). classcatalog itself is
// private, so the entry macros work only inside members of the class that declares it. The last
// declaration has no semicolon; the one written after the macro call completes it. The class body
// continues as private after this macro.
#define SO_KIT_INTERNAL_CATALOG_STATICS_HEADER                                                     \
public:                                                                                            \
  [[maybe_unused]] static const SoNodekitCatalog * getClassNodekitCatalog();                       \
  static void atexit_cleanupkit();                                                                 \
                                                                                                   \
protected:                                                                                         \
  [[maybe_unused]] static const SoNodekitCatalog ** getClassNodekitCatalogPtr();                   \
                                                                                                   \
private:                                                                                           \
  static SoNodekitCatalog * classcatalog;                                                          \
  static const SoNodekitCatalog ** parentcatalogptr

// Passes an empty first argument and override, so the class must have a base that declares
// getNodekitCatalog() virtual. It declares no createInstance(), as an abstract class cannot be
// made by type. The class body continues as private afterwards.
#define SO_KIT_ABSTRACT_HEADER(_class_)                                                            \
  SO_NODE_ABSTRACT_HEADER(_class_);                                                                \
  SO_KIT_INTERNAL_CATALOG_HEADER(, override)

// Adds the creation function to the abstract form. The class body continues as public after it, so
// members meant to be private need their own access label.
#define SO_KIT_HEADER(_class_)                                                                     \
  SO_KIT_ABSTRACT_HEADER(_class_);                                                                 \
                                                                                                   \
public:                                                                                            \
  static void * createInstance()

// The field must bear exactly the name of the catalog entry: SO_KIT_INTERNAL_ADD_ENTRY uses the
// one token both as the quoted part name and as the member to register. The field is public, and
// so is whatever follows until the next access label.
#define SO_KIT_CATALOG_ENTRY_HEADER(_part_)                                                        \
public:                                                                                            \
  SoSFNode _part_

// A kit whose instances each keep a catalog and fields of their own: the
// class defines getFieldData() and getNodekitCatalog() itself.
#define SO_KIT_INSTANCE_CATALOG_HEADER(_class_)                                                    \
  SO_NODE_INSTANCE_FIELDS_HEADER(_class_);                                                         \
  SO_KIT_INTERNAL_CATALOG_STATICS_HEADER

// -- sources ---------------------------------------------------------------

#define SO_KIT_INTERNAL_CATALOG_SOURCE(_class_)                                                    \
  const SoNodekitCatalog * _class_::getNodekitCatalog() const { return _class_::classcatalog; }    \
  SO_KIT_INTERNAL_CATALOG_STATICS_SOURCE(, _class_)

// The const_cast is needed because C++ does not convert a pointer to a non-const pointer into a
// pointer to a const pointer by itself. The address it yields stays good for the whole run, since
// it is that of a static member. The clean-up sets classcatalog to null after the delete, so a
// derived class that still reads through its parentcatalogptr finds null and not a deleted
// catalog. It clears parentcatalogptr as well, which puts both statics back to their values before
// registration. An empty _prefix_ serves ordinary classes; a template passes its template header
// there.
#define SO_KIT_INTERNAL_CATALOG_STATICS_SOURCE(_prefix_, _class_)                                  \
  _prefix_ SoNodekitCatalog * _class_::classcatalog = nullptr;                                     \
  _prefix_ const SoNodekitCatalog ** _class_::parentcatalogptr = nullptr;                          \
  _prefix_ const SoNodekitCatalog * _class_::getClassNodekitCatalog() { return _class_::classcatalog; } \
  _prefix_ const SoNodekitCatalog ** _class_::getClassNodekitCatalogPtr()                          \
  {                                                                                                \
    return const_cast<const SoNodekitCatalog **>(&_class_::classcatalog);                          \
  }                                                                                                \
  _prefix_ void _class_::atexit_cleanupkit()                                                       \
  {                                                                                                \
    delete _class_::classcatalog;                                                                  \
    _class_::classcatalog = nullptr;                                                               \
    _class_::parentcatalogptr = nullptr;                                                           \
  }

// Goes with SO_KIT_ABSTRACT_HEADER. It expands to definitions of static members, so it belongs in
// one source file per class, outside any function.
#define SO_KIT_ABSTRACT_SOURCE(_class_)                                                            \
  SO_NODE_ABSTRACT_SOURCE(_class_)                                                                 \
  SO_KIT_INTERNAL_CATALOG_SOURCE(_class_)

// Goes with SO_KIT_HEADER and, like the abstract form, belongs in one source file per class. The
// catalog part is the same for both, since an abstract kit has a catalog too, from which its
// derived classes clone.
#define SO_KIT_SOURCE(_class_)                                                                     \
  SO_NODE_SOURCE(_class_)                                                                          \
  SO_KIT_INTERNAL_CATALOG_SOURCE(_class_)

// The definitions of SO_KIT_INSTANCE_CATALOG_HEADER, each after _prefix_
// as for SO_NODE_INTERNAL_SOURCE_BODY_PREFIXED, so a class template can
// use them.
#define SO_KIT_INSTANCE_CATALOG_SOURCE(_prefix_, _class_)                                          \
  SO_NODE_INTERNAL_SOURCE_BODY_PREFIXED(_prefix_, _class_)                                         \
  _prefix_ void * _class_::createInstance() { return new _class_; }                                \
  SO_KIT_INTERNAL_CATALOG_STATICS_SOURCE(_prefix_, _class_)

// -- registration ----------------------------------------------------------

// The node registration returns at once when the type is set already, so a
// repeated registration adds no second at-exit function either.
#define SO_KIT_INTERNAL_CATALOG_INIT(_class_, _parentclass_)                                       \
  do {                                                                                             \
    _class_::parentcatalogptr = _parentclass_::getClassNodekitCatalogPtr();                        \
    vx_vexa_atexit_static_internal(&_class_::atexit_cleanupkit);                                   \
  } while (0)

// The parent class has to be registered before this runs, as its type is looked for by
// _parentname_. The node registration must stay ahead of the catalog step: on a repeated call it
// leaves the enclosing function, and that is what keeps atexit_cleanupkit from being registered
// twice. For the same reason, statements placed after this macro in initClass() run on the first
// call only. Only an address is taken from the parent here, so the parent needs no instance yet.
#define SO_KIT_INIT_CLASS(_class_, _parentclass_, _parentname_)                                    \
  do {                                                                                             \
    SO_NODE_INIT_CLASS(_class_, _parentclass_, _parentname_);                                      \
    SO_KIT_INTERNAL_CATALOG_INIT(_class_, _parentclass_);                                          \
  } while (0)

// Does the same for a class without createInstance(). The catalog step is still needed, because
// derived kits reach this class's catalog through the pointer and the catalog must be deleted at
// the end.
#define SO_KIT_INIT_ABSTRACT_CLASS(_class_, _parentclass_, _parentname_)                           \
  do {                                                                                             \
    SO_NODE_INIT_ABSTRACT_CLASS(_class_, _parentclass_, _parentname_);                             \
    SO_KIT_INTERNAL_CATALOG_INIT(_class_, _parentclass_);                                          \
  } while (0)

// Registers under a name made at run time.
#define SO_KIT_INIT_CLASS_NAMED(_class_, _name_, _parentclass_, _parentname_)                      \
  do {                                                                                             \
    SO_NODE_INTERNAL_INIT(_class_, _name_, _parentclass_, _parentname_, &_class_::createInstance); \
    SO_KIT_INTERNAL_CATALOG_INIT(_class_, _parentclass_);                                          \
  } while (0)

// Differs from SO_KIT_INIT_CLASS in the node registration alone; the order of the two steps
// matters here in the same way.
#define SO_KIT_INTERNAL_INIT_CLASS(_class_, _parentclass_, _parentname_)                           \
  do {                                                                                             \
    SO_NODE_INTERNAL_INIT_CLASS(_class_, _parentclass_, _parentname_);                             \
    SO_KIT_INTERNAL_CATALOG_INIT(_class_, _parentclass_);                                          \
  } while (0)

// The abstract counterpart of SO_KIT_INTERNAL_INIT_CLASS, with the same catalog step after the
// node registration.
#define SO_KIT_INTERNAL_INIT_ABSTRACT_CLASS(_class_, _parentclass_, _parentname_)                  \
  do {                                                                                             \
    SO_NODE_INTERNAL_INIT_ABSTRACT_CLASS(_class_, _parentclass_, _parentname_);                    \
    SO_KIT_INTERNAL_CATALOG_INIT(_class_, _parentclass_);                                          \
  } while (0)

// -- construction ----------------------------------------------------------

#define SO_KIT_INTERNAL_CLONE_CATALOG(_class_)                                                     \
  do {                                                                                             \
    if (!_class_::classcatalog) {                                                                  \
      const SoNodekitCatalog * vx_parentCatalog =                                                  \
          _class_::parentcatalogptr ? *_class_::parentcatalogptr : nullptr;                        \
      _class_::classcatalog = vx_parentCatalog ? vx_parentCatalog->clone(_class_::classTypeId)     \
                                               : new SoNodekitCatalog;                             \
    }                                                                                              \
  } while (0)

// Has to come first in the constructor body, since the entry macros use classcatalog without a
// null test. The parent's constructor has finished by then, so the parent's catalog already holds
// its entries when it is cloned. The test for an existing catalog lies inside the lock, so two
// threads that make the first instances cannot both clone. Without a parent catalog the class
// starts with an empty one, and the first entry added becomes the root. The clone is a snapshot:
// later changes to the parent's catalog do not reach it.
#define SO_KIT_CONSTRUCTOR(_class_)                                                                \
  do {                                                                                             \
    SoBase::staticDataLock();                                                                      \
    SO_NODE_CONSTRUCTOR(_class_);                                                                  \
    SO_KIT_INTERNAL_CLONE_CATALOG(_class_);                                                        \
    SoBase::staticDataUnlock();                                                                    \
  } while (0)

// The class set-up, with its locking, is complete before isBuiltIn is set on the object.
#define SO_KIT_INTERNAL_CONSTRUCTOR(_class_)                                                       \
  do {                                                                                             \
    SO_KIT_CONSTRUCTOR(_class_);                                                                   \
    this->isBuiltIn = TRUE;                                                                        \
  } while (0)

#define SO_KIT_IS_FIRST_INSTANCE() SO_NODE_IS_FIRST_INSTANCE()

// For fields that are no parts: they get no catalog entry. The default value is written in its own
// parentheses, as in (TRUE), so that a value of several numbers can pass as one macro argument.
#define SO_KIT_ADD_FIELD(_field_, _defaultval_) SO_NODE_ADD_FIELD(_field_, _defaultval_)
// Names one value at a time, so an enum takes one line for each value. All of them belong before
// the line that ties the enum to a field.
#define SO_KIT_DEFINE_ENUM_VALUE(_enumname_, _enumval_) SO_NODE_DEFINE_ENUM_VALUE(_enumname_, _enumval_)
// For a field with a single value. The field must have been added and the values of the enum
// defined by then, as the constructor of SoAntiSquish does for its sizing field.
#define SO_KIT_SET_SF_ENUM_TYPE(_field_, _enumname_) SO_NODE_SET_SF_ENUM_TYPE(_field_, _enumname_)
// The same step for a field with many values, under the same order.
#define SO_KIT_SET_MF_ENUM_TYPE(_field_, _enumname_) SO_NODE_SET_MF_ENUM_TYPE(_field_, _enumname_)

// The entry, then its field. The catalog is the class's, so the entry is
// added under the static data lock.
#define SO_KIT_INTERNAL_ADD_ENTRY(_part_, _type_, _defaulttype_, _nullbydefault_, _parent_,           \
                                  _rightsibling_, _islist_, _containertype_, _itemtype_, _ispublic_) \
  do {                                                                                             \
    SoBase::staticDataLock();                                                                      \
    this->classcatalog->addEntry(SO__QUOTE(_part_), _type_, _defaulttype_, _nullbydefault_,        \
                                 SO__QUOTE(_parent_), SO__QUOTE(_rightsibling_), _islist_,         \
                                 _containertype_, _itemtype_, _ispublic_);                         \
    SoBase::staticDataUnlock();                                                                    \
    SO_NODE_ADD_FIELD(_part_, (nullptr));                                                          \
  } while (0)

// The part's type is its default type as well, so it must be a type that can be created unless the
// part is null by default; otherwise addEntry() refuses the entry. The parent has to be in the
// catalog already, while the right sibling may be added later. Names are written bare and quoted
// by the inner macro: shape becomes "shape", and this becomes "this". Since the arguments pass
// through another macro before they are quoted, a part must not share its name with a macro, which
// would be expanded first.
#define SO_KIT_ADD_CATALOG_ENTRY(_part_, _type_, _nullbydefault_, _parent_, _rightsibling_,          \
                                 _ispublic_)                                                       \
  SO_KIT_INTERNAL_ADD_ENTRY(_part_, _type_::getClassTypeId(), _type_::getClassTypeId(),            \
                            _nullbydefault_, _parent_, _rightsibling_, FALSE, SoType::badType(),   \
                            SoType::badType(), _ispublic_)

// For a part declared by a base type, with another type made by default: with SoShape as the type
// and SoCube as the default, the part is declared as any shape and a cube is its default. The
// default type must derive from the part's type, and it must be creatable unless the part is null
// by default.
#define SO_KIT_ADD_CATALOG_ABSTRACT_ENTRY(_part_, _type_, _defaulttype_, _nullbydefault_, _parent_,  \
                                          _rightsibling_, _ispublic_)                              \
  SO_KIT_INTERNAL_ADD_ENTRY(_part_, _type_::getClassTypeId(), _defaulttype_::getClassTypeId(),     \
                            _nullbydefault_, _parent_, _rightsibling_, FALSE, SoType::badType(),   \
                            SoType::badType(), _ispublic_)

// A list part: an SoNodeKitListPart whose container is a _containertype_
// holding items of _itemtype_ (more item types: SO_KIT_ADD_LIST_ITEM_TYPE).
#define SO_KIT_ADD_CATALOG_LIST_ENTRY(_part_, _containertype_, _nullbydefault_, _parent_,            \
                                      _rightsibling_, _itemtype_, _ispublic_)                      \
  SO_KIT_INTERNAL_ADD_ENTRY(_part_, SoNodeKitListPart::getClassTypeId(),                           \
                            SoNodeKitListPart::getClassTypeId(), _nullbydefault_, _parent_,        \
                            _rightsibling_, TRUE, _containertype_::getClassTypeId(),               \
                            _itemtype_::getClassTypeId(), _ispublic_)

// The part must already be a list in this class's catalog, either added above or cloned from the
// parent; for any other part the call changes nothing. The type goes into this class's catalog
// alone, so the parent class does not accept more items through it. Repeating it in later
// constructors has no effect, as a known type is skipped.
#define SO_KIT_ADD_LIST_ITEM_TYPE(_part_, _itemtype_)                                              \
  do {                                                                                             \
    SoBase::staticDataLock();                                                                      \
    this->classcatalog->addListItemType(SO__QUOTE(_part_), _itemtype_::getClassTypeId());          \
    SoBase::staticDataUnlock();                                                                    \
  } while (0)

// For a class that narrows an entry its parent declared.
#define SO_KIT_CHANGE_ENTRY_TYPE(_part_, _newtype_, _newdefaulttype_)                              \
  do {                                                                                             \
    SoBase::staticDataLock();                                                                      \
    this->classcatalog->narrowTypes(SO__QUOTE(_part_), _newtype_::getClassTypeId(),                \
                                    _newdefaulttype_::getClassTypeId());                           \
    SoBase::staticDataUnlock();                                                                    \
  } while (0)

// Acts on the class's own clone, so the parent class keeps its setting. It must stand before
// SO_KIT_INIT_INSTANCE, which makes the default parts. An unknown part name is ignored. Later
// constructors simply store the same value again.
#define SO_KIT_CHANGE_NULL_BY_DEFAULT(_part_, _nullbydefault_)                                     \
  do {                                                                                             \
    SoBase::staticDataLock();                                                                      \
    this->classcatalog->setNullByDefault(SO__QUOTE(_part_), _nullbydefault_);                      \
    SoBase::staticDataUnlock();                                                                    \
  } while (0)

// Belongs at the end of the constructor, as an entry added after it would miss both steps for this
// instance. The field list comes first because the default parts are put into the fields it maps.
// Each class in the hierarchy runs this in its own constructor: while a parent's constructor runs,
// a virtual call to getNodekitCatalog() reaches the parent's override, so the parts of the derived
// class are not visible there and need this second run.
#define SO_KIT_INIT_INSTANCE()                                                                     \
  do {                                                                                             \
    this->createFieldList();                                                                       \
    this->createDefaultParts();                                                                    \
  } while (0)

#endif
