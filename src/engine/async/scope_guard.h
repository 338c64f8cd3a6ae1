#pragma once

#include <utility>

#include "engine/async/errors.h"

namespace vorn {

/// Sets a busy flag and clears it on every way out of the scope, the unwinding of a destroyed owner's flow included.
class [[nodiscard]] ScopedFlag {
public:
    explicit ScopedFlag(bool& flag) : flag(flag) { flag = true; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;
    ~ScopedFlag() { flag = false; }

private:
    bool& flag;
};

/// Runs an action on every way out of the scope, unless it is dismissed. An error of the action is logged.
template <class Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action) : action(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

    ~ScopeExit() {
        if (dismissed) return;
        try {
            action();
        } catch (...) {
            ReportStrayError("A scope guard: " + ErrorText(std::current_exception()));
        }
    }

    void Dismiss() { dismissed = true; }

private:
    Action action;
    bool dismissed = false;
};

}  // namespace vorn
