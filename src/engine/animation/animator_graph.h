#pragma once

#include "engine/animation/animation_clip.h"

namespace vorn {

/// The states of an animator, what each plays, and the transitions between them. Parameters and states go by index.
class AnimatorGraph final : public Asset {
public:
    struct Parameter {
        std::string name;
        /// A flag is 0 or 1.
        float value = 0;
    };

    /// A clip, a blend of other motions along one parameter, or nothing.
    struct Motion {
        ClipRef clip;
        std::size_t blendedBy = 0;
        /// In the order of their thresholds.
        std::vector<Motion> parts;
        /// The value of the parent's parameter at which this motion plays alone.
        float threshold = 0;
        float speed = 1;
        std::optional<std::size_t> speedBy;
    };

    struct Condition {
        enum class Test { Equal, Unequal, Above, Below };

        bool Holds(std::span<const Parameter> parameters) const;

        std::size_t parameter = 0;
        Test test = Test::Unequal;
        float value = 0;
    };

    struct Transition {
        std::size_t target = 0;
        std::vector<Condition> conditions;
        /// The phase that the state must have reached.
        std::optional<float> after;
        float fadeSeconds = 0;
        /// While the conditions of such a transition hold, its target stays as it is.
        bool fromAnywhere = false;
    };

    struct State {
        std::string name;
        Motion motion;
        /// The first whose conditions hold is taken.
        std::vector<Transition> transitions;
    };

    static void Read(Reader& reader, const Node& node, AnimatorGraph& graph);

    const std::vector<Parameter>& Parameters() const { return parameters; }
    /// The first is where an animator starts.
    const std::vector<State>& States() const { return states; }
    const State* FindState(std::string_view name) const;
    /// Every clip that a state can play.
    const std::vector<ClipRef>& Clips() const { return clips; }

private:
    class Loader;

    std::vector<Parameter> parameters;
    std::vector<State> states;
    std::vector<ClipRef> clips;
};

/// Clips to play in the place of others: the arms' way of holding one item, or one character's own gait.
class AnimatorOverrides final : public Asset {
public:
    static void Read(Reader& reader, const Node& node, AnimatorOverrides& overrides);

    /// The clip itself when it has no replacement.
    const AnimationClip& Replacement(const AnimationClip& clip) const;

private:
    std::vector<std::pair<ClipRef, ClipRef>> replacements;
};

}  // namespace vorn
