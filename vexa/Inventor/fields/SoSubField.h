/*
 * Generates the members that field classes have in common: a registered type, copying and
 * comparing through the SoField interface, and access to the value or the array of values. Header
 * and source macros go in pairs, and the storage declared by a value header is used by name in the
 * value source. A single value is checked by the container, stored and then announced with
 * valueChanged(); a list checks its length instead. Readers call evaluate() before they look at
 * the storage. A parent class has to be registered before its children, and the cleanup at exit
 * takes the type back out.
 */
#ifndef VEXA_SOSUBFIELD_H
#define VEXA_SOSUBFIELD_H

// The macros that make a field class. A single-value class declares
//   class SoSFFloat : public SoSField {
//     typedef SoSField inherited;
//     SO_SFIELD_HEADER(SoSFFloat, float, float);
//   };
// and defines SO_SFIELD_SOURCE(SoSFFloat, float, float), readValue() and
// writeValue() (its text format), and an initClass() whose body is
// SO_SFIELD_INIT_CLASS(SoSFFloat, SoSField). A multiple-value class uses
// the SO_MFIELD_ variants and defines read1Value() and write1Value() for
// one value; the list syntax is SoMField's. The _DERIVED_ variants make a
// class deriving from another concrete field, taking its value members.
// Vexa's own classes register with SO_*FIELD_INTERNAL_INIT_CLASS, which
// drops the "So" of the class name ("SFFloat").

#include <Inventor/SoType.h>
#include <Inventor/errors/SoDebugError.h>
#include <Inventor/fields/SoFieldContainer.h>
#include <Inventor/fields/SoMField.h>
#include <Inventor/fields/SoSField.h>
#include <vx/atexit.h>

#include <cassert>

#ifndef SO__QUOTE
// Next to a string literal the result joins into one, so SO__QUOTE(SoSFInt32) "::copyFrom" becomes
// "SoSFInt32::copyFrom". A definition made before this header is included stays in force.
#define SO__QUOTE(str) #str
#endif

// -- headers ---------------------------------------------------------------

#define SO_FIELD_INTERNAL_REQUIRED_HEADER(_class_)                                                 \
public:                                                                                            \
  static void * createInstance();                                                                  \
  static SoType getClassTypeId();                                                                  \
  SoType getTypeId() const override;                                                               \
  static void initClass();                                                                         \
  static void atexit_cleanup();                                                                    \
  void copyFrom(const SoField & field) override;                                                   \
  const _class_ & operator=(const _class_ & field);                                                \
  SbBool isSame(const SoField & field) const override;                                             \
                                                                                                   \
private:                                                                                           \
  static SoType classTypeId

// Like the other header macros it ends without a semicolon, which the use supplies. It opens a
// public section itself, since the required header before it ends in a private one.
#define SO_FIELD_INTERNAL_CONSTRUCTOR_HEADER(_class_)                                              \
public:                                                                                            \
  _class_();                                                                                       \
  ~_class_() override

// Declares what SoField needs from a concrete class, without any value. classTypeId comes last and
// is private, so a class that uses this macro alone has to open its own section for the members
// that follow.
#define SO_SFIELD_REQUIRED_HEADER(_class_) SO_FIELD_INTERNAL_REQUIRED_HEADER(_class_)
// The two members declared here need a definition: either SO_SFIELD_CONSTRUCTOR_SOURCE, or one by
// hand as in SoSFNode, which starts with NULL and gives up its node at the end.
#define SO_SFIELD_CONSTRUCTOR_HEADER(_class_) SO_FIELD_INTERNAL_CONSTRUCTOR_HEADER(_class_)

