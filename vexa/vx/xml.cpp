/*
 * Parses XML text with expat into a tree of elements and answers look-ups in that tree through
 * plain C functions. vx_xml_read_buffer runs a DocumentBuilder on the stack, whose static
 * callbacks append elements to the document and keep current at the innermost open one. After a
 * complete parse the document passes to the caller; after a failure it is deleted along with the
 * builder. The accessors only read the finished tree.
 */
#include <vx/xml.h>

#include <Inventor/SbString.h>
#include <Inventor/errors/SoDebugError.h>

#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <vector>

// The amplification limits below are declared by expat only for builds with
// DTD support, which the library always has; the switch exposes them.
#ifndef XML_DTD
#define XML_DTD
#endif
#include <expat.h>

struct vx_xml_attr {
  std::string name;
  std::string value;
};

struct vx_xml_elt {
  std::string type;
  vx_xml_elt * parent = nullptr;
  std::vector<vx_xml_elt *> children;
  std::vector<vx_xml_attr> attributes;
  std::string cdata;
};

// The document owns its elements in one flat store, so neither building nor
// deleting a deeply nested tree ever recurses.
struct vx_xml_doc {
  // A deque keeps references to its elements valid while emplace_back grows it. The raw root,
  // parent and child pointers rely on that; a vector would move the elements and leave them
  // dangling.
  std::deque<vx_xml_elt> elements;
  vx_xml_elt * root = nullptr;
};

namespace {

// Entity expansion is the one way a document can grow beyond its text. Every
// declared entity adds a level that expat may expand recursively, so their
// number is capped, and expansion may at most multiply the text by
// maxAmplification once the document passes amplificationThreshold bytes.
constexpr int maxEntityDeclarations = 64;
constexpr float maxAmplification = 8.0f;
// The threshold is 65536 bytes, text and expansion together. With 10000 bytes read and 90000
// expanded, the total is past it and the factor of 10 exceeds 8, so parsing fails. With 1000 read
// and 40000 expanded, the factor is 41 but the total stays below the threshold, so parsing goes
// on.
constexpr unsigned long long amplificationThreshold = 1u << 16;

// expat takes its input length as an int.
constexpr size_t maxChunk = 1u << 30;

class DocumentBuilder {
public:
  DocumentBuilder() : parser(XML_ParserCreate(nullptr)), doc(new vx_xml_doc) {}
  ~DocumentBuilder() { if (parser) XML_ParserFree(parser); }
  DocumentBuilder(const DocumentBuilder &) = delete;
  DocumentBuilder & operator=(const DocumentBuilder &) = delete;

  vx_xml_doc *
  build(const char * text)
  {
    if (!parser) {
      SoDebugError::post("vx_xml_read_buffer", "cannot create an XML parser");
      return nullptr;
    }
    installHandlers();
    if (!parseAll(text)) {
      reportError();
      return nullptr;
    }
    return doc.release();
  }

private:
  void
  installHandlers()
  {
    // expat hands this pointer to each handler as its first argument; self() casts it back, since
    // the handlers are static and have no object of their own.
    XML_SetUserData(parser, this);
    XML_SetElementHandler(parser, startElement, endElement);
    XML_SetCharacterDataHandler(parser, characterData);
    XML_SetEntityDeclHandler(parser, entityDeclaration);
    XML_SetBillionLaughsAttackProtectionMaximumAmplification(parser, maxAmplification);
    XML_SetBillionLaughsAttackProtectionActivationThreshold(parser, amplificationThreshold);
  }

  // Feeds the text in pieces of at most maxChunk bytes and marks the last one as final. A text of
  // 2^30 + 5 bytes goes in as 2^30 bytes, not final, then 5 bytes, final. The loop tests at its
  // end so that an empty text also reaches expat, which then reports the missing root element.
  SbBool
  parseAll(const char * text)
  {
    size_t remaining = std::strlen(text);
    do {
      const size_t chunk = remaining < maxChunk ? remaining : maxChunk;
      remaining -= chunk;
      if (XML_Parse(parser, text, static_cast<int>(chunk), remaining == 0) != XML_STATUS_OK)
        return FALSE;
      text += chunk;
    } while (remaining > 0);
    return TRUE;
  }

  // Needs the parser still alive, as position and reason come from it. ownError takes precedence
  // because after stop() expat itself only knows that parsing was aborted.
  void
  reportError() const
  {
    const char * reason =
        ownError.getLength() > 0 ? ownError.getString() : XML_ErrorString(XML_GetErrorCode(parser));
    SoDebugError::post("vx_xml_read_buffer", "line %lu, column %lu: %s",
                       static_cast<unsigned long>(XML_GetCurrentLineNumber(parser)),
                       static_cast<unsigned long>(XML_GetCurrentColumnNumber(parser)), reason);
  }

  void
  stop(const char * reason)
  {
    ownError = reason;
    // XML_FALSE ends the parse for good instead of suspending it: the running XML_Parse returns an
    // error, and parseAll answers FALSE.
    XML_StopParser(parser, XML_FALSE);
  }

  static DocumentBuilder * self(void * data) { return static_cast<DocumentBuilder *>(data); }

  static void XMLCALL
  startElement(void * data, const XML_Char * name, const XML_Char ** attributes)
  {
    DocumentBuilder * builder = self(data);
    vx_xml_doc & doc = *builder->doc;
    vx_xml_elt & elt = doc.elements.emplace_back();
    elt.type = name;
    elt.parent = builder->current;
    // expat passes names and values alternately, closed by a NULL: "id", "7", "x", "1", NULL gives
    // two attributes. They are copied because expat's strings last only for the duration of the
    // callback.
    for (const XML_Char ** a = attributes; a[0]; a += 2) elt.attributes.push_back({a[0], a[1]});
    // Without an open element this is the root. expat rejects a second top-level element as an
    // error, so root is set only once.
    if (builder->current)
      builder->current->children.push_back(&elt);
    else
      doc.root = &elt;
    builder->current = &elt;
  }

