/*
 * Creates named events on demand and keeps whether each has been achieved. Both providers go
 * through FindOrCreate, so whoever asks for a name first, listener or achiever, creates the event
 * and later callers share it. Achieving or failing sets the flag and then notifies the listeners.
 */
#include "game/interaction/events/checkable_events.h"

#include "game/core/interfaces/asset_data.h"

namespace vorn {

namespace {

/// What the two kinds of event share. The flag changes before any listener runs.
class CheckableEventBase : public virtual ICheckableEvent {
public:
    explicit CheckableEventBase(std::string_view name) : name(name) {}

    const std::string& Name() const override { return name; }
    bool Achieved() const override { return achieved; }

    // Raises OnFail even if the event was not achieved before.
    void Fail() override {
        achieved = false;
        OnFail.Raise();
    }

protected:
    bool achieved = false;

private:
    std::string name;
};

class CheckableEvent final : public CheckableEventBase, public ICheckableSimpleEvent {
public:
    using CheckableEventBase::CheckableEventBase;

    void Achieve() override {
        achieved = true;
        OnAchieve.Raise();
    }
};

template <class T>
class CheckableTypedEvent final : public CheckableEventBase, public ICheckableTypedEvent<T> {
public:
    using CheckableEventBase::CheckableEventBase;

    void Achieve(const Ref<T>& value) override {
        achieved = true;
        // The value goes to the current listeners and is not stored, so a later look at Achieved
        // cannot recover it. The `this->` is needed because OnAchieve belongs to a base that
        // depends on T.
        this->OnAchieve.Raise(value);
    }
};

template <class Class, class Interface>
std::shared_ptr<Interface> FindOrCreate(EventsByName<Interface>& events, std::string_view name) {
    auto found = events.find(name);
    // A new event starts out unachieved, so asking about an unknown name leaves an entry behind.
    if (found == events.end()) found = events.emplace(name, std::make_shared<Class>(name)).first;
    return found->second;
}

}  // namespace

std::shared_ptr<ICheckableSimpleEvent> CheckableEventsProvider::GetCheckableEvent(std::string_view name) {
    return FindOrCreate<CheckableEvent>(checkableEvents, name);
}

std::shared_ptr<ICheckableTypedEvent<IAssetData>> CheckableAssetEventsProvider::GetCheckableEvent(
    std::string_view name) {
    return FindOrCreate<CheckableTypedEvent<IAssetData>>(checkableEvents, name);
}

}  // namespace vorn