// _valref_ is how a value is passed and returned: the plain type for numbers and pointers, a const
// reference for classes such as SbMatrix. With a reference, getValue() refers to the field's own
// storage, so what the caller sees changes with the next setValue(). evaluate() runs first so that
// a value due from a connection is in place. operator= returns the stored value, which is still
// the old one if the container refused the new one. The braces after value start numbers at zero
// and pointers at NULL. The macro ends in a protected section.
#define SO_SFIELD_VALUE_HEADER(_class_, _valtype_, _valref_)                                       \
public:                                                                                            \
  _valref_ getValue() const                                                                        \
  {                                                                                                \
    this->evaluate();                                                                              \
    return this->value;                                                                            \
  }                                                                                                \
  void setValue(_valref_ newValue);                                                                \
  _valref_ operator=(_valref_ newValue)                                                            \
  {                                                                                                \
    this->setValue(newValue);                                                                      \
    return this->value;                                                                            \
  }                                                                                                \
  int operator==(const _class_ & field) const;                                                     \
  int operator!=(const _class_ & field) const { return !(*this == field); }                        \
  SbBool readValue(SoInput * in) override;                                                         \
  void writeValue(SoOutput * out) const override;                                                  \
                                                                                                   \
protected:                                                                                         \
  _valtype_ value{}

// A class's own copy assignment hides the operators of its parent, so assignment from a value has
// to be declared again in each derived class; without it "field = value" would not find the
// parent's version. setValue() and value are the inherited ones, so the parent must be a
// single-value field with the same value type.
#define SO_SFIELD_DERIVED_VALUE_HEADER(_class_, _valtype_, _valref_)                               \
public:                                                                                            \
  _valref_ operator=(_valref_ newValue)                                                            \
  {                                                                                                \
    this->setValue(newValue);                                                                      \
    return this->value;                                                                            \
  }

// The order matters for access: the value header comes last and leaves a protected section open. A
// class that adds public members, as SoSFString does with its setValue() for C strings, needs
// "public:" after this macro.
#define SO_SFIELD_HEADER(_class_, _valtype_, _valref_)                                             \
  SO_SFIELD_REQUIRED_HEADER(_class_);                                                              \
  SO_SFIELD_CONSTRUCTOR_HEADER(_class_);                                                           \
  SO_SFIELD_VALUE_HEADER(_class_, _valtype_, _valref_)

// Adds no storage: the class works on its parent's value and inherits getValue(), setValue(), the
// comparison and the text format, which it may override. The section left open is public here,
// unlike after SO_SFIELD_HEADER.
#define SO_SFIELD_DERIVED_HEADER(_class_, _valtype_, _valref_)                                     \
  SO_SFIELD_REQUIRED_HEADER(_class_);                                                              \
  SO_SFIELD_CONSTRUCTOR_HEADER(_class_);                                                           \
  SO_SFIELD_DERIVED_VALUE_HEADER(_class_, _valtype_, _valref_)

// Type, copying and comparing are declared alike for both kinds of field; what sets a list apart
// begins with SO_MFIELD_VALUE_HEADER.
#define SO_MFIELD_REQUIRED_HEADER(_class_) SO_FIELD_INTERNAL_REQUIRED_HEADER(_class_)
// The destructor behind this declaration has more to do than that of a single value:
// SO_MFIELD_CONSTRUCTOR_SOURCE also lets it free the array.
#define SO_MFIELD_CONSTRUCTOR_HEADER(_class_) SO_FIELD_INTERNAL_CONSTRUCTOR_HEADER(_class_)

