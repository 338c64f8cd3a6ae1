#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/hints/screen/screen_interfaces.h"

namespace vorn {

class CustomCheckboxWidget;
class IAudioProvider;
class ICanvasRoot;
class ICheckableEventsProvider;

/// A section of a page.
class HintContentView : public Component, public IHintContentView {};

/// A section that starts behind an unlock button. The same objects serve every entry of the catalogue.
class UnlockableHintContentView : public HintContentView, public IHintUnlockableView {
public:
    static void Describe(Schema<UnlockableHintContentView>& schema);

    /// Locks or unlocks the section as the record and the named events have it for that entry.
    void Initialize(const IHintData& entry);
    Ref<IHintModuleSave> SaveModule() const override;
    /// What the unlock button does: unlocks at once.
    void OnClickUnlock() override;

protected:
    void OnCreated() override;
    /// Plays the sound, saves the section as unlocked, raises `OnClickUnlockEvent` and shows the content.
    void OnUnlocked();
    virtual void SetLocked(bool locked);

    const IHintData* data = nullptr;
    Ref<ICheckableEventsProvider> checkableEventsProvider;
    Ref<IAudioProvider> audioProvider;

private:
    bool GateIsOpen() const;

    Ref<Button> unlockButton;
    /// Switched off while the section is locked, so that it does not shine through a fading button.
    Ref<SceneObject> lockedContent;
    bool checkCheatEventsToUnlock = false;
    bool checkRadarEventsToUnlock = false;
    std::string unlockContentAudioName;
};

class HintTextView final : public UnlockableHintContentView, public IHintTextView {
public:
    static void Describe(Schema<HintTextView>& schema);

    void SetText(const std::string& value) override { textMesh->SetText(value); }

private:
    Ref<Label> textMesh;
};

/// A slot for one picture.
struct ImageData {
    static void Describe(Schema<ImageData>& schema);

    Ref<Image> spriteHolder;
    Ref<SceneObject> content;
    Ref<Label> caption;
};

/// A slot whose picture leads to another page.
struct LinkSlot : ImageData {
    static void Describe(Schema<LinkSlot>& schema);

    Ref<Button> button;
};

using ItemDataHolder = LinkSlot;
using PuzleDataHolder = LinkSlot;

class HintImagesView final : public UnlockableHintContentView, public IHintImagesView {
public:
    static void Describe(Schema<HintImagesView>& schema);

    void SetIcons(const std::vector<HintPicture>& icons) override;

private:
    std::vector<ImageData> images;
};

/// What the two sections of links share.
class HintLinksView : public UnlockableHintContentView {
protected:
    /// Shows the assets, and makes a click on one play the sound and raise the event.
    template <class Target>
    void SetLinks(const std::vector<Ref<Target>>& targets, Event<Ref<Target>>& onClick);

    std::vector<LinkSlot> holders;
    std::string clickedSoundName;

private:
    std::vector<Connection> clicks;
};

class HintItemsView final : public HintLinksView, public IHintItemsView {
public:
    static void Describe(Schema<HintItemsView>& schema);

    void SetItems(const std::vector<Ref<IItemData>>& items) override;
};

class HintPuzlesView final : public HintLinksView, public IHintPuzlesView {
public:
    static void Describe(Schema<HintPuzlesView>& schema);

    void SetPuzles(const std::vector<Ref<IPuzleData>>& puzles) override;
};

/// A section that unlocks only once the player has got far enough, and says so in a popup until then.
class GatedHintContentView : public UnlockableHintContentView {
public:
    static void Describe(Schema<GatedHintContentView>& schema);

    void OnClickUnlock() final;

protected:
    virtual bool CanClickUnlock() const;
    /// For the radar, which switches itself on once a press has unlocked it.
    virtual void AfterUnlockPress() {}

private:
    std::string textElementTempBlocked;
    Ref<ICanvasRoot> canvasRoot;
};

class HintCheatView final : public GatedHintContentView, public IHintCheatView {
public:
    static void Describe(Schema<HintCheatView>& schema);

private:
    void OnCreated() override;

    Ref<Button> cheatButton;
};

class HintRadarView final : public GatedHintContentView, public IHintRadarView {
public:
    static void Describe(Schema<HintRadarView>& schema);

    void UpdateEnableView(bool enabled) override;
    void StopAndDisable() override;

private:
    void OnCreated() override;
    void SetLocked(bool locked) override;
    bool CanClickUnlock() const override;
    void AfterUnlockPress() override { SwitchOnSoon(); }

    Task<> SwitchOnSoon();
    void RadarCheckBoxOnClick();

    Ref<CustomCheckboxWidget> radarCheckbox;
};

}  // namespace vorn
