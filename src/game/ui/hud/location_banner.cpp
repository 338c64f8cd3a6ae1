/*
 * Runs the location banner over the length of a run: the start of a run hooks up the signals that
 * show or hide it, and the end of the run hides it and drops them. Entering a zone with a new name
 * swaps the text and picture and shows the banner. Showing arms a countdown that the frame step
 * runs down; at its end the text is folded to zero width. Each hide disarms that countdown, so the
 * two paths share `currentTimeToHide` as both timer and on/off flag.
 */
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/interfaces/progress.h"
#include "game/core/interfaces/run.h"
#include "game/core/views/view.h"
#include "game/enemies/ai/interfaces/zones.h"
#include "game/player/interfaces/player.h"
#include "game/story/interfaces/cutscenes.h"
#include "game/ui/screen_families.h"

namespace vorn {
namespace {

// Serves both the first fade-in of the text and each fold or unfold of its width.
constexpr float kTextSeconds = 0.2f;

/// Names the part of the level that the player has entered. After a while the text folds away and the picture stays.
class ScenarioLocationView final : public View {
public:
    static void Describe(Schema<ScenarioLocationView>& schema) {
        using Self = ScenarioLocationView;
        schema.Base<View>()
            .Required("textMeshLocation", &Self::textMeshLocation)
            .Required("imageLocation", &Self::imageLocation)
            .Required("textGroup", &Self::textGroup)
            .Field("timeToHide", &Self::timeToHide)
            .Inject(&Self::gameProgressService, &Self::gameRestarter, &Self::player, &Self::cutscenesManager,
                    &Self::tweens);
    }

private:
    void OnStart() override {
        View::OnStart();
        gameRestarter->OnStartGame.Add(this, &ScenarioLocationView::FollowRun);
        gameRestarter->OnEndGame.Add(this, &ScenarioLocationView::LeaveRun);
    }

    void OnFrame() override {
        // Zero or less means that no countdown is armed, which is the state before the first
        // showing and after a hide.
        if (currentTimeToHide <= 0) return;
        currentTimeToHide -= GetClock().Step();
        // The countdown crosses zero once per arming, so the fold starts once: from 3.5 with steps
        // of 0.5, the seventh step reaches 0 and later frames return above.
        if (currentTimeToHide <= 0) ScaleText(0);
    }

    void FollowRun() {
        using Self = ScenarioLocationView;
        // Assigning the whole array replaces the connections of an earlier run, so a handler is
        // not left connected twice.
        runConnections = {gameProgressService->OnStartMission.Connect(this, &Self::ShowFirst),
                          gameProgressService->OnNewLifeStarts.Connect(this, &Self::ShowBanner),
                          player->ZoneDetector()->OnEnterZone.Connect(this, &Self::OnEnterZone),
                          player->OnKilledByEnemy.Connect(this, &Self::HideBanner),
                          cutscenesManager->OnCutsceneBegin.Connect(this, &Self::HideBanner),
                          cutscenesManager->OnCutsceneEnd.Connect(this, &Self::ShowBanner)};
    }

    void LeaveRun() {
        // Nothing else hides the banner at the end of a run, so this comes along with the release
        // of the connections that would show it again.
        HideBanner();
        runConnections = {};
    }

    void OnEnterZone(const Ref<ILocationTrigger>& zone, const CancellationToken&) {
        // The label's term doubles as the memory of the current place: walking between two zones
        // of the same name does not bring the banner back.
        if (textMeshLocation->Term() == zone->LocationName()) return;
        // The text stands in for a name that is no term.
        textMeshLocation->SetText(zone->LocationName());
        textMeshLocation->SetTerm(zone->LocationName());
        imageLocation->SetSprite(zone->LocationSprite());
        // A zone without a sprite switches the image component off, so the previous zone's picture
        // does not stay up.
        imageLocation->SetComponentEnabled(static_cast<bool>(zone->LocationSprite()));
        ShowBanner();
    }

    // The mission's first showing fades the text in instead of unfolding it. It waits for neither
    // animation, so the countdown starts at once.
    void ShowFirst() {
        tweens->Animate(*textMeshLocation, &Graphic::Opacity, &Graphic::SetOpacity, 1, kTextSeconds);
        Show({});
        currentTimeToHide = timeToHide;
    }

    Task<> ShowBanner() {
        if (!player->Alive()) co_return;
        co_await Show({});
        co_await DOAsync(ScaleText(1));
        // Armed only after the screen is up and the text has its full width, so `timeToHide`
        // counts time in which the text can be read.
        currentTimeToHide = timeToHide;
    }

    void HideBanner() {
        // Disarms the countdown first, so that no fold starts on a banner that is already going.
        currentTimeToHide = 0;
        Hide({});
    }

    Tween ScaleText(float width) {
        // An unfinished fold and a new unfold would both write the same scale, so the older one is
        // stopped first.
        textAnimSequence.Kill();
        textAnimSequence = tweens->ScaleTo(*textGroup, {width, 1, 1}, kTextSeconds);
        return textAnimSequence;
    }

    Ref<Label> textMeshLocation;
    Ref<Image> imageLocation;
    Ref<Transform> textGroup;
    float timeToHide = 3.5f;
    Ref<IGameProgressService> gameProgressService;
    Ref<IGameRestarter> gameRestarter;
    Ref<IPlayer> player;
    Ref<ICutsceneManager> cutscenesManager;
    Ref<Tweens> tweens;
    float currentTimeToHide = 0;
    Tween textAnimSequence;
    // One slot for each signal that `FollowRun` connects; a further signal needs a larger array.
    std::array<Connection, 6> runConnections;
};

}  // namespace

void RegisterLocationBanner(TypeRegistry& types) { types.Add<ScenarioLocationView>(); }

}  // namespace vorn
