/*
 * Turns each named event into one log line, then raises it with its values still typed for the
 * listeners of OnSent.
 */
#include "engine/platform/analytics.h"

namespace vorn {

std::string AnalyticsValue::Text() const {
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

void Analytics::Send(std::string_view name, const AnalyticsValues& values) {
    std::string line{name};
    for (const auto& [key, value] : values) line += fmt::format(" {}={}", key, value.Text());
    log.Info("Analytics: {}", line);
    OnSent.Raise(name, values);
}

}  // namespace vorn
