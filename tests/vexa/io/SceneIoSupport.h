#ifndef VEXA_TESTS_IO_SCENEIOSUPPORT_H
#define VEXA_TESTS_IO_SCENEIOSUPPORT_H

#include <Inventor/SoDB.h>
#include <Inventor/SoInput.h>
#include <Inventor/SoOutput.h>
#include <Inventor/SoType.h>
#include <Inventor/actions/SoWriteAction.h>
#include <Inventor/fields/SoFieldData.h>
#include <Inventor/fields/SoSFNode.h>
#include <Inventor/fields/SoSFRotation.h>
#include <Inventor/misc/SoChildList.h>
#include <Inventor/nodes/SoSeparator.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

// Reads text (which must outlive the call) with SoDB::readAll; the result is
// referenced, or NULL. A text whose only top-level node is a separator gives
// that separator.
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

// What a scene written as text writes once read back: the text itself for a
// scene that survives the round trip, "" for text that does not read.
inline std::string
writtenAgain(const std::string & written)
{
  SoSeparator * again = readScene(written);
  if (!again) return "";
  const std::string text = writeScene(again);
  again->unref();
  return text;
}

// The one node text holds, read with SoDB::read; unreferenced, or NULL when
// the text holds no node, more than one or an error.
inline SoNode *
readOneNode(const std::string & text)
{
  SoInput in;
  in.setBuffer(text.data(), text.size());
  SoNode * node = nullptr;
  if (!SoDB::read(&in, node) || !node) return nullptr;
  node->ref();
  SoNode * more = nullptr;
  const bool alone = SoDB::read(&in, more) && !more;
  if (more) {
    more->ref();
    more->unref();
  }
  if (!alone) {
    node->unref();
    return nullptr;
  }
  node->unrefNoDelete();
  return node;
}

inline ::testing::AssertionResult sameFields(const SoNode * actual, const SoNode * expected);

// Two graphs of the same shape: the nodes pair up by type and field values,
// the children (hidden ones too) in order.
inline ::testing::AssertionResult
sameGraphs(const SoNode * actual, const SoNode * expected)
{
  if (!expected || !actual)
    return actual == expected ? ::testing::AssertionSuccess()
                              : ::testing::AssertionFailure() << (actual ? "a node instead of NULL" : "NULL");
  ::testing::AssertionResult fields = sameFields(actual, expected);
  if (!fields) return fields;
  const SoChildList * want = expected->getChildren();
  const SoChildList * got = actual->getChildren();
  const int wanted = want ? want->getLength() : 0;
  const int seen = got ? got->getLength() : 0;
  if (wanted != seen)
    return ::testing::AssertionFailure() << expected->getTypeId().getName().getString() << " has " << seen
                                         << " children instead of " << wanted;
  for (int i = 0; i < wanted; ++i) {
    ::testing::AssertionResult child = sameGraphs((*got)[i], (*want)[i]);
    if (!child) return child;
  }
  return ::testing::AssertionSuccess();
}

// Rotations travel as axis and angle, so their quaternions come back within
// rounding; nodes in node fields come back as equal graphs; every other
// field comes back exactly.
inline bool
sameFieldValue(const SoField & expected, const SoField & actual)
{
  if (expected.isOfType(SoSFNode::getClassTypeId()) && actual.isOfType(SoSFNode::getClassTypeId()))
    return sameGraphs(static_cast<const SoSFNode &>(actual).getValue(),
                      static_cast<const SoSFNode &>(expected).getValue());
  if (!expected.isOfType(SoSFRotation::getClassTypeId())) return expected.isSame(actual);
  return static_cast<const SoSFRotation &>(expected).getValue().equals(
      static_cast<const SoSFRotation &>(actual).getValue(), 1e-6f);
}

// actual is of expected's type and holds the same value in every field.
inline ::testing::AssertionResult
sameFields(const SoNode * actual, const SoNode * expected)
{
  const std::string type = expected->getTypeId().getName().getString();
  if (!actual) return ::testing::AssertionFailure() << "no " << type << " was read";
  if (actual->getTypeId() != expected->getTypeId())
    return ::testing::AssertionFailure() << type << " read back as " << actual->getTypeId().getName().getString();
  const SoFieldData * data = expected->getFieldData();
  if (!data) return ::testing::AssertionSuccess();
  for (int i = 0; i < data->getNumFields(); ++i) {
    const SoField * want = data->getField(expected, i);
    const SoField * got = actual->getField(data->getFieldName(i));
    if (!got) return ::testing::AssertionFailure() << type << "." << data->getFieldName(i).getString() << " is missing";
    if (sameFieldValue(*want, *got)) continue;
    SbString wanted, seen;
    want->get(wanted);
    got->get(seen);
    return ::testing::AssertionFailure() << type << "." << data->getFieldName(i).getString() << " is "
                                         << seen.getString() << " instead of " << wanted.getString();
  }
  return ::testing::AssertionSuccess();
}

// A node type of a family: its field values in a file, with the field and
// enum names of the file format, and the defaults it must start with.
struct NodeFileCase {
  const char * typeName;
  const char * fields;
  const char * defaults;
};

// A fresh node holds the defaults and is written with no fields; values read
// from a file survive writing and reading again, the second writing equals the
// first, and children come back with their parent.
inline void
expectNodeFileRoundTrip(const NodeFileCase & c)
{
  const std::string header = "#Inventor V2.1 ascii\n";
  const std::string context = std::string(c.typeName) + " { " + c.fields + " }";
  const SoType type = SoType::fromName(c.typeName);
  ASSERT_FALSE(type.isBad()) << c.typeName;
  ASSERT_TRUE(type.canCreateInstance()) << c.typeName;

  SoNode * fresh = static_cast<SoNode *>(type.createInstance());
  fresh->ref();
  SoNode * defaults = readOneNode(header + c.typeName + " { " + c.defaults + " }");
  ASSERT_NE(defaults, nullptr) << c.defaults;
  defaults->ref();
  EXPECT_TRUE(sameFields(fresh, defaults)) << "defaults";
  const std::string freshText = writeScene(fresh);
  EXPECT_NE(freshText.find(std::string(c.typeName) + " {\n}"), std::string::npos) << freshText;

  SoNode * read = readOneNode(header + context);
  ASSERT_NE(read, nullptr) << context;
  read->ref();
  EXPECT_EQ(read->getTypeId(), type) << context;
  const std::string written = writeScene(read);
  SoNode * again = readOneNode(written);
  ASSERT_NE(again, nullptr) << written;
  again->ref();
  EXPECT_TRUE(sameFields(again, read)) << written;
  EXPECT_EQ(writeScene(again), written);
  if (read->getChildren()) {
    EXPECT_EQ(again->getChildren()->getLength(), read->getChildren()->getLength()) << written;
  }

  again->unref();
  read->unref();
  defaults->unref();
  fresh->unref();
}

#endif