// values is an array owned by the field; the inherited num and maxNum count the slots in use and
// the slots allocated. The protected overrides give the base class access to the array without
// knowing its element type. startEditing() returns the array itself, NULL for an empty list, and
// cannot change the length: a call that makes the list grow may move the array and leave that
// pointer dangling, so the length should be set before editing. operator= returns its argument and
// not the stored copy, so with a reference type the result refers to the caller's object.
#define SO_MFIELD_VALUE_HEADER(_class_, _valtype_, _valref_)                                       \
public:                                                                                            \
  _valref_ operator[](const int index) const;                                                      \
  /* NULL when start is at or past the end. */                                                     \
  const _valtype_ * getValues(const int start) const;                                              \
  /* The first index holding value, or -1 (then appended if asked). */                             \
  int find(_valref_ value, SbBool addIfNotFound = FALSE);                                          \
  void setValues(const int start, const int num, const _valtype_ * newValues);                     \
  void set1Value(const int index, _valref_ value);                                                 \
  void setValue(_valref_ value);                                                                   \
  _valref_ operator=(_valref_ value)                                                               \
  {                                                                                                \
    this->setValue(value);                                                                         \
    return value;                                                                                  \
  }                                                                                                \
  int operator==(const _class_ & field) const;                                                     \
  int operator!=(const _class_ & field) const { return !(*this == field); }                        \
  /* Direct access to the values until finishEditing(), which notifies once. */                    \
  _valtype_ * startEditing()                                                                       \
  {                                                                                                \
    this->evaluate();                                                                              \
    return this->values;                                                                           \
  }                                                                                                \
  void finishEditing() { this->valueChanged(); }                                                   \
                                                                                                   \
protected:                                                                                         \
  void deleteAllValues() override;                                                                 \
  void copyValue(int to, int from) override;                                                       \
  int fieldSizeof() const override;                                                                \
  void * valuesPtr() override;                                                                     \
  void allocValues(int newNum) override;                                                           \
  SbBool read1Value(SoInput * in, int index) override;                                             \
  void write1Value(SoOutput * out, int index) const override;                                      \
  _valtype_ * values = nullptr

// Declared again for the same reason as in the single-value form: the copy assignment of the
// derived class hides the inherited assignment from a value. Assigning one value this way makes
// the list one long, as setValue() does.
#define SO_MFIELD_DERIVED_VALUE_HEADER(_class_, _valtype_, _valref_)                               \
public:                                                                                            \
  _valref_ operator=(_valref_ value)                                                               \
  {                                                                                                \
    this->setValue(value);                                                                         \
    return value;                                                                                  \
  }

// As with the single-value form, the value header comes last and leaves a protected section open,
// so public members added by the class need their own "public:". read1Value() and write1Value()
// are declared here but no source macro defines them.
#define SO_MFIELD_HEADER(_class_, _valtype_, _valref_)                                             \
  SO_MFIELD_REQUIRED_HEADER(_class_);                                                              \
  SO_MFIELD_CONSTRUCTOR_HEADER(_class_);                                                           \
  SO_MFIELD_VALUE_HEADER(_class_, _valtype_, _valref_)

// The array and the functions on it stay those of the parent, so the element type must be the
// parent's. This form declares no read1Value() or write1Value(); the parent's serve unless the
// class overrides them.
#define SO_MFIELD_DERIVED_HEADER(_class_, _valtype_, _valref_)                                     \
  SO_MFIELD_REQUIRED_HEADER(_class_);                                                              \
  SO_MFIELD_CONSTRUCTOR_HEADER(_class_);                                                           \
  SO_MFIELD_DERIVED_VALUE_HEADER(_class_, _valtype_, _valref_)

// -- registration ----------------------------------------------------------

// Returns at once when the class is registered already, so a repeated
// initClass() is a no-op.
#define SO_FIELD_INTERNAL_INIT_CLASS(_class_, _name_, _parent_)                                    \
  do {                                                                                             \
    if (_class_::classTypeId != SoType::badType()) return;                                         \
    assert(_parent_::getClassTypeId() != SoType::badType());                                       \
    _class_::classTypeId =                                                                         \
        SoType::createType(_parent_::getClassTypeId(), _name_, &_class_::createInstance);          \
    vx_vexa_atexit_static_internal(&_class_::atexit_cleanup);                                      \
  } while (0)

// Has to be the body of the class's own initClass(): the expansion returns from the enclosing
// function when the type exists, and it sets the private classTypeId. The type gets the full class
// name, so SoSFFloat is registered as "SoSFFloat".
#define SO_SFIELD_INIT_CLASS(_class_, _parent_)                                                    \
  SO_FIELD_INTERNAL_INIT_CLASS(_class_, SO__QUOTE(_class_), _parent_)
