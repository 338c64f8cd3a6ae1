#pragma once

#include "engine/scene/component.h"

namespace vorn {

/// Fades and switches everything on and below its object. Groups nest: opacities multiply, and each switch must be on
/// in all of them.
class CanvasGroup final : public Component {
public:
    static void Describe(Schema<CanvasGroup>& schema);

    float Opacity() const { return opacity; }
    void SetOpacity(float value) { opacity = Clamp01(value); }

    /// When false, its opacity is its own, whatever the groups above it have.
    bool InheritsOpacity() const { return inheritsOpacity; }
    void SetInheritsOpacity(bool value) { inheritsOpacity = value; }
    /// Whether buttons and other controls answer.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }

    /// Whether pointers land here at all, whatever the opacity; otherwise they reach what lies behind.
    bool CatchesPointers() const { return catchesPointers; }
    void SetCatchesPointers(bool value) { catchesPointers = value; }

private:
    float opacity = 1;
    bool inheritsOpacity = true;
    bool interactable = true;
    bool catchesPointers = true;
};

/// What a number of groups come to together.
struct GroupEffect {
    /// Of the groups on an object and on all its ancestors.
    static GroupEffect At(const SceneObject& object);
    /// Of the object's own group alone.
    static GroupEffect Of(const SceneObject& object);

    float opacity = 1;
    bool interactable = true;
    bool catchesPointers = true;
    bool inheritsOpacity = true;
};

}  // namespace vorn
