#pragma once

#include "engine/scene/component.h"
#include "game/player/interfaces/camera.h"

namespace vorn {

class ISettings;

/// How far the player can turn: X is the yaw and Y the pitch, in degrees. He has one set for walking, and each close
/// view brings its own.
class CameraParameters final : public Component, public virtual ICameraParameters {
public:
    static void Describe(Schema<CameraParameters>& schema);

    Vec2 DoOrbit(Vec2 desiredRotation, Vec2 delta) const override;
    Vec2 CentreView() const override { return Vec2{minX + maxX, minY + maxY} * 0.5f; }

private:
    bool limitX = false;
    float minX = 0;
    float maxX = 0;
    bool limitY = false;
    float minY = 0;
    float maxY = 0;
    Ref<ISettings> settings;
};

}  // namespace vorn