// Expands to the same code as the single-value form. The parent must be registered by then; an
// assert checks this, so a build with NDEBUG does not notice a wrong order.
#define SO_MFIELD_INIT_CLASS(_class_, _parent_)                                                    \
  SO_FIELD_INTERNAL_INIT_CLASS(_class_, SO__QUOTE(_class_), _parent_)
// Indexing the quoted name with 2 and taking the address skips two characters without looking at
// them: "SoSFInt32" gives a pointer to "SFInt32" within the same literal. The literal lives as
// long as the program, so the pointer stays valid after the call.
#define SO_SFIELD_INTERNAL_INIT_CLASS(_class_, _parent_)                                           \
  SO_FIELD_INTERNAL_INIT_CLASS(_class_, &SO__QUOTE(_class_)[2], _parent_)
// "SoMFInt32" is registered as "MFInt32" by the same step over two characters. Only the registered
// name is shortened: the errors posted by the source macros use the full class name.
#define SO_MFIELD_INTERNAL_INIT_CLASS(_class_, _parent_)                                           \
  SO_FIELD_INTERNAL_INIT_CLASS(_class_, &SO__QUOTE(_class_)[2], _parent_)

// -- sources ---------------------------------------------------------------

#define SO_FIELD_INTERNAL_TYPE_SOURCE(_class_)                                                     \
  SoType _class_::classTypeId;                                                                     \
  SoType _class_::getClassTypeId() { return _class_::classTypeId; }                                \
  SoType _class_::getTypeId() const { return _class_::classTypeId; }                               \
  void * _class_::createInstance() { return new _class_; }                                         \
  void _class_::atexit_cleanup()                                                                   \
  {                                                                                                \
    SoType::removeType(_class_::classTypeId.getName());                                            \
    _class_::classTypeId = SoType::badType();                                                      \
  }

// The two functions differ in how strict they are. copyFrom() takes a field of this class or of
// one derived from it, and posts an error and changes nothing for others; so a derived field can
// be copied into its parent's class, but not the other way round. isSame() wants exactly equal
// types before it compares, so a parent and a derived field with equal values are not the same. In
// both, the check has to come before the static_cast. What is copied is decided by the operator=
// of the class.
#define SO_FIELD_INTERNAL_COPY_SOURCE(_class_)                                                     \
  void _class_::copyFrom(const SoField & field)                                                    \
  {                                                                                                \
    if (!field.isOfType(_class_::classTypeId)) {                                                   \
      SoDebugError::post(SO__QUOTE(_class_) "::copyFrom", "cannot copy a %s",                      \
                         field.getTypeId().getName().getString());                                 \
      return;                                                                                      \
    }                                                                                              \
    this->operator=(static_cast<const _class_ &>(field));                                          \
  }                                                                                                \
  SbBool _class_::isSame(const SoField & field) const                                              \
  {                                                                                                \
    if (field.getTypeId() != this->getTypeId()) return FALSE;                                      \
    return this->operator==(static_cast<const _class_ &>(field));                                  \
  }

// Assignment goes through getValue() and setValue(), so the source is evaluated first, and the new
// value is validated and announced like one set directly. There is no test for self-assignment,
// which sets the value again and notifies. The class needs a setValue() that accepts the result of
// its getValue(); SoSFTrigger has no such pair, so it takes the type and copy sources and writes
// its own operator=.
#define SO_SFIELD_REQUIRED_SOURCE(_class_)                                                         \
  SO_FIELD_INTERNAL_TYPE_SOURCE(_class_)                                                           \
  SO_FIELD_INTERNAL_COPY_SOURCE(_class_)                                                           \
  const _class_ & _class_::operator=(const _class_ & field)                                        \
  {                                                                                                \
    this->setValue(field.getValue());                                                              \
    return *this;                                                                                  \
  }

