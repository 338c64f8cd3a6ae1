/*
 * Checks the strings by which shipped content and game code name sounds, texts, cutscenes,
 * animator states and events. The fixture loads the content, requires it to be free of faults, and
 * files each string under its type and innermost field. The tests then pick strings by regular
 * expression, from those fields or from the source lines, and compare them with the names that are
 * defined. The patterns are tied to the spelling of fields and calls, so a renamed field has to be
 * followed here.
 */
#include <fstream>
#include <regex>

#include "engine/animation/animator_graph.h"
#include "engine/localization/localization.h"
#include "game/support/game_world.h"

// Sounds, texts, events and the like are named by plain strings, which loading cannot check. These tests tell what a
// string names from the name of its field, or from the call in which the code has it.

namespace vorn {
namespace {

using Names = std::set<std::string>;

/// A string in content, with the component or asset and the innermost field that it stands in.
struct Use {
    /// "Type.field".
    std::string field;
    // The node is kept rather than its text, so that a failure can say where the string stands.
    Node value;
};

// Loads the shipped content anew for each test and sorts its strings by field before the test body
// runs.
class ShippedNames : public testing::Test {
protected:
    void SetUp() override {
        Faults faults = world.CheckContent();
        // A fatal failure in SetUp keeps the test body from running, so names are not compared in
        // content that did not load cleanly.
        ASSERT_THAT(faults.Lines(), testing::IsEmpty());
        for (const auto& [kind, definitions] : world.GetContent().Kinds()) {
            for (const auto& [name, definition] : definitions) {
                if (kind == Content::kScene) {
                    // A scene is turned into object plans first, so that its strings are filed
                    // under their component types and not under the scene.
                    for (const ObjectPlan& plan : PlanObjects(world.GetContent(), definition, faults)) Collect(plan);
                } else if (kind != Content::kTemplate) {
                    Collect(kind, "", definition);
                }
            }
        }
        // Templates were passed over above and come in here through the plans of those in use. A
        // template that nothing uses adds no strings.
        for (const ObjectTemplate* used : world.Assets().UsedTemplates()) Collect(used->Plan());
    }

    /// The uses in the fields that match the first pattern and not the second, somewhere in "Type.field".
    std::vector<Use> InContent(const std::string& pattern, const std::string& except = "^$") const {
        // These are searches, not whole matches, so a pattern needs ^ or $ to be tied to an end.
        // The default exception matches only an empty string, and the field has at least its dot,
        // so it excludes nothing.
        const std::regex wanted{pattern};
        const std::regex unwanted{except};
        std::vector<Use> found;
        for (const auto& [field, values] : valuesByField) {
            if (!std::regex_search(field, wanted) || std::regex_search(field, unwanted)) continue;
            for (const Node& value : values) found.push_back({field, value});
        }
        // A pattern that finds nothing fails, as a renamed field would otherwise leave a test
        // passing with nothing checked.
        EXPECT_FALSE(found.empty()) << pattern;
        return found;
    }

    /// The first group of each match of the pattern in the game's sources.
    static std::vector<Use> InCode(const std::string& pattern) {
        const std::regex expression{pattern};
        std::vector<Use> found;
        for (const auto& file : std::filesystem::recursive_directory_iterator{VORN_CONTENT_DIR "/../src/game"}) {
            std::ifstream stream{file.path()};
            // The iterator also yields directories, for which the condition ends the loop before a
            // line is read. Matching goes line by line, so a call whose string stands on the
            // following line is not found.
            for (std::string line; file.is_regular_file() && std::getline(stream, line);) {
                // Include lines hold quoted paths, not names. Lines without a quote cannot match
                // the patterns used here, and dropping them early saves the slower expression.
                if (line.starts_with('#') || line.find('"') == std::string::npos) continue;
                for (std::sregex_iterator match{line.begin(), line.end(), expression}, end; match != end; ++match) {
                    // Only the first group is taken, so other groups in a pattern must be written
                    // as (?:...).
                    found.push_back({file.path().filename(), Node::Scalar((*match)[1])});
                }
            }
        }
        EXPECT_FALSE(found.empty()) << pattern;
        return found;
    }

    Names Defined(std::string_view kind) const {
        Names names;
        for (const auto& [name, definition] : world.GetContent().OfKind(kind)) names.insert(name);
        return names;
    }

    static Names NamesOf(const std::vector<Use>& uses) {
        Names names;
        for (const Use& use : uses) names.insert(use.value.Text());
        return names;
    }

    // Gathers the strays before failing, so one run lists them all, sorted and without repeats.
    static void ExpectAmong(const Names& known, const std::vector<Use>& uses) {
        Names strays;
        for (const auto& [field, value] : uses) {
            if (!known.contains(value.Text()))
                strays.insert(fmt::format("{} {}: {}", value.Where(), field, value.Text()));
        }
        EXPECT_TRUE(strays.empty()) << fmt::format("{}", fmt::join(strays, "\n"));
    }

    GameWorld world;

private:
    // Each component starts with an empty field name, and child objects are walked in the same
    // way.
    void Collect(const ObjectPlan& plan) {
        for (const ComponentPlan& component : plan.components) Collect(component.type.Text(), "", component.fields);
        for (const ObjectPlan& child : plan.children) Collect(child);
    }

    // Files a string under the nearest key above it that is not a number. List items keep the
    // field of their list. In a component Door, {steps: {0.5: Click}} is filed as "Door.steps",
    // because 0.5 has only digits and dots, while {steps: {sound: Click}} is filed as
    // "Door.sound".
    void Collect(const std::string& type, const std::string& field, const Node& node) {
        if (!node.Text().empty()) valuesByField[type + "." + field].push_back(node);
        for (const Node& item : node.Items()) Collect(type, field, item);
        // The keys of a track are times, which say nothing of their values.
        for (const auto& [key, value] : node.Entries()) {
            Collect(type, key.Text().find_first_not_of("0123456789.") == std::string::npos ? field : key.Text(), value);
        }
    }

