/*
 * Saves the default marks of a kit's part fields, and of the kits found in its parts, before their
 * rules change them, and restores them on destruction.
 */
#include <Inventor/nodekits/SoKitDefaultMarks.h>

#include <Inventor/fields/SoSFNode.h>
#include <Inventor/nodekits/SoBaseKit.h>

#include <algorithm>

SoKitDefaultMarks::~SoKitDefaultMarks()
{
  // The fields live inside the kits, so the marks go back before the kits are released.
  for (auto mark = marks.rbegin(); mark != marks.rend(); ++mark) mark->field->setDefault(mark->isDefault);
  for (SoBaseKit * kit : kits) kit->unrefNoDelete();
}

void
SoKitDefaultMarks::prepare(SoBaseKit * kit)
{
  if (!kit || std::find(kits.begin(), kits.end(), kit) != kits.end()) return;
  kit->ref();
  // Listed before its parts are entered, so a kit reached twice is prepared once and a cycle ends.
  kits.push_back(kit);
  const SoNodekitCatalog * catalog = kit->getNodekitCatalog();
  std::vector<SoSFNode *> parts;
  for (int i = 1; i < catalog->getNumEntries(); ++i) {
    SoSFNode * part = static_cast<SoSFNode *>(kit->getField(catalog->getName(i)));
    if (!part) continue;
    parts.push_back(part);
    marks.push_back(SavedMark{part, part->isDefault()});
  }
  for (SoSFNode * part : parts) {
    SoNode * node = part->getValue();
    if (node && node->isOfType(SoBaseKit::getClassTypeId())) prepare(static_cast<SoBaseKit *>(node));
  }
  kit->setDefaultOnNonWritingFields();
}
