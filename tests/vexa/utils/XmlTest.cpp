/*
 * Exercises the vx_xml reader and its read-only tree of elements and attributes. Text goes through
 * read, which wraps the resulting document in an owning pointer; elements and attributes are then
 * reached by raw pointers from the root, so the document must outlive them. DebugErrorCapture
 * objects count the messages posted in their scope, which separates a refusal, reported once, from
 * a lookup that finds nothing and stays silent.
 */
#include <support/DebugErrorCapture.h>

#include <vx/xml.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

// Lets unique_ptr release documents through the library's own function, also when an ASSERT leaves
// a test early.
struct DocDeleter {
  void operator()(vx_xml_doc * doc) const { vx_xml_doc_delete_x(doc); }
};
using Doc = std::unique_ptr<vx_xml_doc, DocDeleter>;

Doc
read(const char * text)
{
  return Doc(vx_xml_read_buffer(text));
}

// Only a pointer is passed on, so the text ends at its first NUL byte.
Doc
read(const std::string & text)
{
  return read(text.c_str());
}

// Binary mode keeps line endings as they are on disk. A file that cannot be opened yields an empty
// string, which the reader refuses.
std::string
fileText(const std::filesystem::path & path)
{
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A missing attribute gives a null pointer, which vx_xml_attr_get_value passes on as null. The
// placeholder keeps that apart from an attribute whose value is empty, and avoids building a
// std::string from null.
std::string
attributeValue(const vx_xml_elt * elt, const char * name)
{
  const char * value = vx_xml_attr_get_value(vx_xml_elt_get_attribute(elt, name));
  return value ? value : "(absent)";
}

// The root has four element children: Field, Part, Field, Part. Tests rely on these positions, on
// "inner" being nested in "shape", and on the root having no attributes, so changing this text
// means changing their numbers.
const char * const kitDescription =
    "<?xml version=\"1.0\"?>\n"
    "<!-- a kit with one field and two nested parts -->\n"
    "<DynamicNodeKitDescription>\n"
    "  <Field name=\"size\" type=\"SFFloat\">1.5</Field>\n"
    "  <Part name=\"shape\" type=\"SoCube\" isNullByDefault=\"FALSE\" isPublic=\"TRUE\">\n"
    "    <Part name=\"inner\" type=\"SoSphere\"/>\n"
    "  </Part>\n"
    "  <Field name=\"label\" type=\"SFString\">a &lt;b&gt; &amp; c</Field>\n"
    "  <Part name=\"light\" type=\"SoDirectionalLight\"/>\n"
    "</DynamicNodeKitDescription>\n";

} // namespace

TEST(VxXml, MalformedTextGivesNullAndOneMessage)
{
  // The text member is a const char pointer, so the NULL case selects the pointer overload of read
  // and reaches the library as null.
  const struct {
    const char * what;
    const char * text;
  } cases[] = {
      {"NULL", nullptr},
      {"empty string", ""},
      {"white space only", "  \n "},
      {"unclosed tag", "<a><b></b>"},
      {"mismatched end tag", "<a><b></a></b>"},
      {"undefined entity", "<a>&bogus;</a>"},
      {"bare ampersand", "<a>fish & chips</a>"},
      {"two roots", "<a/><b/>"},
      {"text outside the root", "<a/>tail"},
      {"duplicate attribute", "<a x='1' x='2'/>"},
      {"unquoted attribute", "<a x=1/>"},
      {"unterminated attribute", "<a x='1/>"},
      {"unterminated comment", "<a><!-- no end</a>"},
      {"unterminated CDATA", "<a><![CDATA[ no end</a>"},
      {"invalid UTF-8", "<a>\xff\xfe</a>"},
      {"character reference to NUL", "<a>&#0;</a>"},
  };
  for (const auto & c : cases) {
    SCOPED_TRACE(c.what);
    // Created anew for each case so that the count of one covers that case alone.
    DebugErrorCapture errors;
    EXPECT_EQ(read(c.text), nullptr);
    // Stops here when nothing was captured, since the checks below index the first message.
    ASSERT_EQ(errors.count(), 1u);
    EXPECT_EQ(errors.messages()[0].severity, SoDebugError::ERROR);
    EXPECT_EQ(errors.messages()[0].source, "vx_xml_read_buffer");
    EXPECT_FALSE(errors.messages()[0].text.empty());
  }
}

TEST(VxXml, ErrorMessageNamesTheLine)
{
  DebugErrorCapture errors;
  EXPECT_EQ(read("<a>\n  <b>\n</a>\n"), nullptr);
  ASSERT_EQ(errors.count(), 1u);
  EXPECT_NE(errors.messages()[0].text.find("line 3"), std::string::npos) << errors.messages()[0].text;
  EXPECT_NE(errors.messages()[0].text.find("mismatched tag"), std::string::npos)
      << errors.messages()[0].text;
}

