#ifndef LORVEX_AUTOFILE_H
#define LORVEX_AUTOFILE_H

#include <Inventor/fields/SoSFBool.h>
#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/fields/SoSFInt32.h>
#include <Inventor/nodes/SoFile.h>
#include <lorvex/LorvexBasic.h>

class AutoFileP;

// A file node that watches its file and reads it again once a change has
// settled: every "interval" seconds an idle-time check compares the file's
// modification time and size with those recorded, and a change that is
// still the same "delay" seconds later makes the node read the file again.
// All of it runs in Vexa's sensor queues. With LORVEX_AUTOFILE_DEBUG set,
// the loads and reloads are reported on the debug channel.
class LORVEX_DLL_API AutoFile : public SoFile {
  typedef SoFile inherited;
  SO_NODE_HEADER(AutoFile);

public:
  // Whether the file is watched.
  SoSFBool active;
  // Seconds between two checks of the file.
  SoSFFloat interval;
  // Seconds a change must stay unchanged before the file is read again.
  SoSFFloat delay;
  // The idle-time check's priority in the delay queue.
  SoSFInt32 priority;
  // Obsolete: a file whose only top-level node is a plain separator is read
  // as that separator's children.
  SoSFBool stripTopSeparator;

  static void initClass();
  AutoFile();

  void notify(SoNotList * list) override;
  // Also finds nodes inside the file's contents.
  void search(SoSearchAction * action) override;

protected:
  ~AutoFile() override;
  SbBool readNamedFile(SoInput * in) override;

private:
  friend class AutoFileP;
  void stripSeparator();

  AutoFileP * pimpl = nullptr;
};

#endif
