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

constexpr std::array<LogoSlot, 5> kLogoSlots{
    {{174, 293, 167}, {70, 57, 220}, {94, 115, 20}, {88, 12, 26}, {100, 252, 6}}};

/// Scales the logo to the slot and multiplies it in, like ink. What falls outside the texture is left out.
void WriteChannelLogoInTexture(Texture& scenery, const Texture& logo, const LogoSlot& slot) {
    for (int row = 0; row < slot.size; ++row) {
        for (int column = 0; column < slot.size; ++column) {
            const Color ink = logo.Sample(Vec2{column, row} / static_cast<float>(slot.size));
            scenery.SetPixel(slot.x + column, slot.y + row, ink * scenery.GetPixel(slot.x + column, slot.y + row));
        }
    }
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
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
    settings->SetPlayerName(name);
    const EasterEggData* channel = GetChannelByName(name);
    if (!channel) return nameLabel->SetText("ERROR");

    DownloadIcon(channel->iconURL);
    checkableEventsProvider->Achieve(eventToAchieveOnActivateChannel);
    nameLabelInShop->SetText(name);
    nameLabelInReception->SetText(name);
    nameLabel->SetText(name + " Week");
}

void EasterEggsManager::PrintChannelLogo(const Texture& logo) const {
    const std::shared_ptr<Texture> readableTexture = textureToInsertLogo->Copy();
    for (const LogoSlot& slot : kLogoSlots) WriteChannelLogoInTexture(*readableTexture, logo, slot);
    materialToUpdateTexture->SetTexture({readableTexture});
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
    return found == easterEggs.end() ? nullptr : &*found;
}

Task<> EasterEggsManager::DownloadIcon(std::string url) {
    const WebImage icon = co_await GetWorld().Get<Web>().RequestImage(std::move(url));
    if (icon.texture) {
        PrintChannelLogo(*icon.texture);
    } else {
        Log().Info("{}", icon.error);
    }
}

}  // namespace vorn