TEST(VxXml, ChildrenInDocumentOrder)
{
  DebugErrorCapture errors;
  const Doc doc = read(kitDescription);
  ASSERT_NE(doc, nullptr);
  const vx_xml_elt * root = vx_xml_doc_get_root(doc.get());
  EXPECT_STREQ(vx_xml_elt_get_type(root), "DynamicNodeKitDescription");
  EXPECT_EQ(vx_xml_elt_get_parent(root), nullptr);

  // The comment and the white space between the tags do not count as children.
  ASSERT_EQ(vx_xml_elt_get_num_children(root), 4);
  const char * const types[] = {"Field", "Part", "Field", "Part"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_STREQ(vx_xml_elt_get_type(vx_xml_elt_get_child(root, i)), types[i]);
    EXPECT_EQ(vx_xml_elt_get_parent(vx_xml_elt_get_child(root, i)), root);
  }

  ASSERT_EQ(vx_xml_elt_get_num_children_of_type(root, "Part"), 2);
  EXPECT_EQ(attributeValue(vx_xml_elt_get_child_of_type(root, "Part", 0), "name"), "shape");
  EXPECT_EQ(attributeValue(vx_xml_elt_get_child_of_type(root, "Part", 1), "name"), "light");
  EXPECT_EQ(attributeValue(vx_xml_elt_get_child_of_type(root, "Field", 1), "name"), "label");
  // The index of a typed lookup counts matching siblings only: Part number 1 is child number 3 of
  // the root, and both routes must give the same pointer.
  EXPECT_EQ(vx_xml_elt_get_child_of_type(root, "Part", 1), vx_xml_elt_get_child(root, 3));

  // Only direct children count: the nested Part belongs to "shape".
  const vx_xml_elt * shape = vx_xml_elt_get_child_of_type(root, "Part", 0);
  ASSERT_EQ(vx_xml_elt_get_num_children_of_type(shape, "Part"), 1);
  const vx_xml_elt * inner = vx_xml_elt_get_child_of_type(shape, "Part", 0);
  EXPECT_EQ(attributeValue(inner, "name"), "inner");
  EXPECT_EQ(vx_xml_elt_get_parent(inner), shape);
  EXPECT_EQ(vx_xml_elt_get_num_children(inner), 0);
  EXPECT_EQ(errors.count(), 0u);
}

TEST(VxXml, IndexOutOfRangeGivesNull)
{
  const Doc doc = read(kitDescription);
  ASSERT_NE(doc, nullptr);
  const vx_xml_elt * root = vx_xml_doc_get_root(doc.get());
  DebugErrorCapture errors;
  // Valid positions are 0 to 3, so 4 is the first one past the end; for the two Part children
  // below it is 2.
  for (int index : {-1, 4, 1000}) EXPECT_EQ(vx_xml_elt_get_child(root, index), nullptr) << index;
  for (int index : {-1, 2, 1000})
    EXPECT_EQ(vx_xml_elt_get_child_of_type(root, "Part", index), nullptr) << index;
  EXPECT_EQ(vx_xml_elt_get_num_children_of_type(root, "Nothing"), 0);
  EXPECT_EQ(vx_xml_elt_get_child_of_type(root, "Nothing", 0), nullptr);
  EXPECT_EQ(vx_xml_elt_get_child_of_type(root, nullptr, 0), nullptr);
  // The root element carries no attributes, so even index 0 is out of range.
  EXPECT_EQ(vx_xml_elt_get_attribute_at(root, 0), nullptr);
  // Walking off the end is how lookups end, so it is not worth a message.
  EXPECT_EQ(errors.count(), 0u);
}

