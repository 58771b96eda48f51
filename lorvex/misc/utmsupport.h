#ifndef LORVEX_UTMSUPPORT_H
#define LORVEX_UTMSUPPORT_H

// What the geo-referenced nodes share; internal to the library.

class SoAction;
class SoFieldContainer;
class SoNode;
class SoNotList;
class SoSFString;
class SoSFVec3d;

namespace utmsupport {

// When the notification came through one of the three texts, stores the
// number it starts with (as atof reads it in the "C" locale, so a decimal
// comma locale cannot cut "500000.5" short) as the matching component of
// position. The write is made with owner's notification off: the text's own
// change is already on its way to the parents.
void takeTextComponent(SoFieldContainer * owner, SoNotList * list, SoSFVec3d & position,
                          const SoSFString & easting, const SoSFString & northing, const SoSFString & elevation);

// Makes the model matrix the identity, with node as the node of the change.
// A bounding-box action multiplies it by its own inverse instead, so that
// the box keeps accumulating through the element's own operations.
void cancelModelMatrix(SoAction * action, SoNode * node);

} // namespace utmsupport

#endif