// The connections are taken down here and not left to a base destructor, because by then the value
// is gone and virtual calls no longer reach this class. In a derived field the destructor of each
// level makes the call, so destroyConnections() must bear being repeated.
#define SO_FIELD_INTERNAL_CONSTRUCTOR_SOURCE(_class_)                                              \
  _class_::_class_() = default;                                                                    \
  _class_::~_class_() { this->destroyConnections(); }

// Enough when the value cleans up after itself, as an SbString does, or needs no cleanup. A field
// that references an object needs its own destructor, which releases the object after the
// connections are gone, as in SoSFPath.
#define SO_SFIELD_CONSTRUCTOR_SOURCE(_class_) SO_FIELD_INTERNAL_CONSTRUCTOR_SOURCE(_class_)

// setValue() keeps a fixed order: ask the container, store, notify. A refusal returns before the
// store, so the old value stays and nobody is told. A field without a container skips the check.
// The value is not compared with the old one, so setting 3 over 3 notifies as well. valueChanged()
// comes last so that whoever reacts to it finds the new value. The comparison uses getValue() on
// both sides, which brings both fields up to date first.
#define SO_SFIELD_VALUE_SOURCE(_class_, _valtype_, _valref_)                                       \
  void _class_::setValue(_valref_ newValue)                                                        \
  {                                                                                                \
    SoFieldContainer * vx_container = this->getContainer();                                        \
    if (vx_container &&                                                                            \
        !vx_container->validateNewFieldValue(this, const_cast<_valtype_ *>(&newValue)))            \
      return;                                                                                      \
    this->value = newValue;                                                                        \
    this->valueChanged();                                                                          \
  }                                                                                                \
  int _class_::operator==(const _class_ & field) const { return this->getValue() == field.getValue(); }

// Leaves readValue(), writeValue() and initClass() to the class. The value type needs an
// assignment and an == that do all the work. Where storing takes more, as for a referenced node or
// path, the class uses SO_SFIELD_REQUIRED_SOURCE and writes the constructor, destructor,
// setValue() and operator== by hand.
#define SO_SFIELD_SOURCE(_class_, _valtype_, _valref_)                                             \
  SO_SFIELD_REQUIRED_SOURCE(_class_)                                                               \
  SO_SFIELD_CONSTRUCTOR_SOURCE(_class_)                                                            \
  SO_SFIELD_VALUE_SOURCE(_class_, _valtype_, _valref_)

// Leaves out the value source, since setValue() and operator== come from the parent. The copy
// assignment and isSame() generated here call those inherited functions, so a change to the
// parent's setValue() also affects copies of the derived field.
#define SO_SFIELD_DERIVED_SOURCE(_class_, _valtype_, _valref_)                                     \
  SO_SFIELD_REQUIRED_SOURCE(_class_)                                                               \
  SO_SFIELD_CONSTRUCTOR_SOURCE(_class_)

// allocValues() comes first because setValues() makes a list longer but not shorter: copying 2
// values over 5 would otherwise leave the old slots 2 to 4 in use. An empty source frees the
// array; getValues(0) is then NULL, which setValues() accepts for a count of 0. Assigning a list
// to itself does nothing and does not notify, unlike the single-value form.
#define SO_MFIELD_REQUIRED_SOURCE(_class_)                                                         \
  SO_FIELD_INTERNAL_TYPE_SOURCE(_class_)                                                           \
  SO_FIELD_INTERNAL_COPY_SOURCE(_class_)                                                           \
  const _class_ & _class_::operator=(const _class_ & field)                                        \
  {                                                                                                \
    if (this != &field) {                                                                          \
      const int vx_num = field.getNum();                                                           \
      this->allocValues(vx_num);                                                                   \
      this->setValues(0, vx_num, field.getValues(0));                                              \
    }                                                                                              \
    return *this;                                                                                  \
  }

