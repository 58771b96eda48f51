#ifndef VEXA_VX_GLGLUE_H
#define VEXA_VX_GLGLUE_H

/*
 * The GL glue: what the current OpenGL context offers beyond GL 1.0, resolved
 * once per cache context and reached through plain C functions. Vertex arrays
 * and buffer objects are used only through these entry points, so a missing
 * feature is answered by the has_* queries instead of a crash.
 */

#include <GL/gl.h>

#include <vx/basic.h>

VX_BEGIN_C_DECLS

typedef struct vx_glglue vx_glglue;

/* The glue of a cache context, made at the first call with that context's GL
   context current. NULL (with a message) when no GL context is current. */
VEXA_DLL_API const vx_glglue * vx_glglue_instance(int contextid);

/* Forgets the glue of a cache context whose GL context goes away; its pointer
   is dangling afterwards. */
VEXA_DLL_API void vx_glglue_context_destruction_cleanup(int contextid);

/* The queries answer 0 for a NULL glue. */
VEXA_DLL_API int vx_glglue_glversion_matches_at_least(const vx_glglue * glue, int major, int minor,
                                                      int release);
VEXA_DLL_API int vx_glglue_has_extension(const vx_glglue * glue, const char * name);
VEXA_DLL_API int vx_glglue_has_vertex_array(const vx_glglue * glue);
VEXA_DLL_API int vx_glglue_has_vertex_buffer_object(const vx_glglue * glue);

/* The GL functions with the glue first. A call that the glue cannot serve (NULL
   glue, feature missing, NULL where GL would dereference) posts a message and
   does nothing; a refused glGenBuffers hands out 0 names. */
VEXA_DLL_API void vx_glglue_glGenBuffers(const vx_glglue * glue, GLsizei n, GLuint * buffers);
VEXA_DLL_API void vx_glglue_glBindBuffer(const vx_glglue * glue, GLenum target, GLuint buffer);
VEXA_DLL_API void vx_glglue_glBufferData(const vx_glglue * glue, GLenum target, GLsizeiptr size,
                                         const GLvoid * data, GLenum usage);
VEXA_DLL_API void vx_glglue_glDeleteBuffers(const vx_glglue * glue, GLsizei n,
                                            const GLuint * buffers);
VEXA_DLL_API void vx_glglue_glVertexPointer(const vx_glglue * glue, GLint size, GLenum type,
                                            GLsizei stride, const GLvoid * pointer);
VEXA_DLL_API void vx_glglue_glNormalPointer(const vx_glglue * glue, GLenum type, GLsizei stride,
                                            const GLvoid * pointer);
VEXA_DLL_API void vx_glglue_glColorPointer(const vx_glglue * glue, GLint size, GLenum type,
                                           GLsizei stride, const GLvoid * pointer);
VEXA_DLL_API void vx_glglue_glTexCoordPointer(const vx_glglue * glue, GLint size, GLenum type,
                                              GLsizei stride, const GLvoid * pointer);
VEXA_DLL_API void vx_glglue_glEnableClientState(const vx_glglue * glue, GLenum array);
VEXA_DLL_API void vx_glglue_glDisableClientState(const vx_glglue * glue, GLenum array);
VEXA_DLL_API void vx_glglue_glDrawArrays(const vx_glglue * glue, GLenum mode, GLint first,
                                         GLsizei count);
VEXA_DLL_API void vx_glglue_glDrawElements(const vx_glglue * glue, GLenum mode, GLsizei count,
                                           GLenum type, const GLvoid * indices);

/* Vexa extension, for testing the library's fallback paths: while a switch is
   on, the matching has_* query answers 0 for every glue and the matching entry
   points refuse with a warning. vx_glglue_test_force is the same switch. */
VEXA_DLL_API void vx_glglue_set_missing_for_tests(int noVertexArrays, int noBufferObjects);
VEXA_DLL_API void vx_glglue_test_force(int noVertexArrays, int noBufferObjects);

/* Vexa extension: one record per entry-point call, refused calls included.
   Fields a function has no argument for are 0. */
typedef struct vx_glglue_call {
  const char * name;  /* the GL function, "glBufferData" */
  GLenum target;      /* buffer target, client array or primitive mode */
  GLenum type;        /* component or index type */
  GLenum usage;       /* glBufferData's usage */
  GLint size;         /* components per element of an array pointer */
  GLint first;        /* glDrawArrays' first vertex */
  GLsizei count;      /* buffer names, vertices or indices */
  GLsizei stride;
  GLuint buffer;      /* glBindBuffer's name */
  GLsizeiptr bytes;   /* glBufferData's size */
} vx_glglue_call;

typedef void vx_glglue_recorder_cb(void * data, const vx_glglue_call * call);

/* Vexa extension: hands every glue call to fn (NULL stops recording). */
VEXA_DLL_API void vx_glglue_test_set_recorder(vx_glglue_recorder_cb * fn, void * data);

/* Vexa extension: turns the missing-feature switches off and stops recording. */
VEXA_DLL_API void vx_glglue_reset_for_tests(void);

VX_END_C_DECLS

#endif
