#pragma once
// Bytes the program holds on the heap right now, from the allocator in use:
// AddressSanitizer's in a sanitizer build, glibc's otherwise.
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define ABACOR_HEAP_FROM_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ABACOR_HEAP_FROM_SANITIZER 1
#endif
#endif

#ifdef ABACOR_HEAP_FROM_SANITIZER
#include <sanitizer/allocator_interface.h>
inline std::size_t heapInUse() { return __sanitizer_get_current_allocated_bytes(); }
#else
#include <malloc.h>
inline std::size_t heapInUse() { return mallinfo2().uordblks; }
#endif
