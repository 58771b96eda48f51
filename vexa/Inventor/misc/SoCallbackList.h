#ifndef VEXA_SOCALLBACKLIST_H
#define VEXA_SOCALLBACKLIST_H

#include <Inventor/SbBasic.h>

#include <vector>

typedef void SoCallbackListCB(void * userdata, void * callbackdata);

// An ordered list of callbacks with their user data. A callback may add or
// remove callbacks, invoke the list again, or destroy the list while it runs.
class VEXA_DLL_API SoCallbackList {
public:
  SoCallbackList() = default;
  ~SoCallbackList();
  SoCallbackList(const SoCallbackList &) = delete;
  SoCallbackList & operator=(const SoCallbackList &) = delete;

  // The same function and data may be added more than once; each entry is called.
  void addCallback(SoCallbackListCB * function, void * userdata = nullptr);
  // Removes the first entry with this function and data, if there is one.
  void removeCallback(SoCallbackListCB * function, void * userdata = nullptr);
  void clearCallbacks();
  int getNumCallbacks() const;

  // Calls the entries in the order they were added. Entries added meanwhile
  // wait for the next invocation; entries removed meanwhile are not called.
  void invokeCallbacks(void * callbackdata);

private:
  struct Entry {
    SoCallbackListCB * function;
    void * userdata;
    uint64_t serial;
  };
  struct Invocation;

  SbBool isListed(uint64_t serial) const;

  std::vector<Entry> entries;
  uint64_t nextSerial = 0;
  Invocation * running = nullptr;
};

#endif
