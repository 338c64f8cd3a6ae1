/*
 * Checks the provider of named events: when listeners are called, what state they find, and what
 * survives a reset. Listen attaches one callback to both the achieve and the fail event of a name
 * and records what IsAchieved says during the call. The order and number of entries in heard are
 * therefore the evidence in most tests.
 */
#include "game/interaction/interfaces/named_events.h"

#include "game/core/items/item_data_asset.h"
#include "game/support/game_world.h"

namespace vorn {
namespace {

using testing::ElementsAre;

class NamedEvents : public GameTest {
protected:
    /// Notes the state that a listener finds at each call.
    void Listen(std::string_view name) {
        // Keeps the view, not a copy of the text, so the name has to outlive the connection. The
        // string literals passed here do.
        const auto note = [this, name] { heard.push_back(events.IsAchieved(name)); };
        events.OnAchieve(name).Connect(nullptr, note).Keep();
        events.OnFail(name).Connect(nullptr, note).Keep();
    }

    ICheckableEventsProvider& events = world.Resolve<ICheckableEventsProvider>();
    std::vector<bool> heard;
};

TEST_F(NamedEvents, ListenersHearEveryLaterCallOfTheirExactName) {
    // Achieved before anyone listens, and not replayed to the listener that arrives afterwards.
    events.Achieve("Fuse");
    Listen("Fuse");
    events.Achieve("fuse");
    events.Achieve("");
    EXPECT_TRUE(heard.empty());

    events.Achieve("Fuse");
    events.Fail("Fuse");
    events.Fail("Fuse");
    EXPECT_THAT(heard, ElementsAre(true, false, false));
}

TEST_F(NamedEvents, JustOnceCallsListenersOnlyForAChange) {
    Listen("Fuse");
    // The event is not achieved yet, so failing it changes nothing and nobody is called. The next
    // four calls give true, silence, false and true.
    events.Fail("Fuse", true);
    events.Achieve("Fuse", true);
    events.Achieve("Fuse", true);
    events.Fail("Fuse", true);
    events.Achieve("Fuse", true);
    EXPECT_THAT(heard, ElementsAre(true, false, true));

    const std::vector<std::string> mixed{"Fuse", "Lever"};
    EXPECT_FALSE(events.AllAchieved(mixed) || events.NoneAchieved(mixed));
    // An empty list satisfies both questions, since no name contradicts either.
    EXPECT_TRUE(events.AllAchieved({}) && events.NoneAchieved({}));
}

TEST_F(NamedEvents, AHeldEventOutlivesAResetThatOneOfItsListenersMakes) {
    const auto held = events.GetCheckableEvent("Escape");
    // Connected before Listen, so the provider is already reset when the second listener asks and
    // hears false. The held event keeps its own achieved state. The later Achieve by name no
    // longer reaches the old listeners, which leaves a single entry.
    held->OnAchieve.Add(&events, &ICheckableEventsProvider::Reset);
    Listen("Escape");

    held->Achieve();
    EXPECT_TRUE(held->Achieved());
    events.Achieve("Escape");
    EXPECT_THAT(heard, ElementsAre(false));
}

TEST_F(NamedEvents, AnAssetEventCarriesItsAssetAndLeavesThePlainOneAlone) {
    const auto key = MakeOwned<ItemDataAsset>();
    const auto event = world.Resolve<ICheckableAssetEventsProvider>().GetCheckableEvent("Found");
    Ref<IAssetData> carried;
    event->OnAchieve.Connect(nullptr, [&](const Ref<IAssetData>& asset) { carried = asset; }).Keep();

    event->Achieve(*key);
    EXPECT_EQ(carried.Get(), key.get());
    EXPECT_TRUE(event->Achieved());
    // Plain and asset events are kept apart, even under the same name.
    EXPECT_FALSE(events.IsAchieved("Found"));
}

}  // namespace
}  // namespace vorn
