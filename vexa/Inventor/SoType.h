#ifndef VEXA_SOTYPE_H
#define VEXA_SOTYPE_H

#include <Inventor/SbName.h>

class SoTypeList;

// A handle to an entry of the run-time type registry. The handle is a plain
// 16-bit key; key 0 is the bad type, which needs no registry, so static type
// ids can be initialised to it before anything is registered.
class VEXA_DLL_API SoType {
public:
  typedef void * (*instantiationMethod)(void);

  constexpr SoType() : index(0) {}

  static constexpr SoType badType() { return SoType(); }
  constexpr SbBool isBad() const { return index == 0; }

  // The exact name first, then a name beginning with "So" without it.
  static SoType fromName(const SbName & name);
  SbName getName() const;
  SoType getParent() const;
  SbBool isDerivedFrom(const SoType parent) const;
  // Appends type and every registered type derived from it; returns how many.
  static int getAllDerivedFrom(const SoType type, SoTypeList & list);

  SbBool canCreateInstance() const;
  // A new instance from the type's factory; NULL for abstract types.
  void * createInstance() const;
  uint16_t getData() const;
  constexpr int16_t getKey() const { return static_cast<int16_t>(index); }

  constexpr SbBool operator==(const SoType other) const { return index == other.index; }
  constexpr SbBool operator!=(const SoType other) const { return index != other.index; }
  constexpr SbBool operator<(const SoType other) const { return index < other.index; }
  constexpr SbBool operator<=(const SoType other) const { return index <= other.index; }
  constexpr SbBool operator>(const SoType other) const { return index > other.index; }
  constexpr SbBool operator>=(const SoType other) const { return index >= other.index; }

  // Registers a new type; badType() when the name is taken or invalid.
  static SoType createType(const SoType parent, const SbName & name,
                           const instantiationMethod method = nullptr, const uint16_t data = 0);
  // Forgets the type of that name, so fromName no longer finds it.
  static SbBool removeType(const SbName & name);
  // Number of registered types, the bad type not counted.
  static int getNumTypes();

  // Sets up the registry; repeated calls do nothing.
  static void init();
  // Empties the registry; SoDB::finish() calls it last.
  static void clean();

private:
  explicit constexpr SoType(uint16_t key) : index(key) {}
  static SoType lookUp(const SbName & name);

  uint16_t index;
};

#endif
