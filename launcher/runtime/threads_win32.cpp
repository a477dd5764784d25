// The threads library's locks, once-only calls and thread keys, which the
// unwinder and the exception allocator take even in a program of one
// thread: the library itself (its scheduler, conditions and read-write
// locks, some 20 KB) would come along with them. These keep the library's
// meaning for any number of threads, in its own types: a mutex is a word (0
// free, 1 held, negative a static initializer, also free), a once-flag 0, 1
// while the call runs, 2 after it. The launcher has one thread by design: code
// that starts another (std::thread, a condition variable) links the library
// itself, whose definitions of these then clash at link time, loudly.
#include <pthread.h>
#include <windows.h>

#include <cerrno>

namespace {

void WaitATurn() {
  Sleep(0);
}

void* volatile* Word(pthread_mutex_t* mutex) {
  return reinterpret_cast<void* volatile*>(mutex);
}

} // namespace

extern "C" {

int pthread_mutex_init(pthread_mutex_t* mutex, const pthread_mutexattr_t*) {
  *mutex = 0;
  return 0;
}

int pthread_mutex_destroy(pthread_mutex_t*) {
  return 0;
}

int pthread_mutex_lock(pthread_mutex_t* mutex) {
  void* const held = reinterpret_cast<void*>(1);
  for (;;) {
    void* const seen = *Word(mutex);
    if (seen != held && InterlockedCompareExchangePointer(Word(mutex), held, seen) == seen)
      return 0;
    WaitATurn();
  }
}

int pthread_mutex_unlock(pthread_mutex_t* mutex) {
  InterlockedExchangePointer(Word(mutex), nullptr);
  return 0;
}

int pthread_once(pthread_once_t* once, void (*function)()) {
  volatile LONG* const state = reinterpret_cast<volatile LONG*>(once);
  if (InterlockedCompareExchange(state, 1, 0) == 0) {
    function();
    InterlockedExchange(state, 2);
    return 0;
  }
  while (InterlockedCompareExchange(state, 2, 2) != 2)
    WaitATurn();
  return 0;
}

// A key's destructor would run when a thread ends; the one thread that uses
// these keys ends with the process, which frees everything.
int pthread_key_create(pthread_key_t* key, void (*)(void*)) {
  const DWORD index = TlsAlloc();
  if (index == TLS_OUT_OF_INDEXES) return EAGAIN;
  *key = index;
  return 0;
}

void* pthread_getspecific(pthread_key_t key) {
  return TlsGetValue(key);
}

int pthread_setspecific(pthread_key_t key, const void* value) {
  return TlsSetValue(key, const_cast<void*>(value)) ? 0 : ENOMEM;
}

} // extern "C"
