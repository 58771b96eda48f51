#ifndef VEXA_VX_MUTEX_H
#define VEXA_VX_MUTEX_H

/* A recursive mutex: the thread that holds it may lock it again and must
   unlock it as often as it locked it. */

#include <vx/basic.h>

VX_BEGIN_C_DECLS

typedef struct vx_mutex vx_mutex;

/* NULL (with a message) when the system refuses a mutex. */
VEXA_DLL_API vx_mutex * vx_mutex_construct(void);
/* NULL-safe. The mutex must not be held by another thread. */
VEXA_DLL_API void vx_mutex_destruct(vx_mutex * mutex);

/* 0 on success, -1 (with a message) for NULL or a failed call. */
VEXA_DLL_API int vx_mutex_lock(vx_mutex * mutex);
/* 0 on success, -1 (with a message) for NULL or a mutex this thread does not hold. */
VEXA_DLL_API int vx_mutex_unlock(vx_mutex * mutex);
/* 0 when the mutex is now held by this thread, 1 when another thread holds
   it, -1 (with a message) for NULL or a failed call. */
VEXA_DLL_API int vx_mutex_try_lock(vx_mutex * mutex);

VX_END_C_DECLS

#endif
