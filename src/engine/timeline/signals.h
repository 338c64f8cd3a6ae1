#pragma once

#include "engine/scene/method_call.h"

namespace vorn {

class TimelinePlayer;

/// What a marker of a timeline announces. It needs no definition: all who write the same name get the same asset.
class Signal final : public Asset {
public:
    static void FromName(Reader&, const Node&, Signal&) {}
};

/// A signal as one marker sends it, with at most one value.
struct SignalMarker {
    AssetRef<Signal> signal;
    std::optional<std::string> text;
    std::optional<Ref<SceneObject>> object;
};

/// A component that is told of the signals of the timeline players on its object.
class ISignalListener : public virtual Tracked {
public:
    /// For the content check: a signal to which nobody listens is a fault.
    virtual bool ListensTo(const Signal& signal) const = 0;
    /// Called for every marker, whatever its signal.
    virtual void OnNotify(TimelinePlayer& origin, const SignalMarker& marker) = 0;
};

/// Answers signals with the calls that content has set up for them.
class SignalReceiver final : public Component, public virtual ISignalListener {
public:
    static void Describe(Schema<SignalReceiver>& schema);

    bool ListensTo(const Signal& signal) const override;
    void OnNotify(TimelinePlayer& origin, const SignalMarker& marker) override;

private:
    struct Reactions {
        static void Read(Reader& reader, const Node& node, Reactions& reactions);

        std::vector<std::pair<AssetRef<Signal>, MethodCall>> calls;
    };

    Reactions reactions;
};

}  // namespace vorn