  static void XMLCALL
  endElement(void * data, const XML_Char *)
  {
    DocumentBuilder * builder = self(data);
    // expat checks that tags match before calling, so current is not null here. Closing the root,
    // which has no parent, sets it back to null.
    builder->current = builder->current->parent;
  }

  static void XMLCALL
  characterData(void * data, const XML_Char * text, int length)
  {
    DocumentBuilder * builder = self(data);
    // Appends because expat may deliver one run of text in several calls, and uses length because
    // text is not NUL-terminated. For <a>x<b/>y</a>, the cdata of a becomes "xy".
    if (builder->current) builder->current->cdata.append(text, static_cast<size_t>(length));
  }

  static void XMLCALL
  entityDeclaration(void * data, const XML_Char *, int, const XML_Char *, int, const XML_Char *,
                    const XML_Char *, const XML_Char *, const XML_Char *)
  {
    DocumentBuilder * builder = self(data);
    // The 64th declaration still passes; the 65th stops the parse.
    if (++builder->entityDeclarations > maxEntityDeclarations)
      builder->stop("too many entity declarations");
  }

  XML_Parser parser;
  std::unique_ptr<vx_xml_doc> doc;
  vx_xml_elt * current = nullptr;
  int entityDeclarations = 0;
  SbString ownError;
};

// The accessors hand out non-const pointers from const arguments, as the C
// library's own look-ups do; the document itself is never changed after
// building.
template <class Item>
Item *
itemAt(const std::vector<Item> & items, int index)
{
  if (index < 0 || static_cast<size_t>(index) >= items.size()) return nullptr;
  return const_cast<Item *>(&items[static_cast<size_t>(index)]);
}

SbBool
hasType(const vx_xml_elt * elt, const char * type)
{
  return elt->type == type;
}

} // namespace

vx_xml_doc *
vx_xml_read_buffer(const char * text)
{
  if (!text) {
    SoDebugError::post("vx_xml_read_buffer", "NULL text");
    return nullptr;
  }
  DocumentBuilder builder;
  return builder.build(text);
}

// Deleting NULL does nothing, so the result of a failed read may be passed in.
void
vx_xml_doc_delete_x(vx_xml_doc * doc)
{
  delete doc;
}

vx_xml_elt *
vx_xml_doc_get_root(const vx_xml_doc * doc)
{
  return doc ? doc->root : nullptr;
}

const char *
vx_xml_elt_get_type(const vx_xml_elt * elt)
{
  return elt ? elt->type.c_str() : nullptr;
}

vx_xml_elt *
vx_xml_elt_get_parent(const vx_xml_elt * elt)
{
  return elt ? elt->parent : nullptr;
}

int
vx_xml_elt_get_num_children(const vx_xml_elt * elt)
{
  return elt ? static_cast<int>(elt->children.size()) : 0;
}

vx_xml_elt *
vx_xml_elt_get_child(const vx_xml_elt * elt, int index)
{
  // children stores pointers, so itemAt yields the address of a slot that still has to be
  // dereferenced. attributes stores objects, whose address is already the answer.
  vx_xml_elt * const * child = elt ? itemAt(elt->children, index) : nullptr;
  return child ? *child : nullptr;
}

int
vx_xml_elt_get_num_children_of_type(const vx_xml_elt * elt, const char * type)
{
  if (!elt || !type) return 0;
  int count = 0;
  for (const vx_xml_elt * child : elt->children)
    if (hasType(child, type)) ++count;
  return count;
}

vx_xml_elt *
vx_xml_elt_get_child_of_type(const vx_xml_elt * elt, const char * type, int index)
{
  if (!elt || !type || index < 0) return nullptr;
  // index counts down only on children with the right tag, because && skips the decrement for
  // others. With children a, b, a and a request for type a at index 1, the first a lowers index to
  // 0, b leaves it alone, and the second a is returned.
  for (vx_xml_elt * child : elt->children)
    if (hasType(child, type) && index-- == 0) return child;
  return nullptr;
}

vx_xml_attr *
vx_xml_elt_get_attribute(const vx_xml_elt * elt, const char * name)
{
  if (!elt || !name) return nullptr;
  // The first match is the only one, since expat refuses an element that repeats an attribute
  // name.
  for (size_t i = 0; i < elt->attributes.size(); ++i)
    if (elt->attributes[i].name == name) return itemAt(elt->attributes, static_cast<int>(i));
  return nullptr;
}

int
vx_xml_elt_get_num_attributes(const vx_xml_elt * elt)
{
  return elt ? static_cast<int>(elt->attributes.size()) : 0;
}

vx_xml_attr *
vx_xml_elt_get_attribute_at(const vx_xml_elt * elt, int index)
{
  return elt ? itemAt(elt->attributes, index) : nullptr;
}

const char *
vx_xml_attr_get_name(const vx_xml_attr * attr)
{
  return attr ? attr->name.c_str() : nullptr;
}

const char *
vx_xml_attr_get_value(const vx_xml_attr * attr)
{
  return attr ? attr->value.c_str() : nullptr;
}

const char *
vx_xml_elt_get_cdata(const vx_xml_elt * elt)
{
  // The pointer leads into the element's own string or, for NULL, to a literal; the caller frees
  // neither.
  return elt ? elt->cdata.c_str() : "";
}
