#pragma once

#include <array>
#include <cstring>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/async/tracked.h"

namespace vorn {
namespace detail {

/// What a `Connection` shares with its handler. Neither side knows the event, so either may die first.
class Slot : public Counted {
public:
    /// Keeps a lambda's captures alive while it runs, even if it disconnects itself.
    class Call {
    public:
        explicit Call(Slot& slot) : slot(slot) { ++slot.calls; }
        ~Call();

    private:
        Slot& slot;
    };

    bool IsConnected() const { return connected; }
    void Disconnect();

private:
    virtual void DropCaptures() {}

    bool connected = true;
    int calls = 0;
};

template <class Function>
struct LambdaSlot final : Slot {
    explicit LambdaSlot(Function function) : function(std::move(function)) {}
    void DropCaptures() override { function.reset(); }

    std::optional<Function> function;
};

struct Handler {
    bool IsLive() const { return (!owner || !owner->ending) && (!slot || slot->IsConnected()); }
    bool IsSameAs(const Handler& other) const;

    Shared<Life> owner;
    Shared<Slot> slot;
    void* object = nullptr;
    std::array<std::byte, 2 * sizeof(void*)> member{};
    void (*invoke)() = nullptr;
};

struct HandlerList final : Counted {
    std::vector<Handler> handlers;
};

/// The part of an event that does not depend on its arguments. The list is copied when it is changed during a raise.
class EventBase {
public:
    void Clear() { list = {}; }

protected:
    void Append(Handler handler);
    void AppendOnce(Handler handler);
    void RemoveLast(const Handler& handler);
    void AppendAll(const EventBase& other);
    void RemoveEach(const EventBase& other);

    Shared<HandlerList> list;

private:
    std::vector<Handler>& Edit();
};

}  // namespace detail

/// Keeps a handler on its event until it is destroyed, reassigned or disconnected. Unlike `Event::Remove`, a
/// disconnection also takes effect in a raise that is under way.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    explicit Connection(Shared<detail::Slot> slot) : slot(std::move(slot)) {}
    Connection(Connection&&) noexcept = default;
    Connection& operator=(Connection&& other) noexcept;
    ~Connection() { Disconnect(); }

    bool IsConnected() const { return static_cast<bool>(slot); }
    void Disconnect();
    /// Leaves the handler on the event for as long as its owner lives.
    void Keep() { slot = {}; }

private:
    Shared<detail::Slot> slot;
};

/// An ordered list of handlers. A handler takes either all the arguments or none, may be a coroutine, and is skipped
/// once its owner is destroyed, so nobody needs to unsubscribe on the way out.
template <class... Args>
class Event : public detail::EventBase {
public:
    /// Adds a member function; adding it twice calls it twice.
    template <class Object, class Method, class Class>
    void Add(Object* object, Method Class::* method) {
        Append(MemberHandler(object, method));
    }

    template <class Object, class Method, class Class>
    void AddOnce(Object* object, Method Class::* method) {
        AppendOnce(MemberHandler(object, method));
    }

    /// Removes the last match, if there is one. A raise under way still calls it.
    template <class Object, class Method, class Class>
    void Remove(Object* object, Method Class::* method) {
        RemoveLast(MemberHandler(object, method));
    }

    template <class Object, class Method, class Class>
    Connection Connect(Object* object, Method Class::* method) {
        detail::Handler handler = MemberHandler(object, method);
        handler.slot = Shared<detail::Slot>(new detail::Slot);
        return Attach(std::move(handler));
    }

    /// Adds a lambda, which must not be a coroutine. With a null owner only the connection limits its life.
    template <class Function>
        requires(!std::is_member_pointer_v<Function>)
    Connection Connect(const Tracked* owner, Function function) {
        detail::Handler handler;
        if (owner) handler.owner = owner->LifeRecord();
        handler.slot = Shared<detail::Slot>(new detail::LambdaSlot<Function>(std::move(function)));
        handler.invoke = reinterpret_cast<void (*)()>(&InvokeLambda<Function>);
        return Attach(std::move(handler));
    }

    /// Copies the present handlers of `other` to the end of this event.
    void AddAll(const Event& other) { AppendAll(other); }
    /// Takes off one copy of each present handler of `other`.
    void RemoveAll(const Event& other) { RemoveEach(other); }

    /// Calls the handlers that are on the event now. An error of one goes to the caller and skips the rest.
    void Raise(Args... args) const {
        const Shared<detail::HandlerList> snapshot = list;
        if (!snapshot) return;
        for (const detail::Handler& handler : snapshot->handlers) {
            if (handler.IsLive()) reinterpret_cast<Invoke>(handler.invoke)(handler, args...);
        }
    }

private:
    using Invoke = void (*)(const detail::Handler&, const Args&...);

    Connection Attach(detail::Handler handler) {
        Connection connection{handler.slot};
        Append(std::move(handler));
        return connection;
    }

    template <class Object, class Method, class Class>
    static detail::Handler MemberHandler(Object* object, Method Class::* method) {
        detail::Handler handler;
        static_assert(sizeof(method) == sizeof(handler.member));
        handler.owner = object->LifeRecord();
        handler.object = static_cast<Class*>(object);
        std::memcpy(handler.member.data(), &method, sizeof(method));
        handler.invoke = reinterpret_cast<void (*)()>(&InvokeMember<Method, Class>);
        return handler;
    }

    template <class Method, class Class>
    static void InvokeMember(const detail::Handler& handler, [[maybe_unused]] const Args&... args) {
        Method Class::* method = nullptr;
        std::memcpy(&method, handler.member.data(), sizeof(method));
        Class* object = static_cast<Class*>(handler.object);
        if constexpr (requires { (object->*method)(args...); }) {
            (object->*method)(args...);
        } else {
            (object->*method)();
        }
    }

    template <class Function>
    static void InvokeLambda(const detail::Handler& handler, [[maybe_unused]] const Args&... args) {
        const detail::Slot::Call call{*handler.slot};
        Function& function = *static_cast<detail::LambdaSlot<Function>&>(*handler.slot).function;
        if constexpr (requires { function(args...); }) {
            function(args...);
        } else {
            function();
        }
    }
};

}  // namespace vorn
