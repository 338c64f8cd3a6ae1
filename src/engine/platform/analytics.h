#pragma once

#include <variant>

#include "engine/scene/world.h"

namespace vorn {

/// A bool, a number or a text. An enumerator counts as its name.
struct AnalyticsValue {
    AnalyticsValue(bool flag) : value(flag) {}
    AnalyticsValue(int number) : value(number) {}
    AnalyticsValue(std::string text) : value(std::move(text)) {}
    AnalyticsValue(std::string_view text) : value(std::string{text}) {}
    AnalyticsValue(const char* text) : value(std::string{text}) {}
    template <class E>
        requires std::is_enum_v<E>
    AnalyticsValue(E enumerator) : AnalyticsValue(EnumName(enumerator)) {}

    std::string Text() const;
    bool operator==(const AnalyticsValue&) const = default;

    std::variant<bool, int, std::string> value;
};

using AnalyticsValues = std::map<std::string, AnalyticsValue, std::less<>>;

/// Takes named events. They go to the log as "Analytics: StartGame GameMode=Easy Lifes=3"; nothing leaves the machine.
class Analytics final : public System {
public:
    explicit Analytics(World& world) : log(world.Log()) {}

    void Send(std::string_view name, const AnalyticsValues& values = {});

    Event<std::string_view, const AnalyticsValues&> OnSent;

private:
    Logger& log;
};

}  // namespace vorn