TEST(VxXml, CharacterData)
{
  // Character data is the element's own text joined together, with references expanded, CDATA
  // taken literally and comments dropped. Text of child elements is left out, so "own " and "
  // text" join with two spaces. Results are UTF-8: reference x20AC becomes the three bytes e2 82
  // ac, and the ISO-8859-1 byte e9 becomes c3 a9.
  const struct {
    const char * text;
    const char * cdata;
  } cases[] = {
      {"<a>1.5</a>", "1.5"},
      {"<a/>", ""},
      {"<a></a>", ""},
      {"<a>  spaced\n  out </a>", "  spaced\n  out "},
      {"<a>a &lt;b&gt; &amp; &apos;c&apos; &quot;d&quot;</a>", "a <b> & 'c' \"d\""},
      {"<a>&#65;&#x42;&#x20AC;</a>", "AB\xe2\x82\xac"},
      {"<a><![CDATA[<not> & a tag]]></a>", "<not> & a tag"},
      {"<a>be<!-- not data -->fore</a>", "before"},
      {"<a>own <b>child's</b> text</a>", "own  text"},
      {"<?xml version='1.0' encoding='ISO-8859-1'?><a>caf\xe9</a>", "caf\xc3\xa9"},
  };
  for (const auto & c : cases) {
    SCOPED_TRACE(c.text);
    const Doc doc = read(c.text);
    ASSERT_NE(doc, nullptr);
    EXPECT_STREQ(vx_xml_elt_get_cdata(vx_xml_doc_get_root(doc.get())), c.cdata);
  }
  // The text left out of the parent above must be found on the child.
  const Doc doc = read("<a>own <b>child's</b> text</a>");
  EXPECT_STREQ(vx_xml_elt_get_cdata(vx_xml_elt_get_child(vx_xml_doc_get_root(doc.get()), 0)),
               "child's");
}

TEST(VxXml, Attributes)
{
  // Each kind of quote may stand unescaped inside a value delimited by the other kind. The ref
  // value mixes named and numeric references and reads as <A>.
  const Doc doc = read("<Part name='shape' title=\"say &quot;hi&quot;\" quote='it&apos;s \"x\"'"
                       " empty='' ref='&lt;&#x41;&gt;' spaced='a\tb\nc'/>");
  ASSERT_NE(doc, nullptr);
  const vx_xml_elt * part = vx_xml_doc_get_root(doc.get());
  EXPECT_EQ(attributeValue(part, "name"), "shape");
  EXPECT_EQ(attributeValue(part, "title"), "say \"hi\"");
  EXPECT_EQ(attributeValue(part, "quote"), "it's \"x\"");
  EXPECT_EQ(attributeValue(part, "empty"), "");
  EXPECT_EQ(attributeValue(part, "ref"), "<A>");
  // Attribute value normalisation turns white-space characters into spaces.
  EXPECT_EQ(attributeValue(part, "spaced"), "a b c");
  EXPECT_EQ(vx_xml_elt_get_attribute(part, "missing"), nullptr);
  // Attribute names are case-sensitive.
  EXPECT_EQ(vx_xml_elt_get_attribute(part, "Name"), nullptr);
  EXPECT_EQ(vx_xml_elt_get_attribute(part, nullptr), nullptr);

  ASSERT_EQ(vx_xml_elt_get_num_attributes(part), 6);
  const char * const names[] = {"name", "title", "quote", "empty", "ref", "spaced"};
  for (int i = 0; i < 6; ++i) {
    const vx_xml_attr * attr = vx_xml_elt_get_attribute_at(part, i);
    EXPECT_STREQ(vx_xml_attr_get_name(attr), names[i]);
    // Access by position follows document order and must return the same object as access by name.
    EXPECT_EQ(attr, vx_xml_elt_get_attribute(part, names[i]));
  }
}

// Null arguments let lookups be chained without a check at each step: pointer results stay null
// and counts are 0.
TEST(VxXml, AccessorsAcceptNull)
{
  DebugErrorCapture errors;
  vx_xml_doc_delete_x(nullptr);
  EXPECT_EQ(vx_xml_doc_get_root(nullptr), nullptr);
  EXPECT_EQ(vx_xml_elt_get_type(nullptr), nullptr);
  EXPECT_EQ(vx_xml_elt_get_parent(nullptr), nullptr);
  EXPECT_EQ(vx_xml_elt_get_num_children(nullptr), 0);
  EXPECT_EQ(vx_xml_elt_get_child(nullptr, 0), nullptr);
  EXPECT_EQ(vx_xml_elt_get_num_children_of_type(nullptr, "Part"), 0);
  EXPECT_EQ(vx_xml_elt_get_child_of_type(nullptr, "Part", 0), nullptr);
  EXPECT_EQ(vx_xml_elt_get_attribute(nullptr, "name"), nullptr);
  EXPECT_EQ(vx_xml_elt_get_num_attributes(nullptr), 0);
  EXPECT_EQ(vx_xml_elt_get_attribute_at(nullptr, 0), nullptr);
  EXPECT_EQ(vx_xml_attr_get_name(nullptr), nullptr);
  EXPECT_EQ(vx_xml_attr_get_value(nullptr), nullptr);
  // Unlike the other string accessors this one gives an empty string for null, the same result as
  // for an element without text.
  EXPECT_STREQ(vx_xml_elt_get_cdata(nullptr), "");
  EXPECT_EQ(errors.count(), 0u);
}

