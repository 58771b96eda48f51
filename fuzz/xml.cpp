// Parses arbitrary bytes as an XML document and walks the whole tree through
// the public accessors, checking that they agree with each other.

#include <vx/xml.h>

#include "FuzzSupport.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Lookups by type scan all children, so only the first few of a wide element
// are cross-checked; that keeps the walk linear in the input.
constexpr int crossCheckedChildren = 8;

void
visitAttributes(const vx_xml_elt * elt)
{
  const int count = vx_xml_elt_get_num_attributes(elt);
  for (int i = 0; i < count; ++i) {
    const vx_xml_attr * attr = vx_xml_elt_get_attribute_at(elt, i);
    check(attr != nullptr);
    check(vx_xml_elt_get_attribute(elt, vx_xml_attr_get_name(attr)) == attr);
    check(vx_xml_attr_get_value(attr) != nullptr);
    (void)std::strlen(vx_xml_attr_get_value(attr));
  }
  check(vx_xml_elt_get_attribute_at(elt, count) == nullptr);
}

void
visitChildren(const vx_xml_elt * elt, std::vector<const vx_xml_elt *> & pending)
{
  const int count = vx_xml_elt_get_num_children(elt);
  for (int i = 0; i < count; ++i) {
    const vx_xml_elt * child = vx_xml_elt_get_child(elt, i);
    check(child != nullptr && vx_xml_elt_get_parent(child) == elt);
    if (i < crossCheckedChildren) {
      const char * type = vx_xml_elt_get_type(child);
      int rank = 0;
      for (int k = 0; k < i; ++k)
        if (std::strcmp(vx_xml_elt_get_type(vx_xml_elt_get_child(elt, k)), type) == 0) ++rank;
      check(vx_xml_elt_get_child_of_type(elt, type, rank) == child);
      check(vx_xml_elt_get_num_children_of_type(elt, type) > rank);
    }
    pending.push_back(child);
  }
  check(vx_xml_elt_get_child(elt, count) == nullptr);
  check(vx_xml_elt_get_child(elt, -1) == nullptr);
}

} // namespace

extern "C" int
LLVMFuzzerTestOneInput(const uint8_t * data, size_t size)
{
  prepareOnce();
  const std::string text(reinterpret_cast<const char *>(data), size);
  vx_xml_doc * doc = vx_xml_read_buffer(text.c_str());
  std::vector<const vx_xml_elt *> pending;
  if (const vx_xml_elt * root = vx_xml_doc_get_root(doc)) {
    check(vx_xml_elt_get_parent(root) == nullptr);
    pending.push_back(root);
  }
  while (!pending.empty()) {
    const vx_xml_elt * elt = pending.back();
    pending.pop_back();
    check(vx_xml_elt_get_type(elt) != nullptr);
    (void)std::strlen(vx_xml_elt_get_cdata(elt));
    visitAttributes(elt);
    visitChildren(elt, pending);
  }
  vx_xml_doc_delete_x(doc);
  return 0;
}