    std::map<std::string, std::vector<Node>> valuesByField;
};

// The second pattern drops fields that only look like sound names. "Door.openSound" is checked,
// but "Door.playSound" is left out by the rule for play, stop, has or use followed by a capital.
TEST_F(ShippedNames, EverySoundGroupAndPlaylistExists) {
    const Names groups = Defined("SoundGroup");
    ExpectAmong(
        groups,
        InContent(R"(\..*([sS]ound|[aA]udioName|Step(Name)?$|Voice$))",
                  R"(^(SoundGroup|Playlist)\.|soundBuses|soundSlider|secondsBetween|\.(play|stop|has|use)[A-Z])"));
    ExpectAmong(groups, InCode(R"re((?:Sound\w*\(|Sound\w* = |PlayHere\(|Step = )"(\w+)")re"));
    ExpectAmong(Defined("Playlist"), InContent(R"(MusicNames?$)"));
    ExpectAmong(Defined("Playlist"), InCode(R"re(StartPlaylist\("(\w+)")re"));
}

TEST_F(ShippedNames, EveryTextExistsInBothLanguages) {
    const Names terms = Defined("Text");
    // The adjacent literals join into one pattern, so the bar that ends the first must be followed
    // by the second. An empty alternative would match every field.
    std::vector<Use> keys =
        InContent(R"(([tT]ext|[mM]essage|Description|[iI]temName|[sS]ubtitles)$|responseText|)"
                  R"(\.(actionName|chapterName|locationName|puzleName|hint|texts|textToShow|term|rules)$)",
                  R"(^(Label|InputField)\.text|wrongText)");
    // Views name their labels in fields of the same names.
    const std::regex objectName{R"([A-Z.][\w/]*)"};
    // The whole value has to match, so "Title", "Panel/Title" and "." count as objects and go,
    // while "item_key" stays. A text key must therefore start with a lower-case letter to be
    // checked at all.
    std::erase_if(keys, [&](const Use& use) { return std::regex_match(use.value.Text(), objectName); });
    ExpectAmong(terms, keys);
    // At least two underscores are asked for, which tells terms from other strings in code:
    // "gameover_ui_text" is taken and "place_shed" is not.
    ExpectAmong(terms, InCode(R"re("([a-z]+(?:_[a-z0-9]+){2,})")re"));

    Localization& texts = world.Get<Localization>();
    for (const std::string_view language : Localization::kLanguages) {
        texts.SetLanguage(language);
        // Goes over every defined term, used or not, so a term without a translation fails even if
        // nothing shows it.
        for (const std::string& term : terms) EXPECT_NE(texts.Translate(term), "") << term << " in " << language;
    }
}

TEST_F(ShippedNames, EveryCutsceneExists) {
    // The Cutscene components themselves define the known names. The wider pattern below finds
    // them again, which does no harm as they are in the set.
    const Names cutscenes = NamesOf(InContent(R"(^Cutscene\.cutSceneName)"));
    ExpectAmong(cutscenes, InContent(R"(\.cut[sS]ceneName)"));
    // Looks for these names only, so a cutscene named in code in another way has to be added to
    // the pattern.
    ExpectAmong(cutscenes, InCode(R"re("(Introduction|Captured\d|GameOver\d|Final|Credits)")re"));
}

TEST_F(ShippedNames, EveryAnimatorStateAndClipEventExists) {
    Names states;
    // The states of all graphs go into one set, so a name passes if some graph has it, not
    // necessarily the graph of the animator that plays it.
    for (const AssetRef<AnimatorGraph>& graph : world.Assets().All<AnimatorGraph>()) {
        for (const AnimatorGraph::State& state : graph->States()) states.insert(state.name);
    }
    ExpectAmong(states, InContent(R"(^AnimatorGraph\.then|StateName$|\.animationName|\.animNames)"));
    ExpectAmong(states, InCode(R"re(animator->(?:CrossFade|Play)\("(\w+)")re"));
    // Loading lets a `partial` animator off this.
    ExpectAmong(NamesOf(InCode(R"re(Method\("(\w+)")re")), InContent(R"(^AnimationClip\.events)"));
}

TEST_F(ShippedNames, EveryEventThatIsWaitedForCanBeAchieved) {
    // Fields that make an event happen. For example,
    // "FirstPuzzle.checkableEventToAchieveOnShowPuzzle" matches through "AchieveO".
    const std::string achieving = R"(\..*([aA]chieve[A-Zn]|Achieve$|rechargedEvent|ToggleEvent|ActiveEventName))";
    // Fields with "event" in their name that do not wait for one, or that wait for an event from
    // elsewhere. As above, the literals join, so each closing bar needs the next literal.
    const std::string others =
        R"([fF]ail|Analytics|^AnimationClip\.|^SignalReceiver|fillEventName|)"
        R"(\.(actionEvent|rewardedVideoEvent|fireEventsEnabled|minVelocity|check\w+ToUnlock)|JustOnce|^NPCDestinations)";
    const Names achievable = NamesOf(InContent(achieving));
    // This pattern also takes in the achieving fields, which pass against themselves. What remains
    // are the fields that wait, and a new field with "event" in its name counts as one until it is
    // listed in the exceptions.
    ExpectAmong(achievable, InContent(R"(\..*[eE]vent)", others));
    // Asked for by name, so it is required even if no field waits for it.
    EXPECT_TRUE(achievable.contains("GameCompleted"));
}

}  // namespace
}  // namespace vorn
