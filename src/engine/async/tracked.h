#pragma once

#include <memory>
#include <string>

#include "engine/async/chain.h"
#include "engine/async/pool.h"

namespace vorn {

class Tracked;

namespace detail {

class Flow;

/// The part of a tracked object that outlives it, for refs, handlers and flows to ask.
struct Life final : Counted {
    /// Null once the object is gone.
    Tracked* object = nullptr;
    /// Set as soon as destruction begins: handlers are skipped and flows are no longer resumed.
    bool ending = false;
    Chain<Flow> flows;
};

}  // namespace detail

/// Anything whose end can be observed: what a `Ref` names, and what owns flows and event handlers.
/// Interfaces derive from it virtually.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    /// Names this object in error messages.
    virtual std::string DebugName() const;

    const Shared<detail::Life>& LifeRecord() const { return lifeRecord; }

private:
    Shared<detail::Life> lifeRecord;
};

/// The steps that end a tracked object, all before its members die. Objects that end together take each step
/// together, so that their scope guards still find one another.
struct Retirement {
    static void Silence(Tracked& object);
    static void UnwindFlows(Tracked& object);
    static void BreakRefs(Tracked& object);
    /// All three steps, for an object that ends alone.
    static void Complete(Tracked& object);

    void operator()(Tracked* object) const;
};

/// Sole ownership of a tracked object that is not part of the scene.
template <class T>
using Owned = std::unique_ptr<T, Retirement>;

template <class T, class... Args>
Owned<T> MakeOwned(Args&&... args) {
    return Owned<T>(new T(std::forward<Args>(args)...));
}

}  // namespace vorn
