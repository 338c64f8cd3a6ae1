#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/async/event.h"
#include "engine/async/ref.h"

namespace vorn {

class IAssetData;

/// A named fact of the level, such as "the fuse is in". Listeners run inside the call, on every call, and nothing is
/// replayed to one that comes later.
class ICheckableEvent {
public:
    virtual ~ICheckableEvent() = default;

    virtual const std::string& Name() const = 0;
    virtual bool Achieved() const = 0;

    virtual void Fail() = 0;

    Event<> OnFail;
};

/// A named event that carries nothing.
class ICheckableSimpleEvent : public virtual ICheckableEvent {
public:
    virtual void Achieve() = 0;

    Event<> OnAchieve;
};

/// A named event whose achievement carries a value.
template <class T>
class ICheckableTypedEvent : public virtual ICheckableEvent {
public:
    virtual void Achieve(const Ref<T>& value) = 0;

    Event<Ref<T>> OnAchieve;
};

/// The named events of the run.
class ICheckableEventsProvider : public virtual Tracked {
public:
    /// Never null: an event is made at its first lookup. It stays valid for its holder after a reset.
    virtual std::shared_ptr<ICheckableSimpleEvent> GetCheckableEvent(std::string_view name) = 0;
    /// Forgets every event, so that the next lookup of a name makes a new one.
    virtual void Reset() = 0;

    /// With `justOnce`, an event that is in that state already is left alone and its listeners are not called again.
    void Achieve(std::string_view name, bool justOnce = false);
    void Fail(std::string_view name, bool justOnce = false);

    bool IsAchieved(std::string_view name) { return GetCheckableEvent(name)->Achieved(); }
    /// Both are true for an empty list.
    bool AllAchieved(std::span<const std::string> names);
    bool NoneAchieved(std::span<const std::string> names);

    /// To add a listener to. Do not keep the reference: a reset may end the event.
    Event<>& OnAchieve(std::string_view name) { return GetCheckableEvent(name)->OnAchieve; }
    Event<>& OnFail(std::string_view name) { return GetCheckableEvent(name)->OnFail; }
};

/// The named events that carry an item or a puzzle. Their names are apart from those of the plain events.
class ICheckableAssetEventsProvider : public virtual Tracked {
public:
    virtual std::shared_ptr<ICheckableTypedEvent<IAssetData>> GetCheckableEvent(std::string_view name) = 0;
    virtual void Reset() = 0;
};

}  // namespace vorn
