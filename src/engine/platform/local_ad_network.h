#pragma once

#include "engine/platform/ad_network.h"
#include "engine/scene/component.h"

namespace vorn {

class Image;
class Input;
class Label;

/// Rewarded videos without a network: each is a full-screen countdown, which runs in a pause too and which Escape or
/// its button `RewardedVideo/Close` ends early. Nothing leaves the machine.
class LocalAdNetwork final : public System, public IAdNetwork {
public:
    static constexpr float kVideoSeconds = 5;

    explicit LocalAdNetwork(World& world);

    void SetConsent(const AdConsent& value) override { consent = value; }
    const AdConsent& Consent() const { return consent; }
    void Initialize() override;
    /// Once it is initialised, whenever no video is showing.
    bool IsRewardedVideoReady() const override { return initialized && !IsShowing(); }
    /// The video is reported as opened in the next frame.
    void ShowRewardedVideo(std::string_view placement) override;
    bool IsShowing() const { return playing.IsConnected(); }

private:
    void Build();
    void Advance();
    void ShowTimeLeft();
    void CloseEarly() { closeRequested = true; }
    void Finish(bool rewarded);
    void Report(RewardedVideoEvent event, std::string_view error = {});

    World& world;
    Input& input;
    AdConsent consent;
    bool initialized = false;

    Ref<SceneObject> screen;
    Ref<Image> ring;
    Ref<Label> counter;
    Connection playing;
    float secondsLeft = 0;
    bool opened = false;
    bool closeRequested = false;
};

}  // namespace vorn
