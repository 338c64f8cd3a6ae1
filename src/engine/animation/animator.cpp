/*
 * Runs a state machine whose states are played by phase, a fraction of their length, and mixes
 * their clips into a rig. Each `Advance` enters a due transition, moves the older runs and then
 * the current one on, applies the mix and calls the events that were passed. `PaceOf` and
 * `Progress` walk the same blends through `VisitClips`, so a state's speed and its look follow the
 * same parameters. When `MayRest` finds nothing left to do, `Advance` returns false, and requests
 * from outside call `Wake`.
 */
#include "engine/animation/animator.h"

#include "engine/tween/ease.h"

namespace vorn {
namespace {

using Motion = AnimatorGraph::Motion;
using Parameter = AnimatorGraph::Parameter;

/// A state that does not loop stops this far beyond its ends, so that the events at the very ends are passed.
constexpr double kOverrun = 1e-6;
/// A damped parameter this near its goal takes it, so that the animator can come to rest.
constexpr float kArrived = 1e-4f;

}  // namespace

void Animator::Describe(Schema<Animator>& schema) {
    schema.Field("graph", &Animator::graph)
        .Field("overrides", &Animator::overrides)
        .Field("unscaled", &Animator::unscaled)
        .Field("partial", &Animator::partial)
        .Field("resetsWhenHidden", &Animator::resetsWhenHidden)
        .Method("Play", &Animator::Play);
}

void Animator::OnLoaded(Reader& reader, const Node& /*fields*/) {
    if (!graph) return;
    rig.emplace(GetObject(), Rig::Tolerance{.bones = partial, .methods = partial});
    for (const ClipRef& clip : graph->Clips()) rig->Prepare(Overridden(*clip), reader.GetFaults());
    fading.reserve(kMostFadingRuns);
    Reset();
}

void Animator::OnDisabled() {
    // Disabling the component alone keeps the state; only an object that is no longer active
    // starts over.
    if (resetsWhenHidden && !GetObject().IsActive()) Reset();
}

float Animator::GetFloat(std::string_view name) const {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    return found == parameters.end() ? 0 : found->value;
}

void Animator::SetFloat(std::string_view name, float value) {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    if (found == parameters.end()) {
        // New names go behind the graph's own, which conditions and blends find by index and which
        // must therefore keep their places.
        parameters.push_back({std::string{name}, value});
    } else if (std::exchange(found->value, value) != value) {
        Wake();
    }
}

void Animator::SetFloat(std::string_view name, float goal, float dampSeconds, float stepSeconds) {
    // From 0 to a goal of 1 with both times at 0.1, about 0.37 of the way is left, which gives
    // 0.63.
    const float left = dampSeconds > 0 ? (GetFloat(name) - goal) * std::exp(-stepSeconds / dampSeconds) : 0;
    SetFloat(name, std::abs(left) < kArrived ? goal : goal + left);
}

void Animator::CrossFade(std::string_view state, float fraction, float startPhase) {
    const State* found = graph ? graph->FindState(state) : nullptr;
    if (!found) {
        Log().Error("{}: there is no state '{}'", DebugName(), state);
        return;
    }
    // Taken before the frame is noted, so a second request in one frame still keeps the state from
    // before the first.
    stateBeforeRequest = CurrentState();
    requestFrame = GetClock().Frame();
    Enter(*found, fraction * LengthOf(*found), startPhase);
    Wake();
}

Animator::StateInfo Animator::CurrentState() const {
    if (requestFrame == GetClock().Frame()) return stateBeforeRequest;
    if (!current.state) return {};
    return {current.state->name, LengthOf(*current.state), static_cast<float>(current.phase)};
}

void Animator::SetOverrides(const AssetRef<AnimatorOverrides>& value) {
    overrides = value;
    Wake();
}

void Animator::Rebind() {
    Reset();
    if (rig) rig->Apply();
    Wake();
}

void Animator::Reset() {
    if (!graph) return;
    // Parameters come first, since `Enter` reads them for the pace. Entering without a fade drops
    // the run before, which at loading has no state yet.
    parameters = graph->Parameters();
    requestFrame.reset();
    Enter(graph->States().front(), 0, 0);
}

const AnimationClip& Animator::Overridden(const AnimationClip& clip) const {
    return overrides ? overrides->Replacement(clip) : clip;
}

/// Visits the clip, or null for none, the weight and the speed of each part of the motion that has a weight.
template <class Visit>
void Animator::VisitClips(const Motion& motion, float weight, float speed, Visit& visit) const {
    if (weight <= 0) return;
    speed *= motion.speed * (motion.speedBy ? parameters[*motion.speedBy].value : 1);
    if (motion.parts.empty()) {
        visit(motion.clip ? &Overridden(*motion.clip) : nullptr, weight, speed);
        return;
    }
    const float value = parameters[motion.blendedBy].value;
    const auto next = std::ranges::upper_bound(motion.parts, value, {}, &Motion::threshold);
    // With parts at 0 and 1, a value of 0.25 gives them weights of 0.75 and 0.25. Outside the
    // thresholds both are the same end part.
    const Motion& below = next == motion.parts.begin() ? *next : *(next - 1);
    const Motion& above = next == motion.parts.end() ? below : *next;
    const float towardsAbove = InverseLerp(below.threshold, above.threshold, value);
    VisitClips(below, weight * (1 - towardsAbove), speed, visit);
    VisitClips(above, weight * towardsAbove, speed, visit);
}

Animator::Pace Animator::PaceOf(const State& state) const {
    Pace pace;
    float leadingWeight = 0;
    auto add = [&](const AnimationClip* clip, float weight, float speed) {
        // Half a clip of 1 second and half of one of 0.5 seconds give 0.5 + 1 = 1.5 phases a
        // second. The clips of a state share its phase and so stay in step.
        pace.phasesPerSecond += weight * speed / (clip ? clip->Length() : 1);
        pace.loops = pace.loops || (clip && clip->Loops());
        pace.neverRests = pace.neverRests || (clip && clip->NeverRests());
        if (weight <= leadingWeight) return;
        leadingWeight = weight;
        pace.leadingClip = clip;
    };
    VisitClips(state.motion, 1, 1, add);
    return pace;
}

float Animator::LengthOf(const State& state) const {
    const float rate = std::abs(PaceOf(state).phasesPerSecond);
    return rate > 0 ? 1 / rate : 1;
}

void Animator::Enter(const State& state, float fadeSeconds, float startPhase) {
    if (fadeSeconds > 0) {
        // The shares of the fading runs add up to 1. Interrupted halfway, the current run takes
        // 0.5 and the older ones are halved; a dropped run hands its share to the current one.
        current.share = FadedIn();
        for (Run& run : fading) run.share *= 1 - current.share;
        if (fading.size() == kMostFadingRuns) {
            const auto faintest = std::ranges::min_element(fading, {}, &Run::share);
            current.share += faintest->share;
            fading.erase(faintest);
        }
        fading.push_back(current);
    } else {
        fading.clear();
    }
    fadeLength = fadeSeconds;
    fadeTime = 0;
    current = {&state, PaceOf(state).phasesPerSecond < 0 ? 1 - startPhase : startPhase};
}

// Runs stay in `fading` only while `fadeLength` is above 0, so there is no division by zero.
float Animator::FadedIn() const { return fading.empty() ? 1 : ApplyEase(Ease::InOutSine, fadeTime / fadeLength); }

const AnimatorGraph::Transition* Animator::DueTransition() const {
    for (const AnimatorGraph::Transition& transition : current.state->transitions) {
        const auto holds = [this](const AnimatorGraph::Condition& condition) { return condition.Holds(parameters); };
        if (!std::ranges::all_of(transition.conditions, holds)) continue;
        if (transition.fromAnywhere && &graph->States()[transition.target] == current.state) {
            if (transition.conditions.empty()) continue;
            // The state asked for is already playing, and later transitions must not lead away
            // from it while these conditions hold.
            return nullptr;
        }
        if (!transition.after) return &transition;
        const double played = PaceOf(*current.state).phasesPerSecond < 0 ? 1 - current.phase : current.phase;
        // The mark must be passed, not just reached: a finished state meets an `after` of 1
        // because its phase goes on to 1 + `kOverrun`.
        if (played > *transition.after) return &transition;
    }
    return nullptr;
}

Animator::Pace Animator::Progress(Run& run, float seconds, float weight) {
    const Pace pace = PaceOf(*run.state);
    run.phase += seconds * pace.phasesPerSecond;
    if (!pace.loops) run.phase = std::clamp(run.phase, -kOverrun, 1 + kOverrun);
    auto mix = [&](const AnimationClip* clip, float clipWeight, float /*speed*/) {
        if (clip) rig->Mix(*clip, run.phase, clipWeight);
    };
    VisitClips(run.state->motion, weight, 1, mix);
    return pace;
}

bool Animator::MayRest(const Pace& pace) const {
    if (!fading.empty() || DueTransition()) return false;
    if (pace.phasesPerSecond == 0) return true;
    const auto isTimed = [](const AnimatorGraph::Transition& transition) { return transition.after.has_value(); };
    // A loop whose clips stand still must run on if a timed transition waits for its phase.
    if (pace.neverRests || (pace.loops && std::ranges::any_of(current.state->transitions, isTimed))) return false;
    return pace.phasesPerSecond > 0 ? current.phase > 1 : current.phase < 0;
}

bool Animator::Advance() {
    if (!IsLive() || !graph) return false;
    if (const auto* transition = DueTransition())
        Enter(graph->States()[transition->target], transition->fadeSeconds, 0);

    const float seconds = GetClock().Step(unscaled ? TimeBase::Unscaled : TimeBase::Scaled);
    fadeTime += seconds;
    if (fadeTime >= fadeLength) fading.clear();
    const float fadedIn = FadedIn();
    for (Run& run : fading) Progress(run, seconds, run.share * (1 - fadedIn));
    const double from = current.phase;
    const Pace pace = Progress(current, seconds, fadedIn);
    const double to = current.phase;
    const bool goesOn = !MayRest(pace);

    // From here on the game's own code runs, which may ask for another state.
    rig->Apply();
    // Only the current state calls events, and in a blend only its heaviest clip does; fading runs
    // are silent.
    if (pace.leadingClip) rig->CallEvents(*pace.leadingClip, from, to);
    return goesOn;
}

}  // namespace vorn