// The array is freed after the connections are gone, so it still exists while they are taken down.
// The call has to be made in the class that owns the overrides: during a base destructor
// deleteAllValues() would no longer be the one defined here. In a derived list it runs once per
// level; the later call finds NULL and zero counts, and deleting NULL does nothing.
#define SO_MFIELD_CONSTRUCTOR_SOURCE(_class_)                                                      \
  _class_::_class_() = default;                                                                    \
  _class_::~_class_()                                                                              \
  {                                                                                                \
    this->destroyConnections();                                                                    \
    this->deleteAllValues();                                                                       \
  }

// Changes the length without notifying; callers do that. Growth past maxNum doubles the capacity
// if it was more than half of what is needed, else allocates the exact number: from 4 slots, 5
// values give 8 and 100 values give 100. Appending one by one is thus not a reallocation each
// time. Shrinking keeps the memory but resets the dropped slots, so they let go of what they held
// and a later growth finds default values there: 5 to 2 resets slots 2 to 4. A length of zero or
// less frees the array.
#define SO_MFIELD_ALLOC_SOURCE(_class_, _valtype_)                                                 \
  void _class_::allocValues(int newNum)                                                            \
  {                                                                                                \
    if (newNum <= 0) {                                                                             \
      delete[] this->values;                                                                       \
      this->values = nullptr;                                                                      \
      this->num = this->maxNum = 0;                                                                \
      return;                                                                                      \
    }                                                                                              \
    if (newNum > this->maxNum) {                                                                   \
      int vx_capacity = this->maxNum > newNum / 2 ? this->maxNum * 2 : newNum;                     \
      if (vx_capacity < newNum) vx_capacity = newNum;                                              \
      _valtype_ * vx_grown = new _valtype_[vx_capacity]();                                         \
      for (int vx_i = 0; vx_i < this->num; ++vx_i) vx_grown[vx_i] = this->values[vx_i];            \
      delete[] this->values;                                                                       \
      this->values = vx_grown;                                                                     \
      this->maxNum = vx_capacity;                                                                  \
    } else {                                                                                       \
      for (int vx_i = newNum; vx_i < this->num; ++vx_i) this->values[vx_i] = _valtype_();          \
    }                                                                                              \
    this->num = newNum;                                                                            \
  }                                                                                                \
  void _class_::deleteAllValues() { this->allocValues(0); }                                        \
  void _class_::copyValue(int to, int from) { this->values[to] = this->values[from]; }             \
  int _class_::fieldSizeof() const { return static_cast<int>(sizeof(_valtype_)); }                 \
  void * _class_::valuesPtr() { return static_cast<void *>(this->values); }

