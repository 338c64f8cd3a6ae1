/*
 * Checks how a component claims a shared button view and receives its presses as calls to one of
 * its own methods. The claim lives inside the component, so taking another view or destroying the
 * owner has to release the view held before. Shots are counted to show how often a press arrives.
 */
#include "game/player/input/context_button_claim.h"

#include "game/core/views/view.h"
#include "game/support/game_world.h"

namespace vorn {
namespace {

class BareButton final : public View, public IGameInputView {
public:
    Ref<vorn::Transform> Transform() const override { return GetTransform(); }
    BidimensionalInput Input() const override { return {}; }
    void SetInput(BidimensionalInput) override {}
    void ChangeIcon(const TextureRef&) override {}
    void ChangeText(const std::string&) override {}
    // Raises the event a real press would, so a test can press the button without any input
    // device.
    void ForceAction() override { OnActionBegin.Raise(); }
    void CanInteract(bool) override {}
};

struct Gun final : Component {
    void Take(IGameInputView& view) { button.Take(view, this, &Gun::Fire); }
    void Fire() { ++shots; }

    ContextButtonClaim button;
    int shots = 0;
};

using ContextButtons = GameTest;

TEST_F(ContextButtons, OnePressIsOneCallFromTheViewTakenLastWhichHidesWithItsOwner) {
    world.Types().Add<BareButton, Gun>();
    world.Spawn(R"(
- {name: Gun, components: [Gun]}
- {name: TouchButton, components: [CanvasGroup, BareButton]}
- {name: KeyButton, components: [CanvasGroup, BareButton]}
)");
    world.Frames();
    auto& gun = world.On<Gun>("Gun");
    auto& touch = world.On<IGameInputView>("TouchButton");
    auto& key = world.On<IGameInputView>("KeyButton");

    gun.Take(touch);
    // Taking the same view twice must not connect twice, or one press would fire two shots.
    gun.Take(touch);
    touch.ForceAction();
    EXPECT_EQ(gun.shots, 1);

    gun.Take(key);
    // The claim has moved to the key view, so the touch view's press no longer reaches the gun.
    touch.ForceAction();
    EXPECT_EQ(gun.shots, 1);
    EXPECT_FALSE(touch.Visible());
    EXPECT_TRUE(key.Visible());

    gun.GetObject().Destroy();
    world.Frames();
    EXPECT_FALSE(key.Visible());

    // The world must also end cleanly around a claim.
    world.Spawn("- components: [Gun]").Require<Gun>().Take(key);
}

}  // namespace
}  // namespace vorn
