/*
 * Constructors pass their argument on to SoPath; the protected destructor rules out stack objects.
 */
#include <Inventor/SoFullPath.h>

SoFullPath::SoFullPath() = default;

SoFullPath::SoFullPath(const int approxLength) : SoPath(approxLength) {}

SoFullPath::SoFullPath(SoNode * head) : SoPath(head) {}

SoFullPath::~SoFullPath() = default;
