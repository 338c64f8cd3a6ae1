/*
 * Counts allocations per thread, through the sanitiser's hook or a replaced global `operator new`,
 * and answers how many an action made.
 */
#include <cstdlib>
#include <new>

#include "support/test_world.h"

namespace {

thread_local int allocations = 0;

}  // namespace

#if __has_feature(address_sanitizer)

// The sanitiser owns the allocator, and calls this for every allocation.
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t) { ++allocations; }

#else

void* operator new(std::size_t size) {
    ++allocations;
    if (void* block = std::malloc(size)) return block;
    throw std::bad_alloc{};
}

void operator delete(void* block) noexcept { std::free(block); }

void operator delete(void* block, std::size_t) noexcept { std::free(block); }

#endif

int vorn::CountAllocations(const std::function<void()>& action) {
    // Taking a difference leaves the counter running, so calls may nest and the outer one includes
    // the inner.
    const int before = allocations;
    action();
    return allocations - before;
}
