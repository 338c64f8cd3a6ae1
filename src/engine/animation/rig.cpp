/*
 * Binds each clip once to the figure's bones and methods, then poses the figure in two steps. Mix
 * adds weighted samples to sums kept in the bones, and Apply turns the sums into transforms
 * relative to the rest pose and clears them for the next round. CallEvents is separate from posing
 * and works from a range of phases alone.
 */
#include "engine/animation/rig.h"

namespace vorn {
namespace {

constexpr Quat kUnturned{1, 0, 0, 0};

/// A rotation has two signs, and only those on one side can be averaged.
Quat AddTurn(const Quat& sum, const Quat& turn, float weight) {
    // While the sum is still zero the dot is 0, so the first turn goes in with its own sign.
    return sum + turn * (glm::dot(sum, turn) < 0 ? -weight : weight);
}

}  // namespace

void Rig::Bone::Mix(BoneChannel channel, Vec3 value, float weight) {
    const auto index = static_cast<std::size_t>(channel);
    weights[index] += weight;
    if (channel == BoneChannel::Rotation) {
        turn = AddTurn(turn, FromEuler(value), weight);
    } else {
        sums[index] += value * weight;
    }
}

void Rig::Bone::Apply() {
    // The sums are taken and cleared before anything is written, so that a bone without its object
    // gathers nothing, and a Mix set off by SetActive below counts towards the next pose.
    const Quat mixedTurn = std::exchange(turn, Quat{0, 0, 0, 0});
    const auto mixed = std::exchange(sums, {});
    // `before` receives the weights of the last pose, `appliedWeights` those of this one, and
    // `weights` goes back to zero.
    const auto before = std::exchange(appliedWeights, std::exchange(weights, {}));
    if (!object) return;

    Transform& transform = object->GetTransform();
    for (std::size_t index = 0; index < kChannels; ++index) {
        // A channel that has just lost its clips is written once more, which puts it at rest, and
        // is then left alone.
        if (appliedWeights[index] == 0 && before[index] == 0) continue;
        // Weights that add up to 0.25 leave 0.75 to the rest pose; those above 1 leave nothing.
        const float resting = std::max(1 - appliedWeights[index], 0.0f);
        switch (static_cast<BoneChannel>(index)) {
            case BoneChannel::Rotation:
                // Clip rotations are relative to rest, so the rest pose joins the average as no
                // turn at all. Normalizing makes a rotation of the weighted sum again.
                transform.SetLocalRotation(restRotation * glm::normalize(AddTurn(mixedTurn, kUnturned, resting)));
                break;
            case BoneChannel::Position:
                // Positions are offsets, and a missing weight simply adds none: an offset of 2 at
                // weight 0.5 moves the bone by 1.
                transform.SetLocalPosition(restPosition + mixed[index]);
                break;
            case BoneChannel::Scale:
                // Scales are factors, and rest counts as 1: a factor of 2 at weight 0.25 gives 0.5
                // + 0.75 = 1.25.
                transform.SetLocalScale(restScale * (mixed[index] + resting));
                break;
            case BoneChannel::Active:
                // The heavier side wins. At exactly 0.5 the object is inactive.
                object->SetActive(mixed[index].x + (restActive ? resting : 0) > 0.5f);
                break;
        }
    }
}

void Rig::Prepare(const AnimationClip& clip, Faults& faults) {
    // Bindings go by the clip's address, so a clip has to stay where it is while the rig uses it.
    if (FindBinding(clip)) return;
    Binding& binding = bindings.emplace_back();
    binding.clip = &clip;
    for (const AnimationClip::Track& track : clip.Tracks()) {
        // A missing bone still takes its place as a null, which keeps the list in step with the
        // clip's tracks.
        if (binding.bones.emplace_back(FindBone(track.bone)) || tolerance.bones) continue;
        faults.Add(track.source, fmt::format("{} has no bone '{}'", root.Path(), track.bone));
    }
    Reader reader{root.GetWorld(), faults};
    for (const AnimationClip::Call& event : clip.Events()) {
        binding.calls.push_back(MethodCall::BindAll(reader, root, event.method.Text(), event.argument));
        if (!binding.calls.back().empty() || tolerance.methods) continue;
        faults.Add(event.method, fmt::format("no component of {} has a method '{}'", root.Path(), event.method.Text()));
    }
}

void Rig::Show(const AnimationClip& clip, float seconds) {
    Mix(clip, seconds / clip.Length(), 1);
    Apply();
}

void Rig::Mix(const AnimationClip& clip, double phase, float weight) {
    const Binding& binding = BindingOf(clip);
    // In a looping clip of 4 seconds, phase 2.25 is second 1 and phase -0.25 is second 3. Other
    // clips are sampled past their ends as asked.
    const float seconds = static_cast<float>(clip.Loops() ? phase - std::floor(phase) : phase) * clip.Length();
    for (std::size_t index = 0; index < binding.bones.size(); ++index) {
        const AnimationClip::Track& track = clip.Tracks()[index];
        if (Bone* bone = binding.bones[index]) bone->Mix(track.channel, track.curve.Sample(seconds), weight);
    }
}

void Rig::Apply() {
    // By index, since activating an object may add bones, and growing a deque invalidates its
    // iterators.
    for (std::size_t index = 0; index < bones.size(); ++index) bones[index].Apply();
}

void Rig::CallEvents(const AnimationClip& clip, double from, double to) {
    const std::size_t count = clip.Events().size();
    if (count == 0) return;
    const Binding& binding = BindingOf(clip);
    const double direction = to >= from ? 1 : -1;
    // An event at the very end of a pass lies at the start of the next, so the search starts a pass early.
    const double firstPass = clip.Loops() ? std::floor(from) - direction : 0;
    // From 1 to 1.1 the passes are 0 and 1. Pass 0 is the one that finds an event at the clip's
    // very end, at phase 0 + 1 = 1.
    const int passes = clip.Loops() ? static_cast<int>(std::abs(std::floor(to) - firstPass)) + 1 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        for (std::size_t step = 0; step < count; ++step) {
            // Backwards, the events are met from last to first.
            const std::size_t index = direction > 0 ? step : count - 1 - step;
            const double phase = firstPass + pass * direction + clip.Events()[index].time / clip.Length();
            // A step that ends on an event leaves it to the next one, which starts there, so it is
            // called once. Equal phases call nothing.
            if ((phase - from) * direction < 0 || (to - phase) * direction <= 0) continue;
            for (const MethodCall& call : binding.calls[index]) root.GetWorld().Guard([&] { call.Invoke(); }, &root);
        }
    }
}

