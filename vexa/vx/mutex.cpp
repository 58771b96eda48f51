/*
 * Wraps a heap-allocated recursive pthread mutex behind an opaque pointer and turns pthread status
 * codes into the results of the C interface. Lock, unlock and try-lock first refuse a NULL mutex,
 * then call pthread and pass unexpected codes to reportFailure, whose -1 becomes their own result.
 * A mutex from construct has to go through destruct once, after its last use.
 */
#include <vx/mutex.h>

#include <Inventor/errors/SoDebugError.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <pthread.h>

// A POSIX recursive mutex rather than std::recursive_mutex: it reports an
// unlock by a thread that does not hold it as an error instead of leaving it
// undefined.
struct vx_mutex {
  pthread_mutex_t handle;
};

namespace {

SbBool
refuseNull(const vx_mutex * mutex, const char * source)
{
  if (mutex) return FALSE;
  SoDebugError::post(source, "NULL mutex");
  return TRUE;
}

// The pthread functions return their error number instead of setting errno, so it arrives here as
// status. The constant -1 lets a caller report and return in one expression.
int
reportFailure(const char * source, int status)
{
  SoDebugError::post(source, "%s", std::strerror(status));
  return -1;
}

} // namespace

vx_mutex *
vx_mutex_construct(void)
{
  vx_mutex * mutex = new (std::nothrow) vx_mutex;
  if (!mutex) {
    SoDebugError::post("vx_mutex_construct", "out of memory");
    return nullptr;
  }
  pthread_mutexattr_t attributes;
  pthread_mutexattr_init(&attributes);
  pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
  const int status = pthread_mutex_init(&mutex->handle, &attributes);
  // An initialized mutex no longer depends on its attributes, so they go before status is examined
  // and both outcomes share this call.
  pthread_mutexattr_destroy(&attributes);
  if (status != 0) {
    reportFailure("vx_mutex_construct", status);
    delete mutex;
    return nullptr;
  }
  return mutex;
}

void
vx_mutex_destruct(vx_mutex * mutex)
{
  if (!mutex) return;
  const int status = pthread_mutex_destroy(&mutex->handle);
  if (status == EBUSY)
    SoDebugError::post("vx_mutex_destruct", "the mutex is destroyed while still locked");
  else if (status != 0)
    reportFailure("vx_mutex_destruct", status);
  delete mutex;
}

int
vx_mutex_lock(vx_mutex * mutex)
{
  if (refuseNull(mutex, "vx_mutex_lock")) return -1;
  const int status = pthread_mutex_lock(&mutex->handle);
  return status == 0 ? 0 : reportFailure("vx_mutex_lock", status);
}

int
vx_mutex_unlock(vx_mutex * mutex)
{
  if (refuseNull(mutex, "vx_mutex_unlock")) return -1;
  const int status = pthread_mutex_unlock(&mutex->handle);
  if (status == EPERM) {
    SoDebugError::post("vx_mutex_unlock", "the mutex is not held by this thread");
    return -1;
  }
  return status == 0 ? 0 : reportFailure("vx_mutex_unlock", status);
}

int
vx_mutex_try_lock(vx_mutex * mutex)
{
  if (refuseNull(mutex, "vx_mutex_try_lock")) return -1;
  const int status = pthread_mutex_trylock(&mutex->handle);
  // Contention is an expected answer, hence no message. The owner itself gets 0, because the mutex
  // is recursive.
  if (status == EBUSY) return 1;
  return status == 0 ? 0 : reportFailure("vx_mutex_try_lock", status);
}
