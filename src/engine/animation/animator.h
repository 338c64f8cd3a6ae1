#pragma once

#include "engine/animation/animator_graph.h"
#include "engine/animation/moving_component.h"
#include "engine/animation/rig.h"

namespace vorn {

/// Plays the states of a graph on the figure below its object. A disabled animator keeps its state and leaves the bones
/// alone. It can be set up while it is disabled or inactive, and sleeps while nothing moves.
class Animator final : public MovingComponent {
public:
    struct StateInfo {
        std::string_view name;
        /// In seconds, at the state's present speed. A state that plays nothing is one second long.
        float length = 1;
        /// 0 at the state's start and 1 at its end; a loop counts on.
        float phase = 0;
    };

    Animator() : MovingComponent(Phase::Animation) {}

    static void Describe(Schema<Animator>& schema);

    /// A parameter that the graph does not declare reads as 0 until it is set, and then keeps its value.
    float GetFloat(std::string_view name) const;
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    void SetFloat(std::string_view name, float value);
    /// Moves the parameter towards `goal` as `stepSeconds` do of an approach that takes about `dampSeconds`.
    void SetFloat(std::string_view name, float goal, float dampSeconds, float stepSeconds);
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }

    /// Switches to a state at once, and to its start. An unknown state is logged as an error.
    void Play(const std::string& state) { CrossFade(state, 0); }
    /// Fades to a state over that fraction of its length, starting `startPhase` of the way into it.
    void CrossFade(std::string_view state, float fraction, float startPhase = 0);
    /// The state being played or faded to. In the frame of a request it is still the one from before.
    StateInfo CurrentState() const;

    /// Takes effect at once, in the state being played too. An empty ref brings back the graph's own clips.
    void SetOverrides(const AssetRef<AnimatorOverrides>& value);

    /// Back to the first state, the parameters' first values and the rest pose.
    void Rebind();

private:
    using State = AnimatorGraph::State;

    /// A state that is being played.
    struct Run {
        const State* state = nullptr;
        double phase = 0;
        /// Of what the newest run leaves to the older ones.
        float share = 0;
    };

    /// What a state's blends come to with the present parameters.
    struct Pace {
        float phasesPerSecond = 0;
        const AnimationClip* leadingClip = nullptr;
        bool loops = false;
        bool neverRests = false;
    };

    /// Beyond this many interrupted fades, the faintest is dropped.
    static constexpr std::size_t kMostFadingRuns = 8;

    void OnLoaded(Reader& reader, const Node& fields) override;
    void OnDisabled() override;
    bool Advance() override;

    template <class Visit>
    void VisitClips(const AnimatorGraph::Motion& motion, float weight, float speed, Visit& visit) const;
    const AnimationClip& Overridden(const AnimationClip& clip) const;
    Pace PaceOf(const State& state) const;
    float LengthOf(const State& state) const;
    void Reset();
    void Enter(const State& state, float fadeSeconds, float startPhase);
    const AnimatorGraph::Transition* DueTransition() const;
    float FadedIn() const;
    Pace Progress(Run& run, float seconds, float weight);
    bool MayRest(const Pace& pace) const;

    AssetRef<AnimatorGraph> graph;
    AssetRef<AnimatorOverrides> overrides;
    bool unscaled = false;
    bool partial = false;
    bool resetsWhenHidden = false;

    std::optional<Rig> rig;
    std::vector<AnimatorGraph::Parameter> parameters;
    Run current;
    /// Oldest first.
    std::vector<Run> fading;
    float fadeLength = 0;
    float fadeTime = 0;
    StateInfo stateBeforeRequest;
    std::optional<std::uint64_t> requestFrame;
};

}  // namespace vorn
