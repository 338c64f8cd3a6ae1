#pragma once

#include <vector>

#include "engine/async/event.h"
#include "engine/async/ref.h"
#include "engine/tween/tween.h"

namespace vorn::detail {

/// What a `Tween` handle names: the timing of an animation. A subclass gives it an effect.
class TweenState {
public:
    enum class Outcome { Completed, Killed };

    explicit TweenState(Ease ease) : ease(ease) {}
    TweenState(const TweenState&) = delete;
    TweenState& operator=(const TweenState&) = delete;
    virtual ~TweenState() = default;

    bool HasEnded() const { return ended; }
    /// Of all passes together.
    float Length() const { return PassLength() * static_cast<float>(passes); }

    /// Moves on, and ends when its time is up or its target is gone.
    void Advance(float seconds);
    /// Shows the state at a time since the start.
    void Seek(double time);
    void End(Outcome outcome);

    virtual bool Animates(const Tracked& object) const = 0;
    virtual bool HasLostTarget() const = 0;

    Ease ease;
    int passes = 1;
    LoopMode loopMode = LoopMode::Restart;
    bool unscaled = false;
    /// A member of a sequence is moved by that sequence alone.
    bool isMember = false;
    Event<> completed;
    Event<> killed;

private:
    virtual float PassLength() const = 0;
    virtual void Show(float easedProgress) = 0;
    virtual void OnEnded(Outcome) {}

    /// An endless loop would start to stutter within hours on a float.
    double elapsed = 0;
    bool ended = false;
};

/// Drives one value of one target.
class ValueTween final : public TweenState {
public:
    ValueTween(Ref<const Tracked> target, float seconds, std::function<void(float)> show);

    bool Animates(const Tracked& object) const override { return target == &object; }
    bool HasLostTarget() const override { return !target; }

private:
    float PassLength() const override { return seconds; }
    void Show(float easedProgress) override { show(easedProgress); }

    Ref<const Tracked> target;
    float seconds;
    std::function<void(float)> show;
};

class SequenceTween final : public TweenState {
public:
    SequenceTween() : TweenState(Ease::Linear) {}

    void Append(std::shared_ptr<TweenState> member);
    void Join(std::shared_ptr<TweenState> member);
    void AppendInterval(float seconds);

    bool Animates(const Tracked& object) const override;
    bool HasLostTarget() const override;

private:
    struct Member {
        std::shared_ptr<TweenState> tween;
        float start;
    };

    float PassLength() const override { return length; }
    void Show(float easedProgress) override;
    void OnEnded(Outcome outcome) override;

    /// In the order of their starts.
    std::vector<Member> members;
    float length = 0;
    float lastAppendedStart = 0;
    /// Negative until the sequence has been shown.
    float shownTime = -1;
};

}  // namespace vorn::detail
