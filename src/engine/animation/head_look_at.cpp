/*
 * Keeps the animated rotation of a head apart from the turn laid over it. Each visit takes a fresh
 * base if something else has rotated the head, eases the angles towards the target or back to
 * zero, and writes base and turn together. Once the target is gone and the turn has all but faded,
 * the plain base is restored and the visits end.
 */
#include "engine/animation/head_look_at.h"

namespace vorn {
namespace {

constexpr float kSettledDegrees = 0.1f;

}  // namespace

void HeadLookAt::Describe(Schema<HeadLookAt>& schema) {
    schema.Field("head", &HeadLookAt::head)
        .Field("target", &HeadLookAt::target)
        .Field("maxYaw", &HeadLookAt::maxYaw)
        .Field("maxPitch", &HeadLookAt::maxPitch)
        .Field("turnSeconds", &HeadLookAt::turnSeconds);
}

void HeadLookAt::SetTarget(const Ref<Transform>& value) {
    target = value;
    Wake();
}

Vec3 HeadLookAt::AnglesToTarget(const Transform& turned) const {
    // The head's rotation without its turn, so that the limits count from the animated pose and
    // not from the last result.
    const Quat facing = turned.Parent() ? turned.Parent()->Rotation() * animated : animated;
    const Vec3 wanted = ToEuler(Facing(glm::conjugate(facing) * (target->Position() - turned.Position())));
    const Vec3 limits{maxPitch, maxYaw, 0};
    return glm::clamp(Vec3{Wrap180(wanted.x), Wrap180(wanted.y), 0}, -limits, limits);
}

bool HeadLookAt::Advance() {
    const bool looks = IsLive() && target;
    if (!looks && !written) return false;

    Transform& turned = head ? *head : GetTransform();
    // In a frame in which nothing animates the head, it still has the last frame's turn on it.
    if (turned.LocalRotation() != written) animated = turned.LocalRotation();

    // The share of the way covered this frame, which keeps the pace independent of the frame rate:
    // a step as long as `turnSeconds` covers 0.63 of what is left.
    const float follow = turnSeconds > 0 ? 1 - std::exp(-GetClock().Step() / turnSeconds) : 1;
    angles = Lerp(angles, looks ? AnglesToTarget(turned) : Vec3{0}, follow);
    if (!looks && Length(angles) < kSettledDegrees) {
        angles = Vec3{0};
        // With nothing on record, the next visit compares unequal and takes the head's current
        // rotation as its base.
        written.reset();
        turned.SetLocalRotation(animated);
        return false;
    }
    written = animated * FromEuler(angles);
    turned.SetLocalRotation(*written);
    return true;
}

}  // namespace vorn
