#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace vorn {

class ICheckableEventsProvider;
class ISettings;
class Label;
class ShowDeviceKeyboardOnInteract;

/// A channel that the level greets when its name is typed.
struct EasterEggData {
    static void Describe(Schema<EasterEggData>& schema);

    std::string channelKey;
    std::string channelName;
    std::string videoURL;
    std::string iconURL;
    std::string comment;
};

/// Takes the name that the player types. When it is a channel's, it goes up on the level's signs, and the channel's
/// icon is printed onto a piece of the scenery.
class EasterEggsManager final : public Component {
public:
    static void Describe(Schema<EasterEggsManager>& schema);

    void OnIntroduceName(const std::string& name);
    /// Replaces whatever was printed before.
    void PrintChannelLogo(const Texture& logo);

    /// A copy that can be written to.
    static std::shared_ptr<Texture> PrepareTextureReadable(const Texture& texture);
    /// Resampled bilinearly.
    static Texture ScaleTexture(const Texture& source, int targetWidth, int targetHeight);
    /// Multiplies the logo into the working copy, with its lower left corner at (w, h).
    void WriteChannelLogoInTexture(const Texture& logo, int w, int h) const;

private:
    void OnStart() override;
    void OnDestroyed() override { materialToUpdateTexture->SetTexture(textureToInsertLogo); }

    void IntroduceTestName() { OnIntroduceName(testName); }
    void PrintEasterEggs();
    /// Whatever the letter case; null when there is none.
    const EasterEggData* GetChannelByName(std::string_view name) const;
    Task<> DownloadIcon(std::string url);

    std::vector<EasterEggData> easterEggs;
    TextureRef textureToInsertLogo;
    AssetRef<Material> materialToUpdateTexture;
    Ref<Label> nameLabel;
    Ref<Label> nameLabelInShop;
    Ref<Label> nameLabelInReception;
    Ref<ShowDeviceKeyboardOnInteract> keyboard;
    std::string testName;
    std::string eventToAchieveOnActivateChannel;
    Ref<ISettings> settings;
    Ref<ICheckableEventsProvider> checkableEventsProvider;
    /// The copy of `textureToInsertLogo` that the icons are printed on.
    std::shared_ptr<Texture> readableTexture;
};

}  // namespace vorn
