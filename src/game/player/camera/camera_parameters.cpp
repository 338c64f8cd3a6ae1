/*
 * Turns a look input into new angles, scaled by the player's sensitivity and the frame's step, and
 * held within those limits that are switched on.
 */
#include "game/player/camera/camera_parameters.h"

#include "game/core/interfaces/settings.h"

namespace vorn {

void CameraParameters::Describe(Schema<CameraParameters>& schema) {
    schema.Field("limitX", &CameraParameters::limitX)
        .Field("minX", &CameraParameters::minX)
        .Field("maxX", &CameraParameters::maxX)
        .Field("limitY", &CameraParameters::limitY)
        .Field("minY", &CameraParameters::minY)
        .Field("maxY", &CameraParameters::maxY)
        .Inject(&CameraParameters::settings);
}

Vec2 CameraParameters::DoOrbit(Vec2 desiredRotation, Vec2 delta) const {
    const Vec2 turn = delta * settings->SensivityValue() * GetClock().Step();
    // The axes cross over: y of the input turns the yaw, x the pitch. Only the pitch obeys the
    // inversion setting.
    const float yaw = desiredRotation.x - turn.y;
    const float pitch = desiredRotation.y + (settings->InvertY() ? -turn.x : turn.x);
    // With a maximum of 90, a yaw of 95 becomes 90 if `limitX` is set and stays 95 if not.
    return {limitX ? glm::clamp(yaw, minX, maxX) : yaw, limitY ? glm::clamp(pitch, minY, maxY) : pitch};
}

}  // namespace vorn
