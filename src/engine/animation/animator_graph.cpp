/*
 * Builds an animator graph from its definition, and later answers which state a name means,
 * whether a condition holds and which clip replaces another. The field structs take the definition
 * apart but keep most names as nodes, and `Loader` turns these into indexes. It has to go in
 * order, because blends look up parameters and transitions look up states. `Animator` tries a
 * state's transitions in the order in which they were added here, so that order is also their
 * precedence.
 */
#include "engine/animation/animator_graph.h"

#include <sstream>

#include "engine/animation/keyed_content.h"
#include "engine/scene/schema.h"

namespace vorn {
namespace {

using Test = AnimatorGraph::Condition::Test;

constexpr float kDefaultFadeSeconds = 0.2f;
/// In the order of `Test`.
constexpr std::array<std::string_view, 4> kTestSigns{"==", "!=", ">", "<"};

struct GraphFields {
    static void Describe(Schema<GraphFields>& schema) {
        schema.Field("parameters", &GraphFields::parameters)
            .Field("states", &GraphFields::states)
            .Field("clips", &GraphFields::clips)
            .Field("transitions", &GraphFields::transitions);
    }

    Node parameters;
    Node states;
    std::vector<Node> clips;
    std::vector<Node> transitions;
};

struct MotionFields {
    static void Describe(Schema<MotionFields>& schema) {
        schema.Field("clip", &MotionFields::clip)
            .Field("blend", &MotionFields::blend)
            .Field("clips", &MotionFields::clips)
            .Field("speed", &MotionFields::speed)
            .Field("speedBy", &MotionFields::speedBy);
    }

    static void Read(Reader& reader, const Node& node, MotionFields& fields) {
        if (node.IsScalar()) {
            reader.Read(node, fields.clip);
        } else {
            reader.ReadFields(node, fields);
        }
    }

    ClipRef clip;
    Node blend;
    Node clips;
    float speed = 1;
    Node speedBy;
};

struct StateFields : MotionFields {
    static void Describe(Schema<StateFields>& schema) { schema.Base<MotionFields>().Field("then", &StateFields::then); }

    static void Read(Reader& reader, const Node& node, StateFields& fields) {
        // A map is read here rather than by the base, which does not know `then`.
        if (node.IsMap()) {
            reader.ReadFields(node, fields);
        } else {
            MotionFields::Read(reader, node, fields);
        }
    }

    Node then;
};

struct TransitionFields {
    static void Describe(Schema<TransitionFields>& schema) {
        schema.Field("from", &TransitionFields::from)
            .Required("to", &TransitionFields::to)
            .Field("when", &TransitionFields::when)
            .Field("after", &TransitionFields::after)
            .Field("fade", &TransitionFields::fade);
    }

    Node from;
    Node to;
    Node when;
    std::optional<float> after;
    float fade = kDefaultFadeSeconds;
};

/// Splits "a and b > 1" into the words of each condition.
std::vector<std::vector<std::string>> SplitConditions(const std::string& text) {
    // Starts with one condition, so a text without "and" still yields one. Words are split at
    // white space only: "speed>1" is a single word and is looked up as a parameter's name.
    std::vector<std::vector<std::string>> conditions(1);
    std::istringstream stream{text};
    for (std::string word; stream >> word;) {
        if (word == "and") {
            conditions.emplace_back();
        } else {
            conditions.back().push_back(word);
        }
    }
    return conditions;
}

}  // namespace

// Fills a graph in one call of `Load`. A wrong name is reported and read as index 0, so that
// loading goes on to the rest of the definition.
class AnimatorGraph::Loader {
public:
    Loader(Reader& reader, AnimatorGraph& graph) : reader(reader), graph(graph) {}

    void Load(const GraphFields& fields) {
        for (const auto& [name, value] : EntriesOf(reader, fields.parameters)) {
            graph.parameters.push_back({name.Text(), ReadValue(value)});
        }
        // A `then` may name a state further down, so these wait until all states exist. Each entry
        // has the index of its state, which holds because `AddState` adds a state every time, even
        // for a name used twice.
        std::vector<Node> followers;
        for (const auto& [name, node] : EntriesOf(reader, fields.states)) {
            const auto state = reader.Read<StateFields>(node);
            AddState(name, MakeMotion(state, name));
            followers.push_back(state.then);
        }
        // `Animator` starts in the first state, so there has to be one. A graph that lists only
        // `clips` therefore starts in this nameless state, which plays nothing.
        if (graph.states.empty()) graph.states.emplace_back();
        firstClipState = graph.states.size();
        for (const Node& name : fields.clips) AddState(name, MakeMotion({.clip = reader.Read<ClipRef>(name)}, name));

        for (const Node& node : fields.transitions) AddTransition(node);
        // Added last, so the listed transitions are tried first; an `after` of 1 waits for the end
        // of the state.
        for (std::size_t state = 0; state < followers.size(); ++state) {
            if (followers[state].IsNull()) continue;
            graph.states[state].transitions.push_back(
                {.target = StateIndex(followers[state]), .after = 1, .fadeSeconds = kDefaultFadeSeconds});
        }
    }

private:
    float ReadValue(const Node& node) {
        if (node.Text() == "true" || node.Text() == "false") return reader.Read<bool>(node) ? 1 : 0;
        return reader.Read<float>(node);
    }

    template <class Named>
    std::size_t IndexOf(const std::vector<Named>& list, const Node& name, std::string_view what) {
        const auto found = std::ranges::find(list, name.Text(), &Named::name);
        if (found != list.end() && name.IsScalar()) return static_cast<std::size_t>(found - list.begin());
        reader.Expected(name, what);
        return 0;
    }

