#ifndef VEXA_TESTS_IO_SCENEIOSUPPORT_H
#define VEXA_TESTS_IO_SCENEIOSUPPORT_H

#include <Inventor/SoDB.h>
#include <Inventor/SoInput.h>
#include <Inventor/SoOutput.h>
#include <Inventor/actions/SoWriteAction.h>
#include <Inventor/nodes/SoSeparator.h>

#include <cstdlib>
#include <string>

// Reads text (which must outlive the call) with SoDB::readAll; the result is
// referenced, or NULL.
inline SoSeparator *
readScene(const std::string & text)
{
  SoInput in;
  in.setBuffer(text.data(), text.size());
  SoSeparator * root = SoDB::readAll(&in);
  if (root) root->ref();
  return root;
}

// What an SoWriteAction writes for node (or path) into a buffer.
template <class Start>
std::string
writeScene(Start * start, const char * header = nullptr)
{
  SoOutput out;
  out.setBuffer(std::malloc(64), 64, nullptr);
  if (header) out.setHeaderString(header);
  SoWriteAction write(&out);
  write.apply(start);
  void * buffer = nullptr;
  size_t size = 0;
  out.getBuffer(buffer, size);
  std::string text(static_cast<const char *>(buffer), size);
  std::free(buffer);
  return text;
}

#endif
