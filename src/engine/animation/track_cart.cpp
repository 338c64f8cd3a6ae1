/*
 * Treats the path as a curve whose time is the distance from the first point, so that equal steps
 * cover equal lengths. Loading builds the curve and places the cart; each visit then adds speed
 * times frame time.
 */
#include "engine/animation/track_cart.h"

namespace vorn {

void TrackCart::Describe(Schema<TrackCart>& schema) {
    schema.Required("path", &TrackCart::path)
        .Field("loop", &TrackCart::loop)
        .Field("speed", &TrackCart::speed)
        .Field("travelled", &TrackCart::travelled)
        .Field("wheelbase", &TrackCart::wheelbase)
        .Method("SetSpeed", &TrackCart::SetSpeed);
}

void TrackCart::OnLoaded(Reader& reader, const Node& fields) {
    // The way back to the start becomes a stretch of its own and counts towards the length.
    if (loop && !path.empty()) path.push_back(path.front());
    std::vector<KeyCurve::Key> keys;
    for (const Vec3& point : path) {
        if (!keys.empty()) pathLength += Distance(keys.back().value, point);
        keys.push_back({pathLength, point});
    }
    // A loop divides by this length in MoveTo, so it must not be zero.
    if (pathLength <= 0) {
        reader.Fault(fields, "expected a path of at least two different points");
        return;
    }
    track = {keys, Interpolation::Linear, loop ? pathLength : 0};
    MoveTo(travelled);
}

void TrackCart::SetSpeed(float value) {
    speed = value;
    Wake();
}

bool TrackCart::Advance() {
    if (!IsLive() || speed == 0 || track.IsEmpty()) return false;
    const float wanted = travelled + speed * GetClock().Step();
    MoveTo(wanted);
    // On an open path a clamped distance means that an end is reached: on 10 metres, a wanted 10.2
    // becomes 10 and the visits stop until SetSpeed wakes the cart.
    return loop || travelled == wanted;
}

void TrackCart::MoveTo(float distance) {
    // On a loop of 10 metres, -1 becomes 9, so running backwards works too.
    travelled =
        loop ? distance - pathLength * std::floor(distance / pathLength) : std::clamp(distance, 0.0f, pathLength);
    // At the ends of an open path the curve holds its last point, so only one of the two samples
    // lies further along.
    const Vec3 heading = track.Sample(travelled + wheelbase / 2) - track.Sample(travelled - wheelbase / 2);
    GetTransform().SetLocalPosition(track.Sample(travelled));
    GetTransform().SetLocalRotation(Facing(heading));
}

}  // namespace vorn
