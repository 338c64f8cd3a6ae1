/*
 * Maps signals to method calls: content is read into a flat list of pairs, which a notification
 * walks from front to back.
 */
#include "engine/timeline/signals.h"

#include "engine/animation/keyed_content.h"
#include "engine/timeline/detail/markers.h"

namespace vorn {

void SignalReceiver::Reactions::Read(Reader& reader, const Node& node, Reactions& reactions) {
    for (const auto& [name, calls] : EntriesOf(reader, node)) {
        const auto signal = reader.Read<AssetRef<Signal>>(name);
        for (const Node& call : OneOrMany(calls)) reactions.calls.emplace_back(signal, detail::ReadCall(reader, call));
    }
}

void SignalReceiver::Describe(Schema<SignalReceiver>& schema) { schema.Field("reactions", &SignalReceiver::reactions); }

bool SignalReceiver::ListensTo(const Signal& signal) const {
    // Compares by identity, which suffices since equal names give the same asset.
    return std::ranges::any_of(reactions.calls, [&](const auto& reaction) { return reaction.first == &signal; });
}

void SignalReceiver::OnNotify(TimelinePlayer& /*origin*/, const SignalMarker& marker) {
    for (const auto& [signal, call] : reactions.calls) {
        // One signal may have several calls, which run in the order written. The marker's text and
        // object are not passed on.
        if (signal == marker.signal) call.Invoke();
    }
}

}  // namespace vorn
