/*
 * Keeps free blocks in one list per size class and thread, and reuses them for requests of the
 * same class. Requests above 4096 bytes bypass the lists. A block must be freed with the size it
 * was requested with, because that size selects its list.
 */
#include "engine/async/pool.h"

#include <sanitizer/asan_interface.h>

#include <array>
#include <new>

namespace vorn {
namespace {

constexpr std::size_t kGranule = 32;
constexpr std::size_t kLargestPooled = 4096;

struct FreeBlock {
    FreeBlock* next;
};

// Rounds up to whole granules: 33 bytes give class 2, a block of 64 bytes.
std::size_t SizeClass(std::size_t size) { return (size + kGranule - 1) / kGranule; }

/// Free blocks are poisoned, so that the address sanitiser still sees a use of a recycled block.
class FreeLists {
public:
    ~FreeLists() {
        for (std::size_t sizeClass = 0; sizeClass < heads.size(); ++sizeClass) {
            while (void* block = Pop(sizeClass)) ::operator delete(block);
        }
    }

    void* Pop(std::size_t sizeClass) {
        FreeBlock* block = heads[sizeClass];
        if (!block) return nullptr;
        // The link to the next block lies inside the poisoned memory, so unpoisoning must precede
        // the read.
        ASAN_UNPOISON_MEMORY_REGION(block, sizeClass * kGranule);
        heads[sizeClass] = block->next;
        return block;
    }

    void Push(void* block, std::size_t sizeClass) {
        heads[sizeClass] = new (block) FreeBlock{heads[sizeClass]};
        ASAN_POISON_MEMORY_REGION(block, sizeClass * kGranule);
    }

private:
    // The extra entry is for 4096 bytes, which are class 128.
    std::array<FreeBlock*, kLargestPooled / kGranule + 1> heads{};
};

thread_local FreeLists freeLists;

}  // namespace

void* PoolAllocate(std::size_t size) {
    if (size > kLargestPooled) return ::operator new(size);
    const std::size_t sizeClass = SizeClass(size);
    void* block = freeLists.Pop(sizeClass);
    return block ? block : ::operator new(sizeClass * kGranule);
}

void PoolFree(void* block, std::size_t size) noexcept {
    if (size > kLargestPooled) {
        ::operator delete(block);
    } else {
        freeLists.Push(block, SizeClass(size));
    }
}

void Counted::Release() noexcept {
    if (--holders == 0) delete this;
}

}  // namespace vorn