    std::size_t StateIndex(const Node& name) { return IndexOf(graph.states, name, "a state of this graph"); }
    std::size_t ParameterIndex(const Node& name) {
        return IndexOf(graph.parameters, name, "a parameter of this graph");
    }

    void AddState(const Node& name, Motion motion) {
        if (graph.FindState(name.Text())) reader.Fault(name, fmt::format("a second state '{}'", name.Text()));
        graph.states.push_back({name.Text(), std::move(motion), {}});
    }

    Motion MakeMotion(const MotionFields& fields, const Node& at) {
        Motion motion{.clip = fields.clip, .speed = fields.speed};
        // Gathered across all states and nested blends, for `Animator::OnLoaded` to prepare.
        if (motion.clip) graph.clips.push_back(motion.clip);
        if (!fields.speedBy.IsNull()) motion.speedBy = ParameterIndex(fields.speedBy);
        if (fields.blend.IsNull() && fields.clips.IsNull()) return motion;

        const auto addPart = [&](float threshold, const Node& node) {
            motion.parts.emplace_back(MakeMotion(reader.Read<MotionFields>(node), node)).threshold = threshold;
        };
        // In a list the position is the threshold: of idle, walk and run, a parameter at 1.5 plays
        // half walk and half run. In a map the keys are the thresholds.
        for (const Node& node : fields.clips.Items()) addPart(static_cast<float>(motion.parts.size()), node);
        for (const auto& [threshold, node] : fields.clips.Entries()) addPart(reader.Read<float>(threshold), node);
        // `Animator::VisitClips` does a binary search over the parts and needs them in order.
        std::ranges::sort(motion.parts, {}, &Motion::threshold);
        if (fields.blend.IsNull() || motion.parts.empty() || motion.clip) {
            reader.Fault(at, "expected either a 'clip', or a 'blend' with a list or a map of 'clips'");
        } else {
            motion.blendedBy = ParameterIndex(fields.blend);
        }
        return motion;
    }

    // "crouch" and "not crouch" compare with the condition's default value, while "walkSpeed >
    // 0.1" finds its sign at index 2, which becomes `Test::Above`, and reads 0.1 as the value.
    Condition MakeCondition(const std::vector<std::string>& words, const Node& at) {
        const auto word = [&](std::size_t index) { return Node::Scalar(words[index], at.GetPlace()); };
        if (words.size() == 1) return {ParameterIndex(word(0)), Test::Unequal};
        if (words.size() == 2 && words[0] == "not") return {ParameterIndex(word(1)), Test::Equal};
        const auto sign = words.size() == 3 ? std::ranges::find(kTestSigns, words[1]) : kTestSigns.end();
        if (sign != kTestSigns.end()) {
            return {ParameterIndex(word(0)), static_cast<Test>(sign - kTestSigns.begin()), ReadValue(word(2))};
        }
        reader.Expected(at, "conditions such as 'crouch and not climb and walkSpeed > 0.1'");
        return {};
    }

    void AddTransition(const Node& node) {
        const auto fields = reader.Read<TransitionFields>(node);
        if (fields.to.IsNull()) return;
        Transition transition{StateIndex(fields.to), {}, fields.after, fields.fade, fields.from.IsNull()};
        if (!fields.when.IsNull()) {
            for (const auto& words : SplitConditions(fields.when.Text())) {
                transition.conditions.push_back(MakeCondition(words, fields.when));
            }
        } else if (!transition.after) {
            // With neither `when` nor `after` the transition waits for the end of the state; with
            // only `when` it is taken as soon as the conditions hold.
            transition.after = 1;
        }

        const auto addFrom = [&](std::size_t first) {
            // Each state gets its own copy, the target too; `Animator::DueTransition` deals with a
            // state that would lead to itself this way.
            for (State& state : std::span{graph.states}.subspan(first)) state.transitions.push_back(transition);
        };
        if (transition.fromAnywhere) addFrom(0);
        for (const Node& name : OneOrMany(fields.from)) {
            // Here "clips" stands for the states made from the `clips` list, which lie behind the
            // others from `firstClipState` on.
            if (name.Text() == "clips") {
                addFrom(firstClipState);
            } else {
                graph.states[StateIndex(name)].transitions.push_back(transition);
            }
        }
    }

    Reader& reader;
    AnimatorGraph& graph;
    std::size_t firstClipState = 0;
};

bool AnimatorGraph::Condition::Holds(std::span<const Parameter> parameters) const {
    const float actual = parameters[parameter].value;
    if (test == Test::Above) return actual > value;
    if (test == Test::Below) return actual < value;
    // Covers both tests for equality: an actual 1 against 0 gives false == false under
    // `Test::Unequal`, so the condition holds.
    return (actual == value) == (test == Test::Equal);
}

void AnimatorGraph::Read(Reader& reader, const Node& node, AnimatorGraph& graph) {
    Loader{reader, graph}.Load(reader.Read<GraphFields>(node));
}

// The pointer leads into `states`, and an animator keeps it for as long as it plays the state, so
// the list must not change after loading.
const AnimatorGraph::State* AnimatorGraph::FindState(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &State::name);
    return found == states.end() ? nullptr : &*found;
}

void AnimatorOverrides::Read(Reader& reader, const Node& node, AnimatorOverrides& overrides) {
    for (const auto& [original, replacement] : EntriesOf(reader, node)) {
        overrides.replacements.emplace_back(reader.Read<ClipRef>(original), reader.Read<ClipRef>(replacement));
    }
}

const AnimationClip& AnimatorOverrides::Replacement(const AnimationClip& clip) const {
    // Clips are told apart by address, not by name. The first pair with a replacement wins, one
    // without is skipped, and the result is not replaced again in turn.
    for (const auto& [original, replacement] : replacements) {
        if (original == &clip && replacement) return *replacement;
    }
    return clip;
}

}  // namespace vorn
