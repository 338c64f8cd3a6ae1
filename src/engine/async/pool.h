#pragma once

#include <cstddef>
#include <utility>

namespace vorn {

/// Recycles small blocks by size, so that flows which start every frame stay off the heap.
void* PoolAllocate(std::size_t size);
void PoolFree(void* block, std::size_t size) noexcept;

/// Base of small bookkeeping records: pooled, and counted by `Shared`. Main thread only.
class Counted {
public:
    Counted() = default;
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
    virtual ~Counted() = default;

    static void* operator new(std::size_t size) { return PoolAllocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { PoolFree(block, size); }

    void Retain() noexcept { ++holders; }
    void Release() noexcept;
    bool HasOneHolder() const { return holders == 1; }

private:
    int holders = 0;
};

/// A shared pointer to a `Counted`, without the atomics and the second allocation of the standard one.
template <class T>
class Shared {
public:
    Shared() = default;
    explicit Shared(T* record) noexcept : record(record) {
        if (record) record->Retain();
    }
    Shared(const Shared& other) noexcept : Shared(other.record) {}
    Shared(Shared&& other) noexcept : record(std::exchange(other.record, nullptr)) {}
    Shared& operator=(Shared other) noexcept {
        std::swap(record, other.record);
        return *this;
    }
    ~Shared() {
        if (record) record->Release();
    }

    T* Get() const { return record; }
    T* operator->() const { return record; }
    T& operator*() const { return *record; }
    explicit operator bool() const { return record != nullptr; }
    bool operator==(const Shared&) const = default;

private:
    T* record = nullptr;
};

}  // namespace vorn
