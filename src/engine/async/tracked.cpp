/*
 * Ends a tracked object in a fixed order: its life record is marked as ending, its flows are
 * unwound, and the record's pointer back to it is cleared. The record is allocated apart, so those
 * who share it can still ask after the object is gone.
 */
#include "engine/async/tracked.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/async/task.h"

namespace vorn {

Tracked::Tracked() : lifeRecord(new detail::Life) { lifeRecord->object = this; }

Tracked::~Tracked() { Retirement::Complete(*this); }

std::string Tracked::DebugName() const {
    const char* mangled = typeid(*this).name();
    // The buffer comes from malloc, so free has to release it. On failure it is null, and the
    // mangled name serves instead.
    const std::unique_ptr<char, decltype(&std::free)> name{abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                           &std::free};
    return name ? name.get() : mangled;
}

void Retirement::Silence(Tracked& object) { object.LifeRecord()->ending = true; }

void Retirement::UnwindFlows(Tracked& object) {
    while (detail::Flow* flow = object.LifeRecord()->flows.PopFront()) flow->UnwindUnlessRunning();
}

void Retirement::BreakRefs(Tracked& object) { object.LifeRecord()->object = nullptr; }

void Retirement::Complete(Tracked& object) {
    Silence(object);
    UnwindFlows(object);
    BreakRefs(object);
}

void Retirement::operator()(Tracked* object) const {
    // Done while the derived parts still exist; the destructor repeats the steps after they are
    // gone.
    Complete(*object);
    delete object;
}

}  // namespace vorn
