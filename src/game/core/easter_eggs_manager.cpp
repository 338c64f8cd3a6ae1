/*
 * Reacts to the name typed on the keyboard. OnIntroduceName stores it, looks for a channel with
 * that key and, on a match, updates the signs and starts DownloadIcon. When the image arrives,
 * PrintChannelLogo copies the original texture, multiplies a scaled logo into five places and
 * hands the copy to the material. The material is changed in place, which is why OnDestroyed gives
 * it its first texture back.
 */
#include "game/core/easter_eggs_manager.h"

#include <cctype>

#include "engine/platform/web.h"
#include "engine/ui/label.h"
#include "game/core/interfaces/settings.h"
#include "game/interaction/interfaces/named_events.h"
#include "game/reactions/codes/show_device_keyboard_on_interact.h"

namespace vorn {
namespace {

/// A square of the scenery's texture, in pixels from its lower left corner.
struct LogoSlot {
    int size;
    int x;
    int y;
};

// In the order size, x, y: the first slot is 174 pixels wide and covers x from 293 to 466 and y
// from 167 to 340.
constexpr std::array<LogoSlot, 5> kLogoSlots{
    {{174, 293, 167}, {70, 57, 220}, {94, 115, 20}, {88, 12, 26}, {100, 252, 6}}};

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    // The parameter is unsigned because std::tolower is undefined for most negative values, which
    // a plain char can hold for letters outside ASCII.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::equal(a, b, {}, lower, lower);
}

}  // namespace

void EasterEggData::Describe(Schema<EasterEggData>& schema) {
    schema.Required("channelKey", &EasterEggData::channelKey)
        .Field("channelName", &EasterEggData::channelName)
        .Field("videoURL", &EasterEggData::videoURL)
        .Field("iconURL", &EasterEggData::iconURL)
        .Field("comment", &EasterEggData::comment);
}

void EasterEggsManager::Describe(Schema<EasterEggsManager>& schema) {
    using Self = EasterEggsManager;
    schema.Field("easterEggs", &Self::easterEggs)
        .Required("textureToInsertLogo", &Self::textureToInsertLogo)
        .Required("materialToUpdateTexture", &Self::materialToUpdateTexture)
        .Required("nameLabel", &Self::nameLabel)
        .Required("nameLabelInShop", &Self::nameLabelInShop)
        .Required("nameLabelInReception", &Self::nameLabelInReception)
        .Required("keyboard", &Self::keyboard)
        .Field("testName", &Self::testName)
        .Required("eventToAchieveOnActivateChannel", &Self::eventToAchieveOnActivateChannel)
        .Inject(&Self::settings, &Self::checkableEventsProvider)
        .Method("IntroduceTestName", &Self::IntroduceTestName)
        .Method("PrintEasterEggs", &Self::PrintEasterEggs);
}

void EasterEggsManager::OnIntroduceName(const std::string& name) {
    // Done before the lookup, so the name is kept even when it is no channel's.
    settings->SetPlayerName(name);
    const EasterEggData* channel = GetChannelByName(name);
    if (!channel) return nameLabel->SetText("ERROR");

    // Not awaited: the signs and the event below neither wait for the icon nor depend on its
    // success.
    DownloadIcon(channel->iconURL);
    checkableEventsProvider->Achieve(eventToAchieveOnActivateChannel);
    nameLabelInShop->SetText(name);
    nameLabelInReception->SetText(name);
    nameLabel->SetText(name + " Week");
}

void EasterEggsManager::PrintChannelLogo(const Texture& logo) {
    // Starts from the untouched original: printing multiplies, so a second logo on the same copy
    // would mix with the first. WriteChannelLogoInTexture needs this copy to exist.
    readableTexture = PrepareTextureReadable(*textureToInsertLogo);
    for (const LogoSlot& slot : kLogoSlots) {
        WriteChannelLogoInTexture(ScaleTexture(logo, slot.size, slot.size), slot.x, slot.y);
    }
    materialToUpdateTexture->SetTexture({readableTexture});
}

std::shared_ptr<Texture> EasterEggsManager::PrepareTextureReadable(const Texture& texture) { return texture.Copy(); }

Texture EasterEggsManager::ScaleTexture(const Texture& source, int targetWidth, int targetHeight) {
    std::vector<Pixel> pixels(static_cast<std::size_t>(targetWidth) * static_cast<std::size_t>(targetHeight));
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const auto width = static_cast<std::size_t>(targetWidth);
        const std::size_t row = i / width;
        // With a width and height of 100, pixel 250 is column 50 of row 2 and samples (0.5, 0.02).
        const Vec2 uv{static_cast<float>(i % width) / static_cast<float>(targetWidth),
                      static_cast<float>(row) / static_cast<float>(targetHeight)};
        pixels[i] = ToPixel(source.Sample(uv));
    }
    return {targetWidth, targetHeight, std::move(pixels)};
}

void EasterEggsManager::WriteChannelLogoInTexture(const Texture& logo, int w, int h) const {
    // Like ink: a pale logo darkens the scenery only a little. What falls outside the texture is left out.
    for (int i = 0; i < logo.Height(); ++i) {
        for (int j = 0; j < logo.Width(); ++j) {
            readableTexture->SetPixel(w + j, h + i, logo.GetPixel(j, i) * readableTexture->GetPixel(w + j, h + i));
        }
    }
}

void EasterEggsManager::OnStart() {
    keyboard->OnIntroduceTextInKeyboard.Add(this, &EasterEggsManager::OnIntroduceName);
}

void EasterEggsManager::PrintEasterEggs() {
    std::string keys;
    for (const EasterEggData& channel : easterEggs) keys += channel.channelKey + ",";
    Log().Info("{}", keys);
}

const EasterEggData* EasterEggsManager::GetChannelByName(std::string_view name) const {
    const auto found = std::ranges::find_if(
        easterEggs, [&](const auto& channel) { return EqualIgnoringCase(channel.channelKey, name); });
    // Points into easterEggs, so it holds only while that list is unchanged. With duplicate keys
    // the first entry wins.
    return found == easterEggs.end() ? nullptr : &*found;
}

// The url is taken by value, because a reference parameter of a coroutine could outlive what it
// refers to.
Task<> EasterEggsManager::DownloadIcon(std::string url) {
    const WebImage icon = co_await GetWorld().Get<Web>().RequestImage(std::move(url));
    if (icon.texture) {
        PrintChannelLogo(*icon.texture);
    } else {
        // On this path the scenery keeps the texture it had.
        Log().Info("{}", icon.error);
    }
}

}  // namespace vorn
