#pragma once

#include "controls.h"
#include "engine/navigation/nav_path.h"

namespace vorn {
class Collider;
}

namespace vorn::playtest {

/// Gets the player about the level as a person would, with nothing but the controls. What cannot be done throws.
class Pilot {
public:
    Pilot(GameProbe& game, Controls& controls) : game(game), controls(controls) {}

    void LookAt(Vec3 point);
    /// At a part of it that can be seen from here, if there is one.
    void LookAt(const SceneObject& object);

    /// Follows the navigation mesh, opening doors, crawling and climbing on the way. `arrived` may end the walk early.
    void WalkTo(Vec3 goal, const std::function<bool()>& arrived = {});
    /// Walks to where the object is within reach and in sight; to the object itself if it cannot be selected.
    void Approach(const SceneObject& object);
    /// Approaches it and puts the crosshair on it.
    void Select(const SceneObject& object);
    bool HasSelected(const SceneObject& object);
    void SetCrouched(bool crouched);

    void SetTimeLimit(double seconds) { timeLimit = seconds; }

private:
    std::optional<Vec3> VisiblePoint(const SceneObject& object, Vec3 eyes);
    std::optional<Vec3> FindStandpoint(const SceneObject& object);
    /// Turns towards the point and walks once it is ahead, for one frame.
    void StepTowards(Vec3 point);
    void OpenDoorAhead(Vec3 point);
    void MindTheCeiling(std::span<const Ref<Collider>> crawlSpaces);
    void Climb(NavLinkEnds ladder);
    void GetUnstuck();
    void Halt();

    GameProbe& game;
    Controls& controls;
    NavPath path;
    double timeLimit = 120;
    bool crawling = false;
    float dodgeSide = 1;
};

}  // namespace vorn::playtest
