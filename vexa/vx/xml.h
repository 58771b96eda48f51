#ifndef VEXA_VX_XML_H
#define VEXA_VX_XML_H

/*
 * A read-only XML document tree. The whole document is parsed at once; the
 * elements, attributes and texts it hands out belong to the document and stay
 * valid until vx_xml_doc_delete_x. Every accessor accepts NULL and answers
 * NULL, 0 or "" for it, so lookups can be chained without checks.
 */

#include <vx/basic.h>

VX_BEGIN_C_DECLS

typedef struct vx_xml_doc vx_xml_doc;
typedef struct vx_xml_elt vx_xml_elt;
typedef struct vx_xml_attr vx_xml_attr;

/* Parses NUL-terminated UTF-8 text. NULL, with one message naming the
   problem and its line, unless the text is a well-formed document. Entity
   declarations are accepted up to a small number, and their expansion may
   not grow the document far beyond the size of the text. */
VEXA_DLL_API vx_xml_doc * vx_xml_read_buffer(const char * text);
VEXA_DLL_API void vx_xml_doc_delete_x(vx_xml_doc * doc);

VEXA_DLL_API vx_xml_elt * vx_xml_doc_get_root(const vx_xml_doc * doc);

/* The tag name. */
VEXA_DLL_API const char * vx_xml_elt_get_type(const vx_xml_elt * elt);
/* NULL for the root. */
VEXA_DLL_API vx_xml_elt * vx_xml_elt_get_parent(const vx_xml_elt * elt);

/* Child elements in document order; NULL for an index out of range. */
VEXA_DLL_API int vx_xml_elt_get_num_children(const vx_xml_elt * elt);
VEXA_DLL_API vx_xml_elt * vx_xml_elt_get_child(const vx_xml_elt * elt, int index);
/* The same, counting only the children with the given tag. */
VEXA_DLL_API int vx_xml_elt_get_num_children_of_type(const vx_xml_elt * elt, const char * type);
VEXA_DLL_API vx_xml_elt * vx_xml_elt_get_child_of_type(const vx_xml_elt * elt, const char * type,
                                                       int index);

/* NULL when the element has no attribute of that name. */
VEXA_DLL_API vx_xml_attr * vx_xml_elt_get_attribute(const vx_xml_elt * elt, const char * name);
/* Attributes in the order they are written; NULL for an index out of range. */
VEXA_DLL_API int vx_xml_elt_get_num_attributes(const vx_xml_elt * elt);
VEXA_DLL_API vx_xml_attr * vx_xml_elt_get_attribute_at(const vx_xml_elt * elt, int index);
VEXA_DLL_API const char * vx_xml_attr_get_name(const vx_xml_attr * attr);
/* Entities and character references resolved; NULL for NULL. */
VEXA_DLL_API const char * vx_xml_attr_get_value(const vx_xml_attr * attr);

/* The element's own character data, CDATA sections included, concatenated
   in document order without its children's text and with white space kept;
   "" when it has none and for NULL. */
VEXA_DLL_API const char * vx_xml_elt_get_cdata(const vx_xml_elt * elt);

VX_END_C_DECLS

#endif