// setValues() and set1Value() check the length in 64 bits before adding in int, so a huge start
// cannot wrap around. They evaluate first, then grow at need: set1Value(5, x) on 2 values makes 6,
// with slots 2 to 4 at their default, while setValues(1, 2, p) on 5 values keeps the length.
// setValue() cuts the list to one. find() returns -1 also when it has just appended, so the new
// index is the old length. A bad index in operator[] posts an error and returns a shared default
// value. The container is not asked to validate.
#define SO_MFIELD_VALUE_SOURCE(_class_, _valtype_, _valref_)                                       \
  _valref_ _class_::operator[](const int index) const                                              \
  {                                                                                                \
    this->evaluate();                                                                              \
    if (index < 0 || index >= this->num) {                                                         \
      SoDebugError::post(SO__QUOTE(_class_) "::operator[]", "index %d out of range (0..%d)", index, \
                         this->num - 1);                                                           \
      static const _valtype_ vx_none{};                                                            \
      return vx_none;                                                                              \
    }                                                                                              \
    return this->values[index];                                                                    \
  }                                                                                                \
  const _valtype_ * _class_::getValues(const int start) const                                      \
  {                                                                                                \
    this->evaluate();                                                                              \
    if (start < 0 || start > this->num) {                                                          \
      SoDebugError::post(SO__QUOTE(_class_) "::getValues", "start %d out of range (0..%d)", start,  \
                         this->num);                                                               \
      return nullptr;                                                                              \
    }                                                                                              \
    return start < this->num ? this->values + start : nullptr;                                     \
  }                                                                                                \
  int _class_::find(_valref_ value, SbBool addIfNotFound)                                          \
  {                                                                                                \
    this->evaluate();                                                                              \
    for (int vx_i = 0; vx_i < this->num; ++vx_i)                                                   \
      if (this->values[vx_i] == value) return vx_i;                                                \
    if (addIfNotFound) this->set1Value(this->num, value);                                          \
    return -1;                                                                                     \
  }                                                                                                \
  void _class_::setValues(const int start, const int count, const _valtype_ * newValues)           \
  {                                                                                                \
    if (start < 0 || count < 0 || (count > 0 && !newValues)) {                                     \
      SoDebugError::post(SO__QUOTE(_class_) "::setValues", "bad arguments (start %d, count %d)",    \
                         start, count);                                                            \
      return;                                                                                      \
    }                                                                                              \
    if (!this->checkNumValues(static_cast<int64_t>(start) + count,                                 \
                              SO__QUOTE(_class_) "::setValues"))                                   \
      return;                                                                                      \
    this->evaluate();                                                                              \
    if (start + count > this->num) this->allocValues(start + count);                               \
    for (int vx_i = 0; vx_i < count; ++vx_i) this->values[start + vx_i] = newValues[vx_i];         \
    this->valueChanged();                                                                          \
  }                                                                                                \
  void _class_::set1Value(const int index, _valref_ value)                                         \
  {                                                                                                \
    if (index < 0) {                                                                               \
      SoDebugError::post(SO__QUOTE(_class_) "::set1Value", "negative index %d", index);            \
      return;                                                                                      \
    }                                                                                              \
    if (!this->checkNumValues(static_cast<int64_t>(index) + 1, SO__QUOTE(_class_) "::set1Value"))  \
      return;                                                                                      \
    this->evaluate();                                                                              \
    if (index >= this->num) this->allocValues(index + 1);                                          \
    this->values[index] = value;                                                                   \
    this->valueChanged();                                                                          \
  }                                                                                                \
  void _class_::setValue(_valref_ value)                                                           \
  {                                                                                                \
    this->allocValues(1);                                                                          \
    this->values[0] = value;                                                                       \
    this->valueChanged();                                                                          \
  }                                                                                                \
  int _class_::operator==(const _class_ & field) const                                             \
  {                                                                                                \
    const int vx_num = this->getNum();                                                             \
    if (field.getNum() != vx_num) return FALSE;                                                    \
    const _valtype_ * vx_theirs = field.getValues(0);                                              \
    for (int vx_i = 0; vx_i < vx_num; ++vx_i)                                                      \
      if (!(this->values[vx_i] == vx_theirs[vx_i])) return FALSE;                                  \
    return TRUE;                                                                                   \
  }

// Leaves read1Value(), write1Value() and initClass() to the class. The value type must be default
// constructible, assignable and comparable with ==, because the array is created, moved, reset and
// searched with just these operations. Slots are copied one by one when the array grows, so the
// assignment must give a full copy that survives the old slot being deleted.
#define SO_MFIELD_SOURCE(_class_, _valtype_, _valref_)                                             \
  SO_MFIELD_REQUIRED_SOURCE(_class_)                                                               \
  SO_MFIELD_CONSTRUCTOR_SOURCE(_class_)                                                            \
  SO_MFIELD_ALLOC_SOURCE(_class_, _valtype_)                                                       \
  SO_MFIELD_VALUE_SOURCE(_class_, _valtype_, _valref_)

// Allocation and access stay with the parent, and only the type, the copying and the constructor
// pair are made anew. The destructor already empties the parent's array, through the inherited
// deleteAllValues(), before the parent's own destructor runs.
#define SO_MFIELD_DERIVED_SOURCE(_class_, _valtype_, _valref_)                                     \
  SO_MFIELD_REQUIRED_SOURCE(_class_)                                                               \
  SO_MFIELD_CONSTRUCTOR_SOURCE(_class_)

#endif
