#ifndef VEXA_SONOTIFICATION_H
#define VEXA_SONOTIFICATION_H

#include <Inventor/misc/SoNotList.h>
#include <Inventor/misc/SoNotRec.h>

#endif
