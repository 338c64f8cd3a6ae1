/*
 * Gives the animation tests a small jointed figure and a component that records the events its
 * clips call. FigureWorld puts the figure's template in front of a test's own definitions and
 * registers the animation types, after which SpawnFigure can build the figure with further
 * components.
 */
#pragma once

#include "engine/animation/animation_types.h"
#include "support/test_world.h"

namespace vorn {

/// Notes the calls of a clip's events.
class Footfalls final : public Component {
public:
    static void Describe(Schema<Footfalls>& schema) {
        // These names are what a clip's events refer to. An entry such as {Say: hit} passes its
        // value as the argument.
        schema.Method("OnStep", &Footfalls::OnStep).Method("Say", &Footfalls::Say);
    }

    int steps = 0;
    std::vector<std::string> said;
    Event<> OnSaid;

private:
    void OnStep() { ++steps; }
    void Say(const std::string& word) {
        // The word is noted before OnSaid is raised, so a handler that changes the animation still
        // finds it in the list.
        said.push_back(word);
        OnSaid.Raise();
    }
};

/// A world that knows a small jointed figure.
class FigureWorld : public TestWorld {
public:
    explicit FigureWorld(const std::string& definitions) : TestWorld(kFigure + definitions) {
        RegisterAnimationTypes(Types());
        Types().Add<Footfalls>();
    }

    // Takes entries of a YAML list, separated by commas; none leaves the template's components
    // alone.
    SceneObject& SpawnFigure(const std::string& components = "") {
        return Spawn("[{name: Figure, template: figure, components: [" + components + "]}]");
    }

    Transform& Bone(std::string_view name) { return Object(name).GetTransform(); }
    /// Each angle in (-180, 180].
    Vec3 Angles(std::string_view bone) {
        // The same turn can be written as 330 or as -30, and the expected values need one form.
        const Vec3 angles = Bone(bone).LocalEuler();
        return {Wrap180(angles.x), Wrap180(angles.y), Wrap180(angles.z)};
    }

private:
    // The line break at the end matters, because a test's definitions are appended directly.
    static constexpr const char* kFigure = R"(
Template:
  figure:
    components: [Footfalls]
    children:
      - name: Hips
        position: [0, 1, 0]
        children: [{name: LegL}, {name: LegR}, {name: Head, position: [0, 1, 0]}, {name: Knife, active: false}]
)";
};

}  // namespace vorn