// Reading, walking and deleting a tree this deep would risk exhausting the stack if any of them
// used one call frame per level. The walks below are loops for that reason, and the deletion
// happens when doc goes out of scope.
TEST(VxXml, DeepNestingNeedsNoDeepStack)
{
  const int depth = 200000;
  std::string text;
  for (int i = 0; i < depth; ++i) text += "<n>";
  text += "leaf";
  for (int i = 0; i < depth; ++i) text += "</n>";

  const Doc doc = read(text);
  ASSERT_NE(doc, nullptr);
  const vx_xml_elt * elt = vx_xml_doc_get_root(doc.get());
  // Starts at 1 to count the root. The innermost element has only text and no child elements,
  // which ends the walk down at 200000.
  int levels = 1;
  while (vx_xml_elt_get_num_children(elt) == 1) {
    elt = vx_xml_elt_get_child(elt, 0);
    ++levels;
  }
  EXPECT_EQ(levels, depth);
  EXPECT_STREQ(vx_xml_elt_get_cdata(elt), "leaf");
  // Climbing back takes one off for each parent link, so ending at 1 on the root shows that the
  // links up match the links down.
  while (vx_xml_elt_get_parent(elt)) {
    elt = vx_xml_elt_get_parent(elt);
    --levels;
  }
  EXPECT_EQ(levels, 1);
  EXPECT_EQ(elt, vx_xml_doc_get_root(doc.get()));
}

TEST(VxXml, DeclaredEntitiesExpand)
{
  DebugErrorCapture errors;
  // The greeting entity refers to who, so expansion has to work through a nested reference, both
  // in content and in an attribute value. Limits on expansion must still let such small uses
  // through.
  const Doc doc = read("<!DOCTYPE a [<!ENTITY who \"world\"><!ENTITY greeting \"hello &who;\">]>"
                       "<a text='&greeting;'>&greeting;!</a>");
  ASSERT_NE(doc, nullptr);
  const vx_xml_elt * root = vx_xml_doc_get_root(doc.get());
  EXPECT_STREQ(vx_xml_elt_get_cdata(root), "hello world!");
  EXPECT_EQ(attributeValue(root, "text"), "hello world");
  EXPECT_EQ(errors.count(), 0u);
}

// A few hundred bytes must not turn into gigabytes, whether the expansion is
// nested or the declarations are simply many.
TEST(VxXml, EntityExpansionIsBounded)
{
  // Each entity repeats the one before it ten times, so e12 stands for 10 to the power 12 copies
  // of "ha", or 2 * 10^12 bytes.
  std::string laughs = "<!DOCTYPE a [<!ENTITY e0 \"ha\">";
  for (int i = 1; i <= 12; ++i) {
    const std::string previous = "&e" + std::to_string(i - 1) + ";";
    laughs += "<!ENTITY e" + std::to_string(i) + " \"";
    for (int k = 0; k < 10; ++k) laughs += previous;
    laughs += "\">";
  }
  // The same declarations are used once in content and once in an attribute value, because both
  // places expand entities.
  const std::string inContent = laughs + "]><a>&e12;</a>";
  const std::string inAttribute = laughs + "]><a x='&e12;'/>";

  // None of these 1000 entities is referenced, so the refusal has to come from the declarations
  // themselves rather than from expanded text.
  std::string many = "<!DOCTYPE a [";
  for (int i = 0; i < 1000; ++i) many += "<!ENTITY m" + std::to_string(i) + " \"x\">";
  many += "]><a/>";

  for (const std::string & text : {inContent, inAttribute, many}) {
    DebugErrorCapture errors;
    EXPECT_EQ(read(text), nullptr);
    EXPECT_EQ(errors.count(), 1u);
  }
}

// The fuzzer starts from these seeds; a seed the reader refused would only
// exercise the error path.
TEST(VxXml, SeedCorpusIsWellFormed)
{
  const std::filesystem::path corpus = std::filesystem::path(LORVEX_SOURCE_DIR) / "fuzz/corpus/xml";
  int files = 0;
  // Iterating throws if the directory does not exist; an existing but empty one is caught by the
  // file count at the end.
  for (const auto & entry : std::filesystem::directory_iterator(corpus)) {
    SCOPED_TRACE(entry.path().filename().string());
    DebugErrorCapture errors;
    const Doc doc = read(fileText(entry.path()));
    EXPECT_NE(doc, nullptr);
    // A refused seed leaves doc null, but the accessors pass null along, so this check fails
    // without a crash and the loop goes on to the next file.
    EXPECT_STREQ(vx_xml_elt_get_type(vx_xml_doc_get_root(doc.get())), "DynamicNodeKitDescription");
    EXPECT_EQ(errors.count(), 0u);
    ++files;
  }
  EXPECT_GT(files, 0);
}