const Rig::Binding* Rig::FindBinding(const AnimationClip& clip) const {
    const auto found = std::ranges::find(bindings, &clip, &Binding::clip);
    return found == bindings.end() ? nullptr : &*found;
}

const Rig::Binding& Rig::BindingOf(const AnimationClip& clip) {
    // A binding with faults is kept as well, so they are logged on the first use and not on each
    // frame.
    if (const Binding* known = FindBinding(clip)) return *known;
    Faults faults;
    Prepare(clip, faults);
    for (const std::string& line : faults.Lines()) root.GetWorld().Log().Error("{}", line);
    return bindings.back();
}

Rig::Bone* Rig::FindBone(const std::string& name) {
    const Ref<SceneObject> object = name == "self" ? Ref<SceneObject>{root} : root.FindChild(name);
    if (!object) return nullptr;
    // Tracks of one object share a bone. Its rest pose is therefore read once, and a clip bound
    // later does not mistake a mixed pose for it.
    if (const auto known = std::ranges::find(bones, object, &Bone::object); known != bones.end()) return &*known;

    const Transform& transform = object->GetTransform();
    bones.push_back({.object = object,
                     .restPosition = transform.LocalPosition(),
                     .restRotation = transform.LocalRotation(),
                     .restScale = transform.LocalScale(),
                     .restActive = object->IsSelfActive()});
    return &bones.back();
}

}  // namespace vorn
