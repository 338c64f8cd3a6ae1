#include "engine/tween/ease.h"

#include <array>
#include <cmath>

#include "engine/math/math.h"

namespace vorn {
namespace {

constexpr float kBackOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;
/// The in-out forms squeeze a curve into half the time, so they widen it to keep its character.
constexpr float kInOutBackWidening = 1.525f;
constexpr float kInOutElasticWidening = 1.5f;

float Sine(float t) { return 1.0f - std::cos(t * kPi / 2.0f); }

template <int Exponent>
float Power(float t) {
    return std::pow(t, static_cast<float>(Exponent));
}

float Exponential(float t) { return std::exp2(10.0f * (t - 1.0f)); }

float Circular(float t) { return 1.0f - std::sqrt(1.0f - t * t); }

float Elastic(float t, float period) { return Exponential(t) * std::cos((t - 1.0f) * 2.0f * kPi / period); }

float Back(float t, float overshoot) { return t * t * ((overshoot + 1.0f) * t - overshoot); }

/// A ball dropped at t = 1 and watched backwards: one fall and three ever lower hops.
float Bounce(float t) {
    struct Arc {
        float end, middle, height;
    };
    static constexpr std::array<Arc, 4> kArcs{
        {{1.0f, 0.0f, 1.0f}, {2.0f, 1.5f, 0.25f}, {2.5f, 2.25f, 0.0625f}, {2.75f, 2.625f, 0.015625f}}};

    const float time = (1.0f - t) * kArcs.back().end;
    for (const Arc& arc : kArcs) {
        if (time <= arc.end) return arc.height - (time - arc.middle) * (time - arc.middle);
    }
    return 0.0f;
}

using Shape = float (*)(float);

/// The ease-in curve from which a family's three forms are made.
struct Family {
    Shape in;
    Shape halfOfInOut = in;
};

/// In the order of `Ease`.
constexpr std::array<Family, 10> kFamilies{{
    {Sine},
    {Power<2>},
    {Power<3>},
    {Power<4>},
    {Power<5>},
    {Exponential},
    {Circular},
    {[](float t) { return Elastic(t, kElasticPeriod); },
     [](float t) { return Elastic(t, kElasticPeriod * kInOutElasticWidening); }},
    {[](float t) { return Back(t, kBackOvershoot); },
     [](float t) { return Back(t, kBackOvershoot * kInOutBackWidening); }},
    {Bounce},
}};

enum class Form { In, Out, InOut };
constexpr std::size_t kFormsInFamily = 3;

}  // namespace

float ApplyEase(Ease ease, float progress) {
    if (progress <= 0.0f) return 0.0f;
    if (progress >= 1.0f) return 1.0f;
    if (ease == Ease::Linear) return progress;

    const auto index = static_cast<std::size_t>(ease) - static_cast<std::size_t>(Ease::InSine);
    const Family& family = kFamilies[index / kFormsInFamily];
    const auto form = static_cast<Form>(index % kFormsInFamily);
    if (form == Form::In) return family.in(progress);
    if (form == Form::Out) return 1.0f - family.in(1.0f - progress);
    if (progress < 0.5f) return family.halfOfInOut(2.0f * progress) / 2.0f;
    return 1.0f - family.halfOfInOut(2.0f - 2.0f * progress) / 2.0f;
}

}  // namespace vorn
