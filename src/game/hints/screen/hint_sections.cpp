/*
 * Runs the sections of a hint page: text, pictures, links, cheat and radar. Initialize gives a
 * section its entry and decides the lock from the saved record and the named events. A press on
 * the unlock button goes through OnClickUnlock, which gated sections refuse with a popup until
 * their events are achieved; OnUnlocked then saves, reports and shows the content. Pictures and
 * links share FillSlots, and the radar switches itself on a moment after a press has unlocked it.
 */
#include "game/hints/screen/hint_sections.h"

#include "game/core/interfaces/canvas_root.h"
#include "game/hints/interfaces/hint_save.h"
#include "game/interaction/interfaces/named_events.h"
#include "game/services/interfaces/audio.h"
#include "game/ui/widgets/widgets.h"

namespace vorn {
namespace {

// Counted on the wall clock, since the hints screen pauses a running game.
constexpr double kSwitchOnSeconds = 0.3;

/// Gives each slot its picture and hides the rest.
template <class Slot>
void FillSlots(const std::vector<Slot>& slots, const std::vector<HintPicture>& pictures, const Logger& log) {
    // Surplus pictures are dropped with a warning: 5 pictures on 3 slots show the first 3. With 2
    // pictures the third slot is hidden.
    if (pictures.size() > slots.size()) {
        log.Warning("A hint page has {} slots for {} entries", slots.size(), pictures.size());
    }
    for (std::size_t index = 0; index < slots.size(); ++index) {
        const ImageData& slot = slots[index];
        slot.content->SetActive(index < pictures.size());
        if (index >= pictures.size()) continue;
        slot.spriteHolder->SetSprite(pictures[index].icon);
        if (slot.caption) slot.caption->SetTerm(pictures[index].caption);
    }
}

}  // namespace

void UnlockableHintContentView::Describe(Schema<UnlockableHintContentView>& schema) {
    using Section = UnlockableHintContentView;
    schema.Field("unlockButton", &Section::unlockButton)
        .Field("lockedContent", &Section::lockedContent)
        .Field("checkCheatEventsToUnlock", &Section::checkCheatEventsToUnlock)
        .Field("checkRadarEventsToUnlock", &Section::checkRadarEventsToUnlock)
        .Field("unlockContentAudioName", &Section::unlockContentAudioName)
        .Inject(&Section::checkableEventsProvider, &Section::audioProvider);
}

void UnlockableHintContentView::Initialize(const IHintData& entry) {
    data = &entry;
    // Three things must hold: a save module, a record for this entry and an open gate. GateIsOpen
    // reads data, so the entry is stored first.
    const bool unlocked = SaveModule() && SaveModule()->Unlocked(entry) && GateIsOpen();
    // A section with no unlock button is left open whatever the record says.
    SetLocked(unlockButton && !unlocked);
}

Ref<IHintModuleSave> UnlockableHintContentView::SaveModule() const { return Find<IHintModuleSave>(); }

void UnlockableHintContentView::OnClickUnlock() { OnUnlocked(); }

void UnlockableHintContentView::OnUnlocked() {
    audioProvider->PlaySound(unlockContentAudioName);
    // Saving comes before the event, because the screen answers the event by asking the record
    // whether the entry is now completed.
    if (SaveModule()) SaveModule()->OnSave(*data);
    OnClickUnlockEvent.Raise();
    SetLocked(false);
}

void UnlockableHintContentView::OnCreated() {
    if (unlockButton) unlockButton->OnClick.Add(this, &UnlockableHintContentView::OnClickUnlock);
}

void UnlockableHintContentView::SetLocked(bool locked) {
    if (unlockButton) unlockButton->GetObject().SetActive(locked);
    // Despite its name, this object is on while the section is unlocked.
    if (lockedContent) lockedContent->SetActive(!locked);
}

bool UnlockableHintContentView::GateIsOpen() const {
    // Radar events, if asked for and present, decide alone. With both flags on and one radar
    // event, the cheat events are not looked at; with no radar events, the cheat events decide.
    // With neither flag the gate is open.
    if (checkRadarEventsToUnlock && !data->EventsToUnlockRadar().empty()) {
        return checkableEventsProvider->AllAchieved(data->EventsToUnlockRadar());
    }
    return !checkCheatEventsToUnlock || checkableEventsProvider->AllAchieved(data->EventsToUnlockCheat());
}

void HintTextView::Describe(Schema<HintTextView>& schema) {
    schema.Base<UnlockableHintContentView>().Required("textMesh", &HintTextView::textMesh);
}

void ImageData::Describe(Schema<ImageData>& schema) {
    schema.Required("spriteHolder", &ImageData::spriteHolder)
        .Required("content", &ImageData::content)
        .Field("caption", &ImageData::caption);
}

void LinkSlot::Describe(Schema<LinkSlot>& schema) { schema.Base<ImageData>().Required("button", &LinkSlot::button); }

void HintImagesView::Describe(Schema<HintImagesView>& schema) {
    schema.Base<UnlockableHintContentView>().Required("images", &HintImagesView::images);
}

void HintImagesView::SetIcons(const std::vector<HintPicture>& icons) { FillSlots(images, icons, Log()); }

template <class Target>
void HintLinksView::SetLinks(const std::vector<Ref<Target>>& targets, Event<Ref<Target>>& onClick) {
    std::vector<HintPicture> pictures;
    for (const Ref<Target>& target : targets) pictures.push_back({target->Icon(), target->Name()});
    FillSlots(holders, pictures, Log());

    // The slots are reused from entry to entry, so the old clicks must go first, or a slot would
    // also open the link it held before.
    clicks.clear();
    for (std::size_t index = 0; index < std::min(targets.size(), holders.size()); ++index) {
        // Each click keeps its own copy of the target. The event is held by reference and must
        // live as long as the connection; both callers pass a member of this section.
        clicks.push_back(holders[index].button->OnClick.Connect(this, [this, &onClick, target = targets[index]] {
            audioProvider->PlaySound(clickedSoundName);
            onClick.Raise(target);
        }));
    }
}

void HintItemsView::Describe(Schema<HintItemsView>& schema) {
    schema.Base<UnlockableHintContentView>()
        .Required("itemHolders", &HintItemsView::holders)
        .Field("clickedItemSoundName", &HintItemsView::clickedSoundName);
}

void HintItemsView::SetItems(const std::vector<Ref<IItemData>>& items) { SetLinks(items, OnClickItemEvent); }

void HintPuzlesView::Describe(Schema<HintPuzlesView>& schema) {
    schema.Base<UnlockableHintContentView>()
        .Required("puzleHolders", &HintPuzlesView::holders)
        .Field("clickedPuzleSoundName", &HintPuzlesView::clickedSoundName);
}

void HintPuzlesView::SetPuzles(const std::vector<Ref<IPuzleData>>& puzles) { SetLinks(puzles, OnClickPuzleEvent); }

void GatedHintContentView::Describe(Schema<GatedHintContentView>& schema) {
    schema.Base<UnlockableHintContentView>()
        .Required("textElementTempBlocked", &GatedHintContentView::textElementTempBlocked)
        .Inject(&GatedHintContentView::canvasRoot);
}

void GatedHintContentView::OnClickUnlock() {
    if (!CanClickUnlock()) {
        canvasRoot->PopupView()->ShowAcceptPopUp({textElementTempBlocked}, "popup_ui_button_accept", {});
        return;
    }
    OnUnlocked();
    AfterUnlockPress();
}

bool GatedHintContentView::CanClickUnlock() const {
    // An entry with no cheat events is refused here, rather than counted as achieved.
    return !data->EventsToUnlockCheat().empty() && checkableEventsProvider->AllAchieved(data->EventsToUnlockCheat());
}

void HintCheatView::Describe(Schema<HintCheatView>& schema) {
    schema.Base<GatedHintContentView>().Required("cheatButton", &HintCheatView::cheatButton);
}

void HintCheatView::OnCreated() {
    GatedHintContentView::OnCreated();
    cheatButton->OnClick.Connect(this, [this] { OnCheatRequested.Raise(); }).Keep();
}

void HintRadarView::Describe(Schema<HintRadarView>& schema) {
    schema.Base<GatedHintContentView>().Required("radarCheckbox", &HintRadarView::radarCheckbox);
}

// Does not raise OnRadarRequested itself, so the page can match the checkbox to the settings
// without making a request.
void HintRadarView::UpdateEnableView(bool enabled) {
    enabled ? radarCheckbox->SetEnable() : radarCheckbox->SetDisable();
}

void HintRadarView::StopAndDisable() {
    radarCheckbox->SetDisable();
    OnRadarRequested.Raise(false);
}

void HintRadarView::OnCreated() {
    GatedHintContentView::OnCreated();
    radarCheckbox->OnClickCheckboxEvent.Add(this, &HintRadarView::RadarCheckBoxOnClick);
}

void HintRadarView::SetLocked(bool locked) {
    GatedHintContentView::SetLocked(locked);
    radarCheckbox->GetObject().SetActive(!locked);
}

bool HintRadarView::CanClickUnlock() const {
    // Radar events take the place of the cheat events when there are any; otherwise the base rule
    // holds, which needs at least one cheat event.
    if (data->EventsToUnlockRadar().empty()) return GatedHintContentView::CanClickUnlock();
    return checkableEventsProvider->AllAchieved(data->EventsToUnlockRadar());
}

Task<> HintRadarView::SwitchOnSoon() {
    const IHintData* const unlockedEntry = data;
    co_await WaitSeconds(kSwitchOnSeconds, TimeBase::Wall);
    // During the wait the page may have moved to another entry, the section may be gone, or the
    // player may have ticked the box. Each case cancels the switch; without the last test the
    // click would turn the radar off again.
    if (IsLive() && data == unlockedEntry && !radarCheckbox->GetBool()) RadarCheckBoxOnClick();
}

void HintRadarView::RadarCheckBoxOnClick() {
    UpdateEnableView(!radarCheckbox->GetBool());
    // Read back after the change, so an unticked box that is clicked reports true.
    OnRadarRequested.Raise(radarCheckbox->GetBool());
}

}  // namespace vorn
