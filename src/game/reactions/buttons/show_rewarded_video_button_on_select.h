#pragma once

#include "game/player/interfaces/player.h"
#include "game/reactions/buttons/show_ui_button.h"
#include "game/services/interfaces/ads.h"
#include "game/services/rewarded_video_request.h"

namespace vorn {

/// Offers a rewarded video while its object is selected.
class ShowRewardedVideoButtonOnSelect final : public ShowUIButtonOnSelect {
public:
    static void Describe(Schema<ShowRewardedVideoButtonOnSelect>& schema);

    Task<> DoOnSelect(CancellationToken token) override;
    Task<> DoOnUnselect(CancellationToken token) override;

    /// Raised when a video that this button asked for has been watched to its end.
    Event<> OnRewardedVideoShown;

private:
    void OnDestroyed() override { MakeButtonPressable(); }
    void ClickView() override;
    void Reward();

    /// The button is shared, so it must not stay locked for its next user.
    void MakeButtonPressable() const;

    Ref<IAdsService> adsService;
    Ref<IPlayer> player;
    RewardedVideoRequest video;
};

}  // namespace vorn
