#pragma once

#include "engine/render/texture_ref.h"
#include "engine/scene/component.h"
#include "game/player/interfaces/player.h"
#include "game/services/interfaces/ads.h"

namespace vorn {

class IAnalyticsService;
class ICanvasRoot;
class IGameInputControllerManager;
class IGameInputView;
class ILocalizationService;
class IVantorelFactory;
class Physics;

/// Lays traps with the HUD's trap button. With none left, the button offers a video that earns more.
class PlayerTrapMaker final : public Component, public virtual IPlayerTrapMaker, public virtual IListenAdsAvailable {
public:
    static void Describe(Schema<PlayerTrapMaker>& schema);

    void OnStartGame(int startAmount) override;
    void OnRewardedVideoAvailable(bool available) override;

private:
    void OnStart() override;
    /// Follows the trap button to the scheme that F1 has made current.
    void OnFrame() override;
    Ref<IGameInputView> TrapButton() const;
    void RefreshButton();
    void PutTrap();
    void OfferVideo();
    void OnVideoResult(bool finished);

    TemplateRef trapTemplate;
    Ref<Transform> trapTransform;
    TextureRef putTrapSprite;
    TextureRef videoPutTrapSprite;
    LayerMask layerMask;
    std::string cantPutTrapText;

    Ref<IGameInputControllerManager> gameInputControllerManager;
    Ref<IVantorelFactory> factory;
    Ref<IAdsService> adsService;
    Ref<IAnalyticsService> analyticsService;
    Ref<ILocalizationService> localizationService;
    Ref<ICanvasRoot> canvasRoot;
    Ref<Physics> physics;

    /// The button that was last made to place or to offer a video.
    Ref<IGameInputView> button;
    Connection press;
    Connection videoResult;
    int trapAmount = 0;
};

}  // namespace vorn
