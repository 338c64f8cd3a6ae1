#pragma once

namespace vorn {

/// A member of at most one `Chain`. It leaves the chain when it dies.
class ChainLink {
public:
    ChainLink() = default;
    ChainLink(const ChainLink&) = delete;
    ChainLink& operator=(const ChainLink&) = delete;
    ~ChainLink() { Unlink(); }

    void Unlink() noexcept {
        previous->next = next;
        next->previous = previous;
        previous = next = this;
    }

private:
    template <class>
    friend class Chain;

    ChainLink* previous = this;
    ChainLink* next = this;
};

/// A first-in first-out list threaded through its members, which it does not own.
template <class T>
class Chain {
public:
    bool IsEmpty() const { return head.next == &head; }

    void PushBack(T& member) {
        ChainLink& link = member;
        link.Unlink();
        link.previous = head.previous;
        link.next = &head;
        head.previous->next = &link;
        head.previous = &link;
    }

    T* PopFront() {
        if (IsEmpty()) return nullptr;
        ChainLink* link = head.next;
        link->Unlink();
        return static_cast<T*>(link);
    }

    /// Moves all members of `other` to the end of this chain.
    void Take(Chain& other) {
        while (T* member = other.PopFront()) PushBack(*member);
    }

private:
    ChainLink head;
};

}  // namespace vorn
