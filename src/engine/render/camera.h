#pragma once

#include "engine/scene/component.h"

namespace vorn {

/// Shows the world along its object's forward direction. Cameras draw by rising `order`, and of equals the one enabled
/// last is on top. Screen points are pixels from the lower-left corner.
class Camera final : public Component {
public:
    enum class Background {
        /// The environment's sky, or the background colour while there is none.
        Sky,
        Color,
        /// Draws over the cameras below, whatever their depth: for the item in the player's hand.
        None,
    };

    static void Describe(Schema<Camera>& schema);

    /// From the bottom of the screen to the top, in degrees.
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }
    float NearClip() const;
    float FarClip() const { return farClip; }
    void SetFarClip(float metres) { farClip = metres; }
    int Order() const { return order; }

    bool Shows(Layer layer) const { return layers.Contains(layer); }

    Background GetBackground() const { return background; }
    void SetBackground(Background value) { background = value; }
    Color BackgroundColor() const { return backgroundColor; }
    void SetBackgroundColor(const Color& value) { backgroundColor = value; }

    /// Starts at the camera's position.
    Ray ScreenPointToRay(Vec2 point) const;
    /// x and y in pixels; z is the distance in front of the camera, negative behind it.
    Vec3 WorldToScreen(Vec3 point) const;
    /// Turns x and y into fractions of the screen, and keeps z.
    Vec3 ScreenToViewport(Vec3 point) const;

    /// Half the width and height of what is seen one metre ahead.
    Vec2 HalfViewAtOneMetre() const;
    Mat4 ViewProjection() const;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    Vec2 ScreenSize() const;

    float fieldOfView = 60;
    float nearClip = 0.05f;
    float farClip = 200;
    int order = 0;
    LayerMask layers = LayerMask::All();
    Background background = Background::Sky;
    Color backgroundColor{0, 0, 0, 1};
};

}  // namespace vorn
